// Short cuts to the moments that end or turn a run.

#include "client/client_service.h"
#include "command.h"
#include "engine/reflect/enum.h"
#include "player/player_controller.h"
#include "screens/run/in_game_kpi_manager.h"
#include "shell/tutorial/tutorial_enums.h"

namespace playtest {
namespace {

void Die(Playtest& playtest, const Arguments&) {
  const Ref<player::PlayerController> hero = player::PlayerController::Existing();
  if (!hero) throw Failure("there is no hero");
  hero->SetHP(0);
  playtest.Step();
}

void Report(Playtest& playtest, const Arguments& arguments) {
  const std::optional<data::KPIType> type = ParseEnum<data::KPIType>(arguments[0]);
  if (!type) throw Failure("no such counter");
  screens::ReportKPI(*type, Round(arguments.Number(1, 1)));
  playtest.Step();
}

/// Stores the word that the tutorial's last lesson stores, so that the next launch goes straight to the hub. With
/// "all", every later lesson counts as seen as well, so that no hint covers the screens that a script checks.
void SkipTutorial(Playtest& playtest, const Arguments& arguments) {
  const bool all = arguments.Count() > 0;
  if (all && arguments[0] != "all") throw Failure("only \"all\" may follow");
  uint32_t word = static_cast<uint32_t>(shell::TutorialStorageFlag::DungeonTutorial);
  if (all) {
    for (const shell::TutorialStorageFlag flag : EnumValues<shell::TutorialStorageFlag>()) {
      word |= static_cast<uint32_t>(flag);
    }
  }
  std::optional<server::TutorialResult> answer;
  const Ref<SceneObject> listener = SceneObject::Create("TutorialSkip");
  client::ClientService::Instance().ReplySetTriggerTutorialStateEvent.Add(
      listener.Get(), [&](server::TutorialResult result, uint32_t) { answer = result; });
  client::Server().SetTriggerTutorialState(word);
  for (int frame = 0; frame < 60 && !answer; ++frame) playtest.Step();
  Destroy(listener);
  if (answer != server::TutorialResult::Success) throw Failure("the tutorial's flag was not stored");
}

/// Through the rules' own operation, as a run that starts spends one.
void SpendHearts(Playtest& playtest, const Arguments& arguments) {
  std::optional<server::HeartResult> answer;
  const Ref<SceneObject> listener = SceneObject::Create("HeartSpender");
  client::ClientService::Instance().ReplyUseHeartEvent.Add(listener.Get(),
                                                           [&](server::HeartResult result) { answer = result; });
  client::Server().UseHeart(Round(arguments.Number(0)));
  for (int frame = 0; frame < 60 && !answer; ++frame) playtest.Step();
  Destroy(listener);
  if (!answer) throw Failure("the rules did not answer");
  if (answer != server::HeartResult::Success) throw Failure(fmt::format("the rules answered {}", EnumName(*answer)));
  playtest.Step(2);
}

const Commands kCommands{
    {"die", "the hero loses all its health", Die},
    {"spend hearts NUMBER", "spend that many hearts, as that many runs that start do", SpendHearts},
    {"report COUNTER [AMOUNT]", "count something that happened in the run, such as KillEnemy", Report},
    {"skip tutorial [ALL]",
     "store the tutorial as done, with \"all\" the hints of the hub and its screens too; a restart "
     "then leads to the hub",
     SkipTutorial},
};

}  // namespace
}  // namespace playtest
