#pragma once

#include "engine/core/curve.h"
#include "engine/render/preparable.h"
#include "engine/render/renderers/renderer.h"

namespace engine {

class Sprite;

/// A strip along a path, whose colour and width change from its start (0) to its end (1).
class RibbonRenderer : public Renderer, public IPreparable {
 public:
  enum class Facing {
    Camera,
    /// Lies flat, like a mark on the floor.
    Ground,
    /// Spans the object's up axis, like the sweep of a blade.
    Blade,
  };

  static void Describe(Type<RibbonRenderer>& type);

  const Gradient& ColorGradient() const { return color; }
  void SetColorGradient(Gradient value) { color = std::move(value); }
  float Width() const { return width; }
  void SetWidth(float value) { width = value; }
  void Prepare(const Preparation& preparation) const override;

 protected:
  struct Joint {
    Vec3 position{};
    Vec3 up = kUp;
    /// In 0..1.
    float along = 0;
  };

  /// The joints are in the world.
  void DrawRibbon(DrawList& list, std::span<const Joint> joints) const;

 private:
  std::string_view DefaultShader() const override { return "SpriteAdditive"; }

  Gradient color;
  float width = 0.2f;
  Curve widthAlong = Curve::Constant(1);
  Facing facing = Facing::Camera;
  /// Stretched along the strip from left to right. Without one the strip has soft edges.
  std::shared_ptr<Sprite> sprite;
};

/// A ribbon through given points: a beam, a chain.
class LineRenderer : public RibbonRenderer {
 public:
  static void Describe(Type<LineRenderer>& type);

  const std::vector<Vec3>& Points() const { return points; }
  void SetPoints(std::vector<Vec3> value) { points = std::move(value); }
  void SetPoint(int index, Vec3 point) { points.at(index) = point; }
  void Draw(DrawList& list) override;

 private:
  std::vector<Vec3> points{Vec3{}, Vec3{}};
  /// Otherwise the points are in the object's space.
  bool inWorldSpace = true;
};

/// A ribbon along where its object has lately been. It starts at the object, and is empty when it is enabled.
class TrailRenderer : public RibbonRenderer {
 public:
  static void Describe(Type<TrailRenderer>& type);

  bool Emitting() const { return emitting; }
  /// What has been laid fades out as usual.
  void SetEmitting(bool value);
  void Clear() { marks.clear(); }
  void Draw(DrawList& list) override;

 private:
  struct Mark {
    Vec3 position{};
    Vec3 up{};
    float time = 0;
  };

  void OnEnable() override { Clear(); }
  void OnLateFrame() override;

  /// Seconds until a part of the trail is gone.
  float lifetime = 0.3f;
  bool emitting = true;
  /// The newest first.
  std::deque<Mark> marks;
};

}  // namespace engine
