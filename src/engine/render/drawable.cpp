#include "engine/render/drawable.h"

namespace engine {

REGISTER_TYPE(Drawable, Component);

void Drawable::Describe(Type<Drawable>& type) {
  type.Fields<&Drawable::sortingOrder>();
  type.Getters<&Drawable::SortingOrder>();
  type.Setters<&Drawable::SetSortingOrder>();
}

}  // namespace engine
