/*
 * Builds one mesh from a tree of shapes. Each shape passes through AddMirrored, AddRepeated and
 * AddCopy, which hand a changed copy of the Setting down; solids end in AddSolid, while groups,
 * choices and included models go back to Add. AddSolid writes vertices to the mesh and notes a
 * Piece for each solid. Finish darkens corners where pieces meet, which needs all the pieces, then
 * adds the joints and moves the mesh out, so it is the last call on a builder.
 */
#include "engine/assets/model/model_builder.h"

#include <algorithm>
#include <limits>
#include <span>
#include <stdexcept>

#include "engine/assets/model/model.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 24;
/// Faces of a round shape that meet at a sharper angle than this cosine keep their edge.
constexpr float kCrease = 0.45f;
constexpr float kUndersideTone = 0.84f;
constexpr float kCornerReach = 0.09f;
constexpr float kCornerTone = 0.72f;
/// Trim and eyes would only blot the few vertices of the large shape that they sit on.
constexpr float kSmallestShadingShare = 0.5f;
constexpr float kReachSlack = 1e-3f;

enum Draw { kChance = -10, kChoice, kTone };

uint32_t Reseeded(uint32_t seed, int index) { return static_cast<uint32_t>(Noise(seed, index, -1) * (1 << 24)); }

Mat4 Scaling(Vec3 scale) { return Compose({}, kNoRotation, scale); }

/// Finds the normal of each corner of a solid's faces.
class CornerNormals {
 public:
  explicit CornerNormals(const Solid& solid) : firstAt(solid.points.size() + 1) {
    // The faces at each point lie together, in the order of the faces, so that a sum meets them in that order.
    for (const Solid::Face& face : solid.faces) {
      for (int point : face) ++firstAt[point + 1];
    }
    // Two triangles 0, 1, 2 and 0, 2, 3 give firstAt the values 0, 2, 3, 5, 6: the faces at point
    // 2 lie in facesAt from 3 to before 5.
    for (size_t point = 1; point < firstAt.size(); ++point) firstAt[point] += firstAt[point - 1];
    facesAt.resize(firstAt.back());
    std::vector<size_t> filled(firstAt.begin(), firstAt.end() - 1);
    faceNormals.reserve(solid.faces.size());
    for (const Solid::Face& face : solid.faces) {
      for (int point : face) facesAt[filled[point]++] = faceNormals.size();
      faceNormals.push_back(glm::normalize(solid.AreaNormal(face)));
    }
  }

  Vec3 Flat(size_t face) const { return faceNormals[face]; }
  Vec3 Smooth(size_t face, int point) const {
    Vec3 sum{};
    for (size_t index = firstAt[point]; index < firstAt[point + 1]; ++index) {
      const size_t other = facesAt[index];
      // The face counts itself, as its product is one. Faces of a cube meet at a product of 0 and
      // stay flat, while angles below about 63 degrees are smoothed over. The sum is not of unit
      // length; AddSolid normalizes it.
      if (glm::dot(faceNormals[face], faceNormals[other]) > kCrease) sum += faceNormals[other];
    }
    return sum;
  }

 private:
  std::vector<size_t> firstAt;
  std::vector<size_t> facesAt;
  std::vector<Vec3> faceNormals;
};

}  // namespace

void ModelBuilder::Add(const std::vector<ModelPart>& shapes, const Setting& setting) {
  if (setting.depth > kMaxDepth) throw std::invalid_argument("a model includes itself");
  Setting inner = setting;
  ++inner.depth;
  for (int index = 0; const ModelPart& shape : shapes) {
    // The seed depends on the place in the list, so inserting a shape changes the draws of those
    // after it.
    inner.seed = Reseeded(setting.seed, index++);
    AddMirrored(shape, inner);
  }
}

Mesh ModelBuilder::Finish() {
  ShadeCorners();
  std::vector<Mesh::Joint> joints;
  for (int index = 0; const Skeleton::Joint& joint : skeleton.Joints()) {
    joints.push_back({joint.name, glm::inverse(skeleton.RestPose(index++))});
  }
  if (std::ssize(joints) > Mesh::kMaxJoints) throw std::invalid_argument("too many joints");
  mesh.SetJoints(std::move(joints));
  return std::move(mesh);
}

void ModelBuilder::AddMirrored(const ModelPart& shape, const Setting& setting) {
  std::vector<Setting> images{setting};
  for (char axis : shape.mirror) {
    if (axis < 'x' || axis > 'z') throw std::invalid_argument("\"mirror\" takes the letters x, y and z");
    Vec3 flip{1};
    flip[axis - 'x'] = -1;
    // Goes over a copy, since the loop grows the list. Each letter doubles it: "xz" gives the
    // shape itself, its x image, its z image and the one mirrored in both.
    for (Setting image : std::vector(images)) {
      image.transform *= Scaling(flip);
      image.sidesSwapped ^= axis == 'x';
      images.push_back(std::move(image));
    }
  }
  for (Setting& image : images) AddRepeated(shape, std::move(image));
}

