#pragma once

#include "server/game/offline_game.h"

#define GAME_AND(...) (OfflineGame & game __VA_OPT__(, ) __VA_ARGS__)
#define DECLARE_RULE(Name, id, parameters, arguments) void Name GAME_AND parameters;
#define DECLARE_REFUSAL(Name, id, parameters, arguments) void Name parameters;

/// One function for each operation, in files by topic. A rule checks first, and a refusal changes nothing; then it
/// changes the documents, commits them and raises its answer.
namespace server::rules {
SERVER_OPERATIONS(DECLARE_RULE)
}

/// How the operations that no game server takes over are answered when there are no local documents either.
namespace server::refusals {
SERVER_OPERATIONS_BY_ROUTE(SKIP_ROW, SKIP_ROW, DECLARE_REFUSAL)
}

#undef DECLARE_REFUSAL
#undef DECLARE_RULE
#undef GAME_AND
