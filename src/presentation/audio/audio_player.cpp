#include "presentation/audio/audio_player.h"

#include "engine/ui/controls/button.h"
#include "presentation/audio/game_audio_manager.h"

namespace presentation {

REGISTER_TYPE(AudioPlayer, Component);

void AudioPlayer::Describe(Type<AudioPlayer>& type) {
  type.Fields<&AudioPlayer::audioName, &AudioPlayer::disabledAudioName, &AudioPlayer::relateButton>();
  type.MainField<&AudioPlayer::audioName>();
  type.Methods<&AudioPlayer::PlayDisabledButtonAudio>();
}

void AudioPlayer::OnWake() {
  if (!relateButton) relateButton = GetComponent<Button>();
  if (relateButton) relateButton->Clicked.Add(this, [this] { PlaySound(audioName); });
}

void AudioPlayer::PlayDisabledButtonAudio() const {
  if (relateButton) PlaySound(relateButton->Interactable() ? audioName : disabledAudioName);
}

// A locked button raises no click. Its state is noted at the press, since a click that succeeds may lock it.
void AudioPlayer::OnPointerDown(const PointerEvent&) {
  wasLockedAtPress = relateButton && !relateButton->Interactable();
}

void AudioPlayer::OnPointerClick(const PointerEvent&) {
  if (wasLockedAtPress) PlayDisabledButtonAudio();
}

}  // namespace presentation
