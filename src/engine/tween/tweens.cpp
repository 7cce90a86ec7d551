/*
 * Builds the tweens that move, scale and turn objects. Each public function picks a channel, the
 * axes to write and a shape of motion, and the helpers turn these into a plan for Drive. The plan
 * gets the object's value when the tween first moves and returns a course, which maps progress to
 * a value at each step. Delays and sequences therefore start from where the object is by then, not
 * from where it was when the tween was made.
 */
#include "engine/tween/tweens.h"

#include "engine/tween/path.h"

namespace engine::Tweens {
namespace {

// One of an object's three-part values.
struct Channel {
  // Pointers to a getter and a setter let the same helpers serve position, scale and angles, in
  // world or local terms.
  Vec3 (Object::*get)() const;
  void (Object::*set)(Vec3) const;
};
constexpr Channel kPosition{&Object::Position, &Object::SetPosition};
constexpr Channel kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Channel kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Channel kEuler{&Object::Euler, &Object::SetEuler};
constexpr Channel kLocalEuler{&Object::LocalEuler, &Object::SetLocalEuler};

// Bit flags, so that axes can be combined.
enum Axes { kX = 1, kY = 2, kZ = 4, kXY = kX | kY, kXYZ = kXY | kZ };

using Course = std::function<Vec3(float progress)>;

// Writes only `axes`, so that tweens of different axes can run side by side.
Tween Drive(Object object, Channel channel, Axes axes, float duration, std::function<Course(Vec3 from)> plan) {
  // The outer function runs once at the start and the inner one at each step. Building the course
  // in the capture reads the start value just once; reading it in the step would make the motion
  // chase itself.
  return Tween(object.Life(), duration, [=] {
    return [=, course = plan((object.*channel.get)())](float progress) {
      // Where an axis is driven, mix takes the course's value; elsewhere it takes the value the
      // object has at this moment.
      const glm::bvec3 driven(axes & kX, axes & kY, axes & kZ);
      (object.*channel.set)(glm::mix((object.*channel.get)(), course(progress), driven));
    };
  });
}

Course Line(Vec3 from, Vec3 to) {
  // The goal is returned as it is at 1, because the sum could miss it by a rounding error.
  // Progress beyond 1 runs past the goal, as overshooting eases need.
  return [=](float t) { return t == 1 ? to : from + (to - from) * t; };
}

Tween To(Object object, Channel channel, Axes axes, Vec3 to, float duration) {
  return Drive(object, channel, axes, duration, [=](Vec3 from) { return Line(from, to); });
}

Tween By(Object object, Channel channel, Axes axes, Vec3 offset, float duration) {
  return Drive(object, channel, axes, duration, [=](Vec3 from) { return Line(from, from + offset); });
}

Tween Turn(Object object, Channel channel, Axes axes, Vec3 to, float duration) {
  return Drive(object, channel, axes, duration, [=](Vec3 from) {
    // The goal is the start plus the shortest difference: from 350 to 10 it turns by 20 and ends
    // at 370, instead of going back by 340.
    return Line(from, from + Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)));
  });
}

Tween Arc(Object object, Channel channel, Vec3 to, float height, int jumps, float duration) {
  const auto plan = [=](Vec3 from) -> Course {
    return [=, line = Line(from, to)](float t) {
      // Each hop runs from 0 to 1, and 4 * hop * (1 - hop) is a parabola that is 0 at both ends
      // and 1 in the middle. With 2 jumps, t = 0.25 gives hop 0.5 and so the full height. Fewer
      // than one jump counts as one.
      const float hop = Repeat(t * std::max(jumps, 1), 1);
      return line(t) + Vec3(0, 4 * height * hop * (1 - hop), 0);
    };
  };
  // Replaces the default ease; a caller can still set another on the result.
  return Drive(object, channel, kXYZ, duration, plan).SetEase(Ease::Linear);
}

// Each swing is weaker and longer than the one before.
Curve Swings(int count, float elasticity) {
  // With a count of 3 and elasticity 1, the keys are 0 at time 0, 1 at 1/6, -2/3 at 1/2 and 0 at
  // time 1. The gaps grow as 1, 2, 3 and the sign changes with each swing.
  std::vector<Curve::Key> keys{{0, 0}};
  for (int i = 1; i < count; ++i) {
    const float strength = 1 - static_cast<float>(i - 1) / count;
    keys.push_back({i * (i + 1.f) / (count * (count + 1)), i % 2 == 1 ? strength : -strength * Clamp01(elasticity)});
  }
  keys.push_back({1, 0});
  return Curve(std::move(keys));
}

