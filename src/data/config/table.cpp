/*
 * Logs a Table's failed lookup under GameDataSet's type, with the key put into the table's own
 * format.
 */
#include "data/config/table.h"

#include "data/config/game_data_set.h"
#include "foundation/logging/logger.h"

namespace data {

void WarnOfMissingRow(const char* format, const std::string& key) {
  static const EngineLogger logger(typeid(GameDataSet));
  logger.Warn(fmt::runtime(format), key);
}

}  // namespace data
