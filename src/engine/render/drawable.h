#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// A component that has a part in the picture while it is enabled: a renderer, a canvas, a light.
class Drawable : public Component {
 public:
  static void Describe(Type<Drawable>& type);
  ~Drawable() override;

  /// Among blended things, a higher order is drawn over a lower one.
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value) { sortingOrder = value; }

  /// Whether it is drawn in screen pixels over all cameras, rather than by them.
  virtual bool IsOverlay() const { return false; }
  /// Runs only when a picture is made, once for each camera that sees the object's layer; so it must change nothing
  /// that the game can notice.
  virtual void Draw(DrawList& list) = 0;

 protected:
  /// Until StopWaiting, a picture calls Draw only for the cameras that see `box`, and passes over it without reading it
  /// for the others: for a drawable that has nothing to do until it is seen, such as a sleeping effect.
  void WaitForSight(const Bounds& box);
  void StopWaiting();

  int sortingOrder = 0;

 private:
  void AfterEnable() final;
  void AfterDisable() final;
  void OnLayerChanged() final;

  bool isListed = false;
};

}  // namespace engine
