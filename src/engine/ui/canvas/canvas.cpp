#include "engine/ui/canvas/canvas.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

REGISTER_TYPE(Canvas, Drawable);

void Canvas::Describe(Type<Canvas>& type) {
  type.Fields<&Canvas::mode, &Canvas::camera, &Canvas::planeDistance>();
  // Whatever wakes on a canvas finds it sized already.
  type.Order(kInputOrder);
}

float Canvas::ScaleFactor() {
  Vec2 ratio = glm::max(Engine::Current().GetHost().ScreenSize(), 1.0f) / kReferenceSize;
  return std::min(ratio.x, ratio.y);
}

Canvas& Canvas::Root() {
  Ref<SceneObject> parent = Self().Parent();
  Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
  return outer ? outer->Root() : *this;
}

Ref<Camera> Canvas::GetCamera() {
  Canvas& root = Root();
  if (root.IsOverlay()) return nullptr;
  return root.camera ? root.camera : Camera::Main();
}

void Canvas::SetCamera(const Ref<Camera>& value) {
  camera = value;
  FitToScreen();
}

Vec2 Canvas::WorldToScreen(Vec3 point) {
  Ref<Camera> eye = GetCamera();
  return eye ? eye->WorldToScreenPoint(point) : point;
}

bool Canvas::IsOverlay() const { return mode == CanvasMode::Overlay || (mode == CanvasMode::Camera && !camera); }

void Canvas::VisitGraphics(GraphicVisitor visit) {
  if (IsRoot()) {
    const std::shared_ptr<const std::vector<Node>> tree = Nodes();
    return Walk(*tree, 0, {}, visit);
  }
  Root().VisitGraphics([&](Graphic& graphic, const CanvasState& state) {
    if (graphic.Self().IsWithin(Self())) visit(graphic, state);
  });
}

std::shared_ptr<const std::vector<Canvas::Node>> Canvas::Nodes() {
  // While the kept batches are being built, the runs that they are built from stay as they are.
  if (isRefreshing) return nodes;
  if (const uint64_t revision = Self().SubtreeRevision(); !nodes || revision != nodesLaidOutAt) {
    auto laidOut = std::make_shared<std::vector<Node>>();
    // A change seldom adds or takes away more than a few objects.
    if (nodes) laidOut->reserve(nodes->size());
    ++layouts;
    AddNodes(Self(), 0, *laidOut);
    nodes = std::move(laidOut);
    nodesLaidOutAt = revision;
    Divide(*nodes);
  }
  return nodes;
}

void Canvas::AddNodes(SceneObject& object, size_t parent, std::vector<Node>& tree) {
  const size_t index = tree.size();
  Node& node = tree.emplace_back(Node{.object = &object, .canvas = object.GetComponent<Canvas>(), .parent = parent});
  size_t elements = 0;
  for (int i = 0; i < object.ComponentCount(); i++) {
    Component& component = object.ComponentAt(i);
    const Part part = PartOf(component);
    elements += part == Part::Element || part == Part::Graphic;
    if (part != Part::Rect) continue;
    auto& rect = static_cast<RectTransform&>(component);
    rect.drawnBy = this;
    rect.drawnInLayout = layouts;
    rect.drawnAt = static_cast<uint32_t>(index);
  }
  if (elements > 0) node.elements.reserve(elements);
  for (int i = 0; elements > 0 && i < object.ComponentCount(); i++) {
    Component& component = object.ComponentAt(i);
    const Part part = PartOf(component);
    if (part != Part::Element && part != Part::Graphic) continue;
    auto& element = static_cast<UiElement&>(component);
    node.elements.push_back({&element, part == Part::Graphic ? static_cast<Graphic*>(&element) : nullptr});
  }
  for (int i = 0; i < object.ChildCount(); i++) AddNodes(object.Child(i), index, tree);
  tree[index].end = tree.size();
}

Canvas::Part Canvas::PartOf(Component& component) {
  const auto [known, isNew] = partsByClass.try_emplace(&typeid(component));
  if (isNew) {
    auto* element = dynamic_cast<UiElement*>(&component);
    known->second = element && dynamic_cast<Graphic*>(element) ? Part::Graphic
                    : element                                  ? Part::Element
                    : dynamic_cast<RectTransform*>(&component) ? Part::Rect
                                                               : Part::None;
  }
  return known->second;
}

