/*
 * These tests play pure tones through the audio manager, read the mix back and measure how loud
 * each tone is, so fades, switches and mutes are judged by what would be heard. Where loudness
 * says too little, Playing lists which copies of a sound are running. Open loads the manager, and
 * calling it again after Restart shows what the preferences kept.
 */
#include "presentation/audio/game_audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/system/preferences.h"
#include "engine/ui/controls/button.h"
#include "foundation/binding/model/command.h"
#include "foundation/binding/registry/binding_manager.h"
#include "support/engine_test.h"
#include "support/sound.h"

namespace presentation {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

/// Two pieces of music and a sound, as tones that can be told apart in the mix.
const OrderedMap<std::string, float> kTones = {{"HubMusic", 300}, {"BossMusic", 700}, {"Coin", 1300}};

auto Levels(float hub, float boss, float coin) {
  constexpr float kTolerance = 0.04f;
  return ElementsAre(FloatNear(hub, kTolerance), FloatNear(boss, kTolerance), FloatNear(coin, kTolerance));
}

class GameAudioManagerTest : public EngineTest {
 protected:
  GameAudioManagerTest() { Open(); }

  void Open() {
    // The tones are mounted before the template loads, so that the manager finds them under the
    // names of its clips.
    for (const auto& [name, frequency] : kTones) MountTone(name, frequency, 20);
    audio = Instantiate(Templates::Load<GameAudioManager>("Audio/GameAudioManager"));
    Step();
  }

  /// Listens to the mix as it stands after `seconds`.
  std::vector<float> Hear(float seconds = 0) {
    RunFor(seconds);
    // The first tenth of a second is read and thrown away, so the levels come from the stretch
    // after it.
    mixer->ReadBack(0.1f);
    const std::vector<float> mixed = mixer->ReadBack(0.1f);
    std::vector<float> levels;
    for (float frequency : kTones.Values()) levels.push_back(ToneLevel(mixed, frequency));
    return levels;
  }

  void Execute(std::string_view command) {
    Value(BindingManager::Instance().GetSource("GameAudioManager")).Get(command).TryObject<ICommand>()->Execute();
  }

  std::vector<bool> Playing(std::string_view name) const {
    std::vector<bool> playing;
    for (const auto& copy : audio->Self().Find(name)->GetComponentsInChildren<AudioSource>()) {
      playing.push_back(copy->IsPlaying());
    }
    return playing;
  }

