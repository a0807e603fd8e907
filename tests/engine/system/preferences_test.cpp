/*
 * Checks that settings survive a restart, that a damaged file is given up with a warning, and that
 * a failing disk does not flood the log. Restart brings up a new engine on the same data
 * directory, so what it reads has come through the file.
 */
#include "engine/system/preferences.h"

#include "engine/system/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, TheyOutliveTheGameWithoutAnExplicitSave) {
  Preferences::SetInt("Quality", 2);
  Preferences::SetText("Name", "龙\n");
  Preferences::SetInt("Gone", 1);
  Preferences::Save();
  // Removed after the save, so its absence later shows that closing the engine writes the file
  // again.
  Preferences::Remove("Gone");
  Restart();
  EXPECT_EQ(Preferences::GetInt("Quality"), 2);
  EXPECT_EQ(Preferences::GetText("Name"), "龙\n");
  EXPECT_FALSE(Preferences::Has("Gone"));
  // Name holds text, so asking for a number gives the fallback.
  EXPECT_EQ(Preferences::GetInt("Name", 7), 7);
}

TEST_F(PreferencesTest, ADamagedFileCostsAWarningAndTheSettings) {
  // One is cut short; the other is valid JSON but not an object.
  for (const char* damaged : {"{\"Quality\": ", "[1]"}) {
    Files::WriteAtomically(settings.dataDirectory + "/Preferences.json", damaged);
    Restart();
    EXPECT_EQ(Preferences::GetInt("Quality", 1), 1);
    EXPECT_EQ(TakeWarnings().size(), 1u);
  }
}

TEST_F(PreferencesTest, AFullDiskIsLoggedOnceASpellAndTheSettingsLandOnceThereIsRoom) {
  const auto fillDisk = [](bool full) {
    Files::SetWriteWatcher(full ? Files::WriteWatcher([](std::string_view step, const std::string&) {
      if (step == "create") throw FileError("No space left on device");
    })
                                : nullptr);
  };
  for (int spell = 0; spell < 2; ++spell) {
    fillDisk(true);
    for (int value = 1; value <= 3; ++value) {
      Preferences::SetInt("Quality", value + 10 * spell);
      Preferences::Save();
    }
    // Three failed saves log one error. The successful save below ends the spell, so the next
    // round logs once more.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No space left on device")));
    fillDisk(false);
    Preferences::Save();
    // The last value set while the disk was full must land: 3 first, then 13.
    EXPECT_THAT(*Files::Read(settings.dataDirectory + "/Preferences.json"),
                testing::HasSubstr(std::to_string(3 + 10 * spell)));
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
