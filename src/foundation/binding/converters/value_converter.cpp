/*
 * Finds value converters by name and supplies the default one when a name leads to none. The
 * provider's constructor creates the converter types annotated for automatic registration and
 * keeps them alive itself. Other converters come and go through Register and Unregister, which
 * refuse null and the annotated types.
 */
#include "foundation/binding/converters/value_converter.h"

namespace foundation {
namespace {

// Tries the listed types in turn by the address of their shape. For an int target, bool does not
// match, int does, and the value is read as int; a target outside the list gets the value
// unchanged.
template <class Primitive, class... Others>
Value ConvertToOneOf(const Value& value, const Shape& targetType) {
  if (&targetType == &ShapeOf<Primitive>()) return value.As<Primitive>();
  if constexpr (sizeof...(Others) > 0) return ConvertToOneOf<Others...>(value, targetType);
  return value;
}

bool RegistersItself(const TypeInfo* type) {
  const auto* conversion = type ? type->Annotation<ValueConversionAttribute>() : nullptr;
  return conversion && conversion->autoRegistration;
}

std::string ClassName(const Ref<IValueConverter>& converter) { return converter.As<Object>()->ClassName(); }

/// Whether code may register and unregister it; logs why not.
bool IsManual(const Ref<IValueConverter>& converter) {
  if (!converter) {
    Log::Warning("Converter is null");
    return false;
  }
  // A plain reference lets typeid give the converter's actual class rather than the interface.
  const IValueConverter& object = *converter;
  if (RegistersItself(TypeInfo::Find(typeid(object)))) {
    Log::Error("Converter {0} is auto registration", ClassName(converter));
    return false;
  }
  return true;
}

}  // namespace

Value DefaultConverter::Convert(const Value& value, const Shape& targetType) const {
  // Null stays null whatever the target type is.
  return value.IsNull() ? value : ConvertToOneOf<bool, int, int64_t, float, double, std::string>(value, targetType);
}

ValueConverterProvider::ValueConverterProvider() {
  for (const TypeInfo* type : TypeInfo::Registered()) {
    if (type->Is<IValueConverter>() && RegistersItself(type)) CreateAndRegister(*type);
  }
}

void ValueConverterProvider::CreateAndRegister(const TypeInfo& type) {
  if (type.Is<Component>()) {
    return Log::Warning("{0}: an auto-registered converter cannot be a scene component", type.Name());
  }
  // ownConverters holds the instance, and the dictionary gets only the pointer to it, so the
  // instance must stay there while its name is registered.
  IValueConverter* converter = ownConverters.emplace_back(type.Create()).As<IValueConverter>();
  // Added directly, because Register would turn an auto-registered type away through IsManual.
  nameDictionary.Add(converter->Name(), converter);
}

void ValueConverterProvider::Register(const std::string& name, const Ref<IValueConverter>& converter) {
  // The first converter keeps a name; a later one is logged and dropped. Null skips this test and
  // is reported by IsManual.
  if (converter && nameDictionary.GetOr(name)) {
    return Log::Error("Converter is already added, sourceName={0}, type={1}", name, ClassName(converter));
  }
  if (IsManual(converter)) nameDictionary[name] = converter;
}

void ValueConverterProvider::Unregister(const std::string& name, const Ref<IValueConverter>& converter) {
  if (converter && !nameDictionary.Contains(name)) {
    return Log::Error("Unregistered converter, sourceName={0}, type={1}", name, ClassName(converter));
  }
  if (IsManual(converter)) nameDictionary.Remove(name);
}

Ref<IValueConverter> ValueConverterProvider::GetValueConverter(std::string_view name) {
  // An unknown name gives null here, which selects the default converter.
  const Ref<IValueConverter> named = nameDictionary.GetOr(name);
  return named ? named : Ref<IValueConverter>(defaultConverter);
}

}  // namespace foundation
