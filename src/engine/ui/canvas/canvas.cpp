#include "engine/ui/canvas/canvas.h"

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
  if (const uint64_t revision = Self().SubtreeRevision(); !nodes || revision != nodesLaidOutAt) {
    auto laidOut = std::make_shared<std::vector<Node>>();
    AddNodes(Self(), *laidOut);
    nodes = std::move(laidOut);
    nodesLaidOutAt = revision;
  }
  return nodes;
}

void Canvas::AddNodes(SceneObject& object, std::vector<Node>& nodes) {
  const size_t index = nodes.size();
  Node& node = nodes.emplace_back(Node{.object = &object, .canvas = object.GetComponent<Canvas>()});
  for (int i = 0; i < object.ComponentCount(); i++) {
    if (auto* element = dynamic_cast<UiElement*>(&object.ComponentAt(i))) {
      node.elements.push_back({element, dynamic_cast<Graphic*>(element)});
    }
  }
  for (int i = 0; i < object.ChildCount(); i++) AddNodes(object.Child(i), nodes);
  nodes[index].end = nodes.size();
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

void Canvas::Draw(DrawList& list) {
  if (!IsRoot() || (FillsCamera() && list.GetCamera() != camera)) return;
  for (auto& [order, batcher] : batchersByOrder) batcher.Clear();
  VisitGraphics([this](Graphic& graphic, const CanvasState& state) {
    Color tint = state.tint * graphic.Tint();
    if (tint.a <= 0) return;
    if (state.clip && !state.clip->Overlaps(graphic.GetRectTransform().BoundsIn(nullptr))) return;
    const PlacedMesh& placed = graphic.GetPlacedMesh(state.flourish * graphic.Self().LocalToWorld(), tint);
    batchersByOrder[state.sortingOrder].Add(graphic.GetMesh(), placed, state.clip);
  });
  for (const auto& [order, batcher] : batchersByOrder) {
    for (size_t i = 0; i < batcher.Count(); i++) list.Add(batcher.At(i), Mat4(1), order);
  }
}

void Canvas::OnEnable() { FitToScreen(); }

void Canvas::OnLateFrame() { FitToScreen(); }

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
