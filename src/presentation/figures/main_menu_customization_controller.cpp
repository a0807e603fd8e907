/*
 * Puts a named model on the stand for its type. A request chooses the stand at once, but a routine
 * loads the model a frame later, and ChangeModel then places it, sets its layer and silhouette,
 * and passes it to ChangeModelHandle. StageShade switches the current stand off and on through
 * SetHidden.
 */
#include "presentation/figures/main_menu_customization_controller.h"

#include "data/models/handbook/handbook_model.h"
#include "engine/scene/layers.h"
#include "engine/scene/templates.h"
#include "presentation/particles/particle_pool.h"

namespace presentation {

REGISTER_TYPE(MainMenuCustomizationController, Component);

void MainMenuCustomizationController::ModelItem::Describe(Type<ModelItem>& type) {
  type.Fields<&ModelItem::modelItemType, &ModelItem::root, &ModelItem::resourcesPath>();
}

void MainMenuCustomizationController::Describe(Type<MainMenuCustomizationController>& type) {
  type.Fields<&MainMenuCustomizationController::mainMenuModels>();
}

void MainMenuCustomizationController::OnWake() {
  // Stands start dark until a model is requested. Every entry must have its root set.
  for (const ModelItem& item : mainMenuModels) item.root->SetActive(false);
}

void MainMenuCustomizationController::ChangeModelAvater(const std::string& name, ModelItemType type, bool black) {
  const auto item = std::ranges::find(mainMenuModels, type, &ModelItem::modelItemType);
  if (item == mainMenuModels.end() || name.empty()) return;
  // The name that is already on show needs no reload; only the callback runs, so that the screen
  // can dress the model again.
  if (currentModel && currentModelName == name) return ChangeModelHandle(currentModel, type);

  // The old stand stays on if the next model uses the same root.
  if (currentRoot && currentRoot != item->root) currentRoot->SetActive(false);
  currentRoot = item->root;
  currentRoot->SetActive(!isHidden);
  currentModelName = name;
  isBlack = black;
  StartRoutine(LoadModel(*item, name));
}

// The reference is dropped at once: a request in this same frame must not take the dying model for a shown one.
void MainMenuCustomizationController::CloseModelRoot() {
  Destroy(std::exchange(currentModel, nullptr));
  if (currentRoot) currentRoot->SetActive(false);
}

// The flag is stored even when no model is on show, and then applies to the next request. Testing
// for a model keeps an empty stand from being lit after CloseModelRoot.
void MainMenuCustomizationController::SetHidden(bool hidden) {
  isHidden = hidden;
  if (currentRoot && currentModel) currentRoot->SetActive(!hidden);
}

REGISTER_TYPE(StageShade, Component);

void StageShade::Describe(Type<StageShade>&) {}

void StageShade::OnEnable() {
  // In a scene without the controller, the shade does nothing.
  if (const auto stage = MainMenuCustomizationController::Existing()) stage->SetHidden(true);
}

void StageShade::OnDisable() {
  if (const auto stage = MainMenuCustomizationController::Existing()) stage->SetHidden(false);
}

// Both arguments are taken by value because the routine outlives the call that starts it, and
// references could dangle after the wait. A folder "Models" and a name "Axe" load "Models/Axe".
Routine MainMenuCustomizationController::LoadModel(ModelItem item, std::string name) {
  co_await NextFrame();
  if (const auto loaded = Templates::Load(fmt::format("{0}/{1}", item.resourcesPath, name))) ChangeModel(item, loaded);
}

void MainMenuCustomizationController::ChangeModel(const ModelItem& item, const Ref<SceneObject>& modelTemplate) {
  // The old model goes only now that the new template has loaded, so a stand that both share is
  // not left empty during the wait.
  Destroy(currentModel);
  currentModel = Instantiate(modelTemplate, item.root);
  currentModel->SetLocalPosition({});
  currentModel->SetLocalRotation(kNoRotation);
  SetLayerOfTree(*currentModel, Layers::Find("TopUI"));
  if (const auto silhouette = currentModel->GetComponent<data::HandbookModel>()) silhouette->SetBlackMaterial(isBlack);
  ChangeModelHandle(currentModel, item.modelItemType);
}

}  // namespace presentation
