#pragma once

#include "engine/core/json.h"
#include "foundation/namespaces.h"

namespace combat {

/// Turns a list of lines such as "0.2-0.35 hit Blade" into the record of a timeline; see docs/content.md. Throws a
/// JsonError that quotes a faulty line.
Json ExpandTimeline(const Json& lines);

}  // namespace combat
