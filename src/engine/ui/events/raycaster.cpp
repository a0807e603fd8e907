/*
 * Keeps the event system's list of enabled raycasters and tests a screen point against the
 * graphics of a canvas. Raycast walks the canvas in drawing order and then turns its own hits
 * round, so that the frontmost comes first.
 */
#include "engine/ui/events/raycaster.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

REGISTER_TYPE(Raycaster, Component);
REGISTER_TYPE(GraphicRaycaster, Raycaster);

void Raycaster::OnEnable() { EventSystem::Instance().raycasters.push_back(this); }

void Raycaster::OnDisable() { std::erase(EventSystem::Instance().raycasters, Ref(this)); }

void GraphicRaycaster::Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) {
  Ref<Canvas> canvas = GetComponent<Canvas>();
  if (!canvas || !Rect::FromCorners({}, Engine::Current().GetHost().ScreenSize()).Contains(screenPoint)) return;
  Ref<Camera> camera = canvas->GetCamera();
  if (camera && !camera->IsActiveAndEnabled()) return;

  size_t first = hits.size();
  int depth = 0;
  canvas->VisitGraphics([&](Graphic& graphic, const CanvasState& state) {
    // Counts the graphics that are passed over too: if the second of three refuses the pointer,
    // the hits still carry 3 and 1.
    depth++;
    if (!graphic.RaycastTarget() || !state.blocksPointer) return;
    RectTransform& rect = graphic.GetRectTransform();
    std::optional<Vec2> local = rect.ScreenToLocal(screenPoint, camera);
    if (!local || !rect.GetRect().Contains(*local)) return;
    if (state.clip && !state.clip->Contains(graphic.Self().TransformPoint({*local, 0}))) return;
    if (Accepts(graphic, screenPoint, camera)) hits.push_back({graphic.Self(), camera, state.sortingOrder, depth});
  });
  // Starts at first, because the hits before it were in the list already and keep their order.
  std::reverse(hits.begin() + first, hits.end());
}

}  // namespace engine
