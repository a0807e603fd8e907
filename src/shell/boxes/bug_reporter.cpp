/*
 * Gathers the seed and the level of the current floor, formats them with the caller's words into
 * labelled lines for the clipboard, and opens a box that tells the player so.
 */
#include "shell/boxes/bug_reporter.h"

#include "data/texts/localization.h"
#include "dungeon/layout/dungeon_builder.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/engine.h"
#include "shell/boxes/message_box_manager.h"

namespace shell::BugReporter {

void SubmitBugInfo(std::string tag, std::string detailInfo) {
  // Without a run both levels are reported as 0.
  const auto run = dungeon::DungeonRoomManager::Existing();
  SubmitBugInfo({std::move(tag), std::move(detailInfo), dungeon::DungeonBuilder::Instance()->RandomSeed(),
                 run ? run->mainDungeonLevel : 0, run ? run->subDungeonLevel : 0});
}

void SubmitBugInfo(const BugInfo& info) {
  Engine::Current().GetHost().SetClipboard(
      fmt::format("Tag:{0}\nDetail:{1}\nSeed:{2}\nDungeonLevel:{3}\nSubDungeonLevel:{4}\n", info.tag, info.detailInfo,
                  info.randomSeed, info.dungeonLevel, info.subDungeonLevel));

  const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
  // Open leaves a box that is already open as it is, so a second report made meanwhile replaces
  // the clipboard text but not the box.
  boxes->Open(ScreenPanelsContainer::GeneralTwoWayMessageBox,
              {.titleText = data::Localize("BugReport.Title"),
               .messageText = data::Localize("BugReport.Copied"),
               .resultCallback = {boxes.Get(), [boxes] { boxes->CloseCurrentMessagebox(true); }}});
}

}  // namespace shell::BugReporter
