/*
 * Turns the text topics into one table of keys and one table of texts for each language. ReadTexts
 * joins the topics into a single list, and MakeTables goes through that list once for each table,
 * so a text has the same id in all of them. An id is a position in the list, which is why the
 * order of the topics matters.
 */
#include <fmt/format.h>

#include <algorithm>

#include "bake.h"
#include "engine/core/json.h"

namespace bake {
namespace {

using engine::Json;

constexpr int kRevision = 1;
constexpr const char* kLanguages[] = {"CHS", "CHT", "JPN", "ENU", "FRA", "DEU", "SPA", "POR"};
/// Its texts take the ids from 0 on, in the order in which it lists them.
constexpr std::string_view kNumberedTexts = "texts/numbered.json";

struct Text {
  std::string key;
  Json translations;
};

std::vector<Text> ReadTexts(const Baker& baker, const std::vector<std::string>& topics) {
  std::vector<Text> texts;
  for (const std::string& topic : topics) {
    try {
      // The loop refers into the parsed file, so the init statement keeps it alive until the loop
      // ends.
      for (const Json file = Json::Parse(baker.Read(topic)); const auto& [key, translations] : file.AsObject()) {
        // MakeTables falls back to ENU and dereferences it without a check, so a text without it
        // must not get through.
        if (!translations.Find("ENU")) throw std::runtime_error(key + " lacks ENU");
        texts.push_back({key, translations});
      }
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", topic, error.what()));
    }
  }
  return texts;
}

/// One row for each text: its id, and under `column` what `cell` takes from it.
template <class Cell>
BakedFile MakeTable(std::string_view suffix, const char* list, const char* column, const std::vector<Text>& texts,
                    Cell cell) {
  Json::Array rows;
  for (const Text& text : texts) {
    // The size before the push is the row's own index, so the first text gets 0.
    rows.push_back(Json::Members{{"id", static_cast<int>(rows.size())}, {column, cell(text)}});
  }
  return {fmt::format("tables/Data/Client/Languages_{}.json", suffix), Json(Json::Members{{list, rows}}).Dump(false)};
}

std::vector<BakedFile> MakeTables(const std::vector<Text>& texts) {
  std::vector<BakedFile> tables = {MakeTable("Key", "Keys", "key", texts, [](const Text& text) { return text.key; })};
  for (const char* language : kLanguages) {
    tables.push_back(MakeTable(language, "Values", "value", texts, [language](const Text& text) {
      const Json* translated = text.translations.Find(language);
      return translated ? *translated : *text.translations.Find("ENU");
    }));
  }
  return tables;
}

void AddLanguages(Baker& baker) {
  std::vector<std::string> topics = baker.Sources("texts", ".json");
  // The partition has to be stable: the other topics stay sorted behind the numbered one, and
  // their ids follow from that order.
  std::ranges::stable_partition(topics, [](const std::string& topic) { return topic == kNumberedTexts; });
  baker.Add({"languages", topics, kRevision, [&baker, topics] { return MakeTables(ReadTexts(baker, topics)); }});
}

const Step kLanguageTables(AddLanguages);

}  // namespace
}  // namespace bake
