/*
 * Pairs sources with data contexts by name, using four maps: two lead from a name to its source
 * and to its contexts, and two lead back from the object to the name. Each pair must change
 * together. Whichever side comes second causes the SetSource call. When a source is removed its
 * contexts receive null but stay listed, so a later source of the same name binds them again.
 */
#include "foundation/binding/registry/binding_manager.h"

#include "foundation/binding/model/bindable.h"
#include "foundation/binding/registry/data_context.h"

namespace foundation {
namespace {

std::string NameOf(const Ref<IDataContext>& dataContext) { return dataContext.As<Object>()->ToString(); }

}  // namespace

void BindingManager::AddSource(const Ref<Object>& source, const std::string& name) {
  if (name.empty()) throw std::invalid_argument("name is null");
  if (!source) throw std::invalid_argument("source is null");
  if (enableDebug) Log::Info("AddSource, sourceName={0}, source={1}", name, source->ToString());
  // Also rejects the same source added twice under one name.
  if (GetSource(name)) return Log::Warning("Source {0} is already added.", name);

  sourceNameDictionary.Add(source, name);
  // The name may still be held by a source that died without leaving.
  sourceNameDictionary.Remove(std::exchange(sourceDictionary[name], source));
  // Comes last, because BindSource looks the source up in the dictionary.
  BindSource(name);
}

void BindingManager::RemoveSource(const Ref<Object>& source) {
  if (!source) throw std::invalid_argument("source");
  if (enableDebug) Log::Info("RemoveSource, source={0}", source->ToString());
  if (!sourceNameDictionary.Contains(source)) return;

  // Copied, since the next line erases the entry that holds the name.
  const std::string name = sourceNameDictionary.At(source);
  sourceNameDictionary.Remove(source);
  sourceDictionary.Remove(name);
  // The source is out of both maps by now, so a lookup made while the contexts unbind no longer
  // finds it.
  UnbindSource(name);
}

void BindingManager::RefreshSource(const Ref<Object>& source) {
  if (!source) throw std::invalid_argument("source");
  if (enableDebug) Log::Info("RefreshSource, source={0}", source->ToString());
  if (!sourceNameDictionary.Contains(source)) return;

  const std::string name = sourceNameDictionary.At(source);
  // The registration stays; the contexts are given null and then the same source again.
  UnbindSource(name);
  BindSource(name);
}

Ref<Object> BindingManager::GetSource(std::string_view name) const {
  if (name.empty()) throw std::invalid_argument("name is null");
  return sourceDictionary.GetOr(name);
}

void BindingManager::AddDataContext(const Ref<IDataContext>& dataContext, const std::string& sourceName) {
  if (!dataContext) throw std::invalid_argument("dataContext is null");
  if (sourceName.empty()) throw std::invalid_argument("sourceName is null");
  if (enableDebug) Log::Info("AddDataContext: {0}, require source: {1}", NameOf(dataContext), sourceName);
  // A context waits for one name at a time. A second registration is refused and the first one
  // stays.
  if (!dataContextNameDictionary.TryAdd(dataContext, sourceName)) {
    return Log::Error("DataContext {0} is already registered.", NameOf(dataContext));
  }

  dataContextDictionary[sourceName].push_back(dataContext);
  // A missing source is no error here; BindSource delivers it when it is added.
  if (const Ref<Object> source = GetSource(sourceName)) dataContext->SetSource(source);
}

void BindingManager::RemoveDataContext(const Ref<IDataContext>& dataContext) {
  if (!dataContext) return;
  if (enableDebug) Log::Info("RemoveDataContext: {0}", NameOf(dataContext));
  // Points into the map itself, so the context's entry there may be erased only after the last use
  // of the name.
  const std::string* name = dataContextNameDictionary.Find(dataContext);
  if (!name) return Log::Error("DataContext {0} is unregistered.", NameOf(dataContext));

  std::vector<Ref<IDataContext>>& waiting = dataContextDictionary.At(*name);
  std::erase(waiting, dataContext);
  // Drops the name with its last context, so that unused names do not pile up.
  if (waiting.empty()) dataContextDictionary.Remove(*name);
  dataContextNameDictionary.Remove(dataContext);
  dataContext->SetSource(nullptr);
}

// Contexts are forgotten too: each must be added again to receive a source, and removing one after
// this logs an error.
void BindingManager::Clear() {
  for (const Ref<IDataContext>& dataContext : dataContextNameDictionary.Keys()) {
    if (dataContext) dataContext->SetSource(nullptr);
  }
  dataContextDictionary.Clear();
  dataContextNameDictionary.Clear();
  sourceDictionary.Clear();
  sourceNameDictionary.Clear();
}

// Both walk a copy of the list, since binding a list makes item views, which may ask for the same name.
void BindingManager::BindSource(const std::string& name) {
  if (enableDebug) Log::Info("BindSource: {0}", name);
  for (const Ref<IDataContext>& dataContext : dataContextDictionary.GetOr(name)) {
    // Looked up afresh for each context, so if one of them causes the source to be removed, the
    // rest get null instead of the departed source.
    if (dataContext) dataContext->SetSource(GetSource(name));
  }
}

void BindingManager::UnbindSource(const std::string& name) {
  if (enableDebug) Log::Info("UnbindSource: {0}", name);
  for (const Ref<IDataContext>& dataContext : dataContextDictionary.GetOr(name)) {
    if (dataContext) dataContext->SetSource(nullptr);
  }
}

void BindUtility::AddSource(const Ref<Object>& source) {
  // A class that declares no name yields an empty one, for which GetSource throws.
  if (source) AddSource(source, DeclaredSourceName(*source));
}

void BindUtility::AddSource(const Ref<Object>& source, const std::string& name) {
  BindingManager& manager = BindingManager::Instance();
  // The null test comes first, so a null source is passed over even with an empty name.
  if (source && !manager.GetSource(name)) manager.AddSource(source, name);
}

void BindUtility::RemoveSource(const Ref<Object>& source) {
  // Without a manager there is no registration to undo, so this does nothing.
  BindingManager* manager = BindingManager::Existing();
  if (source && manager) manager->RemoveSource(source);
}

}  // namespace foundation
