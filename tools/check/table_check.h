#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/game_data_set.h"

namespace check {

/// Follows every id from table to table, and logs each fault with its row and field.
class TableCheck {
 public:
  void Run();

 private:
  void CheckItems();
  void CheckGear();
  void CheckPiece(const data::WeaponItemData& piece);
  void CheckAbility(const data::UpgradableAttributeData& ability);
  void CheckHeroes();
  void CheckSkill(const data::SkillItemData& skill);
  void CheckTalent(const data::TalentData& talent);
  void CheckLevels();
  void ExpectDifficultyColumns(std::string_view field, const foundation::ListDataColumn<int>& column,
                               float data::LevelDifficultyData::*addition) const;
  void CheckDrops();
  void CheckEncounters();
  void CheckMissions();
  void CheckShops();
  void CheckNewPlayer();
  void CheckSkillSources();
  void ReportMissingArt() const;

  /// Runs `check` on each row, so that its faults are reported under the row's key.
  template <class Rows, class Check>
  void Each(std::string_view kind, const Rows& rows, Check check) {
    for (const auto& [key, row] : rows) {
      place = fmt::format("{0} {1}", kind, key);
      check(*row);
    }
  }
  void Expect(bool holds, std::string_view field, std::string_view fault) const;

  template <class Rows, class Key>
  void Link(std::string_view field, const Key& key, const Rows& rows) const {
    Expect(rows.Contains(key), field, fmt::format("there is no row \"{0}\"", key));
  }
  template <class Rows>
  void LinkIfSet(std::string_view field, const std::string& key, const Rows& rows) const {
    if (!key.empty()) Link(field, key, rows);
  }
  template <class Rows>
  void LinkEach(std::string_view field, const std::vector<std::string>& keys, const Rows& rows) const {
    for (const std::string& key : keys) Link(field, key, rows);
  }
  void LinkItem(std::string_view field, const data::ItemReferenceData& item) const;
  void LinkRewards(std::string_view field, const std::vector<data::Reward>& rewards) const;
  void LinkAttribute(std::string_view field, const std::string& id) const;
  /// A characteristic that gear or a suit carries, which the buff bar shows by its badge while it is held.
  void LinkCharacteristic(std::string_view field, const std::string& id) const;
  void LinkWays(const std::vector<std::string>& ways) const;
  void LinkCounter(data::KPIType type) const;
  void ExpectFormat(std::string_view field, const std::string& format) const;

  void NeedSprite(const std::string& name);
  void NeedFile(std::string_view folder, const std::string& name);

  const data::GameDataSet& tables = data::GameDataSet::Instance();
  std::string place;
  /// Sprites and files that rows name but the content lacks.
  std::set<std::string> missing;
};

}  // namespace check
