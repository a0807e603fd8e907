/*
 * Flies the icons of a list of items, one after another, from the hero to a target.
 * DoTeleporterItemFly stores the list and callbacks and enters ItemFlyState, which shows an icon
 * for flySpanTime and then launches it as a Flight. WaitFlyDoneState lets the last flights land,
 * and leaving it runs EndShow, which reports the end and gives back input and camera. The icons in
 * items are a pool shared by turns, so a flight keeps its own time and path and draws only while
 * its icon is still its own.
 */
#include "screens/run/transfer/show_transfer_item_controller.h"

#include "data/config/game_data_set.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/sprites/sprite.h"
#include "foundation/binding/converters/value_converter.h"
#include "foundation/binding/model/command.h"
#include "foundation/states/state.h"
#include "foundation/time/timer.h"
#include "foundation/values/bezier_curvy.h"
#include "player/input/game_input.h"
#include "player/player_controller.h"
#include "presentation/camera/camera_follow_controller.h"
#include "presentation/color/fx_color_manager.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/menus/screen_panels_container.h"

namespace screens {

using data::GameDataSet;

namespace {

void SetGameInput(bool on) {
  if (const auto input = player::GameInput::Existing()) input->SetEnableInput(on);
}

void SetCameraFollow(bool on) {
  if (const auto rig = presentation::CameraFollowController::Existing()) rig->stopFollow = !on;
}

/// The direction from `from` to `to` in the plane that faces the camera across x.
Vec3 AcrossX(Vec3 from, Vec3 to) {
  // Dropping x keeps icons from turning sideways when the camera stands to the left or right: from
  // (2, 0, 0) to (5, 3, -4) gives (0, 0.6, -0.8).
  Vec3 direction = to - from;
  direction.x = 0;
  return Normalized(direction);
}

}  // namespace

// Does nothing: the state before the first show and between shows.
class ShowTransferItemController::IdleState : public State<ShowTransferItemController> {
 public:
  using State::State;
};

// Holds one icon at the start at a time while earlier ones fly. The state object serves every
// show, so OnEnter resets all its fields.
class ShowTransferItemController::ItemFlyState : public State<ShowTransferItemController> {
 public:
  using State::State;

  void OnEnter() override {
    timer = Timer(owner->flySpanTime);
    currentIndex = 0;
    owner->cutScene.SetTrigger();
    shell::MessageBoxManager::Instance()->Open(shell::ScreenPanelsContainer::FilmPlayMessageBox);
    SetGameInput(false);
    owner->ActiveItem(currentIndex);
    SetCameraFollow(false);
    fadeCamera = true;
  }

  void OnUpdate() override {
    timer.Update();
    owner->Display(currentIndex).transform->SetLocalScale(Vec3(owner->idleScaleCurve.Evaluate(timer.NormalizedTime())));
    if (fadeCamera && owner->target) {
      if (const auto rig = presentation::CameraFollowController::Existing()) {
        // Each step starts from where the rig stands now, so it covers a growing share of the
        // distance left and arrives when the normalized time reaches 1. This lasts for the first
        // item's span only.
        rig->Self().SetPosition(Lerp(rig->Self().Position(), owner->target->Position(), timer.NormalizedTime()));
      }
    }
    if (timer.IsEnd()) {
      timer.Reset();
      fadeCamera = false;
      // The waiting flight has to be stored before ActiveItem overwrites it with the next one.
      owner->blueprintItems.push_back(owner->waiting);
      ++currentIndex;
      if (currentIndex < std::ssize(owner->inventoryItemList)) {
        owner->ActiveItem(currentIndex);
      } else {
        hsm->ChangeState("WaitFlyDoneState");
      }
    }
    owner->UpdateBlueprintItem();
  }

 private:
  Timer timer;
  int currentIndex = 0;
  bool fadeCamera = false;
};

class ShowTransferItemController::WaitFlyDoneState : public State<ShowTransferItemController> {
 public:
  using State::State;

