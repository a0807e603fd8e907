/*
 * Shows one icon per icon name and counts the buffs behind it on the first model that brought the
 * name.
 */
#include "screens/run/status/buff_controller_data_context.h"

namespace screens {

using combat::BuffDataModel;

REGISTER_TYPE(BuffControllerDataContext, BindableBehaviour);

void BuffControllerDataContext::Describe(Type<BuffControllerDataContext>& type) {
  DeclareSource(type);
  type.Getters<&BuffControllerDataContext::BuffList>();
}

void BuffControllerDataContext::AddBuffModel(const std::shared_ptr<BuffDataModel>& model) {
  if (!model) return;
  if (const auto shown = buffReference.GetOr(model->IconName())) {
    ++shown->referenceCount;
    return;
  }
  model->referenceCount = 1;
  buffReference.TryAdd(model->IconName(), model);
  buffList.Add(model);
}

void BuffControllerDataContext::RemoveBuffModel(const std::shared_ptr<BuffDataModel>& model) {
  // Looked up by name, so buffs may leave in any order: after A and B with one icon, removing A
  // leaves A's model shown with count 1, and removing B takes it away.
  const auto shown = model ? buffReference.GetOr(model->IconName()) : nullptr;
  if (!shown || --shown->referenceCount > 0) return;
  buffReference.Remove(shown->IconName());
  buffList.Remove(shown);
}

}  // namespace screens
