#pragma once

#include <map>

#include "engine/render/drawable.h"
#include "engine/ui/canvas/ui_element.h"
#include "engine/ui/graphics/batcher.h"

namespace engine {

class Graphic;

enum class CanvasMode {
  /// Over all cameras. Its world units are screen pixels.
  Overlay,
  /// Fills the view of its camera, so that models and particles can stand in front of it.
  Camera,
  /// Stays where its object is put.
  World,
};

/// Draws the graphics below it in the order of the tree. A canvas inside another only gives its part a sorting order
/// of its own, frees it from the masks above, and hides it while disabled.
class Canvas final : public Drawable {
 public:
  /// A screen canvas is at least this large in its own units, and longer along one side on a screen of another shape.
  static constexpr Vec2 kReferenceSize{1280, 720};
  using GraphicVisitor = FunctionRef<void(Graphic&, const CanvasState&)>;

  static void Describe(Type<Canvas>& type);
  /// Screen pixels for each unit of a screen canvas.
  static float ScaleFactor();

  Canvas& Root();
  CanvasMode Mode() { return Root().mode; }
  /// Null for an overlay, which a camera canvas without its camera also is. A world canvas falls back on the main one.
  Ref<Camera> GetCamera();
  void SetCamera(const Ref<Camera>& value);
  float PlaneDistance() { return Root().planeDistance; }
  Vec2 WorldToScreen(Vec3 point);

  /// Visits the enabled graphics on this canvas and those inside it, in the order of the tree.
  void VisitGraphics(GraphicVisitor visit);

  void Draw(DrawList& list) override;
  bool IsOverlay() const override;

 private:
  void OnEnable() override;
  void OnLateFrame() override;

  /// An object below a root canvas, with what a walk asks of it, so that the walk that runs at every picture finds
  /// them without looking through every component.
  struct Node {
    struct Element {
      Ref<UiElement> element;
      /// The same component, if it is a graphic.
      Ref<Graphic> graphic;
    };

    Ref<SceneObject> object;
    /// Its canvas, which gives what lies below it an order of its own.
    Ref<Canvas> canvas;
    std::vector<Element> elements;
    /// Past the last node below it.
    size_t end = 0;
  };

  bool IsRoot() { return &Root() == this; }
  bool FillsCamera();
  void FitToScreen();
  /// The tree from this root down, in document order, inactive parts too; laid out anew when it changes.
  /// A walk holds its own copy, since what it visits may change the tree.
  std::shared_ptr<const std::vector<Node>> Nodes();
  static void AddNodes(SceneObject& object, std::vector<Node>& nodes);
  static void Walk(std::span<const Node> nodes, size_t index, CanvasState state, GraphicVisitor visit);

  CanvasMode mode = CanvasMode::Overlay;
  Ref<Camera> camera;
  float planeDistance = 10;
  std::map<int, Batcher> batchersByOrder;
  std::shared_ptr<const std::vector<Node>> nodes;
  uint64_t nodesLaidOutAt = 0;
};

}  // namespace engine
