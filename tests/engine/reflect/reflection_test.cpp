/*
 * Exercises reflection on a few small registered types: members reached by name, conversions
 * between values, and JSON in both directions. Item and Sword are used directly through Value and
 * also as the contents of a Bag, so the same descriptions serve calls and saves. The remaining
 * tests cover names taken from compiler signatures and the paths that reading errors carry.
 */
#include <gmock/gmock.h>

#include "engine/reflect/serialize.h"

namespace engine::reflection_test {

enum class Grade : uint8_t { Plain, Fine, Best = 255 };
// The values combine as bits: Hot is 1 and Wet is 2, so "Hot|Far" reads as 1 + 4096 = 4097.
enum class Marks { Invalid = -1, None, Hot, Wet, Far = 4096 };

struct Named {
  static void Describe(Type<Named>& type) { type.Getters<&Named::Title>(); }
  virtual ~Named() = default;
  virtual std::string Title() const { return "none"; }
};

struct Item : Object {
  static void Describe(Type<Item>& type) {
    // A stored getter is written to JSON, as Level is; the plain getter Title of Named can be read
    // by name but does not appear there.
    type.StoredGetters<&Item::Level>();
    type.Setters<&Item::SetLevel>();
    type.Fields<&Item::grade, &Item::note>();
    type.Methods<&Item::Add>();
  }
  int Level() const { return level; }
  void SetLevel(int value) { level = value; }
  // Changes the level and returns the new one, so successive calls in a test build on each other.
  int Add(int a, float b) { return level += a + Round(b); }

  Grade grade = Grade::Plain;
  std::optional<std::string> note;
  int level = 1;
};
REGISTER_TYPE(Item);

struct Sword : Item, Named {
  std::string Title() const override { return "sword"; }
};
REGISTER_TYPE(Sword, Item, Named);

struct Bag {
  static void Describe(Type<Bag>& type) { type.Fields<&Bag::items, &Bag::wait, &Bag::weight, &Bag::marks>(); }