  // Members are initialized before the constructor's body runs, so this mixer is in place when
  // Open loads the manager.
  std::shared_ptr<Mixer> mixer = Mixer::OpenLoopback();
  Ref<GameAudioManager> audio;
};

TEST_F(GameAudioManagerTest, MusicFadesInAcrossAndOutInRealTime) {
  // Game time stands still for the whole test, so a fade that advances must be counting real time.
  Time::SetScale(0);
  audio->FadeBgm(2, "HubMusic");
  EXPECT_THAT(Hear(0.5f), Levels(0.25f, 0, 0));
  audio->FadeBgm(1, "BossMusic");
  // The refused call leaves no trace: the first fade finishes at full level and the second tone
  // stays silent.
  EXPECT_THAT(Hear(2), Levels(1, 0, 0)) << "refused while a fade runs";

  audio->FadeBgm(4, "BossMusic");
  // One second of four moves a quarter of the level across.
  EXPECT_THAT(Hear(1), Levels(0.75f, 0.25f, 0));
  EXPECT_THAT(Hear(3.1f), Levels(0, 1, 0));
  EXPECT_THAT(Playing("HubMusic"), ElementsAre(false));

  audio->FadeOutBgm();
  EXPECT_THAT(Hear(1), Levels(0, 0.5f, 0));
  RunFor(1.1f);
  // Music that has faded out still counts as current, so asking for it again starts nothing, while
  // another piece begins at once.
  audio->FadeBgm(1, "BossMusic");
  EXPECT_THAT(Hear(1), Levels(0, 0, 0)) << "it is still the current music";
  audio->FadeBgm(0, "HubMusic");
  EXPECT_THAT(Hear(), Levels(1, 0, 0));
}

TEST_F(GameAudioManagerTest, DuckingHoldsInGameTime) {
  audio->FadeBgm(0, "HubMusic");
  Time::SetScale(0);
  audio->FadeOutInAudio(1, 1, 0.5f, 0.2f, "HubMusic");
  // With game time stopped the music still sinks to 0.2, but then stays there, as the hold does
  // not run down.
  EXPECT_THAT(Hear(3), Levels(0.2f, 0, 0));
  Time::SetScale(1);
  // The hold takes the first half second, and the other half covers half of the climb: 0.2 + 0.8 /
  // 2 = 0.6.
  EXPECT_THAT(Hear(1), Levels(0.6f, 0, 0));
  EXPECT_THAT(Hear(1), Levels(1, 0, 0));
}

TEST_F(GameAudioManagerTest, EachSwitchSilencesOnlyItsOwnAndIsRemembered) {
  EXPECT_EQ(Preferences::GetInt("SoundSwitch"), 1);
  audio->PlaySingleAudio("Coin");
  Execute("EffectSwitchCommand");
  audio->FadeBgm(0, "HubMusic");
  audio->FadeBgm(2, "BossMusic");
  EXPECT_THAT(Hear(1), Levels(0.5f, 0.5f, 0)) << "music that starts while the effects are off is heard";

  Execute("SoundSwitchCommand");
  Execute("EffectSwitchCommand");
  // The coin sounds again without a new call, so the switch had muted it and not stopped it.
  EXPECT_THAT(Hear(), Levels(0, 0, 1));
  audio->MuteAllAudio();
  EXPECT_THAT(Hear(), Levels(0, 0, 0));
  audio->ResumeAllAudio();
  // Resuming lifts the general mute but not the music's own switch, which is still off.
  EXPECT_THAT(Hear(), Levels(0, 0, 1));

  Restart();
  Open();
  audio->FadeBgm(0, "HubMusic");
  audio->PlaySingleAudio("Coin");
  EXPECT_THAT(Hear(), Levels(0, 0, 1));
}

TEST_F(GameAudioManagerTest, WithTheEffectsOffSomeCallsAreRefusedAndOthersRunMuted) {
  audio->SetEffectSwitch(false);
  audio->PlaySingleAudio("Coin");
  audio->PlayAudioIgnorePause("Coin");
  audio->PlayMultipleAudio("Coin", this);
  audio->FadeAudio(1, "Page", "Coin");
  // None of the four calls above may start the source, while the two below do start theirs and are
  // silenced in the mix.
  EXPECT_THAT(Playing("Coin"), ElementsAre(false));

  audio->InterruptPlaySingleAudio("Coin");
  audio->PlayRandomPitchAudio("Page");
  EXPECT_TRUE(Playing("Coin").front() && Playing("Page").front());
  EXPECT_THAT(Hear(), Levels(0, 0, 0));
}

TEST_F(GameAudioManagerTest, CopiesAreCappedStoppedByOwnerAndReusedFromTheLast) {
  const Ref<SceneObject> other = Spawn("{}");
  audio->PlayMultipleAudio("Smash", other);
  for (int i = 0; i < 20; ++i) audio->PlayMultipleAudio("Smash", this);
  // The manager owns none of these copies, so this call must leave all ten running.
  audio->StopMultipleAudio("Smash", audio);
  EXPECT_EQ(Playing("Smash"), std::vector(10, true));
  EXPECT_THAT(mixer->ReadBack(0.3f), testing::Each(FloatNear(0, 1.001f))) << "ten at once do not clip";

  audio->StopMultipleAudio("Smash", this);
  audio->PlayMultipleAudio("Smash", this);
  // The first copy belongs to the other owner and plays on. The new sound takes the last of the
  // nine that were freed.
  EXPECT_THAT(Playing("Smash"), ElementsAre(true, false, false, false, false, false, false, false, false, true));
}

TEST_F(GameAudioManagerTest, EveryClipOfTheContentCanBeAskedForByItsName) {
  for (const char* folder : {"sounds", "music"}) {
    for (const std::string& name : Content::List(folder)) {
      const Ref<SceneObject> child = audio->Self().Find(name);
      ASSERT_TRUE(child) << name;
      EXPECT_EQ(child->GetComponent<AudioSource>()->Clip()->AssetName(), name);
    }
  }
}

TEST_F(GameAudioManagerTest, AButtonSoundsAsItWasWhenPressed) {
  const Ref<Button> button =
      Spawn(R"({"base": "UI/Canvas", "/Buy": {"rect": "center 200 200", "Image": {}, "Button": {},
      "AudioPlayer": {"audioName": "Confirm", "disabledAudioName": "Invalid"}}})")
          ->GetComponentInChildren<Button>();
  // The click itself locks the button, yet the first press must sound as confirmed, because the
  // button was still open when touched.
  button->Clicked.Add(this, [&] { button->SetInteractable(false); });
  for (const bool locked : {false, true}) {
    // Gives the sound of the previous round time to end, so that Playing shows the new press
    // alone.
    RunFor(1);
    for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
      Input::PostTouch(0, phase, settings.screenSize / 2.0f);
    Step(2);
    EXPECT_THAT(Playing("Confirm"), ElementsAre(!locked));
    EXPECT_THAT(Playing("Invalid"), ElementsAre(locked));
  }
}

}  // namespace
}  // namespace presentation
