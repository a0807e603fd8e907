#pragma once

#include "data/config/attribute_type.h"
#include "data/config/game_data_set.h"

namespace server {

/// What the merchant asks for one of these goods: the one price that is shown, tested and charged. `powerUps` are the
/// stacks of the run bag, the server's or its mirror's.
template <class PowerUps>
int MerchantPrice(const data::BusinessmanItemData& goods, const PowerUps& powerUps) {
  for (const auto& [instanceID, stack] : powerUps) {
    const auto row = data::GameDataSet::Instance().GetPowerUpData(stack->ItemID());
    if (!row || row->AttributeName != data::AttributeType::DiscountShop) continue;
    return Truncate(row->Value * static_cast<float>(goods.IntPrice()));
  }
  return goods.IntPrice();
}

}  // namespace server
