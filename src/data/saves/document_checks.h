#pragma once

#include <optional>
#include <string>

#include "data/saves/documents.h"
#include "engine/core/json.h"

// What a loaded document cannot hold. Each answers the first fault, naming its field, or nothing. A document with a
// fault is read from its backup instead. Rows that a content update took away are not faults: the repair at the start
// of a game mends those.
namespace data {

/// The first member that `written`, the whole form of the document read from `read`, holds and `read` lacks or holds
/// as null. The game writes every member, so one that a file of the current version lacks was lost: read as its
/// default, a purse of 0 or a level of 0 would pass for the player's own.
std::optional<std::string> MissingMemberOf(const Json& read, const Json& written);

std::optional<std::string> FaultOf(const Player& player);
std::optional<std::string> FaultOf(const Inventory& inventory);
std::optional<std::string> FaultOf(const State& state);
std::optional<std::string> FaultOf(const Version& version);
std::optional<std::string> FaultOf(const Metadata& metadata);

}  // namespace data
