#pragma once

#include "combat/buffs/buff_data_model.h"
#include "data/models/item_model.h"

namespace screens {

/// The hero's row of buff icons on the HUD, beside the hero's BuffController: one icon for all the buffs that share it.
class BuffControllerDataContext : public BindableBehaviour, public combat::IBuffContext {
 public:
  static void Describe(Type<BuffControllerDataContext>& type);

  const auto& BuffList() const { return buffList; }

  void AddBuffModel(const std::shared_ptr<combat::BuffDataModel>& model) override;
  void RemoveBuffModel(const std::shared_ptr<combat::BuffDataModel>& model) override;

 private:
  /// The icons shown, in the order in which they appeared.
  data::ModelList<combat::BuffDataModel> buffList;
  /// The icon shown for each icon name: the first model that came with it.
  OrderedMap<std::string, std::shared_ptr<combat::BuffDataModel>> buffReference;
};

}  // namespace screens
