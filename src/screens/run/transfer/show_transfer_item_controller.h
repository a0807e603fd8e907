#pragma once

#include "data/bodies/item_data.h"
#include "engine/core/curve.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/cues.h"
#include "foundation/singletons.h"
#include "foundation/states/hierarchical_state_machine.h"

namespace engine {
class SpriteRenderer;
class ParticleSystem;
}  // namespace engine

namespace screens {

/// The short show after the run's teleporter has taken items home: each item floats up before the hero, pulses, and
/// flies along a curve into the teleporter's mouth while the camera glides there. Input is off meanwhile; a skip ends
/// it early. The teleporter hears of each item that lands and of the end.
class ShowTransferItemController : public BindableBehaviour, public SceneSingleton<ShowTransferItemController> {
 public:
  /// One display object, reused in turn.
  struct BlueprintItem {
    static void Describe(Type<BlueprintItem>& type);

    Ref<SceneObject> transform;
    Ref<engine::SpriteRenderer> sprite;
    Ref<engine::SpriteRenderer> glowSprite;
    Ref<engine::ParticleSystem> fx;
    /// The launch that it shows now.
    int shownLaunch = -1;
  };
  /// The flight of one launched icon. Each has its own, so that a display object taken over by a later icon does
  /// not cut short the flight of the one before it.
  struct Flight {
    int launch = 0;
    float timer = 0;
    Vec3 startPosition{};
    Vec3 targetPosition{};
    Vec3 handleIn{};
  };
  /// What the teleporter sent, as its answer names it.
  using Items = std::vector<data::ItemData>;

  static void Describe(Type<ShowTransferItemController>& type);

  ShowTransferItemController();
  ~ShowTransferItemController() override;

  void DoTeleporterItemFly(Items shown, const Ref<SceneObject>& targetTransform, Callback<> flyDone,
                           Callback<> itemFlyDone);
  void SkipTeleporterFly();
  const AnimatorTrigger& CutScene() const { return cutScene; }
  const AnimatorTrigger& ExitCutScene() const { return exitCutScene; }
  std::string CurrentStateName() const { return hsm.CurrentStateName(); }

 private:
  class IdleState;
  class ItemFlyState;
  class WaitFlyDoneState;

  void OnWake() override;
  void OnFrame() override { hsm.Update(); }

  BlueprintItem& Display(int index);
  void ActiveItem(int index);
  void InitItemInfo(const data::ItemData& item, BlueprintItem& icon) const;
  void SetIconColor(const std::string& key, BlueprintItem& icon) const;
  void UpdateBlueprintItem();
  void HideAll();
  void EndShow();
  void CloseMessageBox() const;

  std::vector<BlueprintItem> items;
  float flyTime = 1;
  float flySpanTime = 0.5f;
  Vec3 startOffset{0, 1.6f, 1};
  Vec2 bezierXRange{-2, 2};
  Vec2 bezierZRange{1, 3};
  Curve idleScaleCurve;
  Curve scaleCurve;
  float planeDistance = 2;
  std::string converterName = "IconNameConverter";
  float exitEffectDuration = 0.75f;
  bool enableDebug = false;
  AnimatorTrigger cutScene;
  AnimatorTrigger exitCutScene;

  HierarchicalStateMachine hsm{this};
  /// The icon that pulses before its flight, and those in flight.
  Flight waiting;
  std::vector<Flight> blueprintItems;
  Items inventoryItemList;
  Ref<SceneObject> target;
  Callback<> FlyDone;
  Callback<> ItemFlyDone;
};

}  // namespace screens
