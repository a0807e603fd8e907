/*
 * Checks the text of the item popup for runes: the effect comes first, on a line of its own, and
 * the story follows. Each rune is opened in the one popup instance, read after a step and closed
 * again before the next.
 */
#include "screens/run/detail/item_detail_view_model.h"

#include <gmock/gmock.h>

#include "game_support/game_test.h"

namespace screens {
namespace {

/// The item popup over a new player's game, with the box it opens.
class ItemDetailTest : public foundation::GameTest {
 protected:
  ItemDetailTest() {
    Spawn(R"({
      "/UI": {
        "base": "Shell/Root", "/ViewModels": {"ItemDetailViewModel": {}},
        "/#Panels": {"ScreenManagerEx": {"startState": "Hub"}, "/Hub": {"base": "Shell/Page"}, "/ItemDetailMessageBox": {"base": "Outfit/ItemDetailBox"}}
      }
    })");
    Step(2);
  }
};

TEST_F(ItemDetailTest, ARuneTellsWhatItDoesBeforeItsStory) {
  // (rune, what it does, its story)
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Rune_Ruin", "Critical damage +60%", "The crack is part of the sign."},
      {"Rune_Might", "Melee damage +3", "Warm, like a fist."},
      {"Rune_Hourglass", "Using skills adds 6 melee damage until the next room.", "The sand falls upward in a fight."},
  };
  ItemDetailViewModel& detail = *ItemDetailViewModel::Instance();
  for (const auto& [rune, effect, story] : cases) {
    detail.ViewPickupItemDetail(rune, data::ItemType::Rune, false);
    Step();
    // The line break is part of the expected prefix, so an effect with more text after it on the
    // same line fails.
    EXPECT_THAT(detail.ItemDesc(), testing::StartsWith(std::string(effect) + "\n")) << rune;
    EXPECT_THAT(detail.ItemDesc(), testing::HasSubstr(story)) << rune;
    // Closed and stepped, so that the next rune opens afresh and its text cannot be mistaken for
    // this one's.
    detail.Close();
    Step();
  }
}

}  // namespace
}  // namespace screens
