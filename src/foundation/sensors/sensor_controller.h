#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace foundation {

/// Tells its listeners of the objects with certain tags that touch its trigger. It hears only the kinds of notice
/// whose handler is on its object too.
class SensorController : public Component {
 public:
  static void Describe(Type<SensorController>& type);

  /// Switches its whole object. What is inside when it comes on enters anew.
  void SetEnable(bool enable) { Self().SetActive(enable); }

  void HandleTriggerEnter(Collider& other) { Report(TriggerEnter, "OnTriggerEnter", other); }
  void HandleTriggerExit(Collider& other) { Report(TriggerExit, "OnTriggerExit", other); }
  void HandleTriggerStay(Collider& other) { Report(TriggerStay, "OnTriggerStay", other); }

  Event<Collider&> TriggerEnter;
  Event<Collider&> TriggerExit;
  Event<Collider&> TriggerStay;

 private:
  void Report(const Event<Collider&>& event, std::string_view notice, Collider& other);

  std::vector<std::string> targetTags;
  bool enableDebug = false;
};

/// Passes one kind of trigger notice to the SensorController on its object.
class SensorHandler : public Component {
 protected:
  Ref<SensorController> owner;

 private:
  void OnWake() override { owner = GetComponent<SensorController>(); }
  void OnCheckContent() override;
};

class SensorEnterHandler : public SensorHandler {
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override { owner->HandleTriggerEnter(other); }
};

class SensorExitHandler : public SensorHandler {
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Exit; }
  void OnTriggerExit(Collider& other) override { owner->HandleTriggerExit(other); }
};

class SensorStayHandler : public SensorHandler {
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Stay; }
  void OnTriggerStay(Collider& other) override { owner->HandleTriggerStay(other); }
};

}  // namespace foundation
