#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Camera;
}

namespace screens {

/// A place in the hub that opens a menu: the attack button, pressed while the avatar stands inside, enters the menu
/// state. The zone stays shut while its menu is open.
class BaseMenuTrigger : public Component {
 public:
  static void Describe(Type<BaseMenuTrigger>& type);

  bool EnterTrigger() const { return enterTrigger; }
  bool TriggerLocked() const { return triggerLocked; }

 protected:
  virtual void OnEnterMenu();
  virtual void OnExitMenu();
  virtual void InitOnStart() {}
  virtual void TriggerEnter() {}
  virtual void TriggerExit() {}

 private:
  void OnStart() override;
  void OnFrame() override;
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter | TriggerPhase::Exit; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  std::string menuName;
  std::string audioName;
  bool triggerLocked = false;
  bool enterTrigger = false;
};

/// A zone that also floats its title over itself while the avatar stands in it.
class MenuTrigger : public BaseMenuTrigger {
 public:
  static void Describe(Type<MenuTrigger>& type);

 private:
  void TriggerEnter() override;
  void TriggerExit() override;

  Ref<engine::Camera> currentCamera;
  std::string titleIconName;
};

/// A zone that enlarges a model while the avatar stands in it.
class MainMenuScaleTrigger : public BaseMenuTrigger {
 public:
  static void Describe(Type<MainMenuScaleTrigger>& type);

 private:
  void InitOnStart() override;
  void TriggerEnter() override;
  void TriggerExit() override;

  Vec3 stayScale{1};
  Ref<SceneObject> scaleModel;
  Vec3 preScale{1};
};

}  // namespace screens
