#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer.h"
#include "foundation/namespaces.h"

namespace engine {
class Button;
}

namespace presentation {

/// Gives a button its sound, and another for when it is locked. It stands beside the button.
class AudioPlayer : public Component, public IPressHandler {
 public:
  static void Describe(Type<AudioPlayer>& type);

  void PlayDisabledButtonAudio() const;

 private:
  void OnWake() override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

  std::string audioName;
  std::string disabledAudioName;
  /// The button on its own object when left out.
  Ref<Button> relateButton;
  bool wasLockedAtPress = false;
};

}  // namespace presentation
