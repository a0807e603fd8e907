/*
 * Stores a fixed number of bits in one inline word while 32 are enough, and in a vector of words
 * beyond that. UseDataArray, which depends on length alone, picks the store for reads and writes,
 * after MaskOf has checked the index. JSON is read into a fresh object that replaces this one only
 * once its length fits.
 */
#include "foundation/binding/bindings/bit_array_slim.h"

#include "engine/reflect/serialize.h"

namespace foundation {

BitArraySlim::BitArraySlim(int length) : length(length) {
  if (length < 0) throw std::invalid_argument("length");
  // Rounds up to whole words: 33 bits give 32 / 32 + 1 = 2 words, and 64 bits also give 2.
  if (UseDataArray()) dataArray.resize((length - 1) / kWordBits + 1);
}

bool BitArraySlim::Get(int index) const {
  const int32_t mask = MaskOf(index);
  return (UseDataArray() ? dataArray.at(index / kWordBits) : data) & mask;
}

void BitArraySlim::Set(int index, bool value) {
  const int32_t mask = MaskOf(index);
  int32_t& word = UseDataArray() ? dataArray.at(index / kWordBits) : data;
  word = value ? word | mask : word & ~mask;
}

void BitArraySlim::SetAll(bool value) {
  const int32_t word = value ? ~0 : 0;
  std::ranges::fill(dataArray, word);
  if (!UseDataArray()) data = word;
}

void BitArraySlim::ReadJson(const Json& json) {
  BitArraySlim read;
  if (!json.IsNull()) {
    engine::ReadJson(read.data, json.At("Data"));
    engine::ReadJson(read.dataArray, json.At("DataArray"));
    engine::ReadJson(read.length, json.At("Length"));
  }
  // With no array the inline word still counts, so the least capacity is 32; two words allow 64.
  const int64_t capacity = std::max<int64_t>(1, std::ssize(read.dataArray)) * kWordBits;
  if (read.length < 0 || read.length > capacity) throw JsonError("the length does not fit the bits");
  *this = std::move(read);
}

Json BitArraySlim::WriteJson() const {
  return Json::Members{
      {"Data", data}, {"DataArray", UseDataArray() ? engine::WriteJson(dataArray) : Json()}, {"Length", length}};
}

int32_t BitArraySlim::MaskOf(int index) const {
  if (index < 0 || index >= length) throw std::out_of_range("index");
  return 1 << (index % kWordBits);
}

}  // namespace foundation
