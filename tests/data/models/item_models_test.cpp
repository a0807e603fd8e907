/*
 * Checks the numbers, texts, notices and red points that item models derive from records, tables
 * and the purse. The fixture owns one weapon record under ID 1, and Sword() pushes pending changes
 * before it returns the model, while tests on other records call Push themselves. Handbook tests
 * then cover what is named, lit or drawn black. The closing tests read properties through
 * reflection, so that a getter that throws is found without a test of its own.
 */
#include "data/bodies/game_bodies.h"
#include "data/mirrors/mirror_test.h"
#include "data/models/attributes/attributes_category_item_model.h"
#include "data/models/gear/equipment_item_model.h"
#include "data/models/gear/upgrade_material_item.h"
#include "data/models/handbook/handbook_enemy_item_model.h"
#include "data/models/handbook/handbook_gear_models.h"
#include "data/models/handbook/handbook_model.h"
#include "data/models/handbook/handbook_stela_chapter_item_model.h"
#include "data/models/items/fragment_item_model.h"
#include "data/models/items/power_up_item_model.h"
#include "data/models/offers/advertisement_item_model.h"
#include "data/red_points/red_point_manager.h"
#include "engine/assets/asset.h"
#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace data {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class ItemModelTest : public MirrorTest {
 protected:
  // Pushes first, so a test can change the record or the purse and read the result in one
  // expression. A model or row held from earlier is up to date only after the next push.
  WeaponItemModel& Sword() {
    Push();
    return *Bag().WeaponDictionary().At(1);
  }

  // Sets a whole new wrap, because a wrap is marked as changed by identity: an affix added to the
  // wrap the sword already holds would not be sent.
  void RollAffix(float damage) {
    const auto affixes = std::make_shared<WeaponAttributeWrap>();
    Give(affixes->AttributeAffix, "DamagePointAffix").SetBaseValue(damage);
    sword.SetAffixWrapData(affixes);
  }

  /// One marker counts the one category.
  std::function<bool()> RedPoint(std::string_view category) {
    // The doubled braces are escapes for fmt. The manager has to exist before the models under
    // test report to it, so tests call this first.
    Spawn(fmt::format(R"({{"RedPointManager": {{"observerArray": [{{"observer": "SkillUpgradeIcon"}}],
        "itemArray": [{{"category": "{}", "observerNodes": ["SkillUpgradeIcon"]}}]}}}})",
                      category));
    // Asks the manager anew at each call, so one returned function serves before and after later
    // pushes.
    return [] { return data::RedPointManager::Instance()->IsLit(data::ObserverType::SkillUpgradeIcon); };
  }

  // Created with the fixture, so each test here starts with this weapon in the inventory, not yet
  // pushed.
  WeaponItem& sword = GiveWeapon(1, "Sword_A");
};

TEST_F(ItemModelTest, AWeaponSumsItsLevelItsAffixesAndItsCharacteristic) {
  RollAffix(2);
  EXPECT_FLOAT_EQ(Sword().GetAttributeValue("DamagePoint"), 12 + 2);
  EXPECT_EQ(Sword().CharacteristicDesc(), "");
  // The base row leaves the affix out: it starts from 12, not from the total of 14.
  EXPECT_THAT(Sword().BaseAttributeList()[0]->CurrentNextDesc(), EndsWith("12 → 13.5"));

  // A second roll replaces the first, so the total is 12 + 3 and not 12 + 2 + 3.
  RollAffix(3);
  sword.CharacteristicItem()->SetItemID("Keen");
  EXPECT_FLOAT_EQ(Sword().GetAttributeValue("DamagePoint"), 12 + 3);
  EXPECT_FLOAT_EQ(Sword().GetAttributeValue("CriticalPropability"), 0.08f + 0.08f);
  EXPECT_EQ(Sword().AffixCharacteristicList().Count(), 2);

  runBag.SetCurrentLevelID("Legend");
  Push();
  sword.SetLevel(3);
  // The step from 12 to 13.5 seen above, taken twice, gives 15 at level 3. The affix of 3 is added
  // on top and does not grow with the level.
  EXPECT_FLOAT_EQ(Sword().GetAttributeValue("DamagePoint"), 15 + 3);
  EXPECT_THAT(Sword().CharacteristicColorDesc(), HasSubstr("<color=#FF7E00FF>16%</color>"));
}

