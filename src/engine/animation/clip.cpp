/*
 * Looks clips up by name and compiles them on first use, keeping the results per set. Sources and
 * poses come from this set and its chain of bases, but the compiler is handed the set that was
 * asked, so an inherited clip picks up that set's poses. Loading compiles the set's own clips,
 * which makes a faulty one fail there.
 */
#include "engine/animation/clip.h"

#include <stdexcept>

#include "engine/animation/clip_compiler.h"
#include "engine/assets/circular_base.h"

namespace engine {

REGISTER_TYPE(ClipSet, Asset);

void ClipSource::Describe(Type<ClipSource>& type) {
  type.Fields<&ClipSource::like, &ClipSource::mirror, &ClipSource::speed, &ClipSource::loop, &ClipSource::length,
              &ClipSource::pose, &ClipSource::keys, &ClipSource::events>();
}

void ClipSet::Describe(Type<ClipSet>& type) {
  type.Annotate(AssetKind{.folder = "clips"});
  type.Fields<&ClipSet::base, &ClipSet::poses, &ClipSet::clips>();
  type.AfterLoad<&ClipSet::CompileOwnClips>();
}

std::shared_ptr<const Clip> ClipSet::Find(const std::string& name) const {
  if (const auto* known = compiled.Find(name)) return *known;
  // Stands in when only a pose has the name: a single key at 0 that holds it.
  ClipSource held;
  held.keys.Add("0", name);
  const ClipSource* source = FindSource(name);
  if (!source && PoseLayers(name).empty()) return nullptr;
  try {
    return compiled.Add(name, std::make_shared<Clip>(CompileClip(source ? *source : held, *this)));
  } catch (const std::exception& error) {
    throw std::invalid_argument("clip \"" + name + "\": " + error.what());
  }
}

const ClipSource* ClipSet::FindSource(const std::string& name) const {
  const ClipSource* own = clips.Find(name);
  return own || !base ? own : base->FindSource(name);
}

std::vector<Json> ClipSet::PoseLayers(const std::string& name) const {
  std::vector<Json> layers = base ? base->PoseLayers(name) : std::vector<Json>();
  if (const Json* own = poses.Find(name)) layers.push_back(*own);
  return layers;
}

void ClipSet::CompileOwnClips() {
  // Must come first: FindSource and PoseLayers follow `base` with no limit of their own.
  RefuseCircularBase(*this, &ClipSet::base);
  for (const auto& [name, source] : clips) Find(name);
}

}  // namespace engine
