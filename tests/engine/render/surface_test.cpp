#include "engine/render/gpu/surface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

std::optional<std::string> Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// What the window asks of the driver must not reach the programs that the game opens, such as a browser.
TEST(Surface, TakesBackWhatItAskedOfTheDriverAndLeavesTheUsersOwnSettings) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  for (const std::optional<std::string>& own : {std::optional<std::string>(), std::optional<std::string>("false")}) {
    for (const char* name : {"mesa_glthread", "MESA_DEBUG"}) own ? setenv(name, own->c_str(), 1) : unsetenv(name);
    { const Surface window({.title = "", .size = {64, 48}}); }
    EXPECT_EQ(Setting("mesa_glthread"), own);
    EXPECT_EQ(Setting("MESA_DEBUG"), own);
  }
}

}  // namespace
}  // namespace engine