TEST_F(ItemModelTest, AnUpgradeIsPricedByTheLevelAndFollowsThePurse) {
  sword.SetLevel(3);
  // One short of the price of 110, so the amount held is written in red.
  player.SetSoul(109);
  // Sword() pushes before Watch starts, which keeps the level and the first purse out of the
  // notices.
  Watch(Sword());
  EXPECT_EQ(Sword().GetUpgradeFragmentData()->fragmentList.size(), 3u);
  EXPECT_EQ(Sword().UpgradeCostFormat(),
            R"(<color="#00000000"><quad name=Icon_hun size=70 /></color><color=#FF0000FF>109</color>/110)");

  player.SetGold(500);
  // Gold and soul reach the model in the same push, and the exact match below allows one notice
  // for each of the two cost properties.
  player.SetSoul(110);
  EXPECT_TRUE(Sword().UpgradeCostEnough());
  EXPECT_THAT(notices, ElementsAre("UpgradeCostEnough", "UpgradeCostFormat"));
}

TEST_F(ItemModelTest, AMaterialGainedLaterAllowsTheUpgradeOnceItIsListed) {
  EXPECT_FALSE(Sword().IsMaterialEnough());
  FragmentItem& iron = Give(inventory.FragmentItems(), "Fragment_Iron");
  iron.SetNumber(3);
  // Sword() sends the 3 iron here, and the list is fetched before the check is repeated. The row
  // is kept to see that it follows later changes.
  const auto material = (*Sword().GetMaterialList())[0];
  EXPECT_EQ(material->ConsumeDesc(), "3/3");
  EXPECT_TRUE(Sword().IsMaterialEnough());
  EXPECT_TRUE(Sword().IsShowRedPoint());

  iron.SetNumber(2);
  // This check must come before the row is read again, since its Sword() call is what pushes the
  // 2.
  EXPECT_FALSE(Sword().IsMaterialEnough());
  EXPECT_EQ(material->ConsumeDesc(), "<color=#FF0000FF>2</color>/3");
}

TEST_F(ItemModelTest, AtTheHighestLevelNothingMoreIsPromised) {
  // Plenty of each material, so a shortage cannot be what keeps the red point dark at the highest
  // level.
  for (const char* id : {"Fragment_Iron", "Fragment_Amber", "Fragment_Pearl"})
    Give(inventory.FragmentItems(), id).SetNumber(999);
  sword.SetLevel(6);
  // Called only so that the materials are listed before the check; the result is not needed.
  Sword().GetMaterialList();
  EXPECT_TRUE(Sword().IsMaterialEnough());
  EXPECT_FALSE(Sword().IsShowRedPoint());
  EXPECT_THAT(Sword().BaseAttributeList()[0]->CurrentNextDesc(), testing::Not(HasSubstr("→")));
}

TEST_F(ItemModelTest, ASuitNeedsAllItsPieces) {
  // Builds a model straight from a table row at level 1, with no record and no push behind it.
  const auto piece = [](const char* id) { return EquipmentItemModel(Tables().GetWeaponItemData(id), 1); };
  EquipmentItemModel mask = piece("Mask_A");
  mask.UpdateSuitCount(piece("Cloak_A"), piece("Stamp_A"));
  EXPECT_TRUE(mask.SuitEffectEnabled());
  // The count is taken afresh at each call: a cloak of another suit and an empty model leave only
  // the mask itself, hence 1/3 and not a sum with the earlier pieces.
  mask.UpdateSuitCount(piece("Cloak_B"), EquipmentItemModel());
  EXPECT_FALSE(mask.SuitEffectEnabled());
  EXPECT_EQ(mask.SuitCountDesc(), "(1/3)");
}

TEST_F(ItemModelTest, ASkillFollowsItsCard) {
  SkillItem& card = Give(inventory.SkillItems(), "CobwebBomb");
  card.SetLevel(1);
  Push();
  // Taken at level 1 and kept, so the checks below show that the same model follows its card.
  const auto skill = Bag().SkillDictionary().At("CobwebBomb");
  card.SetLevel(3);
  card.SetNumber(3);
  player.SetSoul(200);
  Push();
  // The damage is 20 and then 25 in the test of composed abilities below; one more step of 5 gives
  // 30 at level 3.
  EXPECT_EQ(skill->GetAttributeValue("SkillDamage"), 30);
  EXPECT_THAT(skill->Description(), testing::AllOf(HasSubstr("<color=#B93030FF>30</color>"), HasSubstr(">100%<")));
  EXPECT_EQ(skill->UpgradeCost(), "3/4");
  // Three cards of the four needed: 3 / 4 = 0.75.
  EXPECT_EQ(skill->UpgradeFillAmount(), 0.75f);
  EXPECT_FALSE(skill->IsShowRedPoint());

  // More cards than needed are shown as 4/4, so the text does not tell how many are held.
  card.SetNumber(7);
  Push();
  EXPECT_EQ(skill->UpgradeCost(), "4/4");
  EXPECT_TRUE(skill->IsShowRedPoint());
  // One below the 200 that lit the red point, with the cards unchanged: cards and soul must both
  // suffice.
  player.SetSoul(199);
  Push();
  EXPECT_FALSE(skill->IsShowRedPoint());
}

TEST_F(ItemModelTest, TwoComposedAbilitiesShareALine) {
  // A copy, so that the changed formats do not leak into the shared table and other tests.
  const auto row = std::make_shared<SkillItemData>(*Tables().GetSkillItemData("CobwebBomb"));
  row->ComposedAttributes = {"CobwebBomb.Damage", "CobwebBomb.Share"};
  // Each ability fills two places, its present and its next value: 20 and 25 for the damage, 100%
  // twice for the share. The simple format takes the present values alone, so there the share is
  // place 1.
  row->ComposedFormater = "{0}>{1} and {2:0%}>{3:0%}";
  row->ComposedSimpleFormater = "{0}+{1:0%}";
  // The joint line is found under the first of the composed abilities.
  const auto line = SkillItemModel(row, true).AttributeDic().At("CobwebBomb.Damage");
  EXPECT_EQ(line->SimpleValue(), "20+100%");
  EXPECT_THAT(line->CurrentNextDesc(), HasSubstr("20>25 and 100%>100%"));
}

TEST_F(ItemModelTest, ABlueprintShowsARedPointWhileItCanBePaidFor) {
  const auto isLit = RedPoint("WeaponComposeItem");
  Give(inventory.FragmentItems(), "Blueprint_HeavySword_A").SetNumber(1);
  // One below the price: 79 leaves the marker dark and 80 lights it.
  player.SetSoul(79);
  Push();
  // Needs the push above, which brings the stack's model into the dictionary.
  const BlueprintItemModel blueprint(*Bag().FragmentDictionary().At("Blueprint_HeavySword_A"));
  EXPECT_FALSE(isLit());
  player.SetSoul(80);
  Push();
  EXPECT_TRUE(isLit());
  // The stack stays in the inventory with nothing in it, and that alone must put the marker out
  // even though the soul still suffices.
  inventory.FragmentItems().At("Blueprint_HeavySword_A")->SetNumber(0);
  Push();
  EXPECT_FALSE(isLit());
}

TEST_F(ItemModelTest, AnAttributeShowsWhatAPowerUpAddsApart) {
  AttributeItemModel health({.attributeID = "Hp"});
  // The value already includes what the power-ups add, so the base is shown as 150 - 30 = 120.
  health.SetAttributeValue(150);
  health.UpdateAdditionView(std::array{std::make_shared<PowerUpItemModel>(Tables().GetPowerUpData("PowerUp12")),
                                       std::make_shared<PowerUpItemModel>(Tables().GetPowerUpData("PowerUp10"))});
  EXPECT_EQ(health.AdditionBaseValue() + "+" + health.AdditionFormat(), "120+30");
  health.UpdateAdditionView({});
  EXPECT_FALSE(health.VisibleAddition());
}

TEST_F(ItemModelTest, ATalentBranchListsOnlyTheSumsThatAreNotZero) {
  struct Talent : Object, IClassfiedAttributeModifier {
    // Adds to the value the row has so far, so several modifiers sum up.
    void Modify(AttributeItemModel& row) override { row.UpdateCurrentValueWithoutView(row.AttributeValue() + 8); }
  } first, second;
  AttributesCategoryItemModel branch(Tables().talentCategoryList[0], nullptr);
  // The first talent is added twice but counts once: the sum is 8 + 8 = 16, not 24.
  for (Talent* talent : {&first, &second, &first}) branch.AddModifer("Hp", talent);
  branch.RefreshValue();
  EXPECT_THAT(branch.AttributeList()[0]->ValueDescription(), EndsWith("<color=#FF7E00FF>+16</color>"));

  // One removal each is enough, also for the talent that was added twice. The sum is then zero and
  // the row leaves the list at the refresh.
  for (Talent* talent : {&first, &second}) branch.RemoveModifer("Hp", talent);
  branch.RefreshValue();
  EXPECT_TRUE(branch.AttributeList().IsEmpty());
}

TEST_F(ItemModelTest, ARewardOfCurrencyCountsItsBundles) {
  // Two bundles of 100 make 200. For a weapon the same argument gives a count of 0.
  EXPECT_EQ(RewardItemModel("Gold_Purse", ItemType::Currency, 2).Count(), 200);
  EXPECT_EQ(RewardItemModel("Sword_A", ItemType::Weapon, 2).Count(), 0);
}

TEST_F(ItemModelTest, TheHandbookNamesOnlyWhatHasBeenFound) {
  HandbookItem& kills = Give(state.HandbookItems(), "Goblin");
  Push();
  const HandbookEnemyItemModel goblin(Tables().GetHandbookItemData("Goblin"));
  // A record exists by now, but its count is 0, so the name stays hidden until the first kill.
  EXPECT_EQ(goblin.ItemName(), "???");
  kills.SetCount(1);
  Push();
  EXPECT_NE(goblin.ItemName(), "???");
  // The fixture's sword was sent by the pushes above, which makes it found; no heavy sword was
  // given.
  EXPECT_TRUE(HandbookWeaponItemModel(Tables().GetHandbookItemData("Sword_A")).IsGain());
  EXPECT_FALSE(HandbookWeaponItemModel(Tables().GetHandbookItemData("HeavySword_A")).IsGain());

  ASSERT_EQ(goblin.BaseAttributeList().Count(), 2);
  // The row at position 1 carries index 2, so the rows are numbered from one.
  EXPECT_EQ(goblin.BaseAttributeList()[1]->AttributeIndex(), 2);
  EXPECT_FLOAT_EQ(goblin.BaseAttributeList()[1]->AttributeFillValue(), 4.f / 8);
}

TEST_F(ItemModelTest, AChapterWithANewStelaShowsARedPointUntilItIsOpened) {
  const auto isLit = RedPoint("HandbookStelaChapterItem");
  StelaItem& stela = Give(inventory.StelaItems(), "Stela_Prison2");
  // Two of the same stela do not raise the chapter's progress, which reads 1/2.
  stela.SetCount(2);
  stela.SetIsNew(true);
  Push();
  HandbookStelaChapterItemModel chapter(Tables().GetHandbookItemData("Chapter_Prison"));
  EXPECT_EQ(chapter.FillAmountView(), "1/2");
  EXPECT_TRUE(isLit());
  // Takes effect at once, without a push.
  chapter.SetIsSelected(true);
  EXPECT_FALSE(isLit());
}

TEST_F(ItemModelTest, AThingNotYetFoundIsDrawnBlackAndGetsItsColoursBack) {
  const auto figure = Spawn(R"({"base": "Figure/Goblin", "HandbookModel": {"blackMaterial": "Material/Silhouette"}})");
  const auto renderer = figure->GetComponentInChildren<MeshRenderer>();
  const auto own = renderer->SharedMaterial();
  // Darkening twice is the point: if the second call noted the black material as the figure's own,
  // the last step would bring black back.
  for (const bool black : {true, true, false}) {
    figure->GetComponent<HandbookModel>()->SetBlackMaterial(black);
    EXPECT_EQ(renderer->SharedMaterial() != own, black);
  }
}

TEST_F(ItemModelTest, ATemplatesStoredListSaysWhichRenderersDarkenAndWhatGivesTheirColoursBack) {
  // The stored original differs from what the blade wears now, so the test can tell which of them
  // is restored. The entry in blackMaterials likewise differs from blackMaterial, and the blade
  // must take the former.
  const auto piece = Spawn(R"({
    "HandbookModel": {
      "blackMaterial": "Material/Silhouette", "configs": [{"meshRenderer": "/Blade", "originalMaterial": ["Material/Item"]}],
      "blackMaterials": ["Material/Ghost"]
    },
    "/Blade": {"MeshRenderer": {"material": "Material/Scenery"}}, "/Glow": {"MeshRenderer": {"material": "Material/Additive"}}
  })");
  const auto blade = piece->Find("Blade")->GetComponent<MeshRenderer>();
  const auto glow = piece->Find("Glow")->GetComponent<MeshRenderer>();
  const auto silhouette = piece->GetComponent<HandbookModel>();
  silhouette->SetBlackMaterial(true);
  EXPECT_EQ(blade->SharedMaterial(), Assets::Load<Material>("Material/Ghost"));
  EXPECT_EQ(glow->SharedMaterial(), Assets::Load<Material>("Material/Additive")) << "a renderer that it does not list";
  silhouette->SetBlackMaterial(false);
  EXPECT_EQ(blade->SharedMaterial(), Assets::Load<Material>("Material/Item"));
  // Drops the stored list and notes the renderers present, after which the glow is darkened too,
  // with blackMaterial.
  silhouette->Init();
  silhouette->SetBlackMaterial(true);
  EXPECT_EQ(glow->SharedMaterial(), Assets::Load<Material>("Material/Silhouette")) << "noted afresh, every renderer";
}

