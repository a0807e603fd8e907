/*
 * Reads JSON into described members, and writes or copies those members, by handing the slot of
 * each one to its shape. Shapes of nested records call back into the same JsonReader, whose single
 * path string grows on the way down and shrinks on the way up. The innermost Run turns a fault
 * into a report under that path. After-load hooks run at the end of ReadRecord, but not in
 * CopyRecord, whose callers run them.
 */
#include "engine/reflect/serialize.h"

#include <charconv>
#include <iterator>
#include <limits>

namespace engine {
namespace {

/// A fault whose message already names its field.
class FieldError : public JsonError {
 public:
  using JsonError::JsonError;
};

/// Shows `visitor` a value that ends up in the member; does nothing for one that is read-only.
void Overwrite(const Member& member, void* owner, FunctionRef<void(const Shape&, void*)> visitor) {
  // A getter that is in place shows the member's own storage; a setter shows a temporary and
  // passes it on once the visitor returns.
  const Member::Accessor& accessor = member.inPlace ? member.getter : member.setter;
  if (accessor.shape) accessor.visit(owner, [&](void* slot) { visitor(*accessor.shape, slot); });
}

}  // namespace

void JsonReader::Within(std::string_view name, FunctionRef<void()> read) {
  const size_t outerLength = field.size();
  // "items" within "player" gives "player.items", while an index follows without a dot, as in
  // "items[3]".
  if (!field.empty() && !name.empty() && !name.starts_with('[')) field += '.';
  field += name;
  Run(outerLength, read);
}

// A large table has thousands of items, so the index is written straight into the field, without a text of its own.
void JsonReader::WithinItem(size_t index, FunctionRef<void()> read) {
  const size_t outerLength = field.size();
  char digits[std::numeric_limits<size_t>::digits10 + 1];
  const char* end = std::to_chars(std::begin(digits), std::end(digits), index).ptr;
  field += '[';
  field.append(digits, static_cast<size_t>(end - digits));
  field += ']';
  Run(outerLength, read);
}

void JsonReader::Run(size_t outerLength, FunctionRef<void()> read) {
  try {
    read();
  } catch (const FieldError&) {
    // The message has its path already; the outer levels would otherwise put theirs in front as
    // well.
    throw;
  } catch (const std::exception& error) {
    Report(field, error.what());
  }
  // Also reached when an override of Report returns, so that the next member starts from the outer
  // path.
  field.resize(outerLength);
}

void JsonReader::ReadRecord(const TypeInfo& type, void* address, const Json& json) {
  const Json expanded = json.IsObject() ? Json() : type.ExpandShorthand(json);
  for (const auto& [name, value] : (expanded.IsNull() ? json : expanded).AsObject()) {
    if (name != "$type") ReadMember(type, address, name, value);
  }
  type.RunAfterLoad(address);
}

void JsonReader::ReadMember(const TypeInfo& type, void* address, std::string_view name, const Json& json) {
  Within(name, [&] {
    const Member* member = type.FindMember(name);
    // A stored member that is read-only counts as known and so passes even in content, but
    // Overwrite leaves it alone.
    if (member && member->stored) {
      Overwrite(*member, address, [&](const Shape& shape, void* slot) { shape.Read(slot, json, *this); });
    } else if (IsContent()) {
      throw JsonError(fmt::format("{} has no such field", type.Name()));
    }
  });
}

const TypeInfo& JsonReader::ClassOf(const Json& json, const TypeInfo& declared) const {
  const Json* name = options.typeNames ? json.Find("$type") : nullptr;
  if (!name) return declared;
  const TypeInfo* type = TypeInfo::Find(name->AsText());
  if (!type) throw JsonError(fmt::format("unknown class \"{}\"", name->AsText()));
  if (!type->Is(declared.Id()) && &declared != &TypeOf<Object>()) {
    throw JsonError(fmt::format("{} is no {}", type->Name(), declared.Name()));
  }
  return *type;
}

Instance JsonReader::ResolveLink(const std::string&, const LinkShape&) {
  throw JsonError("only content can refer to objects");
}

Instance JsonReader::ResolveAsset(const std::string&, const TypeInfo&) { throw JsonError("expected an object"); }

void JsonReader::Report(const std::string& where, const std::string& message) {
  // Run passes the path itself as the first argument, so the text has to be complete before the
  // path is cleared. The throw skips the shrinking in Run, hence the clearing.
  const std::string text = where.empty() ? message : where + ": " + message;
  field.clear();
  throw FieldError(text);
}

Json WriteRecord(const TypeInfo& type, const void* address, const JsonOptions& options) {
  Json::Members members;
  for (const Member& member : type.Members()) {
    // The second test drops former names, which are stored but have only a setter.
    if (!member.stored || !member.getter.shape) continue;
    member.getter.visit(const_cast<void*>(address), [&](void* value) {
      members.emplace_back(member.name, member.getter.shape->Write(value, options));
    });
  }
  return members;
}

void CopyRecord(const TypeInfo& type, void* to, const void* from, Relinker& relinker) {
  for (const Member& member : type.Members()) {
    if (!member.stored || !member.getter.shape) continue;
    member.getter.visit(const_cast<void*>(from), [&](void* value) {
      // When the getter's type differs from the setter's, the data travels through a Value, since
      // Copy needs the same type on both sides.
      Overwrite(member, to, [&](const Shape& shape, void* slot) {
        &shape == member.getter.shape ? shape.Copy(slot, value, relinker)
                                      : shape.FromValue(slot, member.getter.shape->ToValue(value));
      });
    });
  }
}

}  // namespace engine
