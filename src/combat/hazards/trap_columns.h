#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/damage/spawned.h"
#include "dungeon/dungeon_item.h"
#include "dungeon/elements/extend_element.h"

namespace combat {

class AttackBox;

/// The base of the columns that strike out of the floor: a box that hurts while the column is up, and its effect.
class TrapColumnBase : public Component, public IDynamicGroupElement, public dungeon::IDungeonItem {
 public:
  static void Describe(Type<TrapColumnBase>& type);

  void Kill() override;
  void ExitRoom() override { Kill(); }
  dungeon::ElementType ElementType() const override { return dungeon::ElementType::Normal; }
  void SetElementOwner(const std::shared_ptr<dungeon::Element>& element) override { owner = element; }
  bool Striking() const;

 protected:
  void Strike(bool flag) const;

  Ref<AttackBox> attackBox;
  Ref<SceneObject> fx;
  std::weak_ptr<dungeon::Element> owner;
};

/// Strikes while one of its targets stands in it.
class TrapColumn : public TrapColumnBase {
 public:
  static void Describe(Type<TrapColumn>& type);

  void EnterRoom() override {}

 private:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter | TriggerPhase::Exit; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  std::vector<std::string> targetTag;
};

/// Strikes and rests by turns, after a first wait; its record may set the three times.
class TrapColumnEx : public TrapColumnBase, public dungeon::IExtendElement {
 public:
  enum class State { Relax = 0, Attack = 1 };

  static void Describe(Type<TrapColumnEx>& type);

  void EnterRoom() override;
  void Kill() override;
  void SetElementOwner(const std::shared_ptr<dungeon::Element>& element) override;
  std::shared_ptr<dungeon::Element> CreateElement() override;
  void PreviewElementData(const dungeon::Element& element) override;
  State CurrentState() const { return currentState; }

 private:
  void OnFrame() override;
  void Enter(State state);

  float setupTime = 0;
  float relaxTime = 5;
  float attackTime = 5;
  bool triggered = false;
  State currentState = State::Relax;
  float timer = 0;
  bool isInit = false;
};

}  // namespace combat
