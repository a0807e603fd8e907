/*
 * Edits one line of text from the characters typed in each frame. While editing, OnFrame first
 * looks for a reason to stop and then feeds the characters to TypeCharacter, which goes through
 * SetText, so that typed and assigned text obey the same limit and raise the same event. ShowText
 * brings label, placeholder and caret in line after a change.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/label.h"

namespace engine {

REGISTER_TYPE(InputField, Selectable);

void InputField::Describe(Type<InputField>& type) {
  type.Fields<&InputField::text, &InputField::characterLimit, &InputField::label, &InputField::placeholder,
              &InputField::caret>();
  type.Getters<&InputField::Text>();
  type.Setters<&InputField::SetText>();
}

void InputField::SetText(std::string value) {
  // The limit counts decoded characters, not bytes. At a limit of 3, typing "d" after "abc" is cut
  // back to "abc", which equals the old text and raises nothing.
  if (characterLimit > 0) value = Text::EncodeUtf8(Text::DecodeUtf8(value).substr(0, characterLimit));
  if (value == text) return;
  text = value;
  ShowText();
  // Listeners get the local copy, which stays as it is even if one of them sets the text again.
  ValueChanged.Raise(value);
}

void InputField::BeginEdit() {
  if (!IsUsable()) return;
  editing = true;
  ShowText();
}

void InputField::EndEdit() {
  // Ending twice, or disabling a field that is not being edited, raises no event.
  if (!std::exchange(editing, false)) return;
  ShowText();
  EditEnded.Raise(std::string(text));
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  ShowText();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  EndEdit();
}

void InputField::OnFrame() {
  if (!editing) return;
  if (!IsUsable() || WasPressedElsewhere()) return EndEdit();
  for (char32_t character : Text::DecodeUtf8(Input::TypedText())) {
    // A line break ends the edit midway: of "ab", a break and "cd", only "ab" is taken.
    if (editing) TypeCharacter(character);
  }
}

bool InputField::WasPressedElsewhere() const {
  return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
    return touch.phase == TouchPhase::Began && EventSystem::Instance().PressTargetAt(touch.position) != &Self();
  });
}

void InputField::TypeCharacter(char32_t character) {
  if (character == '\n') return EndEdit();
  std::u32string characters = Text::DecodeUtf8(text);
  if (character == '\b') {
    if (!characters.empty()) characters.pop_back();
  } else {
    if (validator) character = validator(text, static_cast<int>(characters.size()), character);
    // Drops control characters, and also the 0 by which a validator refuses one.
    if (character >= ' ') characters += character;
  }
  SetText(Text::EncodeUtf8(characters));
}

void InputField::ShowText() {
  if (placeholder) placeholder->SetActive(text.empty() && !editing);
  if (caret) caret->SetActive(editing);
  if (!label) return;
  label->SetText(text);
  // Comes after the label has its new text, as the caret stands at the end of that text's layout.
  if (caret && editing) caret->SetLocalPosition({label->GetLayout().end.x, caret->LocalPosition().y, 0});
}

}  // namespace engine
