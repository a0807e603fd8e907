/*
 * Holds the states around the boss's grab: the mirror images that fly to the grab point, the grab,
 * and a sink to another point. The mirror state draws one point of the movement state's layout for
 * each copy, and its timeline calls CreateMirrorImage to send the copies out one by one. Each copy
 * plays its own timeline, flies, and reports back through a callback, and the last one back lets
 * the mirror state move on. The hidden state borrows its sinking steps from the movement state, so
 * both work on the same current point and the same tentacles.
 */
#include "bosses/hastur/hastur_grab_states.h"

#include "bosses/hastur/hastur_move_state.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/body/run_links.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"

namespace bosses {

REGISTER_TYPE(HasturGrabAttackStateController, enemies::TimelineState);
REGISTER_TYPE(HasturHiddenStateController, enemies::StateController);
REGISTER_TYPE(HasturMirrorImage, Component);
REGISTER_TYPE(HasturMirrorStateController, enemies::TimelineState);

namespace {
constexpr int kBodyLayer = 1;
}  // namespace

void HasturGrabAttackStateController::Describe(Type<HasturGrabAttackStateController>& type) {
  type.Fields<&HasturGrabAttackStateController::grabAnimator>();
}

void HasturGrabAttackStateController::OnEnter() {
  TimelineState::OnEnter();
  owner->Animator().Play("ATK2_End", kBodyLayer, 0);
  grabAnimator->Self().SetActive(true);
  grabAnimator->Play("ATK2", 0, 0);
}

void HasturHiddenStateController::Describe(Type<HasturHiddenStateController>& type) {
  type.Fields<&HasturHiddenStateController::controller>();
}

void HasturHiddenStateController::OnEnter() {
  StateController::OnEnter();
  // Invincible from the first frame of the sink, unlike the movement state's own HiddenState,
  // which leaves the boss open to blows until DissolveOut.
  owner->SetInvicinbleFlag(true);
  dissolve = false;
  controller->BeginSink();
}

void HasturHiddenStateController::OnUpdate() {
  stateTimeElapsed += Time::Delta();
  if (stateTimeElapsed > controller->InOutDuration()) {
    // The move comes before the transitions, so the state that follows already finds the boss at
    // its new point.
    controller->SelectPosition();
    CheckTimeOverTransitions(*this);
  }
  // The flag lets DissolveOut run once per visit, although the time stays past the mark from here
  // on.
  if (!dissolve && stateTimeElapsed > controller->DissolveOutPoint()) {
    dissolve = true;
    controller->DissolveOut();
  }
}

void HasturHiddenStateController::OnExit() {
  StateController::OnExit();
  owner->SetInvicinbleFlag(false);
  // BeginSink turned the big tentacle on; this state has to put it away itself, because
  // MoveOutState does so only for its own rises.
  controller->BigTentacle().Self().SetActive(false);
}

void HasturMirrorImage::Describe(Type<HasturMirrorImage>& type) {
  using T = HasturMirrorImage;
  type.Fields<&T::mainAnimator, &T::meshRenderer, &T::dissolveMaterial, &T::normalMaterial, &T::flyTime,
              &T::bezierHandleIn, &T::bezierHandleOut, &T::effect>();
  type.Methods<&T::DissolveIn, &T::ResumeMaterial, &T::HideSmallTenacle, &T::EnableSmallTenacle, &T::Dissolve,
               &T::DisableModel, &T::StartMove, &T::Kill>();
}

void HasturMirrorImage::Init(const Ref<SceneObject>& sender, const Ref<Animator>& small, const SceneObject& target,
                             Callback<void(SceneObject&)> recycle) {
  effect.Initialize(*this, sender);
  // A copy is used again on later visits, so its timeline is rewound here along with the flight
  // flag and the clock below.
  effect.ResetAction();
  smallTenacle = small;
  RecycleAction = std::move(recycle);
  enableMove = false;
  // The flight starts from wherever the copy stands now, so the caller has to place it before
  // calling Init. The target takes over the start's height, which keeps the flight level.
  startPosition = Self().Position();
  targetPosition = WithY(target.Position(), startPosition.y);
  timeEscaped = 0;
}

void HasturMirrorImage::OnFrame() {
  timeEscaped += Time::Delta();
  // One clock serves two phases: it drives the timeline until StartMove, and the flight after
  // that. The timeline gets no more updates once the copy is flying.
  if (!enableMove) return effect.OnUpdate(timeEscaped);
  // With a flyTime of 2, half a second of flight gives a share of 0.25. A flyTime of 0 would
  // divide by zero, so it counts as already arrived.
  const float share = flyTime > 0 ? std::min(timeEscaped / flyTime, 1.0f) : 1;
  Self().SetPosition(Lerp(startPosition, targetPosition, share));
  if (timeEscaped > flyTime) Kill();
}

SceneObject& HasturMirrorImage::Model() const { return mainAnimator->Self(); }

void HasturMirrorImage::DissolveIn() {
  Model().SetActive(true);
  // The dissolve material stays on until ResumeMaterial is called, so a timeline that uses this
  // step needs that one after it.
  meshRenderer->SetSharedMaterial(dissolveMaterial);
  mainAnimator->Play("HasturDissolveIn", 1, 0);
  mainAnimator->Play("Birth", 0, 0);
}

void HasturMirrorImage::ResumeMaterial() { meshRenderer->SetSharedMaterial(normalMaterial); }

void HasturMirrorImage::HideSmallTenacle() { smallTenacle->Play("Hide", 0); }

void HasturMirrorImage::EnableSmallTenacle() { smallTenacle->Play("Birth", 0); }

void HasturMirrorImage::Dissolve() {
  Model().SetActive(true);
  meshRenderer->SetSharedMaterial(dissolveMaterial);
  mainAnimator->Play("HasturDissolve", 1, 0);
}

void HasturMirrorImage::DisableModel() { Model().SetActive(false); }

void HasturMirrorImage::StartMove() {
  enableMove = true;
  // Without the restart the time spent on the timeline would count as flight: after 3 seconds of
  // it, a copy with a flyTime of 2 would arrive and end in its first frame of movement.
  timeEscaped = 0;
}

void HasturMirrorImage::Kill() {
  DisableModel();
  EnableSmallTenacle();
  effect.ExitAction();
  // Comes last because the copy is handed back or destroyed here. A copy whose Init got no
  // callback has nobody to return to, so it removes itself.
  RecycleAction ? RecycleAction(Self()) : Destroy(Self());
}

void HasturMirrorStateController::Describe(Type<HasturMirrorStateController>& type) {
  using T = HasturMirrorStateController;
  type.Fields<&T::moveState, &T::mirrorTimespan, &T::grabPoint, &T::mirrorImages>();
  type.Getters<&T::SelectIndexes>();
  type.Methods<&T::CreateMirrorImage, &T::InitEvent>();
}

void HasturMirrorStateController::InitState(HierarchicalStateMachine& machine, enemies::PluggableEnemy& enemy) {
  TimelineState::InitState(machine, enemy);
  effect.Initialize(*this, Self());
}

void HasturMirrorStateController::OnCheckContent() {
  if (!moveState || !grabPoint) Log::Error(this, "moveState and grabPoint must be set");
}

void HasturMirrorStateController::OnEnter() {
  TimelineState::OnEnter();
  owner->Animator().Play("ATK2_Start", kBodyLayer, 0);
  currentIndex = recycleCount = 0;
  // The points are drawn anew at every entry, since the boss may stand elsewhere than on the last
  // visit and its own point must stay out.
  PrepareIndexes();
}

void HasturMirrorStateController::OnUpdate() {
  TimelineState::OnUpdate();
  owner->Self().SetForward(Normalized(Flat(owner->AimPoint() - Self().Position())));
}

void HasturMirrorStateController::PrepareIndexes() {
  indexContainer.clear();
  for (int index = 0; index < std::ssize(moveState->PositionContainer()); ++index) {
    if (index != moveState->PreviousPointIndex()) indexContainer.push_back(index);
  }
  // Each visit draws afresh; points left from the last visit would send copies from where the boss stood then.
  selectIndexes.clear();
  // Each drawn point leaves the pool, so no two copies share one. With nine points and the boss at
  // 3, three copies draw from the other eight, then seven, then six. An empty pool ends the draw
  // early.
  for (size_t image = 0; image < mirrorImages.size() && !indexContainer.empty(); ++image) {
    const auto drawn = indexContainer.begin() + Random::Range(0, static_cast<int>(indexContainer.size()));
    selectIndexes.push_back(*drawn);
    indexContainer.erase(drawn);
  }
}

void HasturMirrorStateController::CreateMirrorImage() {
  const Ref<HasturMirrorImage> image = mirrorImages.at(currentIndex);
  // The same index picks the copy and its point, and rises by one per call. The timeline may call
  // this once for each drawn point in a visit; past that, at() throws.
  const int point = selectIndexes.at(currentIndex);
  SceneObject& copy = image->Self();
  copy.SetActive(true);
  // Has to come before Init, which records this position as the start of the flight.
  copy.SetPosition(enemies::RoomCenter(*owner) + moveState->PositionContainer().at(point));
  image->Init(owner->Self(), moveState->SmallTentacle().at(point), *grabPoint,
              {this, &HasturMirrorStateController::RecycleMirrorImage});
  ++currentIndex;
  // Under the boss's parent the copy no longer follows the boss's own movement and turning.
  copy.SetParent(owner->Self().Parent());
}

// The copies fly on after the state has been left, as when a blow has slain the boss meanwhile: the last of them home
// must not then send it on to its grab, which would leave it slain and fighting on, and its room shut for good.
void HasturMirrorStateController::RecycleMirrorImage(SceneObject& instance) {
  instance.SetActive(false);
  // The count rises before the state is checked, so a copy that comes home late is counted too.
  // With three copies, the third return takes the transitions.
  if (++recycleCount == std::ssize(mirrorImages) && hsm->In(Name())) CheckTimeOverTransitions(*this);
  instance.SetParent(Self());
}

void HasturMirrorStateController::CancelRoutine() {
  // Goes around Kill and its callback, so taking the copies back counts no return and starts no
  // transition.
  for (const Ref<HasturMirrorImage>& image : mirrorImages) {
    image->Self().SetParent(Self());
    image->Self().SetActive(false);
  }
}

void HasturMirrorStateController::InitEvent() {
  effect.actionList.clear();
  for (size_t image = 0; image < mirrorImages.size(); ++image) {
    // With a mirrorTimespan of 0.5 three copies are created at 0, 0.5 and 1 second. The method is
    // given by name, so renaming CreateMirrorImage has to reach this string as well.
    effect.actionList.push_back({.function = combat::EventDrivenController::Function::Coded,
                                 .stringValue = "CreateMirrorImage",
                                 .time = mirrorTimespan * static_cast<float>(image)});
  }
}

}  // namespace bosses
