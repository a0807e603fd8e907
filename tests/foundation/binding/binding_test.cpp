/*
 * Tests bindings from the bottom up: single Binding objects between two wares or a stall and a
 * ware, then views from JSON that find their source by name, then the check that compares binding
 * paths with the source's type. A source registers under a name, contexts waiting for that name
 * bind to it, and they let go when it dies and wait for the next. Many failures are logged and
 * leave the binding inert, so tests collect them with TakeErrors; some malformed paths throw
 * instead.
 */
#include "foundation/binding/bindings/binding.h"

#include "data/texts/localization.h"
#include "engine/assets/content.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/sprites/sprite.h"
#include "foundation/binding/registry/binding_manager.h"
#include "stall.h"

namespace foundation::stall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BindingTest : public StallTest {
 protected:
  // Builds the template and asks each component to check itself, those on inactive objects
  // included. Errors logged during the build are returned as well.
  std::vector<std::string> Check(std::string_view json) {
    const Ref<SceneObject> root = Templates::Build(Json::Parse(json), "Checked");
    for (const auto& component : root->GetComponentsInChildren<Component>(Inactive::Include)) component->CheckContent();
    return TakeErrors();
  }

  // The price differs from the stall's initial Gold of 0, so a value carried over can be told from
  // one left alone.
  Ware target{"", 7};
};

// Both reset flags are set in each case, but a mode resets only the sides it writes to. OneWay
// leaves the source at 3 and clears the target, OneWayToSource clears the source and leaves the
// target at 4, and TwoWay clears both.
TEST_F(BindingTest, EachModeCarriesAndResetsItsOwnDirections) {
  using enum BindingMode;
  using Prices = std::vector<std::pair<int, int>>;
  // The source and the target after binding, a change of the source, a change of the target, and unbinding.
  const std::pair<BindingMode, Prices> cases[] = {
      {OneWay, {{1, 1}, {3, 3}, {3, 4}, {3, 0}}},
      {TwoWay, {{1, 1}, {3, 3}, {4, 4}, {0, 0}}},
      {OneWayToSource, {{2, 2}, {3, 2}, {4, 4}, {0, 4}}},
  };
  for (const auto& [mode, expected] : cases) {
    // Different prices at the start show which side wins on binding: the source's 1, or the
    // target's 2 in OneWayToSource.
    Ware from("", 1), to("", 2);
    Binding binding("Price", to, "Price", {mode, ControlFlags::ResetSourceValue | ControlFlags::ResetTargetValue});
    Prices seen;
    const auto note = [&] { seen.emplace_back(from.Price(), to.Price()); };
    binding.Bind(from), note();
    from.SetPrice(3), note();
    to.SetPrice(4), note();
    binding.Unbind(), note();
    EXPECT_EQ(seen, expected) << EnumName(mode);
  }
}

TEST_F(BindingTest, FollowsItsOwnNameAndBroadcastsUnlessToldNotTo) {
  for (const bool ignoreBroadcast : {false, true}) {
    Binding binding("Gold", target, "Price", {.ignoreBroardcastMessage = ignoreBroadcast});
    binding.Bind(stall);
    // Binding has carried Gold's 0 over. The 7 is put in by hand, so another read of the source
    // would show as 0.
    target.SetPrice(7);
    // Neither another property's name nor an empty one may trigger a read; the broadcast below
    // does, unless it is ignored.
    stall->NotifyPropertyChanged("First");
    stall->NotifyPropertyChanged("");
    EXPECT_EQ(target.Price(), 7);
    stall->NotifyAllPropertiesChanged();
    EXPECT_EQ(target.Price(), ignoreBroadcast ? 7 : 0);
  }
}

