/*
 * Bombards the server with random requests and checks after each batch that its state still makes
 * sense. WildArguments builds arguments to fit an operation's signature, partly from IDs that the
 * running game holds at that moment. WildRequestsTest then looks for negative amounts in the
 * snapshot and compares the server's records with the client's mirrors byte by byte. The argument
 * stream has a fixed seed.
 */
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"
#include "data/saves/game_storage_message.h"
#include "foundation/serialization/json_extension.h"
#include "server/rules_test.h"

namespace server {
namespace {

/// Makes up an argument of any type: mostly one that the game knows, so that rules get past their first check.
class WildArguments {
 public:
  explicit WildArguments(Ref<OfflineGame> game) : game(std::move(game)) {}

  // The parameter types are deduced from the member pointer, so a new operation needs no code here
  // as long as Fill knows its types. decay_t strips references, and the tuple keeps the values
  // alive during the call.
  template <class... Args>
  void Call(IServerService& server, void (IServerService::*operation)(Args...)) {
    // Braces fix the order of the draws.
    std::apply([&](const auto&... args) { (server.*operation)(args...); }, std::tuple{Make<std::decay_t<Args>>()...});
  }

  template <class List>
  auto Pick(const List& list) {
    // Range leaves out its upper bound, so the size is a valid limit. The list must not be empty.
    // The result is a copy, which lets callers pass temporaries.
    return list[random.Range(0, static_cast<int>(list.size()))];
  }

 private:
  template <class T>
  T Make() {
    T value{};
    if constexpr (std::is_enum_v<T>) {
      // Draws one value from each of three ranges and keeps one of them. Small values are
      // therefore frequent, while -1 and numbers up to 113 also get through, including some that
      // no enumerator has.
      value = static_cast<T>(Pick(std::array{random.Range(0, 5), random.Range(0, 12), random.Range(-1, 114)}));
    } else {
      Fill(value);
    }
    return value;
  }

  void Fill(bool& flag) { flag = random.Range(0, 2); }
  void Fill(uint32_t& word) { word = random.Bits(); }

  void Fill(int& number) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const InventoryCacheMessageEx& bag = *game->runBag;
    // Chooses one of nine groups first and then a number from it, so a long list of IDs does not
    // crowd out the edge cases. The value 1 comes up with a chance of at least 1/9 + 1/45. The
    // keys are read anew on each draw and follow the game as it changes.
    const auto numbers = Pick(std::vector<std::vector<int>>{{1},
                                                            {0, 1, 2, 3, 25},
                                                            {-1, -kMost - 1, kMost, 999},
                                                            game->inventory->WeaponItems().Keys(),
                                                            game->inventory->BoughtWeaponItems().Keys(),
                                                            bag.FragmentItems().Keys(),
                                                            bag.PowerUpItems().Keys(),
                                                            game->state->UnlockMissionItems().Keys(),
                                                            game->state->AchivementMissionItems().Keys()});
    // A group such as the bought weapons may be empty, and Pick cannot draw from an empty list.
    number = numbers.empty() ? 1 : Pick(numbers);
  }

  void Fill(std::string& id) { id = Pick(Pick(ids)); }
  void Fill(ItemData& item) { item = {Make<std::string>(), Make<ItemType>(), Make<int>(), Make<int>()}; }
  void Fill(ConsumeFragementItem& item) { item = {Make<std::string>(), Make<ItemType>(), Make<int>(), Make<int>()}; }

  template <class T>
  void Fill(std::vector<T>& list) {
    // Up to two rounds, each adding one or two copies of the same element. Repeated entries test
    // the rules that must add up a list before they check it.
    for (int left = random.Range(0, 3); left > 0; --left) list.insert(list.end(), random.Range(1, 3), Make<T>());
  }

  template <class Body>
  void Fill(std::shared_ptr<Body>& body) {
    // One body in eight stays null.
    if (random.Range(0, 8) == 0) return;
    body = std::make_shared<Body>();
    // Only these two bodies get contents. Any other type is sent as constructed.
    if constexpr (std::same_as<Body, ItemListMessage>) Fill(body->itemList);
    if constexpr (std::same_as<Body, ConsumeFragmentMessage>) Fill(body->fragmentList);
  }

