#pragma once

#include "common/prelude.h"

namespace boats {

// A template for each port, in the order of PortNameEnum and named after it. The same one serves as start and finish.
// Every drawing's lamps are a hidden part named "night".
std::vector<Template> PortTemplates();

}  // namespace boats
