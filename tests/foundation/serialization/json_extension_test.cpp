/*
 * Sends values through JSON text, files and BSON and checks what comes back, then compares an MD5
 * digest in both letter cases. The small pet types exist to show when a type name inside the text
 * decides which class is built. Malformed input is expected to end in JsonError, and a file that
 * is not there in FileError.
 */
#include "foundation/serialization/json_extension.h"

#include "foundation/serialization/file_utility.h"
#include "foundation/serialization/hash_utility.h"
#include "foundation/values/grid.h"
#include "support/engine_test.h"

namespace foundation {

struct JsonPet : Object {};
struct JsonDog : JsonPet {};
struct JsonBomb : Object {};
REGISTER_TYPE(JsonPet);
// The base named here is what lets a JsonDog stand where a JsonPet is declared; JsonBomb is
// registered without one.
REGISTER_TYPE(JsonDog, JsonPet);
REGISTER_TYPE(JsonBomb);

namespace {

using namespace JsonExtension;
using JsonExtensionTest = EngineTest;

constexpr Point kCorner{1, 2, Direction::West};

TEST_F(JsonExtensionTest, MessagesHoldNumbersAndFilesHoldNames) {
  EXPECT_EQ(ToJson(kCorner), R"({"x":1,"y":2,"direction":3})");

  const std::string path = settings.dataDirectory + "/new/corner.json";
  FileUtility::SaveToJson(kCorner, path);
  EXPECT_THAT(*Files::Read(path), testing::HasSubstr("\n  \"direction\": \"West\""));
  EXPECT_EQ(FileUtility::LoadFromJson<Point>(path), kCorner);
  EXPECT_THROW(FileUtility::LoadFromJson<Point>(path + "x"), FileError);

  std::vector<std::string> files;
  // The second pass hands in the vector that the first has filled, and the path must still be
  // listed once.
  for (int pass = 0; pass < 2; ++pass) FileUtility::GetFileListFromDirectory(settings.dataDirectory, files);
  EXPECT_THAT(files, testing::ElementsAre(path));
}

TEST_F(JsonExtensionTest, PopulatingKeepsWhatIsNotMentioned) {
  Point point = kCorner;
  // y becomes 7, x and direction keep their old values, and the unknown member "later" is passed
  // over.
  PopulateFromJson(point, R"({"y": 7, "later": true})");
  EXPECT_EQ(point, (Point{1, 7, Direction::West}));
  EXPECT_THROW(PopulateFromJson(point, "{} {}"), JsonError);
}

TEST_F(JsonExtensionTest, BsonCarriesListsAndNull) {
  const std::vector points{kCorner, Point::East};
  EXPECT_EQ(FromBsonCollection<std::vector<Point>>(ToBson(points)), points);
  EXPECT_EQ(FromBson<std::shared_ptr<Point>>(ToBson(std::shared_ptr<Point>())), nullptr);

  using Corners = OrderedMap<int, Point>;
  // Key 3 goes in before key 1, so a container that sorted its keys would fail the order checks
  // below.
  const Corners corners{{3, kCorner}, {1, Point::East}};
  const Bytes pairs = ToBsonDictionary(corners);
  EXPECT_EQ(Json::FromBson(pairs).Dump(), R"({"0":{"Key":3,"Value":{"x":1,"y":2,"direction":3}},)"
                                          R"("1":{"Key":1,"Value":{"x":1,"y":0,"direction":0}}})");
  EXPECT_THAT(FromBsonDictionary<Corners>(pairs).Keys(), testing::ElementsAre(3, 1));
  EXPECT_TRUE(FromBsonDictionary<Corners>({}).IsEmpty());
  // Both pairs have key 1, and such a document must be refused.
  const Json twice = Json::Array{Json::Members{{"Key", 1}, {"Value", nullptr}}, Json::Members{{"Key", 1}}};
  EXPECT_THROW(FromBsonDictionary<Corners>(twice.ToBson()), JsonError);
}

TEST_F(JsonExtensionTest, ATypeNameIsHeededOnlyWithinTheDeclaredType) {
  using Pet = std::shared_ptr<JsonPet>;
  const Pet dog = std::make_shared<JsonDog>();
  EXPECT_EQ(FromJsonWithTypeName<Pet>(ToJsonWithTypeName(dog))->ClassName(), "JsonDog");
  EXPECT_EQ(Clone(dog)->ClassName(), "JsonPet");
  EXPECT_EQ(FromJson<Pet>(R"({"$type": "JsonDog"})")->ClassName(), "JsonPet");
  // JsonBomb is a registered type but no JsonPet, while Unheard is not registered here; both must
  // throw.
  for (const char* text : {R"({"$type": "JsonBomb"})", R"({"$type": "Unheard"})"}) {
    EXPECT_THROW(FromJsonWithTypeName<Pet>(text), JsonError) << text;
  }
}

TEST(HashUtility, VerifiesInEitherCase) {
  EXPECT_TRUE(HashUtility::VerifyMD5Hash("abc", "900150983CD24FB0D6963F7D28E17F72"));
  EXPECT_FALSE(HashUtility::VerifyMD5Hash("abd", "900150983cd24fb0d6963f7d28e17f72"));
}

}  // namespace
}  // namespace foundation
