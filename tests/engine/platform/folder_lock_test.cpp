#include "engine/platform/folder_lock.h"

#include <gmock/gmock.h>

#include "engine/platform/scratch_folder.h"

namespace engine {
namespace {

TEST(FolderLock, HoldsAFolderForOneOwnerUntilItEnds) {
  const ScratchFolder folder;
  std::optional<FolderLock> first(folder.Path() / "data");
  EXPECT_THAT([&] { FolderLock second(folder.Path() / "data"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another copy of the game is using")));
  first.reset();
  EXPECT_NO_THROW(FolderLock again(folder.Path() / "data"));
}

}  // namespace
}  // namespace engine
