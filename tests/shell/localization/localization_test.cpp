/*
 * Checks how the game picks its language, looks up texts and sprites, and passes a change on to
 * what is on screen. The language is shared state in data::Localization, and it outlives a Restart
 * through Preferences, so tests that depend on the device's language first clear or overwrite the
 * stored value. Changes come either from Localization directly or through the LanguageController
 * and GameLanguageManager components, and labels are expected to follow without a further Step.
 */
#include "data/texts/localization.h"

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
  static data::Language Current() { return data::Localization::Instance().Language(); }
};

// A Japanese device starts in English; Japanese is a choice of the settings.
TEST_F(LocalizationTest, TheDeviceChoosesTheLanguageOnce) {
  const std::pair<const char*, data::Language> cases[] = {{"zh-CN", data::Language::CHS},
                                                          {"zh-TW", data::Language::CHT},
                                                          {"ja-JP", data::Language::ENU},
                                                          {"pt-BR", data::Language::POR}};
  for (const auto& [device, language] : cases) {
    // A stored language wins over the device's, so without this each case after the first would
    // still see the language of the one before.
    Preferences::Remove(data::Localization::LanguagePrefsKey);
    settings.language = device;
    Restart();
    EXPECT_EQ(Current(), language) << device;
  }
  // The stored value is left in place this time, so the Portuguese picked by the last case stays
  // although the device now says German.
  settings.language = "de-DE";
  Restart();
  EXPECT_EQ(Current(), data::Language::POR);

  // 99 is no language, so the stored value is passed over and the device decides again. It still
  // says de-DE, hence German.
  Preferences::SetInt(data::Localization::LanguagePrefsKey, 99);
  Restart();
  EXPECT_EQ(Current(), data::Language::DEU);
}

/// A locale whose language has no texts shows English, and is told apart.
TEST(LanguageOfLocaleTest, EveryLanguageOfTheGameIsFoundInTheFormsDevicesGive) {
  // The forms differ in separator, letter case, encoding suffix and modifier, none of which may
  // change the result. For Chinese a script outranks the region: "zh-Hans-HK" is simplified while
  // "zh_HK" is traditional. The language part has to match as a whole, so "zha-CN" is not taken
  // for "zh".
  const std::pair<const char*, std::optional<data::Language>> cases[] = {{"zh-CN", data::Language::CHS},
                                                                         {"zh_CN.UTF-8", data::Language::CHS},
                                                                         {"zh-Hans-HK", data::Language::CHS},
                                                                         {"zh-SG", data::Language::CHS},
                                                                         {"zh", data::Language::CHS},
                                                                         {"zh-TW", data::Language::CHT},
                                                                         {"zh_HK", data::Language::CHT},
                                                                         {"zh-MO", data::Language::CHT},
                                                                         {"zh-Hant", data::Language::CHT},
                                                                         {"zh-Hant-TW", data::Language::CHT},
                                                                         {"ja", data::Language::JPN},
                                                                         {"ja-JP", data::Language::JPN},
                                                                         {"ja_JP.eucJP", data::Language::JPN},
                                                                         {"en-GB", data::Language::ENU},
                                                                         {"fr-CA", data::Language::FRA},
                                                                         {"fr_BE@euro", data::Language::FRA},
                                                                         {"de-AT", data::Language::DEU},
                                                                         {"DE_de", data::Language::DEU},
                                                                         {"es-419", data::Language::SPA},
                                                                         {"es_MX.utf8", data::Language::SPA},
                                                                         {"pt-BR", data::Language::POR},
                                                                         {"pt_PT", data::Language::POR},
                                                                         {"nl-NL", std::nullopt},
                                                                         {"C", std::nullopt},
                                                                         {"", std::nullopt},
                                                                         {"zha-CN", std::nullopt}};
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(data::TextLanguageOfLocale(locale), language) << locale;
    // The language to start in differs from the one recognised in two cases: "ja-JP" is recognised
    // as JPN but starts in ENU, and "nl-NL" is recognised as nothing and starts in ENU too.
    const data::Language first =
        language == data::Language::JPN ? data::Language::ENU : language.value_or(data::Language::ENU);
    EXPECT_EQ(data::LanguageOfLocale(locale), first) << locale;
  }
}

TEST_F(LocalizationTest, EveryNumberedTextHasItsNumberInEveryLanguage) {
  for (const data::Language language : EnumValues<data::Language>()) {
    data::Localization::Instance().SetLanguage(language);
    for (const data::TranslationID id : EnumValues<data::TranslationID>()) {
      std::string key = EnumName(id);
      // An enumerator can't contain a dot, so for this group the underscores of its name stand for
      // the dots of the catalog's key.
      if (key.starts_with("GameQuality")) std::ranges::replace(key, '_', '.');
      // Compares the lookup by number with the catalog's own entry, so an enumerator without a
      // key, or a key without one of the languages, makes the test fail.
      EXPECT_EQ(data::Localize(id), data::TextCatalog::Instance().Texts().At(key).At(EnumName(language)));
    }
  }
  data::Localization::Instance().SetLanguage(data::Language::ENU);
  EXPECT_EQ(data::Localize("Box.Waiting"), "Waiting for the server...");
  // An unknown key gives an empty text, not the key itself.
  EXPECT_EQ(data::Localize("No such key"), "");
}

