/*
 * Turns one model entry into geometry and a matrix, and names its fields for reflection. MakeSolid
 * picks a primitive, tapers it and then roughens it, while Placement works out separately where it
 * goes, so the solid stays in the entry's own space. Both depend on the entry and the seed alone,
 * so a model built twice from the same seed comes out the same.
 */
#include "engine/assets/model/model_part.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kRoundSides = 10;
constexpr int kTubeSides = 6;
/// The bevel of a box that names none, as a share of its thinnest side.
constexpr float kBevelShare = 0.18f;

// The first field that is set wins, in the order below: an entry with both a box and a sphere
// becomes a box.
std::optional<Solid> PlainSolid(const ModelPart& shape) {
  const int sides = shape.sides.value_or(shape.tube.empty() ? kRoundSides : kTubeSides);
  // Checked before a primitive is chosen, so a mere group with zero steps throws as well.
  if (sides < 3 || shape.steps < 1) throw std::invalid_argument("a shape needs three sides and one step");
  if (const auto& size = shape.box) {
    if (std::min({size->x, size->y, size->z}) <= 0) throw std::invalid_argument("a box needs a size above zero");
    return Solid::Box(*size, shape.bevel.value_or(std::min({size->x, size->y, size->z}) * kBevelShare));
  }
  if (shape.sphere) return Solid::Sphere(*shape.sphere, sides);
  // A cone stands on y = 0 rather than being centred: {0.5, 0, 2} runs from radius 0.5 up to a tip
  // at height 2.
  if (const auto& cone = shape.cone) return Solid::Lathe(std::vector<Vec2>{{cone->x, 0}, {cone->y, cone->z}}, sides);
  if (!shape.lathe.empty()) return Solid::Lathe(shape.lathe, sides);
  if (!shape.outline.empty()) return Solid::Extrusion(shape.outline, shape.depth, shape.bevel.value_or(0));
  if (!shape.tube.empty()) return Solid::Tube(shape.tube, sides, shape.steps);
  return std::nullopt;
}

Vec3 Scattered(Vec3 range, uint32_t seed, int draw) {
  // Noise in 0..1 becomes -1..1 on each axis: a range of 0.2 and a noise of 0.75 give 0.1.
  return range * (Vec3{Noise(seed, draw, 0), Noise(seed, draw, 1), Noise(seed, draw, 2)} * 2.0f - 1.0f);
}

}  // namespace

void ModelPart::Repeat::Describe(Type<Repeat>& type) {
  type.Fields<&Repeat::count, &Repeat::step, &Repeat::turn, &Repeat::scale>();
}

void ModelPart::Describe(Type<ModelPart>& type) {
  type.Fields<&ModelPart::name, &ModelPart::box, &ModelPart::sphere, &ModelPart::cone, &ModelPart::lathe,
              &ModelPart::outline, &ModelPart::tube, &ModelPart::model, &ModelPart::group, &ModelPart::oneOf>();
  type.Fields<&ModelPart::bevel, &ModelPart::depth, &ModelPart::sides, &ModelPart::steps, &ModelPart::taper,
              &ModelPart::rough, &ModelPart::flat>();
  type.Fields<&ModelPart::joint, &ModelPart::at, &ModelPart::turn, &ModelPart::scale, &ModelPart::stretch,
              &ModelPart::mirror, &ModelPart::repeat>();
  type.Fields<&ModelPart::chance, &ModelPart::jitter, &ModelPart::wobble, &ModelPart::vary>();
  type.Fields<&ModelPart::color, &ModelPart::top, &ModelPart::glow, &ModelPart::palette>();
}

std::optional<Solid> ModelPart::MakeSolid(uint32_t seed) const {
  std::optional<Solid> solid = PlainSolid(*this);
  if (solid && taper) solid->Taper(*taper);
  // Roughening comes last because Taper measures the lowest and highest point, which roughening
  // would shift.
  if (solid && rough > 0) solid->Roughen(rough, seed);
  return solid;
}

Mat4 ModelPart::Placement(uint32_t seed) const {
  // The draws -1 and -2 keep offset and turn independent of each other and of Roughen, which
  // counts its draws up from 0.
  return Compose(at + Scattered(jitter, seed, -1), Euler(turn + Scattered(wobble, seed, -2)), stretch * scale);
}

}  // namespace engine