  OrderedMap<int, std::shared_ptr<Item>> items;
  TimeSpan wait;
  float weight = 0.1f;
  Marks marks = Marks::None;
};

TEST(ReflectionTest, MembersAreReachedByNameThroughBasesAndInterfaces) {
  auto sword = std::make_shared<Sword>();
  // Once sword is reset, this value is the only owner and must keep the object alive. It is held
  // as a Named, yet members of Item are reached through it.
  const Value value = std::shared_ptr<Named>(sword);
  sword.reset();
  value.Set("Level", "4");
  EXPECT_EQ(value.Get("Title"), Value("sword"));
  EXPECT_EQ(value.Call("Add", Value::List{1, 2.0f}), Value(7));
  // The missing second argument counts as zero: the level goes from 7 to 7 + 3 = 10.
  EXPECT_EQ(value.Get("Add").Invoke(Value::List{3}), Value(10));
  EXPECT_EQ(value.As<std::shared_ptr<Item>>()->Level(), 10);
  EXPECT_THROW(value.Set("Title", "axe"), ValueError);
  EXPECT_THROW(value.Get("Missing"), ValueError);
}

TEST(ReflectionTest, AValueOfADestroyedObjectIsNull) {
  auto item = std::make_unique<Item>();
  // A value made from a raw pointer does not own the object, but it notices its destruction and
  // reads as null. The method taken from it then throws instead of running.
  const Value value = item.get();
  const Value method = value.Get("Add");
  item.reset();
  EXPECT_TRUE(value.IsNull());
  EXPECT_THROW(method.Invoke(), ValueError);
}

TEST(ReflectionTest, ValuesConvertAmongPrimitivesAndText) {
  EXPECT_EQ(Value(2.5f).As<int>(), 2);
  EXPECT_EQ(Value(1.0f / 3).As<std::string>(), "0.3333333");
  EXPECT_EQ(Value(true).As<std::string>(), "True");
  EXPECT_EQ(Value(Grade::Best).As<std::string>(), "Best");
  EXPECT_EQ(Value(Grade::Best).As<int>(), 255);
  EXPECT_EQ(Value("Hot|Far").As<Marks>(), Marks(4097));
  EXPECT_EQ(EnumName(Marks::Invalid), "Invalid");
  EXPECT_EQ(Value().As<Vec3>(), Vec3(0));
  EXPECT_NE(Value(std::optional<std::string>("")), Value(std::optional<std::string>()));
  // Each of these has no int to become: text without a number, reals and integers out of range,
  // NaN and a vector.
  for (const Value& value : Value::List{"many", 1e20f, NAN, int64_t{1} << 40, Vec2(1)}) {
    EXPECT_THROW(value.As<int>(), ValueError) << value.ToString();
  }
}

TEST(ReflectionTest, JsonKeepsOrderAndWritesNamesOnRequest) {
  Bag bag{.wait = TimeSpan::FromMinutes(10), .marks = Marks::Wet};
  // Key 7 goes in before 2 and must come out first, since the map keeps insertion order. The null
  // pointer keeps its key and is written as null.
  bag.items[7] = std::make_shared<Sword>();
  bag.items[2] = nullptr;
  EXPECT_EQ(WriteJson(bag).Dump(),
            R"({"items":{"7":{"Level":1,"grade":0,"note":null},"2":null},"wait":"00:10:00","weight":0.1,"marks":2})");

  const JsonOptions withNames{.enumNames = true, .typeNames = true};
  const Json json = WriteJson(bag, withNames);
  EXPECT_EQ(json.At("marks"), "Wet");
  Bag typed;
  Bag untyped;
  ReadJson(typed, json, withNames);
  // Without typeNames the sword comes back as a plain Item, the declared type, while the enum name
  // "Wet" is still accepted.
  ReadJson(untyped, json);
  EXPECT_EQ(WriteJson(typed, withNames), json);
  EXPECT_EQ(untyped.items.At(7)->ClassName(), "Item");
}

TEST(ReflectionTest, NamesAreReadFromEitherCompilersSignature) {
  // A value without an enumerator is printed as a cast and yields an empty name, so each name
  // stays at the position of its value. Qualifiers are dropped: ns::G::B_2 gives B_2.
  const struct {
    std::string_view signature;
    std::vector<std::string> names;
  } cases[] = {
      {"const char* engine::SignatureOf() [with auto ...Values = {(G)-1, G::A, ns::G::B_2, (ns::G)3}]",
       {"", "A", "B_2", ""}},
      {"const char *engine::SignatureOf() [Values = <&ns::Item::Level, &Item::note>]", {"Level", "note"}},
      {"const char* engine::SignatureOf() [with auto ...Values = {G::Only}]", {"Only"}},
  };
  for (const auto& [signature, names] : cases) EXPECT_EQ(NamesInSignature(signature), names) << signature;
  // The list never closes, which must throw rather than return the names found so far.
  EXPECT_THROW(NamesInSignature("SignatureOf() [with auto ...Values = {G::A, G::B"), std::out_of_range);
}

TEST(ReflectionTest, RealsReadTheirTextsAndAFaultNamesTheItem) {
  std::vector<float> reals;
  // JSON has no literals for NaN and the infinities, so they travel as strings.
  ReadJson(reals, Json::Parse(R"([1.5, "NaN", "Infinity", "-Infinity"])"));
  ASSERT_EQ(reals.size(), 4u);
  EXPECT_EQ(reals[0], 1.5f);
  EXPECT_TRUE(std::isnan(reals[1]));
  EXPECT_EQ(reals[2], std::numeric_limits<float>::infinity());
  EXPECT_EQ(reals[3], -std::numeric_limits<float>::infinity());
  std::vector<std::vector<float>> rows;
  // Indices count from zero: the faulty text follows eleven numbers in the second row, hence
  // [1][11].
  EXPECT_THAT([&] { ReadJson(rows, Json::Parse(R"([[], [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "much"]])")); },
              testing::ThrowsMessage<JsonError>(testing::StartsWith("[1][11]: ")));
}

TEST(ReflectionTest, SavesSkipUnknownMembersAndNameAFaultyOne) {
  Bag bag;
  // The unknown "future" is skipped, and members absent from the text keep their defaults: weight
  // stays 0.1 and level 1.
  ReadJson(bag, Json::Parse(R"({"future": 1, "items": {"1": {"grade": "Fine"}}})"));
  EXPECT_EQ(std::tuple(bag.weight, bag.items.At(1)->level, bag.items.At(1)->grade), std::tuple(0.1f, 1, Grade::Fine));
  EXPECT_THAT([&] { ReadJson(bag, Json::Parse(R"({"items": {"1": {"Level": []}}})")); },
              testing::ThrowsMessage<JsonError>(testing::StartsWith("items.1.Level: ")));
  EXPECT_THROW(ReadJson(bag, Json::Parse(R"({"items": {"1": {"$type": "Asset"}}})"), {.typeNames = true}), JsonError);
}

}  // namespace engine::reflection_test
