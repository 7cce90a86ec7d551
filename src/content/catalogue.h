#pragma once

namespace boats {

// Files the game's templates with Resources, where `playtest show` and the test that builds each one find them.
void RegisterTemplates();

}  // namespace boats
