/*
 * Passes paint settings on to the painter while there is one, and sees to it that taking up one
 * tool puts back the others.
 */
#include "garage/paint_department.h"

#include "garage/brush.h"

namespace boats {

void PaintDepartment::PrepareCar() {
  if (!colvane) return;
  colvane->SetEnabled(true);
  // With the sponge in hand lastBrush is none, and the sponge stays in hand.
  if (lastBrush) lastBrush->UseBrush(false);
}

void PaintDepartment::DeactivateObjects() {
  ClearParticles();
  DepartmentBase::DeactivateObjects();
}

void PaintDepartment::ClearParticles() {
  if (colvane) colvane->SetParticle({});
}

void PaintDepartment::SetActivePaint(bool value) {
  if (!value) ClearParticles();
  if (paintCarMesh) paintCarMesh.SetActive(value);
}

void PaintDepartment::SetPaintTexture(Texture tex) {
  if (colvane) colvane->SetPaintTexture(tex);
}

void PaintDepartment::ClearPaintTexture() {
  if (colvane) colvane->Clear();
}

void PaintTool::TakeInHand() {
  // This tool is among them, so its own angle and glow are set after the loop. Reset is virtual:
  // for the sponge it also switches the trigger off.
  for (const auto& tool : object.Parent().GetAllInChildren<PaintTool>()) tool->Reset();
  selection->object.SetLocalAngle(kInHandAngle);
  selection->color = kSelectionActive;
}

void PaintTool::Reset() {
  selection->object.SetLocalAngle(0);
  selection->color = kDeactive;
}

}  // namespace boats
