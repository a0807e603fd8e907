#pragma once

#include "engine/ui/canvas/rect_transform.h"
#include "foundation/namespaces.h"

namespace shell {

/// Stands the toast at another place while a box that holds presses is open under it. Its place in play keeps it clear
/// of the thumbs' controls, which is where a box shows its own words; a box holds those controls off, so over a box the
/// toast takes the place that the box leaves free.
class ToastPlacement : public Component {
 public:
  static void Describe(Type<ToastPlacement>& type);

 private:
  struct Place {
    Vec2 anchorMin, anchorMax, pivot, position, size;
  };

  void OnWake() override;
  void OnEnable() override;

  bool IsOverABox() const;
  static Place PlaceOf(RectTransform& rect);
  static void Put(RectTransform& rect, const Place& place);

  Ref<RectTransform> window;
  /// Only marks the place: it draws nothing.
  Ref<RectTransform> overBox;
  Place inPlay{};
};

}  // namespace shell
