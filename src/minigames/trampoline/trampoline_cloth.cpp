/*
 * Simulates the cloth as a single sprung body and bends a grid picture to match it. The physics
 * step pulls the body towards this object, and the late frame turns its offset into a dip and
 * rebuilds the vertices when that dip has changed.
 */
#include "minigames/trampoline/trampoline_cloth.h"

namespace boats {
namespace {

constexpr int kColumns = 25;
constexpr int kRows = 9;
constexpr float kSidewaysGive = 0.9f;  // Any more would fold the picture over itself.
constexpr float kFarRimDepth = 0.2f;   // The top of the picture, which stays where it is.
constexpr float kMostBulge = 0.25f;

}  // namespace

Vec2 ClothShift(Vec2 dip, float across) {
  // The shift is full in the middle and zero at the ends: at across 0.5 the share is 0.75, and
  // 0.75 * sqrt(0.75) gives about 0.65 of the dip. The max keeps the root valid if across strays
  // past 1.
  const float share = 1 - across * across;
  return Vec2(dip.x * kSidewaysGive, std::min(dip.y, kMostBulge)) * share * std::sqrt(std::max(share, 0.f));
}

void TrampolineCloth::OnCreate() {
  Mesh& mesh = _picture->mesh;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) mesh.uvs.emplace_back(column / (kColumns - 1.f), row / (kRows - 1.f));
  }
  mesh.AddGridTriangles(0, kColumns, kRows);
  Bend(Vec2(0));
}

void TrampolineCloth::OnPhysicsStep() {
  if (!_body->object.ActiveInHierarchy()) return _body->Stop();
  _body->AddForce((object.Position2D() - _body->Position()) * _stiffness - _body->velocity * _damping);
}

void TrampolineCloth::OnLateFrame() {
  const Vec2 dip = object.ToLocal(_body->object.Position2D());
  if (dip != _shownDip) Bend(dip);
}

void TrampolineCloth::Bend(Vec2 dip) {
  _shownDip = dip;
  const Rect bounds = _picture->sprite.Bounds();
  Mesh& mesh = _picture->mesh;
  mesh.vertices.clear();
  // Vertices follow the order of the uvs, which the triangles made in OnCreate rely on.
  for (const Vec2& uv : mesh.uvs) {
    const Vec2 rest = bounds.min + uv * bounds.Size();
    const float give = InverseLerp(bounds.max.y - kFarRimDepth, 0, rest.y);
    mesh.vertices.push_back(rest + ClothShift(dip, 2 * uv.x - 1) * give);
  }
}

}  // namespace boats