TEST_F(ItemModelTest, TheHandbooksCreaturesGearAndRunesHaveSilhouettes) {
  for (const char* preview :
       {"Figure/Goblin", "Showcase/Sword_A", "Showcase/Mask_A", "Showcase/Gun", "Showcase/Rune/Rune_Besom"}) {
    SCOPED_TRACE(preview);
    const auto piece = Spawn(fmt::format(R"({{"base": "{}"}})", preview));
    const auto silhouette = piece->GetComponent<HandbookModel>();
    // An assertion that ends the test, since the pointer is used right after it.
    ASSERT_TRUE(silhouette);
    silhouette->SetBlackMaterial(true);
    for (const Ref<MeshRenderer>& mesh : piece->GetComponentsInChildren<MeshRenderer>()) {
      EXPECT_EQ(mesh->SharedMaterial(), Assets::Load<Material>("Material/Silhouette"));
    }
    // Sprites are darkened through their colour, and meshes through their material.
    for (const Ref<SpriteRenderer>& mark : piece->GetComponentsInChildren<SpriteRenderer>()) {
      EXPECT_EQ(mark->GetColor(), kBlack);
      silhouette->SetBlackMaterial(false);
      EXPECT_EQ(mark->GetColor(), kWhite);
    }
  }
}

// Goes through the type's reflected members and skips those that cannot be read. A getter that
// throws is reported by its name and the loop goes on.
void ReadEveryProperty(const Value& model, const TypeInfo& type) {
  for (const Member& member : type.Members()) {
    if (member.CanGet()) EXPECT_NO_THROW(member.Get(model)) << member.name;
  }
}

