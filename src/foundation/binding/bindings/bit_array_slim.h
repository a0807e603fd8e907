#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/json.h"
#include "foundation/namespaces.h"

namespace foundation {

/// A fixed number of bits, all clear at first. Up to 32 need no allocation.
class BitArraySlim {
 public:
  BitArraySlim() = default;
  explicit BitArraySlim(int length);

  int Length() const { return length; }
  bool UseDataArray() const { return length > kWordBits; }
  bool Get(int index) const;
  void Set(int index, bool value);
  void SetAll(bool value);

  /// Stored runs rely on this form: "Data", "DataArray" (null when unused) and "Length".
  void ReadJson(const Json& json);
  Json WriteJson() const;

 private:
  static constexpr int kWordBits = 32;

  /// The index's bit within its word. Throws when it is out of range.
  int32_t MaskOf(int index) const;

  std::vector<int32_t> dataArray;
  int32_t data = 0;
  int length = 0;
};

}  // namespace foundation
