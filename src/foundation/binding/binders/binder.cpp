/*
 * Ties a component's bindings to its lifetime: they are created and registered at the start and
 * removed from the same data context on destruction. Derived binders fill the shared list through
 * CreateBindings, where a failed Require throws and thereby ends the setup. The content check
 * takes the same creation path but registers nothing.
 */
#include "foundation/binding/binders/binder.h"

#include "foundation/binding/bindings/binding_check.h"
#include "foundation/binding/bindings/binding_utility.h"

namespace foundation {

REGISTER_TYPE(Binder, Component);
REGISTER_TYPE(PathBinder, Binder);

void Binder::OnStart() {
  if (!TryCreateBindings()) return;
  Prepare();
  dataContext = BindingUtility::AddBinding(bindingList, Self());
  Listen();
}

void Binder::OnDestroy() { BindingUtility::RemoveBinding(bindingList, dataContext); }

void Binder::OnCheckContent() {
  if (const TypeInfo* sourceType = BindingCheck::SourceTypeAt(Self())) {
    CheckAgainst(*sourceType);
  } else {
    // With no source type to check against, creating the bindings still logs setup errors.
    TryCreateBindings();
  }
}

void Binder::CheckAgainst(const TypeInfo& sourceType) {
  if (!TryCreateBindings()) return;
  for (const auto& binding : Bindings(bindingList)) binding->CheckAgainst(sourceType);
}

bool Binder::TryCreateBindings() {
  // Creation can run more than once, so it starts from an empty list to avoid duplicates.
  bindingList.clear();
  try {
    CreateBindings();
    return true;
  } catch (const SetupError& error) {
    Log::Error(this, "{0}", error.what());
    // Drops the bindings added before the failure, so that a half-made set is never registered.
    bindingList.clear();
    return false;
  }
}

void Binder::Require(bool condition, const std::string& error) {
  if (!condition) throw SetupError(error);
}

Ref<Binding> Binder::Bind(const std::string& path, const Value& target, std::string_view property,
                          BindingOptions options) {
  return Add<Binding>(path, target, property, std::move(options));
}

Ref<Binding> Binder::BindIfSet(const std::string& path, const Value& target, std::string_view property,
                               BindingOptions options) {
  return path.empty() ? nullptr : Bind(path, target, property, std::move(options));
}

void Binder::WriteBack(const Ref<Binding>& binding) {
  if (binding && binding->IsBound()) binding->UpdateSource();
}

void PathBinder::Describe(Type<PathBinder>& type) {
  type.Fields<&PathBinder::path>();
  type.MainField<&PathBinder::path>();
}

}  // namespace foundation
