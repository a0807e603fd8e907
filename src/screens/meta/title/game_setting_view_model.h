#pragma once

#include "foundation/binding/model/bindable.h"
#include "foundation/singletons.h"

namespace screens {

/// The frame of the settings box. The settings themselves belong to the audio and the graphic-quality manager.
class GameSettingViewModel : public BindableBehaviour, public SceneSingleton<GameSettingViewModel> {
 public:
  static void Describe(Type<GameSettingViewModel>& type);

  bool EnableContent() const { return enableContent; }

 private:
  void OnStart() override;

  void Exit();
  void SetEnableContent(bool value) { SetProperty(enableContent, value); }

  bool enableContent = false;
};

}  // namespace screens
