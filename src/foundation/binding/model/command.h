#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/callback.h"
#include "engine/reflect/type.h"
#include "foundation/namespaces.h"

namespace foundation {

/// An action of a view model that a button can run, and that can tell the button to grey out.
class ICommand {
 public:
  virtual ~ICommand() = default;

  virtual bool CanExecute() const = 0;
  virtual void Execute() = 0;
  void ExecuteIfAble();
};

/// A command made of callbacks; it does nothing once their owner is gone.
class RelayCommand final : public Object, public ICommand {
 public:
  explicit RelayCommand(Callback<> execute, Callback<bool()> canExecute = nullptr);

  bool CanExecute() const override;
  void Execute() override;

 private:
  Callback<> executeAction;
  Callback<bool()> canExecuteAction;
};

/// For a command that one object hands to another: `item->SetSelectCommand(MakeCommand(this, [this, id] { ... }))`.
template <class Owner, class Execute, class CanExecute = std::nullptr_t>
std::shared_ptr<ICommand> MakeCommand(Owner* owner, Execute execute, CanExecute canExecute = nullptr) {
  Callback<bool()> test;
  if constexpr (!std::is_null_pointer_v<CanExecute>) test = {owner, std::move(canExecute)};
  return std::make_shared<RelayCommand>(Callback<>(owner, std::move(execute)), std::move(test));
}

/// Declares a read-only property whose value `make` builds. Without a name it is called after the method in
/// `signature`.
void DeclareCommandProperty(TypeInfo::Description& description, std::string name, const char* signature,
                            std::shared_ptr<ICommand> (*make)(void* owner));

/// In Describe: offers the method `Buy` to views as "BuyCommand", or under `name`. `CanExecute` is a method that tells
/// whether it may run now.
template <auto Execute, auto CanExecute = nullptr, class T>
void DeclareCommand(Type<T>& type, std::string name = {}) {
  DeclareCommandProperty(type.Description(), std::move(name), SignatureOf<Execute>(),
                         [](void* owner) { return MakeCommand(static_cast<T*>(owner), Execute, CanExecute); });
}

/// Several commands that can always run.
template <auto... Execute, class T>
void DeclareCommands(Type<T>& type) {
  (DeclareCommand<Execute>(type), ...);
}

}  // namespace foundation
