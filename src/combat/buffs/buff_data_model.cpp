/*
 * Creates the icon model for a buff and passes it to the character's row. The buff keeps the
 * model, which is how RemoveBuff finds it later.
 */
#include "combat/buffs/buff_data_model.h"

#include "combat/buffs/buff.h"

namespace combat {

REGISTER_TYPE(BuffDataModel, BindableObject);

void BuffDataModel::Describe(Type<BuffDataModel>& type) {
  type.Getters<&BuffDataModel::NormalizeTime, &BuffDataModel::IconName, &BuffDataModel::InfiniteTime>();
}

void IBuffContext::AddBuff(IBuff& buff) {
  // Such a buff gets no model, so RemoveBuff has nothing to take away for it.
  if (buff.BuffIconName().empty()) return;
  const auto model = std::make_shared<BuffDataModel>();
  model->SetNormalizeTime(1);
  model->SetIconName(buff.BuffIconName());
  model->owner = buff;
  // The model is complete and linked both ways before the row receives it.
  buff.SetModel(model);
  AddBuffModel(model);
}

void IBuffContext::RemoveBuff(IBuff& buff) {
  if (buff.Model()) RemoveBuffModel(buff.Model());
}

}  // namespace combat
