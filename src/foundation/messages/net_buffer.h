#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/bytes.h"
#include "engine/core/date_time.h"
#include "foundation/namespaces.h"

namespace foundation {

/// A message that is cut short or makes no sense, or a value too large for one.
class MessageError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The kinds that a NetBuffer writes and reads by itself.
template <class T>
concept WirePrimitive = std::integral<T> || std::is_enum_v<T> || std::same_as<T, float> ||
    std::same_as<T, std::string> || std::same_as<T, DateTime> || std::same_as<T, TimeSpan>;

/// A message as a stream of bits. Values follow each other without alignment, lowest bit first: a boolean takes one
/// bit, an enumeration 32, a text its length in groups of seven bits and then its bytes. Writing appends, reading
/// moves a position of its own, and reading past the end throws MessageError.
class NetBuffer {
 public:
  NetBuffer() = default;
  explicit NetBuffer(Bytes bytes) : data(std::move(bytes)), lengthBits(data.size() * 8) {}

  /// The unused bits of the last byte are zero.
  const Bytes& Data() const { return data; }
  size_t LengthBytes() const { return data.size(); }
  size_t LengthBits() const { return lengthBits; }
  /// Keeps only the first `bits`; throws when there are not that many.
  void Truncate(size_t bits);

  /// Where the next read begins, in bits.
  size_t Position() const { return position; }
  void SetPosition(size_t bits);
  size_t RemainingBits() const { return lengthBits - position; }

  template <WirePrimitive T>
  void Write(const T& value) {
    if constexpr (std::same_as<T, bool>) {
      WriteBits(value, 1);
    } else if constexpr (std::integral<T>) {
      WriteBits(static_cast<uint64_t>(value), sizeof(T) * 8);
    } else if constexpr (std::is_enum_v<T>) {
      Write(static_cast<int32_t>(value));
    } else if constexpr (std::same_as<T, float>) {
      Write(std::bit_cast<uint32_t>(value));
    } else if constexpr (std::same_as<T, DateTime>) {
      Write(value.ToBinary());
    } else if constexpr (std::same_as<T, TimeSpan>) {
      Write(value.ticks);
    } else {
      Write(std::string_view(value));
    }
  }
  void Write(std::string_view text);

  template <WirePrimitive T>
  T Read() {
    if constexpr (std::same_as<T, bool>) {
      return ReadBits(1) != 0;
    } else if constexpr (std::integral<T>) {
      return static_cast<T>(ReadBits(sizeof(T) * 8));
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(Read<int32_t>());
    } else if constexpr (std::same_as<T, float>) {
      return std::bit_cast<float>(Read<uint32_t>());
    } else if constexpr (std::same_as<T, DateTime>) {
      return ReadDateTime();
    } else if constexpr (std::same_as<T, TimeSpan>) {
      return {Read<int64_t>()};
    } else {
      return ReadString();
    }
  }

  /// Without their number.
  void WriteBytes(ByteView bytes);
  Bytes ReadBytes(size_t count);

 private:
  void WriteBits(uint64_t bits, size_t count);
  uint64_t ReadBits(size_t count);
  std::string ReadString();
  DateTime ReadDateTime();

  Bytes data;
  size_t lengthBits = 0;
  size_t position = 0;
};

/// What can write itself to a message and read itself from one.
class IMessage {
 public:
  virtual ~IMessage() = default;

  virtual void Deserialize(NetBuffer& buffer) = 0;
  virtual void Serialize(NetBuffer& buffer) = 0;
};

}  // namespace foundation
