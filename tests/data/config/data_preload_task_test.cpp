/*
 * Runs DataPreloadTask frame by frame and checks which tables end up in use and when the step ends
 * or stays open. Most tests write a bundle folder with a Version.json index and table files, point
 * ContentBundles at it and wait for the index before they start the task. They then look at
 * progress, logged errors and the message box, and where the step ends, GameDataSet::Init shows
 * which rows won.
 */
#include "data/config/data_preload_task.h"

#include "data/config/game_data_set.h"
#include "engine/assets/content.h"
#include "engine/assets/content_bundles.h"
#include "engine/system/files.h"
#include "engine/ui/graphics/label.h"
#include "shell/boxes/message_box_manager.h"
#include "support/engine_test.h"

namespace data {
namespace {

using testing::HasSubstr;

// Gives each test a temporary folder to serve as the bundle address. The destructor removes it
// while the engine of the base class still stands, since a derived destructor runs first.
class DataPreloadTaskTest : public EngineTest {
 protected:
  ~DataPreloadTaskTest() override { Files::Remove(folder); }

  const std::string folder = Files::CreateTemporaryDirectory();
};

TEST_F(DataPreloadTaskTest, BundleTablesWinAndAMissingOneDoesNotHoldUpTheStart) {
  Files::CreateDirectories(folder + "/data/common");
  // The index names RuneData alone, so the other two tables in the list below are missing from the
  // bundle.
  Files::WriteAtomically(folder + "/Version.json", R"({"bundles": {"data/common": ["RuneData"]}})");
  Files::WriteAtomically(folder + "/data/common/RuneData.json", R"({"RuneItems": [{"ItemID": "Patched"}]})");
  Spawn(R"({"base": "Shell/Root"})");
  // The type names come with and without the namespace, and both forms must be found.
  const auto task = Spawn(R"({"DataPreloadTask": {"messageBoxName": "GeneralMessageBox", "dataList": [
      {"path": "Client/HintData", "typeName": "HintDataContainer"},
      {"path": "Common/DropData", "typeName": "DropDataContainer"},
      {"path": "Common/RuneData", "typeName": "data::RuneDataContainer"}]}})")
                        ->GetComponent<DataPreloadTask>();
  ContentBundles::Instance().SetBaseAddress(folder);
  task->StartRoutine(ContentBundles::Instance().Start());
  ASSERT_TRUE(RunUntil([] { return ContentBundles::Instance().IsIndexLoaded(); }));

  task->StartTask();
  // The set keeps each distinct progress value seen over the frames. With three tables these are
  // 0, 1/3, 2/3 and 1, so a table that fails still counts as a step done. The comparison is exact,
  // and the final 1 is caught because the value is stored before IsDone is asked.
  std::set<float> seen;
  ASSERT_TRUE(RunUntil([&] {
    seen.insert(task->Progress());
    return task->IsDone();
  }));
  EXPECT_THAT(seen, testing::ElementsAre(0, 1 / 3.0f, 2 / 3.0f, 1));
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre("Failed to load data Client/HintData", "Failed to load data Common/DropData"));

  // The box names the missing table, yet the task is already done: a missing table is told but
  // does not block.
  EXPECT_EQ(shell::MessageBoxManager::Instance()->CurrentOpenMSG(), "GeneralMessageBox");
  EXPECT_THAT(Scenes::FindObject("GeneralMessageBox/Window/Body/Message")->GetComponent<Label>()->Text(),
              HasSubstr("Client/HintData"));

  GameDataSet::Instance().Init();
  // Patched is the only key, so the bundle table replaces the shipped one and is not merged with
  // it. The drop table, missing from the bundle, still answers from the shipped rows.
  EXPECT_THAT(GameDataSet::Instance().runeDataDictionary.Keys(), testing::ElementsAre("Patched"));
  EXPECT_NE(GameDataSet::Instance().GetDropConfigData("Bonus"), nullptr);
}

