#pragma once

namespace boats {

// Makes the managers that last for the whole run, and goes on to the next scene.
void BuildStartScene();

}  // namespace boats
