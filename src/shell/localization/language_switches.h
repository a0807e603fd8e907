#pragma once

#include <string>
#include <vector>

#include "data/texts/language.h"
#include "engine/ui/events/pointer.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/singletons.h"

namespace shell {

/// Steps through a list of languages, for the two arrows of a settings row.
class LanguageController : public Component, public SceneSingleton<LanguageController> {
 public:
  static void Describe(Type<LanguageController>& type);
  static void DoTestChangeLanguage() { Instance()->ChangeLanguage(1); }

  /// 0 for a language that is not in the list.
  int GetCurrenyLanguageIndex() const;
  data::Language GetNextLanguage(int indexOffset) const;
  void ChangeLanguage(int indexOffset);

 private:
  std::vector<data::Language> languages;
};

/// A switch between Simplified Chinese and English, for the title's two language chips. It remembers its last use in
/// a preference of its own, which never overrules the player's language. The chip of the language shown is marked,
/// whichever screen changed it.
class GameLanguageManager : public Component {
 public:
  static void Describe(Type<GameLanguageManager>& type);

  /// Ignores all but its two.
  void SetLanguage(data::Language type);
  /// Both choose the one that `type` is not.
  void NextLanguage(data::Language type);
  void LastLanguage(data::Language type) { NextLanguage(type); }
  const std::string& CurrentName() const { return currentName; }

 private:
  void OnStart() override;

  void Apply(data::Language type);
  void ShowName(data::Language type);
  void ShowCurrent();

  std::string currentName;
  /// Shown on the chip of each of the two while it is the language.
  Ref<SceneObject> englishMark;
  Ref<SceneObject> chineseMark;
};

/// Passes the change of language on to the localizing components of every scene, so that the service itself holds one
/// listener however many labels come and go. Made on first use and kept across scene loads, since a label kept across
/// loads listens to it too.
class LocalizationBehavior : public Component, public PersistentSingleton<LocalizationBehavior> {
 public:
  Event<> LanguageChanged;

 private:
  void OnWake() override;
  void OnDestroy() override;
};

/// The model of the window Debug/Localization, which can be dragged aside and tries a screen in any language.
class LocalizationDebug : public BindableBehaviour, public IDragHandler {
 public:
  static void Describe(Type<LocalizationDebug>& type);

  data::Language CurrentLanguage() const;
  void Choose(data::Language language);

 private:
  void OnDrag(const PointerEvent& event) override;
};

}  // namespace shell
