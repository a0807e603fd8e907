/*
 * Turns a written clip into tracks and events whose times are in played seconds. Original runs
 * first, since it follows `like` to the clip with the keys and gathers the speed and mirroring
 * that the later steps use. Keyframes then resolves each key's poses into a list of channel
 * values, Union collects the channels, and KeysOf makes the keys of each one's track. Events are
 * added last, as they are checked against the finished length.
 */
#include "engine/animation/clip_compiler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/model/skeleton.h"
#include "engine/core/text.h"

namespace engine {
namespace {

// Bounds both chains of `like` and poses within poses, so a circle ends in an error instead of
// endless recursion.
constexpr int kMaxNesting = 16;
constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"linear", Ease::Linear}, {"in", Ease::In}, {"out", Ease::Out}, {"back", Ease::Back}, {"step", Ease::Step}};

struct ChannelValue {
  Channel channel;
  Vec4 value{};
};
using Posture = std::vector<ChannelValue>;

struct Keyframe {
  float time = 0;
  Ease ease = Ease::Flow;
  /// Leaves the channels that it does not name to the keys around it.
  bool sparse = false;
  Posture posture;
};

[[noreturn]] void Refuse(std::string_view what, std::string_view text) {
  throw std::invalid_argument(fmt::format("{} \"{}\"", what, text));
}

float ParseTime(std::string_view text) {
  const std::optional<float> time = Text::ParseFloat(text);
  // Written this way round, the test refuses NaN as well.
  if (!time || !(*time >= 0)) Refuse("expected a time, not", text);
  return *time;
}

Vec4 ParseValue(const Json& json) {
  // A lone number or flag fills all four components, so 2 means 2 on every axis; a list leaves the
  // rest at zero, so [1, 2] becomes (1, 2, 0, 0).
  if (json.IsBool()) return Vec4(json.AsBool());
  if (json.IsNumber()) return Vec4(json.AsFloat());
  if (json.IsText()) {
    const std::optional<Color> color = Color::Parse(json.AsText());
    if (!color) Refuse("unknown colour", json.AsText());
    return color->ToVec4();
  }
  if (std::ssize(json.AsArray()) > Vec4::length()) Refuse("too many numbers in", json.Dump());
  Vec4 value{};
  for (int axis = 0; const Json& number : json.AsArray()) value[axis++] = number.AsFloat();
  return value;
}

// Keeps each channel once: a later value replaces the earlier one in place, which is how poses are
// layered.
void Put(Posture& posture, const ChannelValue& entry) {
  const auto known = std::ranges::find(posture, entry.channel, &ChannelValue::channel);
  (known == posture.end() ? posture.emplace_back() : *known) = entry;
}

ChannelValue Mirrored(ChannelValue entry) {
  entry.channel.object = OppositeJoint(entry.channel.object);
  if (entry.channel.kind == Channel::Kind::Turn) entry.value = Vec4(MirroredAngles(entry.value), 0);
  if (entry.channel.kind == Channel::Kind::Move) entry.value = Vec4(MirroredPosition(entry.value), 0);
  return entry;
}

class ClipCompiler {
 public:
  explicit ClipCompiler(const ClipSet& set) : set(set) {}

  Clip Compile(const ClipSource& source) {
    const ClipSource& original = Original(source);
    const std::vector<Keyframe> frames = Keyframes(original);
    // With a loop of 0.8, a last key at 0.6 and a total speed of 2, end is 0.8 and the clip lasts
    // 0.4 s. When all three are 0, as for a held pose, it lasts 1 / speed.
    const float end = std::max({original.loop, original.length, frames.empty() ? 0 : frames.back().time});
    Clip clip;
    clip.length = (end > 0 ? end : 1) / speed;
    clip.loops = original.loop > 0;
    for (const ChannelValue& entry : Union(frames)) {
      clip.tracks.emplace_back(entry.channel, KeysOf(entry.channel, frames), clip.loops ? clip.length : 0);
    }
    // Events come from the clip itself or from the one with the keys; clips between them in a
    // chain of `like` are not asked.
    AddEvents(clip, source.events.IsEmpty() ? original : source);
    return clip;
  }

 private:
  /// Follows `like` to the clip that has the keys, gathering speed and mirroring on the way.
  const ClipSource& Original(const ClipSource& source, int depth = 0) {
    if (!(source.speed > 0)) throw std::invalid_argument("the speed must be above zero");
    // Speeds multiply along the chain, 2 over 1.5 giving 3, and two mirrorings cancel out.
    speed *= source.speed;
    mirrored ^= source.mirror;
    if (source.like.empty()) return source;
    const ClipSource* other = set.FindSource(source.like);
    if (!other || depth > kMaxNesting) Refuse("cannot be like", source.like);
    return Original(*other, depth + 1);
  }

