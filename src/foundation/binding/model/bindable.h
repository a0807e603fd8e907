#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "foundation/binding/model/binding_event.h"

namespace foundation {

/// Equality as setters see it: a NaN equals a NaN, so that setting it again is no change.
template <class T>
bool IsSameValue(const T& a, const T& b) {
  if constexpr (std::floating_point<T>) {
    return a == b || (a != a && b != b);
  } else {
    return a == b;
  }
}

/// A second base by which an Object announces its changes by property name.
class INotifyPropertyChanged {
 public:
  void NotifyPropertyChanged(PropertyName name);
  void NotifyAllPropertiesChanged() { NotifyPropertyChanged(PropertyName::All()); }

  /// Listening changes nothing of the object, so a const one allows it.
  mutable BindingEvent PropertyChanged;

 protected:
  explicit INotifyPropertyChanged(BindingEvent::Delivery delivery = BindingEvent::Delivery::LiveList)
      : PropertyChanged(delivery) {}
  virtual ~INotifyPropertyChanged() = default;

  /// Stores and announces a value that differs, and tells whether it did:
  /// `void SetGold(int value) { SetProperty(gold, value); }`
  template <class T>
  bool SetProperty(T& field, std::type_identity_t<T> value, SetterName name = {}) {
    if (IsSameValue(field, value)) return false;
    field = std::move(value);
    NotifyPropertyChanged(name);
    return true;
  }

  /// The same for a value that is kept elsewhere, which `store` puts there.
  template <class T, std::invocable<const T&> Store>
  bool SetProperty(const T& current, const std::type_identity_t<T>& value, Store store, SetterName name = {}) {
    if (IsSameValue(current, value)) return false;
    store(value);
    NotifyPropertyChanged(name);
    return true;
  }
};

/// Null when the value is no object that announces its changes.
BindingEvent* PropertyChangedOf(const Value& value);

/// The annotation of a class whose object is a named binding source.
struct BindingSourceName {
  std::string name;
};

/// In Describe: views ask for this class's object by `name`, which is the class's own name when left out. A
/// BindableBehaviour is registered by this alone; any other object calls BindUtility::AddSource.
template <class T>
void DeclareSource(Type<T>& type, std::string name = ClassNameOf(typeid(T))) {
  type.Annotate(BindingSourceName{std::move(name)});
}

/// Empty when the object's class declares none.
std::string DeclaredSourceName(const Object& source);

/// The base of item models and other view models that are not in the scene.
class BindableObject : public Object, public INotifyPropertyChanged {
 protected:
  using INotifyPropertyChanged::INotifyPropertyChanged;
};

/// The base of data assets that views bind to.
class BindableAsset : public Asset, public INotifyPropertyChanged {};

/// The base of view models in the scene. One that has a source name is registered under it from the end of its OnStart
/// to the end of its OnDestroy.
class BindableBehaviour : public Component, public INotifyPropertyChanged {
 public:
  static void Describe(Type<BindableBehaviour>& type);

  /// The name that the scene gives it, else the one that its class declares; empty when it is no source.
  std::string SourceName() const;

 private:
  void AfterStart() final;
  void AfterDestroy() final;

  std::string bindName;
};

}  // namespace foundation
