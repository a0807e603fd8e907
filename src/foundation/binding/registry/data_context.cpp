/*
 * Keeps the bindings of a view tied to one source at a time. SetSource unbinds from the old source
 * and binds to the new one, while AddBinding and RemoveBinding bring a single binding in line with
 * the present source. The optional source is the state they share: while it is set, bindings may
 * be owed an Unbind. DataContextRegister finds the context beside it on waking and hands it to the
 * BindingManager with the name of the source it wants.
 */
#include "foundation/binding/registry/data_context.h"

#include "engine/scene/templates.h"
#include "foundation/binding/bindings/binding_check.h"
#include "foundation/binding/registry/binding_manager.h"

namespace foundation {
namespace {

std::string NameWithHash(const Object& object) {
  return fmt::format("{0} ({1:08X})", object.ClassName(), object.HashCode());
}

// Lets content write "source": "Player" for two components: an empty DataContext, and a
// DataContextRegister whose requiredSource is "Player".
Json ExpandSource(const Json& name) {
  return Json::Members{{"DataContext", Json::Members{}},
                       {"DataContextRegister", Json::Members{{"requiredSource", name}}}};
}

}  // namespace

REGISTER_TYPE(DataContext, Component, IDataContext);
REGISTER_TYPE(DataContextRegister, Component);
REGISTER_SHORTHAND("source", ExpandSource);

std::string IBinding::ToString() const { return NameWithHash(*this); }

void DataContext::Describe(Type<DataContext>& type) {
  type.Fields<&DataContext::sourceType>();
  type.MainField<&DataContext::sourceType>();
}

std::string DataContext::ToString() const { return NameWithHash(*this); }

void DataContext::SetSource(const Value& value) {
  UnbindAll();
  if (value.IsNull()) return;
  source = value;
  // Loops over a copy, since Bind may add or remove bindings and so invalidate iterators into the
  // list. A binding added meanwhile is missing from the copy, but AddBinding binds it, as the
  // source is already stored.
  for (const auto& binding : Bindings(bindingList)) {
    // Binding runs game code, which may have taken the source away again.
    if (IsBound()) Guarded(&Self(), [&] { binding->Bind(Source()); });
  }
}

void DataContext::OnCheckContent() {
  if (!sourceType.empty() && !TypeInfo::Find(sourceType)) Log::Error(&Self(), "Unknown source type {0}", sourceType);
}

void DataContext::UnbindAll() {
  // Clears the source before unbinding, so code run by Unbind sees the context as unbound and a
  // nested call returns here.
  if (!std::exchange(source, std::nullopt)) return;
  for (const auto& binding : Bindings(bindingList)) Guarded(&Self(), [&] { binding->Unbind(); });
}

void DataContext::AddBinding(const std::shared_ptr<IBinding>& binding) {
  if (!binding) return;
  if (std::ranges::count(bindingList, binding)) {
    return Log::Warning(&Self(), "Binding {0} is already added.", binding->ToString());
  }
  bindingList.push_back(binding);
  if (IsBound()) Guarded(&Self(), [&] { binding->Bind(Source()); });
}

void DataContext::RemoveBinding(const std::shared_ptr<IBinding>& binding) {
  if (!binding) return;
  if (std::erase(bindingList, binding) == 0) return Log::Warning(&Self(), "Unknown binding {0}.", binding->ToString());
  // Tests the optional, not IsBound(), which is false once the object inside has died although the
  // binding is still tied to it.
  if (source) binding->Unbind();
}

void DataContextRegister::Describe(Type<DataContextRegister>& type) {
  type.Fields<&DataContextRegister::requiredSource>();
  type.MainField<&DataContextRegister::requiredSource>();
}

void DataContextRegister::OnWake() {
  dataContext = GetComponent<IDataContext>();
  if (!dataContext) return Log::Error(this, "No data context");
  BindingManager::Instance().AddDataContext(dataContext, requiredSource);
}

void DataContextRegister::OnDestroy() { BindingManager::Instance().RemoveDataContext(dataContext); }

void DataContextRegister::OnCheckContent() {
  if (!GetComponent<IDataContext>()) return Log::Error(this, "No data context");
  if (!BindingCheck::SourceTypeAt(Self())) Log::Error(this, "No class declares the source {0}", requiredSource);
}

}  // namespace foundation
