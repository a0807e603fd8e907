#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "foundation/singletons.h"

namespace presentation {

enum class ModelItemType {
  WeaponUpgrade,
  WeaponCompose,
  Enemy,
  HandbookWeapon,
  HandbookEquipment,
  HandbookStone,
  Character
};

/// Shows one model at a time in front of the menus, each kind on a stand of its own.
class MainMenuCustomizationController : public Component, public SceneSingleton<MainMenuCustomizationController> {
 public:
  struct ModelItem {
    static void Describe(Type<ModelItem>& type);

    ModelItemType modelItemType = ModelItemType::Character;
    Ref<SceneObject> root;
    /// The folder of that kind's templates.
    std::string resourcesPath;
  };

  static void Describe(Type<MainMenuCustomizationController>& type);

  const Ref<SceneObject>& CurrentModel() const { return currentModel; }
  /// The model comes in a later frame, unless it is the one that is shown. `black` makes it a silhouette.
  void ChangeModelAvater(const std::string& name, ModelItemType type, bool black = false);
  void CloseModelRoot();
  /// While hidden, the stand of the shown model stays dark, so that a box can lie over the screen that shows it.
  void SetHidden(bool hidden);

  /// Lets the screen dress the model that has just been shown.
  Callback<void(const Ref<SceneObject>&, ModelItemType)> ChangeModelHandle;

 private:
  void OnWake() override;
  Routine LoadModel(ModelItem item, std::string name);
  void ChangeModel(const ModelItem& item, const Ref<SceneObject>& modelTemplate);

  std::vector<ModelItem> mainMenuModels;
  Ref<SceneObject> currentModel;
  std::string currentModelName;
  Ref<SceneObject> currentRoot;
  bool isBlack = false;
  bool isHidden = false;
};

/// Hides the stage's model while its panel is open.
class StageShade : public Component {
 public:
  static void Describe(Type<StageShade>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace presentation
