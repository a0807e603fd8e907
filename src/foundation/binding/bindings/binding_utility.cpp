/*
 * Handles dotted paths and the registration of bindings. A path is split in two: GetBindingObject
 * walks to the object that holds the last name, and GetPropertyName gives that name, so a caller
 * needs both to reach a property. AddBinding and RemoveBinding pass a group of bindings to a data
 * context found up the hierarchy.
 */
#include "foundation/binding/bindings/binding_utility.h"

namespace foundation::BindingUtility {

std::string GetPropertyName(std::string_view path) {
  if (path.empty()) throw std::invalid_argument("path is null");
  // "Score" comes back whole and "Player.Score" gives "Score", while "Player." and "Player.X"
  // throw.
  const size_t point = path.rfind(PathSeperatorChar);
  if (point == path.npos) return std::string(path);
  const std::string_view name = path.substr(point + 1);
  if (name.size() < 2) throw std::invalid_argument(fmt::format("Invalid path {0}", path));
  return std::string(name);
}

Value GetBindingObject(const Value& obj, std::string_view path) {
  if (obj.IsNull()) throw std::invalid_argument("obj is null");
  if (path.empty()) throw std::invalid_argument("path is null");
  Value holder = obj;
  // Only names followed by a point are read. "Player.Stats.Score" reads Player, then Stats, and
  // answers the stats object without looking up Score; a path without a point answers obj itself.
  // A null on the way ends the loop before the next lookup.
  for (size_t begin = 0, end; !holder.IsNull() && (end = path.find(PathSeperatorChar, begin)) != path.npos;
       begin = end + 1) {
    const Member* step = holder.FindMember(path.substr(begin, end - begin));
    if (!step) throw std::invalid_argument(fmt::format("Failed to find property {0} in {1}", path, obj.ToString()));
    holder = step->Get(holder);
  }
  return holder;
}

Value GetPropertyValue(const Value& obj, std::string_view propertyName) {
  if (obj.IsNull()) throw std::invalid_argument("obj is null");
  if (propertyName.empty()) throw std::invalid_argument("propertyName is null");
  // The name is looked up as it is, without splitting at points.
  if (const Member* property = obj.FindMember(propertyName)) return property->Get(obj);
  Log::Error("Failed to find property {0} in {1}", propertyName, obj.ToString());
  return {};
}

Ref<IDataContext> FindDataContext(const SceneObject& object) { return object.GetComponentInParent<IDataContext>(); }

// Keep the returned context for RemoveBinding: the search goes by parents, so after the object has
// moved a new one could find a different context.
Ref<IDataContext> AddBinding(const Bindings& bindings, const SceneObject& object) {
  const Ref<IDataContext> dataContext = FindDataContext(object);
  if (!dataContext) {
    Log::Error(&object, "Failed to find DataContext");
    return nullptr;
  }
  for (const auto& binding : bindings) dataContext->AddBinding(binding);
  return dataContext;
}

void RemoveBinding(const Bindings& bindings, const Ref<IDataContext>& dataContext) {
  if (!dataContext) return;
  for (const auto& binding : bindings) dataContext->RemoveBinding(binding);
}

void SetObjectActive(const Ref<SceneObject>& object, bool active) {
  // SetActive is called only when the state differs.
  if (object && object->Active() != active) object->SetActive(active);
}

}  // namespace foundation::BindingUtility