TEST_F(BindingTest, ABadPathLeavesItUnbound) {
  // Each of these is logged once. First is null here, so "First.Price" has no object to read Price
  // from.
  for (const auto& [path, error] :
       {std::pair("Silver", "Invalid source path Silver"), std::pair("First.Price", "bindingSource is null"),
        std::pair("", "sourcePath is null")}) {
    Binding binding(path, target, "Price");
    binding.Bind(stall);
    EXPECT_FALSE(binding.IsBound());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
  }
  // These two throw rather than log: the first already when the binding is made, the second only
  // once it is bound.
  EXPECT_THROW(Binding("Selected.x", target, "Price"), std::invalid_argument);
  EXPECT_THROW(Binding("Chosen.Price", target, "Price").Bind(stall), std::invalid_argument);
  Binding("Gold", target, "Weight").Bind(stall);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid target path Weight")));
}

TEST_F(BindingTest, AViewOutlivesItsSourceAndTakesTheNextOfThatName) {
  stall->SetGold(5);
  const Ref<Label> label = View(R"("Label": {}, "TextBinder": "Gold")")->GetComponent<Label>();
  const Ref<Stall> rival = Spawn(R"({"Stall": {}})")->GetComponent<Stall>();
  Step();
  EXPECT_THAT(TakeWarnings(), ElementsAre("Source Stall is already added."));

  // The rival was turned down and never held the name, so its end must not remove the first
  // stall's entry. The 6 arriving at the label proves that.
  Destroy(rival);
  Step();
  stall->SetGold(6);
  EXPECT_EQ(label->Text(), "6");

  Destroy(stall);
  Step();
  EXPECT_FALSE(canvas->GetComponent<IDataContext>()->IsBound());
  // Losing the source leaves the last text standing, until another stall takes the name and the
  // same view follows it.
  EXPECT_EQ(label->Text(), "6");
  Spawn(R"({"Stall": {}})")->GetComponent<Stall>()->SetGold(9);
  Step();
  EXPECT_EQ(label->Text(), "9");

  // The label is changed behind the binding's back while Gold stays 9, so only a forced read of
  // the source can bring the 9 back.
  label->SetText("stale");
  BindingManager::Instance().RefreshSource(BindingManager::Instance().GetSource("Stall"));
  EXPECT_EQ(label->Text(), "9");
}

TEST_F(BindingTest, ASourceThatDiesWithoutLeavingFreesItsName) {
  const Ref<SceneObject> view = View(R"("source": "Offer", "Label": {}, "TextBinder": "Name")");
  for (const char* name : {"Axe", "Bow"}) {
    // The ware dies at the end of each round without being removed as a source. The name has to be
    // free again by then, or the second ware would be refused and "Bow" never shown.
    Ware offer(name);
    BindUtility::AddSource(offer, "Offer");
    EXPECT_EQ(view->GetComponent<Label>()->Text(), name);
  }
}

/// Reads a text in the player's language and announces nothing, as a row of the tables does.
class Sign final : public BindableObject {
 public:
  static void Describe(Type<Sign>& type) { type.Getters<&Sign::Caption>(); }
  std::string Caption() const { return data::Localize(std::string_view("Gold.Name")); }
};
REGISTER_TYPE(Sign, BindableObject);

TEST_F(BindingTest, AShownTextIsReadAgainInANewLanguage) {
  const Ref<SceneObject> view = View(R"("source": "Sign", "Label": {}, "TextBinder": "Caption")");
  Sign sign;
  BindUtility::AddSource(sign, "Sign");
  const Label& label = *view->GetComponent<Label>();
  EXPECT_EQ(label.Text(), "Gold");
  // The sign itself announces nothing, so the change of language must make the binding read
  // Caption again, and at once, as no step follows.
  data::Localization::Instance().SetLanguage(data::Language::CHS);
  EXPECT_EQ(label.Text(), "金币");
}

TEST_F(BindingTest, ABinderThatLacksSomethingSaysSoAndStaysInert) {
  // Spawned outside the canvas, so no data context lies above it. The next view has one but lacks
  // the button.
  Spawn(R"({"Label": {}, "TextBinder": "Gold"})");
  View(R"("ButtonBinder": "BuyCommand")");
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("Failed to find DataContext"), HasSubstr("Require Button Component")));
}

