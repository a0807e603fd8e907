/*
 * Fills the tables once for the whole game and picks the text of a hint.
 */
#include "data/config/game_data_set.h"

#include "data/texts/row_texts.h"

namespace data {

GameDataSet::GameDataSet() = default;
GameDataSet::~GameDataSet() = default;

void GameDataSet::Init() {
  if (initialized) return;
  // Load builds a separate object, so a throw leaves both the tables and the flag as they were.
  GameTables::operator=(Load());
  initialized = true;
}

std::string GameDataSet::GetHintText(std::string_view tag) const {
  // A tag that is found has at least one key, since indexing makes its list only to push a key
  // into it.
  const std::vector<std::string>* keys = hintDataDictionary.Find(tag);
  return LocalizedText(keys ? keys->at(Random::Range(0, static_cast<int>(keys->size()))) : tag);
}

}  // namespace data