// A run holds whole parts of the screen where they fit, so that a change of one part builds few others again. Runs do
// not share batches, so shorter ones build less after a change but cost more draw calls; most of a screen's nodes lie
// in closed panels, and at this length a HUD's visible part spans a handful of runs.
void Canvas::Divide(const std::vector<Node>& tree) {
  constexpr size_t kNodesInSection = 16;
  std::vector<size_t> starts{0};
  const std::function<void(size_t)> pack = [&](size_t index) {
    const size_t size = tree[index].end - index, filled = index - starts.back();
    if (filled + size <= kNodesInSection) return;
    if (size <= kNodesInSection) return starts.push_back(index);
    for (size_t child = index + 1; child < tree[index].end; child = tree[child].end) pack(child);
  };
  pack(0);
  sections.resize(starts.size());
  sectionOf.resize(tree.size());
  for (size_t i = 0; i < starts.size(); i++) {
    Section& section = sections[i];
    section.first = starts[i];
    section.end = i + 1 < starts.size() ? starts[i + 1] : tree.size();
    section.isStale = true;
    std::fill(sectionOf.begin() + section.first, sectionOf.begin() + section.end, static_cast<uint32_t>(i));
  }
  entered.assign(tree.size(), {});
  isLaid = false;
  inners.clear();
  for (size_t i = 0; i < tree.size(); i++) {
    if (tree[i].canvas) inners.push_back({i, tree[i].canvas->Enabled(), tree[i].canvas->SortingOrder()});
  }
  easing.clear();
}

void Canvas::Walk(std::span<const Node> nodes, size_t index, CanvasState state, GraphicVisitor visit) {
  const Node& node = nodes[index];
  if (!node.object || !node.object->IsActiveInHierarchy()) return;
  if (node.canvas) {
    if (!node.canvas->Enabled()) return;
    state.sortingOrder = node.canvas->SortingOrder();
    state.clip.reset();
  }
  Graphic* graphic = nullptr;
  for (const auto& [element, asGraphic] : node.elements) {
    if (!element || !element->IsActiveAndEnabled()) continue;
    element->Affect(state);
    if (!graphic) graphic = asGraphic.Get();
  }
  if (graphic) visit(*graphic, state);
  for (size_t child = index + 1; child < node.end; child = nodes[child].end) Walk(nodes, child, state, visit);
}

void Canvas::NoteChange(uint64_t layout, uint32_t node) {
  if (layout == layouts && node < sectionOf.size()) MarkStale(node);
}

// What is noted on an object may change how all below it look, as a group's alpha or a mask does.
void Canvas::MarkStale(size_t node) {
  const size_t last = sectionOf[(*nodes)[node].end - 1];
  for (size_t section = sectionOf[node]; section <= last; section++) sections[section].isStale = true;
}

void Canvas::Refresh() {
  const std::shared_ptr<const std::vector<Node>> tree = Nodes();
  // Building a mesh runs code of the graphics' own, which may change the tree or walk it.
  isRefreshing = true;
  const struct Finished {
    bool& isRefreshing;
    ~Finished() { isRefreshing = false; }
  } finished{isRefreshing};
  if (const Vec2 screen = Engine::Current().GetHost().ScreenSize(); screen != builtForScreen) {
    builtForScreen = screen;
    MarkStale(0);
  }
  if (Time::Real() != refreshedAt) {
    for (const size_t node : easing) MarkStale(node);
    easing.clear();
  }
  for (Inner& inner : inners) {
    const Canvas* canvas = (*tree)[inner.node].canvas.Get();
    const Inner now{inner.node, canvas && canvas->Enabled(), canvas ? canvas->SortingOrder() : 0};
    if (now.enabled == inner.enabled && now.sortingOrder == inner.sortingOrder) continue;
    inner = now;
    MarkStale(inner.node);
  }
  ++refreshes;
  // A list that still holds the kept batches draws them as they were.
  bool mustLay = !isLaid || kept.use_count() > 1;
  for (Section& section : sections) {
    if (!section.isStale) continue;
    Build(section);
    if (!mustLay) mustLay = !Rewrite(section);
  }
  if (mustLay) Keep();
  refreshedAt = Time::Real();
}

