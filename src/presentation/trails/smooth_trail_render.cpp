/*
 * Saves points as the object moves, smooths each run of four into a curve, and reveals that curve
 * at about the pace it was laid. `saved` feeds `smoothed`, and `displayCount` limits how much of
 * `smoothed` is drawn. When emission ends, the path is extended a little, the rest is revealed,
 * and only then does the ribbon fade.
 */
#include "presentation/trails/smooth_trail_render.h"

#include "engine/render/draw_list.h"

namespace presentation {
namespace {

/// The first value belongs to the newest end, where `along` is 1.
template <class T>
T Sample(const std::vector<T>& values, float along) {
  // `values` must not be empty. With three values and `along` 0.75, `place` is 0.5, halfway
  // between the first two; at `along` 0 the min keeps the second index in range.
  const int last = static_cast<int>(values.size()) - 1;
  const float place = (1 - along) * static_cast<float>(last);
  const int index = Floor(place);
  return Lerp(values.at(index), values.at(std::min(index + 1, last)), place - static_cast<float>(index));
}

/// The point at `t` between p1 and p2.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float square = t * t, cube = square * t;
  // Gives p1 at 0 and p2 at 1. The slope at each end comes from the points on either side of it,
  // so neighbouring segments join without a kink.
  return (2 * cube - 3 * square + 1) * p1 + (3 * square - 2 * cube) * p2 + (cube - 2 * square + t) * (p2 - p0) / 2.0f +
         (cube - square) * (p3 - p1) / 2.0f;
}

}  // namespace

REGISTER_TYPE(SmoothTrailRender, Renderer);

void SmoothTrailRender::Describe(Type<SmoothTrailRender>& type) {
  using T = SmoothTrailRender;
  type.Fields<&T::emit, &T::faceCamera, &T::lifetime, &T::colors, &T::widths, &T::pointDistance, &T::segmentsPerPoint,
              &T::printResults, &T::printSavedPoints, &T::printSegmentPoints>();
  type.Getters<&T::Emit>();
  type.Setters<&T::SetEmit>();
}

void SmoothTrailRender::OnFrame() {
  if (printSavedPoints) LogPoints("Saved Points", saved);
  if (printSegmentPoints) LogPoints("Points", smoothed);
  if (emit) {
    FollowObject();
  } else if (!emissionDone) {
    CloseRibbon();
  }
  // With nothing smoothed both counts are 0, so an emission that ends early goes straight to
  // fading.
  emissionDone&& displayCount == std::ssize(smoothed) ? FadeOut() : Reveal();
}

void SmoothTrailRender::FollowObject() {
  if (saved.empty()) {
    // The point behind the object only guides the curve, which starts at the second point.
    SavePoint(-pointDistance);
    SavePoint(0);
    lastPointTime = Time::Game();
  }
  if (saved.size() == kMaxSavedPoints || glm::distance(Self().Position(), saved.back().position) <= pointDistance)
    return;
  const float interval = Time::Game() - std::exchange(lastPointTime, Time::Game());
  // The newest interval weighs half: an average of 0.2 seconds followed by 0.1 gives 0.15. The
  // first interval is taken as it is.
  averagePointTime = averagePointTime > 0 ? (averagePointTime + interval) / 2 : interval;
  SavePoint(0);
}

void SmoothTrailRender::CloseRibbon() {
  emissionDone = true;
  if (smoothed.empty()) return;
  // The curve stops short of the newest saved point, which only guides it. Two more points carry
  // it through there and on towards the first of them.
  SavePoint(pointDistance);
  SavePoint(2 * pointDistance);
}

void SmoothTrailRender::SavePoint(float ahead) {
  if (saved.size() == kMaxSavedPoints) return;
  saved.push_back({Self().TransformPoint(kForward * ahead), Self().Up()});
  if (saved.size() > 3) SmoothNewestSegment();
}

void SmoothTrailRender::SmoothNewestSegment() {
  const auto p = std::span(saved).last<4>();
  // With four steps `t` is 0, 0.25, 0.5 and 0.75. 1 is left out because the next segment begins
  // with that point.
  for (int step = 0; step < segmentsPerPoint; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(segmentsPerPoint);
    smoothed.push_back(
        {CatmullRom(p[0].position, p[1].position, p[2].position, p[3].position, t), Lerp(p[1].up, p[2].up, t)});
  }
}

void SmoothTrailRender::Reveal() {
  if (displayCount == std::ssize(smoothed)) return;
  // At 0.2 seconds per saved point and four steps, a smoothed point takes 0.05; a frame of 0.12
  // reveals two and carries 0.02 over.
  const float timePerPoint = averagePointTime / static_cast<float>(segmentsPerPoint);
  for (revealTime += Time::Delta(); revealTime >= timePerPoint && displayCount < std::ssize(smoothed); ++displayCount) {
    revealTime -= timePerPoint;
  }
}

void SmoothTrailRender::FadeOut() {
  const float fadeSeconds = displayCount >= 2 ? lifetime : 1;
  // Falls evenly from the initial alpha: 0.8 over 2 seconds loses 0.4 a second. The max avoids a
  // division by zero.
  SetAlpha(Alpha() - initialAlpha * Time::Delta() / std::max(fadeSeconds, 0.001f));
  if (Alpha() > 0) return;
  if (printResults) Log::Info("Trail effect ending with a segment count of: {}", smoothed.size());
  Destroy(Self());
}

void SmoothTrailRender::LogPoints(std::string_view heading, std::span<const Point> list) const {
  std::string text = fmt::format("{} at time {}:\n", heading, Time::Game());
  for (size_t index = 0; index < list.size(); ++index) {
    const Vec3 at = list[index].position;
    text += fmt::format("Index: {}\tPos: ({:.1f}, {:.1f}, {:.1f})\n", index, at.x, at.y, at.z);
  }
  Log::Info("{}", text);
}

Color SmoothTrailRender::ColorAt(float along) const {
  // A single colour, or white for none, fades to clear at the oldest end.
  return colors.size() > 1 ? Sample(colors, along) : Lerp(kClear, colors.empty() ? kWhite : colors.front(), along);
}

Vec3 SmoothTrailRender::SideAt(int index, Vec3 eye) const {
  if (!faceCamera) return smoothed[index].up;
  // The newest point has no successor, so it borrows the segment before it. This needs two
  // displayed points, which Draw ensures.
  const int from = std::min(index, displayCount - 2);
  return Normalized(glm::cross(smoothed[from + 1].position - smoothed[from].position, eye - smoothed[index].position));
}

void SmoothTrailRender::Draw(DrawList& list) {
  if (displayCount < 2) return;
  Batch batch;
  for (int index = 0; index < displayCount; ++index) {
    const float along = static_cast<float>(index) / static_cast<float>(displayCount - 1);
    const Vec3 half = SideAt(index, list.GetView().position) * (widths.empty() ? 1 : Sample(widths, along)) / 2.0f;
    const Color color = ColorAt(along);
    const auto v = static_cast<uint32_t>(batch.vertices.size());
    batch.vertices.push_back({smoothed[index].position + half, {along, 0}, color});
    batch.vertices.push_back({smoothed[index].position - half, {along, 1}, color});
    // Joins this pair of vertices to the previous one: for `v` 2 the triangles are 0, 1, 2 and 2,
    // 1, 3.
    if (index > 0) batch.indices.insert(batch.indices.end(), {v - 2, v - 1, v, v, v - 1, v + 1});
  }
  Submit(list, batch);
}

}  // namespace presentation
