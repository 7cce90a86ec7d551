#include <gtest/gtest.h>

#include "content/boats/boat_model.h"
#include "support/stage.h"

namespace boats {
namespace {

// Animators pass over a missing part without a word, so a misspelt one would merely stand still.
TEST(BoatTable, NamesOnlyPartsThatAreDrawn) {
  Stage stage;
  for (const BoatDesign& design : AllBoats()) {
    std::vector<std::string> parts{"eyes-open", "eyes-closed", "mouth", "mouth-open"};
    for (const MovingPart& moving : design.parts) parts.push_back(moving.part);
    std::ranges::copy(design.folding.inAir, std::back_inserter(parts));
    std::ranges::copy(design.folding.onBottom, std::back_inserter(parts));
    const Object model = MakeBoatModel(design);
    for (const std::string& part : parts) EXPECT_TRUE(model.Find(part)) << design.name << " has no " << part;
  }
}

}  // namespace
}  // namespace boats
