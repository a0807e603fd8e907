/*
 * Checks atomic writes, reading and listing, each test in a temporary folder of its own.
 */
#include "engine/system/files.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class FilesTest : public testing::Test {
 protected:
  ~FilesTest() override {
    // The watcher is shared by all writes and may refer to a test's locals, so it must not outlive
    // the test.
    Files::SetWriteWatcher({});
    Files::Remove(folder);
  }

  // Stands before path, which is built from it, as members are initialised in order of
  // declaration.
  const std::string folder = Files::CreateTemporaryDirectory();
  const std::string path = folder + "/save";
};

TEST_F(FilesTest, AWriteBrokenOffAtAnyStepLeavesTheOldFile) {
  Files::WriteAtomically(path, "old");
  for (const std::string_view failing : {"create", "write", "sync", "rename"}) {
    Files::SetWriteWatcher([&](std::string_view step, const std::string&) {
      // The old content must still be there as each step begins, even the rename.
      EXPECT_EQ(Files::Read(path), "old") << step;
      if (step == failing) throw FileError("disk full");
    });
    EXPECT_THROW(Files::WriteAtomically(path, "new"), FileError);
    // No half-written temporary file may stay beside the old one.
    EXPECT_EQ(Files::List(folder), std::vector<std::string>{"save"});
  }
  Files::SetWriteWatcher({});
  Files::WriteAtomically(path, "new");
  EXPECT_EQ(Files::Read(path), "new");
}

TEST_F(FilesTest, TellsAMissingFileFromAnUnreadableOne) {
  EXPECT_EQ(Files::Read(path), std::nullopt);
  EXPECT_THROW(Files::Read(folder), FileError);
  EXPECT_THROW(Files::WriteAtomically(path + "/below", ""), FileError);
}

TEST_F(FilesTest, ListsSortedAtAnyDepth) {
  Files::CreateDirectories(folder + "/a/b");
  for (const char* name : {"/z", "/a/b/c", "/a/a"}) Files::WriteAtomically(folder + name, "");
  // Names are relative to the folder, and the directories themselves are not listed.
  EXPECT_EQ(Files::List(folder + "/"), (std::vector<std::string>{"a/a", "a/b/c", "z"}));
}

}  // namespace
}  // namespace engine
