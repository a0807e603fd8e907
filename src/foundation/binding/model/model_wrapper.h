#pragma once

#include <memory>

#include "foundation/binding/model/bindable.h"

namespace foundation {

/// Declares every readable property of `model` again, read from the object that `findModel` finds in the owner.
void ForwardProperties(TypeInfo::Description& description, const TypeInfo& model, void* (*findModel)(void* owner));

/// A fixed thing to bind to, standing for a model that gets replaced: the selected weapon, the mask being worn. Views
/// find every property of the model on it; code reads them through SourceModel(). Without a model it stands on a bare
/// one, so that views show empty values.
template <std::derived_from<BindableObject> Model>
class ModelWrapper : public BindableObject {
 public:
  static void Describe(Type<ModelWrapper>& type) {
    ForwardProperties(type.Description(), TypeOf<Model>(),
                      [](void* owner) -> void* { return static_cast<ModelWrapper*>(owner)->sourceModel.get(); });
    type.template Getters<&ModelWrapper::ValidSource, &ModelWrapper::SourceModel>();
  }

  explicit ModelWrapper(std::shared_ptr<Model> source = nullptr) { ReplaceSource(std::move(source)); }
  ModelWrapper(const ModelWrapper&) = delete;
  ModelWrapper& operator=(const ModelWrapper&) = delete;

  bool ValidSource() const { return !isDummySource; }
  /// Never null.
  const std::shared_ptr<Model>& SourceModel() const { return sourceModel; }

  void ReplaceSource(std::shared_ptr<Model> source) {
    if (sourceModel) sourceModel->PropertyChanged.Remove(this, &ModelWrapper::Relay);
    isDummySource = !source;
    sourceModel = source ? std::move(source) : std::make_shared<Model>();
    sourceModel->PropertyChanged.Add(this, &ModelWrapper::Relay);
    NotifyAllPropertiesChanged();
  }

 private:
  void Relay(Object&, PropertyName name) { NotifyPropertyChanged(name); }

  std::shared_ptr<Model> sourceModel;
  bool isDummySource = true;
};

}  // namespace foundation