TEST_F(LocalizationTest, AChangeReachesLabelsStylesAndNumbersAtOnce) {
  // One style group can serve several languages: "CHS|ENU" gives size 30 to both, and DEU has its
  // own group with size 20.
  const auto root = Spawn(R"({"base": "UI/Canvas", "LanguageController": {"languages": ["ENU", "CHS", "DEU"]},
    "/Title": {"base": "UI/Label", "TextLocalize": {"key": "InventoryTitle", "textStyle": {"groups": [
      {"languageFlag": "CHS|ENU", "style": {"fontSize": 30}}, {"languageFlag": "DEU", "style": {"fontSize": 20}}]}}}})");
  const Label& title = *root->GetComponentInChildren<Label>();
  Step();
  EXPECT_EQ(title.Text(), "Bag");
  EXPECT_EQ(title.FontSize(), 30);

  // Steps backwards from ENU, the first of the three, and wraps round to DEU, the last. No Step
  // follows, so the label has to change within the call.
  LanguageController::Instance()->ChangeLanguage(-1);
  EXPECT_EQ(title.Text(), "Tasche");
  EXPECT_EQ(title.FontSize(), 20);
  // Number formatting follows the language as well: German writes the decimal sign as a comma.
  EXPECT_EQ(Format("{0:0.#}", 1.5f), "1,5");
}

// The labels of a new scene and those kept across the load both follow a later change.
TEST_F(LocalizationTest, LabelsOfEveryScenePassFollowTheLanguage) {
  constexpr std::string_view kBag =
      R"({"base": "UI/Canvas", "/Title": {"base": "UI/Label", "TextLocalize": "InventoryTitle"}})";
  const auto kept = Spawn(kBag);
  // Without this the load below would destroy the object, and only the fresh label would be left
  // to check.
  Scenes::KeepAcrossLoads(*kept);
  Step();
  // An empty scene is enough here, as the test only needs a load to take place between the two
  // spawns.
  Content::Mount("scenes/Next.json", "{}");
  Scenes::Load("Next");
  Step(2);
  const auto fresh = Spawn(kBag);
  Step();
  // Neither tree holds a LanguageController, so the change has to reach both labels from
  // Localization itself.
  data::Localization::Instance().SetLanguage(data::Language::DEU);
  for (const auto& root : {kept, fresh}) EXPECT_EQ(root->GetComponentInChildren<Label>()->Text(), "Tasche");
}

TEST_F(LocalizationTest, ALabelsStyleFollowsTheLanguage) {
  // This component sets only the style and has no key, so it works apart from the text. The offset
  // of 1 below moves from ENU to CHS, and the size goes from 30 to 20.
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
  for (const data::Language language : {data::Language::DEU, data::Language::CHT}) {
    data::Localization::Instance().SetLanguage(language);
    EXPECT_EQ(data::Localization::Instance().GetSprite("Logo"), nullptr);
    // Asking twice shows that a failed load is remembered: the four lookups leave just two errors,
    // one for each table.
    data::Localization::Instance().GetSprite("Logo");
  }
  // German falls back to the ENU table, while traditional Chinese asks for one of its own.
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
  // The pair is English first, then Chinese. Both are false when the language shown is neither of
  // the two.
  const auto marked = [](const GameLanguageManager& manager) {
    return std::pair(manager.Self().Find("English")->Active(), manager.Self().Find("Chinese")->Active());
  };
  data::Localization::Instance().SetLanguage(data::Language::FRA);
  const auto manager = spawnSwitch();
  EXPECT_EQ(Current(), data::Language::FRA);
  EXPECT_EQ(marked(*manager), std::pair(false, false));
  // The argument is the language to move on from, and one outside the pair changes nothing.
  manager->NextLanguage(data::Language::FRA);
  EXPECT_EQ(Current(), data::Language::FRA);
  // The current language is still French here, so it is the argument that decides: from ENU the
  // switch goes to CHS.
  manager->NextLanguage(data::Language::ENU);
  EXPECT_EQ(Current(), data::Language::CHS);
  EXPECT_EQ(manager->CurrentName(), "简体中文");
  EXPECT_EQ(marked(*manager), std::pair(false, true));
  data::Localization::Instance().SetLanguage(data::Language::ENU);
  EXPECT_EQ(marked(*manager), std::pair(true, false)) << "A change in the settings moves the mark too";

  data::Localization::Instance().SetLanguage(data::Language::DEU);
  Restart();
  // The switch knows only two names, so it reports English under German, and starting it must not
  // turn that into a change of language.
  EXPECT_EQ(spawnSwitch()->CurrentName(), "English");
  EXPECT_EQ(Current(), data::Language::DEU);
}

}  // namespace
}  // namespace shell
