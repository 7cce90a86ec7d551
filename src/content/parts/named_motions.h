#pragma once

#include "common/prelude.h"

namespace boats {

// Keeps a rig's parts moving for ever, each as the first word of its id says: "sway-fern" sways, "rise-2" rises.
void AnimateByPartNames(Object rig);

}  // namespace boats
