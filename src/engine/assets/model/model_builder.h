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
  /// The mesh with room to grow; whoever keeps it trims it.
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

  /// The box outside which a piece darkens no corner.
  struct Reach {
    bool Overlaps(Vec3 low, Vec3 high) const {
      return glm::all(glm::lessThanEqual(min, high)) && glm::all(glm::lessThanEqual(low, max));
    }
    bool Holds(Vec3 point) const {
      return glm::all(glm::lessThanEqual(min, point)) && glm::all(glm::lessThanEqual(point, max));
    }

    const Piece* piece = nullptr;
    /// The length of its half size, by which a piece much smaller than another casts no shade on it.
    float size = 0;
    Vec3 min{}, max{};
  };

  static Reach ReachOf(const Piece& piece);

  void AddMirrored(const ModelPart& shape, const Setting& setting);
  void AddRepeated(const ModelPart& shape, Setting setting);
  void AddCopy(const ModelPart& shape, Setting setting);
  void AddModel(const std::string& path, Setting setting);
  void AddSolid(Solid placed, const ModelPart& shape, const Setting& setting);
  /// Darkens each corner by how near it lies to another piece, measuring only the pieces whose reach it is in.
  void ShadeCorners();

  Skeleton skeleton;
  Mesh mesh;
  std::vector<Piece> pieces;
};

}  // namespace engine
