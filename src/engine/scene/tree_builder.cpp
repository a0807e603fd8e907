/*
 * Turns a Json description into a tree of objects, in two steps that must run in this order.
 * LayOut applies the base, then the object's own keys, then its components and children, each
 * layer changing what the one before it made; component fields are only queued. FillIn then reads
 * the queued fields, since their links may lead anywhere in the finished tree, drops what was
 * marked as removed and runs the hooks after loading. Places and expanded shorthands are kept in
 * the builder, because the queue points into them.
 */
#include "engine/scene/tree_builder.h"

#include <cctype>
#include <map>

#include "engine/assets/asset.h"
#include "engine/assets/content.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

// Shorthands are registered while static objects are being set up, in no fixed order between
// source files; a static inside a function exists by the first call.
std::map<std::string, Templates::Shorthand, std::less<>>& Shorthands() {
  static std::map<std::string, Templates::Shorthand, std::less<>> shorthands;
  return shorthands;
}

/// What stands before and after the first `separator`; the second is empty when there is none.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
  // "Torch#2" splits into "Torch" and "2". Without a separator, `at` is npos and the first part is
  // the whole text.
  const size_t at = text.find(separator);
  return {text.substr(0, at), at == text.npos ? std::string_view() : text.substr(at + 1)};
}

// Tells an object's own keys, such as "position", from class names and from children, which begin
// with a slash. The test for "::" leaves a class in a lower-case namespace to the components.
bool IsOwnKey(std::string_view key) {
  return !key.empty() && std::islower(static_cast<unsigned char>(key[0])) && key.find("::") == key.npos;
}

template <class T>
T ReadAs(const Json& json) {
  T value{};
  JsonReader reader;
  ShapeOf<T>().Read(&value, json, reader);
  return value;
}

}  // namespace

bool Templates::RegisterShorthand(std::string key, Shorthand expand) {
  // The first registration of a key stays; a second one changes nothing and answers false.
  return Shorthands().emplace(std::move(key), expand).second;
}

/// Reads a component's fields, whose references may lead into the tree.
class TreeBuilder::Reader : public ContentReader {
 public:
  Reader(const Place& place, SceneObject& object, Builds builds)
      : ContentReader(place.file), root(place.root), object(object), builds(builds) {}

  Instance ResolveLink(const std::string& path, const LinkShape& shape) override {
    return path.starts_with('@') ? ContentReader::ResolveLink(path, shape) : FollowLink(path, *object, *root, shape);
  }

  /// A missing asset is reported as in a scene.
  Instance ResolveAsset(const std::string& path, const TypeInfo& type) override {
    // A template first tries for a mere reference to the asset; an empty answer falls through to
    // the ordinary way.
    const Instance referred = builds == Builds::Template ? Assets::Refer(path, type) : Instance();
    return referred ? referred : ContentReader::ResolveAsset(path, type);
  }

 private:
  Ref<SceneObject> root;
  Ref<SceneObject> object;
  Builds builds;
};

