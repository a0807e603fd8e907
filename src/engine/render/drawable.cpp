#include "engine/render/drawable.h"

#include "engine/render/enabled_drawables.h"

namespace engine {

REGISTER_TYPE(Drawable, Component);

void Drawable::Describe(Type<Drawable>& type) {
  type.Fields<&Drawable::sortingOrder>();
  type.Getters<&Drawable::SortingOrder>();
  type.Setters<&Drawable::SetSortingOrder>();
}

// Every path that frees a component disables it first; this only keeps the list sound if one ever did not.
Drawable::~Drawable() {
  if (EnabledDrawables* list = EnabledDrawables::Existing(); list && isListed) list->Remove(*this);
}

void Drawable::WaitForSight(const Bounds& box) {
  if (isListed) EnabledDrawables::Instance().Wait(*this, box);
}

void Drawable::StopWaiting() {
  if (isListed) EnabledDrawables::Instance().Wait(*this, std::nullopt);
}

void Drawable::OnLayerChanged() {
  if (isListed) EnabledDrawables::Instance().NoteLayer(*this);
}

void Drawable::AfterEnable() {
  EnabledDrawables::Instance().Add(*this);
  isListed = true;
}

void Drawable::AfterDisable() {
  EnabledDrawables::Instance().Remove(*this);
  isListed = false;
}

}  // namespace engine