void Canvas::ForEachBatch(const Section& section, BatchVisitor visit) {
  for (const auto& [order, batcher] : section.batchersByOrder) {
    for (size_t i = 0; i < batcher.Count(); i++) visit(batcher.At(i), order, batcher.CoveredAt(i));
  }
}

namespace {

/// Rectangles with the corners of all of them, which a rectangle must reach into to overlap any of them.
struct Areas {
  explicit Areas(std::span<const Rect> rects) : rects(rects) {
    // A side that is not a number overlaps nothing, so it is left out of the corners.
    for (const Rect& rect : rects) {
      const Vec2 min = rect.Min(), max = rect.Max();
      low = {std::min(low.x, min.x), std::min(low.y, min.y)};
      high = {std::max(high.x, max.x), std::max(high.y, max.y)};
    }
  }

  bool AnyOverlaps(std::span<const Rect> others) const {
    return std::ranges::any_of(others, [&](const Rect& other) {
      const Vec2 min = other.Min(), max = other.Max();
      return min.x < high.x && min.y < high.y && low.x < max.x && low.y < max.y &&
             std::ranges::any_of(rects, [&](const Rect& one) { return one.Overlaps(other); });
    });
  }

  std::span<const Rect> rects;
  Vec2 low{std::numeric_limits<float>::infinity()}, high{-std::numeric_limits<float>::infinity()};
};

}  // namespace

void Canvas::Keep() {
  // Until it is done, what was laid before has gone and not all that is laid now has been written.
  isLaid = false;
  TakePiecesInTreeOrder();
  LayLikeABatcher();
  PutInDrawnOrder();
  // A list that still holds the last ones draws them as they were.
  if (!kept || kept.use_count() > 1) {
    kept = std::make_shared<KeptBatches>();
  } else {
    kept->Clear();
  }
  size_t vertexCount = 0, indexCount = 0;
  for (const Piece& piece : pieces) {
    vertexCount += piece.batch->vertices.size();
    indexCount += piece.batch->indices.size();
  }
  kept->Reserve(vertexCount, indexCount);
  for (const Piece& piece : pieces) piece.laid->place = kept->Add(*piece.batch, piece.laid->sortingOrder);
  NoteCrossed();
  pieces.clear();
  drawnPieces.clear();
  isLaid = true;
}

// A run's `laid` keeps the memory of its areas from one lay to the next.
void Canvas::TakePiecesInTreeOrder() {
  pieces.clear();
  for (uint32_t run = 0; run < sections.size(); run++) {
    Section& section = sections[run];
    size_t count = 0;
    for (const auto& [order, batcher] : section.batchersByOrder) count += batcher.Count();
    section.laid.resize(count);
    uint32_t place = 0;
    ForEachBatch(section, [&](const Batch& batch, int order, std::span<const Rect> covered) {
      Section::Laid& laid = section.laid[place];
      laid.sortingOrder = order;
      laid.texture = batch.texture;
      laid.material = batch.material;
      laid.clip = batch.clip;
      laid.place = {};
      laid.covered.assign(covered.begin(), covered.end());
      pieces.push_back({&laid, &batch, {run, place}, pieces.size()});
      place++;
    });
  }
}

// The batches of one order go into layers as a batcher puts meshes into batches: a batch joins an earlier layer that
// draws alike as long as it overlaps nothing laid since.
void Canvas::LayLikeABatcher() {
  const auto join = [](Rect a, Rect b) {
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
  };
  layersUsed = 0;
  for (Piece& piece : pieces) {
    const Section::Laid& laid = *piece.laid;
    const Rect bounds = std::accumulate(laid.covered.begin(), laid.covered.end(),
                                        laid.covered.empty() ? Rect{} : laid.covered.front(), join);
    const Areas areas(laid.covered);
    size_t chosen = layersUsed;
    for (size_t i = layersUsed; i-- > 0;) {
      const Layer& layer = layers[i];
      if (layer.sortingOrder != laid.sortingOrder) continue;
      if (const Section::Laid& look = *pieces[layer.opener].laid;
          look.texture == laid.texture && look.material == laid.material && look.clip == laid.clip) {
        chosen = i;
      }
      if (layer.bounds.Overlaps(bounds) && areas.AnyOverlaps(layer.covered)) break;
    }
    if (chosen == layersUsed) {
      if (layersUsed++ == layers.size()) layers.emplace_back();
      Layer& fresh = layers[chosen];
      fresh.sortingOrder = laid.sortingOrder;
      fresh.opener = piece.rank;
      fresh.bounds = bounds;
      fresh.covered.clear();
      fresh.pieces = 0;
    }
    Layer& layer = layers[chosen];
    layer.covered.insert(layer.covered.end(), laid.covered.begin(), laid.covered.end());
    layer.bounds = join(layer.bounds, bounds);
    layer.pieces++;
    piece.layer = chosen;
  }
}

