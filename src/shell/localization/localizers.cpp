/*
 * Keeps labels, world texts, text styles and images in the current language. The shared OnStart
 * subscribes to the forwarded language event and then calls the virtual Refresh once, so the first
 * display and every later change take the same path. Each Refresh looks its content up afresh and
 * writes it to a component on the same object.
 */
#include "shell/localization/localizers.h"

#include "data/texts/localization.h"
#include "data/texts/text_catalog.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/text/world_text.h"
#include "shell/localization/language_switches.h"
#include "shell/localization/text_style.h"

namespace shell {

REGISTER_TYPE(TextLocalize, Component);
REGISTER_TYPE(TextStyleLocalize, Component);
REGISTER_TYPE(ImageLocalize, Component);

void Localizer::OnStart() {
  LocalizationBehavior::Instance()->LanguageChanged.Add(this, &Localizer::Refresh);
  Refresh();
}

void TextLocalize::Describe(Type<TextLocalize>& type) {
  type.Fields<&TextLocalize::key, &TextLocalize::textStyle>();
  type.MainField<&TextLocalize::key>();
}

void TextLocalize::Refresh() {
  if (key.empty()) return Log::Warning(this, "Key is empty");
  std::string text = data::Localize(key);
  // An empty key or an empty text ends here with a warning, and the element keeps what it showed
  // before.
  if (text.empty()) return Log::Warning(this, "Invalid key {0}", key);

  // A world text is tried first and ends the refresh, so textStyle applies to a Label alone.
  if (const Ref<WorldText> sign = GetComponent<WorldText>()) return sign->SetText(std::move(text));
  Label& target = *GetComponent<Label>();
  target.SetText(std::move(text));
  if (textStyle) textStyle->ApplyStyle(target);
}

void TextLocalize::OnCheckContent() {
  if (!GetComponent<Label>() && !GetComponent<WorldText>()) Log::Error(this, "There is no Label beside it");
  if (!data::TextCatalog::Instance().Texts().Contains(key)) Log::Error(this, "Invalid key {0}", key);
}

void TextStyleLocalize::Describe(Type<TextStyleLocalize>& type) {
  type.Fields<&TextStyleLocalize::textStyle>();
  type.MainField<&TextStyleLocalize::textStyle>();
}

void TextStyleLocalize::OnStart() {
  if (!textStyle) Log::Error(this, "Text style is null");
  // Runs even without a style, as Refresh skips a null one.
  Localizer::OnStart();
}

void TextStyleLocalize::Refresh() {
  if (textStyle) textStyle->ApplyStyle(*GetComponent<Label>());
}

void ImageLocalize::Describe(Type<ImageLocalize>& type) {
  type.Fields<&ImageLocalize::spriteName, &ImageLocalize::nativeSize>();
  type.MainField<&ImageLocalize::spriteName>();
}

void ImageLocalize::Refresh() {
  if (spriteName.empty()) return Log::Warning(this, "SpriteName is null");
  const std::shared_ptr<Sprite> sprite = data::Localization::Instance().GetSprite(spriteName);
  // Without a sprite for this language the image keeps its present one.
  if (!sprite) return;

  Image& target = *GetComponent<Image>();
  target.SetSprite(sprite);
  // Has to follow SetSprite, since the native size is that of the sprite now set, and it may
  // differ between languages.
  if (nativeSize) target.SetNativeSize();
}

}  // namespace shell
