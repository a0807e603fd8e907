#include "presentation/layout/canvas_printer.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/scroll_view.h"

namespace presentation {

REGISTER_TYPE(CanvasPrinter, Component);

void CanvasPrinter::Describe(Type<CanvasPrinter>& type) {
  using T = CanvasPrinter;
  type.Fields<&T::data, &T::enableDebug, &T::centerFocus, &T::content, &T::viewport>();
  type.Getters<&T::WidgetCount, &T::ViewCount>();
  type.Methods<&T::Rebuild>();
  // After the scroll view has reported this frame's move, or the disc has turned its content.
  type.Order(100);
}

void CanvasPrinter::OnEnable() {
  if (views) {
    content->SetAnchoredPosition(startPosition);
    Rebuild();
  } else {
    StopAllRoutines();
    StartRoutine(Initialize());
  }
}

Routine CanvasPrinter::Initialize() {
  co_await NextFrame();
  scrollView = GetComponent<ScrollView>();
  if (scrollView) content = scrollView->Content();
  content->SetSize({data->width, data->height});
  startPosition = content->AnchoredPosition();
  views.emplace(data, content->Self(), enableDebug);
  if (scrollView) scrollView->ValueChanged.Add(this, &CanvasPrinter::Rebuild);
  Rebuild();
}

void CanvasPrinter::OnLateFrame() {
  if (!views || !std::exchange(dirty, false)) return;
  views->ShowSections(
      data->SectionsIn(ViewRect()),
      [this](const CanvasData::Node& node, const Ref<SceneObject>& view) {
        ObjectCreated.Raise({node, view});
      },
      [this](const CanvasData::Node& node, const Ref<SceneObject>& view) {
        ObjectDestroyed.Raise({node, view});
      });
}

void CanvasPrinter::OnDestroy() {
  if (views) views->DestroyAll();
}

// The grid's x runs right. Beside a scroll view its y runs down from the top edge, or with centerFocus up from the
// bottom one. Elsewhere the grid counts up and right from the content's bottom left corner, whatever turns it.
Rect CanvasPrinter::ViewRect() const {
  if (!scrollView) {
    const Rect seen = viewport->BoundsIn(Ref<SceneObject>(&content->Self()));
    const Vec2 half(data->width / 2, data->height / 2);
    return Rect::FromCorners(seen.Min() + half, seen.Max() + half);
  }
  const Vec2 shift = content->AnchoredPosition(), size = scrollView->Viewport().Size();
  const Vec2 origin = centerFocus ? (Vec2(data->width, data->height) - size) / 2.0f - shift : Vec2(-shift.x, shift.y);
  return Rect::FromCorners(origin, origin + size);
}

}  // namespace presentation
