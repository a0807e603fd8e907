#include "shell/localization/language_switches.h"

#include "engine/system/preferences.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_transform.h"
#include "shell/localization/localization.h"

namespace shell {
namespace {

constexpr char kSwitchPreference[] = "Language";

}  // namespace

REGISTER_TYPE(LanguageController, Component);
REGISTER_TYPE(GameLanguageManager, Component);
REGISTER_TYPE(LocalizationBehavior, Component);
REGISTER_TYPE(LocalizationDebug, BindableBehaviour);

void LanguageController::Describe(Type<LanguageController>& type) {
  type.Fields<&LanguageController::languages>();
  type.Methods<&LanguageController::ChangeLanguage>();
}

int LanguageController::GetCurrenyLanguageIndex() const {
  const auto found = std::ranges::find(languages, Localization::Instance().Language());
  return found != languages.end() ? static_cast<int>(found - languages.begin()) : 0;
}

Language LanguageController::GetNextLanguage(int indexOffset) const {
  const int count = static_cast<int>(languages.size());
  if (count == 0) return Localization::Instance().Language();
  return languages.at((GetCurrenyLanguageIndex() + indexOffset % count + count) % count);
}

void LanguageController::ChangeLanguage(int indexOffset) {
  const Language next = GetNextLanguage(indexOffset);
  if (next != Localization::Instance().Language()) Localization::Instance().SetLanguage(next);
}

void GameLanguageManager::Describe(Type<GameLanguageManager>& type) {
  using T = GameLanguageManager;
  type.Fields<&T::englishMark, &T::chineseMark>();
  type.Getters<&T::CurrentName>();
  type.Methods<&T::SetLanguage, &T::NextLanguage, &T::LastLanguage>();
}

// The switch shows the player's language and leaves it alone: the language that the player chose, or that the
// device gave at the first start, outranks the switch's own memory of its last use.
void GameLanguageManager::OnStart() {
  LocalizationBehavior::Instance()->LanguageChanged.Add(this, &GameLanguageManager::ShowCurrent);
  ShowCurrent();
}

void GameLanguageManager::SetLanguage(Language type) {
  if (type != Language::CHS && type != Language::ENU) return;
  Apply(type);
  Preferences::SetInt(kSwitchPreference, ToNumber(type));
  Preferences::Save();
}

void GameLanguageManager::NextLanguage(Language type) {
  if (type == Language::CHS) SetLanguage(Language::ENU);
  if (type == Language::ENU) SetLanguage(Language::CHS);
}

void GameLanguageManager::Apply(Language type) {
  Localization::Instance().SetLanguage(type);
  ShowName(type);
}

void GameLanguageManager::ShowName(Language type) {
  currentName = Localize(type == Language::CHS ? "Language_Name_CHS" : "Language_Name_ENU");
  if (englishMark) englishMark->SetActive(type == Language::ENU);
  if (chineseMark) chineseMark->SetActive(type == Language::CHS);
}

void GameLanguageManager::ShowCurrent() { ShowName(Localization::Instance().Language()); }

void LocalizationBehavior::OnWake() {
  Localization::Instance().LanguageChanged.Add(this, [this] { LanguageChanged.Raise(); });
}

// Its own listener on the service goes with it, so the forwarding stops without a word to the service, which may
// already be gone at the end of the process.
void LocalizationBehavior::OnDestroy() { LanguageChanged.Clear(); }

void LocalizationDebug::Describe(Type<LocalizationDebug>& type) {
  DeclareSource(type);
  type.Getters<&LocalizationDebug::CurrentLanguage>();
  type.Methods<&LocalizationDebug::Choose>();
}

Language LocalizationDebug::CurrentLanguage() const { return Localization::Instance().Language(); }

void LocalizationDebug::Choose(Language language) {
  Localization::Instance().SetLanguage(language);
  NotifyPropertyChanged("CurrentLanguage");
}

void LocalizationDebug::OnDrag(const PointerEvent& event) {
  RectTransform& window = *GetComponent<RectTransform>();
  window.SetAnchoredPosition(window.AnchoredPosition() + event.delta / Canvas::ScaleFactor());
}

}  // namespace shell
