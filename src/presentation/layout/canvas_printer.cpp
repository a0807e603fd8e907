#include "presentation/layout/canvas_printer.h"

#include "engine/ui/controls/scroll_view.h"

namespace presentation {

REGISTER_TYPE(CanvasPrinter, Component);

void CanvasPrinter::Describe(Type<CanvasPrinter>& type) {
  type.Fields<&CanvasPrinter::data, &CanvasPrinter::enableDebug, &CanvasPrinter::centerFocus>();
  // After the scroll view has reported this frame's move.
  type.Order(100);
}

void CanvasPrinter::OnEnable() {
  if (scrollView) {
    scrollView->Content()->SetAnchoredPosition(startPosition);
    Rebuild();
  } else {
    StopAllRoutines();
    StartRoutine(Initialize());
  }
}

Routine CanvasPrinter::Initialize() {
  co_await NextFrame();
  scrollView = GetComponent<ScrollView>();
  scrollView->Content()->SetSize({data->width, data->height});
  startPosition = scrollView->Content()->AnchoredPosition();
  views.emplace(data, scrollView->Content()->Self(), enableDebug);
  scrollView->ValueChanged.Add(this, &CanvasPrinter::Rebuild);
  Rebuild();
}

void CanvasPrinter::OnLateFrame() {
  if (!scrollView || !std::exchange(dirty, false)) return;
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

// The grid's x runs right. Its y runs down from the top edge, or with centerFocus up from the bottom one.
Rect CanvasPrinter::ViewRect() const {
  const Vec2 shift = scrollView->Content()->AnchoredPosition(), size = scrollView->Viewport().Size();
  const Vec2 origin = centerFocus ? (Vec2(data->width, data->height) - size) / 2.0f - shift : Vec2(-shift.x, shift.y);
  return Rect::FromCorners(origin, origin + size);
}

}  // namespace presentation
