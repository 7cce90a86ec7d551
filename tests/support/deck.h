#pragma once

#include <gtest/gtest.h>

#include "content/boats/boat_body.h"
#include "content/heroes/heroes.h"
#include "content/ride/sea.h"
#include "content/ride/world_layout.h"
#include "content/toys/cargo.h"
#include "content/toys/toys.h"
#include "content/widgets/world_touch.h"
#include "engine/render/camera.h"
#include "ride/cargo/object_drag.h"
#include "ride/hero/hero.h"
#include "support/stage.h"

namespace boats {

// A bare boat with its hero and cargo zone, afloat far down the road.
class Deck : public testing::Test, public Stage {
 protected:
  static constexpr float kX = 600;

  Deck() {
    const Vec2 feet{-1.3f, 0.1f};
    {
      const BuildScope scope;
      Object::Create("Camera", {kX, 0}).Add<Camera>();
      AddWorldTouch();
      MakeSea();
      boat = AddBoatBody(Object::Create("Boat"));
      boat->object.SetPosition(Vec2(kX, World::kBoatRestY));
      cargo = AddCargo(boat->object, {1.4f, 0.6f}, feet);
      cargo->object.SetActive(true);
    }
    BoatDrag::instance = boat;
    hero = Instantiate(HeroTemplate(GarageNameEnum::GaragePirate), boat->object).Get<Hero>();
    hero->object.SetLocalPosition(feet + Vec2(0, Hero::kOriginHeight));
    Wait(1);
  }

  // Puts a toy on the water ahead of the boat.
  Handle<ObjectDrag> Float(std::string_view picture, float ahead = 6) {
    const Object toy = Instantiate(ToyTemplate(picture), {kX + ahead, World::kWaterLevel, -0.1f});
    Frames(2);
    return toy.Get<ObjectDrag>();
  }

  // Taps a new toy into the boat and waits until it lies there.
  Handle<ObjectDrag> Load(std::string_view picture) {
    const auto toy = Float(picture);
    Tap(toy);
    Await("the toy to settle on the deck", [&] { return toy->isDroppedToBoat && toy->IsActive(); });
    Frames(3);
    return toy;
  }

  // Leaves the finger down.
  void Carry(Handle<ObjectDrag> toy, const Spot& to) {
    Press(toy);
    MoveTo(Spot::InWorld({toy->object.Position().x, 4}), 0.3f);
    MoveTo(to.Offset({0, 4}), 0.3f);
    MoveTo(to, 0.3f);
    Wait(0.4f);
  }

  Handle<BoatDrag> boat;
  Handle<DropToBoat> cargo;
  Handle<Hero> hero;
};

}  // namespace boats
