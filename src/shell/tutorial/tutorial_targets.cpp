#include "shell/tutorial/tutorial_targets.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "foundation/binding/binders/binder.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace shell {
namespace {

/// What the three kinds of tutorial button share. Without nodes of its own, its object is both.
class ButtonTarget : public ITutorialButtonItem {
 public:
  static void Describe(Type<ButtonTarget>& type) {
    type.Fields<&ButtonTarget::stepType, &ButtonTarget::buttonNode, &ButtonTarget::buttonTransform>();
    type.MainField<&ButtonTarget::stepType>();
  }

  SceneObject& ViewNode() const override { return *buttonNode; }
  SceneObject& ButtonTransform() const override { return *buttonTransform; }

 protected:
  void Offer(SceneObject& object) {
    if (!buttonNode) buttonNode = object;
    if (!buttonTransform) buttonTransform = object;
    if (const auto manager = GameTutorialManager::Instance()) manager->PutButtonToDic(stepType, this);
  }
  void OnButtonClick() { std::exchange(ButtonClickCallBack, nullptr)(); }

 protected:
  ButtonConfig stepType = ButtonConfig::None;

 private:
  Ref<SceneObject> buttonNode;
  Ref<SceneObject> buttonTransform;
};

/// Ends its step when it is clicked.
class TutorialButton : public Component, public ButtonTarget {
  void OnStart() override {
    GetComponent<Button>()->Clicked.Add(this, [this] { OnButtonClick(); });
    Offer(Self());
  }
};
REGISTER_TYPE(TutorialButton, Component, ButtonTarget);

/// Ends its step as soon as it is pressed, or as one of its `keys` (axes and buttons of the input map) is.
class TutorialOnPointDownButton : public Component, public ButtonTarget, public IPressHandler {
 public:
  static void Describe(Type<TutorialOnPointDownButton>& type) {
    type.Fields<&TutorialOnPointDownButton::keys>();
    type.MainField<&TutorialOnPointDownButton::stepType>();
  }

 private:
  void OnStart() override { Offer(Self()); }
  void OnPointerDown(const PointerEvent&) override { OnButtonClick(); }
  // A lesson that names a key ends at that key too, so that a player at a keyboard is never left waiting.
  void OnFrame() override {
    if (!ButtonClickCallBack) return;
    if (std::ranges::any_of(keys, [](const std::string& key) { return Input::RawAxis(key) != 0; })) OnButtonClick();
  }

  std::vector<std::string> keys;
};
REGISTER_TYPE(TutorialOnPointDownButton, Component, ButtonTarget);

/// On every cell of a list; only the cell whose item has `targetID` at `path` offers itself.
class TutorialCollectionBinderItemButton : public PathBinder, public ButtonTarget {
 public:
  static void Describe(Type<TutorialCollectionBinderItemButton>& type) {
    type.Fields<&TutorialCollectionBinderItemButton::targetID>();
    type.Setters<&TutorialCollectionBinderItemButton::SetStringValue>();
  }

 private:
  void CreateBindings() override { Bind(path, this, "StringValue"); }
  void Listen() override {
    GetComponent<Button>()->Clicked.Add(this, [this] { OnButtonClick(); });
  }
  /// A number arrives as its text.
  void SetStringValue(const std::string& id) {
    if (id == targetID) Offer(Self());
  }

  std::string targetID;
};
REGISTER_TYPE(TutorialCollectionBinderItemButton, PathBinder, ButtonTarget);

/// Lets a step point at its object, or at `nodeTransform`.
class TutorialModel : public Component, public ITutorialModel {
 public:
  static void Describe(Type<TutorialModel>& type) {
    type.Fields<&TutorialModel::type, &TutorialModel::nodeTransform, &TutorialModel::rendererCamera>();
    type.MainField<&TutorialModel::type>();
  }

  Vec2 ScreenPoint() const override {
    const Ref<Camera> camera = rendererCamera ? rendererCamera : Camera::Main();
    return camera ? Vec2(camera->WorldToScreenPoint((nodeTransform ? *nodeTransform : Self()).Position())) : Vec2{};
  }

 private:
  void OnStart() override {
    if (const auto manager = GameTutorialManager::Instance()) manager->PutModelToDic(type, this);
  }

  TutorialModelConfig type = TutorialModelConfig::None;
  Ref<SceneObject> nodeTransform;
  Ref<Camera> rendererCamera;
};
REGISTER_TYPE(TutorialModel, Component);

/// Keeps its object, or `viewNode`, hidden until the tutorial comes to it.
class BaseDisplayObject : public Component {
 public:
  static void Describe(Type<BaseDisplayObject>& type) {
    type.Fields<&BaseDisplayObject::stepType, &BaseDisplayObject::viewNode>();
    type.MainField<&BaseDisplayObject::stepType>();
  }

 private:
  void OnStart() override {
    if (const auto manager = GameTutorialManager::Instance()) {
      manager->RegisterDisplayObject(stepType, viewNode ? *viewNode : Self());
    }
  }

  DisplayObjectConfig stepType = DisplayObjectConfig::None;
  Ref<SceneObject> viewNode;
};
REGISTER_TYPE(BaseDisplayObject, Component);

}  // namespace
}  // namespace shell
