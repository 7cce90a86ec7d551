#include <gtest/gtest.h>

#include "engine/platform/platform.h"
#include "engine/platform/scratch_folder.h"
#include "persistence/prefs.h"

namespace boats {
namespace {

// For a game that must end at once: every store that the game holds, however it holds it, is saved when dirty.
TEST(OpenStores, EveryOneThatIsDirtyIsSavedTogether) {
  const engine::ScratchFolder folder;
  engine::Platform::UseDataFolder(folder.Path());
  Prefs::Set("is_rated", true);
  Prefs::Data plain = Prefs::Load("plain", false);
  plain.Put("key", 1);
  std::optional<Prefs::Data> held;
  held = Prefs::Load("held", false);
  held->Put("key", 2);
  Prefs::Data movedFrom = Prefs::Load("moved", false);
  movedFrom.Put("key", 3);
  Prefs::Data moved = std::move(movedFrom);
  moved.Put("key", 4);
  {
    Prefs::Data gone = Prefs::Load("gone", false);
    gone.Put("key", 6);
  }
  const Prefs::Data clean = Prefs::Load("clean", false);

  PrefsData::SaveEveryDirtyStore();
  EXPECT_TRUE(Prefs::Load("defaults", false).Get("is_rated", false));
  EXPECT_EQ(Prefs::Load("plain", false).Get("key", 0), 1);
  EXPECT_EQ(Prefs::Load("held", false).Get("key", 0), 2);
  EXPECT_EQ(Prefs::Load("moved", false).Get("key", 0), 4);
  EXPECT_FALSE(plain.dirty || held->dirty || moved.dirty || Prefs::defaultPrefs().dirty);
  EXPECT_FALSE(Prefs::Read("gone", false));
  EXPECT_FALSE(Prefs::Read("clean", false));
}

}  // namespace
}  // namespace boats
