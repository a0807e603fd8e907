// Looking at the screen and touching it.
#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "command.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/raycaster.h"
#include "engine/ui/events/ui_queries.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/mesh_builder.h"
#include "foundation/binding/binders/display_binders.h"
#include "foundation/binding/registry/data_context.h"
#include "touch.h"

namespace playtest {
namespace {

constexpr int kFinger = 0;
constexpr float kTapSeconds = 0.05f;
constexpr int kDragFrames = 6;
/// The least side of a touch target, in pixels of the 1280x720 screen that canvases scale from.
constexpr float kLeastTarget = 64;

/// Whether the source of the data context nearest above it has that member, in the form "Member=VALUE".
bool ShowsItem(const SceneObject& object, const std::string& condition) {
  const size_t equals = condition.find('=');
  if (equals == std::string::npos) throw Failure("a view is chosen by its item as in SkillCard[ItemID=Hammer]");
  const Ref<foundation::DataContext> context = object.GetComponentInParent<foundation::DataContext>();
  if (!context || context->Source().IsNull()) return false;
  return MatchesText(context->Source().Get(condition.substr(0, equals)).ToString(), condition.substr(equals + 1));
}

/// The visible objects whose path ends in `pathEnd`, in document order. A name such as "MapNode#3" stands for the
/// third of the list's look-alike views alone, and "SkillCard[ItemID=Hammer]" for those that show that item.
std::vector<Ref<SceneObject>> FindVisible(const std::string& pathEnd) {
  if (pathEnd.ends_with(']') && pathEnd.find('[') != std::string::npos) {
    const size_t open = pathEnd.rfind('[');
    const std::string condition = pathEnd.substr(open + 1, pathEnd.size() - open - 2);
    std::vector<Ref<SceneObject>> found = FindVisible(pathEnd.substr(0, open));
    std::erase_if(found, [&](const Ref<SceneObject>& view) { return !ShowsItem(*view, condition); });
    return found;
  }
  const size_t mark = pathEnd.rfind('#');
  const std::optional<int64_t> number =
      mark == std::string::npos ? std::nullopt : Text::ParseInt64(std::string_view(pathEnd).substr(mark + 1));
  if (number && *number < 1) throw Failure("the first of a name is #1");
  const std::string end = number ? pathEnd.substr(0, mark) : pathEnd;
  std::vector<Ref<SceneObject>> found;
  Scenes::Search(Inactive::Skip, [&](SceneObject& object) {
    const bool matches = end.ends_with(object.Name()) && ("/" + object.Path()).ends_with("/" + end);
    if (matches && UiQueries::IsVisible(object)) found.emplace_back(object);
    return false;
  });
  if (!number) return found;
  if (static_cast<size_t>(*number) > found.size()) return {};
  return {found[*number - 1]};
}

Vec2 PressPoint(const std::string& pathEnd) {
  std::string obstacle;
  const std::optional<Vec2> point = FindPressPoint(pathEnd, obstacle);
  if (!point) throw Failure(obstacle);
  return *point;
}

void Tap(Playtest& playtest, const Arguments& arguments) {
  Press(playtest, PressPoint(arguments[0]), {}, arguments.Seconds(1, kTapSeconds));
}

void Drag(Playtest& playtest, const Arguments& arguments) {
  const std::vector<Ref<SceneObject>> found = FindVisible(arguments[0]);
  const std::optional<Vec2> center = found.empty() ? std::nullopt : UiQueries::ScreenCenter(*found.front());
  if (!center) throw Failure("nothing of that name is on the screen");
  Press(playtest, *center, {arguments.Number(1), arguments.Number(2)}, arguments.Seconds(3));
}

void ListButtons(Playtest&, const Arguments&) {
  for (const Ref<SceneObject>& object : UiQueries::Pressable()) fmt::print("{}\n", object->Path());
}

/// Its rectangle on the screen, in pixels of the screen that canvases scale from.
std::optional<Rect> ScreenRect(SceneObject& object) {
  const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
  const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
  if (!canvas || !rect) return std::nullopt;
  const std::array<Vec3, 4> corners = rect->WorldCorners();
  const Vec2 one = canvas->WorldToScreen(corners[0]) / Canvas::ScaleFactor();
  const Vec2 other = canvas->WorldToScreen(corners[2]) / Canvas::ScaleFactor();
  return Rect::FromCorners(glm::min(one, other), glm::max(one, other));
}

void CheckTargets(Playtest&, const Arguments&) {
  std::vector<std::string> report;
  for (const Ref<SceneObject>& object : UiQueries::Pressable()) {
    // A scroll bar only shows where the list stands; a finger drags the list itself.
    if (object->GetComponent<Scrollbar>()) continue;
    const std::optional<Rect> rect = ScreenRect(*object);
    if (rect && (rect->width < kLeastTarget - 0.5f || rect->height < kLeastTarget - 0.5f)) {
      report.push_back(fmt::format("{} is {:.0f}x{:.0f}", object->Path(), rect->width, rect->height));
    }
  }
  if (!report.empty()) throw Failure(fmt::format("{} small targets:\n  {}", report.size(), Text::Join(report, "\n  ")));
}

bool IsWithin(const SceneObject& object, const SceneObject& root) {
  return (object.Path() + "/").starts_with(root.Path() + "/");
}

/// Where it draws, in pixels of the screen that canvases scale from: the box about its mesh, so that a text takes the
/// room of its letters rather than of its whole box.
std::optional<Rect> DrawnRect(Graphic& graphic) {
  const MeshBuilder& mesh = graphic.GetMesh();
  const Ref<Canvas> canvas = graphic.Self().GetComponentInParent<Canvas>();
  if (!canvas || mesh.vertices.empty()) return std::nullopt;
  Vec2 low(std::numeric_limits<float>::max()), high = -low;
  for (const BatchVertex& vertex : mesh.vertices) {
    const Vec2 point = canvas->WorldToScreen(graphic.Self().TransformPoint(vertex.position)) / Canvas::ScaleFactor();
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::FromCorners(low, high);
}

std::string Quoted(std::string_view text) {
  constexpr size_t kShown = 40;
  return text.size() <= kShown ? fmt::format("\"{}\"", text) : fmt::format("\"{}...\"", text.substr(0, kShown));
}

bool Overlaps(const std::optional<Rect>& one, const Rect& other) {
  const Rect overlap = one ? one->Intersection(other) : Rect{};
  return overlap.width > 0.5f && overlap.height > 0.5f;
}

/// What a press at that point would reach if the canvas `overlay` were not there, ranked as the event system ranks its
/// raycasters' hits.
RaycastHit HitWithout(Vec2 point, SceneObject& overlay) {
  const auto rank = [](const RaycastHit& hit) {
    return std::tuple(!hit.camera, hit.camera ? hit.camera->Order() : 0, hit.sortingOrder);
  };
  RaycastHit front;
  Scenes::Search(Inactive::Skip, [&](SceneObject& object) {
    const Ref<Raycaster> raycaster = object.GetComponent<Raycaster>();
    if (!raycaster || !raycaster->IsActiveAndEnabled() || object.IsWithin(overlay)) return false;
    std::vector<RaycastHit> hits;
    raycaster->Raycast(point, hits);
    const auto best = std::ranges::max_element(hits, {}, rank);
    if (best != hits.end() && (!front.object || rank(*best) >= rank(front))) front = *best;
    return false;
  });
  return front;
}

/// The controls in front: those that a tap reaches now, and those that a tap would reach but for the overlay that
/// holds `cover`, as a lesson's shade holds off all but the button that it lifts.
std::vector<Ref<SceneObject>> ControlsInFront(SceneObject& cover) {
  std::vector<Ref<SceneObject>> found = UiQueries::Pressable();
  const Ref<Canvas> canvas = cover.GetComponentInParent<Canvas>();
  if (!canvas) return found;
  SceneObject& overlay = canvas->Root().Self();
  Scenes::Search(Inactive::Skip, [&](SceneObject& object) {
    const Ref<Selectable> control = object.GetComponent<Selectable>();
    const std::optional<Vec2> center =
        control && !object.IsWithin(overlay) ? UiQueries::ScreenCenter(object) : std::nullopt;
    const Ref<SceneObject> hit = center ? HitWithout(*center, overlay).object : nullptr;
    if (hit && hit->IsWithin(object) && std::ranges::find(found, Ref<SceneObject>(object)) == found.end()) {
      found.emplace_back(object);
    }
    return false;
  });
  return found;
}

/// Whether it says something of what the screen shows: a text, or a picture that the screen chooses for what it shows,
/// such as a weapon's or a card's; a frame, a glow or a glyph that every screen draws the same says nothing.
bool Tells(const Graphic& graphic) {
  if (const auto* label = dynamic_cast<const Label*>(&graphic)) return !label->Text().empty();
  return graphic.Self().GetComponent<foundation::ImageBinder>() != nullptr;
}

std::string Shown(const Graphic& graphic) {
  const auto* label = dynamic_cast<const Label*>(&graphic);
  return label ? Quoted(label->Text()) : "(a picture)";
}

/// A notice may stand over the fight, and a lesson over what it does not speak of, but never over a control, a title,
/// a name, a figure or a picture of what the screen shows, on the screen in front. A control is what it draws: a
/// joystick's wide touch area, which draws nothing, is not hidden by what covers a part of it. The screen in front is
/// every canvas that holds such a control; what a screen that a menu dims behind it shows does not count.
void CheckClear(Playtest&, const Arguments& arguments) {
  const std::vector<Ref<SceneObject>> found = FindVisible(arguments[0]);
  const std::optional<Rect> cover = found.empty() ? std::nullopt : ScreenRect(*found.front());
  if (!cover) throw Failure("nothing of that name is on the screen");
  SceneObject& note = *found.front();
  std::vector<Ref<Graphic>> drawn;
  UiQueries::VisitDrawn([&](Graphic& graphic) {
    if (graphic.Alpha() > 0 && graphic.GetMesh().VertexCount() > 0 && !IsWithin(graphic.Self(), note)) {
      drawn.emplace_back(graphic);
    }
  });
  std::vector<std::string> report;
  std::vector<Ref<SceneObject>> covered;
  std::vector<Ref<Canvas>> inFront;
  for (const Ref<SceneObject>& control : ControlsInFront(note)) {
    if (IsWithin(*control, note)) continue;
    inFront.push_back(control->GetComponentInParent<Canvas>());
    const auto hides = [&](const Ref<Graphic>& part) {
      return IsWithin(part->Self(), *control) && Overlaps(ScreenRect(part->Self()), *cover);
    };
    if (std::ranges::any_of(drawn, hides)) covered.push_back(control);
  }
  for (const Ref<SceneObject>& control : covered) report.push_back(control->Path());
  for (const Ref<Graphic>& graphic : drawn) {
    SceneObject& object = graphic->Self();
    if (!Tells(*graphic) || std::ranges::find(inFront, object.GetComponentInParent<Canvas>()) == inFront.end()) {
      continue;
    }
    const bool told =
        std::ranges::any_of(covered, [&](const Ref<SceneObject>& control) { return IsWithin(object, *control); });
    if (!told && Overlaps(DrawnRect(*graphic), *cover))
      report.push_back(fmt::format("{} {}", object.Path(), Shown(*graphic)));
  }
  if (!report.empty()) throw Failure(fmt::format("it covers {}", Text::Join(report, ", ")));
}

/// Where the main camera shows the meshes of an object of the scene and its children, in pixels of the screen that
/// canvases scale from.
std::optional<Rect> SeenRect(SceneObject& object) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  std::optional<Rect> seen;
  for (const Ref<MeshRenderer>& renderer : object.GetComponentsInChildren<MeshRenderer>()) {
    if (!renderer->IsActiveAndEnabled() || !renderer->GetMesh()) continue;
    const Bounds bounds = renderer->WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
      const Vec2 point =
          Vec2(camera->WorldToScreenPoint(bounds.center + sign * bounds.extents)) / Canvas::ScaleFactor();
      seen = seen ? Rect::FromCorners(glm::min(seen->Min(), point), glm::max(seen->Max(), point))
                  : Rect::FromCorners(point, point);
    }
  }
  return seen;
}

/// The hero, or another figure of the scene, stands where the player sees it: on the screen, and under none of the
/// controls, texts and bars that the screen's canvases draw over the scene.
void CheckSeen(Playtest&, const Arguments& arguments) {
  const Ref<SceneObject> object = Scenes::FindObject(arguments[0]);
  if (!object) throw Failure("there is no such object");
  const std::optional<Rect> seen = SeenRect(*object);
  if (!seen) throw Failure("the camera shows none of it");
  const Rect screen = Rect::FromCorners({}, Engine::Current().GetHost().ScreenSize() / Canvas::ScaleFactor());
  if (const Rect inside = seen->Intersection(screen);
      inside.width < seen->width - 0.5f || inside.height < seen->height - 0.5f) {
    throw Failure(
        fmt::format("it is off the screen: {:.0f},{:.0f} {:.0f}x{:.0f}", seen->x, seen->y, seen->width, seen->height));
  }
  std::vector<std::string> report;
  UiQueries::VisitDrawn([&](Graphic& graphic) {
    if (graphic.Alpha() > 0 && graphic.GetMesh().VertexCount() > 0 && Overlaps(DrawnRect(graphic), *seen)) {
      report.push_back(graphic.Self().Path());
    }
  });
  if (!report.empty()) throw Failure(fmt::format("it stands under {}", Text::Join(report, ", ")));
}

void UntilVisible(Playtest& playtest, const Arguments& arguments) {
  if (!playtest.RunUntil([&] { return !FindVisible(arguments[0]).empty(); })) throw Failure("timed out");
}

void UntilHidden(Playtest& playtest, const Arguments& arguments) {
  if (!playtest.RunUntil([&] { return FindVisible(arguments[0]).empty(); })) throw Failure("timed out");
}

void ExpectHidden(Playtest&, const Arguments& arguments) {
  if (!FindVisible(arguments[0]).empty()) throw Failure("it is drawn");
}

void UntilPressable(Playtest& playtest, const Arguments& arguments) {
  std::string obstacle;
  if (!playtest.RunUntil([&] { return FindPressPoint(arguments[0], obstacle).has_value(); })) {
    throw Failure("timed out: " + obstacle);
  }
}

const Commands kCommands{
    {"buttons", "list what can be pressed now", ListButtons},
    {"tap OBJECT [SECONDS]", "press its middle; OBJECT is a name or the end of a path, and NAME#N the Nth of that name",
     Tap},
    {"drag OBJECT DX DY [SECONDS]", "drag from its middle by pixels, y up, and hold there", Drag},
    {"check clear OBJECT",
     "fail if it is drawn over a control, a text or a picture of what the screen in front shows; a control that only "
     "its own overlay holds off counts",
     CheckClear},
    {"check seen OBJECT",
     "fail if that object of the scene, such as Player, is off the screen or under a control, a text or a bar that a "
     "canvas draws",
     CheckSeen},
    {"until visible OBJECT", "run until it is drawn", UntilVisible},
    {"until hidden OBJECT", "run until it is not", UntilHidden},
    {"check hidden OBJECT", "fail if it is drawn now", ExpectHidden},
    {"until pressable OBJECT", "run until a tap would reach it", UntilPressable},
    {"check targets", "fail on a target that a tap can reach now whose side is under 64 pixels at 1280x720",
     CheckTargets},
};

}  // namespace

