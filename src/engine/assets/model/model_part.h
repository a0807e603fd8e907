#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/model/palette.h"
#include "engine/assets/model/solid.h"
#include "engine/reflect/type.h"

namespace engine {

/// One entry of a model: a solid, another model or a group, with its place and paint. See docs/content.md.
struct ModelPart {
  /// Each copy is the one before it, moved by this much.
  struct Repeat {
    static void Describe(Type<Repeat>& type);

    int count = 1;
    Vec3 step{};
    Vec3 turn{};
    float scale = 1;
  };

  static void Describe(Type<ModelPart>& type);

  /// Nothing when the entry only holds others.
  std::optional<Solid> MakeSolid(uint32_t seed) const;
  /// From the shape's space to its parent's.
  Mat4 Placement(uint32_t seed) const;
  bool IsSmooth() const { return !flat && !box && outline.empty(); }

  std::string name;

  std::optional<Vec3> box;
  std::optional<Vec3> sphere;
  /// Bottom radius, top radius, height.
  std::optional<Vec3> cone;
  std::vector<Vec2> lathe;
  std::vector<Vec2> outline;
  std::vector<Vec4> tube;
  std::string model;
  std::vector<ModelPart> group;
  std::vector<ModelPart> oneOf;

  std::optional<float> bevel;
  float depth = 0.05f;
  std::optional<int> sides;
  int steps = 3;
  std::optional<Vec2> taper;
  float rough = 0;
  bool flat = false;

  std::string joint;
  Vec3 at{};
  Vec3 turn{};
  float scale = 1;
  Vec3 stretch{1};
  std::string mirror;
  Repeat repeat;

  float chance = 1;
  Vec3 jitter{};
  Vec3 wobble{};
  float vary = 0;

  std::string color;
  std::string top;
  std::optional<float> glow;
  Palette::Source palette;
};

}  // namespace engine
