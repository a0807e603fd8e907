/*
 * Checks the HUD's attribute flags, its Hp and energy labels and its buff icons. Power-ups and
 * buff models, some built by hand and some taken from tables or templates, go into the view model
 * and the hero's buff context. The tests then read the resulting lists, and count the active
 * objects under the canvas to see that the views followed.
 */
#include "combat/buffs/buff_controller.h"
#include "data/config/game_data_set.h"
#include "engine/ui/graphics/image.h"
#include "game_support/player_test.h"
#include "screens/run/status/buff_controller_data_context.h"
#include "screens/run/status/in_game_attribute_flag_view_model.h"

namespace screens {
namespace {

using data::FlagType;
using data::PowerUpItemData;
using data::PowerUpItemModel;
using data::PowerUpType;

/// The hero with the HUD's flags and buffs over the run's controls.
class StatusTest : public player::PlayerTest {
 protected:
  StatusTest() {
    Spawn(R"({"InGameAttributeFlagViewModel": {}})");
    hud = Spawn(
        R"({"base": "UI/Canvas", "/Status": {"base": "UI/Run/AttributeFlags"}, "/Buffs": {"base": "UI/Run/Buffs"}})");
    Step();
    flags = InGameAttributeFlagViewModel::Instance();
  }

  // Each row carries the same icon name, so flags built here are told apart by their attribute.
  static std::shared_ptr<PowerUpItemModel> PowerUp(PowerUpType type, FlagType flag, std::string attribute,
                                                   float value) {
    auto row = std::make_shared<PowerUpItemData>();
    row->Type = type;
    row->FlagType = flag;
    row->AttributeName = std::move(attribute);
    row->FlagIconName = "Icon_PowerUp12";
    row->Value = value;
    return std::make_shared<PowerUpItemModel>(row);
  }
  static std::shared_ptr<PowerUpItemModel> IconFlag(std::string attribute) {
    return PowerUp(PowerUpType::Attribute, FlagType::Icon, std::move(attribute), 1);
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> ids;
    for (const auto& flag : flags->FlagIconList()) ids.push_back(flag->attributeID);
    return ids;
  }
  // Steps once so that the views can catch up with the list, then counts the active children; an
  // inactive child adds 0.
  int ViewsIn(std::string_view row) {
    Step();
    int active = 0;
    for (const Ref<SceneObject>& child : hud->FindDescendant(row)->Children()) active += child->IsActiveInHierarchy();
    return active;
  }

  Ref<SceneObject> hud;
  Ref<InGameAttributeFlagViewModel> flags;
};

TEST_F(StatusTest, AnAttributeHasOneFlagWhateverTheNumberOfPowerUpsBehindIt) {
  const auto first = IconFlag("DamagePoint");
  const auto second = IconFlag("DamagePoint");
  flags->AddPoweUpFlagItem(*first);
  flags->AddPoweUpFlagItem(*second);
  flags->AddPoweUpFlagItem(*IconFlag("LuckyValue"));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"DamagePoint", "LuckyValue"}));
  EXPECT_EQ(ViewsIn("Flags"), 2);

  const auto stored = flags->FlagIconList()[0];
  // One removal takes the attribute's flag away although two power-ups were added for it, and the
  // removal for the other then finds nothing to change.
  flags->RemoveIconFlags(*second);
  EXPECT_EQ(Shown(), std::vector<std::string>{"LuckyValue"});
  flags->RemoveIconFlags(*first);
  EXPECT_EQ(Shown(), std::vector<std::string>{"LuckyValue"});

  // A flag that returns goes to the end of the list, and it is the same flag as before rather than
  // a new one.
  flags->AddPoweUpFlagItem(*first);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"LuckyValue", "DamagePoint"}));
  EXPECT_EQ(flags->FlagIconList()[1], stored);
  EXPECT_EQ(ViewsIn("Flags"), 2);
}

TEST_F(StatusTest, OnlyAttributePowerUpsWithAnIconFlagShowOne) {
  // Each call misses one condition: the wrong type, no flag, and a label handed straight to the
  // icon path. The last must not switch the Hp label on either.
  flags->AddPoweUpFlagItem(*PowerUp(PowerUpType::Hp, FlagType::Icon, "Hp", 1));
  flags->AddPoweUpFlagItem(*PowerUp(PowerUpType::Attribute, FlagType::None, "DamagePoint", 1));
  flags->AddFlagIconData(*PowerUp(PowerUpType::Attribute, FlagType::Label, "Hp", 1));
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(flags->HpView());
}