  std::vector<Keyframe> Keyframes(const ClipSource& source) const {
    std::vector<Keyframe> frames;
    for (const auto& [label, pose] : source.keys) {
      Keyframe frame = ParseLabel(label);
      if (!frames.empty() && frame.time <= frames.back().time) Refuse("a key is out of order:", label);
      // Lies under the key's own pose. A sparse key goes without it, as it would otherwise name
      // all the channels of that pose.
      if (!frame.sparse) Apply(frame.posture, source.pose, mirrored);
      Apply(frame.posture, pose, mirrored);
      frames.push_back(std::move(frame));
    }
    return frames;
  }

  static Keyframe ParseLabel(const std::string& label) {
    // "0.4 out only" gives a time of 0.4, Ease::Out and a sparse key.
    const std::vector<std::string> words = Text::Split(label, ' ');
    Keyframe frame;
    frame.time = ParseTime(words[0]);
    for (const std::string& word : std::span(words).subspan(1)) {
      const auto* ease = std::ranges::find(kEases, word, &std::pair<std::string_view, Ease>::first);
      if (ease != std::end(kEases)) {
        frame.ease = ease->second;
      } else if (word == "only") {
        frame.sparse = true;
      } else {
        Refuse("unknown ease", word);
      }
    }
    return frame;
  }

  /// `pose` is a list of pose names, or an object of channels over those that its "pose" names.
  void Apply(Posture& posture, const Json& pose, bool mirror, int depth = 0) const {
    if (pose.IsText()) {
      for (const std::string& name : Text::SplitSkippingEmpty(pose.AsText(), ' '))
        ApplyNamed(posture, name, mirror, depth);
      return;
    }
    // Goes first wherever it stands in the object, so that the channels beside it win.
    if (const Json* under = pose.Find("pose")) Apply(posture, *under, mirror, depth);
    for (const auto& [name, value] : pose.AsObject()) {
      if (name == "pose") continue;
      // A `*` stands for both sides: the value is meant for R, and its mirror image goes to the
      // opposite joint whether or not the pose is mirrored.
      const ChannelValue entry{Channel::Parse(Text::Replace(name, "*", "R")), ParseValue(value)};
      Put(posture, mirror ? Mirrored(entry) : entry);
      if (Text::Contains(name, "*")) Put(posture, mirror ? entry : Mirrored(entry));
    }
  }

  void ApplyNamed(Posture& posture, const std::string& name, bool mirror, int depth) const {
    // A leading `~` mirrors the pose; inside a mirrored one it cancels out, as `mirror != flipped`
    // is then false.
    const bool flipped = name.starts_with('~');
    const std::vector<Json> layers = set.PoseLayers(name.substr(flipped ? 1 : 0));
    if (layers.empty()) Refuse("unknown pose", name);
    if (depth > kMaxNesting) Refuse("a pose is made of itself:", name);
    // Layers run from the furthest base to this set, so a set overrides just the channels it
    // names.
    for (const Json& layer : layers) Apply(posture, layer, mirror != flipped, depth + 1);
  }

  static Posture Union(const std::vector<Keyframe>& frames) {
    Posture all;
    for (const Keyframe& frame : frames) {
      for (const ChannelValue& entry : frame.posture) Put(all, entry);
    }
    return all;
  }

  /// A joint that a key leaves out is at rest there; a property is keyed only where it is named.
  std::vector<Track::Key> KeysOf(const Channel& channel, const std::vector<Keyframe>& frames) const {
    std::vector<Track::Key> keys;
    for (const Keyframe& frame : frames) {
      const auto entry = std::ranges::find(frame.posture, channel, &ChannelValue::channel);
      const bool named = entry != frame.posture.end();
      if (!named && (frame.sparse || !channel.IsPose())) continue;
      const Ease ease = channel.kind == Channel::Kind::Active ? Ease::Step : frame.ease;
      keys.push_back({frame.time / speed, named ? entry->value : channel.Neutral(), ease});
    }
    return keys;
  }

  /// An event is a method's name, or a list of the name and its arguments.
  void AddEvents(Clip& clip, const ClipSource& source) const {
    for (const auto& [label, call] : source.events) {
      const Json::Array items = call.IsText() ? Json::Array{call} : call.AsArray();
      Clip::Event event{ParseTime(label) / speed, items.at(0).AsText(), {}};
      if (event.time > clip.length) Refuse("an event lies past the end:", label);
      for (const Json& item : std::span(items).subspan(1)) {
        event.arguments.push_back(item.IsText()   ? Value(item.AsText())
                                  : item.IsBool() ? Value(item.AsBool())
                                                  : Value(item.AsFloat()));
      }
      clip.events.push_back(std::move(event));
    }
    // Labels may be written in any order; events at the same time keep the order in which they are
    // written.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
  }

  const ClipSet& set;
  float speed = 1;
  bool mirrored = false;
};

}  // namespace

// Takes a fresh compiler for each clip, because speed and mirroring build up in its fields.
Clip CompileClip(const ClipSource& source, const ClipSet& set) { return ClipCompiler(set).Compile(source); }

}  // namespace engine
