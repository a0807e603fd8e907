#pragma once

#include <memory>
#include <string>

#include "foundation/binding/model/bindable.h"

namespace shell {

/// The loading screen: a picture, a tip and a bar, while the next scene loads behind it.
class SceneLoader : public BindableBehaviour {
 public:
  static void Describe(Type<SceneLoader>& type);

  void LoadScene(std::string sceneName) { StartRoutine(Load(std::move(sceneName))); }
  void ActivateScene();

  bool AlmostDone() const { return async && async->Progress() >= AsyncOperation::kHeldProgress; }
  float Progress() const { return progress; }
  int ProgressPercent() const { return static_cast<int>(progress * 100); }
  const std::string& TipsText() const { return tipsText; }
  int TipsPictureIndex() const { return tipsPictureIndex; }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  Routine Load(std::string sceneName);
  void SetProgress(float value);
  void OnLoadFailed();

  int tipsPictureCount = 4;
  /// The bar runs this far ahead of the load.
  float offset = 0.1f;
  /// False leaves the last step to ActivateScene.
  bool sceneActivation = true;
  /// Tells of a scene that cannot be loaded; its one button quits.
  std::string messageBoxName = "OkMessageBox";

  std::shared_ptr<AsyncOperation> async;
  float progress = 0.01f;
  std::string tipsText;
  int tipsPictureIndex = 0;
};

}  // namespace shell
