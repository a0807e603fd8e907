/*
 * Gathers what an animator's layers want of each channel and settles on one value to write. Bind
 * gives each distinct channel one slot, shared by the clips that drive it, and notes its rest
 * value. In a frame, Sample lets layers claim slots; Write then makes the samples absolute, blends
 * and stores them, and clears the claims for the next frame. Fade only records a starting value
 * and a duration, which Write uses up.
 */
#include "engine/animation/channel_mixer.h"

#include <algorithm>
#include <deque>

#include "engine/scene/component.h"

namespace engine {
namespace {

using Kind = Channel::Kind;

constexpr int kNoSlot = -1;

Vec4 Packed(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// The constructor takes w first, while the packed form keeps it last.
Quat Unpacked(Vec4 rotation) { return {rotation.w, rotation.x, rotation.y, rotation.z}; }

Vec4 Packed(const Value& value) {
  if (const auto* vector = value.TryGet<Vec2>()) return {*vector, 0, 0};
  if (const auto* vector = value.TryGet<Vec3>()) return {*vector, 0};
  if (const auto* vector = value.TryGet<Vec4>()) return *vector;
  if (const auto* color = value.TryGet<Color>()) return color->ToVec4();
  // Numbers and flags fill all four components, and only x is read back.
  return Vec4(value.As<float>());
}

Value Unpacked(Vec4 value, Value::Kind kind) {
  switch (kind) {
    case Value::Kind::Vec2:
      return Vec2(value);
    case Value::Kind::Vec3:
      return Vec3(value);
    case Value::Kind::Vec4:
      return value;
    case Value::Kind::Color:
      return Color{value.r, value.g, value.b, value.a};
    case Value::Kind::Bool:
      // A fading flag flips halfway: from 0 to 1 it turns true once the share reaches 0.5.
      return value.x >= 0.5f;
    case Value::Kind::Integer:
      return Round(value.x);
    default:
      return value.x;
  }
}

/// The shallowest of that name: what a figure wears may bring joints that are named like its own.
Ref<SceneObject> FindNearest(SceneObject& root, const std::string& name) {
  if (name.empty()) return root;
  if (name.find('/') != name.npos) return root.Find(name);
  for (std::deque<SceneObject*> queue{&root}; !queue.empty(); queue.pop_front()) {
    for (int index = 0; index < queue.front()->ChildCount(); ++index) {
      SceneObject& child = queue.front()->Child(index);
      if (child.Name() == name) return child;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

/// An empty class name stands for whichever component has the member.
Value FindOwner(const SceneObject& object, const Channel& channel) {
  for (int index = 0; index < object.ComponentCount(); ++index) {
    const Instance component(&object.ComponentAt(index));
    // A class name that is not found matches nothing, and a component without the member is passed
    // over for a later one that has it.
    const TypeInfo* wanted = TypeInfo::Find(channel.component);
    const bool matches = channel.component.empty() || (wanted && component.Class().Is(wanted->Id()));
    if (matches && component.Class().FindMember(channel.member)) return component;
  }
  return {};
}

}  // namespace

ChannelMixer::BoundClip ChannelMixer::Bind(std::shared_ptr<const Clip> clip, SceneObject& root,
                                           FunctionRef<float(const std::string&)> initialValue) {
  BoundClip bound{std::move(clip), {}};
  for (const Track& track : bound.clip->tracks) {
    auto slot = std::ranges::find(slots, track.Target(), &Slot::channel);
    if (slot == slots.end()) {
      Slot fresh;
      fresh.channel = track.Target();
      // Attach leaves a parameter's rest alone, so it is set before Attach copies rest to
      // `written`.
      if (fresh.channel.kind == Kind::Parameter) fresh.rest = Vec4(initialValue(fresh.channel.member));
      if (fresh.Attach(root)) slot = slots.insert(slots.end(), std::move(fresh));
    }
    // A missing target still takes an entry, since Sample pairs tracks and slots by position.
    bound.slots.push_back(slot == slots.end() ? kNoSlot : static_cast<int>(slot - slots.begin()));
  }
  return bound;
}

void ChannelMixer::Fade(const BoundClip& bound, int layer, float seconds, float poseSeconds) {
  if (!hasWritten) return;
  for (int index : bound.slots) {
    // A channel that nothing drove has the written layer -1 and so passes this test.
    if (index == kNoSlot || slots[index].writtenLayer > layer) continue;
    Slot& slot = slots[index];
    slot.fadeStart = slot.written;
    slot.fadeLeft = slot.fadeLength = slot.channel.IsPose() ? poseSeconds : seconds;
  }
}

void ChannelMixer::Sample(const BoundClip& bound, int layer, float time) {
  for (size_t track = 0; track < bound.slots.size(); ++track) {
    if (bound.slots[track] == kNoSlot) continue;
    Slot& slot = slots[bound.slots[track]];
    if (slot.sampledLayer != kNoLayer) continue;
    slot.sampledLayer = layer;
    slot.sampled = bound.clip->tracks[track].Sample(time);
  }
}

void ChannelMixer::Write(float deltaTime, ParameterWriter writeParameter) {
  hasWritten = true;
  // By index: a property's setter may play a state, which adds slots.
  for (size_t index = 0; index < slots.size(); ++index) {
    // The reference survives a setter that adds slots, as a deque that grows at its end moves no
    // elements.
    Slot& slot = slots[index];
    const bool driven = slot.sampledLayer != kNoLayer;
    slot.writtenLayer = std::exchange(slot.sampledLayer, kNoLayer);
    if (!driven && slot.written == slot.rest) continue;
    slot.written = slot.Blended(driven ? slot.Absolute(slot.sampled) : slot.rest, deltaTime);
    if (slot.channel.kind == Kind::Parameter) {
      writeParameter(slot.channel.member, slot.written.x);
    } else if (slot.object) {
      slot.Store(slot.written);
    }
  }
}

// Until the next Write, Fade does nothing, and a fadeLeft of 0 makes Blended return its target at
// once.
void ChannelMixer::CancelFades() {
  hasWritten = false;
  for (Slot& slot : slots) slot.fadeLeft = 0;
}

bool ChannelMixer::Slot::Attach(SceneObject& root) {
  object = FindNearest(root, channel.object);
  if (!object) return false;
  if (channel.kind == Kind::Turn) rest = Packed(object->LocalRotation());
  if (channel.kind == Kind::Move) rest = Vec4(object->LocalPosition(), 0);
  if (channel.kind == Kind::Scale) rest = Vec4(object->LocalScale(), 0);
  if (channel.kind == Kind::Active) rest = Vec4(object->Active());
  if (channel.kind == Kind::Property) {
    component = FindOwner(*object, channel);
    if (component.IsNull()) return false;
    const Value value = component.Get(channel.member);
    propertyKind = value.GetKind();
    rest = Packed(value);
  }
  written = rest;
  return true;
}

Vec4 ChannelMixer::Slot::Absolute(Vec4 sample) {
  switch (channel.kind) {
    case Kind::Turn:
      // `rest` stays fixed after Attach, so the sample alone tells whether the cached turn still
      // holds.
      if (!turnSampled || !SameBits(sample, *turnSampled)) {
        turnSampled = sample;
        turned = Packed(Unpacked(rest) * Euler(Vec3(sample)));
      }
      return turned;
    case Kind::Move:
      // Samples are relative to rest: a rest of 1 and a sample of 0.2 give 1.2. For scale, below,
      // a rest of 2 and a sample of 1.5 give 3.
      return rest + sample;
    case Kind::Scale:
      return rest * sample;
    default:
      return sample;
  }
}

Vec4 ChannelMixer::Slot::Blended(Vec4 target, float deltaTime) {
  // With a fade of 0.2 s and a step of 0.05, fadeLeft falls to 0.15 and the share is 0.25. The
  // early return also keeps a fade of zero length from dividing by zero.
  fadeLeft -= deltaTime;
  if (fadeLeft <= 0 || channel.kind == Kind::Active) return target;
  const float share = 1 - fadeLeft / fadeLength;
  if (channel.kind == Kind::Turn) return Packed(Slerp(Unpacked(fadeStart), Unpacked(target), share));
  return glm::mix(fadeStart, target, share);
}

void ChannelMixer::Slot::Store(Vec4 value) const {
  if (channel.kind == Kind::Turn) return object->SetLocalRotation(Unpacked(value));
  if (channel.kind == Kind::Move) return object->SetLocalPosition(value);
  if (channel.kind == Kind::Scale) return object->SetLocalScale(value);
  if (channel.kind == Kind::Active) return object->SetActive(value.x > 0);
  // The setter gets the kind of value that the property held when it was attached.
  if (!component.IsNull()) component.Set(channel.member, Unpacked(value, propertyKind));
}

}  // namespace engine
