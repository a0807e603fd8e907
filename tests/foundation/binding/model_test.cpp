#include "engine/core/text.h"
#include "foundation/binding/bindings/bit_array_slim.h"
#include "foundation/binding/collections/observable_dictionary.h"
#include "stall.h"

namespace foundation::stall {
namespace {

class ModelTest : public EngineTest {
 protected:
  void Note(Object&, PropertyName name) { heard.emplace_back(name.IsAll() ? "*" : name.View()); }
  void LeaveAtOnce(Object& sender, PropertyName) {
    dynamic_cast<INotifyPropertyChanged&>(sender).PropertyChanged.Remove(this, &ModelTest::LeaveAtOnce);
  }
  void Listen(const INotifyPropertyChanged& model) { model.PropertyChanged.Add(this, &ModelTest::Note); }
  void StopListening(const INotifyPropertyChanged& model) { model.PropertyChanged.Remove(this, &ModelTest::Note); }
  void ListenBehindOneThatLeaves(const INotifyPropertyChanged& model) {
    model.PropertyChanged.Add(this, &ModelTest::LeaveAtOnce);
    Listen(model);
  }
  std::string Heard() { return Text::Join(std::exchange(heard, {}), " "); }

  std::vector<std::string> heard;
  Ware ware;
};

TEST_F(ModelTest, ASetterAnnouncesItsOwnNameForAChangeOnly) {
  Listen(ware);
  Listen(ware);
  EXPECT_FALSE(ware.SetPrice(0));
  EXPECT_TRUE(ware.SetPrice(5));
  StopListening(ware);
  ware.NotifyAllPropertiesChanged();
  EXPECT_EQ(Heard(), "Price Price *");
}

TEST_F(ModelTest, AViewModelWalksItsLiveListAndACollectionASnapshot) {
  ListenBehindOneThatLeaves(ware);
  ware.SetPrice(1);
  EXPECT_EQ(Heard(), "");
  ware.PropertyChanged.Add(this, [this] { Listen(ware); });
  ware.SetPrice(2);
  EXPECT_EQ(Heard(), "Price Price");

  ObservableList<int> list;
  ListenBehindOneThatLeaves(list);
  list.Add(1);
  EXPECT_EQ(Heard(), "Count");
}

TEST_F(ModelTest, AFailingHandlerEndsTheAnnouncementAfterTheStore) {
  ware.PropertyChanged.Add(this, [] { throw std::runtime_error("no"); });
  Listen(ware);
  EXPECT_THROW(ware.SetPrice(3), std::runtime_error);
  EXPECT_EQ(ware.Price(), 3);
  EXPECT_EQ(Heard(), "");
}

TEST_F(ModelTest, AHandlerMayFreeTheSender) {
  auto owned = std::make_unique<Ware>();
  owned->PropertyChanged.Add(this, [&] { owned.reset(); });
  Listen(*owned);
  owned->NotifyAllPropertiesChanged();
  EXPECT_EQ(Heard(), "");
}

TEST_F(ModelTest, AWrapperAnswersForItsPresentModelOnly) {
  const auto sword = std::make_shared<Ware>("Sword", 7);
  ModelWrapper<Ware> wrapper(sword);
  Listen(wrapper);
  wrapper.ReplaceSource(sword);
  sword->SetPrice(8);
  EXPECT_EQ(Heard(), "* Price");
  EXPECT_EQ(Value(wrapper).Get("Price"), Value(8));

  wrapper.ReplaceSource(nullptr);
  sword->SetPrice(9);
  EXPECT_EQ(Heard(), "*");
  EXPECT_EQ(Value(wrapper).Get("Price"), Value(0));
  EXPECT_EQ(Value(wrapper).Get("ValidSource"), Value(false));
}

TEST_F(ModelTest, AListReportsEachChangeAndThenItsCount) {
  ObservableList<int> list;
  Listen(list);
  list.CollectionChanged.Add(this, [&](const ObservableList<int>::Change& change) {
    heard.push_back(fmt::format("{}+{}-{}={}", change.Action, fmt::join(change.NewItems, ""),
                                fmt::join(change.OldItems, ""), fmt::join(list, "")));
  });
  const std::pair<std::function<void()>, const char*> steps[] = {
      {[&] {
         list.AddRange({3, 1, 4});
       },
       "Add+314-=314 Count"},
      {[&] { list.Insert(1, 5); }, "Add+5-=3514 Count"},
      {[&] { list.Set(0, 9); }, "Replace+9-3=9514 Count"},
      {[&] { list.Sort(); }, "Move+1459-=1459 Count"},
      {[&] { EXPECT_FALSE(list.Remove(7)); }, "Remove+-7=1459 Count"},
      {[&] { list.RemoveRange(1, 2); }, "Remove+-45=19 Count"},
      {[&] { EXPECT_THROW(list.RemoveRange(1, 2), std::out_of_range); }, ""},
      {[&] { list.Clear(); }, "Reset+-= Count"},
      {[&] { list.IsNotifying = false, list.Add(1); }, "Count"},
  };
  for (const auto& [change, notices] : steps) {
    change();
    EXPECT_EQ(Heard(), notices);
  }
}

TEST_F(ModelTest, ADictionaryAnnouncesItsPropertiesFirstAndOnlyForRealChanges) {
  ObservableDictionary<std::string, int> map;
  map.Add("a", 1);
  Listen(map);
  map.CollectionChanged.Add(this, [&](const decltype(map)::Change& change) {
    heard.push_back(EnumName(change.Action));
    for (const auto& [key, value] : change.NewItems) heard.push_back(fmt::format("+{}{}", key, value));
    for (const auto& [key, value] : change.OldItems) heard.push_back(fmt::format("-{}{}", key, value));
  });
  map.Set("a", 1);
  EXPECT_FALSE(map.Remove("b"));
  EXPECT_THROW(map.Add("a", 2), std::invalid_argument);
  EXPECT_EQ(Heard(), "");

  map.Set("a", 2);
  EXPECT_EQ(Heard(), "Count Item[] Keys Values Replace +a2 -a1");
  StopListening(map);
  map.Set("b", 3);
  map.Remove(map.begin()->first);
  map.Clear();
  map.Clear();
  EXPECT_EQ(Heard(), "Add +b3 Remove -a2 Reset");
}

TEST(BitArraySlim, KeepsBitsApartAcrossWords) {
  for (const int length : {32, 33, 70}) {
    BitArraySlim bits(length);
    bits.SetAll(true);
    for (int index = 0; index < length; index += 3) bits.Set(index, false);
    for (int index = 0; index < length; ++index) EXPECT_EQ(bits.Get(index), index % 3 != 0) << index;
    EXPECT_THROW(bits.Get(length), std::out_of_range);
  }
}

}  // namespace
}  // namespace foundation::stall
