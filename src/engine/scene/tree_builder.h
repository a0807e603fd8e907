#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"

namespace engine {

/// Makes the objects that a template or a scene describes, and wakes none of them. It first lays out the whole tree
/// and then fills in the fields, so that references can point anywhere, even at a template that refers back.
class TreeBuilder {
 public:
  /// A template outlives its instances, so it holds an asset that is made on use by its path alone.
  enum class Builds { Scene, Template };

  explicit TreeBuilder(Builds builds = Builds::Scene) : builds(builds) {}

  static std::unique_ptr<SceneObject> MakeRoot(std::string name);

  /// Follows a reference as content writes it: a path from the object `from` ("Model/Hand", "..", or nothing for the
  /// object itself), from the file's `root` ("/Panel/Title"), or from an object anywhere below that root ("#Title"). It
  /// leads to the first component there that `shape` can hold, unless ":Class" or ":Class#label" picks one.
  /// Throws when it leads nowhere.
  static Instance FollowLink(std::string_view link, SceneObject& from, SceneObject& root, const LinkShape& shape);

  /// `description` must outlive the builder.
  void LayOut(SceneObject& root, const Json& description, const std::string& file);
  void FillIn(SceneObject& root);

 private:
  /// Where a piece of description stands, for resolving its references and for reporting its faults.
  struct Place {
    std::string file;
    std::string field;
    Ref<SceneObject> root;
  };
  struct Fields {
    Ref<Component> component;
    const Json* json;
    /// In `places`.
    const Place* place;
  };
  class Reader;

  static SceneObject* FindChild(SceneObject& parent, std::string_view key);
  static void DropRemoved(SceneObject& object);

  void LayOut(SceneObject& object, const Json& description, const Place& place);
  void ApplyBase(SceneObject& object, const std::string& path);
  void ApplyOwnKey(SceneObject& object, const std::string& key, const Json& value, const Place& place);
  const Json& Expand(const std::string& key, Templates::Shorthand expand, const Json& value);
  void ApplyComponent(SceneObject& object, std::string_view key, const Json& value, const Place& place);
  void ApplyChild(SceneObject& object, std::string_view path, const Json& value, const Place& place);
  void Read(const Fields& fields);

  Builds builds;
  std::vector<Fields> pending;
  /// Where each component was described, which its fields are read against; the elements stay in place.
  std::deque<Place> places;
  std::vector<std::string> openFiles;
  std::deque<Json> expansions;
  /// The expansion of each shorthand's text, by the key and the text.
  std::unordered_map<std::string, const Json*> expanded;
  /// Objects whose "layers" key puts their whole tree on a layer.
  std::vector<std::pair<Ref<SceneObject>, int>> treeLayers;
};

}  // namespace engine