// The layers of one order were made in the order that they are drawn in, and each holds its pieces in the order of the
// tree, so the pieces are dealt out to their layers' places as they come.
void Canvas::PutInDrawnOrder() {
  drawnLayers.resize(layersUsed);
  std::iota(drawnLayers.begin(), drawnLayers.end(), 0);
  std::ranges::sort(drawnLayers, [&](uint32_t a, uint32_t b) {
    return std::pair(layers[a].sortingOrder, a) < std::pair(layers[b].sortingOrder, b);
  });
  size_t next = 0;
  for (const uint32_t index : drawnLayers) {
    layers[index].first = next;
    next += layers[index].pieces;
  }
  drawnPieces.resize(pieces.size());
  for (const Piece& piece : pieces) drawnPieces[layers[piece.layer].first++] = piece;
  // Each layer's `first` has moved past its pieces.
  for (const uint32_t index : drawnLayers) layers[index].first -= layers[index].pieces;
  pieces.swap(drawnPieces);
}

// Within a layer the pieces keep the tree's order, so a piece is drawn on the other side of the later pieces of an
// earlier layer and of the earlier pieces of a later one: the end of the one and the start of the other.
void Canvas::NoteCrossed() {
  const auto rankOf = [&](size_t drawnAt) { return pieces[drawnAt].rank; };
  crossed.clear();
  for (size_t from = 0; from < drawnLayers.size();) {
    const int order = layers[drawnLayers[from]].sortingOrder;
    size_t to = from + 1;
    while (to < drawnLayers.size() && layers[drawnLayers[to]].sortingOrder == order) to++;
    const std::span<const uint32_t> sameOrder(drawnLayers.data() + from, to - from);
    for (size_t own = 0; own < sameOrder.size(); own++) {
      const Layer& layer = layers[sameOrder[own]];
      for (size_t at = layer.first; at < layer.first + layer.pieces; at++) {
        const size_t rank = pieces[at].rank;
        Section::Laid& laid = *pieces[at].laid;
        laid.firstCrossed = static_cast<uint32_t>(crossed.size());
        for (size_t other = 0; other < sameOrder.size(); other++) {
          if (other == own) continue;
          const Layer& those = layers[sameOrder[other]];
          const size_t begin = those.first, end = those.first + those.pieces;
          if (other < own) {
            if (rankOf(end - 1) < rank) continue;
            size_t first = end - 1;
            while (first > begin && rankOf(first - 1) > rank) first--;
            for (size_t i = first; i < end; i++) crossed.push_back(pieces[i].where);
          } else {
            for (size_t i = begin; i < end && rankOf(i) < rank; i++) crossed.push_back(pieces[i].where);
          }
        }
        laid.crossedCount = static_cast<uint32_t>(crossed.size()) - laid.firstCrossed;
      }
    }
    from = to;
  }
}

// Most changes, such as a bar that fills, a colour or a marker that moves, keep the size of every batch.
bool Canvas::Rewrite(Section& section) {
  size_t next = 0;
  bool fits = true;
  ForEachBatch(section, [&](const Batch& batch, int order, std::span<const Rect> covered) {
    const Section::Laid* laid = next < section.laid.size() ? &section.laid[next] : nullptr;
    next++;
    fits = fits && laid && laid->sortingOrder == order && laid->texture == batch.texture &&
           laid->material == batch.material && laid->clip == batch.clip &&
           laid->place.vertexCount == batch.vertices.size() && laid->place.indexCount == batch.indices.size() &&
           std::ranges::none_of(std::span(crossed).subspan(laid->firstCrossed, laid->crossedCount),
                                [&, areas = Areas(covered)](const std::pair<uint32_t, uint32_t>& other) {
                                  return areas.AnyOverlaps(sections[other.first].laid[other.second].covered);
                                });
  });
  if (!fits || next != section.laid.size()) return false;
  next = 0;
  ForEachBatch(section, [&](const Batch& batch, int, std::span<const Rect> covered) {
    Section::Laid& laid = section.laid[next++];
    kept->Replace(laid.place, batch);
    laid.covered.assign(covered.begin(), covered.end());
  });
  return true;
}