/// Where a press reaches the first such object that one can reach. Else `obstacle` says why not.
std::optional<Vec2> FindPressPoint(const std::string& pathEnd, std::string& obstacle) {
  obstacle = "nothing of that name is visible";
  for (const Ref<SceneObject>& object : FindVisible(pathEnd)) {
    const std::optional<Vec2> center = UiQueries::ScreenCenter(*object);
    const Ref<SceneObject> target = center ? EventSystem::Instance().PressTargetAt(*center) : nullptr;
    if (!EventSystem::Instance().Enabled()) {
      obstacle = "the pointer events are switched off";
    } else if (target && target->IsWithin(*object)) {
      return center;
    } else {
      const Ref<SceneObject> hit = center ? EventSystem::Instance().HitAt(*center).object : nullptr;
      obstacle = fmt::format("a press on {} would go to {}", object->Path(), hit ? hit->Path() : "nothing");
    }
  }
  return std::nullopt;
}

void Press(Playtest& playtest, Vec2 point, Vec2 offset, float seconds) {
  Input::PostTouch(kFinger, TouchPhase::Began, point);
  playtest.Step();
  for (int frame = 1; frame <= kDragFrames && !IsZero(offset); ++frame) {
    Input::PostTouch(kFinger, TouchPhase::Moved, Lerp(point, point + offset, static_cast<float>(frame) / kDragFrames));
    playtest.Step();
  }
  playtest.RunFor(seconds);
  Input::PostTouch(kFinger, TouchPhase::Ended, point + offset);
  playtest.Settle();
}

}  // namespace playtest
