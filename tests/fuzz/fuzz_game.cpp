/*
 * Starts the engine headless on a temporary folder, brings up the services, the network core and a
 * game, and throws if any of that is refused or logs an error. The targets then share this one
 * running game and advance it frame by frame.
 */
#include "fuzz_game.h"

#include "client/network/network_core.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/system/files.h"
#include "engine/system/headless_host.h"
#include "server/local_server_service.h"
#include "shell/game_data_manager.h"

namespace fuzz {

using namespace engine;

FuzzGame& FuzzGame::Get(bool logs) {
  // The first call decides about logs; a later argument has no effect.
  static FuzzGame game(logs);
  return game;
}

/// A start that logs an error would fuzz something else than the game.
FuzzGame::FuzzGame(bool logs) : dataDirectory(Files::CreateTemporaryDirectory()) {
  engine = std::make_unique<Engine>(std::make_unique<HeadlessHost>(HeadlessHost::Settings{dataDirectory}));
  Instantiate(Templates::Load("System/Services"));
  client::NetworkCore::Instance().Init();
  shell::GameDataManager::GetInstance();
  if (const auto refused = server::LocalServerService::Instance().BeginGame()) {
    throw std::runtime_error("The game has refused to start: " + *refused);
  }
  Step();
  if (Log::ErrorCount() > 0) throw std::runtime_error("The game has not started cleanly");
  // Silenced last, so that errors during the start can still be seen.
  if (!logs) Log::SetSink([](Log::Severity, const std::string&) {});
}

FuzzGame::~FuzzGame() {
  // The engine goes before its data folder, which it may use until it is destroyed.
  engine.reset();
  Files::Remove(dataDirectory);
}

void FuzzGame::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) engine->RunFrame();
}

}  // namespace fuzz
