#pragma once

#include <string>

#include "engine/core/flags.h"
#include "foundation/binding/model/property_name.h"
#include "foundation/binding/registry/data_context.h"

namespace foundation {

class IValueConverter;

enum class BindingMode { OneWay, TwoWay, OneWayToSource };

/// Which side gets its empty value at unbinding. A side that the mode never writes is left alone.
enum class ControlFlags { None = 0, ResetSourceValue = 1, ResetTargetValue = 2 };
FLAG_OPERATORS(ControlFlags);

struct BindingOptions {
  BindingMode mode = BindingMode::OneWay;
  ControlFlags flags = ControlFlags::None;
  /// Null is the default one.
  Ref<IValueConverter> converter;
  /// Follows only the announcements that name its property.
  bool ignoreBroardcastMessage = false;
  /// Its owner calls UpdateSource, so the content check asks for a setter whatever the mode.
  bool writesBack = false;
};

/// Keeps a property of a target equal to one of the source, or the other way round. The objects on the way along a
/// dotted path are looked up at binding and not again: bind through a ModelWrapper to follow one that gets replaced.
class Binding final : public IBinding {
 public:
  /// Logs what is wrong with its arguments, and then never binds.
  Binding(std::string sourcePath, const Value& target, std::string_view targetPath, BindingOptions options = {});

  bool IsBound() const override { return sourcePropertyInfo && !source.IsNull(); }
  void Bind(const Value& root) override;
  void Unbind() override;
  void CheckAgainst(const TypeInfo& sourceType) const override;

  void UpdateTarget();
  void UpdateSource();

 private:
  void ResolveTarget(const Value& root, std::string_view path);
  bool WritesTarget() const { return options.mode != BindingMode::OneWayToSource; }
  bool WritesSource() const { return options.mode != BindingMode::OneWay; }
  IValueConverter& Converter() const;
  const Object* LogContext() const { return target.GetInstance().GetObject(); }
  void OnSourceChanged(Object& sender, PropertyName name);
  void OnTargetChanged(Object& sender, PropertyName name);

  std::string sourcePath;
  std::string sourcePropertyName;
  BindingOptions options;
  /// The objects that hold the two properties.
  Value source;
  Value target;
  // Members belong to the reflection registry, which lasts as long as the process.
  const Member* sourcePropertyInfo = nullptr;
  const Member* targetPropertyInfo = nullptr;
};

}  // namespace foundation