TEST_F(StatusTest, ALabelShowsTheBoostAndTheMaximumWithoutIt) {
  SetAttribute("Hp", 120);
  hero->SetHP(120);
  // The 120 already include the boost of 20, so the text sets the current 120 against 120 - 20 =
  // 100.
  flags->AddPoweUpFlagItem(*PowerUp(PowerUpType::Attribute, FlagType::Label, "Hp", 20));
  EXPECT_TRUE(flags->HpView());
  EXPECT_EQ(flags->HpValue(), 20);
  EXPECT_EQ(flags->HpText(), "120/100");
  // Losing health must not hide the boost.
  hero->SetHP(90);
  Step();
  EXPECT_EQ(hud->FindDescendant("HpBoost")->IsActiveInHierarchy(), true);

  flags->AddPoweUpFlagItem(*PowerUp(PowerUpType::Attribute, FlagType::Label, "MagicPoint", 30));
  EXPECT_TRUE(flags->MagicPointView());
  // The same rule for energy: the maximum is shown less the boost of 30.
  EXPECT_EQ(flags->EnergyText(), fmt::format("{0:.0f}/{1:.0f}", hero->Energy(), hero->MaxEnergy() - 30));

  // A label for an attribute other than the two shown must leave both of them alone. Switching Hp
  // off with a boost of 0 then brings the full maximum back into its text, 90/120, and leaves the
  // energy label on.
  flags->AddPoweUpFlagItem(*PowerUp(PowerUpType::Attribute, FlagType::Label, "DamagePoint", 5));
  flags->RefreshLabelView(InGameAttributeFlagViewModel::FlagLableType::Hp, false, 0);
  EXPECT_FALSE(flags->HpView());
  EXPECT_EQ(flags->HpText(), "90/120");
  EXPECT_TRUE(flags->MagicPointView());
}

TEST_F(StatusTest, TheTablesFlagsShowOnTheHud) {
  // The rows come from the loaded tables here, so Init has to run before the first lookup.
  data::GameDataSet::Instance().Init();
  for (const char* id : {"PowerUp10", "PowerUp11", "PowerUp12", "PowerUp13", "PowerUp27", "PowerUp1"}) {
    flags->AddPoweUpFlagItem(PowerUpItemModel(data::GameDataSet::Instance().GetPowerUpData(id)));
  }
  // Six power-ups give three icons and the two labels; the icons keep the order in which they were
  // added.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"DamagePoint", "LuckyValue", "Revive"}));
  EXPECT_TRUE(flags->HpView() && flags->MagicPointView());
  EXPECT_EQ(ViewsIn("Flags"), 3);
}

TEST_F(StatusTest, BuffsThatShareAnIconShowOneUntilTheLastIsGone) {
  const auto icons = hero->GetComponent<BuffControllerDataContext>();
  ASSERT_TRUE(icons);
  const auto buffs = hero->GetComponent<combat::BuffController>();
  buffs->AddBuff(Templates::Load("Buff/Haste"));
  buffs->AddBuff(Templates::Load("Buff/Poison"));
  EXPECT_EQ(icons->BuffList().Count(), 2);
  EXPECT_EQ(ViewsIn("Buffs"), 2);
  // A buff that has just been added starts with its whole time, 1 on the normalized scale.
  EXPECT_EQ(icons->BuffList()[0]->NormalizeTime(), 1);
  const auto icon = hud->FindDescendant("Buffs")->Children().at(0)->Find("Icon")->GetComponent<Image>();
  ASSERT_TRUE(icon->GetSprite());
  EXPECT_EQ(icon->GetSprite(), Sprite::Find("Icon_BuffHaste"));

  // Makes a separate model on each call, so two models can share an icon without being the same
  // object.
  const auto model = [](const char* icon) {
    auto made = std::make_shared<combat::BuffDataModel>();
    made->SetIconName(icon);
    return made;
  };
  const auto first = model("Icon_BuffShield");
  const auto second = model("Icon_BuffShield");
  icons->AddBuffModel(first);
  icons->AddBuffModel(second);
  icons->AddBuffModel(nullptr);
  // Haste and Poison make two entries, both shields share a third, and the null model adds none.
  EXPECT_EQ(icons->BuffList().Count(), 3);
  // The shield's entry stays while the first model still needs it and goes with that one. Removing
  // a model twice, or one that was never added, changes nothing.
  icons->RemoveBuffModel(second);
  EXPECT_EQ(icons->BuffList().Count(), 3);
  icons->RemoveBuffModel(first);
  icons->RemoveBuffModel(first);
  icons->RemoveBuffModel(model("Icon_BuffFire"));
  EXPECT_EQ(icons->BuffList().Count(), 2);

  // Clearing the controller must empty the context's list as well, without a removal for each
  // model.
  buffs->ClearBuff();
  EXPECT_EQ(icons->BuffList().Count(), 0);
  EXPECT_EQ(ViewsIn("Buffs"), 0);
}

}  // namespace
}  // namespace screens
