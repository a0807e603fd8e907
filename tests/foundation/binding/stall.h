#pragma once

#include "foundation/binding/collections/collection_view.h"
#include "foundation/binding/collections/observable_list.h"
#include "foundation/binding/model/command.h"
#include "foundation/binding/model/cues.h"
#include "foundation/binding/model/model_wrapper.h"
#include "support/engine_test.h"

// A small shop for the binding tests, written as the game's view models are.
namespace foundation::stall {

/// Something on sale.
class Ware final : public BindableObject, public ICollectionViewItem {
 public:
  static void Describe(Type<Ware>& type);
  explicit Ware(std::string name = "", int price = 0) : name(std::move(name)), price(price) {}

  const std::string& Name() const { return name; }
  int Price() const { return price; }
  bool SetPrice(int value) { return SetProperty(price, value); }
  const std::shared_ptr<ICommand>& SelectCommand() const { return selectCommand; }
  void SetSelectCommand(std::shared_ptr<ICommand> value) { selectCommand = std::move(value); }
  int Index() const override { return index; }
  void SetIndex(int value) override { index = value; }

 private:
  std::string name;
  int price;
  int index = -1;
  std::shared_ptr<ICommand> selectCommand;
};

using WareList = ObservableList<std::shared_ptr<Ware>>;

/// Sells the selected ware, and shows those that the gold can pay for, cheapest first.
class Stall final : public BindableBehaviour {
 public:
  static void Describe(Type<Stall>& type);

  int Gold() const { return gold; }
  void SetGold(int value) {
    if (SetProperty(gold, value)) shelf.Refresh();
  }
  const WareList& Wares() const { return *wares; }
  const ModelWrapper<Ware>& Selected() const { return selected; }
  void SetCollectionView(const Ref<ICollectionView>& value) { shelf.Attach(value); }
  std::shared_ptr<Ware> Stock(std::string name, int price);

  // Properties that take any value, for the binders of every kind.
  const Value& First() const { return first; }
  void SetFirst(Value value) { SetProperty(first, std::move(value)); }
  const Value& Second() const { return second; }
  void SetSecond(Value value) { SetProperty(second, std::move(value)); }

  std::shared_ptr<WareList> wares = std::make_shared<WareList>();
  ModelWrapper<Ware> selected;
  CollectionViewLink<Ware> shelf{{this, [this](Ware& ware) { return ware.Price() <= gold; }},
                                 {this, [](Ware& a, Ware& b) { return a.Price() - b.Price(); }}};

 private:
  bool CanBuy() const { return selected.ValidSource(); }
  void Buy();
  int DigitsOnly(const std::string&, int, int character) const { return std::isdigit(character) ? character : 0; }

  int gold = 0;
  Value first;
  Value second;
};

/// A scene with a Stall, and views that are bound to it.
class StallTest : public EngineTest {
 protected:
  StallTest();

  /// Spawns an object with these members below a data context for the stall, and lets it start.
  Ref<SceneObject> View(std::string_view members);
  /// What the first label of each active child says.
  static std::vector<std::string> Captions(const SceneObject& parent);
  /// The names of the active children, joined.
  static std::string Shown(const SceneObject& parent);
  void Click(const Ref<SceneObject>& object);

  Ref<Stall> stall;
  Ref<SceneObject> canvas;
};

}  // namespace foundation::stall
