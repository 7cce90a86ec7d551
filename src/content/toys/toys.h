#pragma once

#include "common/prelude.h"

// Loose things, each with its origin in its middle. Place all of them at the surface: the heavy ones go down by
// themselves.
namespace boats {

// Those that go into the boat (ObjectDrag). The lists overlap.
std::vector<Template> AllToys();
std::vector<Template> FloatingToys();
std::vector<Template> SinkingToys();
std::vector<Template> Foods();
// By the name of its picture in assets/art/toys; throws for an unknown one.
Template ToyTemplate(std::string_view picture);
std::vector<Template> ToyTemplates(std::initializer_list<std::string_view> pictures);
// The same toy, made to pop out of whatever it is put on and to tumble 6 to the left and 7 down.
Template FallingToyTemplate(std::string_view picture);

// A toy of someone else's, whose drawing has parts for the caller to animate below "Picture".
struct RiggedToy {
  const char* name;
  std::string_view drawing;
  const char* sound;
  bool sinks = false;
};
Object MakeRiggedToy(const RiggedToy& toy);

// Big inflatables that the boat bumps and a finger carries, but that are too big for the cargo.
std::vector<Template> RubberToys();

}  // namespace boats
