#pragma once

#include <string>
#include <vector>

#include "engine/assets/model/model_part.h"
#include "engine/assets/model/skeleton.h"
#include "engine/render/mesh.h"

namespace engine {

/// Merges shapes into one mesh, and darkens the corners where they meet.
class ModelBuilder {
 public:
  /// What a shape takes over from the groups and models around it.
  struct Setting {
    /// From the shape's parent to its joint, or to the mesh when there are no joints.
    Mat4 transform{1};
    Palette palette;
    uint32_t seed = 0;
    std::string joint;
    bool sidesSwapped = false;
    std::string color = "#ffffff";
    float glow = 0;
    float tone = 1;
    int depth = 0;
  };

  explicit ModelBuilder(Skeleton skeleton = {}) : skeleton(std::move(skeleton)) {}

  void Add(const std::vector<ModelPart>& shapes, const Setting& setting);
  Mesh Finish();

 private:
  /// A solid's vertices, and the box or ellipsoid that stands in for it when it shades others.
  struct Piece {
    float DistanceTo(Vec3 point) const;

    size_t firstVertex = 0, endVertex = 0;
    Mat4 toLocal{1};
    Vec3 halfSize{};
    bool round = false;
    bool castsShade = false;
  };

  void AddMirrored(const ModelPart& shape, const Setting& setting);
  void AddRepeated(const ModelPart& shape, Setting setting);
  void AddCopy(const ModelPart& shape, Setting setting);
  void AddModel(const std::string& path, Setting setting);
  void AddSolid(const Solid& solid, const ModelPart& shape, const Setting& setting);
  void ShadeCorners(const Piece& piece);

  Skeleton skeleton;
  Mesh mesh;
  std::vector<Piece> pieces;
};

}  // namespace engine
