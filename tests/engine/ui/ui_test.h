#pragma once

#include "engine/input/input.h"
#include "engine/ui/canvas/rect_transform.h"
#include "support/engine_test.h"

namespace engine {

/// An overlay canvas on a screen of 1280x720, where a canvas unit is a pixel.
class UiTest : public EngineTest {
 protected:
  /// Puts the children, written as the members of a template, on a new canvas and lets it lay them out.
  void Show(std::string_view children) {
    canvas = Spawn(fmt::format(R"({{"base": "UI/Canvas", {}}})", children));
    Step();
  }
  SceneObject& Named(std::string_view name) { return *canvas->FindDescendant(name); }
  template <class T>
  T& Get(std::string_view name) {
    return *Named(name).GetComponent<T>();
  }
  /// To the nearest pixel.
  Rect ScreenRect(std::string_view name) {
    Rect bounds = Get<RectTransform>(name).BoundsIn(nullptr);
    return Rect::FromCorners(glm::round(bounds.Min()), glm::round(bounds.Max()));
  }

  void Finger(TouchPhase phase, Vec2 position, int id = 0) {
    Input::PostTouch(id, phase, position);
    Step();
  }
  void Tap(Vec2 position) {
    Finger(TouchPhase::Began, position);
    Finger(TouchPhase::Ended, position);
  }
  void Tap(std::string_view name) { Tap(ScreenRect(name).Center()); }
  /// Leaves the finger down.
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Finger(TouchPhase::Began, from);
    for (int i = 1; i <= frames; i++) Finger(TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / frames));
  }

  Ref<SceneObject> canvas;
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("({}, {}) {} x {}", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace engine
