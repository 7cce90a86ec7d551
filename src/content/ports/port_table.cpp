/*
 * Holds the fixed table that every port is built from: its art folder, its greeting sound and the
 * sights on its shore. The folder and a sight's drawing are joined into a path, so "dino" and
 * "fern" become "ports/dino/fern". A drawing may stand in several places, each with its own
 * position and scale.
 */
#include "content/ports/port_table.h"

namespace boats {

std::span<const PortDesign> AllPorts() {
  // Static, because the returned span and the templates made in PortTemplates go on pointing at
  // these rows.
  static const PortDesign ports[] = {
      {PortNameEnum::PortDino,
       "dino",
       "ports/dinosaur",
       {
           {"fern", {-4.6f, 1.3f}, 1.1f, "ui/swish"},
           {"volcano", {-9.2f, 1.3f}, 1, "toy/poof"},
           {"fern", {-13.9f, 1.2f}, -0.9f, "ui/swish"},
           {"fern", {4.4f, 1.3f}, -1, "ui/swish"},
           {"fern", {14, 1.2f}, 0.8f, "ui/swish"},
           {"long_neck", {9.8f, 1.3f}, 1, "ports/dinosaur"},
           {"three_horn", {-13, 1.1f}, 0.9f, "toy/squeak"},
           {"eggs", {13.2f, 1.1f}, 0.8f, "toy/knock"},
       }},
      {PortNameEnum::PortNorway,
       "fjord",
       "ports/alphorn",
       {
           {"waterfall", {-9, 1.3f}, 1, "water/spray"},
           {"fir", {-14.2f, 1.2f}, 0.9f, "ui/swish"},
           {"fir", {-4.8f, 1.3f}, 1.1f, "ui/swish"},
           {"village", {9.4f, 1.3f}, 1, "ports/alphorn"},
           {"fir", {4.7f, 1.3f}, 1, "ui/swish"},
           {"fir", {14, 1.2f}, 0.85f, "ui/swish"},
           {"puffin", {-12.8f, 0.7f}, 0.9f, "ports/bird"},
           {"puffin", {14.7f, 0.3f}, -0.8f, "ports/bird"},
       }},
      {PortNameEnum::PortPirate,
       "pirate",
       "ports/shanty",
       {
           {"palm", {-13.6f, 1.3f}, -0.9f, "ui/swish"},
           {"huts", {-8.9f, 1.3f}, 1, "ports/shanty"},
           {"palm", {13.6f, 1.2f}, 1, "ui/swish"},
           {"lookout", {8.8f, 1.25f}, 0.94f, "ports/bird"},
           {"barrels", {-14, 1.1f}, 0.9f, "toy/knock"},
           {"treasure", {12.7f, 1}, 0.9f, "jingle/sparkle"},
           {"crab", {-12.5f, 0.4f}, 0.8f, "toy/squeak"},
       }},
      {PortNameEnum::PortSeaport,
       "seaport",
       "boat/horn",
       {
           {"tower", {-8.6f, 1.3f}, 1, "boat/horn"},
           {"crane", {9.4f, 1.3f}, 0.94f, "toy/ratchet"},
           {"boxes", {13.7f, 1.3f}, 0.8f, "toy/thud"},
           {"lorry", {-13.2f, 1.2f}, 0.9f, "ports/lorry"},
           {"lorry", {6.8f, 1.2f}, -0.8f, "ports/lorry"},
       }},
      {PortNameEnum::PortWizard,
       "wizard",
       "jingle/magic",
       {
           {"towers", {-8.8f, 1.3f}, 1, "jingle/magic"},
           {"toadstool", {9.6f, 1.3f}, 1, "ports/owl"},
           {"floating_rock", {-14.6f, 5.4f}, 0.9f, "jingle/chime"},
           {"floating_rock", {5.7f, 5.8f}, 0.8f, "jingle/chime"},
           {"mushrooms", {-13.6f, 1.1f}, 0.9f, "toy/boing"},
           {"cauldron", {13.6f, 1.1f}, 1, "water/bubbles"},
           {"mushrooms", {5.7f, 1.3f}, -0.7f, "toy/boing_high"},
       }},
  };
  // The span takes its length from the array, so a new port needs no count changed.
  return ports;
}

}  // namespace boats
