#pragma once

#include "common/prelude.h"

// What swims past the angler. Each is a toy that carries a FishingObject.
namespace boats {

std::vector<Template> Catches();
std::vector<Template> Junk();

}  // namespace boats
