/*
 * Turns a path into a strip of quads that faces the camera, lies flat or spans an up axis. The
 * line and the trail each build joints in world space, with a place from 0 to 1 along the strip,
 * and hand them to DrawRibbon, which works out width and colour at each joint and submits one
 * batch. The trail lays its marks in the late frame and rounds them only when it is drawn.
 */
#include "engine/render/renderers/ribbon.h"

#include "engine/render/draw_list.h"
#include "engine/render/renderers/soft_dot.h"

namespace engine {
namespace {

/// A fast swing turns far between two frames; the trail is rounded through this many joints for each.
constexpr int kJointsPerMark = 4;
/// Gives the colour and the width of a straight line some joints to change at.
constexpr int kLeastLineJoints = 12;

// Gives `from` at t = 0 and `to` at t = 1. The outer two points only shape the slope, so that
// neighbouring stretches join without a kink.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after, cube = 3.0f * (from - to) + after - before;
  return from + 0.5f * t * (to - before + t * (square + t * cube));
}

}  // namespace

REGISTER_TYPE(RibbonRenderer, Renderer);

void RibbonRenderer::Describe(Type<RibbonRenderer>& type) {
  type.Fields<&RibbonRenderer::color, &RibbonRenderer::width, &RibbonRenderer::widthAlong, &RibbonRenderer::facing,
              &RibbonRenderer::sprite>();
  type.Getters<&RibbonRenderer::Width>();
  type.Setters<&RibbonRenderer::SetWidth>();
}

void RibbonRenderer::Prepare(const Preparation& preparation) const {
  preparation.use((sprite ? *sprite : SoftDot()).GetTexture());
}

void RibbonRenderer::DrawRibbon(DrawList& list, std::span<const Joint> joints) const {
  if (joints.size() < 2) return;
  const Sprite& picture = sprite ? *sprite : SoftDot();
  const Vec3 normal = facing == Facing::Ground ? kUp : list.GetView().Forward();
  const auto edge = [&](size_t index, float side) {
    const Joint& joint = joints[index];
    // Runs from the joint before to the joint after, or from or to the joint itself at an end.
    // Both quads that meet at a joint so share the same edge, and no gap opens in a bend.
    const Vec3 direction =
        joints[std::min(index + 1, joints.size() - 1)].position - joints[index - (index > 0)].position;
    const Vec3 across = facing == Facing::Blade ? joint.up : Normalized(glm::cross(normal, direction));
    // Without a sprite, u stays at 0.5, so each joint cuts through the middle of the dot: the
    // sides fade and the ends do not.
    return BatchVertex{joint.position + across * (side * width * widthAlong.Evaluate(joint.along)),
                       picture.UvAt({sprite ? joint.along : 0.5f, 0.5f + side}), color.Evaluate(joint.along)};
  };
  Batch batch{.texture = picture.GetTexture()};
  for (size_t index = 1; index < joints.size(); ++index) {
    batch.AddQuad(edge(index - 1, -0.5f), edge(index - 1, 0.5f), edge(index, 0.5f), edge(index, -0.5f));
  }
  Submit(list, batch);
}

REGISTER_TYPE(LineRenderer, RibbonRenderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Fields<&LineRenderer::points, &LineRenderer::inWorldSpace>();
}

void LineRenderer::Draw(DrawList& list) {
  const int stretches = static_cast<int>(points.size()) - 1;
  if (stretches < 1) return;
  // One stretch gets 12 joints after its first, five get 2 each, and more than twelve get 1 each.
  const int perStretch = std::max(1, kLeastLineJoints / stretches), last = stretches * perStretch;
  std::vector<Joint> joints;
  for (int index = 0; index <= last; ++index) {
    // The last index would start a stretch beyond the end; held to the last stretch, it gets a
    // fraction of 1 and lands on the final point.
    const int from = std::min(index / perStretch, stretches - 1);
    const Vec3 point = Lerp(points[from], points[from + 1], static_cast<float>(index) / perStretch - from);
    joints.push_back(
        {inWorldSpace ? point : Self().TransformPoint(point), Self().Up(), static_cast<float>(index) / last});
  }
  DrawRibbon(list, joints);
}

REGISTER_TYPE(TrailRenderer, RibbonRenderer);

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Fields<&TrailRenderer::lifetime, &TrailRenderer::emitting>();
  type.Getters<&TrailRenderer::Emitting>();
  type.Setters<&TrailRenderer::SetEmitting>();
  type.Methods<&TrailRenderer::Clear>();
}

void TrailRenderer::SetEmitting(bool value) {
  // Otherwise the strip would span the gap from where the old trail ended to where the new one
  // begins.
  if (value && !emitting) Clear();
  emitting = value;
}

void TrailRenderer::OnLateFrame() {
  // Old marks go before the check for emission, so that a trail that has been switched off still
  // runs out. The oldest are at the back, so the loop can end at the first that is young enough.
  const float now = Time::Game();
  while (!marks.empty() && now - marks.back().time > lifetime) marks.pop_back();
  if (!emitting) return;
  const Mark mark{Self().Position(), Self().Up(), now};
  const bool hasMoved = marks.empty() || !Approximately(marks.front().position, mark.position) ||
                        !Approximately(marks.front().up, mark.up);
  if (hasMoved) marks.push_front(mark);
}

void TrailRenderer::Draw(DrawList& list) {
  const int last = static_cast<int>(marks.size()) - 1;
  if (last < 1) return;
  std::vector<Joint> joints;
  for (int index = 0; index <= last * kJointsPerMark; ++index) {
    // With 4 joints a mark, index 6 lies halfway between marks 1 and 2. Past either end the
    // outermost mark is repeated.
    const auto mark = [&](int offset) -> const Mark& { return marks[Clamp(index / kJointsPerMark + offset, 0, last)]; };
    const float t = static_cast<float>(index % kJointsPerMark) / kJointsPerMark;
    const auto rounded = [&](Vec3 Mark::*part) {
      return CatmullRom(mark(-1).*part, mark(0).*part, mark(1).*part, mark(2).*part, t);
    };
    // The place along the strip follows age, not distance: with a lifetime of 0.3, what was laid
    // 0.15 seconds ago is at 0.5.
    const float age = Time::Game() - Lerp(mark(0).time, mark(1).time, t);
    joints.push_back({rounded(&Mark::position), rounded(&Mark::up), InverseLerp(0, lifetime, age)});
  }
  DrawRibbon(list, joints);
}

}  // namespace engine
