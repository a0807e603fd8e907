#pragma once

#include <cstdint>
#include <vector>

#include "engine/reflect/type.h"
#include "foundation/namespaces.h"

namespace foundation {

/// A fixed number of bits, all clear at first. Up to 32 need no allocation.
class BitArraySlim {
 public:
  static void Describe(Type<BitArraySlim>& type);
  BitArraySlim() = default;
  explicit BitArraySlim(int length);

  int Length() const { return length; }
  bool UseDataArray() const { return length > kWordBits; }
  bool Get(int index) const;
  void Set(int index, bool value);
  void SetAll(bool value);

 private:
  static constexpr int kWordBits = 32;

  /// The index's bit within its word. Throws when it is out of range.
  int32_t MaskOf(int index) const;

  std::vector<int32_t> dataArray;
  int32_t data = 0;
  int length = 0;
};

}  // namespace foundation
