/*
 * Republishes a model type's properties on another type, through getters that call findModel at
 * each read and so follow a replaced model.
 */
#include "foundation/binding/model/model_wrapper.h"

namespace foundation {

void ForwardProperties(TypeInfo::Description& description, const TypeInfo& model, void* (*findModel)(void* owner)) {
  for (const Member& member : model.Members()) {
    if (!member.getter.shape) continue;
    description.Declare(member.name).getter = {
        member.getter.shape,
        [read = member.getter.visit, findModel](void* owner, Visitor visitor) { read(findModel(owner), visitor); }};
  }
}

}  // namespace foundation
