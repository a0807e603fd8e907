#include "stall.h"

#include "engine/input/input.h"
#include "engine/ui/events/ui_queries.h"
#include "engine/ui/graphics/label.h"

namespace foundation::stall {

REGISTER_TYPE(Ware, BindableObject);
REGISTER_TYPE(Stall, BindableBehaviour);

void Ware::Describe(Type<Ware>& type) {
  type.Getters<&Ware::Name, &Ware::Price, &Ware::SelectCommand>();
  type.Setters<&Ware::SetPrice>();
}

void Stall::Describe(Type<Stall>& type) {
  DeclareSource(type);
  DeclareCommand<&Stall::Buy, &Stall::CanBuy>(type);
  type.Getters<&Stall::Gold, &Stall::Wares, &Stall::Selected, &Stall::First, &Stall::Second>();
  type.Setters<&Stall::SetGold, &Stall::SetCollectionView, &Stall::SetFirst, &Stall::SetSecond>();
  type.Methods<&Stall::DigitsOnly>();
}

std::shared_ptr<Ware> Stall::Stock(std::string name, int price) {
  const auto ware = std::make_shared<Ware>(std::move(name), price);
  ware->SetSelectCommand(MakeCommand(this, [this, ware = Ref<Ware>(ware)] { selected.ReplaceSource(Share(&*ware)); }));
  wares->Add(ware);
  return ware;
}

void Stall::Buy() {
  wares->Remove(selected.SourceModel());
  SetGold(gold - selected.SourceModel()->Price());
  selected.ReplaceSource(nullptr);
}

StallTest::StallTest()
    : stall(Spawn(R"({"Stall": {}})")->GetComponent<Stall>()),
      canvas(Spawn(R"({"Canvas": {}, "GraphicRaycaster": {}, "source": "Stall"})")) {}

Ref<SceneObject> StallTest::View(std::string_view members) {
  const Ref<SceneObject> view = Spawn(fmt::format("{{{0}}}", members), canvas);
  Step(2);
  return view;
}

std::vector<std::string> StallTest::Captions(const SceneObject& parent) {
  std::vector<std::string> captions;
  for (const Ref<SceneObject>& child : parent.Children()) {
    if (child->Active()) captions.push_back(child->GetComponentInChildren<Label>()->Text());
  }
  return captions;
}

std::string StallTest::Shown(const SceneObject& parent) {
  std::string names;
  for (const Ref<SceneObject>& child : parent.Children()) {
    if (child->Active()) names += child->Name();
  }
  return names;
}

void StallTest::Click(const Ref<SceneObject>& object) {
  const Vec2 point = UiQueries::ScreenCenter(*object).value();
  Input::PostTouch(0, TouchPhase::Began, point);
  Step();
  Input::PostTouch(0, TouchPhase::Ended, point);
  Step();
}

}  // namespace foundation::stall