// A table is parsed on a worker while a frame goes by, and read into rows in the next: the start takes the same
// number of frames on every machine, and a run plays the same whatever the worker's speed.
TEST_F(DataPreloadTaskTest, EachBundleTableTakesTwoFrames) {
  Files::CreateDirectories(folder + "/data/common");
  Files::WriteAtomically(folder + "/Version.json", R"({"bundles": {"data/common": ["RuneData", "DropData"]}})");
  Files::WriteAtomically(folder + "/data/common/RuneData.json", R"({"RuneItems": [{"ItemID": "Patched"}]})");
  // The shipped text is copied into the bundle, so the lookup of Bonus at the end has a real row
  // to find.
  Files::WriteAtomically(folder + "/data/common/DropData.json", *Content::Read("tables/Data/Common/DropData.json"));
  Spawn(R"({"base": "Shell/Root"})");
  const auto task = Spawn(R"({"DataPreloadTask": {"messageBoxName": "GeneralMessageBox", "dataList": [
      {"path": "Common/RuneData", "typeName": "RuneDataContainer"},
      {"path": "Common/DropData", "typeName": "DropDataContainer"}]}})")
                        ->GetComponent<DataPreloadTask>();
  ContentBundles::Instance().SetBaseAddress(folder);
  task->StartRoutine(ContentBundles::Instance().Start());
  // Long enough for the shipped tables, which are read meanwhile.
  RunFor(1);
  ASSERT_TRUE(ContentBundles::Instance().IsIndexLoaded());

  task->StartTask();
  // Two tables at two frames each need four frames: after three the task is still busy, and the
  // next step finishes it.
  Step(3);
  EXPECT_FALSE(task->IsDone());
  Step();
  EXPECT_TRUE(task->IsDone());
  GameDataSet::Instance().Init();
  EXPECT_THAT(GameDataSet::Instance().runeDataDictionary.Keys(), testing::ElementsAre("Patched"));
  EXPECT_NE(GameDataSet::Instance().GetDropConfigData("Bonus"), nullptr);
}

// The start goes no further than the box: the login would read the save against tables that lack what it holds.
TEST_F(DataPreloadTaskTest, ABrokenTableIsToldInTheBoxWithItsFileAndFieldAndTheStepNeverEnds) {
  // Each broken table is paired with a piece of the error it must log. Rows count from 0, so row 1
  // is the second one. The last table is cut off in the middle, so only its name can be expected,
  // not a field.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"RuneItems": [{"ItemID": "A"}, {"ItemID": "A"}]})", "Common/RuneData: row 1: ItemID A is there twice"},
      {R"({"RuneItems": [{"ItemID": "A"}, {"AttributeValue": 2}]})", "Common/RuneData: row 1: ItemID is missing"},
      {R"({"RuneItems": [{"ItemID": 5}]})", "RuneItems[0].ItemID"},
      {R"({"RuneItems": [{"ItemID": "A", "AttributeValue": null}]})", "RuneItems[0].AttributeValue"},
      {R"({"RuneItems": [{"ItemID": "A", "RuneType": "Sideways"}]})", "RuneItems[0].RuneType"},
      {R"({"RuneItems": [)", "RuneData"},
  };
  Files::CreateDirectories(folder + "/data/common");
  Files::WriteAtomically(folder + "/Version.json", R"({"bundles": {"data/common": ["RuneData"]}})");
  Spawn(R"({"base": "Shell/Root"})");
  ContentBundles::Instance().SetBaseAddress(folder);
  // This task is never started and serves only to run the bundle routine. The loop below spawns a
  // fresh one for each case.
  Spawn(R"({"DataPreloadTask": {}})")
      ->GetComponent<DataPreloadTask>()
      ->StartRoutine(ContentBundles::Instance().Start());
  ASSERT_TRUE(RunUntil([] { return ContentBundles::Instance().IsIndexLoaded(); }));
  for (const auto& [table, fault] : cases) {
    SCOPED_TRACE(table);
    // The index is loaded once, before the table file exists, so the contents must be read when a
    // task starts.
    Files::WriteAtomically(folder + "/data/common/RuneData.json", table);
    const auto task = Spawn(R"({"DataPreloadTask": {"messageBoxName": "GeneralMessageBox", "dataList": [
        {"path": "Common/RuneData", "typeName": "RuneDataContainer"}]}})")
                          ->GetComponent<DataPreloadTask>();
    // Held by reference, so that the wait below sees the name change when the box opens.
    const auto& box = shell::MessageBoxManager::Instance()->CurrentOpenMSG();
    task->StartTask();
    ASSERT_TRUE(RunUntil([&] { return box == "GeneralMessageBox"; }));
    // Another second shows that the step is really held and not just a few frames late.
    RunFor(1);
    EXPECT_FALSE(task->IsDone());
    EXPECT_LT(task->Progress(), 1);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(fault)));
    // Without this the name would still be set in the next case, and its wait would end before the
    // task had done anything.
    shell::MessageBoxManager::Instance()->Close("GeneralMessageBox", false);
  }
}

TEST_F(DataPreloadTaskTest, AShippedTableThatFailsStopsTheStepAsWell) {
  // An empty object is valid JSON but lacks the configuration this table must have. The task gets
  // no list of its own here, so the fault can only come from the shipped tables.
  Content::Mount("tables/Data/Common/HeartItemData.json", "{}");
  Spawn(R"({"base": "Shell/Root"})");
  const auto task =
      Spawn(R"({"DataPreloadTask": {"messageBoxName": "GeneralMessageBox"}})")->GetComponent<DataPreloadTask>();
  task->StartTask();
  RunFor(1);
  EXPECT_EQ(shell::MessageBoxManager::Instance()->CurrentOpenMSG(), "GeneralMessageBox");
  EXPECT_FALSE(task->IsDone());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Common/HeartItemData: HeartConfigItems: has no configuration"));
}

}  // namespace
}  // namespace data
