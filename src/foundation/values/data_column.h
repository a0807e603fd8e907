#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/reflect/type.h"
#include "foundation/namespaces.h"

namespace foundation {

/// A value for each row, which is usually a level.
template <class T>
class IDataColumn {
 public:
  virtual T GetValue(int64_t row) const = 0;

 protected:
  ~IDataColumn() = default;
};

/// Lists its values from `rowStart` on. A row outside the list gives the default, or the type's zero when there is
/// none, so that a level past the end of a table row reads as nothing rather than ending the game.
template <class T, class Default = std::optional<T>>
class ListDataColumn final : public IDataColumn<T> {
 public:
  static void Describe(Type<ListDataColumn>& type) {
    type.template Fields<&ListDataColumn::rowStart, &ListDataColumn::valueList, &ListDataColumn::defaultValue>();
  }

  T GetValue(int64_t row) const override {
    if (row >= rowStart && row < rowStart + std::ssize(valueList)) return valueList[row - rowStart];
    if constexpr (std::same_as<Default, T>) {
      return defaultValue;
    } else {
      return defaultValue.value_or(T{});
    }
  }

  int rowStart = 0;
  std::vector<T> valueList;
  Default defaultValue{};
};

/// For objects and texts, whose default is the empty one unless another is given.
template <class T>
using ObjectListDataColumn = ListDataColumn<T, T>;

/// Runs in straight lines over ranges of rows. Integers round halves to even.
template <class T>
class LerpDataColumn final : public IDataColumn<T> {
 public:
  struct Entry {
    static void Describe(Type<Entry>& type) {
      type.template Fields<&Entry::rowStart, &Entry::rowEnd, &Entry::startValue, &Entry::endValue>();
    }

    int rowStart = 0;
    int rowEnd = 0;
    T startValue{};
    T endValue{};
  };

  static void Describe(Type<LerpDataColumn>& type) {
    type.template Fields<&LerpDataColumn::entryList, &LerpDataColumn::defaultValue>();
  }

  static T GetInterpolatedValue(T start, T end, float t) {
    const float value = static_cast<float>(end) * t + (1 - t) * static_cast<float>(start);
    if constexpr (std::integral<T>) {
      return Round(value);
    } else {
      return value;
    }
  }

  T GetValue(int64_t row) const override {
    for (const Entry& entry : entryList) {
      if (row < entry.rowStart || row > entry.rowEnd) continue;
      return GetInterpolatedValue(entry.startValue, entry.endValue, InverseLerp(entry.rowStart, entry.rowEnd, row));
    }
    return defaultValue.value();
  }

  std::vector<Entry> entryList;
  std::optional<T> defaultValue;
};

using FloatDataColumn = LerpDataColumn<float>;
using IntDataColumn = LerpDataColumn<int>;

}  // namespace foundation
