/*
 * Turns the talent disc to the branch whose button was pressed and passes that branch's name on
 * through a binding. A TalentDiscChangeItem hands its index, icon and scene object to
 * ChangeToPage, which sets up the turn, and OnFrame carries it out. The button of the branch in
 * front is hidden, and pendingButton remembers which one that is so that it can be shown again
 * when another is chosen. The disc's root node is bound again after each load of the tree.
 */
#include "screens/hero/talents/talent_disc_controller.h"

#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "foundation/binding/bindings/binding.h"
#include "foundation/binding/bindings/binding_utility.h"
#include "presentation/layout/canvas_printer.h"
#include "screens/hero/talents/character_talent_view_model.h"
#include "screens/hero/talents/talent_node_metadata.h"

namespace screens {

REGISTER_TYPE(TalentDiscController, Component);

void TalentDiscController::Describe(Type<TalentDiscController>& type) {
  using T = TalentDiscController;
  type.Fields<&T::printer, &T::highlight, &T::highlightIcon, &T::inputMask, &T::rotateDuration, &T::maxAreaCount,
              &T::defaultSelection, &T::startNodeMeta, &T::categoryPath, &T::category>();
  type.Getters<&T::CurrentCategory, &T::CurrentIndex, &T::DoingRotate>();
  type.Setters<&T::SetCurrentCategory>();
}

void TalentDiscController::OnStart() {
  initialize = true;
  // Pages lie a fixed quarter turn apart: 0, 90, 180 and 270 degrees. The step does not depend on
  // maxAreaCount, so a fifth page would land on the first one's angle.
  for (int page = 0; page < maxAreaCount; ++page) calculateRotation[page] = Euler(0, 0, 90.0f * page);
  inputMask->SetRaycastTarget(false);
  defaultSelection->SetActive(false);
  pendingButton = defaultSelection;
  const auto screen = CharacterTalentViewModel::Instance();
  // The tree may already be loaded by now, and its event would then have passed, so the root is
  // bound once directly.
  BindStartNode({});
  // The root of another hero's tree must not stay on the disc.
  if (screen) screen->ChangeCharacterRefreshNode.Add(this, &TalentDiscController::BindStartNode);
  currentCategory = category.empty() ? std::string() : category[0];
  BindingOptions options;
  // The disc writes its category to the screen and does not take one back.
  options.mode = BindingMode::OneWayToSource;
  options.writesBack = true;
  binding = std::make_shared<Binding>(categoryPath, this, "CurrentCategory", options);
  dataContext = BindingUtility::AddBinding({binding}, Self());
}

void TalentDiscController::BindStartNode(const std::string&) {
  const auto context = startNodeMeta ? startNodeMeta->Self().GetComponent<IDataContext>() : nullptr;
  if (!context) return;
  const auto screen = CharacterTalentViewModel::Existing();
  const auto root = screen ? screen->GetTalentContext(startNodeMeta->TalentID()) : nullptr;
  if (!root) {
    Log::Error("don't have node index: {0}", startNodeMeta->TalentID());
    // Clearing the source keeps the former hero's root from staying on the disc when the new tree
    // has no such node.
    context->SetSource(nullptr);
    return;
  }
  context->SetSource(root);
}

void TalentDiscController::OnEnable() {
  // Before OnStart has run, there is no earlier state to reset.
  if (!initialize) return;
  Self().SetLocalRotation(kNoRotation);
  currentIndex = 0;
  inputMask->SetRaycastTarget(false);
  if (highlightIcon) highlightIcon->SetOverrideSprite(nullptr);
  // The button hidden by the last choice must be shown before pendingButton is overwritten, or
  // nothing would bring it back.
  if (pendingButton && pendingButton != defaultSelection) pendingButton->SetActive(true);
  defaultSelection->SetActive(false);
  pendingButton = defaultSelection;
  if (!category.empty()) SetCurrentCategory(category[0]);
}

// A turn that is cut short is not resumed: OnEnable puts the disc back on the first page and
// releases the input mask.
void TalentDiscController::OnDisable() {
  timer = 0;
  doingRotate = false;
}

void TalentDiscController::OnDestroy() {
  BindingUtility::RemoveBinding({binding}, dataContext);
  if (const auto screen = CharacterTalentViewModel::Existing()) screen->ChangeCharacterRefreshNode.RemoveAll(this);
}

void TalentDiscController::SetCurrentCategory(const std::string& value) {
  if (value == currentCategory) return;
  currentCategory = value;
  // Before OnStart has made the binding, the cast gives null and only the field changes.
  if (auto* push = dynamic_cast<Binding*>(binding.get())) push->UpdateSource();
}

void TalentDiscController::ChangeToPage(int targetIndex, const std::shared_ptr<Sprite>& iconSprite,
                                        const Ref<SceneObject>& button) {
  // currentIndex changes when a turn starts, not when it ends, so asking again for the page being
  // turned to is refused as well.
  if (targetIndex == currentIndex || targetIndex >= maxAreaCount || targetIndex < 0) return;
  ShowPending(true);
  // The turn starts from where the disc stands, so it does not jump even if another turn was still
  // under way.
  currentRotation = Self().LocalRotation();
  targetRotation = calculateRotation.At(targetIndex);
  doingRotate = true;
  timer = 0;
  inputMask->SetRaycastTarget(true);
  currentIndex = targetIndex;
  if (highlight) highlight->SetActive(false);
  if (highlightIcon) highlightIcon->SetOverrideSprite(iconSprite);
  pendingButton = button;
  // A page without a category name still turns, but the current category stays as it was.
  if (targetIndex < std::ssize(category)) SetCurrentCategory(category[targetIndex]);
}

void TalentDiscController::ShowPending(bool shown) const {
  if (pendingButton) pendingButton->SetActive(shown);
}

void TalentDiscController::OnFrame() {
  if (!doingRotate) return;
  timer += Time::Delta();
  // With a duration of 0.4 and frames of 0.25 seconds, the first frame turns to 0.625 of the way.
  // The second reaches 0.5, and the disc is set exactly on its target.
  if (timer > rotateDuration) {
    doingRotate = false;
    inputMask->SetRaycastTarget(false);
    Self().SetLocalRotation(targetRotation);
    if (highlight) highlight->SetActive(true);
    ShowPending(false);
  } else {
    // A blend of two unit quaternions is shorter than one: halfway between 0 and 90 degrees its
    // length is about 0.92. Normalizing makes it a pure rotation again, here of 45 degrees.
    Self().SetLocalRotation(glm::normalize(glm::lerp(currentRotation, targetRotation, timer / rotateDuration)));
  }
  if (printer) printer->Rebuild();
}

REGISTER_TYPE(TalentDiscChangeItem, Component);

void TalentDiscChangeItem::Describe(Type<TalentDiscChangeItem>& type) {
  using T = TalentDiscChangeItem;
  type.Fields<&T::controller, &T::icon, &T::index>();
  type.Methods<&T::ChangeIndex>();
}

void TalentDiscChangeItem::OnStart() {
  if (const auto button = GetComponent<Button>()) button->Clicked.Add(this, &TalentDiscChangeItem::ChangeIndex);
}

void TalentDiscChangeItem::ChangeIndex() {
  // The item passes its own scene object, which the disc hides once the turn is done.
  if (controller) controller->ChangeToPage(index, icon ? icon->GetSprite() : nullptr, Ref<SceneObject>(&Self()));
}

void TalentDiscChangeItem::OnFrame() {
  // Sets the world rotation and not the local one, so the icon stays upright while the disc turns
  // beneath it.
  if (icon) icon->Self().SetRotation(kNoRotation);
}

}  // namespace screens
