/*
 * Sorts parts by department and by model.
 */
#pragma once

namespace boats {

// The conveyor's departments.
enum class PartType { Body, Mast, Upgrades, Propellers, None };

// DragShipSide gives only Flag, Balloon and AllPropellerMain special treatment.
enum class PartName {
  BodyBoat,
  BodyRaceBoat,
  BodySub,
  MastSail,
  MastCabine,
  MastWing,
  Flag,
  Police,
  Balloon,
  AllPropellerMain,
  PropellerMain,
  Wheel,
  None
};

}  // namespace boats
