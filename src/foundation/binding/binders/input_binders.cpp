/*
 * Connects controls that the player can change to source properties. CreateBindings makes a
 * binding from the source to the control, and Listen hooks the control's change event to that same
 * binding so that it writes back. The bindings therefore stay OneWay, with writesBack set so that
 * the content check demands a setter. Extra paths, such as a range, option texts or a validator,
 * feed the control only and are never written back.
 */
#include "foundation/binding/binders/input_binders.h"

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/binding/collections/items_source.h"

namespace foundation {

REGISTER_TYPE(SliderBinder, Binder);
REGISTER_TYPE(ToggleBinder, PathBinder);
REGISTER_TYPE(ScrollRectBinder, PathBinder);
REGISTER_TYPE(ScrollbarBinder, PathBinder);
REGISTER_TYPE(DropdownBinder, Binder);
REGISTER_TYPE(InputFieldBinder, Binder);

void SliderBinder::Describe(Type<SliderBinder>& type) {
  type.Fields<&SliderBinder::valuePath, &SliderBinder::minValuePath, &SliderBinder::maxValuePath>();
  type.MainField<&SliderBinder::valuePath>();
}

void SliderBinder::CreateBindings() {
  const Value slider = Require<Slider>("Slider");
  // The range comes first, or the value would be clamped to the old one.
  BindIfSet(minValuePath, slider, "MinValue");
  BindIfSet(maxValuePath, slider, "MaxValue");
  // Suppose the old range is 0 to 1 and the source gives a maximum of 100 and a value of 50. Bound
  // before the range, the value would end up as 1.
  valueBinding = Bind(valuePath, slider, "Value", {.writesBack = true});
}

void SliderBinder::Listen() { WriteBackOn(GetComponent<Slider>()->ValueChanged, valueBinding); }

void ToggleBinder::CreateBindings() { binding = Bind(path, Require<Toggle>("Toggle"), "IsOn", {.writesBack = true}); }

void ToggleBinder::Listen() { WriteBackOn(GetComponent<Toggle>()->ValueChanged, binding); }

void ScrollRectBinder::CreateBindings() {
  binding = Bind(path, Require<ScrollView>("ScrollRect"), "NormalizedPosition", {.writesBack = true});
}

void ScrollRectBinder::Listen() { WriteBackOn(GetComponent<ScrollView>()->ValueChanged, binding); }

void ScrollbarBinder::CreateBindings() {
  binding = Bind(path, Require<Scrollbar>("Scrollbar"), "Value", {.writesBack = true});
}

void ScrollbarBinder::Listen() { WriteBackOn(GetComponent<Scrollbar>()->ValueChanged, binding); }

void DropdownBinder::Describe(Type<DropdownBinder>& type) {
  type.Fields<&DropdownBinder::valuePath, &DropdownBinder::stringOptionsPath>();
  type.MainField<&DropdownBinder::valuePath>();
  type.Setters<&DropdownBinder::SetStringOptions>();
}

void DropdownBinder::CreateBindings() {
  const Value dropdown = Require<Dropdown>("Dropdown");
  // The texts are bound ahead of the index, because the index points into them.
  BindIfSet(stringOptionsPath, this, "StringOptions");
  valueBinding = Bind(valuePath, dropdown, "Value", {.writesBack = true});
}

void DropdownBinder::Listen() { WriteBackOn(GetComponent<Dropdown>()->ValueChanged, valueBinding); }

// Works on a snapshot: the items are turned into strings once per call and the ItemsSource is
// dropped again. An item changed inside the list shows only when this setter runs anew.
void DropdownBinder::SetStringOptions(const Value& texts) {
  std::vector<std::string> options;
  for (const Value& text : ItemsSource(texts).Items()) options.push_back(text.ToString());
  GetComponent<Dropdown>()->SetOptions(std::move(options));
}

void InputFieldBinder::Describe(Type<InputFieldBinder>& type) {
  using T = InputFieldBinder;
  type.Fields<&T::textPath, &T::validateInputPath, &T::updateSourceTrigger>();
  type.MainField<&T::textPath>();
  type.Setters<&T::SetValidateInput>();
}

void InputFieldBinder::CreateBindings() {
  textBinding = Bind(textPath, Require<InputField>("InputField"), "Text", {.writesBack = true});
  // The reset sends null to SetValidateInput at unbinding, which takes the former view model's
  // method off the field.
  BindIfSet(validateInputPath, this, "ValidateInput", {.flags = ControlFlags::ResetTargetValue});
}

void InputFieldBinder::Listen() {
  InputField& field = *GetComponent<InputField>();
  // The trigger picks one event, not both. With ValueChanged the source follows the text while it
  // changes; with EditEnd it keeps the old text until editing is over.
  WriteBackOn(updateSourceTrigger == UpdateSourceTrigger::EditEnd ? field.EditEnded : field.ValueChanged, textBinding);
}

void InputFieldBinder::SetValidateInput(const Value& validator) {
  const Ref<InputField> field = GetComponent<InputField>();
  // The null sent at unbinding comes through here too, so the field is tested before use.
  if (!field) return;
  // Cleared before the new value is looked at, so that null or a value of the wrong kind leaves
  // the field without a validator instead of with the previous one.
  field->SetValidator(nullptr);
  if (validator.IsNull()) return;
  if (validator.GetKind() != Value::Kind::Function) {
    return Log::Error(this, "Convert to InputField.OnValidateInput failed. delegate={0}", validator.ToString());
  }
  // The lambda holds its own copy of the validator, as the parameter is gone by the time a
  // character is typed. Characters travel as their code: 'a' reaches the method as 97, and an
  // answer of 65 inserts 'A'.
  field->SetValidator({this, [validator](const std::string& text, int position, char32_t character) -> char32_t {
                         const Value arguments[] = {text, position, static_cast<int>(character)};
                         return validator.Invoke(arguments).As<int>();
                       }});
}

}  // namespace foundation
