#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// What a track drives, by its name in content: "Head", "Hips.move", "Frame:Alpha" or "@SpeedCurve".
struct Channel {
  enum class Kind { Turn, Move, Scale, Active, Property, Parameter };

  static Channel Parse(std::string_view text);

  bool IsPose() const { return kind == Kind::Turn || kind == Kind::Move || kind == Kind::Scale; }
  /// Poses are relative to the object's rest; this value leaves it there.
  Vec4 Neutral() const { return Vec4(kind == Kind::Scale ? 1 : 0); }
  bool operator==(const Channel&) const = default;

  Kind kind = Kind::Turn;
  /// The name or path of a descendant; empty for the animator's own object.
  std::string object;
  std::string component;
  std::string member;
};

/// How a key is reached from the one before it.
enum class Ease { Flow, Linear, In, Out, Back, Step };

/// One channel's values over time. It holds its end values.
class Track {
 public:
  struct Key {
    float time = 0;
    Vec4 value{};
    Ease ease = Ease::Flow;
    Vec4 slope{};
  };

  /// With a `loopLength` above zero the last key flows on into the first.
  Track(Channel channel, std::vector<Key> keys, float loopLength);

  const Channel& Target() const { return channel; }
  Vec4 Sample(float time) const;

 private:
  void CloseLoop(float length);
  void FitSlopes(bool loop);

  Channel channel;
  std::vector<Key> keys;
};

}  // namespace engine
