/*
 * Turns the buffs on an enemy into a centred row of icons. EnemyBuffContext counts buffs by icon
 * name and passes on only the first of a name and the end of the last. BuffIconLayoutGroup then
 * takes or releases an icon object and lays the row out anew, while EnemyBuffIconItem looks up the
 * sprite. The first model of a name stands for the later ones, and its referenceCount holds their
 * number.
 */
#include "combat/buffs/buff_data_model.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/sprites/sprite.h"
#include "foundation/binding/converters/value_converter.h"
#include "foundation/binding/lists/view_pool.h"

namespace enemies {
namespace {

using Model = std::shared_ptr<combat::BuffDataModel>;

/// Shows one buff's icon.
class EnemyBuffIconItem : public Component {
 public:
  static void Describe(Type<EnemyBuffIconItem>& type) {
    type.Fields<&EnemyBuffIconItem::spriteRenderer, &EnemyBuffIconItem::converterName>();
  }

  void Initialize(const combat::BuffDataModel& model) {
    const auto converter = ValueConverterProvider::Instance().GetValueConverter(converterName);
    const Value icon = converter->Convert(model.IconName(), ShapeOf<Value>());
    // A name that converts to no sprite clears the picture, since a reused icon could still show
    // an earlier buff.
    spriteRenderer->SetSprite(icon.TryObject<Sprite>() ? icon.As<std::shared_ptr<Sprite>>() : nullptr);
  }

 private:
  Ref<SpriteRenderer> spriteRenderer;
  std::string converterName = "IconNameConverter";
};
REGISTER_TYPE(EnemyBuffIconItem, Component);

/// Keeps a centred row of icons.
class BuffIconLayoutGroup : public Component {
 public:
  static void Describe(Type<BuffIconLayoutGroup>& type) {
    using T = BuffIconLayoutGroup;
    type.Fields<&T::viewTemplate, &T::container, &T::cellWidth, &T::cellHeight, &T::usePool>();
  }

  void Add(const Model& model) {
    const Ref<SceneObject> icon = Supply().Take(container);
    icon->GetComponent<EnemyBuffIconItem>()->Initialize(*model);
    layoutItemList.emplace_back(model, icon);
    RefreshLayout();
  }
  // Matches the model by pointer, not by icon name, so it needs the very one given to Add; an
  // unknown one is ignored.
  void Remove(const Model& model) {
    const auto item = std::ranges::find(layoutItemList, model, &Item::first);
    if (item == layoutItemList.end()) return;
    if (item->second) Supply().Release(*item->second);
    layoutItemList.erase(item);
    RefreshLayout();
  }
  // Remove takes a reference and erases the pair that holds the model, so it is handed a copy that
  // outlives the erasure.
  void ClearData() {
    while (!layoutItemList.empty()) Remove(Model(layoutItemList.back().first));
  }

 private:
  using Item = std::pair<Model, Ref<SceneObject>>;

  ViewSupply Supply() const { return {viewTemplate, usePool}; }
  void RefreshLayout() {
    // The middle of the row lies at 0: three icons with a cellWidth of 2 stand at -2, 0 and 2.
    float x = -cellWidth * static_cast<float>(std::ssize(layoutItemList) - 1) / 2;
    for (const auto& [model, icon] : layoutItemList) {
      if (icon) icon->SetLocalPosition({x, -cellHeight / 2, 0});
      x += cellWidth;
    }
  }

  Ref<SceneObject> viewTemplate;
  Ref<SceneObject> container;
  float cellWidth = 0;
  float cellHeight = 0;
  bool usePool = false;
  std::vector<Item> layoutItemList;
};
REGISTER_TYPE(BuffIconLayoutGroup, Component);

/// Shows an enemy's buffs over its head, one icon for all those that share it.
class EnemyBuffContext : public Component, public combat::IBuffContext {
 public:
  void AddBuffModel(const Model& model) override {
    const bool isNew = buffReference.TryAdd(model->IconName(), model);
    if (isNew) model->referenceCount = 0;
    ++buffReference.At(model->IconName())->referenceCount;
    if (isNew) layoutGroup->Add(model);
  }
  void RemoveBuffModel(const Model& model) override {
    const Model shown = model ? buffReference.GetOr(model->IconName()) : nullptr;
    // The count sits on the shown model, whichever model of that name is removed: two buffs with
    // one icon take it from 2 to 1, then to 0, and only then does the icon go.
    if (!shown || --shown->referenceCount > 0) return;
    buffReference.Remove(shown->IconName());
    layoutGroup->Remove(shown);
  }

 private:
  void OnWake() override { layoutGroup = GetComponentInChildren<BuffIconLayoutGroup>(Inactive::Include); }
  // Each time it is switched on it starts without buffs, so an enemy that is used again does not
  // keep the icons of its last life.
  void OnEnable() override {
    buffReference.Clear();
    layoutGroup->ClearData();
  }

  Ref<BuffIconLayoutGroup> layoutGroup;
  OrderedMap<std::string, Model> buffReference;
};
REGISTER_TYPE(EnemyBuffContext, Component);

}  // namespace
}  // namespace enemies
