/*
 * Joins a source property to a target property through reflection. The constructor resolves the
 * target once; Bind resolves the source for each new root, subscribes to the sides that announce
 * changes and makes the first copy. Later announcements pass through OnSourceChanged to
 * UpdateTarget, or through OnTargetChanged to UpdateSource, with the converter in between. A
 * non-null sourcePropertyInfo marks the bound state, and Unbind clears it before it resets
 * anything.
 */
#include "foundation/binding/bindings/binding.h"

#include "foundation/binding/bindings/binding_check.h"
#include "foundation/binding/bindings/binding_utility.h"
#include "foundation/binding/converters/value_converter.h"
#include "foundation/binding/model/bindable.h"

namespace foundation {
namespace {

// Converters need to know the type to produce, and that is the type the setter takes. A property
// without a setter throws here, before the converter runs.
const Shape& TypeWrittenTo(const Member& property) {
  if (!property.CanSet()) throw ValueError(fmt::format("{0} cannot be written", property.name));
  return *property.setter.shape;
}

}  // namespace

// Each failure leaves targetPropertyInfo null, and that is what makes Bind and CheckAgainst return
// early later on.
Binding::Binding(std::string sourcePath, const Value& target, std::string_view targetPath, BindingOptions options)
    : sourcePath(std::move(sourcePath)), options(std::move(options)), target(target) {
  if (target.IsNull()) {
    Log::Error("target is null");
  } else if (this->sourcePath.empty()) {
    Log::Error(LogContext(), "sourcePath is null");
  } else if (targetPath.empty()) {
    Log::Error(LogContext(), "targetPath is null");
  } else {
    sourcePropertyName = BindingUtility::GetPropertyName(this->sourcePath);
    ResolveTarget(target, targetPath);
  }
}

// For the path "Label.Color" the walk stops at the label object, which becomes the target, and
// Color is looked up in it. The target is replaced only on success, so the error is still logged
// against the root.
void Binding::ResolveTarget(const Value& root, std::string_view path) {
  const Value holder = BindingUtility::GetBindingObject(root, path);
  targetPropertyInfo = holder.FindMember(BindingUtility::GetPropertyName(path));
  if (!targetPropertyInfo) return Log::Error(LogContext(), "Invalid target path {0}", path);
  target = holder;
}

void Binding::Bind(const Value& root) {
  if (root.IsNull()) throw std::invalid_argument("source is null");
  // Leaves the former source first, so that binding again moves the handlers instead of doubling
  // them.
  Unbind();
  if (!targetPropertyInfo || target.IsNull()) return;

  const Value holder = BindingUtility::GetBindingObject(root, sourcePath);
  if (holder.IsNull()) return Log::Error(LogContext(), "bindingSource is null");
  sourcePropertyInfo = holder.FindMember(sourcePropertyName);
  if (!sourcePropertyInfo) return Log::Error(LogContext(), "Invalid source path {0}", sourcePath);
  source = holder;

  // A source that announces nothing is still copied once below; it just is not followed. Handlers
  // are added only for the directions that the mode writes.
  if (BindingEvent* event = PropertyChangedOf(source); event && WritesTarget()) {
    event->Add(this, &Binding::OnSourceChanged);
  }
  if (BindingEvent* event = PropertyChangedOf(target); event && WritesSource()) {
    event->Add(this, &Binding::OnTargetChanged);
  }
  // In TwoWay mode the source wins at the start: its value overwrites the target's. Only
  // OneWayToSource begins with the target.
  WritesTarget() ? UpdateTarget() : UpdateSource();
}

void Binding::Unbind() {
  if (!sourcePropertyInfo) return;
  if (BindingEvent* event = PropertyChangedOf(source)) event->Remove(this, &Binding::OnSourceChanged);
  if (BindingEvent* event = PropertyChangedOf(target)) event->Remove(this, &Binding::OnTargetChanged);

  // Unbound before the resets, so that a control which reports its reset does not write it back.
  const Member& formerProperty = *std::exchange(sourcePropertyInfo, nullptr);
  // The local copy keeps the former source alive for its reset, while the member already reads as
  // unbound.
  const Value formerSource = std::exchange(source, Value());
  if (WritesTarget() && HasFlag(options.flags, ControlFlags::ResetTargetValue) && !target.IsNull()) {
    // Null goes straight to the setter, past the converter, so the setter has to cope with it.
    targetPropertyInfo->Set(target, nullptr);
  }
  if (WritesSource() && HasFlag(options.flags, ControlFlags::ResetSourceValue) && !formerSource.IsNull()) {
    formerProperty.Set(formerSource, nullptr);
  }
}

void Binding::CheckAgainst(const TypeInfo& sourceType) const {
  if (!targetPropertyInfo) return;
  const Member* property = BindingCheck::FindProperty(sourceType, sourcePath, LogContext());
  if (!property) return;
  if (WritesTarget() && !property->CanGet()) {
    Log::Error(LogContext(), "{0} of {1} cannot be read", sourcePath, sourceType.Name());
  }
  // A slider's binding is OneWay yet written back by its binder, so the mode alone would miss a
  // source property without a setter.
  if ((WritesSource() || options.writesBack) && !property->CanSet()) {
    Log::Error(LogContext(), "{0} of {1} cannot be written", sourcePath, sourceType.Name());
  }
}

void Binding::UpdateTarget() {
  if (!IsBound()) return Log::Warning(LogContext(), "Unbound");
  if (target.IsNull()) return;
  const Value value = sourcePropertyInfo->Get(source);
  targetPropertyInfo->Set(target, Converter().Convert(value, TypeWrittenTo(*targetPropertyInfo)));
}

void Binding::UpdateSource() {
  if (!IsBound()) return Log::Warning(LogContext(), "Unbound");
  // The setter may unbind this, and with that drop the last share of the object that is running it.
  const Value kept = source;
  const Value value = targetPropertyInfo->Get(target);
  sourcePropertyInfo->Set(kept, Converter().ConvertBack(value, TypeWrittenTo(*sourcePropertyInfo)));
}

IValueConverter& Binding::Converter() const {
  return options.converter ? *options.converter : *ValueConverterProvider::Instance().GetValueConverter("");
}

void Binding::OnSourceChanged(Object& sender, PropertyName name) {
  // A snapshot of handlers may still hold this one after it has left that sender.
  if (&sender != source.GetInstance().GetObject()) return;
  // For the path "Player.Score" the source is the player, so its announcement is compared with
  // "Score" alone. An announcement for all properties counts unless the options ignore those.
  if (name.IsAll() ? !options.ignoreBroardcastMessage : name == sourcePropertyName) UpdateTarget();
}

void Binding::OnTargetChanged(Object&, PropertyName name) {
  // IsBound is tested first, as a late call would otherwise make UpdateSource log a warning. The
  // option to ignore broadcasts is not consulted in this direction.
  if (IsBound() && name.Covers(targetPropertyInfo->name)) UpdateSource();
}

}  // namespace foundation