void ModelBuilder::AddRepeated(const ModelPart& shape, Setting setting) {
  const Mat4 step = Compose(shape.repeat.step, Euler(shape.repeat.turn), Vec3(shape.repeat.scale));
  for (int copy = 0; copy < shape.repeat.count; ++copy) {
    if (Noise(setting.seed, kChance) < shape.chance) AddCopy(shape, setting);
    // The step adds up, so a repeat scale of 0.5 gives copies of size 1, 0.5 and 0.25. It is taken
    // even when chance leaves a copy out, which keeps the gap in the row.
    setting.transform *= step;
    setting.seed = Reseeded(setting.seed, -1);
  }
}

void ModelBuilder::AddCopy(const ModelPart& shape, Setting setting) {
  setting.transform *= shape.Placement(setting.seed);
  setting.palette.Override(shape.palette);
  setting.tone *= 1 + shape.vary * (Noise(setting.seed, kTone) * 2 - 1);
  setting.glow = shape.glow.value_or(setting.glow);
  if (!shape.joint.empty()) setting.joint = shape.joint;
  if (!shape.color.empty()) setting.color = shape.color;

  if (auto solid = shape.MakeSolid(setting.seed)) AddSolid(std::move(*solid), shape, setting);
  if (!shape.model.empty()) AddModel(shape.model, setting);
  if (!shape.group.empty()) Add(shape.group, setting);
  if (!shape.oneOf.empty()) {
    Add({shape.oneOf.at(Floor(Noise(setting.seed, kChoice) * static_cast<float>(shape.oneOf.size())))}, setting);
  }
}

void ModelBuilder::AddModel(const std::string& path, Setting setting) {
  const auto model = Model::Require(path);
  setting.palette.Complete(model->Colors());
  // Multiplied in after the placement, so it sizes the included shapes without moving their
  // origin. The included model's own joints are not taken over: joint names are looked up in this
  // builder's skeleton.
  setting.transform *= Scaling(Vec3(model->Scale()));
  Add(model->Shapes(), setting);
}

void ModelBuilder::AddSolid(Solid placed, const ModelPart& shape, const Setting& setting) {
  const std::string jointName = setting.sidesSwapped ? OppositeJoint(setting.joint) : setting.joint;
  const int joint = jointName.empty() ? 0 : skeleton.IndexOf(jointName);
  // Shapes are placed relative to their joint, but vertices are stored in the rest pose, whose
  // inverse Finish keeps with each joint.
  const Mat4 transform = skeleton.Joints().empty() ? setting.transform : skeleton.RestPose(joint) * setting.transform;
  const Color color = Brightened(setting.palette.Resolve(setting.color), setting.tone);
  const Color upper = shape.top.empty() ? color : Brightened(setting.palette.Resolve(shape.top), setting.tone);
  const Color lower = shape.top.empty() && setting.glow == 0 ? Brightened(color, kUndersideTone) : color;

  // Measured before the points move, since the piece's centre and half size below are worked out
  // from the shape's own space.
  const Bounds extent = placed.Extent();
  // A second colour runs along the shape's own height; the plain shade always lies toward the ground.
  const std::vector<Vec3> ownPoints = shape.top.empty() ? std::vector<Vec3>{} : placed.points;
  for (Vec3& point : placed.points) point = transform * Vec4(point, 1);
  // An odd number of flips turns the faces inside out. Reversing them has to come before
  // CornerNormals, which takes the normals from the order of the points.
  if (glm::determinant(transform) < 0) std::ranges::for_each(placed.faces, std::ranges::reverse);
  const std::vector<Vec3>& graded = shape.top.empty() ? placed.points : ownPoints;
  const Bounds range = shape.top.empty() ? placed.Extent() : extent;

  const size_t firstVertex = mesh.Vertices().size();
  const CornerNormals normals(placed);
  for (size_t face = 0; face < placed.faces.size(); ++face) {
    const auto first = static_cast<uint32_t>(mesh.Vertices().size());
    for (int point : placed.faces[face]) {
      const uint32_t index = mesh.AddVertex({
          .position = placed.points[point],
          .normal = Normalized(shape.IsSmooth() ? normals.Smooth(face, point) : normals.Flat(face)),
          .color = Lerp(lower, upper, InverseLerp(range.Min().y, range.Max().y, graded[point].y)),
          .joint = joint,
          .glow = setting.glow,
      });
      // A fan from the first corner: vertices 10 to 13 give the triangles 10, 11, 12 and 10, 12,
      // 13.
      if (index >= first + 2) mesh.AddTriangle(first, index - 1, index);
    }
  }

  // A piece's local space is centred on it and turned with it but keeps the model's lengths, so
  // that distances in it can be held against kCornerReach. The least half size keeps DistanceTo
  // from dividing by zero for a flat shape.
  const Vec3 scale{glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])};
  pieces.push_back({
      .firstVertex = firstVertex,
      .endVertex = mesh.Vertices().size(),
      .toLocal = glm::inverse(transform * Compose(extent.center, kNoRotation, 1.0f / scale)),
      .halfSize = glm::max(extent.extents * scale, 0.001f),
      .round = !shape.box,
      .castsShade = shape.tube.empty() && shape.outline.empty() && setting.glow == 0,
  });
}

