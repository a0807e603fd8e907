/*
 * Plays a list of timed actions, such as box switches, effects, sounds and method calls, against a
 * clock that the caller supplies. Initialize sets the owner and prepares the boxes, ResetAction
 * queues the whole list, and OnUpdate then runs what has come due. ExitAction brings a play to its
 * normal close, whereas CancelAllAction turns everything off. The action list itself is not
 * changed by playing; only the queue of pending places is used up.
 */
#include "combat/timeline/event_driven_controller.h"

#include "combat/damage/spawned.h"
#include "combat/timeline/timeline_notation.h"
#include "engine/render/renderers/particle_system.h"
#include "foundation/time/time_controller.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/camera/camera_effect_controller.h"
#include "presentation/particles/particle_lifetime.h"
#include "presentation/particles/particle_player.h"

namespace combat {
namespace {

using Action = EventDrivenController::Action;
using enum EventDrivenController::Function;

bool SwitchesBox(const Action& action) {
  return action.function == EnableAttackBox || action.function == DisableAttackBox;
}

void SwitchBox(const Action& action, bool on) {
  if (const Ref<AttackBox> box = action.Subject<AttackBox>()) box->SetEnable(on);
}

// The pivot's local pose is copied as it is, so the effect lands on the pivot only if both hang
// under the same parent.
void MoveToPivot(ParticleSystem& fx, const SceneObject& pivot) {
  fx.Self().SetLocalPosition(pivot.LocalPosition());
  fx.Self().SetLocalRotation(pivot.LocalRotation());
}

/// The effect stays where it began while its owner moves on.
void LeaveAtPivot(ParticleSystem& fx, SceneObject& pivot) {
  fx.Self().SetPosition(pivot.Position());
  fx.Self().SetRotation(pivot.Rotation());
  // The effect is about to lose its parent, so the destroyer is told which node it belongs to.
  // Without that component an error is logged, but the effect is still detached and played.
  if (const auto destroyer = fx.GetComponent<presentation::ParticleDestroyer>()) {
    destroyer->parentNode = pivot;
  } else {
    Log::Error(&fx, "Add ParticleDestroyer to this particle");
  }
  fx.Self().SetParent(nullptr);
}

void PlayEffect(const Action& action) {
  const Ref<ParticleSystem> fx = action.Subject<ParticleSystem>();
  if (!fx) return;
  // The effect is placed before it starts, so that its first particles appear at the pivot. Both
  // pivot kinds need fxPivot to be set.
  if (action.function == PlayPivotFx) MoveToPivot(*fx, *action.fxPivot);
  if (action.function == PlayStaticPositionFx) LeaveAtPivot(*fx, *action.fxPivot);
  presentation::ParticlePlayer::PlayFx(fx);
}

/// Does nothing for an action that is about no effect.
void StopEffect(const Action& action) {
  const Ref<ParticleSystem> fx = action.Subject<ParticleSystem>();
  // Play and stop functions share their cases because ExitAction and CancelAllAction pass in the
  // play actions themselves to end what those began.
  switch (action.function) {
    case PlayStaticPositionFx:
    case StopStaticPositionFx:
      // Undoes the detaching in LeaveAtPivot, then falls through to be stopped like any other
      // effect.
      if (fx) fx->Self().SetParent(action.fxPivot);
      [[fallthrough]];
    case PlayFx:
    case StopFx:
    case PlayPivotFx:
    case StopPivotFx:
      presentation::ParticlePlayer::StopFx(fx);
      break;
    case PlaySmoothFx:
    case StopSmoothFx:
      if (const auto smooth = action.Subject<presentation::ParticleSmoothStop>()) smooth->Stop();
      break;
    default:
      break;
  }
}

}  // namespace

void EventDrivenController::Action::Describe(Type<Action>& type) {
  type.Fields<&Action::function, &Action::stringValue, &Action::objectValue, &Action::fxPivot, &Action::time,
              &Action::isLoop>();
}

void EventDrivenController::Describe(Type<EventDrivenController>& type) {
  type.Fields<&EventDrivenController::actionList>();
  type.Shorthand(ExpandTimeline);
}

void EventDrivenController::Initialize(Component& newOwner, const Ref<SceneObject>& sender,
                                       DamageCalculation calculation, BoxInitializer initNewBox) {
  owner = newOwner;
  InitAttackBox(sender, calculation, std::move(initNewBox));
}

void EventDrivenController::InitAttackBox(const Ref<SceneObject>& sender, const DamageCalculation& calculation,
                                          BoxInitializer initNewBox) {
  // Kept for boxes that do not exist yet: CreateObject applies it to the box of each object it
  // makes.
  NewObjectInitFunc = std::move(initNewBox);
  for (const Action& action : actionList) {
    const Ref<AttackBox> box = action.Subject<AttackBox>();
    // Only boxes that the timeline switches are set up. They start disabled, so none can hit
    // before its action comes due.
    if (!box || !SwitchesBox(action)) continue;
    box->InitSenderAndCriticalFunc(sender, calculation);
    box->SetEnable(false);
  }
}

// Queues places in the list with the earliest at the back, where pop_back takes it cheaply. The
// sort is stable, so equal times keep their listed order: times 0.5, 0 and 0.5 sort to places 1,
// 0, 2, are stored as 2, 0, 1, and run as 1, 0, 2.
void EventDrivenController::ResetAction() {
  pendingActionList.resize(actionList.size());
  std::iota(pendingActionList.begin(), pendingActionList.end(), 0);
  std::ranges::stable_sort(pendingActionList, {}, [this](size_t place) { return actionList[place].time; });
  std::ranges::reverse(pendingActionList);
}

void EventDrivenController::OnUpdate(float timer) {
  // An action may begin the play anew, which must not run on for ever against this call's time.
  for (size_t left = pendingActionList.size(); left > 0 && pendingActionList.size() == left; --left) {
    const Action& action = actionList.at(pendingActionList.back());
    if (timer < action.time) return;
    // Removed before it runs, because an action that restarts the play refills the queue, and a
    // later pop would lose the first action of the new play.
    pendingActionList.pop_back();
    ExecuteAction(action);
  }
}

// Gives a copy of the next action still waiting, not the one that ran last, and nothing once all
// have run.
std::optional<Action> EventDrivenController::GetCurrentAction() const {
  if (pendingActionList.empty()) return std::nullopt;
  return actionList.at(pendingActionList.back());
}

void EventDrivenController::ExitAction() const {
  for (const Action& action : actionList) {
    // Every switch is applied in listed order, whether or not it came due, so the last one listed
    // for a box decides. A box enabled at 0.1 and disabled at 0.4 ends up off even when the play
    // is left at 0.2.
    if (SwitchesBox(action)) SwitchBox(action, action.function == EnableAttackBox);
    if (action.isLoop) StopEffect(action);
  }
}

void EventDrivenController::CancelAllAction() const {
  for (const Action& action : actionList) {
    if (SwitchesBox(action)) SwitchBox(action, false);
    // Unlike ExitAction, this stops effects that do not loop as well, and no box stays on.
    StopEffect(action);
  }
}

void EventDrivenController::ExecuteAction(const Action& action) const {
  switch (action.function) {
    case EnableAttackBox:
    case DisableAttackBox:
      return SwitchBox(action, action.function == EnableAttackBox);
    case PlayFx:
    case PlayPivotFx:
    case PlayStaticPositionFx:
      return PlayEffect(action);
    case StopFx:
    case StopPivotFx:
    case StopStaticPositionFx:
    case StopSmoothFx:
      return StopEffect(action);
    case PlaySmoothFx:
      if (const auto smooth = action.Subject<presentation::ParticleSmoothStop>()) smooth->Play();
      return;
    case CameraEffect:
      return presentation::PlayCameraEffect(action.stringValue);
    case TimeScale:
      if (const auto slowMotion = action.Subject<TimeScaleController>()) slowMotion->EnableTimeScale(true);
      return;
    case PlayAudio:
      return presentation::PlaySound(action.stringValue);
    case PlayMultipleAudio:
      if (const auto audio = presentation::GameAudioManager::Instance())
        audio->PlayMultipleAudio(action.stringValue, owner);
      return;
    case Coded:
      return CallMethod(action);
    // The qualifier is needed: inside this class the plain name means the member function, not the
    // enumerator.
    case Function::CreateObject:
      return CreateObject(action);
  }
}

void EventDrivenController::CallMethod(const Action& action) const {
  const Ref<Object> callee = action.objectValue ? action.objectValue : Ref<Object>(owner);
  if (!callee) return;
  // The lookup uses the object's actual class, so methods registered by a derived skill are found
  // through a base reference. If no registered method has the name, a scene object is tried with a
  // message before the error is logged.
  const TypeInfo* type = TypeInfo::Find(typeid(*callee.Get()));
  const Member* method = type ? type->FindMember(action.stringValue) : nullptr;
  if (method && method->IsMethod()) {
    method->Call(callee);
    return;
  }
  const Ref<SceneObject> object = callee.As<SceneObject>();
  if (object && object->SendMessage(action.stringValue)) return;
  Log::Error(callee.Get(), "A timeline calls the unknown method {0}", action.stringValue);
}

void EventDrivenController::CreateObject(const Action& action) const {
  const Ref<SceneObject> objectTemplate = action.objectValue.As<SceneObject>();
  if (!objectTemplate) return;
  const Ref<SceneObject> created = SpawnElement(objectTemplate, action.fxPivot->Position(), action.fxPivot->Rotation());
  // Inactive children are searched too, so a box that the template keeps switched off is still
  // initialised.
  if (const auto box = created->GetComponentInChildren<AttackBox>(Inactive::Include)) NewObjectInitFunc(*box);
}

}  // namespace combat
