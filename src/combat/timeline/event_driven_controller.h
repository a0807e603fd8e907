#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/attacks/attack_box.h"

namespace combat {

/// A timeline: what an attack does, and when. Its owner embeds it and plays it against a clock of its own.
class EventDrivenController {
 public:
  enum class Function {
    EnableAttackBox,
    DisableAttackBox,
    PlayFx,
    StopFx,
    CameraEffect,
    TimeScale,
    PlayAudio,
    PlayPivotFx,
    StopPivotFx,
    PlayStaticPositionFx,
    StopStaticPositionFx,
    PlaySmoothFx,
    StopSmoothFx,
    Coded,
    CreateObject,
    PlayMultipleAudio,
  };

  struct Action {
    static void Describe(Type<Action>& type);

    /// `objectValue` as a T, or the T on it. Null when it is of another kind.
    template <class T>
    Ref<T> Subject() const {
      const Ref<SceneObject> object = objectValue.As<SceneObject>();
      return object ? object->GetComponent<T>() : objectValue.As<T>();
    }

    Function function = Function::EnableAttackBox;
    /// The name of a sound, a camera effect or a method.
    std::string stringValue;
    Ref<Object> objectValue;
    Ref<SceneObject> fxPivot;
    float time = 0;
    /// The effect is stopped when the timeline is left.
    bool isLoop = false;
  };

  using BoxInitializer = Callback<void(AttackBox&)>;

  static void Describe(Type<EventDrivenController>& type);

  /// `owner` gets the coded actions that name no object of their own.
  void Initialize(Component& owner, const Ref<SceneObject>& sender, DamageCalculation calculation = nullptr,
                  BoxInitializer initNewBox = nullptr);
  /// Also switches the boxes off.
  void InitAttackBox(const Ref<SceneObject>& sender, const DamageCalculation& calculation = nullptr,
                     BoxInitializer initNewBox = nullptr);

  /// Begins a play.
  void ResetAction();
  /// Runs what is due, `timer` seconds into the play.
  void OnUpdate(float timer);
  /// The next action of this play.
  std::optional<Action> GetCurrentAction() const;
  /// Ends a play: each box is left as its last action would leave it, and looping effects stop.
  void ExitAction() const;
  /// Breaks a play off: all boxes and effects stop.
  void CancelAllAction() const;

  std::vector<Action> actionList;
  /// Is given the attack box of each created object.
  BoxInitializer NewObjectInitFunc;

 private:
  void ExecuteAction(const Action& action) const;
  void CallMethod(const Action& action) const;
  void CreateObject(const Action& action) const;

  Ref<Component> owner;
  /// Places in `actionList`, the earliest last.
  std::vector<size_t> pendingActionList;
};

}  // namespace combat
