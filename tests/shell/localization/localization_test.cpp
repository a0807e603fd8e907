#include "shell/localization/localization.h"

#include "data/texts/text_catalog.h"
#include "engine/assets/content.h"
#include "engine/reflect/format.h"
#include "engine/scene/scenes.h"
#include "engine/system/preferences.h"
#include "engine/ui/graphics/label.h"
#include "shell/localization/language_switches.h"
#include "support/engine_test.h"

namespace shell {
namespace {

class LocalizationTest : public EngineTest {
 protected:
  static Language Current() { return Localization::Instance().Language(); }
};

// A Japanese device starts in English; Japanese is a choice of the settings.
TEST_F(LocalizationTest, TheDeviceChoosesTheLanguageOnce) {
  const std::pair<const char*, Language> cases[] = {
      {"zh-CN", Language::CHS}, {"zh-TW", Language::CHT}, {"ja-JP", Language::ENU}, {"pt-BR", Language::POR}};
  for (const auto& [device, language] : cases) {
    Preferences::Remove(Localization::LanguagePrefsKey);
    settings.language = device;
    Restart();
    EXPECT_EQ(Current(), language) << device;
  }
  settings.language = "de-DE";
  Restart();
  EXPECT_EQ(Current(), Language::POR);

  Preferences::SetInt(Localization::LanguagePrefsKey, 99);
  Restart();
  EXPECT_EQ(Current(), Language::DEU);
}

/// A locale whose language has no texts shows English, and is told apart.
TEST(LanguageOfLocaleTest, EveryLanguageOfTheGameIsFoundInTheFormsDevicesGive) {
  const std::pair<const char*, std::optional<Language>> cases[] = {{"zh-CN", Language::CHS},
                                                                   {"zh_CN.UTF-8", Language::CHS},
                                                                   {"zh-Hans-HK", Language::CHS},
                                                                   {"zh-SG", Language::CHS},
                                                                   {"zh", Language::CHS},
                                                                   {"zh-TW", Language::CHT},
                                                                   {"zh_HK", Language::CHT},
                                                                   {"zh-MO", Language::CHT},
                                                                   {"zh-Hant", Language::CHT},
                                                                   {"zh-Hant-TW", Language::CHT},
                                                                   {"ja", Language::JPN},
                                                                   {"ja-JP", Language::JPN},
                                                                   {"ja_JP.eucJP", Language::JPN},
                                                                   {"en-GB", Language::ENU},
                                                                   {"fr-CA", Language::FRA},
                                                                   {"fr_BE@euro", Language::FRA},
                                                                   {"de-AT", Language::DEU},
                                                                   {"DE_de", Language::DEU},
                                                                   {"es-419", Language::SPA},
                                                                   {"es_MX.utf8", Language::SPA},
                                                                   {"pt-BR", Language::POR},
                                                                   {"pt_PT", Language::POR},
                                                                   {"nl-NL", std::nullopt},
                                                                   {"C", std::nullopt},
                                                                   {"", std::nullopt},
                                                                   {"zha-CN", std::nullopt}};
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(TextLanguageOfLocale(locale), language) << locale;
    const Language first = language == Language::JPN ? Language::ENU : language.value_or(Language::ENU);
    EXPECT_EQ(LanguageOfLocale(locale), first) << locale;
  }
}

TEST_F(LocalizationTest, EveryNumberedTextHasItsNumberInEveryLanguage) {
  for (const Language language : EnumValues<Language>()) {
    Localization::Instance().SetLanguage(language);
    for (const TranslationID id : EnumValues<TranslationID>()) {
      std::string key = EnumName(id);
      if (key.starts_with("GameQuality")) std::ranges::replace(key, '_', '.');
      EXPECT_EQ(Localize(id), data::TextCatalog::Instance().Texts().At(key).At(EnumName(language)));
    }
  }
  Localization::Instance().SetLanguage(Language::ENU);
  EXPECT_EQ(Localize("Box.Waiting"), "Waiting for the server...");
  EXPECT_EQ(Localize("No such key"), "");
}

TEST_F(LocalizationTest, AChangeReachesLabelsStylesAndNumbersAtOnce) {
  const auto root = Spawn(R"({"base": "UI/Canvas", "LanguageController": {"languages": ["ENU", "CHS", "DEU"]},
    "/Title": {"base": "UI/Label", "TextLocalize": {"key": "InventoryTitle", "textStyle": {"groups": [
      {"languageFlag": "CHS|ENU", "style": {"fontSize": 30}}, {"languageFlag": "DEU", "style": {"fontSize": 20}}]}}}})");
  const Label& title = *root->GetComponentInChildren<Label>();
  Step();
  EXPECT_EQ(title.Text(), "Bag");
  EXPECT_EQ(title.FontSize(), 30);

