/*
 * Builds a shape's solid and its local matrix, and registers the shape and its repeat rule for
 * reflection. Fields such as group, model, mirror, repeat and chance are described here but change
 * neither result. All variation comes from the seed passed in, so nothing is remembered between
 * calls.
 */
#include "engine/assets/model/shape.h"

#include <algorithm>
#include <stdexcept>

#include "engine/reflect/type.h"

namespace engine {
namespace {

constexpr int kRoundSides = 10;
constexpr int kTubeSides = 6;
/// The bevel of a box that names none, as a share of its thinnest side.
constexpr float kBevelShare = 0.18f;

// Gives nothing for a shape that merely holds others, which MakeSolid passes on without tapering
// or roughening.
std::optional<Solid> PlainSolid(const Shape& shape) {
  // Ten sides by default, or six as soon as a tube is listed; an explicit number overrides both.
  const int sides = shape.sides.value_or(shape.tube.empty() ? kRoundSides : kTubeSides);
  if (sides < 3 || shape.steps < 1) throw std::invalid_argument("a shape needs three sides and one step");
  if (const auto& size = shape.box) {
    if (std::min({size->x, size->y, size->z}) <= 0) throw std::invalid_argument("a box needs a size above zero");
    // A box of 1 by 2 by 0.5 gets a bevel of 0.5 * 0.18 = 0.09. An explicit 0 keeps the edges
    // sharp.
    return Solid::Box(*size, shape.bevel.value_or(std::min({size->x, size->y, size->z}) * kBevelShare));
  }
  if (shape.sphere) return Solid::Sphere(*shape.sphere, sides);
  if (const auto& cone = shape.cone) return Solid::Lathe(std::vector<Vec2>{{cone->x, 0}, {cone->y, cone->z}}, sides);
  if (!shape.lathe.empty()) return Solid::Lathe(shape.lathe, sides);
  if (!shape.outline.empty()) return Solid::Extrusion(shape.outline, shape.depth, shape.bevel.value_or(0));
  if (!shape.tube.empty()) return Solid::Tube(shape.tube, sides, shape.steps);
  return std::nullopt;
}

Vec3 Scattered(Vec3 range, uint32_t seed, int draw) {
  // The three axes draw separately, and an axis with a range of 0 stays put.
  return range * (Vec3{Noise(seed, draw, 0), Noise(seed, draw, 1), Noise(seed, draw, 2)} * 2.0f - 1.0f);
}

}  // namespace

REGISTER_TYPE(Shape);
REGISTER_TYPE(Shape::Repeat);

void Shape::Repeat::Describe(Type<Repeat>& type) {
  type.Fields<&Repeat::count, &Repeat::step, &Repeat::turn, &Repeat::scale>();
}

void Shape::Describe(Type<Shape>& type) {
  type.Fields<&Shape::name, &Shape::box, &Shape::sphere, &Shape::cone, &Shape::lathe, &Shape::outline, &Shape::tube,
              &Shape::model, &Shape::group, &Shape::oneOf>();
  type.Fields<&Shape::bevel, &Shape::depth, &Shape::sides, &Shape::steps, &Shape::taper, &Shape::rough, &Shape::flat>();
  type.Fields<&Shape::joint, &Shape::at, &Shape::turn, &Shape::scale, &Shape::stretch, &Shape::mirror, &Shape::repeat>();
  type.Fields<&Shape::chance, &Shape::jitter, &Shape::wobble, &Shape::vary>();
  type.Fields<&Shape::color, &Shape::top, &Shape::glow, &Shape::palette>();
}

std::optional<Solid> Shape::MakeSolid(uint32_t seed) const {
  std::optional<Solid> solid = PlainSolid(*this);
  // Tapering needs the height as it was built, so it must precede Roughen, which moves points up
  // and down.
  if (solid && taper) solid->Taper(*taper);
  if (solid && rough > 0) solid->Roughen(rough, seed);
  return solid;
}

Mat4 Shape::Placement(uint32_t seed) const {
  // Changing the draw numbers would move every jittered or wobbled shape in existing models.
  return Compose(at + Scattered(jitter, seed, -1), Euler(turn + Scattered(wobble, seed, -2)), stretch * scale);
}

}  // namespace engine
