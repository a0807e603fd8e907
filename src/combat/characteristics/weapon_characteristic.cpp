/*
 * Puts a characteristic's icon among the holder's buffs and takes it away again on release, with
 * the shared model as the link between the two.
 */
#include "combat/characteristics/weapon_characteristic.h"

#include "combat/buffs/buff_data_model.h"
#include "engine/assets/unload.h"

namespace combat {

void IWeaponCharacteristic::Initialize(SceneObject& owner, const std::string& buffIconName) {
  const Ref<IBuffContext> icons = owner.GetComponent<IBuffContext>();
  // Leaving here keeps the model null, which tells Release that there is no icon to remove.
  if (!icons || buffIconName.empty()) return;
  model = std::make_shared<BuffDataModel>();
  model->SetIconName(buffIconName);
  model->SetInfiniteTime(true);
  icons->AddBuffModel(model);
}

void IWeaponCharacteristic::Release(SceneObject& owner) {
  const Ref<IBuffContext> icons = owner.GetComponent<IBuffContext>();
  if (icons && model) icons->RemoveBuffModel(model);
  conditionID.clear();
  model = nullptr;
}

REGISTER_TYPE(ScriptableWeaponCharacteristic, Asset);

void ScriptableWeaponCharacteristic::Release(SceneObject& owner) {
  IWeaponCharacteristic::Release(owner);
  // Comes last, after the icon and condition have been cleared.
  Assets::Unload(*this);
}

}  // namespace combat
