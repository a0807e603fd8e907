/*
 * Registers the map node's bindable getters and builds its title from the row's name.
 */
#include "data/models/level_item_model.h"

#include "data/texts/localization.h"

namespace data {

REGISTER_TYPE(LevelItemModel, BindableObject);

void LevelItemModel::Describe(Type<LevelItemModel>& type) {
  using T = LevelItemModel;
  type.Getters<&T::NestData, &T::TitleIconName, &T::TitleBgName, &T::SceneAssetName, &T::ShowLevelName, &T::Description,
               &T::ValidNode, &T::IsSelected, &T::HadCleared, &T::ProtectState, &T::GrayState, &T::SelectCommand>();
}

std::string LevelItemModel::ShowLevelName() const {
  // Only level id 0 gets the localized suffix, joined on without a separator; other titles are the
  // row's name alone.
  const bool leavesTheRun = nestData->LevelID == 0;
  return nestData->ShowLevelName + (leavesTheRun ? Localize(TranslationID::LevelTitleName_LockTips) : "");
}

}  // namespace data
