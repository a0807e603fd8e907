/*
 * Builds templates from Json and keeps them, and makes live copies of templates or of other
 * objects. Both jobs run in stages: the whole tree of objects and components is made first, and
 * fields are filled in afterwards, so that a reference can lead to any part of the tree. A copy
 * joins its parent at once but wakes last.
 */
#include "engine/scene/templates.h"

#include <map>
#include <unordered_map>

#include "engine/assets/content.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// `roots` owns each template, whether from a file or built directly; `byPath` holds only handles,
// for those loaded by path.
struct TemplateCache : Service<TemplateCache> {
  std::vector<std::unique_ptr<SceneObject>> roots;
  std::map<std::string, Ref<SceneObject>, std::less<>> byPath;
};

/// `root` is set before any field is read, for the templates that refer back to this one.
void BuildTemplate(Ref<SceneObject>& root, std::string name, const Json& description, const std::string& file) {
  root = TemplateCache::Instance().roots.emplace_back(TreeBuilder::MakeRoot(std::move(name))).get();
  TreeBuilder builder(TreeBuilder::Builds::Template);
  builder.LayOut(*root, description, file);
  builder.FillIn(*root);
}

}  // namespace

Ref<SceneObject> Templates::Load(std::string_view path) {
  auto& byPath = TemplateCache::Instance().byPath;
  if (const auto found = byPath.find(path); found != byPath.end()) return found->second;
  const std::string file = fmt::format("templates/{}.json", path);
  const std::shared_ptr<const Json> description = Content::ReadJson(file);
  if (!description) return nullptr;
  // The entry is made before the build, so a template that refers back to this path finds it above
  // instead of building it again. Nested loads may add entries meanwhile, which leaves references
  // into a std::map valid.
  Ref<SceneObject>& root = byPath[std::string(path)];
  // "ui/rows/Item" is named "Item"; without a slash, rfind gives npos, which plus one wraps to 0
  // and keeps the whole path.
  BuildTemplate(root, std::string(path.substr(path.rfind('/') + 1)), *description, file);
  return root;
}

Ref<SceneObject> Templates::Build(const Json& description, std::string name) {
  Ref<SceneObject> root;
  BuildTemplate(root, name, description, name);
  return root;
}

/// Copies a tree of objects with their stored fields, and points what referred into the tree at the copy.
class TreeCopier final : public Relinker {
 public:
  Ref<Object> Instantiate(SceneObject& tree, Object& wanted, SceneObject& parent, const std::optional<Pose>& pose) {
    SceneObject& copy = parent.Adopt(CopyObjects(tree));
    // The pose is a world pose, so it can be set only once the copy hangs below its parent.
    if (pose) {
      copy.SetPosition(pose->position);
      copy.SetRotation(pose->rotation);
    }
    // Needs the full `copies` map from CopyObjects: a field of the first component may refer to
    // the last one. The hooks get a loop of their own, so each runs when all fields have been
    // copied.
    for (const CopiedComponent& entry : components) {
      const Instance& to = entry.copy;
      Guarded(to.GetObject(), [&] { CopyRecord(to.Class(), to.Address(), entry.original.Address(), *this); });
    }
    for (const CopiedComponent& entry : components) {
      Guarded(entry.copy.GetObject(), [&] { entry.copy.Class().RunAfterLoad(entry.copy.Address()); });
    }
    parent.NotifyChildrenChanged();
    // Components may wake in here, so it comes after the fields and the hooks.
    copy.RefreshActivity();
    return copies[&wanted];
  }

  Instance Relink(const Instance& original) override {
    const auto found = copies.find(original.GetObject());
    // What lies outside the copied tree, such as an asset or another template, stays shared with
    // the original.
    return found != copies.end() ? Instance(found->second) : original;
  }

 private:
  struct CopiedComponent {
    Instance original;
    Instance copy;
  };

  std::unique_ptr<SceneObject> CopyObjects(const SceneObject& original) {
    std::unique_ptr<SceneObject> copy(new SceneObject(original.name));
    copies[&original] = copy.get();
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->active = original.active;
    copy->localPosition = original.localPosition;
    copy->localRotation = original.localRotation;
    copy->localScale = original.localScale;
    for (const auto& component : original.components) CopyComponent(*component, *copy);
    for (const auto& child : original.children) copy->Adopt(CopyObjects(*child));
    return copy;
  }

  void CopyComponent(Component& original, SceneObject& onto) {
    const TypeInfo* type = TypeInfo::Find(typeid(original));
    if (!type) return Log::Error(&original, "A class that is not registered cannot be instantiated");
    Component& copy = onto.Attach(type->CreateComponent());
    copies[&original] = &copy;
    components.push_back({Instance(&original), Instance(&copy)});
  }

  std::unordered_map<const Object*, Object*> copies;
  std::vector<CopiedComponent> components;
};

Ref<Object> InstantiateObject(Object* original, const Ref<SceneObject>& parent, const std::optional<Pose>& worldPose) {
  const auto* component = dynamic_cast<Component*>(original);
  // A component brings its whole object along, while the caller gets back the copy of that
  // component. Null fails both casts and reaches the throw.
  SceneObject* tree = component ? &component->Self() : dynamic_cast<SceneObject*>(original);
  if (!tree) throw std::invalid_argument("The object to instantiate is null");
  return TreeCopier().Instantiate(*tree, *original, World::Instance().ParentOrMain(parent), worldPose);
}

}  // namespace engine
