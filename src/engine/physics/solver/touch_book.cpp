/*
 * Keeps a map of touching collider pairs and turns its changes into enter, stay and exit calls on
 * components. After a solver step, Update marks which pairs are present: solid ones are read from
 * Box2D's contacts, trigger ones come from overlap queries made here. Announce then compares
 * presence with what was announced before, tells both sides and drops the pairs that ended.
 * Handlers may change the map during the telling, so Announce and Forget work from copies. Each
 * pair is stored once, as the collider with the lower serial number sees it, and Reversed gives
 * the other view.
 */
#include "engine/physics/solver/touch_book.h"

#include "engine/physics/solver/body_link.h"
#include "engine/physics/solver/collider_link.h"

namespace engine {
namespace {

constexpr float kSweepStride = 0.25f;

enum class Phase { Enter, Stay, Exit };

Collision Reversed(const Collision& seen) {
  return {seen.ownCollider ? seen.ownCollider->object : Object(),
          seen.ownCollider,
          seen.collider,
          seen.point,
          -seen.normal,
          -seen.relativeVelocity};
}

// Tells the own side of the collision.
void Tell(const Collision& seen, bool solid, Phase phase) {
  const auto hear = [&](Component& component) {
    if (!seen.collider) return;
    switch (phase) {
      case Phase::Enter: return solid ? component.OnCollisionEnter(seen) : component.OnTriggerEnter(seen.collider);
      case Phase::Stay: return solid ? component.OnCollisionStay(seen) : component.OnTriggerStay(seen.collider);
      case Phase::Exit: return solid ? component.OnCollisionExit(seen) : component.OnTriggerExit(seen.collider);
    }
  };
  if (!seen.ownCollider) return;
  const Object own = seen.ownCollider->object;
  const ColliderLink* link = seen.ownCollider->Link();
  // When a collider sits on another object than its body, the components of both objects hear of
  // the touch; otherwise the one object hears it once.
  const Object holder = link && link->Body() ? link->Body()->object : own;
  SendToComponents(own, hear);
  if (holder != own) SendToComponents(holder, hear);
}

Vec2 VelocityBefore(const Collider& collider) {
  const Rigidbody* body = collider.Link()->Body();
  return body ? body->Link()->VelocityBefore() : Vec2(0);
}

bool MayOverlap(b2Fixture& a, b2Fixture& b) {
  const bool oneMoves = a.GetBody()->GetType() != b2_staticBody || b.GetBody()->GetType() != b2_staticBody;
  // Layers and ignored pairs are not asked here, unlike in the solver's contact filter.
  return (a.IsSensor() || b.IsSensor()) && oneMoves && a.GetBody() != b.GetBody();
}

// The colliders that a fixture, put at a place, overlaps as a trigger or meets as one.
struct OverlapQuery : b2QueryCallback {
  OverlapQuery(b2Fixture& fixture, Vec2 shift) : own(fixture), place(fixture.GetBody()->GetTransform()) {
    place.p += ToSolver(shift);
    b2AABB box;
    own.GetShape()->ComputeAABB(&box, place, 0);
    own.GetBody()->GetWorld()->QueryAABB(this, box);
  }

  bool ReportFixture(b2Fixture* other) override {
    if (MayOverlap(own, *other) &&
        b2TestOverlap(own.GetShape(), 0, other->GetShape(), 0, place, other->GetBody()->GetTransform())) {
      found.push_back(&ColliderOf(other));
    }
    return true;
  }

