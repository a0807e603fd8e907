/*
 * Sends a request to the configured game server, or runs the rule of the same name on the local
 * OfflineGame. The method bodies are generated from the operations table by the macros at the end,
 * and those that can be forwarded choose their route anew on each call. A game server's answers
 * come back as events, which Init links to the Facade's events of the same name. Until BeginGame
 * has created a game, the local path has no documents to work on.
 */
#include "server/local_server_service.h"

#include "client/network/client_network_service.h"
#include "client/remote_config/master_server.h"
#include "client/session/session_controller.h"
#include "data/records/online_records.h"
#include "data/saves/game_storage_message.h"
#include "foundation/logging/logger.h"
#include "foundation/serialization/json_extension.h"
#include "server/game/repair.h"
#include "server/rules/rules.h"
#include "server/saves/database_service.h"

namespace server {
namespace {

const EngineLogger logger(typeid(LocalServerService));

// Without a MasterServer this is false, and requests stay local. It is asked again on each
// request, so a changed configuration takes effect with the next one.
bool IsGameServerEnabled() {
  const auto masterServer = client::MasterServer::Existing();
  return masterServer && masterServer->currentConfig.enableGameServer;
}

IServerNetworkService& GameServer() { return client::ClientNetworkService::Instance().ServerService(); }

/// The requests that a game server takes in another form.
namespace adapted {

// The network form has no such flag, so it is dropped here.
void SelectableComposeWeapon(TextArg itemID, bool /*free*/) { GameServer().SelectableComposeWeapon(itemID); }
void SaveDungeonData(BodyArg<GameStorageMessage> run) { GameServer().SaveDungeonData(JsonExtension::ToJson(run)); }
void AutoSaveDungeonData(BodyArg<GameStorageMessage> run, bool save) {
  GameServer().AutoSaveDungeonData(JsonExtension::ToJson(run), save);
}

}  // namespace adapted

/// A note about no item has no answer to wait for, and is not worth sending anywhere.
template <class... Rest>
bool IsAboutNothing(ServerServiceMsgType operation, TextArg itemID, const Rest&...) {
  using enum ServerServiceMsgType;
  // RemoveSkillNewFlag with an empty itemID stops here, while UpgradeSkill with an empty one goes
  // on.
  return itemID.empty() && (operation == StatisticsHandbookItems || operation == RemoveHandbookItemRedPointFlag ||
                            operation == RemoveSkillNewFlag);
}

// Takes requests whose first argument is not text, or that have none; for text the overload above
// is more specialised and wins.
bool IsAboutNothing(ServerServiceMsgType, const auto&...) { return false; }

template <class... Args>
void Link(Object& owner, ConcurrentEvent<Args...>& from, ConcurrentEvent<Args...>& to) {
  // The lambda holds the target event by reference, so that event must outlive the link. The owner
  // is the key by which RemoveAll(this) undoes it.
  from.Add(&owner, [&to](Args... args) { to.Raise(args...); });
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

// An empty result means a started game, but also that a game server is configured or a game
// already exists. The new game stays in a local variable until the check passes, so after a fault
// HasGame is still false and nothing is flushed.
std::optional<std::string> LocalServerService::BeginGame() {
  if (IsGameServerEnabled() || game) return std::nullopt;
  DatabaseService::Instance().Load();
  auto loaded = std::make_unique<OfflineGame>();
  // Refused, the documents are neither repaired nor written, and a sound build plays them as they were.
  if (std::optional<std::string> fault = Repair::FindUnplayable(*loaded)) return fault;
  game = std::move(loaded);
  game->Begin();
  return std::nullopt;
}

void LocalServerService::FlushSaves(bool now) {
  if (game) DatabaseService::Instance().Flush(now);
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
  if (const auto session = client::SessionController::Instance()) {
    session->LoggedIn.Add(this, &LocalServerService::OnLoggedIn);
    session->LoggedOut.Add(this, &LocalServerService::OnLoggedOut);
  }
#define LINK(Name, ...) Link(*this, client::ClientNetworkService::Instance().Name##Event, Facade().Name##Event);
  SERVER_ANSWERS_BY_ROUTE(LINK, SKIP_ROW)
}

void LocalServerService::ClearRemote() {
  if (const auto session = client::SessionController::Existing()) {
    session->LoggedIn.RemoveAll(this);
    session->LoggedOut.RemoveAll(this);
  }
#define UNLINK(Name, ...) client::ClientNetworkService::Instance().Name##Event.RemoveAll(this);
  SERVER_ANSWERS_BY_ROUTE(UNLINK, SKIP_ROW)
}

/// Whoever hears of the mode finds the documents already asked for.
void LocalServerService::OnLoggedIn() {
  // New records replace the old ones, so a holder of an earlier pointer keeps the earlier
  // session's data and has to fetch again on MessageCreated.
  gameStateMessage = std::make_shared<data::GameStateMessage>();
  accountMessage = std::make_shared<data::AccountMessage>();
  MessageCreated.Raise();
  networkMode = NetworkMode::Online;
  GameServer().GetStateData();
  GameServer().GetAccountData();
  GameServer().GetMailboxData();
  GameServer().GetSocialData();
  GameServer().GetPlayerData();
  GameServer().GetInventoryData();
  NetworkModeChanged.Raise();
}

void LocalServerService::OnLoggedOut() {
  networkMode = NetworkMode::Offline;
  NetworkModeChanged.Raise();
}

bool LocalServerService::HasDocumentsFor(std::string_view operation) const {
  if (!game) logger.Error("{0} needs the local documents, and none are loaded", operation);
  return game != nullptr;
}

// Puts a comma only before a list that is not empty: () gives rules::GetVersion(*game), and
// (username) gives rules::SetUsername(*game, username).
#define AND(...) __VA_OPT__(, ) __VA_ARGS__

// The test for an empty item comes first, so that neither route sees such a note. The game server
// comes before the local check, which would otherwise log an error whenever a server is in use and
// no game was begun.
#define FORWARD_OR_RUN(Name, parameters, arguments, forward)              \
  void LocalServerService::Name parameters {                              \
    if (IsAboutNothing(ServerServiceMsgType::Name AND arguments)) return; \
    if (IsGameServerEnabled()) return forward arguments;                  \
    if (HasDocumentsFor(#Name)) rules::Name(*game AND arguments);         \
  }
#define FORWARDED(Name, id, parameters, arguments) FORWARD_OR_RUN(Name, parameters, arguments, GameServer().Name)
#define ADAPTED(Name, id, parameters, arguments) FORWARD_OR_RUN(Name, parameters, arguments, adapted::Name)
// Never asks for a game server. Without documents the same arguments go to the refusal of that
// name, where the other two kinds simply return.
#define LOCAL(Name, id, parameters, arguments)                    \
  void LocalServerService::Name parameters {                      \
    if (!HasDocumentsFor(#Name)) return refusals::Name arguments; \
    rules::Name(*game AND arguments);                             \
  }

SERVER_OPERATIONS_BY_ROUTE(FORWARDED, ADAPTED, LOCAL)

}  // namespace server
