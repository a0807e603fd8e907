/*
 * Shows a bound value in a label, optionally through a format string. The binding delivers the
 * value to SetText; a change of language makes it deliver again, because the same source may then
 * read differently without having announced a change.
 */
#include "shell/localization/text_binders.h"

#include "data/texts/localization.h"
#include "engine/reflect/format.h"
#include "engine/ui/graphics/label.h"

namespace shell {

REGISTER_TYPE(TextBinder, PathBinder);
REGISTER_TYPE(CultureTextBinder, Binder);

void TextBinder::Describe(Type<TextBinder>& type) {
  type.Fields<&TextBinder::formatString>();
  type.Setters<&TextBinder::SetText>();
}

void TextBinder::CreateBindings() {
  // Found before the binding is made, since SetText uses target without a check. The name given to
  // Bind is that of the setter registered in Describe.
  target = Require<Label>("Text");
  textBinding = Bind(path, this, "Text");
}

void TextBinder::Listen() { data::Localization::Instance().LanguageChanged.Add(this, &TextBinder::OnLanguageChanged); }

void TextBinder::OnLanguageChanged() {
  // Pushes the source's value through SetText again; without a bound source there is nothing to
  // push.
  if (textBinding && textBinding->IsBound()) textBinding->UpdateTarget();
}

void TextBinder::SetText(const Value& value) {
  // With the format "{0}%" a value of 35 shows as "35%"; without a format the value's own text is
  // used.
  target->SetText(formatString.empty() ? value.ToString() : Format(formatString, value));
}

void CultureTextBinder::Describe(Type<CultureTextBinder>& type) {
  type.Fields<&CultureTextBinder::textSourcePath, &CultureTextBinder::textFormatString>();
  type.MainField<&CultureTextBinder::textSourcePath>();
  type.Setters<&CultureTextBinder::SetText>();
}

void CultureTextBinder::CreateBindings() {
  target = Require<Label>("Text");
  textBinding = Bind(textSourcePath, this, "Text");
}

void CultureTextBinder::Listen() {
  data::Localization::Instance().LanguageChanged.Add(this, &CultureTextBinder::OnLanguageChanged);
}

void CultureTextBinder::SetText(const Value& value) {
  // An empty format falls back to the bare placeholder, so the value goes through Format either
  // way.
  target->SetText(Format(textFormatString.empty() ? "{0}" : textFormatString, value));
}

void CultureTextBinder::OnLanguageChanged() {
  if (textBinding && textBinding->IsBound()) textBinding->UpdateTarget();
}

}  // namespace shell
