#pragma once

#include <vector>

#include "foundation/binding/binders/binder.h"
#include "foundation/binding/bindings/bit_array_slim.h"

namespace foundation {

using Targets = std::vector<Ref<SceneObject>>;

/// The objects that a selector switches. One that is listed twice is on when either list is selected.
class TargetSwitch {
 public:
  /// Objects are switched in the order in which they were first added.
  void Add(const Targets& targets);
  void Select(const Targets& targets);
  /// Switches on what has been selected since the last call, and switches the rest off.
  void Apply();

 private:
  OrderedMap<Ref<SceneObject>, int> targetDictionary;
  BitArraySlim state;
  BitArraySlim shown;
};

/// Shows `targets` while its value is true, and `inverseTargets` while it is not. With neither, it switches its own
/// object, which must then be authored active.
class BoolSelector final : public PathBinder {
 public:
  static void Describe(Type<BoolSelector>& type);

  void SetIsEnabled(bool value);

 private:
  void CreateBindings() override;

  bool inverse = false;
  Targets targets;
  Targets inverseTargets;
  TargetSwitch objects;
};

/// An entry of a selector: the objects that go with a value. Content can write it as [value, target, target...].
template <class T>
struct SelectorConfig {
  static void Describe(Type<SelectorConfig>& type);

  T value{};
  Targets targets;
};

/// Shows the objects of every entry whose value passes a test against the bound number.
class IntSelector final : public PathBinder {
 public:
  using Config = SelectorConfig<int>;
  /// The entry's value stands on the left: Less shows the entries below the bound number.
  enum class TestFunction { Never, Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual, Always };

  static void Describe(Type<IntSelector>& type);

  void SetIntValue(int value);

 private:
  void CreateBindings() override;
  bool Passes(int entry, int value) const;

  TestFunction testFunction = TestFunction::Equal;
  std::vector<Config> configs;
  TargetSwitch objects;
};

/// Shows the objects of the first entry that has the bound text, or the bound enumerator's name.
class StringSelector final : public PathBinder {
 public:
  using Config = SelectorConfig<std::string>;

  static void Describe(Type<StringSelector>& type);

  void SetStringValue(const std::string& value);

 private:
  void CreateBindings() override;

  std::vector<Config> configs;
  TargetSwitch objects;
};

/// Shows the objects of every entry whose mask shares a bit with the bound flags.
class FlagsEnumBinder final : public PathBinder {
 public:
  using Config = SelectorConfig<int>;

  static void Describe(Type<FlagsEnumBinder>& type);

  void SetIntValue(int value);

 private:
  void CreateBindings() override;

  std::vector<Config> configs;
  TargetSwitch objects;
};

/// A BoolSelector for several conditions, of which any or all must hold.
class MultiConditionBinder final : public Binder {
 public:
  enum class CompositeType { Or, And };

  struct PathConfig {
    static void Describe(Type<PathConfig>& type);

    std::string path;
    bool valueInverse = false;
  };

  static void Describe(Type<MultiConditionBinder>& type);

 private:
  static constexpr size_t kMaxPaths = 5;

  void CreateBindings() override;
  void SetPathValue0(bool value) { Store(0, value); }
  void SetPathValue1(bool value) { Store(1, value); }
  void SetPathValue2(bool value) { Store(2, value); }
  void SetPathValue3(bool value) { Store(3, value); }
  void SetPathValue4(bool value) { Store(4, value); }
  void Store(int index, bool value);

  CompositeType type = CompositeType::Or;
  std::vector<PathConfig> paths;
  Targets targets;
  Targets inverseTargets;
  std::array<bool, kMaxPaths> holds{};
  TargetSwitch objects;
};

}  // namespace foundation
