#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/service.h"
#include "foundation/namespaces.h"

namespace foundation {

class IDataContext;

/// Brings named sources together with the data contexts that ask for them, whichever comes first. It owns neither.
class BindingManager : public Service<BindingManager> {
 public:
  /// Keeps the first source when the name is taken. An object can have one name only.
  void AddSource(const Ref<Object>& source, const std::string& name);
  void RemoveSource(const Ref<Object>& source);
  /// Makes every binding of this source read its value again.
  void RefreshSource(const Ref<Object>& source);
  Ref<Object> GetSource(std::string_view name) const;

  void AddDataContext(const Ref<IDataContext>& dataContext, const std::string& sourceName);
  void RemoveDataContext(const Ref<IDataContext>& dataContext);
  /// Unbinds and forgets everything.
  void Clear();

  bool enableDebug = false;

 private:
  void BindSource(const std::string& name);
  void UnbindSource(const std::string& name);

  OrderedMap<std::string, std::vector<Ref<IDataContext>>> dataContextDictionary;
  OrderedMap<Ref<IDataContext>, std::string> dataContextNameDictionary;
  OrderedMap<std::string, Ref<Object>> sourceDictionary;
  OrderedMap<Ref<Object>, std::string> sourceNameDictionary;
};

/// Registration that passes over a null source or a taken name in silence.
namespace BindUtility {

/// Under the name that the source's class declares.
void AddSource(const Ref<Object>& source);
void AddSource(const Ref<Object>& source, const std::string& name);
void RemoveSource(const Ref<Object>& source);

}  // namespace BindUtility

}  // namespace foundation
