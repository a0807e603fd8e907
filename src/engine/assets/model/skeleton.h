#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/reflect/type.h"

namespace engine {

/// A new joint, or a change to one that the rig has.
struct JointSource {
  static void Describe(Type<JointSource>& type);

  std::string parent;
  std::optional<Vec3> at;
  std::optional<Vec3> turn;
  std::optional<float> scale;
};

/// Named joints at rest, each after its parent.
class Skeleton {
 public:
  struct Joint {
    std::string name;
    /// Empty for a root.
    std::string parent;
    Vec3 position{};
    Vec3 angles{};
    float scale = 1;
  };

  /// What is said of a joint whose name ends in "R" also holds, mirrored, for its twin in "L".
  void Apply(const OrderedMap<std::string, JointSource>& sources);
  void Scale(float factor);

  const std::vector<Joint>& Joints() const { return joints; }
  /// Throws for an unknown name.
  int IndexOf(std::string_view name) const;
  /// From the joint's space to the model's.
  Mat4 RestPose(int index) const;

 private:
  void Apply(const std::string& name, const JointSource& source);

  std::vector<Joint> joints;
};

/// "ArmL" for "ArmR" and the reverse; any other name stays.
std::string OppositeJoint(std::string name);
constexpr Vec3 MirroredPosition(Vec3 position) { return {-position.x, position.y, position.z}; }
constexpr Vec3 MirroredAngles(Vec3 angles) { return {angles.x, -angles.y, -angles.z}; }

}  // namespace engine