  void OnUpdate() override {
    // Moving comes before the test, so the show ends in the same frame as the last landing.
    owner->UpdateBlueprintItem();
    if (owner->blueprintItems.empty()) hsm->ChangeState("IdleState");
  }
  void OnExit() override { owner->EndShow(); }
};

REGISTER_TYPE(ShowTransferItemController, BindableBehaviour);

void ShowTransferItemController::BlueprintItem::Describe(Type<BlueprintItem>& type) {
  type.Fields<&BlueprintItem::transform, &BlueprintItem::sprite, &BlueprintItem::glowSprite, &BlueprintItem::fx>();
}

void ShowTransferItemController::Describe(Type<ShowTransferItemController>& type) {
  using T = ShowTransferItemController;
  DeclareSource(type);
  DeclareCommand<&T::SkipTeleporterFly>(type, "SkipFly");
  type.Fields<&T::items, &T::flyTime, &T::flySpanTime, &T::startOffset, &T::bezierXRange, &T::bezierZRange,
              &T::idleScaleCurve, &T::scaleCurve, &T::planeDistance, &T::converterName, &T::exitEffectDuration,
              &T::enableDebug>();
  type.Getters<&T::CutScene, &T::ExitCutScene>();
}

ShowTransferItemController::ShowTransferItemController() = default;
ShowTransferItemController::~ShowTransferItemController() = default;

void ShowTransferItemController::OnWake() {
  HideAll();
  hsm.SetEnableDebug(enableDebug);
  hsm.Init(MakeStates<IdleState, ItemFlyState, WaitFlyDoneState>(*this, hsm), "IdleState");
}

void ShowTransferItemController::DoTeleporterItemFly(Items shown, const Ref<SceneObject>& targetTransform,
                                                     Callback<> flyDone, Callback<> itemFlyDone) {
  target = targetTransform;
  inventoryItemList = std::move(shown);
  FlyDone = std::move(flyDone);
  ItemFlyDone = std::move(itemFlyDone);
  if (inventoryItemList.empty() || items.empty()) {
    // Nothing to show: the teleporter still hears that the show is over.
    if (const auto done = std::exchange(FlyDone, nullptr)) done();
    return;
  }
  // Entered last, because OnEnter launches the first item from the fields set above.
  hsm.ChangeState("ItemFlyState");
}

// Flights already in the air run out their time unseen and still call ItemFlyDone; items not yet
// launched are dropped without a call.
void ShowTransferItemController::SkipTeleporterFly() {
  inventoryItemList.clear();
  HideAll();
  hsm.ChangeState("WaitFlyDoneState");
}

// With 3 icons, launch 4 uses icon 1. The pool must not be empty, which DoTeleporterItemFly checks
// before a show starts.
ShowTransferItemController::BlueprintItem& ShowTransferItemController::Display(int index) {
  return items.at(index % items.size());
}

void ShowTransferItemController::ActiveItem(int index) {
  BlueprintItem& icon = Display(index);
  icon.shownLaunch = index;
  icon.transform->SetActive(true);
  icon.transform->SetLocalScale(Vec3(scaleCurve.Evaluate(0)));
  const auto hero = player::PlayerController::Existing();
  waiting = {.launch = index};
  // Without a hero the offset itself serves as the position, and without a target the flight aims
  // at its own start.
  waiting.startPosition = hero ? hero->Self().TransformPoint(startOffset) : startOffset;
  waiting.targetPosition = target ? target->Position() : waiting.startPosition;
  if (const auto camera = Camera::Main()) {
    const Vec3 toCamera = AcrossX(waiting.startPosition, camera->Self().Position());
    waiting.startPosition += toCamera * planeDistance;
    icon.transform->SetForward(-toCamera);
  }
  icon.transform->SetPosition(waiting.startPosition);
  // The x and y of each range are its lower and upper bounds. The random offset gives each flight
  // an arc of its own.
  waiting.handleIn = {Random::Range(bezierXRange.x, bezierXRange.y), 0, Random::Range(bezierZRange.x, bezierZRange.y)};
  InitItemInfo(inventoryItemList.at(index), icon);
  if (icon.fx) icon.fx->Play();
}

// The visitor copies the name and colour key out of whichever table holds the item. If there is no
// row, the icon keeps the look it had.
void ShowTransferItemController::InitItemInfo(const data::ItemData& item, BlueprintItem& icon) const {
  std::optional<std::pair<std::string, std::string>> look;  // icon name, colour key
  GameDataSet::Instance().VisitItemRow(item.itemType, item.itemID, [&look](const auto& row) {
    if (row) look.emplace(row->IconName, row->FxColorKey);
  });
  if (!look) return;
  SetIconColor(look->second, icon);
  const Ref<IValueConverter> converter = ValueConverterProvider::Instance().GetValueConverter(converterName);
  if (!converter || !icon.sprite) return;
  const Value sprite = converter->Convert(look->first, ShapeOf<Value>());
  // A failed conversion clears the sprite, as the shared icon would otherwise still show an
  // earlier item.
  icon.sprite->SetSprite(sprite.TryObject<Sprite>() ? sprite.As<std::shared_ptr<Sprite>>() : nullptr);
}

void ShowTransferItemController::SetIconColor(const std::string& key, BlueprintItem& icon) const {
  const auto colors = presentation::FxColorManager::Instance();
  const auto config = colors ? colors->GetConfig(key) : std::nullopt;
  if (config && icon.glowSprite) icon.glowSprite->SetColor(config->colorA);
}

void ShowTransferItemController::UpdateBlueprintItem() {
  int landed = 0;
  const auto camera = Camera::Main();
  for (Flight& flight : blueprintItems) {
    flight.timer += Time::Delta();
    BlueprintItem& icon = Display(flight.launch);
    // With 3 icons, launch 3 takes over icon 0. If launch 0 is still flying, it stops drawing but
    // keeps its time, so its landing is still counted.
    if (icon.shownLaunch == flight.launch) {
      const float t = Clamp01(flight.timer / flyTime);
      icon.transform->SetLocalScale(Vec3(scaleCurve.Evaluate(t)));
      if (camera) icon.transform->SetForward(AcrossX(camera->Self().Position(), icon.transform->Position()));
      icon.transform->SetPosition(BezierCurvy::Bezier(flight.startPosition + flight.handleIn, flight.startPosition,
                                                      flight.targetPosition, flight.targetPosition, t));
      if (flight.timer > flyTime) icon.transform->SetActive(false);
    }
    if (flight.timer > flyTime) ++landed;
  }
  // Landed flights leave the list before the callbacks run, so a callback may start or skip a show
  // without upsetting a loop over it. The test matches the one that counted them.
  std::erase_if(blueprintItems, [this](const Flight& flight) { return flight.timer > flyTime; });
  for (int i = 0; i < landed; ++i) {
    if (const auto arrived = ItemFlyDone) arrived();
  }
}

void ShowTransferItemController::HideAll() {
  for (BlueprintItem& icon : items) {
    if (icon.transform) icon.transform->SetActive(false);
    // Launches count from 0, so -1 matches none and flights still listed cannot move a hidden
    // icon.
    icon.shownLaunch = -1;
  }
}

// FlyDone is emptied before it is called, so it runs once per show. The film box closes only after
// exitEffectDuration, which leaves time for the exit cut scene.
void ShowTransferItemController::EndShow() {
  if (const auto done = std::exchange(FlyDone, nullptr)) done();
  exitCutScene.SetTrigger();
  SetGameInput(true);
  CallAfter(exitEffectDuration, [this] { CloseMessageBox(); });
  SetCameraFollow(true);
}

void ShowTransferItemController::CloseMessageBox() const {
  shell::MessageBoxManager::Instance()->CloseCurrentMessagebox(true);
}

}  // namespace screens
