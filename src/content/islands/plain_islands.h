#pragma once

#include <string_view>

#include "common/prelude.h"

namespace boats {

// The islands that open but have no game, by name. An unknown name throws.
Template PlainIsland(std::string_view name);
std::vector<Template> PlainIslands();

}  // namespace boats
