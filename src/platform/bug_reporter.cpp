/*
 * Puts a bug report on the host's clipboard as labelled lines of text, then opens a message box
 * that says so.
 */
#include "platform/bug_reporter.h"

#include "dungeon/layout/dungeon_builder.h"
#include "engine/engine.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/localization/localization.h"

namespace platform::BugReporter {

// Adds the dungeon builder's random seed to the report. The single braced argument becomes a
// BugInfo, which selects the overload below.
void SubmitBugInfo(std::string tag, std::string detailInfo) {
  // UNWIRED(DungeonRoomManager): add the run's mainDungeonLevel and subDungeonLevel.
  SubmitBugInfo({std::move(tag), std::move(detailInfo), dungeon::DungeonBuilder::Instance()->RandomSeed()});
}

void SubmitBugInfo(const BugInfo& info) {
  Engine::Current().GetHost().SetClipboard(
      fmt::format("Tag:{0}\nDetail:{1}\nSeed:{2}\nDungeonLevel:{3}\nSubDungeonLevel:{4}\n", info.tag, info.detailInfo,
                  info.randomSeed, info.dungeonLevel, info.subDungeonLevel));

  const Ref<shell::MessageBoxManager> boxes = shell::MessageBoxManager::Instance();
  // The callback takes no result, so whatever the answer, it just closes the box.
  boxes->Open(shell::ScreenPanelsContainer::GeneralTwoWayMessageBox,
              {.titleText = shell::Localize("BugReport.Title"),
               .messageText = shell::Localize("BugReport.Copied"),
               .resultCallback = {boxes.Get(), [boxes] { boxes->CloseCurrentMessagebox(true); }}});
}

}  // namespace platform::BugReporter
