/*
 * Implements values whose type is known only at run time. A Value converts through a Shape, while
 * access by name looks up a Member in the class of the Instance inside and hands the Value over as
 * the owner. An Instance pairs an address with the class that address belongs to, and tracks
 * whether its object still lives. A destroyed object therefore counts as Null in kind, text and
 * lookups alike.
 */
#include "engine/reflect/value.h"

#include "engine/reflect/type.h"

namespace engine {

Instance::Instance(void* address, const TypeInfo& type, std::shared_ptr<const void> share)
    : address(address), type(&type), share(std::move(share)) {}

// Moves from the static type to the dynamic one. Class and address must change together, since
// casts to bases start from the address of `type`: if the base part lies 16 bytes into the object,
// the address goes back by 16. An unregistered dynamic class leaves both as they were.
void Instance::Refine(const void* wholeObject, const std::type_info& dynamicType, Object* asObject) {
  if (const TypeInfo* registered = TypeInfo::Find(dynamicType)) {
    type = registered;
    address = const_cast<void*>(wholeObject);
  }
  object = Lifeline(asObject);
  // A share passed in by the caller takes precedence. An object that no shared_ptr owns yields an
  // empty share, so the Instance watches it without keeping it alive.
  if (asObject && !share) share = asObject->weak_from_this().lock();
}

void* Instance::Upcast(const std::type_info& base) const { return *this ? type->UpcastTo(base, address) : nullptr; }

bool Instance::operator==(const Instance& other) const {
  // A record and its first field can have the same address, so the type has to match as well.
  return object.WasSet() ? object == other.object : address == other.address && type == other.type;
}

Value Value::Box(const Shape& shape, const void* address) { return shape.ToValue(address); }

void Value::Unbox(const Shape& shape, void* address) const { shape.FromValue(address, *this); }

Value::Kind Value::GetKind() const {
  // Relies on the variant listing its alternatives in the order of Kind: Instance is at index 13,
  // as is Object. A new kind has to go in the same place in both.
  const auto kind = static_cast<Kind>(data.index());
  return kind == Kind::Object && !GetInstance() ? Kind::Null : kind;
}

const Instance& Value::GetInstance() const {
  // A static empty instance gives callers a valid reference when the value holds something else.
  static const Instance kNone;
  const Instance* instance = TryGet<Instance>();
  return instance ? *instance : kNone;
}

const Value::List& Value::Items() const {
  static const List kNone;
  const auto* list = TryGet<std::shared_ptr<const List>>();
  return list ? **list : kNone;
}

std::string Value::ToString() const {
  switch (GetKind()) {
    case Kind::Null:
      return {};
    case Kind::Bool:
      return std::get<bool>(data) ? "True" : "False";
    case Kind::Integer:
      return std::to_string(std::get<int64_t>(data));
    case Kind::Float:
      // Adding zero turns negative zero into plain zero, so the text is "0" and not "-0".
      return fmt::format("{:.7G}", std::get<float>(data) + 0.0f);
    case Kind::Double:
      // Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0.3".
      return fmt::format("{:.15G}", std::get<double>(data) + 0.0);
    case Kind::Text:
      return std::get<std::string>(data);
    case Kind::Enum:
      return std::get<EnumValue>(data).type->NameOf(std::get<EnumValue>(data).number);
    case Kind::DateTime:
      return std::get<DateTime>(data).ToIso();
    case Kind::TimeSpan:
      return std::get<TimeSpan>(data).ToString();
    case Kind::Vec2:
      return fmt::format("({}, {})", std::get<Vec2>(data).x, std::get<Vec2>(data).y);
    case Kind::Vec3:
      return fmt::format("({}, {}, {})", std::get<Vec3>(data).x, std::get<Vec3>(data).y, std::get<Vec3>(data).z);
    case Kind::Vec4: {
      const Vec4 vector = std::get<Vec4>(data);
      return fmt::format("({}, {}, {}, {})", vector.x, vector.y, vector.z, vector.w);
    }
    case Kind::Color:
      return std::get<Color>(data).ToHex();
    case Kind::Object:
      // Records have no Object to ask, so they show their class name.
      return GetInstance().GetObject() ? GetInstance().GetObject()->ToString() : GetInstance().Class().Name();
    case Kind::List:
      return fmt::format("List of {}", Items().size());
    case Kind::Function:
      return "Function";
  }
  return {};
}

const Member* Value::FindMember(std::string_view name) const {
  return GetInstance() ? GetInstance().Class().FindMember(name) : nullptr;
}

const Member& Value::RequireMember(std::string_view name) const {
  if (const Member* member = FindMember(name)) return *member;
  throw ValueError(fmt::format("{} has no member {}", GetInstance() ? GetInstance().Class().Name() : "null", name));
}

Value Value::Get(std::string_view name) const { return RequireMember(name).Get(*this); }

void Value::Set(std::string_view name, const Value& value) const { RequireMember(name).Set(*this, value); }

Value Value::Call(std::string_view name, std::span<const Value> arguments) const {
  return RequireMember(name).Call(*this, arguments);
}

// A method read through Get arrives here as a Function bound to its owner, and missing arguments
// are then padded in Member::Call.
Value Value::Invoke(std::span<const Value> arguments) const {
  const auto* stored = TryGet<std::shared_ptr<const Function>>();
  if (!stored) throw ValueError(fmt::format("\"{}\" is not a function", ToString()));
  // The call may overwrite this value.
  const std::shared_ptr<const Function> function = *stored;
  return (*function)(arguments);
}

// Null is tested first because a destroyed object still holds an Instance in `data`, yet must
// equal an empty value. Otherwise the alternatives must match: the integer 1 differs from the
// float 1.
bool Value::operator==(const Value& other) const { return IsNull() ? other.IsNull() : data == other.data; }

}  // namespace engine
