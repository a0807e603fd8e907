#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dungeon/dungeon_item.h"
#include "dungeon/elements/extend_element.h"
#include "foundation/time/timer.h"

namespace combat {

/// A saw that runs to and fro between two points; its own attack box does the cutting.
class MoveSaw : public Component, public dungeon::IDungeonItem, public dungeon::IExtendElement {
 public:
  static void Describe(Type<MoveSaw>& type);

  void EnterRoom() override {}
  void ExitRoom() override {}
  dungeon::ElementType ElementType() const override { return dungeon::ElementType::MoveItem; }
  /// Takes the way from the record, in the saw's own space.
  void SetElementOwner(const std::shared_ptr<dungeon::Element>& element) override;
  std::shared_ptr<dungeon::Element> CreateElement() override;
  void PreviewElementData(const dungeon::Element& element) override;

 private:
  void OnFrame() override;

  Vec3 startPosition{};
  Vec3 endPosition{};
  float moveSpeed = 3;
  std::shared_ptr<dungeon::Element> data;
  bool moveAhead = true;
  Timer timer;
};

/// A log that rolls straight on, and when it meets a wall slows to a stop and rolls back.
class RollingLog : public Component, public dungeon::IDungeonItem {
 public:
  static void Describe(Type<RollingLog>& type);

  void EnterRoom() override;
  void ExitRoom() override {}
  dungeon::ElementType ElementType() const override { return dungeon::ElementType::Normal; }
  void SetElementOwner(const std::shared_ptr<dungeon::Element>&) override {}
  Vec3 MoveDirection() const { return moveDirection; }
  float CurrentRotateSpeed() const { return currentRotateSpeed; }

 private:
  void OnFrame() override;
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;

  Ref<SceneObject> rotateModel;
  float rotateSpeed = 360;
  float moveSpeed = 3;
  float rotateAttenuation = 720;
  std::vector<std::string> targetTags;
  Vec3 moveDirection{};
  bool obstacled = false;
  float currentRotateSpeed = 0;
  bool reversedRotate = false;
};

}  // namespace combat
