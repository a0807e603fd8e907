#pragma once

#include <string>
#include <vector>

#include "foundation/binding/binders/binder.h"

// Each of these shows a source property in a control, and writes the player's changes back to it.
namespace foundation {

/// A slider's value and, when given, its range.
class SliderBinder final : public Binder {
 public:
  static void Describe(Type<SliderBinder>& type);

 private:
  void CreateBindings() override;
  void Listen() override;

  std::string valuePath;
  std::string minValuePath;
  std::string maxValuePath;
  Ref<Binding> valueBinding;
};

/// Whether a toggle is on.
class ToggleBinder final : public PathBinder {
  void CreateBindings() override;
  void Listen() override;

  Ref<Binding> binding;
};

/// A scroll view's normalized position.
class ScrollRectBinder final : public PathBinder {
  void CreateBindings() override;
  void Listen() override;

  Ref<Binding> binding;
};

/// A scroll bar's value.
class ScrollbarBinder final : public PathBinder {
  void CreateBindings() override;
  void Listen() override;

  Ref<Binding> binding;
};

/// A drop-down's chosen index and, when given, its texts.
class DropdownBinder final : public Binder {
 public:
  static void Describe(Type<DropdownBinder>& type);

  /// Any list, observable or not, or null.
  void SetStringOptions(const Value& texts);

 private:
  void CreateBindings() override;
  void Listen() override;

  std::string valuePath;
  std::string stringOptionsPath;
  Ref<Binding> valueBinding;
};

/// An input field's text and, when given, the method that vets each typed character.
class InputFieldBinder final : public Binder {
 public:
  enum class UpdateSourceTrigger { ValueChanged, EditEnd };

  static void Describe(Type<InputFieldBinder>& type);

  /// A reflected method `int (text, int position, int character)` that answers the character to insert, or 0 for none.
  void SetValidateInput(const Value& validator);

 private:
  void CreateBindings() override;
  void Listen() override;

  std::string textPath;
  std::string validateInputPath;
  UpdateSourceTrigger updateSourceTrigger = UpdateSourceTrigger::ValueChanged;
  Ref<Binding> textBinding;
};

}  // namespace foundation
