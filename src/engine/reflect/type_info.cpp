/*
 * Keeps a process-wide table of classes and merges what each class declares about itself with what
 * its bases declare. Register and Introduce only record function pointers, names and bases; a
 * class is described at the first question that needs Complete, which folds in the bases and
 * caches the result. A Member found in that result casts the owner's address to its class and then
 * runs the stored accessor. Bases registered for a class after its first Complete have no effect,
 * so registration has to come first.
 */
#include "engine/reflect/type_info.h"

#include <algorithm>
#include <map>

#include "engine/core/type_name.h"
#include "engine/reflect/shape.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// The program is linked as one piece, so a type has one std::type_info and its address can be the key.
struct Registry {
  // Owns the TypeInfo objects. They sit behind unique_ptr, so the raw pointers in the other two
  // maps and in Base stay valid when this map rehashes.
  std::unordered_map<const std::type_info*, std::unique_ptr<TypeInfo>> known;
  // Holds just the classes that went through Register; a class that was merely introduced is in
  // `known` alone.
  std::unordered_map<const std::type_info*, const TypeInfo*> registered;
  /// Null under a short name that two classes share.
  std::map<std::string, const TypeInfo*, std::less<>> byName;
};

// Built on the first call, so static initializers in other translation units can register classes
// whatever order they run in.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

/// The function of a base, taking the address of the derived class.
template <class Result, class... Args>
std::function<Result(void*, Args...)> Through(TypeInfo::Upcast upcast, std::function<Result(void*, Args...)> function) {
  // A class's own functions already take its address and need no wrapper. Inherited ones gain one
  // wrapper per level: with C deriving from B and B from A, a getter of A seen from C casts C to
  // B, then B to A.
  if (!upcast) return function;
  return [upcast, function](void* owner, Args... args) { return function(upcast(owner), args...); };
}

// Lays `part` over `whole`, so whatever is merged later wins. Getter, setter and call are replaced
// one by one: a class that declares just a setter for an inherited property keeps the inherited
// getter. `stored` can only be switched on, never off again.
void Inherit(TypeInfo::Description& whole, const TypeInfo::Description& part, TypeInfo::Upcast upcast) {
  for (const Member& member : part.members) {
    Member& merged = whole.Declare(member.name);
    merged.stored |= member.stored;
    if (member.getter.shape) {
      merged.getter = {member.getter.shape, Through(upcast, member.getter.visit)};
      // Describes the getter, so it has to change together with it.
      merged.inPlace = member.inPlace;
    }
    if (member.setter.shape) merged.setter = {member.setter.shape, Through(upcast, member.setter.visit)};
    if (member.call) {
      merged.call = Through(upcast, member.call);
      merged.parameterCount = member.parameterCount;
    }
  }
  // Appended, so the hooks of bases run before those of the class itself.
  for (const auto& hook : part.afterLoad) whole.afterLoad.push_back(Through(upcast, hook));
  // Put in front, because Annotation returns the first match. Merging base A, base B and then the
  // class itself gives the order own, B, A.
  whole.annotations.insert(whole.annotations.begin(), part.annotations.begin(), part.annotations.end());
  if (part.shorthand) whole.shorthand = part.shorthand;
  if (part.order) whole.order = part.order;
}

}  // namespace

// `ownerClass` is the class whose merged description holds this member, not necessarily the one
// that declared it; the wrappers from Through do the rest of the cast. An empty or destroyed owner
// and an owner of an unrelated class both end in the ValueError.
void* Member::AddressIn(const Value& owner) const {
  const Instance& instance = owner.GetInstance();
  void* address = instance ? instance.Class().UpcastTo(ownerClass->Id(), instance.Address()) : nullptr;
  if (!address) throw ValueError(fmt::format("{}.{} was used without its object", ownerClass->Name(), name));
  return address;
}

Value Member::Get(const Value& owner) const {
  if (getter.shape) {
    Value result;
    // The conversion happens inside the visitor, as the address is only known to be good while the
    // visit lasts.
    getter.visit(AddressIn(owner), [&](void* current) { result = getter.shape->ToValue(current); });
    return result;
  }
  if (!call) throw ValueError(fmt::format("{}.{} cannot be read", ownerClass->Name(), name));
  // The function holds a copy of the owner, which keeps a shared object alive. It also holds a
  // pointer to this member, so the member must stay where it is in its class's description.
  return Value::Function([this, owner](std::span<const Value> arguments) { return Call(owner, arguments); });
}