TEST_F(BindingTest, ASpriteConverterHasAStandInForEachKindOfMiss) {
  Content::Mount("assets/Coins.json", R"({"$type": "SpriteTable", "spriteList": ["Icon_jinbi"]})");
  // The image binder finds the converter by the name "Coins" on its own object, and the converter
  // finds the table mounted above.
  const Ref<Image> image = View(R"(
    "SpriteNameConverter": {"converterName": "Coins", "spriteTable": "Coins", "missingSprite": "Icon_lock",
                            "nullSprite": "Icon_key", "emptySprite": "Icon_heart"},
    "Image": {}, "ImageBinder": {"path": "First", "converterName": "Coins"})")
                               ->GetComponent<Image>();
  // In turn: a name in the table, one that is not in it, an empty name and null. The last three
  // are told apart, each with its own sprite.
  const std::pair<Value, const char*> cases[] = {
      {"Icon_jinbi", "Icon_jinbi"}, {"Icon_hun", "Icon_lock"}, {"", "Icon_heart"}, {nullptr, "Icon_key"}};
  for (const auto& [name, sprite] : cases) {
    stall->SetFirst(name);
    EXPECT_EQ(image->GetSprite()->AssetName(), sprite);
  }
}

TEST_F(BindingTest, TheContentCheckFindsWhatTheSourceTypeLacks) {
  // Null means no complaint. Paths are followed through the declared types, so Selected.Name
  // passes without a selected ware. A toggle writes back and therefore fails on a count that can
  // only be read. In the last case the cell's source is a ware, the item type of Wares: A finds
  // Price, B fails on Gold, and C passes because it names the stall again, which leaves one error.
  const std::pair<const char*, const char*> cases[] = {
      {R"("TextBinder": "Gold")", nullptr},
      {R"("TextBinder": "Selected.Name")", nullptr},
      {R"("TextBinder": "Wares.Count")", nullptr},
      {R"("Button": {}, "ButtonBinder": "BuyCommand")", nullptr},
      {R"("TextBinder": "Silver")", "Failed to find property Silver in Stall"},
      {R"("TextBinder": "Selected.Weight")", "Failed to find property Selected.Weight in Stall"},
      {R"("TextBinder": "Gold.Count")", "Failed to find property Gold.Count in Stall"},
      {R"("TextBinder": "CollectionView")", "CollectionView of Stall cannot be read"},
      {R"("Toggle": {}, "ToggleBinder": "Wares.Count")", "Wares.Count of Stall cannot be written"},
      {R"("ImageBinder": "First")", "Require Image Component"},
      {R"("BoolSelector": "First")", nullptr},
      {R"("active": false, "BoolSelector": {"path": "First", "targets": ["."]})", nullptr},
      {R"("active": false, "BoolSelector": "First")", "switches its own object, which is inactive"},
      {R"("source": "Stal")", "No class declares the source Stal"},
      {R"("DataContext": "Ware", "TextBinder": "Gold")", "Failed to find property Gold in Ware"},
      {R"("CollectionBinder": {"collectionPath": "Wares", "viewTemplate": "Cell"},
          "/Cell": {"DataContext": {}, "/A": {"Label": {}, "TextBinder": "Price"}, "/B": {"Label": {}, "TextBinder": "Gold"},
                    "/C": {"source": "Stall", "Label": {}, "TextBinder": "Gold"}})",
       "Failed to find property Gold in Ware"},
  };
  for (const auto& [members, error] : cases) {
    // The members sit on a child below the source, next to a label, so a text binder has its
    // target and the one expected error stands alone.
    const auto errors = Check(fmt::format(R"({{"source": "Stall", "/View": {{"Label": {{}}, {0}}}}})", members));
    if (error) {
      EXPECT_THAT(errors, ElementsAre(HasSubstr(error))) << members;
    } else {
      EXPECT_THAT(errors, IsEmpty()) << members;
    }
  }
}

}  // namespace
}  // namespace foundation::stall
