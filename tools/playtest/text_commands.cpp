// Reading the screen's texts as a player of each language would.
#include <fmt/format.h>

#include <regex>
#include <unordered_set>

#include "command.h"
#include "data/texts/localization.h"
#include "data/texts/text_catalog.h"
#include "engine/core/text.h"
#include "engine/reflect/enum.h"
#include "engine/scene/scenes.h"
#include "engine/ui/events/ui_queries.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/text/world_text.h"
#include "shell/localization/localizers.h"

namespace playtest {
namespace {

/// A format whose arguments were never put in, such as "{0}" or "{1:0.#}".
const std::regex kPlaceholder(R"(\{\d+(:[^{}]*)?\})");

std::string Quoted(std::string_view text) {
  constexpr size_t kShown = 60;
  return text.size() <= kShown ? fmt::format("\"{}\"", text) : fmt::format("\"{}...\"", text.substr(0, kShown));
}

/// Every text of the player's language, by which a key that is also a word of the language, such as "Adventure",
/// is told from a key shown in place of its text.
std::unordered_set<std::string> TextsOfLanguage() {
  const std::string language = EnumName(data::Localization::Instance().Language());
  const data::TextCatalog& catalog = data::TextCatalog::Instance();
  std::unordered_set<std::string> texts;
  for (const auto& [key, translations] : catalog.Texts()) texts.insert(catalog.Get(key, language));
  return texts;
}

/// What is wrong with a text that the player reads; empty when nothing is.
std::vector<std::string> FaultsOf(const std::string& text, const TextLayout& layout,
                                  const std::unordered_set<std::string>& texts) {
  std::vector<std::string> faults;
  if (data::TextCatalog::Instance().Texts().Contains(text) && !texts.contains(text)) faults.push_back("shows its key");
  if (std::regex_search(text, kPlaceholder)) faults.push_back("shows a placeholder");
  for (const char32_t code : layout.missing) faults.push_back(fmt::format("has no glyph for U+{:04X}", +code));
  return faults;
}

void Check(std::vector<std::string>& report, SceneObject& object, const std::string& text,
           std::vector<std::string> faults) {
  for (const std::string& fault : faults)
    report.push_back(fmt::format("{} {}: {}", object.Path(), fault, Quoted(text)));
}

void CheckTexts(Playtest&, const Arguments&) {
  const std::unordered_set<std::string> texts = TextsOfLanguage();
  std::vector<std::string> report;
  UiQueries::VisitDrawn([&](Graphic& graphic) {
    auto* label = dynamic_cast<Label*>(&graphic);
    if (!label) return;
    SceneObject& object = label->Self();
    const std::string& text = label->Text();
    if (text.empty()) {
      // A label that a key fills came out blank: the key has no text in this language.
      if (object.GetComponent<shell::TextLocalize>()) Check(report, object, text, {"is empty"});
      return;
    }
    const TextLayout& layout = label->GetLayout();
    std::vector<std::string> faults = FaultsOf(text, layout, texts);
    if (layout.overflows) {
      const Vec2 size = label->GetRectTransform().Size();
      faults.push_back(
          fmt::format("does not fit its {:.0f}x{:.0f} box at size {:.0f}", size.x, size.y, layout.fontSize));
    }
    Check(report, object, text, std::move(faults));
  });
  Scenes::Search(Inactive::Skip, [&](SceneObject& object) {
    const Ref<WorldText> sign = object.GetComponent<WorldText>();
    if (sign && sign->IsActiveAndEnabled() && !sign->Text().empty()) {
      Check(report, object, sign->Text(), FaultsOf(sign->Text(), TextLayout::Of(sign->Text(), {}), texts));
    }
    return false;
  });
  if (!report.empty()) throw Failure(fmt::format("{} faults:\n  {}", report.size(), Text::Join(report, "\n  ")));
}

void ChooseLanguage(Playtest& playtest, const Arguments& arguments) {
  const std::optional<data::Language> language = ParseEnum<data::Language>(arguments[0]);
  if (!language) throw Failure("no such language; the names are those of the texts, such as JPN");
  data::Localization::Instance().SetLanguage(*language);
  playtest.Settle();
}

const Commands kCommands{
    {"check texts",
     "fail on a text on the screen that shows its key or a placeholder, has a character that no face draws, does not "
     "fit its box, or that a key left empty",
     CheckTexts},
    {"language NAME", "switch to a language as its setting does, such as JPN", ChooseLanguage},
};

}  // namespace
}  // namespace playtest
