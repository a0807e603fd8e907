/*
 * Finds the classes and properties that bindings refer to without reading any property values.
 * SourceTypeAt starts from a scene object and gets the source class from its data context,
 * FindProperty follows a path from such a class, and ItemTypeOf steps from a list property to the
 * class of its items, where a further path can start.
 */
#include "foundation/binding/bindings/binding_check.h"

#include "engine/core/text.h"
#include "foundation/binding/bindings/binding_utility.h"
#include "foundation/binding/collections/observable_collection.h"

namespace foundation::BindingCheck {
namespace {

// A model in the same hierarchy, inactive ones included, is preferred, as its actual class is
// known. Registered classes that carry the name are searched only after that.
const TypeInfo* FindSourceClass(std::string_view name, SceneObject& neighbour) {
  for (const auto& model : neighbour.Root()->GetComponentsInChildren<BindableBehaviour>(Inactive::Include)) {
    const BindableBehaviour& object = *model;
    if (object.SourceName() == name) return TypeInfo::Find(typeid(object));
  }
  const TypeInfo* found = nullptr;
  for (const TypeInfo* type : TypeInfo::Registered()) {
    // A candidate replaces the found class only when that one derives from it. If Derived comes
    // first, Base takes its place; if Base comes first, Derived does not, so the order of
    // registration does not matter between the two.
    const auto* declared = type->Annotation<BindingSourceName>();
    // Derived classes inherit the name; the one that declared it covers them all.
    if (declared && declared->name == name && (!found || found->Is(type->Id()))) found = type;
  }
  return found;
}

const Member* FindInClassOrHeirs(const TypeInfo& type, std::string_view name) {
  if (const Member* member = type.FindMember(name)) return member;
  // The first registered heir that has the name wins, so heirs that give one name different types
  // are not told apart.
  for (const TypeInfo* other : TypeInfo::Registered()) {
    if (const Member* member = other->Is(type.Id()) ? other->FindMember(name) : nullptr) return member;
  }
  return nullptr;
}

}  // namespace

const TypeInfo* SourceTypeAt(SceneObject& object) {
  const Ref<DataContext> context = BindingUtility::FindDataContext(object).As<DataContext>();
  if (!context) return nullptr;
  // A type named on the context itself takes precedence; the name asked for by a
  // DataContextRegister counts only when there is none.
  if (!context->SourceType().empty()) return TypeInfo::Find(context->SourceType());
  const Ref<DataContextRegister> request = context->GetComponent<DataContextRegister>();
  return request && !request->RequiredSource().empty() ? FindSourceClass(request->RequiredSource(), object) : nullptr;
}

const Member* FindProperty(const TypeInfo& sourceType, std::string_view path, const Object* context) {
  const TypeInfo* holder = &sourceType;
  const Member* property = nullptr;
  for (const std::string& name : Text::Split(path, BindingUtility::PathSeperatorChar)) {
    property = holder ? FindInClassOrHeirs(*holder, name) : nullptr;
    if (!property) {
      Log::Error(context, "Failed to find property {0} in {1}", path, sourceType.Name());
      return nullptr;
    }
    // For "Player.Score", Player is found in the source class, then Score in the class of Player.
    // A property whose shape has no class can end a path, but any name after it fails with the
    // error above.
    holder = property->GetShape() ? property->GetShape()->Class() : nullptr;
  }
  return property;
}

const TypeInfo* ItemTypeOf(const Member& property) {
  const Shape* list = property.GetShape();
  if (!list) return nullptr;
  // An observable collection is a class of its own and names its item shape by annotation; other
  // lists give it through Element.
  const auto* observed = list->Class() ? list->Class()->Annotation<CollectionItemShape>() : nullptr;
  const Shape* item = observed ? &observed->get() : list->Element();
  return item ? item->Class() : nullptr;
}

}  // namespace foundation::BindingCheck
