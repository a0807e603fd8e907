#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/model/model_part.h"
#include "engine/assets/model/skeleton.h"

namespace engine {

class Mesh;

/// A file of content/rigs: the joints that models and their clips have in common.
struct Rig : Asset {
  static void Describe(Type<Rig>& type);

  OrderedMap<std::string, JointSource> joints;
};

/// A file of content/models: shapes, their colours, and the joints that they follow.
class Model : public Asset {
 public:
  static void Describe(Type<Model>& type);
  /// Throws when there is no such model.
  static std::shared_ptr<const Model> Require(const std::string& path);

  const Palette::Source& Colors() const { return palette; }
  const std::vector<ModelPart>& Shapes() const { return shapes; }
  float Scale() const { return scale.value_or(1); }
  Skeleton MakeSkeleton() const;
  /// Throws for a shape, colour or joint that makes no sense.
  Mesh MakeMesh() const;

 private:
  void InheritFromBase();
  void AddJointsTo(Skeleton& skeleton) const;

  std::shared_ptr<Model> base;
  /// The names of the base's shapes that this model leaves out.
  std::vector<std::string> without;
  std::shared_ptr<Rig> rig;
  OrderedMap<std::string, JointSource> joints;
  std::optional<float> scale;
  Palette::Source palette;
  std::vector<ModelPart> shapes;
};

}  // namespace engine
