#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

class Button;
class Label;

/// Shows one of several texts, and a list of them all when it is clicked.
class Dropdown final : public Selectable {
 public:
  static void Describe(Type<Dropdown>& type);

  int GetValue() const { return value; }
  void SetValue(int index);
  const std::vector<std::string>& Options() const { return options; }
  /// Keeps the value; the caption shows the option nearest to it.
  void SetOptions(std::vector<std::string> texts);

  void Open();
  void Close();
  void OnPointerClick(const PointerEvent& event) override;

  Event<int> ValueChanged;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ShowCaption();
  void AddItem(int index);
  void PlaceList();

  int value = 0;
  std::vector<std::string> options;
  Ref<Label> caption;
  /// Inactive until opened.
  Ref<RectTransform> list;
  /// An inactive button with a label, which is copied beside itself for each option.
  Ref<Button> itemTemplate;
  /// The part of the template that marks the chosen option.
  std::string chosenMark = "Chosen";
  int visibleItems = 5;
  float listPadding = 16;
  std::vector<Ref<SceneObject>> items;
};

}  // namespace engine
