#pragma once

#include "dungeon/drops/pickup_item.h"
#include "dungeon/dungeon_item.h"
#include "dungeon/floor/floor_minimap.h"
#include "engine/scene/component.h"

namespace dungeon {

/// Marks a room element that is made once and stays for the whole floor.
class IPersistentElement {
 public:
  virtual ~IPersistentElement() = default;
};

/// A persistent element with a mark on the minimap.
class Landmark : public Component, public IDungeonItem, public IMinimapItem, public IPersistentElement {
 public:
  static void Describe(Type<Landmark>& type);

  void EnterRoom() override;
  void ExitRoom() override;
  dungeon::ElementType ElementType() const override { return dungeon::ElementType::Normal; }
  void SetElementOwner(const std::shared_ptr<Element>& element) override { owner = element; }
  Vec3 Position() const override { return Self().Position(); }
  std::shared_ptr<Sprite> IconSprite() const override { return minimapIcon; }

 protected:
  static bool IsHero(const Collider& other);
  /// A stored run will not bring it back.
  void MarkUsedUp() const;
  std::shared_ptr<Element> Owner() const { return owner.lock(); }

 private:
  std::shared_ptr<Sprite> minimapIcon;
  std::weak_ptr<Element> owner;
};

/// A landmark that the attack button uses while the hero stands in its trigger.
class Fixture : public Landmark, public IAttackInteractable {
 public:
  static void Describe(Type<Fixture>& type);

 protected:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter | TriggerPhase::Exit; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  /// Takes or gives up the attack button, and shows or hides the tooltip.
  void SetOffered(bool offered);
  /// Each use frees the button; this takes it again in the next frame, if the hero is still here.
  void ResumeAttackButton();

  Ref<SceneObject> tooltip;

 private:
  Routine OfferAgain();

  bool isOffered = false;
};

}  // namespace dungeon