void Canvas::Build(Section& section) {
  section.isStale = false;
  for (auto& [order, batcher] : section.batchersByOrder) batcher.Clear();
  for (size_t index = section.first; index < section.end; index++) {
    const Entered& entry = Enter(index);
    if (!entry.shows) {
      index = (*nodes)[index].end - 1;
      continue;
    }
    if (entry.drawn) Add(section, index, *(*nodes)[index].elements[*entry.drawn].graphic, entry.state);
  }
}

const Canvas::Entered& Canvas::Enter(size_t index) {
  Entered& entry = entered[index];
  if (entry.refresh == refreshes) return entry;
  entry.refresh = refreshes;
  entry.shows = false;
  entry.drawn.reset();
  const Node& node = (*nodes)[index];
  const Entered* above = index == 0 ? nullptr : &Enter(node.parent);
  if ((above && !above->shows) || !node.object || !node.object->IsActiveInHierarchy()) return entry;
  entry.state = above ? above->state : CanvasState{};
  if (node.canvas) {
    if (!node.canvas->Enabled()) return entry;
    entry.state.sortingOrder = node.canvas->SortingOrder();
    entry.state.clip.reset();
  }
  for (size_t i = 0; i < node.elements.size(); i++) {
    const Ref<UiElement>& element = node.elements[i].element;
    if (!element || !element->IsActiveAndEnabled()) continue;
    element->Affect(entry.state);
    if (element->IsEasing()) easing.push_back(index);
    if (!entry.drawn && node.elements[i].graphic) entry.drawn = i;
  }
  entry.shows = true;
  return entry;
}

void Canvas::Add(Section& section, size_t node, Graphic& graphic, const CanvasState& state) {
  if (graphic.TintIsFading()) easing.push_back(node);
  const Color tint = state.tint * graphic.Tint();
  if (tint.a <= 0) return;
  if (state.clip && !state.clip->Overlaps(graphic.GetRectTransform().BoundsIn(nullptr))) return;
  const PlacedMesh& placed = graphic.GetPlacedMesh(state.flourish * graphic.Self().LocalToWorld(), tint);
  section.batchersByOrder[state.sortingOrder].Add(graphic.GetMesh(), placed, state.clip);
}

void Canvas::Draw(DrawList& list) {
  if (!IsRoot() || (FillsCamera() && list.GetCamera() != camera)) return;
  Refresh();
  list.Add(kept);
}

void Canvas::OnEnable() { FitToScreen(); }

void Canvas::OnLateFrame() { FitToScreen(); }

// The objects below it may have been drawn by another canvas meanwhile, which took their news; and a move leaves the
// count of changes below it as it was.
void Canvas::OnParentChanged() { nodes.reset(); }

bool Canvas::FillsCamera() { return mode == CanvasMode::Camera && camera; }

void Canvas::FitToScreen() {
  Ref<RectTransform> rect = Self().GetOrAddComponent<RectTransform>();
  if (mode == CanvasMode::World || !IsRoot()) return;
  Vec2 screen = glm::max(Engine::Current().GetHost().ScreenSize(), 1.0f);
  rect->SetPivot(Vec2(0.5f));
  rect->SetSize(screen / ScaleFactor());

  Vec3 position{screen / 2.0f, 0};
  Quat rotation = kNoRotation;
  float scale = ScaleFactor();
  if (FillsCamera()) {
    position = camera->Self().Position() + camera->Self().Forward() * planeDistance;
    rotation = camera->Self().Rotation();
    scale = 2 * camera->HalfSizeAt(planeDistance).y / rect->Size().y;
  }
  // Writing a pose makes every object below work out its own again.
  if (Self().Position() != position) Self().SetPosition(position);
  if (Self().Rotation() != rotation) Self().SetRotation(rotation);
  if (Self().LocalScale() != Vec3(scale)) Self().SetLocalScale(Vec3(scale));
}

}  // namespace engine
