#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class ParticleSystem;
}

// Components that a clip's events drive, where a timeline has a clock.
namespace combat {

class AttackBox;

/// Passes the events of an animated model on to its parent, or to another object.
class EventRedirector : public Component {
 public:
  static void Describe(Type<EventRedirector>& type);

  void SendEvent(const std::string& eventName) const { Forward(eventName); }
  void EnableAttackBox() const { Forward("EnableAttackBox"); }
  void DisableAttackBox() const { Forward("DisableAttackBox"); }
  void Shoot() const { Forward("Shoot"); }
  void PlayShootFx() const { Forward("PlayShootFx"); }
  void PlayFx(const std::string& message) const { Forward("PlayFx", {message}); }
  void OnCharacterAnimationEvent(const std::string& message) const { Forward("OnCharacterAnimationEvent", {message}); }
  void OnPlayFxEvent(const std::string& message) const { Forward("OnPlayFxEvent", {message}); }
  void NotifyAnimationEvent(const std::string& message) const { Forward("NotifyAnimationEvent", {message}); }

 private:
  void Forward(std::string_view method, std::initializer_list<Value> arguments = {}) const;

  Ref<SceneObject> target;
};

/// Plays effects and sounds by key, and switches one attack box.
class AnimationEventAction : public Component {
 public:
  struct EffectConfig {
    static void Describe(Type<EffectConfig>& type);

    std::string audioName;
    std::vector<Ref<ParticleSystem>> fxs;
  };

  static void Describe(Type<AnimationEventAction>& type);

  void PlayEffect(const std::string& key) const;
  void EnableAttackBox() const;
  void DisableAttackBox() const;
  /// Null leaves the switches without a box.
  void SetAttackBox(const Ref<AttackBox>& box) { attackBox = box; }

 private:
  Ref<AttackBox> attackBox;
  OrderedMap<std::string, EffectConfig> configs;
};

/// Calls any method of another object by its name.
class AnimationEventCodeAction : public Component {
 public:
  static void Describe(Type<AnimationEventCodeAction>& type);

  void AnimationCodeFunction(const std::string& key) const;

 private:
  Ref<SceneObject> codeObject;
};

}  // namespace combat
