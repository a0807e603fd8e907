/*
 * Turns the drop tables into a controller's souls and items, and also picks runes and stelae.
 * PushDropData walks the configured rows; each row's selector gives a fixed item or a pool, and a
 * pool draw first has RecalculateProbability rewrite its rows' shares. These shares and
 * luckyWeight live in the table rows themselves, so they hold only until the next calculation.
 * Both paths ask CheckDropItemIDValid, which reads the floor's dropped items.
 */
#include "dungeon/drops/drop_utility.h"

#include "combat/damage/damage_args.h"
#include "combat/runes/rune_container.h"
#include "data/config/attribute_type.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "dungeon/drops/drop_controller.h"
#include "dungeon/drops/drop_manager.h"
#include "dungeon/drops/drop_random_data_manager.h"
#include "engine/core/random.h"
#include "player/player_controller.h"
#include "screens/run/character/in_game_character_view_model.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"

namespace dungeon::DropUtility {

using data::DropItemData;
using data::GameDataSet;
using data::ItemType;
using data::RandomDropItemData;
using player::HeroAttribute;

namespace {

constexpr char kCoin[] = "Gold_One";

bool HoldsRune(std::string_view itemID) {
  const auto inventory = screens::InGameInventoryViewModel::Existing();
  const auto panel = inventory ? inventory->CharacterViewModel() : nullptr;
  return panel && panel->CheckContainsRune(std::string(itemID));
}

/// What the cursed ring adds to every count.
int DrawCurseBonus() {
  const auto runes = combat::RuneContainer::Existing();
  const int chance = runes ? runes->GetRuneEffectIntValue(data::RuneEffect::CurseRing) : 0;
  return Random::Value() < static_cast<float>(chance) ? 1 : 0;
}

/// The share of a pool's whole weight that the hero's talents add to each item of a type.
float BoostOf(ItemType type) {
  switch (type) {
    case ItemType::Weapon:
      return HeroAttribute(data::AttributeType::AweaponDrop);
    case ItemType::Equipment:
      return HeroAttribute(data::AttributeType::AequipDrop);
    case ItemType::Skill:
      return HeroAttribute(data::AttributeType::Fivediscount);
    default:
      return 0;
  }
}

bool MayDrop(const RandomDropItemData& row) { return CheckDropItemIDValid(row.ItemID, row.ItemType); }

int WeightOf(const RandomDropItemData& row, const std::string& poolID) {
  const Ref<DropRandomDataManager> weights = DropRandomDataManager::Existing();
  return weights ? weights->GetWeight(row, poolID) : row.Weight;
}

/// Gives each item the hero's luck, and the "nothing" row the weight of what may not drop. Answers the pool's weight.
float AddLuck(const std::string& poolID, const std::vector<RandomDropItemData>& rows) {
  const int luck = Round(HeroAttribute(data::AttributeType::LuckyValue) * LuckyValueScale);
  const RandomDropItemData* nothing = nullptr;
  int total = 0;
  int barred = 0;
  for (const RandomDropItemData& row : rows) {
    if (!MayDrop(row)) {
      barred += WeightOf(row, poolID);
      continue;
    }
    if (row.ItemType == ItemType::None) nothing = &row;
    row.luckyWeight = nothing == &row ? 0 : luck;
    total += WeightOf(row, poolID) + row.luckyWeight;
  }
  // Handing the barred weight to the nothing row keeps it from raising the odds of the others.
  // With luck 2, nothing 50, A 30 and a barred B 20, nothing weighs 70 and A 32, out of 102.
  // Without a nothing row, the remaining items divide the barred odds among themselves.
  if (nothing) nothing->luckyWeight = barred;
  return static_cast<float>(nothing ? total + barred : total);
}

/// Answers the weight that was added.
float AddBoosts(const std::vector<RandomDropItemData>& rows, float total) {
  int added = 0;
  for (const RandomDropItemData& row : rows) {
    if (!MayDrop(row)) continue;
    // Taken from the total before any boost, so the order of the rows does not matter: a total of
    // 100 and a boost of 0.25 add 25 to each row of that type.
    const int boost = Truncate(total * BoostOf(row.ItemType));
    row.luckyWeight += boost;
    added += boost;
  }
  return static_cast<float>(added);
}

std::optional<DropItemData> DrawFromPool(const std::string& poolID, int count) {
  const float draw = Random::Value();
  const auto pool = GameDataSet::Instance().GetDropPoolData(poolID);
  if (!pool || !RecalculateProbability(poolID, pool->RandomItems)) return std::nullopt;
  for (const RandomDropItemData& row : pool->RandomItems) {
    // The first share above the draw wins. With shares 0.3, -1 and 1.0, a draw of 0.5 passes over
    // the barred second row and takes the third.
    if (row.probability > draw) return DropItemData{row.ItemID, row.ItemType, count};
  }
  return std::nullopt;
}

std::optional<DropItemData> Select(const std::string& selectorID, int count) {
  const auto selector = GameDataSet::Instance().GetDropSelectorData(selectorID);
  if (!selector) return std::nullopt;
  // A constant drop goes before the pool and, when it is barred, yields nothing instead of falling
  // back to the pool. Its own Number is not used; the caller's count is.
  const std::optional<DropItemData>& fixed = selector->ConstantDrop;
  if (!fixed) return DrawFromPool(selector->DropPoolID, count);
  if (!CheckDropItemIDValid(fixed->ItemID, fixed->ItemType)) return std::nullopt;
  return DropItemData{fixed->ItemID, fixed->ItemType, count};
}

/// Coins come more plentifully to some heroes, and what cannot be stacked comes alone.
int FinalCount(const DropItemData& item) {
  switch (item.ItemType) {
    case ItemType::Currency:
      return item.Number + (item.ItemID == kCoin ? Truncate(HeroAttribute(data::AttributeType::MoneyValue)) : 0);
    case ItemType::Weapon:
    case ItemType::Firearm:
    case ItemType::Equipment:
    case ItemType::Rune:
      return 1;
    case ItemType::Fragment: {
      const auto row = GameDataSet::Instance().GetFragmentItemData(item.ItemID);
      return row && row->IsBlueprint ? 1 : item.Number;
    }
    default:
      return item.Number;
  }
}

}  // namespace

void PushDropData(DropController& controller, const std::shared_ptr<const data::DropConfigData>& configData) {
  if (!configData) return;
  controller.dropDataList.clear();
  const int bonus = DrawCurseBonus();
  controller.dropNumber = configData->SoulNumber + bonus;

  const int rowCount = static_cast<int>(configData->RandomDrop.size());
  // The upper end is exclusive, so three rows and a minimum of 1 use one to three rows. They are
  // taken from the front, so the later rows are the ones left out.
  const int usedRows = Random::Range(std::min(configData->MinRandomCount, rowCount), rowCount + 1);
  for (int index = 0; index < usedRows; ++index) {
    const data::DropRandomItemData& row = configData->RandomDrop[index];
    const int count = row.Number + bonus + Random::Range(row.RandomMin, row.RandomMax);
    std::optional<DropItemData> item = count != 0 ? Select(row.SelectorID, count) : std::nullopt;
    if (!item || item->ItemType == ItemType::None) continue;
    item->Number = FinalCount(*item);
    // Recorded before the next row is drawn, so that a rune chosen here is already barred for the
    // rows after it.
    if (const Ref<DropManager> drops = DropManager::Existing()) drops->AddDropItem(item->ItemID, item->ItemType);
    controller.dropDataList.push_back(std::move(*item));
  }
}

// Call it after PushDropData, which clears the list and sets the soul count anew, and so would
// wipe out what the hit added.
void PushExtraDropData(DropController& controller, const combat::SharedDamage& args) {
  if (!args || args->effectTag != combat::DamageArgs::ExtraDropTag) return;
  std::exchange(args->EffectFunction, nullptr)(controller, *args);
}

bool CheckDropItemIDValid(std::string_view itemID, ItemType type) {
  if (type == ItemType::None) return true;
  const Ref<DropManager> drops = DropManager::Existing();
  if (drops && drops->HadDropped(itemID)) return false;
  return type != ItemType::Rune || !HoldsRune(itemID);
}

bool RecalculateProbability(const std::string& poolID, const std::vector<RandomDropItemData>& dataList) {
  float total = AddLuck(poolID, dataList);
  if (total == 0) return false;
  total += AddBoosts(dataList, total);

  float runningShare = 0;
  for (const RandomDropItemData& row : dataList) {
    row.probability = -1;
    if (!MayDrop(row)) continue;
    // A boost counts a second time here, so the shares may pass 1 and crowd the last rows out.
    const float boost = total * BoostOf(row.ItemType);
    // Take rows of 40 and 60, no luck, and a boost of 0.25 on the first. AddBoosts has made them
    // 65 and 60 of 125; boost is 31.25 here, so the first share is 96.25 / 156.25 = 0.616, and the
    // second adds 60 / 125 to reach 1.096.
    runningShare += (boost + static_cast<float>(WeightOf(row, poolID) + row.luckyWeight)) / (total + boost);
    row.probability = runningShare;
  }
  return true;
}

// Works on its own list, so the table keeps its runes. Surplus runes are struck out at random one
// by one, which leaves the rest in order; a target at or above the list's size removes none.
std::vector<std::shared_ptr<const data::RuneItemData>> RandomRune(size_t targetCount) {
  auto runes = GameDataSet::Instance().runeDataDictionary.Values();
  std::erase_if(runes, [](const auto& rune) { return HoldsRune(rune->ItemID); });
  while (runes.size() > targetCount) runes.erase(runes.begin() + Random::Range(0, static_cast<int>(runes.size())));
  return runes;
}

std::vector<std::shared_ptr<const data::StelaItemData>> MissingStelae() {
  auto stelae = GameDataSet::Instance().stelaDataDictionary.Values();
  const auto& owned = data::BagManager::Instance().StelaItemDictionary();
  std::erase_if(stelae, [&](const auto& stela) { return owned.Contains(stela->ItemID); });
  return stelae;
}

std::shared_ptr<const data::StelaItemData> RandomStela() {
  constexpr float kLeastDraw = 0.01f;
  const auto stelae = MissingStelae();
  float total = 0;
  for (const auto& stela : stelae) total += stela->Random;
  const float draw = Random::Range(kLeastDraw, total);
  float passed = 0;
  for (const auto& stela : stelae) {
    // Each stela owns the span above `passed` up to and including its own end, which is why the
    // draw starts above 0. With weights 2 and 3, a draw of 2 takes the first and 2.5 the second. A
    // weight of 0 is never taken, and an empty list falls through to null.
    if (passed < draw && draw <= passed + stela->Random) return stela;
    passed += stela->Random;
  }
  return nullptr;
}

}  // namespace dungeon::DropUtility