// The fold makes one default wrapper, with no model in it, for each type in the list.
template <class... Model>
void ReadEmptyWrappers() {
  (ReadEveryProperty(std::make_shared<ModelWrapper<Model>>(), TypeOf<ModelWrapper<Model>>()), ...);
}

TEST_F(ItemModelTest, EveryPropertyOfAnEmptyWrapperCanBeRead) {
  ReadEmptyWrappers<WeaponItemModel, EquipmentItemModel, SkillItemModel, RewardItemModel, AdvertisementItemModel,
                    HandbookWeaponItemModel, HandbookEquipmentItemModel, HandbookStoneItemModel, HandbookEnemyItemModel,
                    HandbookStelaChapterItemModel>();
  // Bindings may read a wrapper before it has a model, so its properties answer with plain
  // defaults instead of throwing.
  const Value empty = std::make_shared<WeaponItemModelWrapper>();
  EXPECT_FALSE(empty.Get("IsMaxLevel").As<bool>());
  EXPECT_EQ(empty.Get("NextLevel").As<int>(), 0);
  EXPECT_EQ(empty.Get("GradeIconNameInCharacterTable").ToString(), "BG_zhuangbeidi");
}

TEST_F(ItemModelTest, EveryShippedSkillAndPieceOfGearCanBeShown) {
  for (const auto& [id, row] : Tables().skillItemDataDictionary) {
    ReadEveryProperty(std::make_shared<SkillItemModel>(row), TypeOf<SkillItemModel>());
  }
  for (const auto& [id, row] : Tables().weaponItemDataDictionary) {
    // Gear is shown at the initial level its own row gives.
    ReadEveryProperty(std::make_shared<WeaponItemModel>(row, row->InitLevel), TypeOf<WeaponItemModel>());
  }
  // Not throwing is not enough: the rows must also be shown without a logged warning.
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace data
