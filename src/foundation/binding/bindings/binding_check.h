#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "foundation/namespaces.h"

/// What the content check can tell about bindings from classes alone, with nothing running.
namespace foundation::BindingCheck {

/// The class of the source that the data context of `object` names; null when it names none.
const TypeInfo* SourceTypeAt(SceneObject& object);

/// The property at the end of a dotted path; logs an error and answers null when there is none. A property of a
/// derived class counts, since the object may be one.
const Member* FindProperty(const TypeInfo& sourceType, std::string_view path, const Object* context);

/// The class of the items of the list that a property holds; null when it is no list of objects.
const TypeInfo* ItemTypeOf(const Member& property);

}  // namespace foundation::BindingCheck
