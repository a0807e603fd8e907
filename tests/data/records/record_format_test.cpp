/*
 * Pins the bytes of the record messages and checks that a mirror fed with them equals its source.
 * GetMessageBuffer writes the marked fields and clears the marks, so each message holds what
 * changed since the one before, and a mirror must get them in order and once each. Dictionaries
 * travel as removed, added and updated entries, measured against a snapshot of what was last sent.
 * The later tests compare mirror and source over random changes and feed in damaged messages,
 * which may end in nothing but a MessageError.
 */
#include "data/config/game_data_set.h"
#include "data/records/inventory_cache_message.h"
#include "data/records/inventory_message.h"
#include "data/records/player_message.h"
#include "data/records/state_message.h"
#include "foundation/messages/dictionary_delta.h"
#include "foundation/serialization/json_extension.h"
#include "support/engine_test.h"
#include "support/wire.h"

namespace data {
namespace {

using JsonExtension::FromJson;
using JsonExtension::ToJson;
using testing::ThrowsMessage;

// An empty dictionary delta: three 16-bit counts, for removed, added and updated entries.
constexpr char kNoDelta[] = "0000 0000 0000";

template <class T>
std::shared_ptr<T> Make(std::string_view json = "{}") {
  return FromJson<std::shared_ptr<T>>(json);
}

// Writing clears the marks, so a second call gives only what changed in between. Some tests call
// this just to get the first, full message out of the way.
std::string Written(MarkableObject& record) { return Hex(record.GetMessageBuffer()); }

// Takes the buffer by value, so a caller can use the same message again. Fewer than eight bits may
// be left over, the padding of the last byte; more would mean that reader and writer disagree on
// the length.
void Receive(MarkableObject& record, NetBuffer buffer) {
  record.Deserialize(buffer);
  EXPECT_LT(buffer.RemainingBits(), 8u);
}

void Push(MarkableObject& source, MarkableObject& mirror) { Receive(mirror, source.GetMessageBuffer()); }

/// The JSON form with its members sorted, since a mirror may hold its entries in another order.
Json Sorted(Json json) {
  // Arrays are returned as they are, so a different order inside one still counts as a difference.
  if (!json.IsObject()) return json;
  for (auto& [name, member] : json.AsObject()) member = Sorted(member);
  std::ranges::sort(json.AsObject(), {}, [](const auto& member) { return member.first; });
  return json;
}

template <class Dictionary>
std::string Contents(const Dictionary& dictionary) {
  Json::Members entries;
  // Keys become text, so dictionaries with number keys and with text keys are compared in the same
  // way.
  for (const auto& [key, value] : dictionary) entries.emplace_back(fmt::to_string(key), WriteJson(value));
  return Sorted(entries).Dump();
}

class RecordTest : public EngineTest {
 protected:
  void Listen(MarkableObject& record) {
    record.PropertyChanged.Add(this,
                               [this](Object&, PropertyName name) { announced += std::string(name.View()) + " "; });
  }

