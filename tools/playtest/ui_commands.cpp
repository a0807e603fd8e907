// Looking at the screen and touching it.
#include <fmt/format.h>

#include <algorithm>

#include "command.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/ui_queries.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/mesh_builder.h"
#include "touch.h"

namespace playtest {
namespace {

constexpr int kFinger = 0;
constexpr float kTapSeconds = 0.05f;
constexpr int kDragFrames = 6;
/// The least side of a touch target, in pixels of the 1280x720 screen that canvases scale from.
constexpr float kLeastTarget = 64;

/// The visible objects whose path ends in `pathEnd`, in document order. A name such as "MapNode#3" stands for the
/// third of the list's look-alike views alone.
std::vector<Ref<SceneObject>> FindVisible(const std::string& pathEnd) {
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

/// A notice may stand over the fight, but never over a control that the player may need while it shows. A control is
/// what it draws: a joystick's wide touch area, which draws nothing, is not hidden by what covers a part of it.
void CheckClear(Playtest&, const Arguments& arguments) {
  const std::vector<Ref<SceneObject>> found = FindVisible(arguments[0]);
  const std::optional<Rect> cover = found.empty() ? std::nullopt : ScreenRect(*found.front());
  if (!cover) throw Failure("nothing of that name is on the screen");
  std::vector<Ref<SceneObject>> drawn;
  UiQueries::VisitDrawn([&](Graphic& graphic) {
    if (graphic.Alpha() > 0 && graphic.GetMesh().VertexCount() > 0) drawn.emplace_back(graphic.Self());
  });
  std::vector<std::string> report;
  for (const Ref<SceneObject>& control : UiQueries::Pressable()) {
    if (IsWithin(*control, *found.front())) continue;
    const auto covered = [&](const Ref<SceneObject>& part) {
      const std::optional<Rect> rect = IsWithin(*part, *control) ? ScreenRect(*part) : std::nullopt;
      const Rect overlap = rect ? rect->Intersection(*cover) : Rect{};
      return overlap.width > 0.5f && overlap.height > 0.5f;
    };
    if (std::ranges::any_of(drawn, covered)) report.push_back(control->Path());
  }
  if (!report.empty()) throw Failure(fmt::format("it covers {}", Text::Join(report, ", ")));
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
    {"check clear OBJECT", "fail if it is drawn over a control that a tap can reach now", CheckClear},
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
