#pragma once

#include <optional>

#include "engine/render/device/device.h"
#include "engine/render/material.h"

namespace engine::gl {

/// How one camera's list becomes a layer of the picture.
struct Layer {
  /// Without one, the layer is drawn over those before it.
  std::optional<Color> background;
  float glow = 0;
  float vignette = 0;
  std::shared_ptr<Material> screenEffect;
};

/// Builds a picture layer by layer: shadows, solids, outlines, shadow volumes, blended things, glow, the screen effect.
class Painter {
 public:
  void BeginPicture(glm::ivec2 size, bool fullQuality);
  void Paint(const DrawList& list, const Layer& layer);
  /// The target that holds the picture so far.
  const Target& Picture();
  DrawStatistics Statistics() const { return device.Statistics(); }
  /// For a new main scene: the device's copies of meshes and textures are made again as they are drawn.
  void ForgetUploads() { device.ForgetUploads(); }
  void Precompile(const Shader& shader) { device.Precompile(shader); }
  /// What is uploaded from now on is kept in place of what was uploaded ahead of its pictures before.
  void BeginReadying() { device.BeginReadying(); }
  void Upload(const Texture& texture) { device.Upload(texture); }
  /// In the form that the picture will draw it, with its outline's directions if it has one.
  void Upload(const MeshDraw& draw);

 private:
  struct Targets {
    explicit Targets(glm::ivec2 size);

    /// A full-screen pass reads one and writes the other.
    Target plain[2];
    Target glow[2];
    std::optional<Target> smooth;
  };

  /// What the glow is drawn with, kept so that values that stay the same are not supplied again at every picture.
  struct Glow {
    Glow();

    std::shared_ptr<Material> source;
    /// Across and then up, at each spread.
    Material blurs[4];
    Material finish;
    ShaderValues::NameId step = ShaderValues::Id("_Step");
    ShaderValues::NameId strength = ShaderValues::Id("_Glow");
    ShaderValues::NameId vignette = ShaderValues::Id("_Vignette");
  };

  /// Whether a solid mesh has an outline, asked for once a picture: its shadow and its own draw both upload it with the
  /// outline's directions when it has one, so that it is uploaded once.
  enum class Outlined : uint8_t { Unknown, No, Yes };
  /// What the passes of one picture learn of a solid.
  struct Solid {
    Outlined outlined = Outlined::Unknown;
    /// Its bounds grown by the height of a shadow lie out of sight, so the bounds themselves do too.
    bool farFromSight = false;
  };

  void PaintShadows(const DrawList& list, Pass& pass);
  bool IsOutlined(size_t solid, const MeshDraw& draw);
  void BindCanvas(bool wantsSmoothEdges, bool keepsPicture);
  void PaintContents(const DrawList& list);
  void PaintGlow(const Layer& layer);
  void Filter(const Material& material);

  Device device;
  ShaderValues::NameId outline = ShaderValues::Id("_Outline");
  /// By the solid's place in the list being painted.
  std::vector<Solid> learned;
  std::optional<Targets> targets;
  std::optional<Glow> glow;
  Target shadowMap{Target::Kind::Shadow, glm::ivec2(1536)};
  bool fullQuality = true;
  /// Where the picture is: in the multisampled target, or else in this one of the plain pair.
  bool inSmooth = false;
  int current = 0;
  bool blank = true;
};

}  // namespace engine::gl
