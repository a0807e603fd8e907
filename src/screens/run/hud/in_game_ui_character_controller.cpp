/*
 * Lends the hero's real figure to the bag's pages and gives it back afterwards. The inventory view
 * model's events drive it: a page that opens picks a root, a weapon rule and an idle animation,
 * and EnableCharacter moves the figure there; a page that closes leads to ResumeCharacter, which
 * undoes the changes. Selection events raise or drop the held item, and OnFrame finishes what has
 * to wait: the delayed drop, the item's place in the hand and the idle animation. Since it is the
 * same figure that plays in the run, whatever is changed on entering must be restored on leaving.
 */
#include "screens/run/hud/in_game_ui_character_controller.h"

#include "data/config/game_data_set.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/sprites/sprite.h"
#include "foundation/binding/converters/sprite_converters.h"
#include "player/customization/customization_controller.h"
#include "player/customization/weapon_template.h"
#include "player/player_controller.h"
#include "presentation/color/fx_color_manager.h"
#include "presentation/figures/custom_config.h"

namespace screens {

REGISTER_TYPE(InGameUICharacterController, Component);

namespace {

constexpr char kEmptyHandedIdle[] = "Idle_KongShou";
constexpr char kFocusItem[] = "FocusItem";
constexpr int kItemLayer = 1;

Ref<engine::Animator> HeroAnimator() {
  const auto hero = player::PlayerController::Instance();
  return hero ? hero->Animator() : nullptr;
}

bool IsActive(const Ref<engine::Animator>& animator) { return animator && animator->Self().IsActiveInHierarchy(); }

// A layer belongs to a single object and is not inherited, so the whole tree below has to be
// walked.
void SetLayerBelow(SceneObject& object, int layer) {
  object.SetLayer(layer);
  for (const Ref<SceneObject>& child : object.Children()) SetLayerBelow(*child, layer);
}

/// The icon name and effect colour key of an item's row.
std::pair<std::string, std::string> IconOf(const data::IInventoryItem& item) {
  return data::GameDataSet::Instance().VisitItemRow(item.ItemType(), item.ItemID(), [](const auto& row) {
    // An item without a row gives two empty strings, which ShowHeldItem takes as no glow colour
    // and passes on as an empty icon name.
    return row ? std::pair{row->IconName, row->FxColorKey} : std::pair<std::string, std::string>{};
  });
}

}  // namespace

void InGameUICharacterController::Describe(Type<InGameUICharacterController>& type) {
  using T = InGameUICharacterController;
  type.Fields<&T::uiCamera, &T::characterRoot, &T::inventoryRoot, &T::adventureRoot, &T::holdItem, &T::itemRenderer,
              &T::glowRenderer, &T::converterName, &T::playerModelDelayTime>();
}

void InGameUICharacterController::OnStart() {
  if (holdItem) holdItem->SetActive(false);
  const auto inventory = InGameInventoryViewModel::Existing();
  if (!inventory) return;
  inventory->NotifyTableChanged.Add(this, &InGameUICharacterController::ChangeCharacter);
  inventory->NotifySelectionChanged.Add(this, &InGameUICharacterController::SelectionChanged);
  inventory->NotifyDestroyItem.Add(this, &InGameUICharacterController::SelectionNull);
}

void InGameUICharacterController::ChangeCharacter(SelectPanel panel, bool enter) {
  if (!enter) return ResumeCharacter();
  // The item from the former page is put away first, which also cancels a drop that is still
  // waiting in OnFrame.
  SelectionChanged(panel, nullptr);
  switch (panel) {
    case SelectPanel::Adventure:
      root = adventureRoot;
      needWeapon = false;
      pendingAnimationName = kEmptyHandedIdle;
      break;
    case SelectPanel::Inventory:
      root = inventoryRoot;
      needWeapon = false;
      pendingAnimationName = kEmptyHandedIdle;
      break;
    case SelectPanel::Character: {
      root = characterRoot;
      needWeapon = true;
      const auto hero = player::PlayerController::Instance();
      const auto weapon = hero && hero->customization ? hero->customization->weaponTemplate : nullptr;
      // Without a hero or weapon the name is left empty, so the idle state of an earlier page is
      // not carried over.
      pendingAnimationName = weapon ? weapon->idleStateName : std::string();
      break;
    }
  }
  // The root and the weapon rule must be set by now, as EnableCharacter reads both.
  EnableCharacter();
}

void InGameUICharacterController::EnableCharacter() {
  // The request is noted before the early return, so OnFrame plays the idle animation as soon as
  // the hero's animator is active.
  needUpdateAnimation = true;
  const auto hero = player::PlayerController::Instance();
  if (!hero || !hero->customization || !root) return;
  const auto animator = hero->Animator();
  if (IsActive(animator)) {
    animator->SetInteger("Speed", 0);
    // On unscaled time the figure goes on moving in the menu even if the game's time is slowed or
    // stopped; ResumeCharacter switches this back.
    animator->SetUnscaledTime(true);
    hero->stopUpdateAngle = true;
    animator->Step(engine::Time::UnscaledDelta());
  }
  player::CustomizationController& look = *hero->customization;
  SceneObject& model = look.Self();
  // The menu's camera sees only its own layer, so the figure takes it for as long as it stands there.
  if (modelLayer < 0) modelLayer = model.Layer();
  // The game's layer is saved only while modelLayer is negative, so moving straight from one page
  // to another does not overwrite it with the menu's layer.
  SetLayerBelow(model, root->Layer());
  model.SetParent(root, Keep::LocalPose);
  model.SetLocalPosition({});
  model.SetLocalRotation(Euler(10, 0, 0));
  model.SetLocalScale(Vec3(1));
  look.SetEnableLeftHandItems(needWeapon);
  if (look.weaponTemplate) look.weaponTemplate->Self().SetActive(needWeapon);
  if (needWeapon) look.SetEnableGun(false);
}

// Undoes EnableCharacter: layer, parent, pose, weapons, animator time and turning. It may run
// without a page having been opened; modelLayer is then negative and the layers are left alone.
void InGameUICharacterController::ResumeCharacter() {
  if (holdItem) holdItem->SetActive(false);
  const auto hero = player::PlayerController::Instance();
  if (!hero || !hero->customization) return;
  player::CustomizationController& look = *hero->customization;
  SceneObject& model = look.Self();
  if (modelLayer >= 0) SetLayerBelow(model, modelLayer);
  // The negative value marks the layer as given back, so the next opening saves it afresh.
  modelLayer = -1;
  model.SetParent(hero->Self(), Keep::LocalPose);
  model.SetSiblingIndex(0);
  model.SetLocalPosition({});
  model.SetLocalRotation(Quat(1, 0, 0, 0));
  model.SetLocalScale(Vec3(1));
  // Weapons were hidden only on the pages that need none, so only then are they shown again.
  if (!needWeapon) {
    look.SetEnableLeftHandItems(true);
    if (look.weaponTemplate) look.weaponTemplate->Self().SetActive(true);
  }
  if (const auto animator = hero->Animator()) {
    animator->SetUnscaledTime(false);
    if (look.weaponTemplate) animator->Play(look.weaponTemplate->idleStateName, 0, 0);
  }
  hero->stopUpdateAngle = false;
  look.SetEnableGun(false);
  hero->ResetAnimator();
}

void InGameUICharacterController::SelectionChanged(SelectPanel panel, const ItemPtr& item) {
  // Any selection cancels a waiting drop, so going from one item to the next does not lower the
  // hand in between.
  isInventorySelectNull = false;
  const auto animator = HeroAnimator();
  if (item && panel == SelectPanel::Inventory) {
    if (holdItem) holdItem->SetActive(true);
    // When the figure already holds something up, only the icon changes; playing the state again
    // would restart the raising movement.
    if (animator && animator->CurrentState(kItemLayer).name != kFocusItem) animator->Play(kFocusItem, kItemLayer, 0);
    ShowHeldItem(*item);
    return;
  }
  if (holdItem) holdItem->SetActive(false);
  if (IsActive(animator) && animator->Enabled()) animator->Play("Null", kItemLayer, 0);
}

void InGameUICharacterController::ShowHeldItem(const data::IInventoryItem& item) {
  const auto [iconName, colorKey] = IconOf(item);
  if (glowRenderer && !colorKey.empty()) {
    const auto colors = presentation::FxColorManager::Instance();
    if (const auto config = colors ? colors->GetConfig(colorKey) : std::nullopt) glowRenderer->SetColor(config->colorA);
  }
  const auto converter = foundation::ValueConverterProvider::Instance().GetValueConverter(converterName);
  // Only a converter that makes sprites can fill the renderer.
  const bool makesSprites =
      converter.As<foundation::IconNameConverter>() || converter.As<foundation::SpriteNameConverter>();
  if (!itemRenderer || !makesSprites) return;
  const Value icon = converter->Convert(iconName, ShapeOf<Value>());
  // A result that is not a sprite clears the renderer, so the icon of the item before does not
  // remain.
  itemRenderer->SetSprite(icon.TryObject<Sprite>() ? icon.As<std::shared_ptr<Sprite>>() : nullptr);
}

// Only notes the time; OnFrame drops the item later. With the default delay of 0.6, a selection
// lost at second 10 is dropped after 10.6, unless another selection comes first. Real time is
// used, so the wait does not depend on the game's time scale.
void InGameUICharacterController::SelectionNull(SelectPanel panel) {
  if (panel != SelectPanel::Inventory) return;
  inventorySelectNullTime = engine::Time::Real();
  isInventorySelectNull = true;
}

void InGameUICharacterController::OnFrame() {
  if (isInventorySelectNull && engine::Time::Real() - inventorySelectNullTime > playerModelDelayTime) {
    // SelectionChanged clears the flag, so the drop happens once and not on every later frame.
    SelectionChanged(SelectPanel::Inventory, nullptr);
  }
  const auto hero = player::PlayerController::Instance();
  if (holdItem && holdItem->Active() && uiCamera) {
    const Vec3 toCamera = uiCamera->Self().Position() - holdItem->Position();
    // Leaving out x lets the item tilt up and down towards the camera but not turn sideways. An
    // offset of (2, 3, 4) becomes (0, 3, 4), and the forward is then (0, -0.6, -0.8), away from
    // the camera.
    const Vec3 upright{0, toCamera.y, toCamera.z};
    // A zero vector has no direction and cannot be normalized, so the item keeps its former
    // rotation.
    if (!IsZero(upright)) holdItem->SetForward(-Normalized(upright));
    const auto look = hero ? hero->customization : nullptr;
    if (look && look->customConfig && look->customConfig->focusItemHand) {
      // The item is not a child of the hand, so its position is copied every frame to follow the
      // animation.
      holdItem->SetPosition(look->customConfig->focusItemHand->Position());
    }
  }
  const auto animator = HeroAnimator();
  if (needUpdateAnimation && IsActive(animator)) {
    // The flag is cleared only once the state has been played, so a request made while the
    // animator is inactive is kept.
    animator->Play(pendingAnimationName, 0, 0);
    needUpdateAnimation = false;
  }
}

}  // namespace screens
