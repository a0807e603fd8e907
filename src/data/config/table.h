#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/reflect/enum.h"
#include "foundation/namespaces.h"

namespace data {

/// A table is missing, malformed or at odds with itself.
class ConfigError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

void WarnOfMissingRow(const char* format, const std::string& key);

/// Rows by their key, in the order of their file.
template <class Key, class Row>
class Table : public OrderedMap<Key, std::shared_ptr<const Row>> {
 public:
  explicit Table(const char* missWarning = "Invalid itemID {0}") : missWarning(missWarning) {}

  /// Null, with a warning, when there is no such row.
  std::shared_ptr<const Row> Get(const typename Table::KeyView& key) const;

  /// Adds one list of a file. The rows stay where they are, and keep the file alive. A fault names the file, the row
  /// (by its place in its list) and the key's field.
  template <class File, class Listed, class Keyed = Row>
  void Index(const std::shared_ptr<File>& file, const std::vector<Listed>& rows, Key Keyed::*key,
             std::string_view field = "key") {
    for (size_t index = 0; index < rows.size(); ++index) {
      const Key& value = rows[index].*key;
      if constexpr (std::is_same_v<Key, std::string>) {
        if (value.empty()) throw ConfigError(fmt::format("{0}: row {1}: {2} is missing", File::kPath, index, field));
      }
      if (this->TryAdd(value, std::shared_ptr<const Row>(file, &rows[index]))) continue;
      throw ConfigError(fmt::format("{0}: row {1}: {2} {3} is there twice", File::kPath, index, field, value));
    }
  }

  template <class File, class Listed>
  void Index(const std::shared_ptr<File>& file, const std::vector<Listed>& rows) {
    Index(file, rows, &Row::ItemID, "ItemID");
  }

 private:
  const char* missWarning;
};

// Out of the class, so that the game's own tables, declared extern below them, are compiled once.
template <class Key, class Row>
std::shared_ptr<const Row> Table<Key, Row>::Get(const typename Table::KeyView& key) const {
  if (const auto* row = this->Find(key)) return *row;
  WarnOfMissingRow(missWarning, fmt::format("{}", key));
  return nullptr;
}

}  // namespace data
