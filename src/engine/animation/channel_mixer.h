#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Writes the layers of one animator to the objects and properties that their clips drive. A change of state blends
/// from what was last written, so it costs no second clip and can be interrupted without a jump.
class ChannelMixer {
 public:
  /// A clip, and the slot that each of its tracks drives.
  struct BoundClip {
    std::shared_ptr<const Clip> clip;
    std::vector<int> slots;
  };
  using ParameterWriter = FunctionRef<void(const std::string& name, float value)>;

  /// A channel whose object or property is missing is left out, so that one clip serves rigs with fewer joints.
  BoundClip Bind(std::shared_ptr<const Clip> clip, SceneObject& root,
                 FunctionRef<float(const std::string&)> initialValue);
  /// Starts a blend on the clip's channels, but for those that a layer above `layer` covers.
  void Fade(const BoundClip& bound, int layer, float seconds, float poseSeconds);
  /// Call from the top layer down; a channel goes to the first that drives it.
  void Sample(const BoundClip& bound, int layer, float time);
  /// A channel that no layer drives any more goes back to rest, and is then left alone.
  void Write(float deltaTime, ParameterWriter writeParameter);
  /// The next Write starts afresh, with no blend from what went before.
  void CancelFades();

 private:
  static constexpr int kNoLayer = -1;

  struct Slot {
    /// Finds the target and notes its rest; false when there is none.
    bool Attach(SceneObject& root);
    /// From a track's value to the one that is blended and written.
    Vec4 Absolute(Vec4 sample);
    Vec4 Blended(Vec4 target, float deltaTime);
    void Store(Vec4 value) const;

    Channel channel;
    Ref<SceneObject> object;
    Value component;
    Value::Kind propertyKind = Value::Kind::Null;
    Vec4 rest{}, sampled{}, written{}, fadeStart{};
    /// The last turn and what it came to: a joint often holds its angles for many frames, and each new one costs six
    /// sines and cosines.
    std::optional<Vec4> turnSampled;
    Vec4 turned{};
    float fadeLeft = 0, fadeLength = 0;
    int sampledLayer = kNoLayer, writtenLayer = kNoLayer;
  };

  std::deque<Slot> slots;
  bool hasWritten = false;
};

}  // namespace engine
