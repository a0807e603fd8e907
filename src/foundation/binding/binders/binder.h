#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/binding/bindings/binding.h"

namespace foundation {

/// A component of a view that has bindings in the nearest data context from its start to its destruction.
class Binder : public Component {
 public:
  /// For the content check: logs what would keep it from binding to a source of that class.
  void CheckAgainst(const TypeInfo& sourceType);

 protected:
  void OnStart() override;
  void OnDestroy() override;

  /// The component of that class beside it. Without one the binder logs "Require <name> Component" and stays inert.
  template <class T>
  Ref<T> Require(std::string_view name) const {
    const Ref<T> found = GetComponent<T>();
    if (!found) throw SetupError(fmt::format("Require {0} Component", name));
    return found;
  }
  /// Without `condition` the binder logs `error` and stays inert.
  static void Require(bool condition, const std::string& error);

  Ref<Binding> Bind(const std::string& path, const Value& target, std::string_view property,
                    BindingOptions options = {});
  /// Null, and no error, for an empty path.
  Ref<Binding> BindIfSet(const std::string& path, const Value& target, std::string_view property,
                         BindingOptions options = {});
  template <std::derived_from<IBinding> T, class... Args>
  Ref<T> Add(Args&&... arguments) {
    return static_cast<T&>(*bindingList.emplace_back(std::make_shared<T>(std::forward<Args>(arguments)...)));
  }

  /// Does nothing for a binding that is null or unbound.
  static void WriteBack(const Ref<Binding>& binding);
  template <class... Args>
  void WriteBackOn(Event<Args...>& notice, Ref<Binding> binding) {
    notice.Add(this, [binding] { WriteBack(binding); });
  }

 private:
  struct SetupError : std::runtime_error {
    using runtime_error::runtime_error;
  };

  /// Finds the elements and makes the bindings. The content check calls it on templates, so it changes nothing else.
  virtual void CreateBindings() = 0;
  /// The last step before the bindings get their first values.
  virtual void Prepare() {}
  /// After the first values have arrived, so that they are not taken for the player's input.
  virtual void Listen() {}

  void OnCheckContent() override;
  bool TryCreateBindings();

  Bindings bindingList;
  Ref<IDataContext> dataContext;
};

/// A binder with one source path, which content can give in place of the whole component: `"TextBinder": "Gold"`.
class PathBinder : public Binder {
 public:
  static void Describe(Type<PathBinder>& type);

 protected:
  std::string path;
};

}  // namespace foundation
