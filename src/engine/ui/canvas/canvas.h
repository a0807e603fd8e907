#pragma once

#include <map>
#include <typeinfo>
#include <unordered_map>

#include "engine/render/drawable.h"
#include "engine/render/kept_batches.h"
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
  friend class RectTransform;

  void OnEnable() override;
  void OnLateFrame() override;
  void OnParentChanged() override;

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
    size_t parent = 0;
  };
  /// A run of nodes, in the order of the tree, whose batches are kept from one picture to the next and built again
  /// only after a change on one of them: most of a screen stands still, and what changes at every picture, such as a
  /// counter, then costs the building of its own run alone.
  struct Section {
    /// A batch as the kept batches hold it: what another must share with it to be written over it in place.
    struct Laid {
      int sortingOrder = 0;
      std::shared_ptr<const Texture> texture;
      std::shared_ptr<Material> material;
      std::optional<Rect> clip;
      KeptBatches::Place place;
      /// The areas of its meshes.
      std::vector<Rect> covered;
      /// Where the batches that it was drawn past lie in the canvas's `crossed`.
      uint32_t firstCrossed = 0;
      uint32_t crossedCount = 0;
    };

    size_t first = 0;
    size_t end = 0;
    bool isStale = true;
    std::map<int, Batcher> batchersByOrder;
    std::vector<Laid> laid;
  };
  /// What a node hands down to those below it, as the building of the present picture worked it out.
  struct Entered {
    uint64_t refresh = 0;
    /// False when it hides itself and all below it.
    bool shows = false;
    CanvasState state;
    /// Which of its elements is drawn, if any.
    std::optional<size_t> drawn;
  };
  /// A canvas inside this one, with the switch and order that its part was last built with.
  struct Inner {
    size_t node = 0;
    bool enabled = false;
    int sortingOrder = 0;
  };

  bool IsRoot() { return &Root() == this; }
  bool FillsCamera();
  void FitToScreen();
  /// The tree from this root down, in document order, inactive parts too; laid out anew when it changes.
  /// A walk holds its own copy, since what it visits may change the tree.
  std::shared_ptr<const std::vector<Node>> Nodes();
  void AddNodes(SceneObject& object, size_t parent, std::vector<Node>& nodes);
  /// What a component is to the walks, known from its class.
  enum class Part : uint8_t { None, Rect, Element, Graphic };
  Part PartOf(Component& component);
  void Divide(const std::vector<Node>& tree);
  static void Walk(std::span<const Node> nodes, size_t index, CanvasState state, GraphicVisitor visit);

  /// From an object at that place of the tree that `layout` had; the runs that hold it and all below it are built
  /// again for the next picture.
  void NoteChange(uint64_t layout, uint32_t node);
  void MarkStale(size_t node);
  /// Brings the kept batches up to what is to be drawn now.
  void Refresh();
  void Build(Section& section);
  /// A batch of a run while the kept batches are laid out.
  struct Piece {
    Section::Laid* laid = nullptr;
    const Batch* batch = nullptr;
    /// Its run, and its place in the run's `laid`.
    std::pair<uint32_t, uint32_t> where;
    /// Its place in the order of the tree, and the layer that it is drawn in.
    size_t rank = 0;
    size_t layer = 0;
  };
  /// Batches of one order that draw alike and are drawn together, in the order of the tree.
  struct Layer {
    int sortingOrder = 0;
    /// The piece, by its place in the order of the tree, that began it and gives its look.
    size_t opener = 0;
    Rect bounds;
    std::vector<Rect> covered;
    size_t pieces = 0;
    /// Where its pieces lie once they are in the order that they are drawn in.
    size_t first = 0;
  };

  /// Lays the runs' batches out for the draw lists, so that neighbours can share a draw call.
  void Keep();
  void TakePiecesInTreeOrder();
  void LayLikeABatcher();
  /// Puts the pieces in the order that they are drawn in: by order, then layer by layer.
  void PutInDrawnOrder();
  /// Tells each piece which others of its order it is drawn on the other side of than the tree has them.
  void NoteCrossed();
  /// Writes the run's batches over those it had, if they are as large and drawn alike; tells whether it could.
  bool Rewrite(Section& section);
  using BatchVisitor = FunctionRef<void(const Batch&, int sortingOrder, std::span<const Rect> covered)>;
  static void ForEachBatch(const Section& section, BatchVisitor visit);
  const Entered& Enter(size_t node);
  void Add(Section& section, size_t node, Graphic& graphic, const CanvasState& state);

  CanvasMode mode = CanvasMode::Overlay;
  Ref<Camera> camera;
  float planeDistance = 10;
  std::shared_ptr<const std::vector<Node>> nodes;
  /// Found once for each class of component below, by the address of its type information, which is quick to hash: a
  /// cast across a deep class costs hundreds of instructions, and a screen's tree, laid out anew after each change,
  /// has thousands of components.
  std::unordered_map<const std::type_info*, Part> partsByClass;
  uint64_t nodesLaidOutAt = 0;
  /// Counts the layouts of `nodes`, so that news from an older one is not read as news of the present one.
  uint64_t layouts = 0;
  std::vector<Section> sections;
  std::shared_ptr<KeptBatches> kept;
  /// Whether `kept` holds each run's batches where its `laid` says.
  bool isLaid = false;
  std::vector<uint32_t> sectionOf;
  std::vector<Entered> entered;
  std::vector<Inner> inners;
  /// Nodes whose look moves with the clock, to build again once it has moved.
  std::vector<size_t> easing;
  /// What a lay works with, kept for its memory; the pieces are let go when it ends. `layers` past `layersUsed` are
  /// spare.
  std::vector<Piece> pieces, drawnPieces;
  std::vector<Layer> layers;
  size_t layersUsed = 0;
  /// The layers used, in the order that they are drawn in.
  std::vector<uint32_t> drawnLayers;
  /// For each laid batch in turn, the batches, by run and place in its `laid`, that are drawn on the other side of it
  /// than the tree has them: another may take its place only if it overlaps none of them.
  std::vector<std::pair<uint32_t, uint32_t>> crossed;
  uint64_t refreshes = 0;
  bool isRefreshing = false;
  double refreshedAt = 0;
  Vec2 builtForScreen{};
};

}  // namespace engine
