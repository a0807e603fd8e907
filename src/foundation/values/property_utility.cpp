/*
 * Walks dotted property paths in two ways. FindProperty follows declared types and needs no
 * object; GetPropertyValue and SetPropertyValue follow the values actually held, using OwnerOfLast
 * to reach the owner of the last step, which they then read or write. A missing step gives null
 * from the first but an exception from the other two. Methods are refused as steps of a path, and
 * GetMethod looks them up by plain name.
 */
#include "foundation/values/property_utility.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/reflect/shape.h"
#include "engine/reflect/type_info.h"

namespace foundation::Utility {
namespace {

constexpr char kSeparator = '.';

void CheckArguments(const Value& obj, std::string_view path) {
  if (path.empty()) throw std::invalid_argument("propertyName is null");
  if (obj.IsNull()) throw std::invalid_argument("obj is null");
}

[[noreturn]] void ThrowMissing(std::string_view path, const Value& obj) {
  throw std::invalid_argument(fmt::format("Failed to find property {0} in {1}", path, obj.ToString()));
}

// `path` and `obj` serve the error text alone, so a failure at an inner step still reports the
// whole path and the root object.
const Member& PropertyOf(const Value& holder, std::string_view name, std::string_view path, const Value& obj) {
  const Member* property = holder.FindMember(name);
  if (!property || property->IsMethod()) ThrowMissing(path, obj);
  return *property;
}

/// The object that holds the last step, which it leaves in `last`.
Value OwnerOfLast(const Value& obj, std::string_view path, std::string_view& last) {
  Value holder = obj;
  size_t begin = 0;
  // Reads every step but the last: for "Weapon.Level" it fetches Weapon from `obj` and leaves
  // "Level" to the caller.
  for (size_t end; (end = path.find(kSeparator, begin)) != path.npos; begin = end + 1) {
    // Steps after a null are not checked. The caller decides what the null means: reading returns
    // null, writing throws.
    if (holder.IsNull()) break;
    holder = PropertyOf(holder, path.substr(begin, end - begin), path, obj).Get(holder);
  }
  // Without a separator, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the last
  // step.
  last = path.substr(path.rfind(kSeparator) + 1);
  return holder;
}

}  // namespace

const Member* FindProperty(const TypeInfo& type, std::string_view path) {
  const TypeInfo* step = &type;
  for (size_t begin = 0;;) {
    // The last step has no separator after it, so npos is cut down to the path's size, which also
    // marks the end of the walk below.
    const size_t end = std::min(path.find(kSeparator, begin), path.size());
    const Member* property = step->FindMember(path.substr(begin, end - begin));
    if (!property || property->IsMethod()) return nullptr;
    if (end == path.size()) return property;
    step = property->GetShape()->Class();
    // A step whose declared type is no class has no members to descend into.
    if (!step) return nullptr;
    begin = end + 1;
  }
}

Value GetPropertyValue(const Value& obj, std::string_view path) {
  CheckArguments(obj, path);
  std::string_view last;
  const Value owner = OwnerOfLast(obj, path, last);
  if (owner.IsNull()) return {};
  return PropertyOf(owner, last, path, obj).Get(owner);
}

bool SetPropertyValue(const Value& obj, std::string_view path, const Value& value) {
  CheckArguments(obj, path);
  std::string_view last;
  const Value owner = OwnerOfLast(obj, path, last);
  if (owner.IsNull()) ThrowMissing(path, obj);
  PropertyOf(owner, last, path, obj).Set(owner, value);
  // Failures leave by exception, so false is never returned.
  return true;
}

const Member* GetMethod(const TypeInfo& type, std::string_view name) {
  const Member* member = type.FindMember(name);
  return member && member->IsMethod() ? member : nullptr;
}

}  // namespace foundation::Utility
