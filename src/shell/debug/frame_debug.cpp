/*
 * Adds up a rate for each frame; once updateInterval has passed, writes the mean to the label in
 * the colour from ColorFor and starts the sums again.
 */
#include "shell/debug/frame_debug.h"

#include "engine/ui/debug/debug_gui.h"

namespace shell {
namespace {

constexpr float kSlow = 10, kFair = 30;
constexpr Color kRed{1, 0.25f, 0.2f, 1}, kYellow{1, 0.85f, 0.2f, 1}, kGreen{0.35f, 0.9f, 0.4f, 1};

}  // namespace

REGISTER_TYPE(FrameDebug, Component);

void FrameDebug::Describe(Type<FrameDebug>& type) { type.Fields<&FrameDebug::updateInterval, &FrameDebug::label>(); }

Color FrameDebug::ColorFor(float framesPerSecond) {
  // Each bound belongs to the better colour: exactly 10 is yellow and exactly 30 is green.
  if (framesPerSecond < kSlow) return kRed;
  return framesPerSecond < kFair ? kYellow : kGreen;
}

// Scale over delta gives the real rate: at half speed a delta of 1/120 gives 0.5 * 120 = 60.
void FrameDebug::OnFrame() {
  if (!label) return;
  label->SetEnabled(DebugGui::IsShown());
  // A paused game still counts its frames, at the scale that it runs.
  if (Time::Delta() > 0) sum += Time::Scale() / Time::Delta();
  ++frames;
  if (Time::Real() - intervalStart < updateInterval) return;
  const auto average = static_cast<float>(sum / frames);
  label->SetText(fmt::format("FPS: {:.2f}", average));
  label->SetColor(ColorFor(average));
  frames = 0;
  sum = 0;
  intervalStart = Time::Real();
}

}  // namespace shell
