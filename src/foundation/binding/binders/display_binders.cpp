/*
 * Shows source properties on the view: sprite, colour, interactability, sibling order and
 * rectangle. Each binder only declares its bindings in CreateBindings, after which Binding does
 * the copying. Where one value needs more than a plain property write, the binder makes itself the
 * target and a registered setter does the rest. ComponentGetter runs the other way and hands a
 * component of the view to the source.
 */
#include "foundation/binding/binders/display_binders.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/image.h"

namespace foundation {
namespace {

// The converter is looked up by name when the bindings are created, so a name changed later has no
// effect on them. A null result would make Binding use its default converter.
BindingOptions Through(std::string_view converterName) {
  return {.converter = ValueConverterProvider::Instance().GetValueConverter(converterName)};
}

}  // namespace

REGISTER_TYPE(ImageBinder, PathBinder);
REGISTER_TYPE(ColorBinder, PathBinder);
REGISTER_TYPE(InteractableBinder, PathBinder);
REGISTER_TYPE(UISortBinder, PathBinder);
REGISTER_TYPE(RectTransformBinder, Binder);
REGISTER_TYPE(ComponentGetter, PathBinder);
REGISTER_TYPE(CustomizedBinder, Binder);

void ImageBinder::Describe(Type<ImageBinder>& type) { type.Fields<&ImageBinder::converterName>(); }

void ImageBinder::CreateBindings() { Bind(path, Require<Image>("Image"), "Sprite", Through(converterName)); }

void ColorBinder::CreateBindings() { Bind(path, Require<Graphic>("UI.Graphic"), "Color"); }

void InteractableBinder::Describe(Type<InteractableBinder>& type) {
  type.Fields<&InteractableBinder::targets>();
  type.Setters<&InteractableBinder::SetInteractable>();
}

// The target is this binder rather than a control, so that one source value can reach every entry
// of targets through the setter.
void InteractableBinder::CreateBindings() { Bind(path, this, "Interactable"); }

void InteractableBinder::SetInteractable(bool value) {
  for (const Ref<Selectable>& control : targets) {
    // Empty entries in the list are skipped, so a missing control does not keep the others from
    // being set.
    if (control) control->SetInteractable(value);
  }
}

void UISortBinder::Describe(Type<UISortBinder>& type) { type.Setters<&UISortBinder::SetSort>(); }

void UISortBinder::CreateBindings() { Bind(path, this, "Sort"); }

void UISortBinder::SetSort(bool toFront) {
  // The largest index asks for the last place among the siblings. False does not undo this: the
  // object stays where it is.
  if (toFront) Self().SetSiblingIndex(std::numeric_limits<int>::max());
}

void RectTransformBinder::Describe(Type<RectTransformBinder>& type) {
  using T = RectTransformBinder;
  type.Fields<&T::offsetMinPath, &T::offsetMaxPath, &T::anchoredPositionPath, &T::sizeDeltaPath>();
}

void RectTransformBinder::CreateBindings() {
  // All four bindings share this one target. Each path is optional, so a view can drive, say, only
  // the size and leave the offsets alone.
  const Value rect = Require<RectTransform>("RectTransform");
  BindIfSet(offsetMinPath, rect, "OffsetMin");
  BindIfSet(offsetMaxPath, rect, "OffsetMax");
  BindIfSet(anchoredPositionPath, rect, "AnchoredPosition");
  BindIfSet(sizeDeltaPath, rect, "SizeDelta");
}

void ComponentGetter::Describe(Type<ComponentGetter>& type) {
  type.Fields<&ComponentGetter::target>();
  // The binding reads the component by the name "Target", so the getter has to be registered even
  // though no code here calls it.
  type.Getters<&ComponentGetter::Target>();
}

void ComponentGetter::CreateBindings() {
  Require(target != nullptr, "target is null");
  // Binding writes the component to the source at once, and Unbind writes null there, so that the
  // view model does not go on holding a part of a view it has lost.
  Bind(path, this, "Target", {.mode = BindingMode::OneWayToSource, .flags = ControlFlags::ResetSourceValue});
}

void CustomizedBinder::Config::Describe(Type<Config>& type) {
  type.Fields<&Config::path, &Config::targetPath, &Config::converterName>();
}

void CustomizedBinder::Describe(Type<CustomizedBinder>& type) {
  type.Fields<&CustomizedBinder::target, &CustomizedBinder::configs>();
}

void CustomizedBinder::CreateBindings() {
  Require(target != nullptr, "target is null");
  // Each entry becomes its own binding from the source to the shared target, with its own
  // converter. The target path may be dotted, since Binding walks it to the object that holds the
  // last name.
  for (const Config& config : configs) Bind(config.path, target, config.targetPath, Through(config.converterName));
}

}  // namespace foundation
