#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "server/protocol/server_service.h"

namespace server {

class OfflineGame;
}  // namespace server

namespace data {
class AccountMessage;
class GameStateMessage;
}  // namespace data

namespace server {

/// The game server inside this process. It runs each operation's rule on the player's documents, or passes the request
/// on when the remote configuration names a game server. Screens reach it through client::Server().
class LocalServerService : public Service<LocalServerService>, public Object, public IServerService {
 public:
  /// Whether a game server's session is logged in.
  enum class NetworkMode { Offline, Online };

  LocalServerService();
  ~LocalServerService() override;

  /// Loads the tables, and starts passing a game server's answers on to the screens.
  void Init();
  /// Loads the save and starts play, unless a game server is configured. The mirrors must be listening. A save that
  /// these tables cannot account for is left as it is, and the fault that keeps it from play is returned.
  [[nodiscard]] std::optional<std::string> BeginGame();
  /// Hands the changes that are due to the save thread; `now`, all of them.
  void FlushSaves(bool now = false);
  void EndGame();
  /// Returns when everything has been written.
  void Shutdown();

  NetworkMode Mode() const { return networkMode; }
  /// The game server's records of the session; null until one logs in.
  const std::shared_ptr<data::GameStateMessage>& GameStateMessage() const { return gameStateMessage; }
  const std::shared_ptr<data::AccountMessage>& AccountMessage() const { return accountMessage; }
  bool HasGame() const { return game != nullptr; }
  /// Throws before BeginGame.
  OfflineGame& Game() const;

  // For a reward that is paid outside the request queue. Without local documents these do nothing.
  void AddSoul(int amount);
  void SavePlayer();
  void SyncPlayer();

  SERVER_OPERATIONS(OVERRIDE_OPERATION)

  Event<> NetworkModeChanged;
  /// A session logged in, and its two records are new.
  Event<> MessageCreated;

 private:
  void InitRemote();
  void ClearRemote();
  void OnLoggedIn();
  void OnLoggedOut();
  /// Logs an error when there are none.
  bool HasDocumentsFor(std::string_view operation) const;

  std::unique_ptr<OfflineGame> game;
  NetworkMode networkMode = NetworkMode::Offline;
  std::shared_ptr<data::GameStateMessage> gameStateMessage;
  std::shared_ptr<data::AccountMessage> accountMessage;
};

}  // namespace server
