/*
 * Keeps one thing on offer under `pullingParent`. Each frame, a touched thing is moved to this
 * object, and once the parent is empty the next one is made there.
 */
#include "ride/islands/generation_objects.h"

#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"

namespace boats {
namespace {

constexpr Vec3 kHidden{0, -1, 0};
constexpr Vec3 kHopTop{0, 0.5f, 0};
constexpr float kPopSeconds = 0.8f;

}  // namespace

void GenerationObjects::OnEnable() {
  _count = 0;
  Generate();
}

void GenerationObjects::Generate() {
  if (pullingParent.ChildCount() > 0) return;
  ++_count;
  const Object thing = Instantiate(objectsDrag.at(_random->Next()), pullingParent);
  _offered = thing.Get<ObjectDrag>();
  thing.SetLocalScale(0);
  thing.Get<Rigidbody>()->type = BodyType::Kinematic;
  thing.SetLocalPosition(kHidden);
  _hop = Sequence(thing)
             .Append(Tweens::LocalMove(thing, kHopTop, kPopSeconds / 2))
             .Append(Tweens::LocalMove(thing, Vec3(0), kPopSeconds / 2));
  Tweens::Scale(thing, scaleOffset, kPopSeconds).SetEase(curve);
  _onOffer.Raise();
}

void GenerationObjects::OnFrame() {
  if (_offered && _offered->touching && _offered->object.Parent() == pullingParent) _offered->object.SetParent(object);
  // A touch that was over within a frame has taken it too.
  if (pullingParent.ChildCount() > 0) return;
  // Stopped so that the hop no longer steers a thing that has been taken.
  _hop.Kill();
  Generate();
}

void GenerationObjects::OnDisable() {
  // The count includes the thing last offered, so after three were made at most two are destroyed
  // here.
  for (int i = 0; i < std::min(_count - 1, object.ChildCount()); ++i) object.Child(i).Destroy();
}

}  // namespace boats
