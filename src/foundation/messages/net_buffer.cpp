/*
 * Packs values bit by bit into bytes, lowest bits first, and reads them back in the same order.
 * Writing appends at lengthBits, while reading moves position separately. Unused high bits of the
 * last byte are kept zero, and a read past the end throws MessageError.
 */
#include "foundation/messages/net_buffer.h"

#include <algorithm>

namespace foundation {
namespace {

constexpr int kLengthGroupBits = 7;
constexpr uint8_t kMoreGroupsFollow = 1 << kLengthGroupBits;
constexpr int kLongestLengthBits = 35;

constexpr uint8_t LowBits(uint64_t bits, size_t count) { return static_cast<uint8_t>(bits & ((1u << count) - 1)); }

void RequireWithin(size_t wanted, size_t available) {
  if (wanted > available) throw MessageError("The message ends too soon");
}

}  // namespace

void NetBuffer::Truncate(size_t bits) {
  RequireWithin(bits, lengthBits);
  lengthBits = bits;
  position = std::min(position, bits);
  data.resize((bits + 7) / 8);
  // Cutting to 13 bits keeps two bytes and the low 5 bits of the second. The rest must be zero
  // because WriteBits ORs into that byte.
  if (bits % 8 != 0) data.back() = LowBits(data.back(), bits % 8);
}

void NetBuffer::SetPosition(size_t bits) {
  RequireWithin(bits, lengthBits);
  position = bits;
}

void NetBuffer::WriteBits(uint64_t bits, size_t count) {
  while (count > 0) {
    const size_t offset = lengthBits % 8;
    // Fills up the current byte first: 10 bits at offset 6 go in as 2, then 8 in a new byte.
    const size_t step = std::min(count, 8 - offset);
    if (offset == 0) data.push_back(0);
    data.back() |= LowBits(bits, step) << offset;
    bits >>= step;
    count -= step;
    lengthBits += step;
  }
}

uint64_t NetBuffer::ReadBits(size_t count) {
  // Checked up front, so a read that fails leaves the position alone.
  RequireWithin(count, RemainingBits());
  uint64_t bits = 0;
  for (size_t done = 0; done < count;) {
    const size_t offset = position % 8;
    const size_t step = std::min(count - done, 8 - offset);
    bits |= uint64_t{LowBits(data[position / 8] >> offset, step)} << done;
    done += step;
    position += step;
  }
  return bits;
}

void NetBuffer::WriteBytes(ByteView bytes) {
  for (const uint8_t byte : bytes) Write(byte);
}

Bytes NetBuffer::ReadBytes(size_t count) {
  // Refuses too large a count before allocating; 15 remaining bits hold one whole byte.
  RequireWithin(count, RemainingBits() / 8);
  Bytes bytes(count);
  for (uint8_t& byte : bytes) byte = Read<uint8_t>();
  return bytes;
}

void NetBuffer::Write(std::string_view text) {
  size_t length = text.size();
  // Writes the length in groups of 7 bits, lowest first, with the top bit marking that more
  // follow. A length of 300 becomes 0xAC, 0x02.
  for (; length >= kMoreGroupsFollow; length >>= kLengthGroupBits)
    Write(static_cast<uint8_t>(length | kMoreGroupsFollow));
  Write(static_cast<uint8_t>(length));
  WriteBytes(AsBytes(text));
}

std::string NetBuffer::ReadString() {
  size_t length = 0;
  // Takes at most five groups; 0xAC, 0x02 gives 44 + (2 << 7) = 300.
  for (int shift = 0; shift < kLongestLengthBits; shift += kLengthGroupBits) {
    const auto group = Read<uint8_t>();
    length |= size_t{LowBits(group, kLengthGroupBits)} << shift;
    if (!(group & kMoreGroupsFollow)) return std::string(AsText(ReadBytes(length)));
  }
  throw MessageError("The length of a text does not end");
}

DateTime NetBuffer::ReadDateTime() {
  try {
    return DateTime::FromBinary(Read<int64_t>());
  } catch (const std::out_of_range& error) {
    throw MessageError(error.what());
  }
}

}  // namespace foundation