void ModelBuilder::ShadeCorners() {
  std::vector<Reach> casters;
  for (const Piece& piece : pieces) {
    if (piece.castsShade) casters.push_back(ReachOf(piece));
  }
  std::vector<Vertex>& vertices = mesh.EditVertices();
  std::vector<const Reach*> near;
  for (const Piece& piece : pieces) {
    // A piece glows all over or not at all, and a glowing one is never shaded.
    if (piece.firstVertex == piece.endVertex || vertices[piece.firstVertex].glow > 0) continue;
    const std::span<Vertex> corners(vertices.begin() + static_cast<ptrdiff_t>(piece.firstVertex),
                                    vertices.begin() + static_cast<ptrdiff_t>(piece.endVertex));
    Vec3 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const Vertex& vertex : corners) {
      const Vec3 probe = vertex.position + vertex.normal * kCornerReach;
      low = glm::min(low, probe);
      high = glm::max(high, probe);
    }
    const float smallest = glm::length(piece.halfSize) * kSmallestShadingShare;
    near.clear();
    for (const Reach& caster : casters) {
      if (caster.piece != &piece && caster.size >= smallest && caster.Overlaps(low, high)) {
        near.push_back(&caster);
      }
    }
    // A corner in the open keeps its colour: the tone of full clearance is exactly one.
    if (near.empty()) continue;
    for (Vertex& vertex : corners) {
      const Vec3 probe = vertex.position + vertex.normal * kCornerReach;
      float clearance = kCornerReach;
      for (const Reach* caster : near) {
        if (caster->Holds(probe)) clearance = std::min(clearance, caster->piece->DistanceTo(probe));
      }
      // Half the reach, 0.045, gives a tone of 0.86. Colours are changed in place, so a second run
      // would darken them again.
      vertex.color = Brightened(vertex.color, Lerp(kCornerTone, 1, clearance / kCornerReach));
    }
  }
}

ModelBuilder::Reach ModelBuilder::ReachOf(const Piece& piece) {
  // Nearer than the reach to a box means nearer along each of its axes; nearer to an ellipsoid means nearer than the
  // reach to its largest radius from its centre.
  const float largest = std::max({piece.halfSize.x, piece.halfSize.y, piece.halfSize.z});
  // DistanceTo never gives an ellipsoid less than the distance from its centre minus its largest
  // radius, so a half size of 1, 0.2, 0.2 needs 1.09 on all three axes.
  const Vec3 inLocal = piece.round ? Vec3(largest + kCornerReach) : piece.halfSize + kCornerReach;
  const Mat4 fromLocal = glm::inverse(piece.toLocal);
  Vec3 half{};
  // Finds the upright box around a turned one: half sizes of 1.09 turned by 45 degrees reach 1.09
  // times 1.414, about 1.54, along both axes of the turn.
  for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(fromLocal[axis])) * inLocal[axis];
  // Wide enough that rounding in the measure never finds a point outside nearer than the reach.
  half = half * (1 + kReachSlack) + kReachSlack;
  const Vec3 center = fromLocal[3];
  return {&piece, glm::length(piece.halfSize), center - half, center + half};
}

float ModelBuilder::Piece::DistanceTo(Vec3 point) const {
  const Vec3 local = toLocal * Vec4(point, 1);
  // Counts only what lies beyond the box on each axis, so a point inside gives 0, and overshoots
  // of 0.03 and 0.04 give 0.05.
  if (!round) return glm::length(glm::max(glm::abs(local) - halfSize, 0.0f));
  // Measures along the line to the centre: with a half size of 2 on x, a point at x = 3 has the
  // ratio 1.5 and gives 3 * (1 - 1 / 1.5) = 1. Inside, the ratio is held at 1 and the result is 0.
  return glm::length(local) * (1 - 1 / std::max(glm::length(local / halfSize), 1.0f));
}

}  // namespace engine
