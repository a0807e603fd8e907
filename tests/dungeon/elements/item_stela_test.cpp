#include "dungeon/elements/item_stela.h"

#include <set>

#include "data/config/game_data_set.h"
#include "data/mirrors/bag_manager.h"
#include "data/texts/localization.h"
#include "game_support/run_test.h"
#include "screens/run/detail/item_detail_view_model.h"
#include "shell/hints/toast_view_model.h"
#include "shell/level/level_state_machine.h"

namespace dungeon {
namespace {

/// A stela beside the hero, in the first room of a run.
class ItemStelaTest : public RunTest {
 protected:
  ItemStelaTest() { StartAt(); }

  Ref<ItemStela> PlaceStela() {
    const Ref<ItemStela> stela =
        Instantiate(Templates::Load<ItemStela>("Loot/Stela"), hero->Self().Position() + Vec3(1.5f, 0, 0), kNoRotation);
    Step();
    return stela;
  }

  static std::set<std::string> OwnedPieces() {
    const std::vector<std::string> owned = data::BagManager::Instance().StelaItemDictionary().Keys();
    return {owned.begin(), owned.end()};
  }

  static std::string Toast() { return shell::ToastViewModel::Instance()->Description(); }

  /// Throws unless the stela asked nothing of the server.
  void ExpectNothingAsked() { EXPECT_THROW(Await(Facade().ReplyCollectStelaItemEvent), std::runtime_error); }
};

// Each new stone that is read collects a piece that the player lacks, and the pick-up shows that piece; a stone that
// has been read refuses. Once the player has every piece, a stone says so and asks nothing.
TEST_F(ItemStelaTest, EachReadingCollectsAndShowsAPieceThatThePlayerLacks) {
  const data::GameDataSet& tables = data::GameDataSet::Instance();
  const int pieces = tables.stelaDataDictionary.Count();
  ASSERT_GE(pieces, 2);
  for (int found = 0; found < pieces; ++found) {
    const std::set<std::string> before = OwnedPieces();
    const Ref<ItemStela> stela = PlaceStela();
    stela->ExcuteAction();
    const auto [result, itemID] = Await(Facade().ReplyCollectStelaItemEvent);
    SCOPED_TRACE(itemID);
    ASSERT_EQ(result, server::InventoryResult::Success);
    EXPECT_FALSE(before.contains(itemID));
    Step();
    std::set<std::string> expected = before;
    expected.insert(itemID);
    EXPECT_EQ(OwnedPieces(), expected);
    screens::ItemDetailViewModel& detail = *screens::ItemDetailViewModel::Instance();
    EXPECT_EQ(detail.ItemName(), tables.GetStelaItemData(itemID)->ItemName);

    stela->ExcuteAction();
    EXPECT_EQ(Toast(), data::Localize(data::TranslationID::StelaToastMessage));
    ExpectNothingAsked();
    detail.Close();
    shell::LevelStateMachine::Instance()->ChangeState(shell::LevelStateMachine::kNormalState);
    Destroy(stela->Self());
  }
  PlaceStela()->ExcuteAction();
  EXPECT_EQ(Toast(), data::Localize(data::TranslationID::FindedAllStela));
  ExpectNothingAsked();
  EXPECT_EQ(OwnedPieces().size(), size_t(pieces));
}

}  // namespace
}  // namespace dungeon