void Member::Set(const Value& owner, const Value& value) const {
  if (!CanSet()) throw ValueError(fmt::format("{}.{} cannot be written", ownerClass->Name(), name));
  setter.visit(AddressIn(owner), [&](void* slot) { setter.shape->FromValue(slot, value); });
}

Value Member::Call(const Value& owner, std::span<const Value> arguments) const {
  if (!call) throw ValueError(fmt::format("{}.{} is not a method", ownerClass->Name(), name));
  // The call may overwrite the value that `owner` refers to; the copy keeps a shared object alive
  // until the method returns.
  const Value keptOwner = owner;
  if (std::ssize(arguments) >= parameterCount) return call(AddressIn(keptOwner), arguments);
  Value::List padded(arguments.begin(), arguments.end());
  // Missing arguments become Null: with three parameters and one argument, two Nulls are added.
  // Surplus arguments are passed on untouched by the branch above.
  padded.resize(parameterCount);
  return call(AddressIn(keptOwner), padded);
}

// The reference lasts until the next new name is declared, since growing the vector can move its
// members.
Member& TypeInfo::Description::Declare(std::string_view name) {
  const auto found = std::ranges::find(members, name, &Member::name);
  if (found != members.end()) return *found;
  members.emplace_back().name = name;
  return members.back();
}

// Names and fields are paired by position, so the list needs an entry for each name in the
// signature.
void TypeInfo::Description::DeclareFields(const char* signature,
                                          std::initializer_list<std::pair<const Shape*, void* (*)(void*)>> fields) {
  auto field = fields.begin();
  for (const std::string& name : NamesInSignature(signature)) {
    Member& member = Declare(name);
    // One accessor serves both ways, because it shows the field's own storage and writing there
    // needs no separate store step.
    member.getter = member.setter = {
        field->first, [address = field->second](void* owner, Visitor visitor) { visitor(address(owner)); }};
    member.stored = member.inPlace = true;
    ++field;
  }
}

void TypeInfo::Description::DeclareGetters(const char* signature, std::initializer_list<Access> getters, bool stored) {
  auto getter = getters.begin();
  for (const std::string& name : NamesInSignature(signature)) {
    // Only a capital after the prefix counts: GetName becomes Name, while Getaway and a bare Get
    // keep their names.
    bool isPrefixed = name.starts_with("Get") && name.size() > 3 && std::isupper(name[3]);
    Member& member = Declare(isPrefixed ? name.substr(3) : name);
    member.getter = {getter->shape, getter->visit};
    member.inPlace = getter->inPlace;
    member.stored = stored;
    ++getter;
  }
}

void TypeInfo::Description::DeclareSetters(const char* signature, std::initializer_list<Access> setters) {
  auto setter = setters.begin();
  for (const std::string& name : NamesInSignature(signature)) {
    // Dropping the prefix makes SetName meet GetName in one member called Name, whichever is
    // declared first.
    Declare(name.starts_with("Set") ? name.substr(3) : name).setter = {setter->shape, setter->visit};
    ++setter;
  }
}

void TypeInfo::Description::DeclareMethods(const char* signature, std::initializer_list<Method> methods) {
  auto method = methods.begin();
  for (const std::string& name : NamesInSignature(signature)) {
    Member& member = Declare(name);
    std::tie(member.call, member.parameterCount) = *method++;
  }
}

void TypeInfo::Description::DeclareMainField(const char* signature) {
  // With a main field `speed`, the short form 5 expands to an object whose `speed` is 5. A
  // signature without names throws here, at declaration.
  shorthand = [name = NamesInSignature(signature).at(0)](const Json& value) { return Json::Members{{name, value}}; };
}

TypeInfo::TypeInfo(const Introduction& introduction)
    : id(introduction.type),
      fullName(FullNameOf(id)),
      describe(introduction.describe),
      create(introduction.create),
      createComponent(introduction.createComponent),
      triggerCallbacks(introduction.triggerCallbacks) {
  // Set in the body because `name` is declared before `fullName` and would be initialized before
  // it.
  name = WithoutNamespaces(fullName);
}

