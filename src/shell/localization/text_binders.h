#pragma once

#include <string>

#include "foundation/binding/binders/binder.h"
#include "foundation/namespaces.h"

namespace engine {
class Label;
}

namespace shell {

/// Shows a value as text, through a format such as "x{0}" when it has one. A change of language reads the value
/// again, since a text from the tables follows it.
class TextBinder final : public PathBinder {
 public:
  static void Describe(Type<TextBinder>& type);

  void SetText(const Value& value);

 private:
  void CreateBindings() override;
  void Listen() override;
  void OnLanguageChanged();

  std::string formatString;
  Ref<Label> target;
  Ref<Binding> textBinding;
};

/// Shows a value as text, and formats it again when the language changes.
class CultureTextBinder final : public Binder {
 public:
  static void Describe(Type<CultureTextBinder>& type);

  void SetText(const Value& value);
  void OnLanguageChanged();

 private:
  void CreateBindings() override;
  void Listen() override;

  std::string textSourcePath;
  std::string textFormatString;
  Ref<Label> target;
  Ref<Binding> textBinding;
};

}  // namespace shell
