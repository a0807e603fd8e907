/*
 * Describes models and rigs to the asset system and turns a model into a skeleton and a mesh.
 * After loading, InheritFromBase merges the base's scale, colours and shapes into the model
 * itself, while joints stay apart and are gathered along the chain of bases each time a skeleton
 * is made. MakeMesh hands the skeleton and the merged shapes to ModelBuilder.
 */
#include "engine/assets/model/model.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/circular_base.h"
#include "engine/assets/model/model_builder.h"

namespace engine {

REGISTER_TYPE(Rig, Asset);
REGISTER_TYPE(Model, Asset);

void Rig::Describe(Type<Rig>& type) {
  type.Annotate(AssetKind{.folder = "rigs"});
  type.Fields<&Rig::joints>();
}

void Model::Describe(Type<Model>& type) {
  type.Annotate(AssetKind{.folder = "models"});
  type.Fields<&Model::base, &Model::without, &Model::rig, &Model::joints, &Model::scale, &Model::palette,
              &Model::shapes>();
  type.AfterLoad<&Model::InheritFromBase>();
}

std::shared_ptr<const Model> Model::Require(const std::string& path) {
  if (auto model = Assets::Load<Model>(path)) return model;
  throw std::invalid_argument("unknown model \"" + path + "\"");
}

Skeleton Model::MakeSkeleton() const {
  Skeleton skeleton;
  AddJointsTo(skeleton);
  skeleton.Scale(Scale());
  return skeleton;
}

Mesh Model::MakeMesh() const {
  Skeleton skeleton = MakeSkeleton();
  ModelBuilder::Setting setting;
  setting.palette.Override(palette);
  // With joints, the skeleton already carries the scale; to set it here too would apply it twice.
  if (skeleton.Joints().empty()) setting.transform = Compose({}, kNoRotation, Vec3(Scale()));
  ModelBuilder builder(std::move(skeleton));
  builder.Add(shapes, setting);
  Mesh mesh = builder.Finish();
  mesh.Trim();
  return mesh;
}

void Model::InheritFromBase() {
  RefuseCircularBase(*this, &Model::base);
  if (!base) return;
  if (!scale) scale = base->scale;

  Palette::Source colors = base->palette;
  for (const auto& [name, color] : palette) colors[name] = color;
  palette = std::move(colors);

  std::vector<ModelPart> inherited = base->shapes;
  for (const std::string& name : without) {
    // Drops every shape of that name; a name listed twice throws, as the second search finds none.
    if (std::erase_if(inherited, [&](const ModelPart& shape) { return shape.name == name; }) == 0) {
      throw std::invalid_argument("the base has no shape \"" + name + "\"");
    }
  }
  // The base's shapes come first, so adding one there shifts the positions, and with them the
  // random seeds, of this model's own shapes.
  shapes.insert(shapes.begin(), inherited.begin(), inherited.end());
}

void Model::AddJointsTo(Skeleton& skeleton) const {
  // From general to specific: the model's own joints are applied last.
  if (base) base->AddJointsTo(skeleton);
  if (rig) skeleton.Apply(rig->joints);
  skeleton.Apply(joints);
}

}  // namespace engine
