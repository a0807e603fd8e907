#pragma once

#include "engine/core/function_ref.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Graphic;

/// What a player could see and do at this moment; for tools and tests.
namespace UiQueries {

/// The objects that a press at their middle would reach and that would answer it, in document order.
std::vector<Ref<SceneObject>> Pressable();
/// Whether some of it, or of what lies below it, is drawn on the screen. Off a canvas: whether it is active.
bool IsVisible(SceneObject& object);
/// Each graphic that some of the screen shows now, canvas by canvas in the order of its tree.
void VisitDrawn(FunctionRef<void(Graphic&)> visit);
/// The middle of its rectangle in screen pixels; nothing when it is on no canvas.
std::optional<Vec2> ScreenCenter(SceneObject& object);

}  // namespace UiQueries

}  // namespace engine
