#pragma once

#include "common/prelude.h"

namespace boats {

// For the horizon: it sounds its siren while it is near.
Template Liner();
// A place on the road where another hero's boat comes up from astern.
Template MeetingPlace();

}  // namespace boats
