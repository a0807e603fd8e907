#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/core/service.h"
#include "engine/reflect/type.h"
#include "foundation/namespaces.h"

namespace foundation {

/// Translates values between a source property and a target property of another type.
class IValueConverter {
 public:
  virtual ~IValueConverter() = default;

  virtual std::string Name() const = 0;
  virtual Value Convert(const Value& value, const Shape& targetType) const = 0;
  virtual Value ConvertBack(const Value& value, const Shape& targetType) const = 0;
};

/// The annotation by which a converter class has the provider make and register it.
struct ValueConversionAttribute {
  bool autoRegistration = false;
};

/// Converts among numbers, booleans and text, and lets everything else through.
class DefaultConverter final : public Object, public IValueConverter {
 public:
  std::string Name() const override { return "DefaultConverter"; }
  Value Convert(const Value& value, const Shape& targetType) const override;
  Value ConvertBack(const Value& value, const Shape& targetType) const override { return Convert(value, targetType); }
};

/// The converters that binders can name.
class ValueConverterProvider : public Service<ValueConverterProvider> {
 public:
  ValueConverterProvider();

  void Register(const std::string& name, const Ref<IValueConverter>& converter);
  void Unregister(const std::string& name, const Ref<IValueConverter>& converter);
  /// The default converter for a name that is empty or unknown.
  Ref<IValueConverter> GetValueConverter(std::string_view name);

 private:
  void CreateAndRegister(const TypeInfo& type);

  OrderedMap<std::string, Ref<IValueConverter>> nameDictionary;
  DefaultConverter defaultConverter;
  std::vector<engine::Instance> ownConverters;
};

}  // namespace foundation
