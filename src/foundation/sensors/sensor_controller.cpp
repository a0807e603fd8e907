/*
 * Filters trigger notices by tag and raises them as events. Each handler component takes one kind
 * of notice from the engine and hands it to the controller on its object, where the three kinds
 * meet in Report.
 */
#include "foundation/sensors/sensor_controller.h"

#include "engine/physics/collider.h"
#include "foundation/sensors/tag.h"

namespace foundation {

REGISTER_TYPE(SensorController, Component);
REGISTER_TYPE(SensorEnterHandler, Component);
REGISTER_TYPE(SensorExitHandler, Component);
REGISTER_TYPE(SensorStayHandler, Component);

void SensorController::Describe(Type<SensorController>& type) {
  type.Fields<&SensorController::targetTags, &SensorController::enableDebug>();
  type.MainField<&SensorController::targetTags>();
  type.Methods<&SensorController::SetEnable>();
}

void SensorController::Report(const Event<Collider&>& event, std::string_view notice, Collider& other) {
  // Without listeners the tag search is skipped. An empty tag list matches nothing, so nothing is
  // reported then.
  if (!event.HasListeners() || !Tag::CheckTag(other, targetTags)) return;
  if (enableDebug) Log::Info(&other.Self(), "SensorController {} {}", notice, other.Self().Name());
  event.Raise(other);
}

void SensorHandler::OnCheckContent() {
  if (!GetComponent<SensorController>()) Log::Error(this, "{} needs a SensorController on its object", ClassName());
}

}  // namespace foundation
