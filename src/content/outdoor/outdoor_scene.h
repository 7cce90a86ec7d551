#pragma once

namespace boats {

void BuildOutDoorScene();

}  // namespace boats
