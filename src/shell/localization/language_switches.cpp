/*
 * Lets the player and the debug window change the language, which is held in one place, the
 * Localization service. The switches here write to that service and read the current language back
 * from it, so they agree whichever of them made the change. LocalizationBehavior listens to the
 * service and raises its own event for the components in the scenes; the two chips redraw
 * themselves on that event.
 */
#include "shell/localization/language_switches.h"

#include "data/texts/localization.h"
#include "engine/system/preferences.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_transform.h"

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
  const auto found = std::ranges::find(languages, data::Localization::Instance().Language());
  return found != languages.end() ? static_cast<int>(found - languages.begin()) : 0;
}

// Wraps around in both directions. The inner remainder keeps the sign of the offset, so count is
// added before the second one: with 3 languages, index 0 and offset -1, (0 - 1 + 3) % 3 gives 2,
// the last entry, and offset -4 gives the same. A current language outside the list steps as if
// from index 0. An empty list returns early, which also avoids a remainder by zero.
data::Language LanguageController::GetNextLanguage(int indexOffset) const {
  const int count = static_cast<int>(languages.size());
  if (count == 0) return data::Localization::Instance().Language();
  return languages.at((GetCurrenyLanguageIndex() + indexOffset % count + count) % count);
}

void LanguageController::ChangeLanguage(int indexOffset) {
  const data::Language next = GetNextLanguage(indexOffset);
  // The step can land on the language already in use, with an empty list or an offset that is a
  // multiple of the count; the service is then left alone.
  if (next != data::Localization::Instance().Language()) data::Localization::Instance().SetLanguage(next);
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
  // The event reports only later changes, so the first display has to be asked for.
  ShowCurrent();
}

void GameLanguageManager::SetLanguage(data::Language type) {
  // Returns before anything is applied or stored, so the preference only ever receives one of
  // these two.
  if (type != data::Language::CHS && type != data::Language::ENU) return;
  Apply(type);
  Preferences::SetInt(kSwitchPreference, ToNumber(type));
  Preferences::Save();
}

// Both tests look at the argument, which the first call does not alter, so one press switches
// once. A third language does nothing.
void GameLanguageManager::NextLanguage(data::Language type) {
  if (type == data::Language::CHS) SetLanguage(data::Language::ENU);
  if (type == data::Language::ENU) SetLanguage(data::Language::CHS);
}

void GameLanguageManager::Apply(data::Language type) {
  // The service changes first, so that ShowName looks the name up in the new language.
  data::Localization::Instance().SetLanguage(type);
  ShowName(type);
}

void GameLanguageManager::ShowName(data::Language type) {
  currentName = data::Localize(type == data::Language::CHS ? "Language_Name_CHS" : "Language_Name_ENU");
  // Either mark may be left unset. Each is compared on its own, so a third language lights
  // neither.
  if (englishMark) englishMark->SetActive(type == data::Language::ENU);
  if (chineseMark) chineseMark->SetActive(type == data::Language::CHS);
}

void GameLanguageManager::ShowCurrent() { ShowName(data::Localization::Instance().Language()); }

void LocalizationBehavior::OnWake() {
  data::Localization::Instance().LanguageChanged.Add(this, [this] { LanguageChanged.Raise(); });
}

// Its own listener on the service goes with it, so the forwarding stops without a word to the service, which may
// already be gone at the end of the process.
void LocalizationBehavior::OnDestroy() { LanguageChanged.Clear(); }

void LocalizationDebug::Describe(Type<LocalizationDebug>& type) {
  DeclareSource(type);
  type.Getters<&LocalizationDebug::CurrentLanguage>();
  type.Methods<&LocalizationDebug::Choose>();
}

data::Language LocalizationDebug::CurrentLanguage() const { return data::Localization::Instance().Language(); }

void LocalizationDebug::Choose(data::Language language) {
  data::Localization::Instance().SetLanguage(language);
  // CurrentLanguage reads the service and has no field here whose setter could notify, so the
  // change is announced by the name of the getter.
  NotifyPropertyChanged("CurrentLanguage");
}

void LocalizationDebug::OnDrag(const PointerEvent& event) {
  RectTransform& window = *GetComponent<RectTransform>();
  // The drag is divided by the canvas scale to turn it into canvas units: 30 pixels at a scale of
  // 1.5 move the window by 20, which keeps it under the pointer.
  window.SetAnchoredPosition(window.AnchoredPosition() + event.delta / Canvas::ScaleFactor());
}

}  // namespace shell
