/*
 * Chooses how a subject is photographed and returns the labelled pictures. Each function sets up a
 * Stage, lets time pass, measures where the framing should fit the subject, and then shoots.
 * Strips measure all their frames before the first picture, so that the scale stays the same
 * throughout. A Stage empties the scene when it goes, so only one may exist at a time.
 */
#include "shoots.h"

#include "engine/animation/animator.h"
#include "engine/render/drawing.h"
#include "engine/render/renderers/particle_system.h"
#include "stage.h"

namespace preview {
namespace {

using namespace engine;

constexpr Vec2 kScreen{1280, 720};
constexpr Vec2 kSharedScreen{800, 450};
constexpr Vec2 kPortrait{380, 420};
constexpr Vec2 kStripFrame{260, 280};
/// Long enough for flames to rise and panels to ease in.
constexpr float kSettlingTime = 1;
// Must agree with kFramesPerSecond in stage.cpp, which turns seconds back into frames.
constexpr float kFrameTime = 1.0f / 60;
/// Facing the camera, a little to one side.
constexpr float kPortraitYaw = 155;
constexpr float kStripYaw = 125;

// A yaw that is already set wins. ShootAllSides relies on this: the angle it sets survives the
// default in ShootPortrait.
Options Turned(Options options, float yaw) {
  options.yaw = options.yaw.value_or(yaw);
  return options;
}

Cell ShootScreen(const Subject& subject, const Options& options, bool isAlone) {
  Stage stage(subject, options, options.size.value_or(isAlone ? kScreen : kSharedScreen));
  // At least one frame runs, even with "--time 0".
  stage.Run(std::max(options.time.value_or(kSettlingTime), kFrameTime));
  // Only a room is fitted to the picture. A scene has no actor to measure, and a panel keeps the
  // game's framing.
  if (subject.kind == Subject::Kind::Room) stage.Measure();
  Texture picture = stage.Shoot();
  const DrawStatistics cost = Drawing::Statistics();
  fmt::print("{}: {} draw calls, {} triangles\n", subject.name, cost.drawCalls, cost.triangles);
  return {std::move(picture), subject.name};
}

/// A close-up, with the figure at the game's scale in its corner.
Cell ShootPortrait(const Subject& subject, const Options& options, std::string label) {
  Stage stage(subject, Turned(options, kPortraitYaw), options.size.value_or(kPortrait));
  stage.Run(options.time.value_or(kSettlingTime));
  // Raising comes before measuring, or the framing would fit the old position.
  stage.RaiseClearOfGround();
  stage.Measure();
  Texture picture = stage.Shoot();
  if (!options.zoom) {
    const Texture inset = stage.ShootAtGameScale();
    // The inset goes in the lower right corner. It is at most half the picture each way, so in one
    // of 380x420 it starts no further left than 190 and no higher than 210.
    picture.Write(picture.Width() - inset.Width(), picture.Height() - inset.Height(), inset.Width(), inset.Pixels());
  }
  return {std::move(picture), std::move(label)};
}

std::vector<Cell> ShootAllSides(const Subject& subject, const Options& options) {
  std::vector<Cell> cells;
  for (const float yaw : {180, 135, 90, 0}) {
    cells.push_back(ShootPortrait(subject, Turned(options, yaw), fmt::format("{} at {}°", subject.name, yaw)));
  }
  return cells;
}

void ShootClip(const Subject& subject, const Options& options, const std::string& clip, std::vector<Cell>& cells) {
  Stage stage(subject, Turned(options, kStripYaw), options.size.value_or(kStripFrame));
  stage.Run(kFrameTime);
  const Ref<Animator> animator = stage.Actor().GetComponentInChildren<Animator>();
  if (!animator) throw std::invalid_argument(subject.name + " has no animator");
  const auto pose = [&](int frame) {
    // Progress stops short of 1: six frames show 0, 17, 33, 50, 67 and 83 percent. The end is left
    // out, as in a looping clip it would repeat the start.
    const float progress = static_cast<float>(frame) / options.frames;
    if (!animator->Preview(clip, progress)) throw std::invalid_argument(subject.name + " has no clip " + clip);
    return progress;
  };
  for (int frame = 0; frame < options.frames; ++frame) {
    pose(frame);
    stage.Measure();
  }
  for (int frame = 0; frame < options.frames; ++frame) {
    // Calling pose here also puts the figure in position, so the label must be made before the
    // shot.
    const std::string label = fmt::format("{} {:.0f}%", frame == 0 ? subject.name + " " + clip : "", 100 * pose(frame));
    cells.push_back({stage.Shoot(), label});
  }
}

/// A rehearsal finds the room that the effect needs, so that all frames share one framing.
std::vector<Cell> ShootEffect(const Subject& subject, const Options& options) {
  Stage stage(subject, Turned(options, 90), options.size.value_or(kStripFrame));
  SceneObject& effect = stage.Actor();
  const auto layers = effect.GetComponentsInChildren<ParticleSystem>();
  float length = 0;
  for (const Ref<ParticleSystem>& layer : layers) length = std::max(length, layer->Length());
  // The interval is a whole number of engine frames and at least one. An effect of 2 s in 6
  // pictures gives 2 / 6 * 60 = 20 frames, or 0.33 s.
  const float interval = std::max(1, Round(options.time.value_or(length) / options.frames / kFrameTime)) * kFrameTime;
  if (std::ranges::none_of(layers, [](const auto& layer) { return layer->LiesOnGround(); })) {
    effect.Translate(kUp * 0.8f);
  }

  std::vector<Cell> cells;
  for (const bool isRehearsal : {true, false}) {
    // Switching the effect off and on and playing each layer starts both passes from the
    // beginning.
    effect.SetActive(false);
    effect.SetActive(true);
    for (const Ref<ParticleSystem>& layer : layers) layer->Play();
    for (int frame = 0; frame < options.frames; ++frame) {
      // The first picture comes after two frames but is labelled as one, 0.02 s. With an interval
      // of 0.33 s the next are labelled 0.35 and 0.68.
      stage.Run(frame == 0 ? 2 * kFrameTime : interval);
      const std::string label =
          fmt::format("{} {:.2f} s", frame == 0 ? subject.name : "", kFrameTime + frame * interval);
      isRehearsal ? stage.Measure() : cells.push_back({stage.Shoot(), label});
    }
  }
  return cells;
}

}  // namespace

std::vector<Cell> Shoot(const Subject& subject, const Options& options, bool isAlone) {
  // Clips take precedence over the kind of subject. A scene has no original, so it ignores them
  // and is shot as a screen.
  if (!options.clips.empty() && subject.original) {
    std::vector<Cell> cells;
    for (const std::string& clip : options.clips) ShootClip(subject, options, clip, cells);
    return cells;
  }
  if (subject.kind == Subject::Kind::Effect) return ShootEffect(subject, options);
  if (subject.kind != Subject::Kind::Figure) return {ShootScreen(subject, options, isAlone)};
  if (isAlone && !options.yaw) return ShootAllSides(subject, options);
  return {ShootPortrait(subject, options, subject.name)};
}

}  // namespace preview
