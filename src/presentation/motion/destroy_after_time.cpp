/*
 * Starts one timer when the object starts, and its end destroys the whole object, not just this
 * component.
 */
#include "presentation/motion/destroy_after_time.h"

namespace presentation {

REGISTER_TYPE(DestroyAfterTime, Component);

void DestroyAfterTime::Describe(Type<DestroyAfterTime>& type) {
  type.Fields<&DestroyAfterTime::lifetime>();
  type.MainField<&DestroyAfterTime::lifetime>();
}

void DestroyAfterTime::OnStart() {
  CallAfter(lifetime, [this] { DestroyMe(); });
}

}  // namespace presentation
