#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Graphic;
class Image;
class Sprite;
}  // namespace engine

namespace foundation {
class IBinding;
class IDataContext;
}  // namespace foundation

namespace presentation {
class CanvasPrinter;
}

namespace screens {

class TalentNodeMetadata;

/// The talent tree's disc: a quarter for each branch. It turns the chosen branch to face the player, tells the screen
/// which branch that is, and holds presses back while it turns.
class TalentDiscController : public Component {
 public:
  static void Describe(Type<TalentDiscController>& type);

  void ChangeToPage(int targetIndex, const std::shared_ptr<Sprite>& iconSprite, const Ref<SceneObject>& button);
  const std::string& CurrentCategory() const { return currentCategory; }
  void SetCurrentCategory(const std::string& value);
  int CurrentIndex() const { return currentIndex; }
  bool DoingRotate() const { return doingRotate; }

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnDestroy() override;

  void BindStartNode(const std::string& characterID);
  void ShowPending(bool shown) const;

  Ref<presentation::CanvasPrinter> printer;
  Ref<SceneObject> highlight;
  Ref<Image> highlightIcon;
  Ref<Graphic> inputMask;
  float rotateDuration = 0.4f;
  int maxAreaCount = 4;
  Ref<SceneObject> defaultSelection;
  Ref<TalentNodeMetadata> startNodeMeta;
  std::string categoryPath;
  std::vector<std::string> category;

  int currentIndex = 0;
  Quat currentRotation = kNoRotation;
  Quat targetRotation = kNoRotation;
  bool doingRotate = false;
  float timer = 0;
  bool initialize = false;
  OrderedMap<int, Quat> calculateRotation;
  Ref<SceneObject> pendingButton;
  Ref<IDataContext> dataContext;
  std::shared_ptr<IBinding> binding;
  std::string currentCategory;
};

/// A branch's button around the disc.
class TalentDiscChangeItem : public Component {
 public:
  static void Describe(Type<TalentDiscChangeItem>& type);

  void ChangeIndex();

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<TalentDiscController> controller;
  Ref<Image> icon;
  int index = 0;
};

}  // namespace screens
