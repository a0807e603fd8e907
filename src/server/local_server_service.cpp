#include "server/local_server_service.h"

#include "foundation/logging/logger.h"
#include "server/rules/rules.h"
#include "server/saves/database_service.h"

namespace server {
namespace {

const EngineLogger logger(typeid(LocalServerService));

bool IsGameServerEnabled() {
  // UNWIRED(MasterServer): answer the current configuration's enableGameServer.
  return false;
}

}  // namespace

LocalServerService::LocalServerService() = default;
LocalServerService::~LocalServerService() = default;

void LocalServerService::Init() {
  GameDataSet::Instance().Init();
  // The host initialises again with each start of the network core.
  ClearRemote();
  InitRemote();
}

void LocalServerService::BeginGame() {
  if (IsGameServerEnabled() || game) return;
  DatabaseService::Instance().Load();
  game = std::make_unique<OfflineGame>();
  game->Begin();
}

void LocalServerService::FlushSaves() {
  if (game) DatabaseService::Instance().Flush();
}

void LocalServerService::EndGame() {
  if (game) game->End();
}

void LocalServerService::Shutdown() {
  ClearRemote();
  if (game) DatabaseService::Instance().Shutdown();
}

OfflineGame& LocalServerService::Game() const {
  if (!game) throw std::logic_error("No offline game has begun");
  return *game;
}

void LocalServerService::AddSoul(int amount) {
  if (game) game->wallet.Add(CurrencyType::Soul, amount);
}

void LocalServerService::SavePlayer() {
  if (game) game->Save(Doc::Player);
}

void LocalServerService::SyncPlayer() {
  if (game) game->Sync(Doc::Player);
}

void LocalServerService::InitRemote() {
  // UNWIRED(SessionController): add OnLoggedIn and OnLoggedOut to its LoggedIn and LoggedOut.
  // UNWIRED(ClientNetworkService): have each LINKED answer's event raise the facade's, owned by this.
}

void LocalServerService::ClearRemote() {
  // UNWIRED(ClientNetworkService): remove what InitRemote added.
}

void LocalServerService::OnLoggedIn() {
  // UNWIRED(ClientNetworkService): ask for the state, account, mailbox, social, player and inventory data, in this order.
  SetMode(NetworkMode::Online);
}

void LocalServerService::OnLoggedOut() { SetMode(NetworkMode::Offline); }

void LocalServerService::SetMode(NetworkMode mode) {
  networkMode = mode;
  NetworkModeChanged.Raise();
}

bool LocalServerService::HasDocumentsFor(std::string_view operation) const {
  if (!game) logger.Error("{0} needs the local documents, and none are loaded", operation);
  return game != nullptr;
}

#define ON_GAME(...) (*game __VA_OPT__(, ) __VA_ARGS__)

// UNWIRED(ClientNetworkService): with a game server, call the operation of its proxy; the ADAPTED ones in their own form.
#define FORWARD_OR_RUN(Name, id, parameters, arguments) \
  void LocalServerService::Name parameters { \
    if (IsGameServerEnabled()) return; \
    if (HasDocumentsFor(#Name)) rules::Name ON_GAME arguments; \
  }

#define RUN_OR_REFUSE(Name, id, parameters, arguments) \
  void LocalServerService::Name parameters { \
    if (!HasDocumentsFor(#Name)) return refusals::Name arguments; \
    rules::Name ON_GAME arguments; \
  }

SERVER_OPERATIONS_BY_ROUTE(FORWARD_OR_RUN, FORWARD_OR_RUN, RUN_OR_REFUSE)

}  // namespace server
