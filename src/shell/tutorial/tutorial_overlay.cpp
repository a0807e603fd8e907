/*
 * Shows a tutorial step above the game: a lifted button, a pointer, a note or an image. Highlight
 * moves the real button under buttonNode and keeps its old place in lifted, so that PutButtonBack
 * can restore it. PointAt stores the point that ShowText places the note by, so it has to run
 * first. Clear returns the button, forgets the point and hides the rest, and is due before the
 * next step shows.
 */
#include "shell/tutorial/tutorial_overlay.h"

#include "engine/engine.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "shell/tutorial/tutorial_targets.h"

namespace shell {
namespace {

Vec2 ScreenPointOf(const SceneObject& element, Vec3 world) {
  return element.GetComponentInParent<Canvas>()->WorldToScreen(world);
}

/// What is pointed at may be at the screen's edge or beyond it. On an overlay, the world's units are pixels.
void PlaceOnScreen(SceneObject& element, Vec2 point) {
  // Half the element's size in pixels. An element 200 wide on a screen 1920 wide is kept between
  // 100 and 1820.
  const Vec2 margin = element.GetComponent<RectTransform>()->Size() * Canvas::ScaleFactor() / 2.0f;
  const Vec2 screen = Engine::Current().GetHost().ScreenSize();
  element.SetPosition({glm::min(glm::max(point, margin), screen - margin), 0});
}

/// A blank of the node's size in its place, so that the neighbours in a layout do not close up while it is lifted.
Ref<SceneObject> KeepRoom(const SceneObject& node) {
  const Ref<SceneObject> space = SceneObject::Create("LiftedSpace", node.Parent());
  space->AddComponent<RectTransform>()->SetSize(node.GetComponent<RectTransform>()->Size());
  if (const auto own = node.GetComponent<LayoutElement>()) {
    space->AddComponent<LayoutElement>()->SetPreferredSize(own->PreferredSize());
  }
  // Takes over the node's index, which pushes the node itself one place on until it is moved away.
  space->SetSiblingIndex(node.SiblingIndex());
  return space;
}

}  // namespace

void TutorialOverlay::Describe(Type<TutorialOverlay>& type) {
  type.Fields<&TutorialOverlay::buttonNode, &TutorialOverlay::imagePanel, &TutorialOverlay::ignoreTouchMask>();
}

void TutorialOverlay::Highlight(const ITutorialButtonItem& button, const TutorialGuideStep& step) {
  // There is room for one home only, so a button that is still lifted has to go back first.
  PutButtonBack();
  SceneObject& node = button.ViewNode();
  RectTransform& rect = *node.GetComponent<RectTransform>();
  // The aim, place, size and scale are all measured while the node is still under its own canvas;
  // the new parent would change them.
  const Vec2 aim = ScreenPointOf(node, button.ButtonTransform().GetComponent<RectTransform>()->WorldCenter());
  const Vec2 place = ScreenPointOf(node, node.Position());
  const Vec2 size = rect.Size();
  const Vec3 scale = node.WorldScale() / node.GetComponentInParent<Canvas>()->Root().Self().WorldScale();
  // The braces evaluate from left to right, so the sibling index is read before KeepRoom inserts
  // the blank and shifts it.
  lifted = Home{node,
                node.Parent(),
                node.SiblingIndex(),
                rect.AnchorMin(),
                rect.AnchorMax(),
                rect.AnchoredPosition(),
                rect.SizeDelta(),
                node.LocalScale(),
                KeepRoom(node)};

  buttonNode->SetActive(true);
  node.SetParent(buttonNode, Keep::LocalPose);
  // Both anchors in one point make the size independent of the new parent's.
  rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect.SetSize(size);
  node.SetLocalScale(scale);
  node.SetPosition({place, 0});
  PointAt(aim, step);
}

void TutorialOverlay::PutButtonBack() {
  // Emptied at the start, so a second call finds nothing to do.
  const std::optional<Home> home = std::exchange(lifted, std::nullopt);
  if (!home || !home->node) return;
  // The overlay outlives scenes, and the button's may have gone meanwhile.
  if (!home->parent) return Destroy(home->node);
  if (home->space) {
    home->space->SetActive(false);
    Destroy(home->space);
  }
  home->node->SetParent(home->parent, Keep::LocalPose);
  home->node->SetSiblingIndex(home->siblingIndex);
  home->node->SetLocalScale(home->scale);
  RectTransform& rect = *home->node->GetComponent<RectTransform>();
  // The size delta and the anchored position are relative to the anchors, so the anchors are
  // restored first.
  rect.SetAnchors(home->anchorMin, home->anchorMax);
  rect.SetSizeDelta(home->sizeDelta);
  rect.SetAnchoredPosition(home->anchoredPosition);
}

void TutorialOverlay::PointAt(Vec2 screenPoint, const TutorialGuideStep& step) {
  // Kept even when there is no pointer, and before any clamping, so that the note can still be
  // placed by it. An offset of 10 at a scale factor of 2 moves the point by 20 pixels.
  hintPosation = screenPoint + step.customOffset * Canvas::ScaleFactor();
  if (!step.hintObject) return;
  Image& pointer = *step.hintObject->hintObject;
  IsZero(step.customHintSize) ? pointer.SetNativeSize()
                              : pointer.GetComponent<RectTransform>()->SetSize(step.customHintSize);
  preHintIcon = pointer.Self();
  preHintIcon->SetActive(true);
  PlaceOnScreen(*preHintIcon, *hintPosation);
}

void TutorialOverlay::ShowText(const TutorialGuideStep& step) const {
  if (!step.textNode) return;
  step.textNode->SetActive(true);
  // Without a stored point the note stays where the scene has put it.
  if (hintPosation) PlaceOnScreen(*step.textNode, *hintPosation + step.messageOffset * Canvas::ScaleFactor());
}

void TutorialOverlay::Clear(const TutorialGuideStep& step) {
  PutButtonBack();
  hintPosation.reset();
  // A step uses only some of these, so null entries are skipped.
  for (const Ref<SceneObject>& shown : {buttonNode, preHintIcon, step.textNode, imagePanel}) {
    if (shown) shown->SetActive(false);
  }
}

}  // namespace shell
