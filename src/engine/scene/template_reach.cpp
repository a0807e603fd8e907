#include "engine/scene/template_reach.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/service.h"
#include "engine/reflect/shape.h"
#include "engine/reflect/type_info.h"

namespace engine {
namespace {

/// What the search works out once and keeps until the Engine ends. Classes never change; a template is built once,
/// never written afterwards and kept as long as the Engine, so what it names holds for as long as it does.
struct ReachMemory : Service<ReachMemory> {
  /// Whether a value of the class can hold a handle to an object.
  std::unordered_map<const TypeInfo*, bool> classes;
  /// The members to read for a handle, for each class searched; none when the class can name nothing.
  std::unordered_map<const TypeInfo*, std::vector<const Member*>> membersToRead;
  /// The class to search a component by, keyed by its dynamic type; null when that class can name nothing.
  std::unordered_map<const std::type_info*, const TypeInfo*> components;
  /// For each template searched, by its root: the other roots that its objects name, in the order first named.
  std::unordered_map<Ref<SceneObject>, std::vector<Ref<SceneObject>>> named;
};

class Reach {
 public:
  void Search(Component& component) {
    if (const TypeInfo* type = ClassToSearch(component)) SearchMembers(*type, Value(Instance(&component)));
  }

  /// Searches each template found, and what it names in turn.
  std::vector<Ref<SceneObject>> Finish() {
    for (size_t next = 0; next < found.size(); ++next) {
      for (const Ref<SceneObject>& root : NamedBy(found[next])) Add(root);
    }
    return std::move(found);
  }

 private:
  /// Null when the component's class can name nothing, so that no value is built for it.
  const TypeInfo* ClassToSearch(Component& component) {
    const auto [entry, isNew] = memory.components.try_emplace(&typeid(component), nullptr);
    if (isNew) {
      const Instance instance(&component);
      if (!MembersToRead(instance.Class()).empty()) entry->second = &instance.Class();
    }
    return entry->second;
  }

  /// The roots that the template names, searched the first time that it is reached.
  const std::vector<Ref<SceneObject>>& NamedBy(Ref<SceneObject> root) {
    const auto [entry, isNew] = memory.named.try_emplace(root);
    if (!isNew) return entry->second;
    searching = root;
    for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(Inactive::Include)) {
      Search(*component);
    }
    searching = nullptr;
    entry->second = std::move(namedBySearched);
    namedBySearched.clear();
    namedSet.clear();
    return entry->second;
  }

  /// Whether a value of the shape can hold a handle to an object, which may be part of a template.
  bool MayName(const Shape* shape) {
    if (!shape) return false;
    if (dynamic_cast<const LinkShape*>(shape)) return true;
    if (dynamic_cast<const ListShape*>(shape) || dynamic_cast<const MapShape*>(shape) ||
        dynamic_cast<const OptionalShape*>(shape)) {
      return MayName(shape->Element());
    }
    // A shared asset is no template; a shared record is searched as one held by value.
    const bool isRecord = dynamic_cast<const RecordShape*>(shape) || dynamic_cast<const SharedShape*>(shape);
    return isRecord && shape->Class() && !shape->Class()->Is<Object>() && MayName(*shape->Class());
  }

  /// A class that holds itself names nothing through that member, unless something else in it does.
  bool MayName(const TypeInfo& type) {
    auto& classes = memory.classes;
    if (const auto known = classes.find(&type); known != classes.end()) return known->second;
    if (!open.insert(&type).second) {
      ++cuts;
      return false;
    }
    const int cutsBefore = cuts;
    bool names = false;
    for (const Member& member : type.Members()) names = names || (member.stored && MayName(member.GetShape()));
    open.erase(&type);
    // A no that was cut short by a class that is still being worked out may be wrong once that class is known.
    if (names || cuts == cutsBefore || open.empty()) classes.emplace(&type, names);
    return names;
  }

  const std::vector<const Member*>& MembersToRead(const TypeInfo& type) {
    const auto [entry, isNew] = memory.membersToRead.try_emplace(&type);
    if (isNew && MayName(type)) {
      for (const Member& member : type.Members()) {
        if (member.stored && member.CanGet() && MayName(member.GetShape())) entry->second.push_back(&member);
      }
    }
    return entry->second;
  }

  void SearchMembers(const TypeInfo& type, const Value& owner) {
    for (const Member* member : MembersToRead(type)) SearchValue(member->Get(owner));
  }

  void SearchValue(const Value& value) {
    if (value.GetKind() == Value::Kind::List) {
      for (const Value& item : value.Items()) SearchValue(item);
      return;
    }
    if (value.GetKind() != Value::Kind::Object) return;
    const Instance& instance = value.GetInstance();
    if (Object* object = instance.GetObject()) {
      if (auto* named = dynamic_cast<SceneObject*>(object)) return Reached(*named);
      if (auto* component = dynamic_cast<Component*>(object)) return Reached(component->Self());
      return;
    }
    SearchMembers(instance.Class(), value);
  }

  /// What is in a scene is searched as part of it.
  void Reached(SceneObject& object) {
    if (object.GetScene()) return;
    const Ref<SceneObject> root = object.Root();
    if (searching) {
      if (root != searching && namedSet.insert(root.Get()).second) namedBySearched.push_back(root);
      return;
    }
    Add(root);
  }

  void Add(const Ref<SceneObject>& root) {
    if (seen.insert(root.Get()).second) found.push_back(root);
  }

  // Looked up once, since the search asks for it thousands of times a floor.
  ReachMemory& memory = ReachMemory::Instance();
  /// The classes being worked out, and how often one of them was met again inside itself.
  std::unordered_set<const TypeInfo*> open;
  int cuts = 0;
  std::unordered_set<const SceneObject*> seen;
  std::vector<Ref<SceneObject>> found;
  /// While a template is searched, what it names goes here instead.
  Ref<SceneObject> searching;
  std::unordered_set<const SceneObject*> namedSet;
  std::vector<Ref<SceneObject>> namedBySearched;
};

}  // namespace

std::vector<Ref<SceneObject>> TemplatesReached(std::span<const Ref<Component>> components) {
  Reach reach;
  for (const Ref<Component>& component : components) {
    if (component) reach.Search(*component);
  }
  return reach.Finish();
}

}  // namespace engine
