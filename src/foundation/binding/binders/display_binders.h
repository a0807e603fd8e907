#pragma once

#include <string>
#include <vector>

#include "foundation/binding/binders/binder.h"
#include "foundation/binding/converters/sprite_converters.h"

namespace engine {
class Selectable;
}

namespace foundation {

/// Gives an image its sprite, which the source may hold as a sprite or by name.
class ImageBinder final : public PathBinder {
 public:
  static void Describe(Type<ImageBinder>& type);

 private:
  void CreateBindings() override;

  std::string converterName = IconNameConverter::kName;
};

/// Gives a graphic its colour.
class ColorBinder final : public PathBinder {
  void CreateBindings() override;
};

/// Locks and unlocks controls.
class InteractableBinder final : public PathBinder {
 public:
  static void Describe(Type<InteractableBinder>& type);

  void SetInteractable(bool value);

 private:
  void CreateBindings() override;

  std::vector<Ref<Selectable>> targets;
};

/// Brings its object in front of its siblings whenever it is told true.
class UISortBinder final : public PathBinder {
 public:
  static void Describe(Type<UISortBinder>& type);

  void SetSort(bool toFront);

 private:
  void CreateBindings() override;
};

/// Moves and sizes a rectangle.
class RectTransformBinder final : public Binder {
 public:
  static void Describe(Type<RectTransformBinder>& type);

 private:
  void CreateBindings() override;

  std::string offsetMinPath;
  std::string offsetMaxPath;
  std::string anchoredPositionPath;
  std::string sizeDeltaPath;
};

/// Lends a component of the view to the view model for as long as the view is bound.
class ComponentGetter final : public PathBinder {
 public:
  static void Describe(Type<ComponentGetter>& type);

  const Ref<Component>& Target() const { return target; }

 private:
  void CreateBindings() override;

  Ref<Component> target;
};

/// Binds any properties of any object by name.
class CustomizedBinder final : public Binder {
 public:
  struct Config {
    static void Describe(Type<Config>& type);

    std::string path;
    std::string targetPath;
    std::string converterName;
  };

  static void Describe(Type<CustomizedBinder>& type);

 private:
  void CreateBindings() override;

  Ref<Object> target;
  std::vector<Config> configs;
};

}  // namespace foundation
