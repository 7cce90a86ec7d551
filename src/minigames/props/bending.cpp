/*
 * Bends trees in the wind. BoatBreeze derives a wind from the boat's nearness and speed, TreeSlope
 * eases a wind into the animators' "Bend", and BendPose turns that float into joint angles late in
 * the frame. BowedTrunk works apart from the float and follows the place of its top object.
 */
#include "minigames/props/bending.h"

#include "ride/boat/boat_drag.h"

namespace boats {
namespace {

constexpr const char* kBend = "Bend";
constexpr float kStraight = 0.5f;
constexpr float kNearlyStraight = 0.01f;
constexpr float kLeanEase = 0.15f;

}  // namespace

void BendPose::OnCreate() {
  _animator = object.Get<Animator>();
  _animator->keepStateOnDisable = true;
  _animator->SetFloat(kBend, kStraight);
}

void BendPose::OnLateFrame() {
  const float lean = (_animator->GetFloat(kBend) - kStraight) / kStraight;
  // The joints share the angle equally and their turns add up along the chain. With a "Bend" of
  // 0.75, a full angle of 40 and four joints, each turns by -5 degrees and the tip by -20.
  for (const Object joint : _joints) joint.SetLocalAngle(-lean * _fullAngle / _joints.size());
}

void BowedTrunk::OnLateFrame() {
  const Vec2 top = object.ToLocal(_top.Position2D());
  const Vec2 knee{0, 0.6f * top.y};
  const auto pointAt = [&](std::size_t piece) {
    const float t = static_cast<float>(piece) / _pieces.size();
    // A quadratic Bezier curve from the foot to the top. Its control point is straight above the
    // foot, which makes the trunk leave the ground upright.
    return Lerp(knee * t, Lerp(knee, top, t), t);
  };
  for (std::size_t i = 0; i < _pieces.size(); ++i) {
    const Vec2 along = pointAt(i + 1) - pointAt(i);
    _pieces[i].SetLocalPosition(pointAt(i));
    // A piece points up at angle 0, hence the 90 degrees. Its height is then scaled to reach the
    // next piece's foot.
    _pieces[i].SetLocalAngle(AngleOf(along) - 90);
    _pieces[i].SetLocalScale(Vec2(_pieces[i].LocalScale().x, Length(along) / _pieceLength));
  }
}

void TreeSlope::BendTree(float speed) {
  // Each call covers 15% of what is left: from 0 towards 1 it gives 0.15, then 0.2775.
  _angle = Lerp(_angle, Clamp(speed, -1, 1), kLeanEase);
  const float bend = (_angle + 1) / 2;
  for (const auto& tree : animsTrees) {
    tree->SetFloat(kBend, bend);
    if (tree->object.Name().find("PalmGroup") == std::string::npos) continue;
    tree->SetBool("isBend", std::abs(bend - kStraight) >= kNearlyStraight);
  }
}

void BoatBreeze::OnFrame() {
  const auto boat = BoatDrag::instance;
  if (!boat) return;
  // With a reach of 10 this is 0 at a distance of 10, 0.5 at 7.5 and 1 at 5.
  const float nearness = InverseLerp(_reach, _reach / 2, Distance(boat->object.Position2D(), object.Position2D()));
  onBreeze.Raise(nearness * Clamp(boat->rigid->velocity.x / _fullSpeed, -1, 1));
}

}  // namespace boats
