/*
 * Turns touches into press, drag, click, hover and scroll calls on scene objects. Step first
 * releases pointers whose touch is gone, then follows each touch from its beginning to its end,
 * then handles the wheel. A Pointer carries the event and the objects chosen at the press, so
 * later calls reach those objects wherever the pointer has moved.
 */
#include "engine/ui/events/event_system.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {
namespace {

/// In canvas units: a finger trembles this much without meaning to drag.
constexpr float kDragThreshold = 10;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<SceneObject>& object) {
  if (!object) return {};
  std::vector<Ref<Handler>> handlers = object->GetComponents<Handler>();
  // Disabled handlers count as absent, so the search in NearestWith passes them by and goes on to
  // the parents.
  std::erase_if(handlers, [](const auto& handler) { return !handler.template As<Component>()->IsActiveAndEnabled(); });
  return handlers;
}

template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
  while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
  return object;
}

template <class Handler, class Parameter, class Argument>
void Send(Ref<SceneObject> object, void (Handler::*method)(Parameter), Argument& argument) {
  for (const Ref<Handler>& handler : HandlersOn<Handler>(object)) {
    // The list was gathered before the first call, and a handler may destroy one that comes after
    // it.
    if (handler) Guarded(object.Get(), [&] { (handler.Get()->*method)(argument); });
  }
}

bool Has(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
  return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

EventSystem::EventSystem() {
  // A main scene change turns events back on, even if they were switched off before it.
  Scenes::MainSceneChanging().Add(this, [this] { enabled = true; });
}

RaycastHit EventSystem::HitAt(Vec2 screenPoint) const {
  auto rank = [](const RaycastHit& hit) {
    // Hits without a camera come first, then the higher camera order, then the higher sorting
    // order.
    return std::tuple(!hit.camera, hit.camera ? hit.camera->Order() : 0, hit.sortingOrder);
  };
  RaycastHit front;
  for (const Ref<Raycaster>& raycaster : raycasters) {
    std::vector<RaycastHit> hits;
    raycaster->Raycast(screenPoint, hits);
    // Of canvases that rank alike, the one enabled last is drawn last.
    auto best = std::ranges::max_element(hits, {}, rank);
    if (best != hits.end() && (!front.object || rank(*best) >= rank(front))) front = *best;
  }
  return front;
}

Ref<SceneObject> EventSystem::PressTargetAt(Vec2 screenPoint) const {
  return enabled ? NearestWith<IPressHandler>(HitAt(screenPoint).object) : nullptr;
}

void EventSystem::Step() {
  ReleaseLostPointers();
  for (const Touch& touch : Input::Touches()) {
    // Asked again for each touch, because a handler called for the one before may have switched
    // the events off.
    if (enabled) Follow(touch);
  }
  if (enabled) Scroll();
}

void EventSystem::ReleaseLostPointers() {
  std::erase_if(pointers, [this](Pointer& pointer) {
    auto touch = std::ranges::find(Input::Touches(), pointer.event.pointerId, &Touch::fingerId);
    // A known finger that begins anew means that its last end was missed. The old press is
    // released without a click before Follow starts a new one.
    bool lost = !enabled || touch == Input::Touches().end() || touch->phase == TouchPhase::Began;
    if (lost) Release(pointer, false);
    return lost;
  });
}

void EventSystem::Follow(const Touch& touch) {
  bool began = touch.phase == TouchPhase::Began;
  if (began) pointers.push_back({{.pointerId = touch.fingerId, .position = touch.position}});
  auto pointer = std::ranges::find(pointers, touch.fingerId, [](const Pointer& each) { return each.event.pointerId; });
  // A touch that began while events were off has no pointer and stays ignored until it begins
  // again.
  if (pointer == pointers.end()) return;

  PointerEvent& event = pointer->event;
  event.delta = touch.position - event.position;
  event.position = touch.position;
  // A resting finger needs no new raycast, so its hover is not updated if something moves beneath
  // it.
  if (!began && !touch.IsOver() && IsZero(event.delta)) return;
  RaycastHit hit = HitAt(touch.position);
  // Kept from the press, so a drag is measured by the same camera even when it leaves the object.
  if (began) event.camera = hit.camera;
  Hover(*pointer, hit.object);
  began ? Press(*pointer) : Drag(*pointer);
  if (!touch.IsOver()) return;
  Release(*pointer, touch.phase == TouchPhase::Ended);
  pointers.erase(pointer);
}

void EventSystem::Press(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  event.pressPosition = event.position;
  // These may differ: a button inside a scroll view takes the press while the view takes the drag.
  pointer.pressed = NearestWith<IPressHandler>(event.hovered);
  pointer.dragged = NearestWith<IDragHandler>(event.hovered);
  Send(pointer.pressed, &IPressHandler::OnPointerDown, event);
  // Comes before any movement, so the handler can still turn the threshold off, as Slider does.
  Send(pointer.dragged, &IDragHandler::OnPotentialDrag, event);
}

void EventSystem::Drag(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  if (!pointer.dragged || IsZero(event.delta)) return;
  if (!event.dragging) {
    // The threshold is in canvas units and positions are in pixels: at a scale of 2 it takes 20
    // pixels.
    float threshold = event.useDragThreshold ? kDragThreshold * Canvas::ScaleFactor() : 0;
    if (glm::distance(event.position, event.pressPosition) < threshold) return;
    event.dragging = true;
    Send(pointer.dragged, &IDragHandler::OnBeginDrag, event);
    // A drag taken by another object ends the press. Clearing pressed keeps the button from a
    // click or a second release later on.
    if (pointer.pressed != pointer.dragged) {
      Send(std::exchange(pointer.pressed, nullptr), &IPressHandler::OnPointerUp, event);
    }
  }
  Send(pointer.dragged, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(Pointer& pointer, bool mayClick) {
  PointerEvent& event = pointer.event;
  // Decided before OnPointerUp runs, since that handler may move or disable what is under the
  // pointer.
  bool clicks = mayClick && NearestWith<IPressHandler>(event.hovered) == pointer.pressed;
  Send(pointer.pressed, &IPressHandler::OnPointerUp, event);
  if (clicks) Send(pointer.pressed, &IPressHandler::OnPointerClick, event);
  if (event.dragging) Send(pointer.dragged, &IDragHandler::OnEndDrag, event);
  Hover(pointer, nullptr);
}

void EventSystem::Hover(Pointer& pointer, const Ref<SceneObject>& object) {
  pointer.event.hovered = object;
  std::vector<Ref<SceneObject>> before = std::exchange(pointer.entered, {});
  // The whole chain of parents counts as entered, so moving between two children of a panel does
  // not leave the panel. Exits are sent before enters.
  for (Ref<SceneObject> each = object; each; each = each->Parent()) pointer.entered.push_back(each);
  for (const Ref<SceneObject>& each : before) {
    if (!Has(pointer.entered, each)) Send(each, &IHoverHandler::OnPointerExit, pointer.event);
  }
  for (const Ref<SceneObject>& each : pointer.entered) {
    if (!Has(before, each)) Send(each, &IHoverHandler::OnPointerEnter, pointer.event);
  }
}

void EventSystem::Scroll() const {
  float notches = Input::ScrollDelta();
  if (notches == 0 || !Input::MousePosition()) return;
  // The wheel needs no press; it goes to the nearest handler under the mouse and no further up.
  Send(NearestWith<IScrollHandler>(HitAt(*Input::MousePosition()).object), &IScrollHandler::OnScroll, notches);
}

}  // namespace engine
