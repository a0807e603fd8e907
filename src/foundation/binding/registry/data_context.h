#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace foundation {

/// One tie between a view and whatever source its data context has at the moment.
class IBinding : public Object {
 public:
  std::string ToString() const override;

  virtual bool IsBound() const = 0;
  virtual void Bind(const Value& source) = 0;
  virtual void Unbind() = 0;
  /// For the content check: logs what would keep it from binding to a source of that class.
  virtual void CheckAgainst(const TypeInfo& sourceType) const = 0;
};

using Bindings = std::vector<std::shared_ptr<IBinding>>;

/// Keeps the bindings of one view bound to one source.
class IDataContext {
 public:
  virtual ~IDataContext() = default;

  virtual Value Source() const = 0;
  /// Unbinds from the present source, even when it is the same one; null leaves it at that.
  virtual void SetSource(const Value& value) = 0;
  virtual bool IsBound() const = 0;
  virtual const Bindings& BindingList() const = 0;
  virtual void AddBinding(const std::shared_ptr<IBinding>& binding) = 0;
  virtual void RemoveBinding(const std::shared_ptr<IBinding>& binding) = 0;
};

/// The data context of the binders on and below its object.
class DataContext final : public Component, public IDataContext {
 public:
  static void Describe(Type<DataContext>& type);

  std::string ToString() const override;
  Value Source() const override { return source.value_or(Value()); }
  void SetSource(const Value& value) override;
  bool IsBound() const override { return !Source().IsNull(); }
  const Bindings& BindingList() const override { return bindingList; }
  void AddBinding(const std::shared_ptr<IBinding>& binding) override;
  void RemoveBinding(const std::shared_ptr<IBinding>& binding) override;

  /// The class of its sources, for the content check. Needed only where code, not a list, sets the source.
  const std::string& SourceType() const { return sourceType; }

 private:
  void OnCheckContent() override;
  void UnbindAll();

  std::string sourceType;
  /// Stays set when the object inside dies, because the bindings have yet to be unbound.
  std::optional<Value> source;
  Bindings bindingList;
};

/// Asks the BindingManager for a named source on behalf of the data context beside it.
class DataContextRegister final : public Component {
 public:
  static void Describe(Type<DataContextRegister>& type);

  const std::string& RequiredSource() const { return requiredSource; }

 private:
  void OnWake() override;
  void OnDestroy() override;
  void OnCheckContent() override;

  std::string requiredSource;
  Ref<IDataContext> dataContext;
};

}  // namespace foundation
