#pragma once

#include "engine/scene/component.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;

struct RaycastHit {
  Ref<SceneObject> object;
  /// Null on an overlay, which lies in front of every camera.
  Ref<Camera> camera;
  int sortingOrder = 0;
  /// Its place in the drawing order of its canvas.
  int depth = 0;
};

/// Finds what lies under a pointer. The event system asks every enabled one.
class Raycaster : public Component {
 public:
  /// Appends its hits, front to back.
  virtual void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Hits the graphics of the canvas on its object, and of the canvases inside that one.
class GraphicRaycaster : public Raycaster {
 public:
  void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) override;

 private:
  /// The last word on a graphic that lies under the point.
  virtual bool Accepts(Graphic&, Vec2 /*screenPoint*/, const Ref<Camera>&) { return true; }
};

}  // namespace engine