Tween Punch(Object object, Channel channel, Axes axes, Vec3 punch, float duration, int vibrato, float elasticity) {
  // A vibrato of 10 over 0.5 seconds gives 5 swings. At least 2 are needed, since with 1 the curve
  // would hold only its two resting keys and nothing would move.
  const int swings = std::max(static_cast<int>(vibrato * duration), 2);
  // The curve ends at progress 0, so the object comes back to its start although By aims at the
  // offset.
  return By(object, channel, axes, punch, duration).SetEase(Swings(swings, elasticity));
}

Tween Follow(Object object, Channel channel, std::vector<Vec3> waypoints, float duration, PathType type) {
  return Drive(object, channel, kXYZ, duration, [=](Vec3 from) -> Course {
    std::vector<Vec3> points = waypoints;
    // The object's own place becomes the first point unless the path already begins there. This
    // also gives an empty list the one point that a path needs.
    if (points.empty() || points.front() != from) points.insert(points.begin(), from);
    // The path is measured once, at the start, and each step only looks up a point on it.
    return
        [path = Polyline(type == PathType::CatmullRom ? CatmullRom(points) : points)](float t) { return path.At(t); };
  });
}

}  // namespace

Tween Move(Object object, Vec3 to, float duration) { return To(object, kPosition, kXYZ, to, duration); }
// The 0 for z is only a filler, which kXY keeps from being written.
Tween Move(Object object, Vec2 to, float duration) { return To(object, kPosition, kXY, {to, 0}, duration); }
// Vec3(to) fills all three parts, and the axes pick the one that counts.
Tween MoveX(Object object, float to, float duration) { return To(object, kPosition, kX, Vec3(to), duration); }
Tween MoveY(Object object, float to, float duration) { return To(object, kPosition, kY, Vec3(to), duration); }
Tween LocalMove(Object object, Vec3 to, float duration) { return To(object, kLocalPosition, kXYZ, to, duration); }
Tween LocalMove(Object object, Vec2 to, float duration) { return To(object, kLocalPosition, kXY, {to, 0}, duration); }
Tween LocalMoveX(Object object, float to, float duration) { return To(object, kLocalPosition, kX, Vec3(to), duration); }
Tween LocalMoveY(Object object, float to, float duration) { return To(object, kLocalPosition, kY, Vec3(to), duration); }

Tween Scale(Object object, Vec3 to, float duration) { return To(object, kScale, kXYZ, to, duration); }
Tween Scale(Object object, Vec2 to, float duration) { return To(object, kScale, kXY, {to, 0}, duration); }
Tween Scale(Object object, float to, float duration) { return To(object, kScale, kXYZ, Vec3(to), duration); }

Tween Rotate(Object object, float to, float duration) { return Turn(object, kEuler, kZ, Vec3(to), duration); }
Tween Rotate(Object object, Vec3 toEuler, float duration) { return Turn(object, kEuler, kXYZ, toEuler, duration); }
Tween LocalRotate(Object object, float to, float duration) { return Turn(object, kLocalEuler, kZ, Vec3(to), duration); }
Tween LocalRotate(Object object, Vec3 toEuler, float duration) {
  return Turn(object, kLocalEuler, kXYZ, toEuler, duration);
}
// Uses By and not Turn, so 720 makes two full turns, where the shortest way round would be none.
Tween RotateBy(Object object, float degrees, float duration) {
  return By(object, kLocalEuler, kZ, Vec3(degrees), duration);
}

Tween Jump(Object object, Vec3 to, float height, int jumps, float duration) {
  return Arc(object, kPosition, to, height, jumps, duration);
}
Tween LocalJump(Object object, Vec3 to, float height, int jumps, float duration) {
  return Arc(object, kLocalPosition, to, height, jumps, duration);
}

// The punch is added to the scale: 0.2 on a scale of 1 swings out to 1.2.
Tween PunchScale(Object object, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(object, kScale, kXYZ, punch, duration, vibrato, elasticity);
}

Tween PunchPosition(Object object, Vec2 punch, float duration, int vibrato, float elasticity) {
  return Punch(object, kLocalPosition, kXY, {punch, 0}, duration, vibrato, elasticity);
}

Tween PunchAngle(Object object, float punch, float duration, int vibrato, float elasticity) {
  return Punch(object, kLocalEuler, kZ, Vec3(punch), duration, vibrato, elasticity);
}

Tween Path(Object object, std::vector<Vec3> waypoints, float duration, PathType type) {
  return Follow(object, kPosition, std::move(waypoints), duration, type);
}

Tween LocalPath(Object object, std::vector<Vec3> waypoints, float duration, PathType type) {
  return Follow(object, kLocalPosition, std::move(waypoints), duration, type);
}

}  // namespace engine::Tweens
