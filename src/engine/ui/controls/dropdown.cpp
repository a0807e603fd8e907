/*
 * Shows the chosen option as a caption and builds a list of buttons from a template while it is
 * open. Open copies the template once for each option, places the list and then shows it; Close
 * hides it and destroys the copies. Whether `items` is empty is what tells closed from open. A
 * click on a copy closes the list and goes through SetValue, which updates the caption and raises
 * ValueChanged.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/scene/templates.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"

namespace engine {

REGISTER_TYPE(Dropdown, Selectable);

void Dropdown::Describe(Type<Dropdown>& type) {
  type.Fields<&Dropdown::value, &Dropdown::options, &Dropdown::caption, &Dropdown::list, &Dropdown::itemTemplate,
              &Dropdown::chosenMark, &Dropdown::visibleItems, &Dropdown::listPadding>();
  type.Getters<&Dropdown::GetValue, &Dropdown::Options>();
  type.Setters<&Dropdown::SetValue, &Dropdown::SetOptions>();
  type.Methods<&Dropdown::Close>();
}

void Dropdown::SetValue(int index) {
  // Without options there is no range to clamp to, and the index is kept as given.
  if (!options.empty()) index = Clamp(index, 0, static_cast<int>(options.size()) - 1);
  if (std::exchange(value, index) == index) return;
  ShowCaption();
  ValueChanged.Raise(value);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
  // The copies were made from the old texts and hold old indices, so they go before the options
  // change.
  Close();
  options = std::move(texts);
  ShowCaption();
}

void Dropdown::Open() {
  if (!items.empty() || options.empty()) return;
  for (int i = 0; i < static_cast<int>(options.size()); i++) AddItem(i);
  PlaceList();
  list->Self().SetActive(true);
}

void Dropdown::Close() {
  if (items.empty()) return;
  list->Self().SetActive(false);
  // `items` is emptied before the first item is destroyed, so the list already counts as closed
  // during the loop.
  for (const Ref<SceneObject>& item : std::exchange(items, {})) Destroy(item);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) items.empty() ? Open() : Close();
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  ShowCaption();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

void Dropdown::ShowCaption() {
  if (caption) caption->SetText(options.empty() ? "" : options[Clamp(value, 0, static_cast<int>(options.size()) - 1)]);
}

void Dropdown::AddItem(int index) {
  Ref<Button> button = Instantiate(itemTemplate, itemTemplate->Self().Parent());
  SceneObject& item = button->Self();
  item.SetName(fmt::format("Option{}", index));
  // The copy is still inactive here, like its template, so inactive children must be searched too.
  item.GetComponentInChildren<Label>(Inactive::Include)->SetText(options[index]);
  if (Ref<SceneObject> mark = item.Find(chosenMark)) mark->SetActive(index == value);
  item.SetActive(true);
  button->Clicked.Add(this, [this, index] {
    // Closed first, so that listeners to ValueChanged find the list shut.
    Close();
    SetValue(index);
  });
  items.push_back(item);
}

// Below the control, or above it where that leaves more room and the list would not fit.
void Dropdown::PlaceList() {
  int rows = std::min(static_cast<int>(options.size()), visibleItems);
  float height = rows * itemTemplate->GetRectTransform().Size().y + listPadding;
  Ref<Canvas> canvas = RootCanvas();
  // Both rectangles are in the canvas object's space, which lets their edges be compared.
  Rect screen = canvas->GetComponent<RectTransform>()->GetRect(), own = GetRectTransform().BoundsIn(canvas->Self());
  float below = own.y - screen.y, above = screen.Max().y - own.Max().y;
  // Five rows of 40 and a padding of 16 need 216. With 100 below and 300 above the list opens
  // upward; with 150 below and 120 above it stays below and is cut to 150.
  bool upward = height > below && above > below;
  float edge = upward ? 1 : 0;
  list->SetAnchors({0, edge}, {1, edge});
  // The pivot is on the side opposite the anchored edge, so the list grows away from it.
  list->SetPivot({0.5f, 1 - edge});
  list->SetAnchoredPosition({});
  list->SetSizeDelta({0, std::min(height, upward ? above : below)});
}

}  // namespace engine
