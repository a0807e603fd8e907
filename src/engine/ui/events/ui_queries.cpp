/*
 * Answers what is drawn and what can be pressed by asking the same code that draws and dispatches:
 * the walk over a canvas's graphics and the event system's press target. IsVisible and VisitDrawn
 * share one test of a graphic, and Pressable tries each candidate at its middle.
 */
#include "engine/ui/events/ui_queries.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {
namespace {

bool AnswersPresses(SceneObject& object) {
  Ref<Selectable> control = object.GetComponent<Selectable>();
  // A control decides alone: while it is not usable, a press handler on the same object does not
  // count.
  return control ? control->IsUsable() : bool(object.GetComponent<IPressHandler>());
}

bool IsOnScreen(Canvas& canvas, Graphic& graphic, const CanvasState& state) {
  // The three alphas multiply, so a zero in one of them is enough to hide the graphic.
  if (state.tint.a * graphic.Tint().a * graphic.Alpha() <= 0) return false;
  RectTransform& rect = graphic.GetRectTransform();
  if (state.clip && !state.clip->Overlaps(rect.BoundsIn(nullptr))) return false;
  std::array<Vec3, 4> corners = rect.WorldCorners();
  // Corners 0 and 2 lie across from each other. On a mirrored graphic the first may be the upper
  // or right one, so the min and max below sort them.
  Vec2 first = canvas.WorldToScreen(corners[0]), opposite = canvas.WorldToScreen(corners[2]);
  Rect screen = Rect::FromCorners({}, Engine::Current().GetHost().ScreenSize());
  return screen.Overlaps(Rect::FromCorners(glm::min(first, opposite), glm::max(first, opposite)));
}

}  // namespace

std::vector<Ref<SceneObject>> UiQueries::Pressable() {
  std::vector<Ref<SceneObject>> found;
  Scenes::Search(Inactive::Skip, [&](SceneObject& object) {
    std::optional<Vec2> center = AnswersPresses(object) ? ScreenCenter(object) : std::nullopt;
    // An object that is covered at its middle drops out here, since the press would go elsewhere.
    // One whose child is hit there stays if the press climbs to it.
    if (center && EventSystem::Instance().PressTargetAt(*center) == &object) found.push_back(object);
    return false;
  });
  return found;
}

bool UiQueries::IsVisible(SceneObject& object) {
  Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
  if (!canvas || !object.IsActiveInHierarchy()) return object.IsActiveInHierarchy();
  if (Ref<Camera> camera = canvas->GetCamera(); camera && !camera->IsActiveAndEnabled()) return false;
  bool visible = false;
  canvas->VisitGraphics([&](Graphic& graphic, const CanvasState& state) {
    // Once one graphic has passed, the rest are walked but no longer tested.
    visible = visible || (graphic.Self().IsWithin(object) && IsOnScreen(*canvas, graphic, state));
  });
  return visible;
}

void UiQueries::VisitDrawn(FunctionRef<void(Graphic&)> visit) {
  Scenes::Search(Inactive::Skip, [&](SceneObject& object) {
    Ref<Canvas> canvas = object.GetComponent<Canvas>();
    // Only root canvases start a walk. It takes in the canvases inside them, whose graphics would
    // otherwise be visited twice.
    if (!canvas || !canvas->IsActiveAndEnabled() || &canvas->Root() != canvas.Get()) return false;
    if (Ref<Camera> camera = canvas->GetCamera(); camera && !camera->IsActiveAndEnabled()) return false;
    canvas->VisitGraphics([&](Graphic& graphic, const CanvasState& state) {
      if (IsOnScreen(*canvas, graphic, state)) visit(graphic);
    });
    return false;
  });
}

std::optional<Vec2> UiQueries::ScreenCenter(SceneObject& object) {
  Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
  Ref<RectTransform> rect = object.GetComponent<RectTransform>();
  if (!canvas || !rect) return {};
  return canvas->WorldToScreen(rect->WorldCenter());
}

}  // namespace engine
