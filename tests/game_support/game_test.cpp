/*
 * Launches the client services and the local server, begins an offline game on it and lets tests
 * change its records or pass time. The fixture's constructor launches once, and Relaunch does so
 * again after Restart; the services come up before BeginGame, which asks the server's instance for
 * the game.
 */
#include "game_support/game_test.h"

#include "client/network/network_core.h"
#include "server/game/offline_game.h"
#include "server/local_server_service.h"
#include "shell/game_data_manager.h"

namespace foundation {

using server::Doc;

void GameTest::Launch() {
  StartServices();
  BeginGame();
}

void GameTest::Relaunch(TimeSpan pause) {
  Restart(pause);
  Launch();
}

void GameTest::StartServices() {
  Instantiate(Templates::Load("System/Services"));
  client::NetworkCore::Instance().Init();
  shell::GameDataManager::GetInstance();
}

void GameTest::BeginGame() {
  // A fault is noted as a failure without throwing, so the launch still goes on to its step.
  if (const auto fault = server::LocalServerService::Instance().BeginGame()) ADD_FAILURE() << *fault;
  Step();
}

server::OfflineGame& GameTest::Game() { return server::LocalServerService::Instance().Game(); }

void GameTest::PushAll() { Game().Commit({Doc::Inventory, Doc::State, Doc::Player, Doc::RunBag}); }

void GameTest::SetPurse(int64_t gold, int64_t soul) {
  Game().player->SetGold(gold);
  Game().player->SetSoul(soul);
  Game().Commit({Doc::Player});
}

void GameTest::StartRun(const std::string& difficulty) {
  Server().StartGame(difficulty);
  // A failed assertion leaves only this function, and the calling test runs on; a missing answer
  // makes Await throw instead.
  ASSERT_EQ(std::get<0>(Await(Facade().ReplyStartGameEvent)), server::LevelResult::Success);
}

void GameTest::Sleep(TimeSpan duration) {
  GetHost().Sleep(duration.TotalSeconds());
  Step(2);
}

}  // namespace foundation
