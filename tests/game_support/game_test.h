#pragma once

#include <optional>
#include <tuple>

#include "client/client_service.h"
#include "support/engine_test.h"

namespace server {
class OfflineGame;
}

namespace foundation {

/// A new player's offline game, as it is after the start scene: tables, services, server host and mirrors.
class GameTest : public EngineTest {
 protected:
  GameTest() { Launch(); }

  /// Quits, and begins again from the save, `pause` later.
  void Relaunch(TimeSpan pause = {});
  /// The two halves of a launch, for a test that has something to do between them or after Restart.
  void StartServices();
  void BeginGame();

  static client::ClientService& Facade() { return client::ClientService::Instance(); }
  static server::IServerService& Server() { return client::Server(); }
  /// The server's own records (server/game/offline_game.h). Follow a change to them with PushAll.
  static server::OfflineGame& Game();
  static void PushAll();
  /// Sets the player's purse; a run that starts afterwards begins with it.
  static void SetPurse(int64_t gold, int64_t soul);
  void StartRun(const std::string& difficulty = "Normal");
  /// Lets real time pass in one go, and the timers notice it.
  void Sleep(TimeSpan duration);

  /// Steps the frame that serves the requests made so far, and gives the arguments of the last such answer:
  /// `Server().UpgradeSkill(id); const auto [result, itemID] = Await(Facade().ReplyUpgradeSkillEvent);`
  template <template <class...> class AnyEvent, class... Args>
  std::tuple<std::decay_t<Args>...> Await(AnyEvent<Args...>& answer) {
    std::optional<std::tuple<std::decay_t<Args>...>> received;
    Object listener;
    answer.Add(&listener, [&](Args... args) { received.emplace(args...); });
    Step();
    if (!received) throw std::runtime_error("The server gave no answer");
    return *received;
  }

 private:
  void Launch();
};

}  // namespace foundation
