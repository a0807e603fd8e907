#include "engine/assets/content.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/sprites/sprite.h"
#include "stall.h"

namespace foundation::stall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kCell = R"({
  "rect": "center 300 64", "DataContext": {}, "Image": {}, "Button": {}, "ButtonBinder": "SelectCommand",
  "/Name": {"rect": "fill", "Label": {}, "TextBinder": "Name"}
})";

constexpr const char* kPanel = R"({
  "rect": "fill", "source": "Stall",
  "/Gold": {"rect": "top-left 200 64", "Label": {}, "TextBinder": {"path": "Gold", "formatString": "{0} gold"}},
  "/Icon": {"rect": "top 64 64", "Image": {}, "ImageBinder": "First"},
  "/Choice": {"rect": "top-right 200 64", "Label": {}, "TextBinder": "Selected.Name"},
  "/Buy": {"rect": "bottom 200 64", "Image": {}, "Button": {}, "ButtonBinder": "BuyCommand"},
  "/Shelf": {
    "rect": "center 300 400", "ColumnLayout": {},
    "CollectionBinder": {"collectionPath": "Wares", "collectionViewPath": "CollectionView",
                         "viewTemplate": "@StallCell", "usePool": true}
  }
})";

class ListsTest : public StallTest {
 protected:
  ListsTest() {
    Content::Mount("templates/StallCell.json", kCell);
    Content::Mount("templates/StallPanel.json", kPanel);
    pool = Spawn(R"({"ViewPoolManager": ["."], "ViewPool": {"itemTemplate": "@StallCell", "poolCapacity": 2}})");
    for (const auto& [name, price] : {std::pair("Axe", 30), {"Bow", 10}, {"Cap", 20}}) stall->Stock(name, price);
  }

  Ref<SceneObject> OpenPanel() {
    const Ref<SceneObject> panel = Instantiate(Templates::Load("StallPanel"), canvas);
    Step(2);
    return panel;
  }
  Ref<SceneObject> PlainList(std::string_view path) {
    return View(fmt::format(R"("CollectionBinder": {{"collectionPath": "{0}", "viewTemplate": "@StallCell"}})", path));
  }
  std::vector<std::string> CaptionsNextFrame(const Ref<SceneObject>& list) {
    Step();
    return Captions(*list);
  }

  Ref<SceneObject> pool;
};

TEST_F(ListsTest, AnAuthoredPanelIsDrivenByThePointer) {
  stall->SetGold(25);
  stall->SetFirst("Icon_jinbi");
  const Ref<SceneObject> panel = OpenPanel();
  const Ref<SceneObject> shelf = panel->Find("Shelf"), buy = panel->Find("Buy");
  const auto text = [&](const char* name) { return panel->Find(name)->GetComponent<Label>()->Text(); };
  EXPECT_EQ(panel->Find("Icon")->GetComponent<Image>()->GetSprite()->AssetName(), "Icon_jinbi");
  EXPECT_THAT(Captions(*shelf), ElementsAre("Bow", "Cap"));
  EXPECT_EQ(stall->shelf.Count(), 2);
  EXPECT_EQ(stall->Wares()[0]->Index(), 2);

  Click(buy);
  EXPECT_FALSE(buy->GetComponent<Button>()->Interactable());
  EXPECT_EQ(text("Gold"), "25 gold");

  const Ref<SceneObject> capView = shelf->Child(1);
  Click(capView);
  EXPECT_EQ(text("Choice"), "Cap");
  Click(buy);
  EXPECT_EQ(text("Gold"), "5 gold");
  EXPECT_EQ(text("Choice"), "");
  EXPECT_THAT(Captions(*shelf), IsEmpty());
  EXPECT_EQ(capView->Parent(), pool);

  stall->Stock("Dart", 1);
  Step();
  EXPECT_THAT(Captions(*shelf), ElementsAre("Dart"));
  EXPECT_EQ(capView, &shelf->Child(0));
  Click(capView);
  EXPECT_EQ(text("Choice"), "Dart");
}

TEST_F(ListsTest, APoolKeepsUpToItsCapacityAndNothingOfADestroyedList) {
  stall->SetGold(99);
  Destroy(OpenPanel());
  Step();
  EXPECT_EQ(pool->ChildCount(), 0);
  EXPECT_FALSE(stall->shelf.View());

  const Ref<SceneObject> shelf = OpenPanel()->Find("Shelf");
  stall->wares->Clear();
  Step();
  EXPECT_EQ(pool->ChildCount(), 2);
  EXPECT_EQ(shelf->ChildCount(), 0);
}

