#pragma once

#include <vector>

#include "common/prelude.h"
#include "engine/core/curve.h"
#include "engine/render/renderer.h"
#include "engine/water/water_renderer.h"

// The light that the time of day throws on everything under the sky.
namespace boats {

// Owns Night::amount for as long as its scene lasts. It starts in the morning.
class Daylight : public Component {
 public:
  // Shares from 0 to 1; both are 0 by day.
  struct Light {
    float morning = 0;
    float night = 0;
  };

  std::vector<Handle<WaterRenderer>> _waters;
  Handle<Tint> _clouds;  // They catch the horizon's colour, and thin out at night.
  Object _lowClouds;     // Sinks at night, to clear the view of the constellations.

  void FadeTo(Light light, float duration);

  void OnCreate() override { Show({.morning = 1}); }
  void OnLateFrame() override;
  void OnDestroy() override { Night::amount = 0; }

 private:
  void Show(Light light);

  Light _light;
  RoutineId _fade;
};

// Gives its object's renderer one colour by day and another at night.
class NightColor : public Component {
 public:
  NightColor(Color byDay, Color atNight) : _byDay(byDay), _atNight(atNight) {}

  void OnCreate() override;
  void OnLateFrame() override { _renderer->color = Lerp(_byDay, _atNight, Night::amount); }

 private:
  Color _byDay;
  Color _atNight;
  Handle<Renderer> _renderer;
};

inline Handle<NightColor> ShowOnlyByDay(Object object) {
  return object.Add<NightColor>(Color::White(), Color::White().WithAlpha(0));
}
inline Handle<NightColor> ShowOnlyAtNight(Object object) {
  return object.Add<NightColor>(Color::White().WithAlpha(0), Color::White());
}

// Carries the sun across the screen as the road goes by.
class SunPath : public Component {
 public:
  // Its local place for the viewer's x.
  Curve _x;
  Curve _y;

  void OnLateFrame() override;
};

}  // namespace boats
