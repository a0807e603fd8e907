#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

class Label;

/// One line of text that is typed. A click begins the edit; return, or a press elsewhere, ends it.
class InputField final : public Selectable {
 public:
  /// Is given the text, the position and a typed character; answers the character to insert, or 0 for none.
  using Validator = Callback<char32_t(const std::string&, int, char32_t)>;

  static void Describe(Type<InputField>& type);

  const std::string& Text() const { return text; }
  void SetText(std::string value);
  void SetValidator(Validator value) { validator = std::move(value); }

  bool IsEditing() const { return editing; }
  void BeginEdit();
  void EndEdit();
  void OnPointerClick(const PointerEvent&) override { BeginEdit(); }

  Event<const std::string&> ValueChanged;
  Event<const std::string&> EditEnded;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  bool WasPressedElsewhere() const;
  void TypeCharacter(char32_t character);
  void ShowText();

  std::string text;
  /// In characters; 0 is none.
  int characterLimit = 0;
  Ref<Label> label;
  Ref<SceneObject> placeholder;
  /// A child of the label.
  Ref<SceneObject> caret;
  Validator validator;
  bool editing = false;
};

}  // namespace engine
