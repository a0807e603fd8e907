/*
 * Gives simple types, from bool to Json, the conversions that reflection needs: to and from a
 * Value, to and from JSON, and copying. The helper templates choose their branch by type at
 * compile time, and PlainShape puts them behind the virtual interface of Shape. On the way from a
 * Value, an empty optional from Convert means failure, which FromValue turns into a ValueError. On
 * the way from JSON, ReadPlain reports what it refuses as a JsonError. The assignment comes last
 * in both, so a refusal leaves the target as it was.
 */
#include <charconv>
#include <limits>
#include <utility>

#include "engine/reflect/serialize.h"
#include "engine/reflect/shape.h"

namespace engine {
namespace {

[[noreturn]] void Refuse(const Value& value, std::string_view wanted) {
  throw ValueError(fmt::format("cannot convert \"{}\" to {}", value.ToString(), wanted));
}

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  // The whole text must be one number in range: "12a", " 12", "+12" and an empty text give
  // nothing. from_chars does not depend on the locale.
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<double> ToReal(const Value& value) {
  if (const auto* number = value.TryGet<float>()) return *number;
  if (const auto* number = value.TryGet<double>()) return *number;
  if (const auto* number = value.TryGet<int64_t>()) return static_cast<double>(*number);
  if (const auto* flag = value.TryGet<bool>()) return *flag;
  if (const auto* enumerator = value.TryGet<EnumValue>()) return static_cast<double>(enumerator->number);
  if (const auto* text = value.TryGet<std::string>()) return ParseNumber<double>(*text);
  return std::nullopt;
}

std::optional<int64_t> ToInteger(const Value& value) {
  // Integers and texts are read exactly, ahead of the way through double, which holds 53 bits and
  // would turn 9007199254740993 into 9007199254740992. So the text "2.5" is refused, while the
  // number 2.5 is rounded.
  if (const auto* number = value.TryGet<int64_t>()) return *number;
  if (const auto* text = value.TryGet<std::string>()) return ParseNumber<int64_t>(*text);
  const std::optional<double> real = ToReal(value);
  // The bound keeps llrint within int64_t and also stops NaN, for which the comparison is false.
  // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return real && std::abs(*real) < 0x1p63 ? std::optional(std::llrint(*real)) : std::nullopt;
}

std::optional<bool> ToBool(const Value& value) {
  // Texts are settled here and do not reach ToReal, so "1" is refused although the number 1 counts
  // as true.
  if (const auto* text = value.TryGet<std::string>()) {
    if (*text == "True" || *text == "true") return true;
    return *text == "False" || *text == "false" ? std::optional(false) : std::nullopt;
  }
  const std::optional<double> real = ToReal(value);
  return real ? std::optional(*real != 0) : std::nullopt;
}

// Components that the source lacks become 0. Quat and Rect need no case of their own, as ToValue
// stores them as Vec4.
std::optional<Vec4> ToVector(const Value& value) {
  if (const auto* vector = value.TryGet<Vec2>()) return Vec4(*vector, 0, 0);
  if (const auto* vector = value.TryGet<Vec3>()) return Vec4(*vector, 0);
  if (const auto* vector = value.TryGet<Vec4>()) return *vector;
  if (const auto* color = value.TryGet<Color>()) return color->ToVec4();
  return std::nullopt;
}

/// uint64_t travels as the int64_t with the same bits.
template <std::integral T>
bool Fits(int64_t number) {
  // The highest uint64_t thus arrives as -1 and passes, while 300 is refused for uint8_t and -1
  // for uint32_t.
  return sizeof(T) == sizeof(int64_t) || std::in_range<T>(number);
}

/// Reads an array, an object with one member for each letter of `axes`, or one number for all.
Vec4 ReadAxes(const Json& json, std::string_view axes) {
  // Fills all four components, so 2 gives (2, 2, 2, 2), and the caller takes those it needs.
  if (json.IsNumber()) return Vec4(json.AsFloat());
  if (!json.IsObject() && (!json.IsArray() || json.AsArray().size() != axes.size())) {
    throw JsonError(fmt::format("expected {} numbers", axes.size()));
  }
  Vec4 vector{};
  for (int axis = 0; axis < std::ssize(axes); ++axis) {
    vector[axis] = (json.IsArray() ? json.AsArray()[axis] : json.At(axes.substr(axis, 1))).AsFloat();
  }
  return vector;
}

Json WriteAxes(Vec4 vector, std::string_view axes) {
  Json json;
  for (int axis = 0; axis < std::ssize(axes); ++axis) json.Set(axes.substr(axis, 1), vector[axis]);
  return json;
}

Color ReadColor(const Json& json) {
  if (json.IsText()) {
    if (const std::optional<Color> color = Color::Parse(json.AsText())) return *color;
    throw JsonError(fmt::format("\"{}\" is not a colour", json.AsText()));
  }
  // Three numbers leave alpha at 1. A lone number fills all four channels, alpha included.
  const bool isOpaque = json.IsArray() && json.AsArray().size() == 3;
  const Vec4 channels = ReadAxes(json, isOpaque ? "rgb" : "rgba");
  return {channels.r, channels.g, channels.b, isOpaque ? 1 : channels.a};
}

/// JSON has no numbers for these, so they travel as texts.
double ReadReal(const Json& json) {
  if (!json.IsText()) return json.AsNumber();
  const std::string& text = json.AsText();
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<double>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
  return json.AsNumber();
}

Value ReadValue(const Json& json) {
  if (json.IsNull()) return {};
  if (json.IsBool()) return json.AsBool();
  // Integers have their own branch because a float would keep only about seven of their digits.
  if (json.IsInteger()) return json.AsInteger();
  if (json.IsNumber()) return json.AsFloat();
  if (json.IsText()) return json.AsText();
  Value::List items;
  for (const Json& item : json.AsArray()) items.push_back(ReadValue(item));
  return items;
}

Json WriteValue(const Value& value) {
  if (value.IsNull()) return {};
  if (const auto* flag = value.TryGet<bool>()) return *flag;
  if (const auto* number = value.TryGet<int64_t>()) return *number;
  if (const auto* number = value.TryGet<float>()) return *number;
  if (const auto* number = value.TryGet<double>()) return *number;
  // Vectors, colours, times and enumerators become text here, and ReadValue gives them back as
  // text.
  if (value.GetKind() != Value::Kind::List) return value.ToString();
  Json::Array items;
  for (const Value& item : value.Items()) items.push_back(WriteValue(item));
  return items;
}

// One letter for each float in T: "xy" for Vec2, "xyzw" for Quat.
template <class T>
constexpr std::string_view kAxes = std::string_view("xyzw").substr(0, sizeof(T) / sizeof(float));

// A Rect keeps its width in z and its height in w, and its JSON object uses these letters too.
template <class T>
Vec4 AsVector(const T& value) {
  if constexpr (std::same_as<T, Vec2>) return {value, 0, 0};
  if constexpr (std::same_as<T, Vec3>) return {value, 0};
  if constexpr (std::same_as<T, Vec4>) return value;
  if constexpr (std::same_as<T, Quat>) return {value.x, value.y, value.z, value.w};
  if constexpr (std::same_as<T, Rect>) return {value.x, value.y, value.width, value.height};
}

template <class T>
T FromVector(Vec4 vector) {
  if constexpr (std::same_as<T, Quat>) {
    // The constructor takes w first, although the vector holds it last. Passing them in the
    // vector's order would compile and give another rotation.
    return {vector.w, vector.x, vector.y, vector.z};
  } else if constexpr (OneOf<T, Rect, Color>) {
    return {vector.x, vector.y, vector.z, vector.w};
  } else {
    // Drops the components that T lacks, so a Vec4 converts to a Vec2 by its x and y.
    return T(vector);
  }
}

template <class T>
concept VectorLike = OneOf<T, Vec2, Vec3, Vec4, Quat, Rect>;

// An empty result means that the value has no form as T. bool is asked for before the integers,
// here and in ReadPlain, since it is an integral type too and would otherwise take their branch.
template <class T>
std::optional<T> Convert(const Value& value) {
  if constexpr (std::same_as<T, Value>) {
    return std::make_optional(value);
  } else if constexpr (std::same_as<T, Json>) {
    return WriteValue(value);
  } else if constexpr (std::same_as<T, std::string>) {
    return value.ToString();
  } else if constexpr (std::same_as<T, bool>) {
    return ToBool(value);
  } else if constexpr (std::integral<T>) {
    const std::optional<int64_t> number = ToInteger(value);
    // Checked before the cast, which would wrap 300 to 44 in a uint8_t.
    return number && Fits<T>(*number) ? std::optional(static_cast<T>(*number)) : std::nullopt;
  } else if constexpr (std::floating_point<T>) {
    return std::optional<T>(ToReal(value));
  } else if constexpr (OneOf<T, DateTime, TimeSpan>) {
    const T* same = value.TryGet<T>();
    // Any other kind goes through its text, which is how a string becomes a time.
    return same ? *same : T::Parse(value.ToString());
  } else {
    if (const std::optional<Vec4> vector = ToVector(value)) return FromVector<T>(*vector);
    if constexpr (std::same_as<T, Color>) return Color::Parse(value.ToString());
    return std::nullopt;
  }
}

template <class T>
T ReadPlain(const Json& json) {
  if constexpr (std::same_as<T, Value>) {
    return ReadValue(json);
  } else if constexpr (std::same_as<T, Json>) {
    return json;
  } else if constexpr (std::same_as<T, std::string>) {
    // A null counts as an empty text.
    return json.IsNull() ? std::string() : json.AsText();
  } else if constexpr (std::same_as<T, bool>) {
    return json.AsBool();
  } else if constexpr (std::integral<T>) {
    if (!Fits<T>(json.AsInteger())) throw JsonError(fmt::format("{} is out of range", json.AsInteger()));
    return static_cast<T>(json.AsInteger());
  } else if constexpr (std::floating_point<T>) {
    return static_cast<T>(ReadReal(json));
  } else if constexpr (OneOf<T, DateTime, TimeSpan>) {
    if (const std::optional<T> time = T::Parse(json.AsText())) return *time;
    throw JsonError(fmt::format("\"{}\" is not a {}", json.AsText(), ClassNameOf(typeid(T))));
  } else if constexpr (std::same_as<T, Color>) {
    return ReadColor(json);
  } else {
    if constexpr (std::same_as<T, Quat>) {
      // An object holds the four components, as WritePlain writes them. Anything else means three
      // Euler angles, so an array of four numbers is refused.
      if (!json.IsObject()) return Euler(Vec3(ReadAxes(json, "xyz")));
    }
    return FromVector<T>(ReadAxes(json, kAxes<T>));
  }
}

template <class T>
Json WritePlain(const T& value) {
  if constexpr (std::same_as<T, Value>) {
    return WriteValue(value);
  } else if constexpr (std::floating_point<T>) {
    // ReadReal turns these three texts back into numbers.
    return std::isfinite(value) ? Json(value) : std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
  } else if constexpr (OneOf<T, DateTime, TimeSpan, Color>) {
    return Value(value).ToString();
  } else if constexpr (VectorLike<T>) {
    return WriteAxes(AsVector(value), kAxes<T>);
  } else {
    return value;
  }
}

}  // namespace

/// The shape of a type that is copied by assignment and has no members to reflect.
template <class T>
class PlainShape final : public Shape {
 public:
  std::string Name() const override {
    // std::string and the vectors are aliases of library templates, whose type names are long
    // spellings. The short names end up in the messages of Refuse.
    if constexpr (std::same_as<T, std::string>) return "text";
    if constexpr (OneOf<T, Vec2, Vec3, Vec4>) return fmt::format("Vec{}", kAxes<T>.size());
    return std::same_as<T, Quat> ? "Quat" : ClassNameOf(typeid(T));
  }

