/*
 * Connects view models to change announcements and to the registry of named sources.
 * NotifyPropertyChanged raises the event, PropertyChangedOf finds it on a reflected value, and a
 * BindableBehaviour enters BindingManager after its start and leaves it after its destruction.
 */
#include "foundation/binding/model/bindable.h"

#include "foundation/binding/registry/binding_manager.h"

namespace foundation {

REGISTER_TYPE(BindableObject);
REGISTER_TYPE(BindableAsset, Asset);
REGISTER_TYPE(BindableBehaviour, Component);

void INotifyPropertyChanged::NotifyPropertyChanged(PropertyName name) {
  // The cast needs a class that is also an Object and throws std::bad_cast otherwise; without
  // handlers it is not reached.
  if (!PropertyChanged.IsEmpty()) PropertyChanged.Invoke(dynamic_cast<Object&>(*this), name);
}

BindingEvent* PropertyChangedOf(const Value& value) {
  auto* announcer = dynamic_cast<INotifyPropertyChanged*>(value.GetInstance().GetObject());
  return announcer ? &announcer->PropertyChanged : nullptr;
}

std::string DeclaredSourceName(const Object& source) {
  // typeid of a reference gives the object's runtime class, so a derived class is looked up as
  // itself.
  const TypeInfo* type = TypeInfo::Find(typeid(source));
  const auto* declared = type ? type->Annotation<BindingSourceName>() : nullptr;
  return declared ? declared->name : "";
}

void BindableBehaviour::Describe(Type<BindableBehaviour>& type) { type.Fields<&BindableBehaviour::bindName>(); }

std::string BindableBehaviour::SourceName() const { return bindName.empty() ? DeclaredSourceName(*this) : bindName; }

// A source that had to be there before the others started has registered itself already, as it woke.
void BindableBehaviour::AfterStart() {
  const std::string name = SourceName();
  // When another object holds the name, AddSource logs a warning and this one stays unregistered.
  if (name.empty() || BindingManager::Instance().GetSource(name) == Ref<Object>(this)) return;
  BindingManager::Instance().AddSource(this, name);
}

void BindableBehaviour::AfterDestroy() { BindUtility::RemoveSource(this); }

}  // namespace foundation
