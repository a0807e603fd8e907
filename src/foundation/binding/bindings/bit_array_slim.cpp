#include "foundation/binding/bindings/bit_array_slim.h"

namespace foundation {

void BitArraySlim::Describe(Type<BitArraySlim>& type) {
  type.Fields<&BitArraySlim::dataArray, &BitArraySlim::data, &BitArraySlim::length>();
}

BitArraySlim::BitArraySlim(int length) : length(length) {
  if (length < 0) throw std::invalid_argument("length");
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

int32_t BitArraySlim::MaskOf(int index) const {
  if (index < 0 || index >= length) throw std::out_of_range("index");
  return 1 << (index % kWordBits);
}

}  // namespace foundation
