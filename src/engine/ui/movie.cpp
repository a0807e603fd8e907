/*
 * Shows a run of pictures from a template, with the audio listener paused from OnStart until
 * OnDestroy. Each frame moves the clock on, sets every shot's alpha and scale from it, and looks
 * for a skip. After a skip or the last shot, FadeAway runs in each frame until the object destroys
 * itself.
 */
#include "engine/ui/movie.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas/canvas_group.h"

namespace engine {
namespace {

constexpr float kFadeAwaySeconds = 0.5f;
/// Loading goes on behind the movie, and its long frames must not swallow a shot.
constexpr float kLongestFrame = 0.1f;

float FrameSeconds() { return std::min(Time::UnscaledDelta(), kLongestFrame); }

}  // namespace

REGISTER_TYPE(Movie, Component);

void Movie::Describe(Type<Movie>& type) {
  type.Fields<&Movie::shots, &Movie::shotSeconds, &Movie::fadeSeconds, &Movie::zoomSpeed>();
  type.Methods<&Movie::Skip>();
}

Ref<Movie> Movie::Play(std::string_view fileName) {
  // The extension is cut off, and a name without a dot is used whole.
  const Ref<Movie> original = Templates::Load<Movie>(fmt::format("Movie/{}", fileName.substr(0, fileName.rfind('.'))));
  if (!original) {
    Log::Error("There is no movie {0}", fileName);
    return nullptr;
  }
  const Ref<Movie> movie = Instantiate(original);
  Scenes::KeepAcrossLoads(movie->Self());
  // Sets the shots for time 0 at once, since otherwise they would keep the template's alphas until
  // the first OnFrame.
  movie->ShowShots();
  return movie;
}

void Movie::OnStart() { AudioListener::Instance().SetPaused(true); }

void Movie::OnDestroy() { AudioListener::Instance().SetPaused(false); }

void Movie::OnFrame() {
  time += FrameSeconds();
  ShowShots();
  if (std::ranges::any_of(std::array{Key::Escape, Key::Space, Key::Return}, Input::WasKeyReleased)) Skip();
  if (skipped || time >= shotSeconds * static_cast<float>(shots.size())) FadeAway();
}

// A shot's age is the time since its own start. At 5.5 seconds with the default values the first
// shot is still opaque while the second is half faded in over it; past 6 seconds the first is
// covered and its alpha goes to 0.
void Movie::ShowShots() {
  float age = time;
  for (const Ref<CanvasGroup>& shot : shots) {
    const bool isCovered = age > shotSeconds + fadeSeconds;
    shot->SetAlpha(isCovered ? 0 : InverseLerp(0, fadeSeconds, age));
    shot->Self().SetLocalScale(Vec3(1 + zoomSpeed * std::max(age, 0.0f)));
    age -= shotSeconds;
  }
}

void Movie::FadeAway() {
  // A frame of 0.1 seconds takes away 0.2, so the picture and the music are gone after half a
  // second.
  presence -= FrameSeconds() / kFadeAwaySeconds;
  GetComponent<CanvasGroup>()->SetAlpha(presence);
  if (const Ref<AudioSource> music = GetComponent<AudioSource>()) music->SetVolume(presence);
  if (presence <= 0) Destroy(Self());
}

}  // namespace engine
