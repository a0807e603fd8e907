#include <array>
#include <regex>

#include "data/texts/text_catalog.h"
#include "engine/system/files.h"
#include "support/engine_test.h"

namespace shell {
namespace {

/// A text key or a text, where it is written in the game's code.
struct Literal {
  std::string text;
  std::string place;
};

/// The game's own sources, beside the content that the program reads.
std::string SourceFolder() { return Files::ProgramDirectory() + "/content/../src"; }

/// Each match of the regular expression's groups in every source for which `worthReading` holds, with its file and
/// line. The filter spares the slow pattern most of the tree.
std::vector<Literal> FindInSources(const std::regex& pattern, bool (*worthReading)(const std::string& source)) {
  std::vector<Literal> found;
  const std::string folder = SourceFolder();
  for (const std::string& file : Files::List(folder)) {
    if (!file.ends_with(".cpp") && !file.ends_with(".h")) continue;
    const std::string source = Files::Read(folder + "/" + file).value_or("");
    if (!worthReading(source)) continue;
    for (std::sregex_iterator match(source.begin(), source.end(), pattern), end; match != end; ++match) {
      const auto line = std::count(source.begin(), source.begin() + match->position(), '\n') + 1;
      for (size_t group = 1; group < match->size(); ++group) {
        if ((*match)[group].matched) found.push_back({(*match)[group].str(), fmt::format("{0}:{1}", file, line)});
      }
    }
  }
  return found;
}

bool IsKey(const std::string& text) { return data::TextCatalog::Instance().Texts().Contains(text); }

/// Whether the text holds a Chinese character: the lead bytes of U+4E00 to U+9FFF in UTF-8.
bool HasChinese(const std::string& text) {
  return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xe4 && byte <= 0xe9; });
}

class TextKeysTest : public EngineTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Files::IsDirectory(SourceFolder())) << SourceFolder(); }
};

// A key that the code asks for and no table has would show the player an empty label or box. A literal handed to
// ShowToast counts as well: the toast shows it as it stands.
TEST_F(TextKeysTest, EveryKeyThatTheCodeAsksForIsInTheTables) {
  const std::regex asked(R"re(\b(?:Localize|LocalizedText|BoxText|ShowToast)\((?:std::string_view\()?)re"
                         R"re((?:[^"();]*\?\s*)?"([^"\\]+)"(?:\s*:\s*"([^"\\]+)")?)re");
  const auto asksForTexts = [](const std::string& source) {
    return std::ranges::any_of(std::array{"Localize(", "LocalizedText(", "BoxText(", "ShowToast("},
                               [&](const char* call) { return source.find(call) != std::string::npos; });
  };
  const std::vector<Literal> keys = FindInSources(asked, asksForTexts);
  EXPECT_GT(keys.size(), 40u) << "the pattern no longer finds the calls";
  for (const auto& [key, place] : keys) {
    EXPECT_TRUE(IsKey(key)) << place << " asks for the text " << key << ", which no table has";
  }
}

// Whatever the code writes in Chinese is the key of a text, and so reaches an English player in English.
TEST_F(TextKeysTest, NoChineseTextIsShownStraightFromTheCode) {
  const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  for (const auto& [text, place] : FindInSources(literal, HasChinese)) {
    if (HasChinese(text)) EXPECT_TRUE(IsKey(text)) << place << " shows " << text;
  }
}

}  // namespace
}  // namespace shell
