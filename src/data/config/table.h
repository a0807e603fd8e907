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
  std::shared_ptr<const Row> Get(const typename Table::KeyView& key) const {
    if (const auto* row = this->Find(key)) return *row;
    WarnOfMissingRow(missWarning, fmt::format("{}", key));
    return nullptr;
  }

  /// Adds one list of a file. The rows stay where they are, and keep the file alive.
  template <class File, class Listed, class Keyed = Row>
  void Index(const std::shared_ptr<File>& file, const std::vector<Listed>& rows, Key Keyed::*key) {
    for (const Listed& row : rows) {
      if (this->TryAdd(row.*key, std::shared_ptr<const Row>(file, &row))) continue;
      throw ConfigError(fmt::format("{0} has the key {1} twice", File::kPath, row.*key));
    }
  }

  template <class File, class Listed>
  void Index(const std::shared_ptr<File>& file, const std::vector<Listed>& rows) {
    Index(file, rows, &Row::ItemID);
  }

 private:
  const char* missWarning;
};

}  // namespace data
