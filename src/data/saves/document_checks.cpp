/*
 * Judges a loaded save document and answers its first fault as a text that names the field, or
 * nothing. MissingMemberOf walks the JSON that was read and its written form side by side, while
 * the FaultOf overloads test the values of one document with small helpers for least values and
 * emptiness. When there are several faults, the order of the checks decides which one is told.
 */
#include "data/saves/document_checks.h"

namespace data {
namespace {

using Fault = std::optional<std::string>;

/// Amounts start at 0, the levels of players and heroes at 1.
constexpr int64_t kLeastAmount = 0;
constexpr int64_t kLeastLevel = 1;

// The least value itself passes. A level of 1 is no fault, while 0 gives "PlayerLevel.Level is 0,
// below 1".
Fault Below(std::string_view field, int64_t value, int64_t least) {
  if (value >= least) return std::nullopt;
  return fmt::format("{0} is {1}, below {2}", field, value, least);
}

Fault Negative(std::string_view field, int64_t value) { return Below(field, value, kLeastAmount); }

/// The first record of `records` whose `value` is below `least`.
template <class Records, class Value>
Fault BelowIn(std::string_view field, const Records& records, std::string_view member, Value value, int64_t least) {
  for (const auto& [key, record] : records) {
    // The getter comes as a member pointer, so one loop serves every record type. A weapon under
    // key 7 with a level of -1 gives "WeaponItems.7.Level is -1, below 0".
    if (Fault fault = Below(fmt::format("{0}.{1}.{2}", field, key, member), ((*record).*value)(), least)) return fault;
  }
  return std::nullopt;
}

template <class Records, class Amount>
Fault NegativeIn(std::string_view field, const Records& records, std::string_view member, Amount amount) {
  return BelowIn(field, records, member, amount, kLeastAmount);
}

std::string FieldName(std::string_view within, std::string_view name) {
  // An empty `within` stands for the document itself, whose members are named without a leading
  // dot.
  return within.empty() ? std::string(name) : fmt::format("{0}.{1}", within, name);
}

Fault MissingWithin(const Json& read, const Json& written, std::string_view within) {
  // A null is a fault only where the written form holds something else, so a member that is
  // written as null passes.
  if (read.IsNull() && !written.IsNull()) return fmt::format("{0} is null", within);
  if (read.IsObject() && written.IsObject()) {
    // Goes by the members of `written`, so extra ones in `read` pass unnoticed. Apart from null,
    // values are not compared, nor is a difference in kind.
    for (const auto& [name, member] : written.AsObject()) {
      const Json* found = read.Find(name);
      if (!found) return fmt::format("{0} is missing", FieldName(within, name));
      if (Fault fault = MissingWithin(*found, member, FieldName(within, name))) return fault;
    }
  } else if (read.IsArray() && written.IsArray()) {
    // Items are paired by position over the shorter length, so a difference in length is no fault.
    // With 3 items read and 5 written, only items 0 to 2 are compared.
    const size_t count = std::min(read.AsArray().size(), written.AsArray().size());
    for (size_t index = 0; index < count; ++index) {
      const std::string item = FieldName(within, std::to_string(index));
      if (Fault fault = MissingWithin(read.AsArray()[index], written.AsArray()[index], item)) return fault;
    }
  }
  return std::nullopt;
}

Fault Empty(std::string_view field, bool empty, std::string_view reason) {
  if (!empty) return std::nullopt;
  return fmt::format("{0} is empty: {1}", field, reason);
}

/// The first fault of those given.
template <class... Faults>
Fault First(Faults... faults) {
  // The faults are arguments, so each check has already run before the earliest fault is picked.
  // No check may therefore rely on one before it having passed.
  Fault first;
  ((first = first ? first : std::move(faults)), ...);
  return first;
}

}  // namespace

Fault MissingMemberOf(const Json& read, const Json& written) { return MissingWithin(read, written, ""); }

Fault FaultOf(const Player& player) {
  return First(Empty("CurrentCharacter", player.CurrentCharacter().empty(), "every player has a hero"),
               Negative("Gold", player.Gold()), Negative("Diamond", player.Diamond()), Negative("Soul", player.Soul()),
               Negative("InventoryCellCount", player.InventoryCellCount()),
               Negative("BoughtWeaponCount", player.BoughtWeaponCount()),
               Negative("Heart.Amount", player.Heart()->Amount()),
               Negative("Heart.Capacity", player.Heart()->Capacity()),
               Below("PlayerLevel.Level", player.PlayerLevel()->Level(), kLeastLevel));
}

Fault FaultOf(const Inventory& inventory) {
  // Only heroes and weapons must have an entry. The other dictionaries may be empty, since the
  // loop over their records then finds nothing to fault.
  return First(Empty("CharacterItems", inventory.CharacterItems().IsEmpty(), "every player owns a hero"),
               Empty("WeaponItems", inventory.WeaponItems().IsEmpty(), "every player owns a weapon"),
               BelowIn("CharacterItems", inventory.CharacterItems(), "Level", &CharacterItem::Level, kLeastLevel),
               // A weapon's first level is its row's, which may be 0.
               NegativeIn("WeaponItems", inventory.WeaponItems(), "Level", &WeaponItem::Level),
               NegativeIn("FragmentItems", inventory.FragmentItems(), "Number", &FragmentItem::Number),
               NegativeIn("PowerUpItems", inventory.PowerUpItems(), "Number", &PowerUpItem::Number),
               NegativeIn("SkillItems", inventory.SkillItems(), "Number", &SkillItem::Number),
               NegativeIn("StelaItems", inventory.StelaItems(), "Count", &StelaItem::Count));
}

Fault FaultOf(const State& state) {
  return First(Empty("HandbookItems", state.HandbookItems().IsEmpty(), "a new player's weapons are in it"),
               NegativeIn("HandbookItems", state.HandbookItems(), "Count", &HandbookItem::Count),
               NegativeIn("LevelItems", state.LevelItems(), "ClearCount", &LevelState::ClearCount));
}

Fault FaultOf(const Version& version) {
  // Any text but an empty one passes; which version it names is not judged here.
  return Empty("saveVersion", version.saveVersion.empty(), "every save has a version");
}

Fault FaultOf(const Metadata& metadata) {
  // Every pass that writes documents writes the version at the first one.
  if (metadata.versionDocVersion == 0) return "versionDocVersion is 0, and the version is written by the first pass";
  // These may be 0, for a document that has not been written yet.
  return First(Negative("playerDocVersion", metadata.playerDocVersion),
               Negative("inventoryDocVersion", metadata.inventoryDocVersion),
               Negative("stateDocVersion", metadata.stateDocVersion));
}

}  // namespace data