  Value ToValue(const void* address) const override {
    const T& plain = *static_cast<const T*>(address);
    Value value;
    if constexpr (std::same_as<T, Value>) {
      value = plain;
    } else if constexpr (std::same_as<T, Json>) {
      value.data = plain.Dump();
    } else if constexpr (OneOf<T, Quat, Rect>) {
      value.data = AsVector(plain);
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
      // Integers of every width share int64_t, while bool keeps its own type. The highest uint64_t
      // is stored as -1, which Fits lets back in.
      value.data = static_cast<int64_t>(plain);
    } else {
      value.data.emplace<T>(plain);
    }
    return value;
  }

  void FromValue(void* address, const Value& value) const override {
    // A null resets the target to T's initial value, such as 0 or an empty text, and is not a
    // failure.
    std::optional<T> converted = value.IsNull() ? std::optional<T>(std::in_place) : Convert<T>(value);
    if (!converted) Refuse(value, Name());
    *static_cast<T*>(address) = std::move(*converted);
  }

  void Read(void* address, const Json& json, JsonReader&) const override {
    *static_cast<T*>(address) = ReadPlain<T>(json);
  }
  Json Write(const void* address, const JsonOptions&) const override {
    return WritePlain(*static_cast<const T*>(address));
  }
  // Assigns, so `to` must already hold a living T and not raw memory.
  void Copy(void* to, const void* from, Relinker&) const override {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
  }
};

template <Plain T>
const Shape& PlainShapeOf() {
  // One object for each type, built at compile time, so it is ready even while other static
  // objects are still being initialized.
  static constexpr PlainShape<T> shape{};
  return shape;
}

// The template is defined in this file alone, so a type that is used elsewhere needs its line
// here, or the program does not link.
template const Shape& PlainShapeOf<bool>();
template const Shape& PlainShapeOf<int8_t>();
template const Shape& PlainShapeOf<uint8_t>();
template const Shape& PlainShapeOf<int16_t>();
template const Shape& PlainShapeOf<uint16_t>();
template const Shape& PlainShapeOf<int32_t>();
template const Shape& PlainShapeOf<uint32_t>();
template const Shape& PlainShapeOf<int64_t>();
template const Shape& PlainShapeOf<uint64_t>();
template const Shape& PlainShapeOf<float>();
template const Shape& PlainShapeOf<double>();
template const Shape& PlainShapeOf<std::string>();
template const Shape& PlainShapeOf<DateTime>();
template const Shape& PlainShapeOf<TimeSpan>();
template const Shape& PlainShapeOf<Vec2>();
template const Shape& PlainShapeOf<Vec3>();
template const Shape& PlainShapeOf<Vec4>();
template const Shape& PlainShapeOf<Quat>();
template const Shape& PlainShapeOf<Color>();
template const Shape& PlainShapeOf<Rect>();
template const Shape& PlainShapeOf<Json>();
template const Shape& PlainShapeOf<Value>();

}  // namespace engine