  LanguageController::Instance()->ChangeLanguage(-1);
  EXPECT_EQ(title.Text(), "Tasche");
  EXPECT_EQ(title.FontSize(), 20);
  EXPECT_EQ(Format("{0:0.#}", 1.5f), "1,5");
}

// The labels of a new scene and those kept across the load both follow a later change.
TEST_F(LocalizationTest, LabelsOfEveryScenePassFollowTheLanguage) {
  constexpr std::string_view kBag =
      R"({"base": "UI/Canvas", "/Title": {"base": "UI/Label", "TextLocalize": "InventoryTitle"}})";
  const auto kept = Spawn(kBag);
  Scenes::KeepAcrossLoads(*kept);
  Step();
  Content::Mount("scenes/Next.json", "{}");
  Scenes::Load("Next");
  Step(2);
  const auto fresh = Spawn(kBag);
  Step();
  Localization::Instance().SetLanguage(Language::DEU);
  for (const auto& root : {kept, fresh}) EXPECT_EQ(root->GetComponentInChildren<Label>()->Text(), "Tasche");
}

TEST_F(LocalizationTest, ALabelsStyleFollowsTheLanguage) {
  const auto root = Spawn(R"({"base": "UI/Canvas", "LanguageController": {"languages": ["ENU", "CHS"]},
    "/Title": {"base": "UI/Label", "TextStyleLocalize": {"textStyle": {"groups": [
      {"languageFlag": "ENU", "style": {"fontSize": 30}}, {"languageFlag": "CHS", "style": {"fontSize": 20}}]}}}})");
  Step();
  const Label& title = *root->GetComponentInChildren<Label>();
  EXPECT_EQ(title.FontSize(), 30);
  LanguageController::Instance()->ChangeLanguage(1);
  EXPECT_EQ(title.FontSize(), 20);
}

TEST_F(LocalizationTest, OnlyChineseHasSpriteTablesOfItsOwn) {
  Spawn(R"({"LocalizedSpriteContainer": {"fileNames": ["Logos"]}})");
  for (const Language language : {Language::DEU, Language::CHT}) {
    Localization::Instance().SetLanguage(language);
    EXPECT_EQ(Localization::Instance().GetSprite("Logo"), nullptr);
    Localization::Instance().GetSprite("Logo");
  }
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre("Failed to load sprite table Logos.ENU", "Failed to load sprite table Logos.CHT"));
}

// The switch's own memory of its last use never overrules the language that the player chose in the settings; its
// chips mark the language shown, however it was chosen.
TEST_F(LocalizationTest, TheTwoWaySwitchLeavesThePlayersLanguageAlone) {
  const auto spawnSwitch = [this] {
    const auto manager = Spawn(R"({"GameLanguageManager": {"englishMark": "English", "chineseMark": "Chinese"},
        "/English": {}, "/Chinese": {}})")
                             ->GetComponent<GameLanguageManager>();
    Step();
    return manager;
  };
  const auto marked = [](const GameLanguageManager& manager) {
    return std::pair(manager.Self().Find("English")->Active(), manager.Self().Find("Chinese")->Active());
  };
  Localization::Instance().SetLanguage(Language::FRA);
  const auto manager = spawnSwitch();
  EXPECT_EQ(Current(), Language::FRA);
  EXPECT_EQ(marked(*manager), std::pair(false, false));
  manager->NextLanguage(Language::FRA);
  EXPECT_EQ(Current(), Language::FRA);
  manager->NextLanguage(Language::ENU);
  EXPECT_EQ(Current(), Language::CHS);
  EXPECT_EQ(manager->CurrentName(), "简体中文");
  EXPECT_EQ(marked(*manager), std::pair(false, true));
  Localization::Instance().SetLanguage(Language::ENU);
  EXPECT_EQ(marked(*manager), std::pair(true, false)) << "A change in the settings moves the mark too";

  Localization::Instance().SetLanguage(Language::DEU);
  Restart();
  EXPECT_EQ(spawnSwitch()->CurrentName(), "English");
  EXPECT_EQ(Current(), Language::DEU);
}

}  // namespace
}  // namespace shell