std::unique_ptr<SceneObject> TreeBuilder::MakeRoot(std::string name) {
  return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

// What a variant removes stays in the tree, marked as dying, until the references of its base have been read.
SceneObject* TreeBuilder::FindChild(SceneObject& parent, std::string_view key) {
  const auto [name, label] = SplitAt(key, '#');
  SceneObject* found = nullptr;
  for (const auto& child : parent.children) {
    // The first living match wins. A dying one is held only until another match turns up, so a
    // child that was removed and then added again is found as the new one.
    if (child->name == name && child->label == label && (!found || found->dying)) found = child.get();
  }
  return found;
}

// Takes "path:selector". "../Door:Lock#2" steps to the parent, then to its child Door, and picks
// the Lock labelled "2" there. A leading slash starts at the root, and the empty step that it
// leaves is skipped.
Instance TreeBuilder::FollowLink(std::string_view link, SceneObject& from, SceneObject& root, const LinkShape& shape) {
  auto [path, selector] = SplitAt(link, ':');
  SceneObject* object = path.starts_with('/') ? &root : &from;
  for (std::string_view step; object && !path.empty();) {
    std::tie(step, path) = SplitAt(path, '/');
    if (step.starts_with('#')) {
      object = nullptr;
      // A "#Name" step searches the whole tree from the root, wherever the path has got to. Only
      // children are compared, so it cannot find the root itself.
      root.Search(Inactive::Include, [&](SceneObject& parent) { return object = FindChild(parent, step.substr(1)); });
    } else if (step == "..") {
      // Above the topmost object this is null, which ends the loop and leads to the error below.
      object = object->parent;
    } else if (!step.empty() && step != ".") {
      object = FindChild(*object, step);
    }
  }
  if (!object) throw JsonError(fmt::format("\"{}\" leads to no object", link));
  // Without a selector the object itself is preferred, if the field can hold one; otherwise the
  // first component that fits is taken.
  if (selector.empty() && shape.Accepts(*object)) return Instance(object);

  const auto [className, label] = SplitAt(selector, '#');
  Component* found = nullptr;
  for (const auto& component : object->components) {
    // "Lock" alone asks for a Lock without a label, and "#2" for a component of any class labelled
    // "2".
    const bool isPicked =
        selector.empty() || (component->label == label && (className.empty() || component->ClassName() == className));
    if (isPicked && shape.Accepts(*component) && (!found || found->dying)) found = component.get();
  }
  if (!found) throw JsonError(fmt::format("\"{}\" leads to no {}", link, shape.Name()));
  return Instance(found);
}

void TreeBuilder::LayOut(SceneObject& root, const Json& description, const std::string& file) {
  openFiles.push_back(file);
  // A base comes through here too, with the object it is applied to as its root, so a link in it
  // that starts with a slash begins at that object and not at the top of the whole tree.
  LayOut(root, description, Place{file, "", root});
  openFiles.pop_back();
}

void TreeBuilder::LayOut(SceneObject& object, const Json& description, const Place& place) {
  ContentReader reader(place.file);
  reader.Within(place.field, [&] {
    const Json::Members& members = description.AsObject();
    // The base goes first wherever its key stands, so that the object's other keys override it.
    if (const Json* base = description.Find("base")) reader.Within("base", [&] { ApplyBase(object, base->AsText()); });
    for (const auto& [key, value] : members) {
      if (IsOwnKey(key) && key != "base") reader.Within(key, [&] { ApplyOwnKey(object, key, value, place); });
    }
  });
  // The loop below asks for the members again, outside the block above, so a description that is
  // no object must stop here.
  if (!description.IsObject()) return;

  for (const auto& [key, value] : description.AsObject()) {
    if (IsOwnKey(key)) continue;
    const bool isChild = key.starts_with('/');
    // Builds the path that errors are reported under: child "/Door" and its component "Lock" give
    // "/Door.Lock", while a child "/Handle" of it gives "/Door/Handle".
    Place within{place.file, place.field + (isChild || place.field.empty() ? "" : ".") + key, place.root};
    // A component's fields are read once the whole tree stands, so its place is kept until then.
    const Place& inner = isChild ? within : places.emplace_back(std::move(within));
    reader.Within(inner.field, [&] {
      isChild ? ApplyChild(object, std::string_view(key).substr(1), value, inner)
              : ApplyComponent(object, key, value, inner);
    });
  }
}

void TreeBuilder::ApplyBase(SceneObject& object, const std::string& path) {
  const std::string file = fmt::format("templates/{}.json", path);
  // Only files still being laid out count, so two children may share a base, but A based on B
  // based on A is refused.
  if (std::ranges::count(openFiles, file) > 0) throw JsonError(fmt::format("\"{}\" is its own base", path));
  const std::shared_ptr<const Json> description = Content::ReadJson(file);
  if (!description) throw JsonError(fmt::format("there is no template \"{}\"", path));
  LayOut(object, *description, file);
}

void TreeBuilder::ApplyOwnKey(SceneObject& object, const std::string& key, const Json& value, const Place& place) {
  if (key == "tag") {
    object.tag = value.AsText();
  } else if (key == "layer") {
    object.layer = Layers::Find(value.AsText());
  } else if (key == "layers") {
    // Put off until FillIn, because the objects below this one have yet to be made.
    treeLayers.emplace_back(object, Layers::Find(value.AsText()));
  } else if (key == "active") {
    object.active = value.AsBool();
  } else if (key == "position") {
    object.SetLocalPosition(ReadAs<Vec3>(value));
  } else if (key == "rotation") {
    object.SetLocalRotation(ReadAs<Quat>(value));
  } else if (key == "scale") {
    object.SetLocalScale(ReadAs<Vec3>(value));
  } else if (const auto shorthand = Shorthands().find(key); shorthand != Shorthands().end()) {
    // The expansion is laid on the same object in the same place, before the components and
    // children of the description that holds the key.
    LayOut(object, Expand(key, shorthand->second, value), place);
  } else {
    throw JsonError("an object has no such key");
  }
}

// A shorthand depends on its value alone, and a tree uses the same few texts many times over, as templates of rows and
// buttons do: each text is expanded once a build.
const Json& TreeBuilder::Expand(const std::string& key, Templates::Shorthand expand, const Json& value) {
  if (!value.IsText()) return expansions.emplace_back(expand(value));
  // The zero character keeps key and text apart: without it, "ab" with "c" and "a" with "bc" would
  // share an entry.
  std::string said = key + '\0' + value.AsText();
  if (const auto found = expanded.find(said); found != expanded.end()) return *found->second;
  const Json& expansion = expansions.emplace_back(expand(value));
  expanded.emplace(std::move(said), &expansion);
  return expansion;
}

void TreeBuilder::ApplyComponent(SceneObject& object, std::string_view key, const Json& value, const Place& place) {
  const auto [className, label] = SplitAt(key, '#');
  const TypeInfo* type = TypeInfo::Find(className);
  if (!type) throw JsonError("unknown class");

  const auto existing = std::ranges::find_if(object.components, [&](const auto& component) {
    // The class must match exactly, not through a base class. Dying components are passed over, so
    // a class removed by one layer and named again by a later one gets a fresh component.
    return typeid(*component) == type->Id() && component->label == label && !component->dying;
  });
  Component* component = existing != object.components.end() ? existing->get() : nullptr;
  if (value.IsNull()) {
    if (!component) throw JsonError("there is no such component to remove");
    component->dying = true;
    return;
  }
  if (!component) {
    std::unique_ptr<Component> created = type->CreateComponent();
    if (!created) throw JsonError("this class is abstract, or no component");
    component = &object.Attach(std::move(created));
    component->label = label;
  }
  // A component is queued once for each layer that names it, base first, so later values overwrite
  // earlier ones. Only pointers are stored: the Json and the place must stay where they are until
  // FillIn is done.
  pending.push_back({component, &value, &place});
}

void TreeBuilder::ApplyChild(SceneObject& object, std::string_view path, const Json& value, const Place& place) {
  const auto [key, rest] = SplitAt(path, '/');
  SceneObject* child = nullptr;
  if (key.starts_with('#')) {
    object.Search(Inactive::Include, [&](SceneObject& parent) { return child = FindChild(parent, key.substr(1)); });
  } else {
    child = FindChild(object, key);
  }

  if (!child || child->dying) {
    const auto [name, label] = SplitAt(key, '#');
    // Only the last step of a path can create a child: "Arm/Hand" needs an existing Arm, but may
    // add Hand to it. A "#Hand" key has no name before the label, so it can only change a child
    // that is already there.
    if (name.empty() || !rest.empty() || value.IsNull()) throw JsonError(fmt::format("there is no child \"{}\"", key));
    child = &object.Adopt(MakeRoot(std::string(name)));
    child->label = label;
  }
  if (!rest.empty()) {
    ApplyChild(*child, rest, value, place);
  } else if (value.IsNull()) {
    child->dying = true;
  } else {
    // For a child that came from the base, this changes it in place and leaves the rest of it as
    // it was.
    LayOut(*child, value, place);
  }
}

void TreeBuilder::FillIn(SceneObject& root) {
  for (const auto& [object, layer] : treeLayers) {
    // Overwrites any `layer` set on this object or below. Entries apply in the order they were
    // met, so within one description a child's `layers` wins over its parent's.
    object->Search(Inactive::Include, [&](SceneObject& below) { return below.layer = layer, false; });
  }
  for (const Fields& fields : pending) Read(fields);
  DropRemoved(root);

  // A hook sees a component once, with every override applied; a fault is reported where the last one stands.
  OrderedMap<Ref<Component>, const Place*> lastPlaces;
  for (const Fields& fields : pending) {
    // The handle is empty when DropRemoved has just destroyed the component. If a base and its
    // variant both describe a Light, it was read twice but has one entry here, with the variant's
    // place.
    if (fields.component) lastPlaces[fields.component] = fields.place;
  }
  for (const auto& [component, place] : lastPlaces) {
    const Instance target(component.Get());
    ContentReader(place->file).Within(place->field, [&] { target.Class().RunAfterLoad(target.Address()); });
  }
}

void TreeBuilder::Read(const Fields& fields) {
  const Instance target(fields.component.Get());
  Reader reader(*fields.place, fields.component->Self(), builds);
  reader.Within(fields.place->field, [&] {
    // A value that is no object, such as a plain text, may be a short form that the class turns
    // into members. If it gives null, the value itself is used, and AsObject deals with it.
    const Json expanded = fields.json->IsObject() ? Json() : target.Class().ExpandShorthand(*fields.json);
    for (const auto& [name, value] : (expanded.IsNull() ? *fields.json : expanded).AsObject()) {
      reader.ReadMember(target.Class(), target.Address(), name, value);
    }
  });
}

void TreeBuilder::DropRemoved(SceneObject& object) {
  std::erase_if(object.components, [](const auto& component) { return component->dying; });
  // The phases are gathered from the components, so this must follow their removal.
  object.GatherTakenTriggerPhases();
  // Dying children go before the descent, so their branches are not walked.
  std::erase_if(object.children, [](const auto& child) { return child->dying; });
  for (const auto& child : object.children) DropRemoved(*child);
}

}  // namespace engine
