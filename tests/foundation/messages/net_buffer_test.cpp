#include <gmock/gmock.h>

#include "foundation/messages/dictionary_delta.h"
#include "foundation/messages/message_body.h"
#include "foundation/messages/object_wrapper.h"
#include "support/wire.h"

namespace foundation {

struct WireNote : MessageBody {
  static void Describe(Type<WireNote>& type) { type.Fields<&WireNote::t>(); }

  std::string t;
};
REGISTER_TYPE(WireNote, MessageBody);

namespace {

using namespace NetBufferExtension;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, Cross };

/// Checks the bytes, and that they read back as the value.
template <class T>
void ExpectWireForm(const T& value, std::string_view hex) {
  NetBuffer buffer;
  WriteValue(buffer, value);
  EXPECT_EQ(Hex(buffer), Hex(hex));
  EXPECT_TRUE(ReadValue<T>(buffer) == value) << hex;
  EXPECT_EQ(buffer.RemainingBits(), 0u) << hex;
}

std::shared_ptr<WireNote> Note(std::string text) { return std::make_shared<WireNote>(WireNote{{}, std::move(text)}); }

TEST(NetBuffer, EachKindHasItsWireForm) {
  ExpectWireForm(uint16_t{0x1234}, "3412");
  ExpectWireForm(-2, "feffffff");
  ExpectWireForm(int64_t{0x0102030405060708}, "0807060504030201");
  ExpectWireForm(1.5f, "0000c03f");
  ExpectWireForm(Mood::Cross, "01000000");
  ExpectWireForm(std::string(), "00");
  ExpectWireForm(std::string("é"), "02 c3a9");
  ExpectWireForm(std::string(300, '3'), "ac02" + std::string(600, '3'));
  ExpectWireForm(TimeSpan::FromSeconds(1), "8096980000000000");
  ExpectWireForm(DateTime{5, DateTimeKind::Utc}, "0500000000000040");
  ExpectWireForm(std::vector{1, 2}, "0200 01000000 02000000");
  ExpectWireForm(std::shared_ptr<WireNote>(), "0000");
}

TEST(NetBuffer, ABooleanTakesOneBitAndShiftsWhatFollows) {
  NetBuffer buffer;
  buffer.Write(true);
  buffer.Write(0x800000FFu);
  EXPECT_EQ(buffer.LengthBits(), 33u);
  buffer.Write("A");
  EXPECT_EQ(Hex(buffer), Hex("ff 01 00 00 03 82 00"));
  EXPECT_TRUE(buffer.Read<bool>());
  EXPECT_EQ(buffer.Read<uint32_t>(), 0x800000FFu);
  EXPECT_EQ(buffer.Read<std::string>(), "A");
  EXPECT_THROW(buffer.Read<bool>(), MessageError);

  buffer.Truncate(3);
  buffer.Write(false);
  EXPECT_EQ(Hex(buffer), "07");
}

TEST(NetBuffer, AnObjectIsItsBsonBehindSixteenBitsOfLength) {
  NetBuffer buffer;
  WriteObject(buffer, Note("a"));
  EXPECT_EQ(Hex(buffer), Hex("0e00 0e000000 02 7400 02000000 6100 00"));
  EXPECT_EQ(ReadObject<WireNote>(buffer)->t, "a");

  constexpr size_t kFraming = 13;
  EXPECT_NO_THROW(WriteObject(buffer, Note(std::string(65535 - kFraming, 'x'))));
  EXPECT_THAT([&] { WriteObject(buffer, Note(std::string(65536 - kFraming, 'x'))); },
              ThrowsMessage<MessageError>("Object exceed max size"));
}

TEST(NetBuffer, ACountOverSixteenBitsWritesNothing) {
  NetBuffer buffer;
  EXPECT_THAT([&] { WriteValue(buffer, Bytes(65536)); }, ThrowsMessage<MessageError>("Count exceed max value"));
  EXPECT_EQ(buffer.LengthBits(), 0u);
  EXPECT_NO_THROW(WriteValue(buffer, Bytes(65535)));
}

TEST(NetBuffer, LengthsAndDatesThatLieAreErrors) {
  for (const char* hex : {"05 6162", "ffffffff7f", "808080808080808080808001"}) {
    EXPECT_THROW(BufferOf(hex).Read<std::string>(), MessageError) << hex;
  }
  EXPECT_THROW(BufferOf("ffffffffffffff3f").Read<DateTime>(), MessageError);
}

TEST(DictionaryDelta, AChangedPrimitiveIsARemovalAndAnAddition) {
  OrderedMap<int, std::string> source{{2, "b"}, {1, "a"}}, mirror;
  std::map<int, std::string> snapshot;
  const auto push = [&] {
    NetBuffer buffer;
    WriteDictionaryDelta(buffer, source, snapshot);
    ReadDictionaryDelta(buffer, mirror);
    return Hex(buffer);
  };
  EXPECT_EQ(push(), Hex("0000  0200 01000000 0161 02000000 0162"));
  EXPECT_EQ(push(), Hex("0000  0000"));
  source[2] = "c";
  source.Remove(1);
  EXPECT_EQ(push(), Hex("0200 01000000 02000000  0100 02000000 0163"));
  EXPECT_THAT(mirror.Values(), testing::ElementsAre("c"));
}

TEST(DictionaryDelta, APlainObjectChangedInPlaceTravelsAgain) {
  OrderedMap<int, std::shared_ptr<WireNote>> source{{1, Note("a")}}, mirror;
  std::map<int, std::shared_ptr<WireNote>> snapshot;
  const auto push = [&] {
    NetBuffer buffer;
    WriteDictionaryDelta(buffer, source, snapshot);
    ReadDictionaryDelta(buffer, mirror);
  };
  push();
  source[1]->t = "b";
  push();
  EXPECT_EQ(mirror.At(1)->t, "b");
}

/// Lists of numbers and of plain objects, pushed step by step; each step gives the wire form of its delta.
TEST(CollectionDelta, SendsTheItemsGoneAndTheItemsNew) {
  std::vector<int> numbers, numberMirror, numberSnapshot;
  const auto pushNumbers = [&](std::vector<int> now) {
    numbers = std::move(now);
    NetBuffer buffer;
    WriteCollectionDelta(buffer, numbers, numberSnapshot);
    ReadCollectionDelta(buffer, numberMirror);
    EXPECT_EQ(numberMirror, numbers);
    return Hex(buffer);
  };
  EXPECT_EQ(pushNumbers({1, 2, 2}), Hex("0000  0300 01000000 02000000 02000000"));
  EXPECT_EQ(pushNumbers({1, 2, 2}), Hex("0000  0000"));
  EXPECT_EQ(pushNumbers({2, 3}), Hex("0200 01000000 02000000  0100 03000000"));

  std::vector<std::shared_ptr<WireNote>> notes{Note("a")}, noteMirror, noteSnapshot;
  const auto pushNotes = [&] {
    NetBuffer buffer;
    WriteCollectionDelta(buffer, notes, noteSnapshot);
    ReadCollectionDelta(buffer, noteMirror);
    return buffer.LengthBits() / 8;
  };
  pushNotes();
  EXPECT_EQ(pushNotes(), 4u);
  notes[0]->t = "b";
  EXPECT_GT(pushNotes(), 4u);
  ASSERT_EQ(noteMirror.size(), 1u);
  EXPECT_EQ(noteMirror[0]->t, "b");
}

TEST(ObjectWrapper, MakesOnlyDataTypes) {
  NetBuffer buffer;
  WriteObjectWrapper(buffer, {Note("hello")});
  EXPECT_EQ(NetBuffer(buffer).Read<std::string>(), "foundation::WireNote, foundation");
  EXPECT_EQ(ReadObjectWrapper(buffer).obj.TryObject<WireNote>()->t, "hello");

  for (const char* name : {"foundation::BindableAsset, foundation", "ObjectPool", "Nothing, nowhere", ""}) {
    buffer.Write(name);
    EXPECT_THAT([&] { ReadObjectWrapper(buffer); }, ThrowsMessage<MessageError>(HasSubstr("not a data type")));
  }
}

}  // namespace
}  // namespace foundation
