#pragma once

#include <memory>
#include <vector>

#include "combat/damage/damage_args.h"
#include "combat/runes/rune_effect.h"
#include "data/config/item_enums.h"
#include "data/models/attributes/attribute_modifier.h"
#include "engine/core/ordered_map.h"
#include "foundation/singletons.h"

namespace data {
class RuneItemModel;
}

namespace combat {

class BuffController;

/// The runes of the current run: their bonuses join the hero's attributes, and their effects are held by kind, for the
/// code that asks after them. It lives with the dungeon's scene.
class RuneContainer : public Component, public SceneSingleton<RuneContainer>, public data::IAttributeModifier {
 public:
  static constexpr char TemplatePath[] = "Rune/";

  static void Describe(Type<RuneContainer>& type);

  /// A rune that the hero has collected.
  void AddRuneEffect(const std::shared_ptr<data::RuneItemModel>& model);
  /// Takes back all that the rune gave.
  void RemoveRuneEffect(const std::shared_ptr<data::RuneItemModel>& model);
  /// Null when that kind is held already: the first rune of a kind keeps its effect.
  std::shared_ptr<IRuneEffect> AddRuneEffect(data::RuneEffect runeName, float value);

  /// 0 when not held.
  float GetRuneEffectValue(data::RuneEffect runeName) const;
  int GetRuneEffectIntValue(data::RuneEffect runeName) const;
  bool ContainsRune(data::RuneEffect runeName) const { return runeDictionary.Contains(runeName); }
  /// `owner` is the skill controller, or the player's object.
  void TakeRuneEffect(data::RuneEffect runeName, Object& owner) const;
  /// For a hit that the player has landed.
  void TakeRuneEffect(data::RuneEffect runeName, const DamageArgs& hit) const;
  /// Whether the whole of a new floor shows on the map.
  bool TestMinimapVisible() const;
  /// Lets the curse, when held, fall on the one whose buffs these are.
  void AddDebuff(BuffController& controller) const;
  /// The player has entered a room.
  void ClearHourglassData() const;

  void Modify(data::IModifierController& attributes) override;

 private:
  void OnDestroy() override;

  BaseRuneEffect* EffectAsset(data::RuneEffect runeName) const;

  OrderedMap<data::RuneEffect, std::shared_ptr<IRuneEffect>> runeDictionary;
  /// The runes whose bonuses count, kept for as long as they do.
  std::vector<std::shared_ptr<data::RuneItemModel>> runes;
  bool lazyAddModifier = false;
};

}  // namespace combat
