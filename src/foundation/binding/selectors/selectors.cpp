/*
 * Turns bound values into objects that are switched on or off. While bindings are created, a
 * selector enters its target lists into a TargetSwitch and binds its path to one of its own
 * setters by name. When a value arrives, the setter selects the lists that go with it, and Apply
 * switches on those objects and switches off the others. Lists must be added before anything is
 * selected, because Select looks up the index that Add gave out.
 */
#include "foundation/binding/selectors/selectors.h"

#include "foundation/binding/bindings/binding_utility.h"

namespace foundation {
namespace {

// Turns the row [3, A, B] into value 3 with targets A and B. A row of one cell is an entry without
// targets, and an empty row is an error because it has no value.
Json ExpandConfig(const Json& row) {
  const Json::Array& cells = row.AsArray();
  if (cells.empty()) throw JsonError("expected a value and its targets");
  return Json::Members{{"value", cells.front()}, {"targets", Json::Array(cells.begin() + 1, cells.end())}};
}

}  // namespace

REGISTER_TYPE(BoolSelector, PathBinder);
REGISTER_TYPE(IntSelector, PathBinder);
REGISTER_TYPE(StringSelector, PathBinder);
REGISTER_TYPE(FlagsEnumBinder, PathBinder);
REGISTER_TYPE(MultiConditionBinder, Binder);

void TargetSwitch::Add(const Targets& targets) {
  // The count before insertion serves as the new object's bit index, so indices stay dense. Adding
  // [A, B] and then [B, C] gives A 0, B 1 and C 2, with three bits in all.
  for (const Ref<SceneObject>& target : targets) targetDictionary.TryAdd(target, targetDictionary.Count());
  // Sized anew after every list, which drops any selection made so far.
  state = BitArraySlim(targetDictionary.Count());
}

void TargetSwitch::Select(const Targets& targets) {
  for (const Ref<SceneObject>& target : targets) state.Set(targetDictionary.At(target), true);
}

void TargetSwitch::Apply() {
  // Waking an object runs game code, which may make this selector choose again; the later choice must stand.
  shown = state;
  // Cleared before any object is switched, so a choice made from within the loop starts from an
  // empty selection. Its own Apply overwrites `shown`, and because `shown` is a member that this
  // loop goes on reading, the objects still to come follow the later choice as well.
  state.SetAll(false);
  for (const auto& [target, index] : targetDictionary) BindingUtility::SetObjectActive(target, shown.Get(index));
}

void BoolSelector::Describe(Type<BoolSelector>& type) {
  type.Fields<&BoolSelector::inverse, &BoolSelector::targets, &BoolSelector::inverseTargets>();
  type.Setters<&BoolSelector::SetIsEnabled>();
}

void BoolSelector::CreateBindings() {
  // An inactive object never starts its own selector, so one that switches itself must be authored active.
  Require(!targets.empty() || !inverseTargets.empty() || Self().Active(),
          "BoolSelector switches its own object, which is inactive and so never shows");
  objects.Add(targets);
  objects.Add(inverseTargets);
  Bind(path, this, "IsEnabled");
}

// Comparing with `inverse` flips the value when that is set: false with `inverse` true selects
// `targets`. If the chosen list is empty while the other is not, nothing is selected and Apply
// switches the other list off.
void BoolSelector::SetIsEnabled(bool value) {
  if (targets.empty() && inverseTargets.empty()) return Self().SetActive(value != inverse);
  objects.Select(value != inverse ? targets : inverseTargets);
  objects.Apply();
}

template <class T>
void SelectorConfig<T>::Describe(Type<SelectorConfig>& type) {
  type.template Fields<&SelectorConfig::value, &SelectorConfig::targets>();
  type.Shorthand(ExpandConfig);
}

void IntSelector::Describe(Type<IntSelector>& type) {
  type.Fields<&IntSelector::testFunction, &IntSelector::configs>();
  type.Setters<&IntSelector::SetIntValue>();
}

void IntSelector::CreateBindings() {
  for (const Config& config : configs) objects.Add(config.targets);
  Bind(path, this, "IntValue");
}

// With entries 1, 2 and 3, the test Less and a bound 3, entries 1 and 2 are shown. Selecting can
// only set bits, so an object shared by a passing and a failing entry stays on whatever their
// order. If no entry passes, Apply switches everything off.
void IntSelector::SetIntValue(int value) {
  for (const Config& config : configs) {
    if (Passes(config.value, value)) objects.Select(config.targets);
  }
  objects.Apply();
}

bool IntSelector::Passes(int entry, int value) const {
  switch (testFunction) {
    case TestFunction::Never:
      return false;
    case TestFunction::Less:
      return entry < value;
    case TestFunction::LessEqual:
      return entry <= value;
    case TestFunction::Greater:
      return entry > value;
    case TestFunction::GreaterEqual:
      return entry >= value;
    case TestFunction::Equal:
      return entry == value;
    case TestFunction::NotEqual:
      return entry != value;
    case TestFunction::Always:
      return true;
  }
  // Reached only when testFunction holds a number outside the enumerators. The entry then counts
  // as not passing.
  Log::Error(this, "Unsupported function {0}", testFunction);
  return false;
}

void StringSelector::Describe(Type<StringSelector>& type) {
  type.Fields<&StringSelector::configs>();
  type.Setters<&StringSelector::SetStringValue>();
}

void StringSelector::CreateBindings() {
  for (const Config& config : configs) objects.Add(config.targets);
  Bind(path, this, "StringValue");
}

void StringSelector::SetStringValue(const std::string& value) {
  // Stops at the first match, so a later entry with the same text has no effect. Without a match
  // nothing is selected, and the objects of all entries go off.
  const auto match = std::ranges::find(configs, value, &Config::value);
  if (match != configs.end()) objects.Select(match->targets);
  objects.Apply();
}

void FlagsEnumBinder::Describe(Type<FlagsEnumBinder>& type) {
  type.Fields<&FlagsEnumBinder::configs>();
  type.Setters<&FlagsEnumBinder::SetIntValue>();
}

void FlagsEnumBinder::CreateBindings() {
  for (const Config& config : configs) objects.Add(config.targets);
  Bind(path, this, "IntValue");
}

void FlagsEnumBinder::SetIntValue(int value) {
  for (const Config& config : configs) {
    // Bound flags 5 show the entries with masks 1 and 4 but not 2. A mask of 0 shares no bit with
    // anything and so is never selected.
    if (config.value & value) objects.Select(config.targets);
  }
  objects.Apply();
}

void MultiConditionBinder::PathConfig::Describe(Type<PathConfig>& type) {
  type.Fields<&PathConfig::path, &PathConfig::valueInverse>();
  type.MainField<&PathConfig::path>();
}

void MultiConditionBinder::Describe(Type<MultiConditionBinder>& type) {
  using T = MultiConditionBinder;
  type.Fields<&T::type, &T::paths, &T::targets, &T::inverseTargets>();
  type.Setters<&T::SetPathValue0, &T::SetPathValue1, &T::SetPathValue2, &T::SetPathValue3, &T::SetPathValue4>();
}

void MultiConditionBinder::CreateBindings() {
  // There are five numbered setters and five slots in `holds`, so a sixth path would have nowhere
  // to go.
  Require(paths.size() <= kMaxPaths, "MultiConditionBinder error ");
  objects.Add(targets);
  objects.Add(inverseTargets);
  for (size_t index = 0; index < paths.size(); ++index) {
    // The position in `paths` picks the setter: the third path feeds PathValue2, which stores into
    // slot 2.
    Bind(paths[index].path, this, fmt::format("PathValue{0}", index));
  }
}

// A slot starts as not holding, even for an inverted path, until its first value is stored, so And
// cannot be met before every path has delivered one. Slots beyond the paths stay false, which lets
// the count be compared with paths.size(). With And and two paths, the second inverted, the values
// true and false make both hold, and `targets` is selected.
void MultiConditionBinder::Store(int index, bool value) {
  holds[index] = value != paths.at(index).valueInverse;
  const size_t holding = std::ranges::count(holds, true);
  const bool met = type == CompositeType::And ? holding == paths.size() : holding > 0;
  objects.Select(met ? targets : inverseTargets);
  objects.Apply();
}

}  // namespace foundation
