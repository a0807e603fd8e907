#include "data/saves/document_checks.h"

namespace data {
namespace {

using Fault = std::optional<std::string>;

Fault Negative(std::string_view field, int64_t value) {
  if (value >= 0) return std::nullopt;
  return fmt::format("{0} is {1}, below 0", field, value);
}

/// The first record of `records` whose `amount` is below 0.
template <class Records, class Amount>
Fault NegativeIn(std::string_view field, const Records& records, std::string_view member, Amount amount) {
  for (const auto& [key, record] : records) {
    if (Fault fault = Negative(fmt::format("{0}.{1}.{2}", field, key, member), ((*record).*amount)())) return fault;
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
  Fault first;
  ((first = first ? first : std::move(faults)), ...);
  return first;
}

}  // namespace

Fault FaultOf(const Player& player) {
  return First(Empty("CurrentCharacter", player.CurrentCharacter().empty(), "every player has a hero"),
               Negative("Gold", player.Gold()), Negative("Diamond", player.Diamond()), Negative("Soul", player.Soul()),
               Negative("InventoryCellCount", player.InventoryCellCount()),
               Negative("BoughtWeaponCount", player.BoughtWeaponCount()),
               Negative("Heart.Amount", player.Heart()->Amount()));
}

Fault FaultOf(const Inventory& inventory) {
  return First(Empty("CharacterItems", inventory.CharacterItems().IsEmpty(), "every player owns a hero"),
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
  return Empty("saveVersion", version.saveVersion.empty(), "every save has a version");
}

Fault FaultOf(const Metadata& metadata) {
  // Every pass that writes documents writes the version at the first one.
  if (metadata.versionDocVersion == 0) return "versionDocVersion is 0, and the version is written by the first pass";
  return First(Negative("playerDocVersion", metadata.playerDocVersion),
               Negative("inventoryDocVersion", metadata.inventoryDocVersion),
               Negative("stateDocVersion", metadata.stateDocVersion));
}

}  // namespace data
