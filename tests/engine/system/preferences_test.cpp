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
  Preferences::Remove("Gone");
  Restart();
  EXPECT_EQ(Preferences::GetInt("Quality"), 2);
  EXPECT_EQ(Preferences::GetText("Name"), "龙\n");
  EXPECT_FALSE(Preferences::Has("Gone"));
  EXPECT_EQ(Preferences::GetInt("Name", 7), 7);
}

TEST_F(PreferencesTest, ADamagedFileCostsAWarningAndTheSettings) {
  for (const char* damaged : {"{\"Quality\": ", "[1]"}) {
    Files::WriteAtomically(settings.dataDirectory + "/Preferences.json", damaged);
    Restart();
    EXPECT_EQ(Preferences::GetInt("Quality", 1), 1);
    EXPECT_EQ(TakeWarnings().size(), 1u);
  }
}

}  // namespace
}  // namespace engine
