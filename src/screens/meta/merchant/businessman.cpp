/*
 * Puts a merchant's wares on stands in the scene and animates him while the hero is near.
 * BusinessmanViewModel picks the goods, either by a fresh draw or from stored data, and SetOut
 * makes a stand for each. SerializeData writes the unsold ones in the form that
 * InitShopWithStorageData takes back.
 */
#include "screens/meta/merchant/businessman.h"

#include "data/saves/game_storage_message.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "screens/meta/merchant/businessman_view_model.h"
#include "screens/meta/merchant/goods_item.h"

namespace screens {

REGISTER_TYPE(Businessman, dungeon::Landmark);

void Businessman::Describe(Type<Businessman>& type) {
  using T = Businessman;
  type.Fields<&T::smokeTime, &T::idleTimeRange, &T::animator, &T::goodsTemplate, &T::goodsPoint>();
}

void Businessman::InitShop(SceneObject& parent) { SetOut(parent, BusinessmanViewModel::Instance()->DrawGoods()); }

void Businessman::InitShopWithStorageData(SceneObject& parent, const std::vector<data::ItemData>& storedGoods) {
  SetOut(parent, BusinessmanViewModel::Instance()->FindGoods(storedGoods));
}

void Businessman::SetOut(SceneObject& parent, const BusinessmanViewModel::Goods& goods) {
  goodsItems.clear();
  // The shorter list decides: five goods and three points give three stands, and the last two
  // goods are not shown.
  for (size_t index = 0; index < std::min(goods.size(), goodsPoint.size()); ++index) {
    const Ref<SceneObject> stand =
        Instantiate(goodsTemplate, goodsPoint[index]->Position(), goodsPoint[index]->Rotation());
    stand->SetParent(parent);
    goodsItems.push_back(stand->GetComponent<GoodsItem>());
    goodsItems.back()->InitGoods(goods[index]);
  }
}

void Businessman::SerializeData(data::GameStorageMessage& storage) const {
  for (const Ref<GoodsItem>& stand : goodsItems) {
    if (stand && !stand->IsSold()) storage.goodsItems.push_back({stand->ItemID(), stand->ItemType()});
  }
}

void Businessman::ExitRoom() {
  Landmark::ExitRoom();
  Destroy(Self());
}

void Businessman::OnTriggerEnter(Collider& other) {
  if (!IsHero(other)) return;
  // Ends a loop that is still running, so that two never trigger the animator together.
  StopAllRoutines();
  StartRoutine(AttendToHero());
}

void Businessman::OnTriggerExit(Collider& other) {
  if (!IsHero(other)) return;
  StopAllRoutines();
  animator->SetTrigger("Exit");
}

Routine Businessman::AttendToHero() {
  animator->SetTrigger("Enter");
  while (true) {
    // With the default values a round lasts four to six seconds: two to four idle, then two for
    // the smoke. The loop has no end of its own and runs until the routine is stopped.
    co_await Seconds(Random::Range(idleTimeRange.x, idleTimeRange.y));
    animator->SetTrigger("Smoke");
    co_await Seconds(smokeTime);
  }
}

}  // namespace screens
