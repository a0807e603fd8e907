// Short cuts to the moments that end or turn a run.

#include "command.h"
#include "engine/reflect/enum.h"
#include "player/player_controller.h"
#include "screens/run/in_game_kpi_manager.h"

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

const Commands kCommands{
    {"die", "the hero loses all its health", Die},
    {"report COUNTER [AMOUNT]", "count something that happened in the run, such as KillEnemy", Report},
};

}  // namespace
}  // namespace playtest
