#pragma once

namespace boats {

// "Boats": the road from port to port.
void BuildRideScene();

}  // namespace boats
