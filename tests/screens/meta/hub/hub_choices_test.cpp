#include <algorithm>

#include "data/mirrors/player_character.h"
#include "foundation/binding/model/command.h"
#include "foundation/binding/registry/binding_manager.h"
#include "player/input/game_input.h"
#include "screens/hero/characters/character_selected_view_model.h"
#include "screens/hero/hub_screens_test.h"
#include "screens/meta/hub/main_menu_player.h"
#include "screens/meta/hub/main_menu_teleporter.h"
#include "shell/game_data_manager.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/scenes/scene_loader_manager.h"

namespace screens {
namespace {

using shell::ScreenManagerEx;

/// The choices that the square offers before a run, each made as a player makes it: the hero and the look at the
/// shrine, the loadout at the rune stone, a talent from the hero selection.
enum class Choice { Hero, Look, Loadout, Talent };

std::string Name(Choice choice) {
  constexpr const char* kNames[] = {"Hero", "Look", "Loadout", "Talent"};
  return kNames[static_cast<int>(choice)];
}

void PrintTo(Choice choice, std::ostream* out) { *out << Name(choice); }

std::vector<std::vector<Choice>> EveryOrder() {
  std::vector<Choice> order{Choice::Hero, Choice::Look, Choice::Loadout, Choice::Talent};
  std::vector<std::vector<Choice>> orders;
  do orders.push_back(order);
  while (std::ranges::next_permutation(order).found);
  return orders;
}

/// The real square, entered through the hero selection that it opens on, by a player with the means to buy a look
/// and a level.
class HubChoicesTest : public HubScreensTest, public testing::WithParamInterface<std::vector<Choice>> {
 protected:
  void SetUp() override {
    SetPurse(5000, 2000);
    Scenes::Load("MainMenu");
    Step(2);
    hub = Scenes::FindObject("UI");
    Press("Choose");
    AwaitTheSquare();
  }

  /// What a tap would reach now whose path ends in `end`.
  static Ref<SceneObject> Pressable(std::string_view end) {
    for (const Ref<SceneObject>& object : UiQueries::Pressable()) {
      if (("/" + object->Path()).ends_with(fmt::format("/{}", end))) return object;
    }
    return nullptr;
  }
  void Press(std::string_view end) {
    ASSERT_TRUE(RunUntil([&] { return Pressable(end) != nullptr; }, 10)) << end << " never becomes pressable";
    Tap(*Pressable(end));
  }
  static std::string Menu() { return ScreenManagerEx::Instance()->GetPeekStateName(); }
  static MainMenuPlayer& Avatar() { return *MainMenuPlayer::Instance(); }
  /// The arrival that every choice of hero replays is skipped, as an impatient player skips it.
  void AwaitTheSquare() {
    ASSERT_TRUE(RunUntil([] { return Menu() == "MainMenu"; }, 5));
    const auto skip = Value(MainMenuPlayer::Instance()).Get("SkipCommand").As<std::shared_ptr<ICommand>>();
    if (skip->CanExecute()) skip->Execute();
    ASSERT_TRUE(RunUntil([] { return Avatar().CurrentStateName() == "IdleState"; }, 6));
  }
  /// Steps into a zone of the square and presses attack there.
  void Use(std::string_view zone, std::string_view menu) {
    Avatar().Self().SetPosition(Scenes::FindObject(zone)->Position() - Vec3{0, 0, 0.6f});
    Step(3);
    Input::PostKey(Key::J, true);
    Step();
    Input::PostKey(Key::J, false);
    ASSERT_TRUE(RunUntil([&] { return Menu() == menu; }, 2)) << zone << " opens no " << menu;
  }

  void Make(Choice choice) {
    switch (choice) {
      case Choice::Hero:
        Use("Shrine", "CharacterSelectedMenu");
        Press("Choose");
        return AwaitTheSquare();
      case Choice::Look:
        Use("Shrine", "CharacterSelectedMenu");
        Tap(*hub->Find("Canvas/Panels/CharacterSelectedMenu/Looks/Cells")->Children().at(1));
        if (!CharacterSelectedViewModel::Instance()->CurrentSkin()->IsUnLocked()) {
          Press("Buy");
          Press("ConfirmPurchaseMessageBox/Window/Body/Yes");
        }
        Press("Choose");
        AwaitTheSquare();
        EXPECT_EQ(data::PlayerCharacter::Instance().CurrentCharacterSkin(), "CharacterA_Skin2");
        return;
      case Choice::Loadout:
        Use("SkillStone", "SkillMainMenu");
        Press("Loadout/Go");
        Press("Save");
        Press("GeneralMessageBox/Window/Body/Yes");
        RunFor(0.5f);
        Press("SkillCollocateMenu/Window/Close");
        Press("SkillMainMenu/Window/Close");
        return AwaitTheSquare();
      case Choice::Talent:
        Use("Shrine", "CharacterSelectedMenu");
        Press("Talents");
        Press("Upgrade");
        Press("A1");
        Press("ConfirmTalentMessageBox/Window/Body/Yes");
        RunFor(0.5f);
        Press("CharacterTalentMenu/Window/Close");
        Press("Choose");
        return AwaitTheSquare();
    }
  }
};

TEST_P(HubChoicesTest, EveryOrderOfTheChoicesEndsInARun) {
  for (const Choice choice : GetParam()) {
    SCOPED_TRACE(Name(choice));
    ASSERT_NO_FATAL_FAILURE(Make(choice));
  }
  Use("Teleporter", "SelectLevelDifficultyPanel");
  EXPECT_EQ(data::PlayerCharacter::Instance().HeartFormat(), "5/5");
  Press("Enter");
  EXPECT_TRUE(RunUntil(
      [] { return shell::GameDataManager::GetInstance()->NextSceneName == shell::SceneLoaderManager::kDungeonScene; },
      6))
      << "the avatar charges on the pad and leaves for the dungeon";
  EXPECT_EQ(data::PlayerCharacter::Instance().HeartFormat(), "4/5") << "the run that starts spends a heart";
  // The dungeon is another screen's, and this build of the square need not reach it.
  TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Orders, HubChoicesTest, testing::ValuesIn(EveryOrder()), [](const auto& info) {
  std::string name;
  for (const Choice choice : info.param) name += Name(choice);
  return name;
});

}  // namespace
}  // namespace screens