  b2Fixture& own;
  b2Transform place;
  std::vector<Collider*> found;
};

}  // namespace

TouchBook::Key TouchBook::KeyOf(const Collider& a, const Collider& b, bool solid) {
  return {std::min(a.Serial(), b.Serial()), std::max(a.Serial(), b.Serial()), solid};
}

TouchBook::Touch& TouchBook::Note(Collider& a, Collider& b, bool solid) {
  // An existing entry keeps its announced flag, so a pair found again is told as a stay. Finds
  // from several fixtures of one collider fall together under one key.
  Touch& touch = _touches[KeyOf(a, b, solid)];
  const auto [first, second] = a.Serial() < b.Serial() ? std::pair(&a, &b) : std::pair(&b, &a);
  touch.collision = {second->object, second, first};
  touch.present = true;
  return touch;
}

void TouchBook::Update() {
  // An overlap of two colliders that both stood still needs no second look.
  for (auto& [key, touch] : _touches) {
    const Collision& pair = touch.collision;
    // This must come before the searches, which set the flag again. Solid pairs are always
    // cleared, since FindContacts goes through the whole contact list.
    touch.present = !key.solid && !pair.ownCollider->Link()->Moved() && !pair.collider->Link()->Moved();
  }
  FindContacts();
  PhysicsWorld::Get().colliders.ForEach([&](Collider& collider) {
    if (collider.Link()->Moved()) FindOverlaps(collider);
  });
}

void TouchBook::FindContacts() {
  for (b2Contact* contact = PhysicsWorld::Get().solver.GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    Collider &a = ColliderOf(contact->GetFixtureA()), &b = ColliderOf(contact->GetFixtureB());
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    Collision& collision = Note(a, b, true).collision;
    collision.point = FromSolver(manifold.points[0]);
    // Box2D's normal points from A to B; the stored one points towards the own collider.
    collision.normal = FromSolver(collision.ownCollider == &b ? manifold.normal : -manifold.normal);
    // The step has already changed the bodies' velocities, so those from before it tell how hard
    // the two met.
    collision.relativeVelocity = VelocityBefore(*collision.collider) - VelocityBefore(*collision.ownCollider);
  }
}

void TouchBook::FindOverlaps(Collider& collider) {
  const Rigidbody* body = collider.Link()->Body();
  if (body && !body->simulated) return;
  const Vec2 travel = body && body->sweepsTriggers ? body->Link()->Travel() : Vec2(0);
  // A travel of 0.6 gives ceil(2.4) = 3 places, at 0, -0.2 and -0.4 from the present one, so that
  // a fast body does not leap over a zone within a step.
  const int places = std::max(1, static_cast<int>(std::ceil(Length(travel) / kSweepStride)));
  for (int back = 0; back < places; ++back) {
    for (b2Fixture* fixture : collider.Link()->Fixtures()) {
      const OverlapQuery query(*fixture, travel * (-static_cast<float>(back) / static_cast<float>(places)));
      for (Collider* other : query.found) Note(collider, *other, false);
    }
  }
}

void TouchBook::Announce() {
  std::vector<Key> keys;
  for (const auto& entry : _touches) keys.push_back(entry.first);
  std::ranges::stable_partition(keys, [&](const Key& key) { return !_touches[key].present; });

  for (const Key& key : keys) {
    const auto found = _touches.find(key);
    if (found == _touches.end()) continue;
    const Touch touch = found->second;
    const Phase phase = !touch.present ? Phase::Exit : touch.announced ? Phase::Stay : Phase::Enter;
    // Marked and, for an exit, erased before any handler runs, so that a Forget called from one
    // sends the exit of a fresh touch but no second exit for an ended one.
    found->second.announced = true;
    if (phase == Phase::Exit) _touches.erase(found);
    Tell(touch.collision, key.solid, phase);
    // The first side's handlers may have removed the pair, and then the second side hears no stay.
    if (phase != Phase::Stay || _touches.contains(key)) Tell(Reversed(touch.collision), key.solid, phase);
  }
}

void TouchBook::Forget(Collider& collider) {
  std::vector<std::pair<Collision, bool>> exits;
  std::erase_if(_touches, [&](const auto& entry) {
    const auto& [key, touch] = entry;
    if (key.first != collider.Serial() && key.second != collider.Serial()) return false;
    // This is the view of the other collider, the only side told here. It hears a trigger exit
    // only if it is a trigger itself.
    const Collision seen = key.second == collider.Serial() ? touch.collision : Reversed(touch.collision);
    if (touch.announced && (key.solid || seen.ownCollider->isTrigger)) exits.emplace_back(seen, key.solid);
    return true;
  });
  for (const auto& [seen, solid] : exits) Tell(seen, solid, Phase::Exit);
}

bool TouchBook::AreTouching(const Collider& a, const Collider& b) const {
  return std::ranges::any_of(std::array{false, true}, [&](bool solid) {
    const auto found = _touches.find(KeyOf(a, b, solid));
    // Ended pairs stay in the map until Announce, so being found is not enough.
    return found != _touches.end() && found->second.present;
  });
}

std::vector<Collision> TouchBook::ContactsOf(const Collider& collider) const {
  std::vector<Collision> contacts;
  for (const auto& [key, touch] : _touches) {
    if (!key.solid || !touch.present) continue;
    if (key.first == collider.Serial()) contacts.push_back(touch.collision);
    if (key.second == collider.Serial()) contacts.push_back(Reversed(touch.collision));
  }
  return contacts;
}

}  // namespace engine
