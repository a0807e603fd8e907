#pragma once

#include <optional>
#include <string>

#include "engine/reflect/value.h"
#include "playtest.h"

namespace playtest {

/// Where a press reaches the first visible object whose path ends in `pathEnd`. Else `obstacle` says why not.
std::optional<Vec2> FindPressPoint(const std::string& pathEnd, std::string& obstacle);
/// The enemy nearest to the point of those that blows can reach now (risen, and not under the ground), bear no shield
/// and that no wall or bars stand between; null when there is none.
Ref<SceneObject> NearestEnemy(Vec3 point);
/// Puts a finger down at the point, drags it by `offset`, holds it there for `seconds` and lifts it.
void Press(Playtest& playtest, Vec2 point, Vec2 offset, float seconds);
/// A value that the screens can bind to, such as "GameInput.IsCollectState", or one that begins with a reading. A "*"
/// step reads the rest of the path from each item of a list. Nothing while its source is not registered.
std::optional<Value> ReadBound(const std::string& path);
/// Whether a value's text is the wanted one. A number may be wanted as a bound, as in ">0" or "<5", and "A|B" wants
/// either.
bool MatchesText(const std::string& text, const std::string& wanted);

}  // namespace playtest
