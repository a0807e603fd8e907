#pragma once

#include <optional>
#include <string>

#include "data/saves/documents.h"

// What a loaded document cannot hold. Each answers the first fault, naming its field, or nothing. A document with a
// fault is read from its backup instead. Rows that a content update took away are not faults: the repair at the start
// of a game mends those.
namespace data {

std::optional<std::string> FaultOf(const Player& player);
std::optional<std::string> FaultOf(const Inventory& inventory);
std::optional<std::string> FaultOf(const State& state);
std::optional<std::string> FaultOf(const Version& version);
std::optional<std::string> FaultOf(const Metadata& metadata);

}  // namespace data