  Ref<OfflineGame> game;
  RandomStream random{7};
  // Groups are drawn with equal chance whatever their size, and an ID listed twice in a group
  // comes up twice as often.
  const std::vector<std::vector<std::string>> ids{
      {"", "Nothing", "Heart_One", "SmithsCrate", "WellOffer", "WellRob", "Chapter_Prison"},
      {"CharacterA", "CharacterA", "CharacterB", "CharacterB_Skin2"},
      {"CharacterA.S1", "CharacterA.A1", "CharacterA.A3", "CharacterA.A5", "CharacterA.B1"},
      {"Sword_A", "Sword_B", "HeavySword_A", "Cloak_A"},
      {"Fragment_Iron", "Blueprint_Sword_B", "Blueprint_HeavySword_A"},
      {"Normal", "Legend", "Stela_Prison1", "Stela_Prison2", "Crash", "CobwebBomb"},
      Tables().currencyItemDataDictionary.Keys(),
      Tables().powerUpDataDictionary.Keys(),
      Tables().shopDataDic.Keys(),
      Tables().businessmanItemDataDictionary.Keys(),
      Tables().powerUpShopDictionary.Keys()};
};

class WildRequestsTest : public RulesTest {
 protected:
  /// Any amount, count or currency, at any depth.
  static void ExpectNothingNegative() {
    const std::string text = Snapshot();
    for (const std::string name :
         {"Gold", "Soul", "Diamond", "Number", "Count", "Amount", "Level", "CurrentLevelExp"}) {
      // Searches the text for a key followed directly by a minus sign, as in "Gold":-5, which
      // finds it at any depth.
      ASSERT_EQ(text.find('"' + name + "\":-"), std::string::npos) << name;
    }
  }

  /// The whole record in its wire form, in which the server's and the client's classes agree.
  static Bytes Whole(MarkableObject& record) {
    // Marks every field first, so the buffer holds the full record and not just recent changes.
    record.MarkAll();
    return record.GetMessageBuffer().Data();
  }

  void ExpectMirrorsInStep() {
    using JsonExtension::Clone;
    // Equipping a skill and storing a run leave the player's push to the next one.
    Server().GetPlayerData();
    Step();
    // Whole changes the marks of the record it is given, so the server's records are cloned before
    // they are compared.
    const auto bag = Clone(Game().runBag);
    const auto bagMirror = InGameCacheManager::Instance().CacheMessage();
    // A bag without a level ID takes over the mirror's, on the clone only, so this one field does
    // not count as a difference.
    if (bag->CurrentLevelID().empty()) bag->SetCurrentLevelID(bagMirror->CurrentLevelID());
    ASSERT_TRUE(Whole(*Clone(Game().player)) == Whole(*PlayerCharacter::Instance().PlayerMsg()));
    ASSERT_TRUE(Whole(*Clone(Game().inventory)) == Whole(*BagManager::Instance().InventoryMsg()));
    ASSERT_TRUE(Whole(*Clone(Game().state)) == Whole(*BagManager::Instance().StateMsg()));
    ASSERT_TRUE(Whole(*bag) == Whole(*bagMirror));
  }
};

TEST_F(WildRequestsTest, NothingGoesNegativeAndTheMirrorsKeepUpSoak) {
  WildArguments wild(Game());
  using Request = std::pair<std::string, std::function<void()>>;
// Pairs each operation's name with a call that draws new arguments every time it runs. The lambdas
// refer to wild, which must outlive the list.
#define REQUEST(Name, ...) {#Name, [&] { wild.Call(Server(), &IServerService::Name); }},
  const std::vector<Request> requests{SERVER_OPERATIONS(REQUEST)};

  // 400 batches of 25 make 10,000 requests. Purses change in batches 0, 10, 20 and runs start in
  // 5, 15, 25, so each setting lasts for several batches.
  for (int batch = 0; batch < 400; ++batch) {
    // Lean times find the missing checks, and rich ones reach the rules behind them.
    if (batch % 10 == 0) SetPurse(wild.Pick(std::array{0, 90, 50'000}), wild.Pick(std::array{0, 90, 50'000}));
    if (batch % 10 == 5) StartRun();
    std::string sent;
    for (int left = 25; left > 0; --left) {
      const auto [name, send] = wild.Pick(requests);
      sent += name + ' ';
      send();
    }
    // Adds the batch's request names to any failure below, which narrows the cause to 25 requests.
    SCOPED_TRACE(sent);
    Step();
    ASSERT_THAT(TakeErrors(), testing::IsEmpty());
    // A failed ASSERT only leaves the helper it stands in. This wrapper ends the test at the first
    // bad batch.
    ASSERT_NO_FATAL_FAILURE(ExpectNothingNegative());
    ASSERT_NO_FATAL_FAILURE(ExpectMirrorsInStep());
  }
}

}  // namespace
}  // namespace server
