#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/track.h"
#include "engine/assets/asset.h"

namespace engine {

/// Tracks and events over a span of time, ready to be played.
struct Clip {
  /// A call by name to the components beside the animator.
  struct Event {
    float time = 0;
    std::string method;
    std::vector<Value> arguments;
  };

  float length = 1;
  bool loops = false;
  std::vector<Track> tracks;
  /// In order of time.
  std::vector<Event> events;
};

/// A clip as it is written. See docs/content.md.
struct ClipSource {
  static void Describe(Type<ClipSource>& type);

  /// Another clip of the set, which gives the keys, their base pose and the length.
  std::string like;
  bool mirror = false;
  float speed = 1;
  /// The length of a clip that repeats.
  float loop = 0;
  /// Holds the last key until this time.
  float length = 0;
  /// Lies under every key.
  Json pose = "";
  OrderedMap<std::string, Json> keys;
  OrderedMap<std::string, Json> events;
};

/// A file of content/clips: clips and the poses that they are made of. It inherits its base's clips, which then use
/// this set's version of each pose.
class ClipSet : public Asset {
 public:
  static void Describe(Type<ClipSet>& type);

  /// A pose serves as a clip that holds it. Null for an unknown name.
  std::shared_ptr<const Clip> Find(const std::string& name) const;
  /// Null when neither this set nor a base has it.
  const ClipSource* FindSource(const std::string& name) const;
  /// What the bases, and then this set, say of a pose.
  std::vector<Json> PoseLayers(const std::string& name) const;

 private:
  void CompileOwnClips();

  std::shared_ptr<ClipSet> base;
  OrderedMap<std::string, Json> poses;
  OrderedMap<std::string, ClipSource> clips;
  mutable OrderedMap<std::string, std::shared_ptr<const Clip>> compiled;
};

}  // namespace engine