TypeInfo::~TypeInfo() = default;

// Repeated calls return the first TypeInfo unchanged, so references to it stay good.
TypeInfo& TypeInfo::Introduce(const Introduction& introduction) {
  std::unique_ptr<TypeInfo>& type = TheRegistry().known[&introduction.type];
  if (!type) type = std::make_unique<TypeInfo>(introduction);
  return *type;
}

bool TypeInfo::Register(const Introduction& introduction, std::initializer_list<Base> bases) {
  TypeInfo& type = Introduce(introduction);
  // The class may have been introduced earlier without these functions, and Introduce does not
  // update an existing entry.
  type.create = introduction.create;
  type.createComponent = introduction.createComponent;
  type.triggerCallbacks = introduction.triggerCallbacks;
  type.registeredBases = bases;

  Registry& registry = TheRegistry();
  registry.registered[&type.id] = &type;
  for (const std::string& name : {type.name, type.fullName}) {
    const auto [entry, isNew] = registry.byName.try_emplace(name, &type);
    // Once null, the entry stays null for a third class of that name too. A class outside any
    // namespace has equal names and simply meets its own entry the second time.
    if (entry->second != &type) entry->second = nullptr;
  }
  return true;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  return found != TheRegistry().byName.end() ? found->second : nullptr;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
  const auto found = TheRegistry().registered.find(&type);
  return found != TheRegistry().registered.end() ? found->second : nullptr;
}

std::vector<const TypeInfo*> TypeInfo::Registered() {
  std::vector<const TypeInfo*> types;
  for (const auto& [name, type] : TheRegistry().byName) {
    // A class is listed under its short and its full name; this keeps the full one, so it appears
    // once.
    if (type && type->fullName == name) types.push_back(type);
  }
  return types;
}

const TypeInfo::Description& TypeInfo::Complete() const {
  if (complete) return *complete;
  Description own;
  own.bases = registeredBases;
  describe(own);

  auto whole = std::make_unique<Description>();
  for (const Base& base : own.bases) {
    // Skips a base that an earlier one already covers. With bases B and A, where B derives from A,
    // merging A again would undo B's overrides and run A's hooks twice.
    if (std::ranges::any_of(whole->bases, [&](const Base& earlier) { return earlier.type->Is(base.type->id); })) {
      continue;
    }
    whole->bases.push_back(base);
    Inherit(*whole, base.type->Complete(), base.upcast);
  }
  // Merged last, so the class's own declarations override those of its bases.
  Inherit(*whole, own, nullptr);
  for (Member& member : whole->members) {
    member.ownerClass = this;
    // Both the key and the pointer refer into the vector, so this must wait until no more members
    // are added.
    membersByName[member.name] = &member;
  }
  return *(complete = std::move(whole));
}

bool TypeInfo::Is(const std::type_info& base) const {
  return &id == &base || std::ranges::any_of(Complete().bases, [&](const Base& own) { return own.type->Is(base); });
}

void* TypeInfo::UpcastTo(const std::type_info& base, void* address) const {
  if (&id == &base) return address;
  for (const Base& own : Complete().bases) {
    // Each step adjusts the address for one level of inheritance. The search goes depth first, so
    // a base reachable by several paths is taken from the first listed.
    if (void* found = own.type->UpcastTo(base, own.upcast(address))) return found;
  }
  return nullptr;
}

const Member* TypeInfo::FindMember(std::string_view member) const {
  // Called for its side effect: it fills `membersByName`.
  Complete();
  const auto found = membersByName.find(member);
  return found != membersByName.end() ? found->second : nullptr;
}

Json TypeInfo::ExpandShorthand(const Json& json) const {
  return Complete().shorthand ? Complete().shorthand(json) : Json();
}

void TypeInfo::RunAfterLoad(void* address) const {
  // The address must be that of this very class, as inherited hooks cast from it.
  for (const auto& hook : Complete().afterLoad) hook(address);
}

Instance TypeInfo::Create() const {
  if (!create) throw ValueError(fmt::format("{} cannot be made: it is abstract, a component or not registered", name));
  return create();
}

std::unique_ptr<Component> TypeInfo::CreateComponent() const { return createComponent ? createComponent() : nullptr; }

}  // namespace engine