TEST_F(ListsTest, ViewsFollowEveryChangeOfTheList) {
  const Ref<SceneObject> list = PlainList("Wares");
  WareList& wares = *stall->wares;
  const Ref<SceneObject> axeView = list->Child(0);

  wares.Sort([](const auto& a, const auto& b) { return a->Price() < b->Price(); });
  stall->NotifyAllPropertiesChanged();
  EXPECT_THAT(Captions(*list), ElementsAre("Bow", "Cap", "Axe"));
  EXPECT_EQ(axeView, &list->Child(2));

  wares.Set(1, std::make_shared<Ware>("Dart"));
  wares.Add(wares[0]);
  EXPECT_THAT(CaptionsNextFrame(list), ElementsAre("Bow", "Dart", "Axe"));
  wares.RemoveAt(3);
  EXPECT_THAT(Captions(*list), ElementsAre("Bow", "Dart", "Axe"));
  wares.RemoveAt(0);
  EXPECT_THAT(Captions(*list), ElementsAre("Dart", "Axe"));

  const auto former = std::exchange(stall->wares, std::make_shared<WareList>());
  stall->Stock("Egg", 1);
  stall->NotifyPropertyChanged("Wares");
  former->Add(std::make_shared<Ware>("Fan"));
  EXPECT_THAT(CaptionsNextFrame(list), ElementsAre("Egg"));

  Destroy(stall);
  EXPECT_THAT(CaptionsNextFrame(list), IsEmpty());
}

TEST_F(ListsTest, APlainListIsReadAgainAtEachAnnouncement) {
  stall->SetFirst(stall->wares->ToVector());
  const Ref<SceneObject> list = PlainList("First");
  stall->SetFirst(stall->wares->GetRange(1, 2));
  EXPECT_THAT(CaptionsNextFrame(list), ElementsAre("Bow", "Cap"));
}

TEST_F(ListsTest, FixedViewsAreLentAgainOrHandedOutOnce) {
  const std::string cells = R"(, "/A": {"base": "StallCell"}, "/B": {"base": "StallCell"})";
  const Ref<SceneObject> lent = View(R"("ConstantViewContainer": {}, "ConstantCollectionBinder": "Wares")" + cells);
  const Ref<SceneObject> once = View(R"("ContainerPreprocess": {}, "ConstantContainerControlBinder": "Wares")" + cells);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Items count is empty."), HasSubstr("Items count is empty.")));

  stall->wares->RemoveAt(0);
  stall->Stock("Dart", 1);
  EXPECT_THAT(Captions(*lent), ElementsAre("Dart", "Bow"));
  EXPECT_THAT(Captions(*once), ElementsAre("Axe", "Bow"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Items count is empty.")));
}

TEST_F(ListsTest, QueuedViewsWaitHiddenForTheirFlight) {
  const Ref<SceneObject> list = View(R"("/Air": {}, "CollectionFlyBinder": {"collectionPath": "Wares",
      "viewTemplate": "@StallCell", "effectContainer": "Air", "useQueue": true, "flyConfig": [".", ".", "."]})");
  EXPECT_THAT(Captions(*list->Find("Air")), ElementsAre("Axe", "Bow"));
  EXPECT_THAT(CaptionsNextFrame(list->Find("Air")), ElementsAre("Axe", "Bow", "Cap"));
}

class VirtualListTest : public ListsTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(VerticalOrNot, VirtualListTest, testing::Bool());

TEST_P(VirtualListTest, HoldsViewsOnlyForTheRowsInSight) {
  const bool vertical = GetParam();
  stall->wares->Clear();
  for (int row = 0; row < 10000; ++row) stall->Stock(std::to_string(row), 0);
  const Ref<SceneObject> list = View(fmt::format(
      R"("rect": "center 250 250", "/Rows": {{"rect": "{0}"}},
         "ScrollView": {{"content": "Rows", "vertical": {1}, "horizontal": {2}}},
         "ListDynamicBinder": {{"path": "Wares", "itemTemplate": "@StallCell", "itemSize": 100, "viewType": "{3}"}})",
      vertical ? "top * 0" : "left 0 *", vertical, !vertical, vertical ? "Vertical" : "Horizontal"));
  const Ref<SceneObject> rows = list->Find("Rows");
  const auto scrollTo = [&](float distance) {
    rows->GetComponent<RectTransform>()->SetAnchoredPosition(vertical ? Vec2(0, distance) : Vec2(-distance, 0));
    return CaptionsNextFrame(rows);
  };
  using testing::UnorderedElementsAre;
  EXPECT_THAT(scrollTo(0), UnorderedElementsAre("0", "1", "2"));
  EXPECT_THAT(scrollTo(150), UnorderedElementsAre("1", "2", "3", "4"));
  EXPECT_THAT(scrollTo(999750), UnorderedElementsAre("9997", "9998", "9999"));
  EXPECT_THAT(scrollTo(500025), UnorderedElementsAre("5000", "5001", "5002"));
  EXPECT_EQ(rows->ChildCount(), 4);

  // Row 5001 now lies in the middle of the viewport.
  Click(list);
  EXPECT_EQ(stall->selected.SourceModel()->Name(), "5001");

  stall->wares->RemoveRange(1, 9999);
  EXPECT_THAT(Captions(*rows), ElementsAre("0"));
  stall->wares->Clear();
  EXPECT_THAT(Captions(*rows), IsEmpty());
}

}  // namespace
}  // namespace foundation::stall