  // Grows over a whole test and is not reset, so a later expectation repeats the earlier names.
  std::string announced;
};

TEST_F(RecordTest, TravelsWholeAtFirstAndThenAsItsChanges) {
  HeartMessage heart;
  heart.SetAmount(3);
  heart.SetFillTime({258});
  // The mark byte ff comes first, then 3 and 0 as 32-bit numbers with the low byte first, then the
  // time as 64 bits: 258 is 0x0102 and so begins 02 01.
  EXPECT_EQ(Written(heart), Hex("ff 03000000 00000000 0201000000000000"));
  EXPECT_EQ(Written(heart), "00");
  heart.SetCapacity(5);
  // The same ticks with another kind are no change, so only the capacity travels, with mark bit 1.
  heart.SetFillTime({258, DateTimeKind::Utc});
  EXPECT_EQ(Written(heart), Hex("02 05000000"));
}

TEST_F(RecordTest, EverySetIsAnnouncedButOnlyAChangeMarks) {
  FragmentItem stack;
  // A new record is fully marked; clearing the marks lets the check below see what Receive sets.
  stack.SetDirtyFlags(0);
  Listen(stack);
  // 0c marks bits 2 and 3. Number arrives as the 0 it already was, so it is announced without
  // being marked; IsNew really changes and sets bit 3.
  Receive(stack, BufferOf("0c 00000000 01"));
  EXPECT_EQ(announced, "Number IsNew ");
  EXPECT_EQ(stack.DirtyFlags(), 1 << 3);

  Friend silent;
  Listen(silent);
  // Setting a field of this type announces nothing, so the text stays as it was.
  silent.SetIcon("owl");
  EXPECT_EQ(announced, "Number IsNew ");
}

TEST_F(RecordTest, AWeaponsFlagShiftsItsLaterFieldsAndItsWrapIsMarkedByIdentity) {
  WeaponItem weapon;
  Written(weapon);
  weapon.AffixWrapData()->AttributeAffix.Add("Hp", Make<AttributeAffixItem>());
  // The wrap was changed inside but is the same object, so setting it marks nothing and the new
  // affix is not written.
  weapon.SetAffixWrapData(weapon.AffixWrapData());
  EXPECT_EQ(Written(weapon), Hex("00 00"));

  weapon.SetIsNew(true);
  weapon.SetDurability(0x40);
  weapon.CharacteristicItem()->SetItemID("A");
  // 18 marks bits 3 and 4. The flag takes a single bit and pushes what follows up by one: 0x40
  // becomes 0x80 and with the flag 0x81. The characteristic's mark 01 turns into 02, the length 1
  // into 02 and the letter 0x41 into 0x82; the last byte holds the rest.
  EXPECT_EQ(Written(weapon), Hex("18 81000000 02 0282 00"));

  // An equal copy is still another object, and that is enough to mark the field.
  weapon.SetAffixWrapData(std::make_shared<WeaponAttributeWrap>(*weapon.AffixWrapData()));
  EXPECT_EQ(weapon.DirtyFlags(), 1 << 6);
}

TEST_F(RecordTest, ThePlayerHasAWideDirtyWordAndAlwaysWritesItsNestedRecords) {
  PlayerMessage player, mirror;
  // Kept to show that receiving fills the nested record the mirror already has, so whoever holds
  // it keeps a live one.
  const auto heart = mirror.Heart();
  player.BackUpEquipments()->firearmWeaponID = 9;
  const NetBuffer whole = player.GetMessageBuffer();
  EXPECT_THAT(Hex(whole), testing::StartsWith("ffffffff"));
  Receive(mirror, whole);
  EXPECT_EQ(mirror.BackUpEquipments()->firearmWeaponID, 9);
  EXPECT_EQ(mirror.Heart(), heart);

  player.SetGold(7);
  player.SetLadderGroup(LadderTournamentGroup::Ace);
  player.Heart()->SetAmount(2);
  // The marks are 32 bits wide, here bits 3 and 19, for the gold in 64 bits and the group, 30, in
  // 32. Nested records have no bit there: each follows with a mark byte of its own, 00 for one
  // without changes and 01 for the heart's amount.
  EXPECT_EQ(Written(player), Hex("08000800 0700000000000000 1e000000  00  01 02000000"));
}

TEST_F(RecordTest, ADictionaryListsRemovedAddedAndUpdatedEntries) {
  CharacterItem character;
  Written(character);
  auto& talents = character.Talents();
  // Cuts off the character's mark byte and the empty delta of the dictionary written before the
  // talents. This works only while the test leaves both unchanged.
  const auto talentDelta = [&] { return Written(character).substr(Hex(std::string("00") + kNoDelta).size()); };

  talents.Add("b", Make<TalentItem>(R"({"Count": 2})"));
  talents.Add("a", Make<TalentItem>());
  // Nothing removed, two added, nothing updated. The entries come in key order, a before b, though
  // b was added first; each is its key's length and letters, then the whole record.
  EXPECT_EQ(talentDelta(), Hex("0000  0200 0161 ff 00 00000000 00000000 0162 ff 00 02000000 00000000  0000"));
  EXPECT_EQ(talentDelta(), Hex(kNoDelta));
  talents["a"] = Make<TalentItem>();
  talents["b"]->SetState(MissionState::Claimed);
  // A new record under an old key is sent as a removal and an addition. The record that stayed is
  // an update with just its changed field, mark 04.
  EXPECT_EQ(talentDelta(), Hex("0100 0161  0100 0161 ff 00 00000000 00000000  0100 0162 04 02000000"));
}

template <class K, class V>
std::vector<K> Keys(const std::map<K, V>& map) {
  std::vector<K> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

TEST_F(RecordTest, ADeltaAgainstThreeSentKeys) {
  std::map<int, std::shared_ptr<TalentItem>> snapshot;
  OrderedMap<int, std::shared_ptr<TalentItem>> talents;
  for (const int key : {1, 2, 3}) talents.Add(key, Make<TalentItem>());
  NetBuffer first;
  // Writing also brings the snapshot up to date, so the next delta is measured against this state.
  foundation::NetBufferExtension::WriteDictionaryDelta(first, talents, snapshot);

  // 1 stays clean, 2 is replaced by a new record, 3 goes and 4 comes.
  talents[2] = Make<TalentItem>(R"({"Count": 5})");
  talents.Remove(3);
  talents.Add(4, Make<TalentItem>());
  NetBuffer delta;
  foundation::NetBufferExtension::WriteDictionaryDelta(delta, talents, snapshot);
  // Key 2 is both removed and added, 3 is only removed and 4 only added. The clean record under 1
  // is not mentioned at all.
  EXPECT_EQ(Hex(delta), Hex("0200 02000000 03000000  "
                            "0200 02000000 ff 00 05000000 00000000  04000000 ff 00 00000000 00000000  "
                            "0000"));
  EXPECT_THAT(Keys(snapshot), testing::ElementsAre(1, 2, 4));
  EXPECT_EQ(talents.At(2)->DirtyFlags(), 0);
}

TEST_F(RecordTest, ADeltaThatDoesNotFitTheMirrorIsRefused) {
  StateMessageEx state;
  StateMessage mirror, stranger;
  state.LevelItems().Add("Normal", Make<LevelState>());
  const NetBuffer addition = state.GetMessageBuffer();
  Receive(mirror, addition);
  // The key is already there from the first time, so repeating an addition is refused rather than
  // taken as a replacement.
  EXPECT_THROW(Receive(mirror, addition), MessageError);
  state.LevelItems()["Normal"]->SetClearCount(1);
  // This mirror missed the addition, so the update names a key it does not have.
  EXPECT_THAT([&] { Push(state, stranger); }, ThrowsMessage<MessageError>("Invalid key Normal"));
}

TEST_F(RecordTest, ScreensSeeTheMirrorChangeEntryByEntry) {
  InventoryMessageEx inventory;
  InventoryMessage mirror;
  for (const int id : {1, 2}) inventory.WeaponItems().Add(id, Make<WeaponItem>());
  Push(inventory, mirror);
  // Listens to the record itself after the first push; the second must change this very object,
  // not put another in its place.
  Listen(*mirror.WeaponItems().At(2));
  mirror.WeaponItems().CollectionChanged.Add(
      this, [this](const auto& change) { announced += EnumName(change.Action) + " "; });

  inventory.WeaponItems().Remove(1);
  inventory.WeaponItems()[2]->SetLevel(4);
  Push(inventory, mirror);
  // Removals are applied before updates. An update is announced by the record alone, with no
  // change of the collection.
  EXPECT_EQ(announced, "Remove Level ");
  EXPECT_EQ(Value(&mirror).Get("WeaponItems").Get("Count").As<int>(), 1);
  EXPECT_EQ(Value(mirror.WeaponItems().At(2)).Get("Level").As<int>(), 4);
}

TEST_F(RecordTest, RandomChangesLeaveTheMirrorEqualToItsSource) {
  InventoryMessageEx source;
  InventoryMessage mirror;
  // A fixed seed, so a push that fails does so again at the same number.
  RandomStream random(7);
  // The range is small on purpose for the checks: keys collide often, so entries are replaced,
  // missed and re-added. Words differ only in their length and may be empty.
  const auto number = [&] { return random.Range(0, 6); };
  const auto word = [&] { return std::string(number(), 'w'); };
  // Moves the record itself, not a copy, so one object can leave one dictionary and enter another,
  // or return under its old key, within a single push. What was under the target key is replaced.
  const auto moveEntry = [](auto& from, const auto& fromKey, auto& to, const auto& toKey) {
    if (const auto entry = from.GetOr(fromKey)) {
      from.Remove(fromKey);
      to[toKey] = entry;
    }
  };
  auto &weapons = source.WeaponItems(), &bought = source.BoughtWeaponItems();
  auto& characters = source.CharacterItems();
  const std::function<void()> changes[] = {
      [&] {
        weapons[number()] = Make<WeaponItem>(fmt::format(R"({{"CharacteristicItem": {{"ItemID": "{}"}}}})", word()));
      },
      [&] { weapons.Remove(number()); },
      [&] {
        if (const auto weapon = weapons.GetOr(number())) weapon->SetLevel(number());
      },
      [&] {
        if (const auto weapon = bought.GetOr(number())) weapon->SetIsNew(!weapon->IsNew());
      },
      [&] { moveEntry(weapons, number(), bought, number()); },
      [&] { moveEntry(bought, number(), weapons, number()); },
      [&] { characters[word()] = Make<CharacterItem>(); },
      [&] { moveEntry(characters, word(), characters, word()); },
      [&] {
        const auto character = characters.GetOr(word());
        if (!character) return;
        character->Talents().Remove(word());
        character->Talents()[word()] = Make<TalentItem>(fmt::format(R"({{"Count": {}}})", number()));
        // The number always changes, so the character is marked itself along with the change in
        // its talents; records without marks are left out of a dictionary's delta.
        character->SetUsedTalentPoint(character->UsedTalentPoint() + 1);
      },
      [&] { source.CharacterSkinItems()[word()] = word(); },
      [&] { source.CharacterSkinItems().Remove(word()); }};

  for (int push = 0; push < 300; ++push) {
    // Several changes may hit one entry before it is sent, so messages also have to cover an entry
    // that was added and removed in between.
    for (int left = random.Range(0, 12); left > 0; --left) changes[random.Range(0, int{std::size(changes)})]();
    Push(source, mirror);
    ASSERT_EQ(Contents(mirror.WeaponItems()), Contents(weapons)) << push;
    ASSERT_EQ(Contents(mirror.BoughtWeaponItems()), Contents(bought)) << push;
    ASSERT_EQ(Contents(mirror.CharacterItems()), Contents(characters)) << push;
    ASSERT_EQ(Contents(mirror.CharacterSkinItems()), Contents(source.CharacterSkinItems())) << push;
  }
}

/// Every cut of a sound message must be refused. Damage may also spell another sound message, but nothing worse.
template <class Mirror>
void ExpectToWithstandHostileBytes(MarkableObject& source) {
  const NetBuffer sound = source.GetMessageBuffer();
  const auto isRefused = [](NetBuffer buffer) {
    try {
      // Reads into a new mirror each time, so a half-applied message cannot affect the next try.
      // Exceptions of other types are not caught here and fail the test.
      Mirror().Deserialize(buffer);
      return false;
    } catch (const MessageError&) {
      return true;
    }
  };
  EXPECT_FALSE(isRefused(sound));
  // Steps of three bits also cut inside bytes, where the single-bit flags lie.
  for (size_t bits = 0; bits < sound.LengthBits(); bits += 3) {
    NetBuffer cut = sound;
    cut.Truncate(bits);
    ASSERT_TRUE(isRefused(cut)) << bits;
  }

  RandomStream random(3);
  int refusedNoise = 0;
  constexpr int kRounds = 1000;
  for (int round = 0; round < kRounds; ++round) {
    Bytes bytes = sound.Data();
    bytes[random.Bits() % bytes.size()] = static_cast<uint8_t>(random.Bits());
    // The result is ignored, since one changed byte may still give a readable message. What counts
    // is that no other exception comes out.
    isRefused(NetBuffer(bytes));
    std::ranges::generate(bytes, [&] { return static_cast<uint8_t>(random.Bits()); });
    // Pure noise of the same length must be refused in more than half of the rounds.
    refusedNoise += isRefused(NetBuffer(bytes));
  }
  EXPECT_GT(refusedNoise, kRounds / 2);
}

TEST_F(RecordTest, TruncatedAndRandomBytesAreOnlyEverAMessageError) {
  // Shared by the inventory and the run bag, and nested three levels deep so that the damage can
  // also hit inner counts and keys.
  const std::string weapons =
      R"("WeaponItems": {"1": {"AffixWrapData": {"AttributeAffix": {"Hp": {"BaseValue": 2}}}}})";
  ExpectToWithstandHostileBytes<PlayerMessage>(*Make<PlayerMessage>(R"({"Username": "Ada"})"));
  ExpectToWithstandHostileBytes<InventoryMessage>(*Make<InventoryMessageEx>(
      "{" + weapons + R"(, "CharacterItems": {"A": {"Talents": {"T": {}}}}, "CharacterSkinItems": {"S": "S"}})"));
  ExpectToWithstandHostileBytes<InventoryCacheMessage>(*Make<InventoryCacheMessageEx>("{" + weapons + "}"));
  ExpectToWithstandHostileBytes<StateMessage>(
      *Make<StateMessageEx>(R"({"AdItemStates": {"Ad": {}}, "DailyMissionItems": {"4": {}}})"));
}

TEST_F(RecordTest, AClearedRunBagKeepsItsPurseAndSendsTheSameLevelAgain) {
  const auto bag = Make<InventoryCacheMessageEx>(
      R"({"Soul": 8, "Quality": "Legend", "CurrentLevelID": "Hard", "SkillItems": {"1": {}}})");
  InventoryCacheMessage mirror;
  Push(*bag, mirror);
  bag->Clear();
  Push(*bag, mirror);
  EXPECT_TRUE(mirror.SkillItems().IsEmpty());
  // The skills are gone from the mirror, while soul, quality and level still have their old
  // values.
  EXPECT_EQ(ToJson(mirror), R"({"Soul":8,"Gold":0,"BoughtCount":0,"Quality":2,"CurrentLevelID":"Hard"})");
  bag->SetCurrentLevelID("Hard");
  // The mirror already shows this level, yet setting it after Clear marks it, so starting the same
  // level again is sent.
  EXPECT_EQ(bag->DirtyFlags(), 1 << 4);
}

TEST_F(RecordTest, OnlyWhatIsPutInTheRunBagTakesACell) {
  GameDataSet& tables = GameDataSet::Instance();
  tables.Init();
  const auto bag = Make<InventoryCacheMessageEx>(R"({"WeaponItems": {"1": {}}, "FragmentItems": {"1": {}, "2": {}},
      "SkillItems": {"1": {}}, "PowerUpItems": {"1": {"ItemID": "PowerUp3"}, "2": {"ItemID": "PowerUp1"}}})");
  // Checks first what the test assumes about the tables, so a changed row is reported here and not
  // as a wrong count.
  ASSERT_TRUE(tables.GetPowerUpData("PowerUp1")->PutInBag && !tables.GetPowerUpData("PowerUp3")->PutInBag);
  // Six entries take four cells. PowerUp3 is one that takes none, because its row is not put in
  // the bag.
  EXPECT_EQ(bag->CurrentCellCount(tables), 4);
}

}  // namespace
}  // namespace data
