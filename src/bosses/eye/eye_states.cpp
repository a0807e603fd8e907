#include "combat/damage/targets.h"
#include "enemies/ai/decisions.h"
#include "enemies/body/pluggable_enemy.h"
#include "enemies/info/enemy_info_item.h"
#include "enemies/states/attacks/animation_state.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/ribbon.h"

// The watching eye: it fires only at a target that holds still, and its laser then runs out along the ground.
namespace bosses {
namespace {

/// Tells, once at the end of each window of `interval` seconds, whether the target has stayed in one place.
class EyeConfirmTargetMovingStateController : public enemies::StateController, public enemies::ICodedVerifyDecision {
 public:
  static void Describe(Type<EyeConfirmTargetMovingStateController>& type) {
    using T = EyeConfirmTargetMovingStateController;
    type.Fields<&T::name, &T::interval, &T::moveDistance>();
  }

  bool Decide() override {
    const Ref<combat::IAITarget>& target = owner->CurrentTarget();
    if (!target || target->Invisible()) {
      init = move = false;
      return false;
    }
    const Vec3 position = target->TargetTransform().Position();
    if (!init) {
      timer = 0;
      init = true;
      move = false;
      lastPosation = position;
    }
    if (timer >= interval) {
      init = false;
      timer = 0;
      const Vec3 offset = position - lastPosation;
      if (glm::dot(offset, offset) < moveDistance * moveDistance) move = true;
    }
    timer += Time::Delta();
    return move;
  }

 private:
  const std::string& Name() const override { return name; }

  std::string name;
  float interval = 0.5f;
  /// Less than this in a window counts as holding still.
  float moveDistance = 1;
  float timer = 0;
  bool init = false;
  Vec3 lastPosation{};
  bool move = false;
};
REGISTER_TYPE(EyeConfirmTargetMovingStateController, enemies::StateController);

/// After `prepareTime` the beam appears, and its far end runs on along the aim until the state's last moments.
class EyeLaserAttackStateController : public enemies::AnimationStateController {
 public:
  static void Describe(Type<EyeLaserAttackStateController>& type) {
    using T = EyeLaserAttackStateController;
    type.Fields<&T::fxAnim, &T::lines, &T::startPoint, &T::endPoint, &T::attackDistance, &T::prepareTime,
                &T::endStayTime, &T::attackBox, &T::initRotateFx>();
  }

 private:
  void OnEnter() override {
    AnimationStateController::OnEnter();
    fxAnim->SetActive(false);
    attackBox->Self().SetActive(false);
    prepareTimer = 0;
    init = false;
    if (initRotateFx) initRotateFx->SetForward(endPoint->Forward());
    delta = endPoint->Forward() * attackDistance / (duration - prepareTime - endStayTime);
    owner->InfoItem().SetEnableAttackHint(true);
  }
  void OnUpdate() override {
    AnimationStateController::OnUpdate();
    if (prepareTimer >= prepareTime) Ignite();
    prepareTimer += Time::Delta();
    if (init && stateTimeElapsed < duration - endStayTime) Extend();
  }
  void OnExit() override {
    AnimationStateController::OnExit();
    fxAnim->SetActive(false);
    attackBox->Self().SetActive(false);
  }
  void OnCheckContent() override {
    if (lines.empty()) Log::Error(this, "lines must hold at least one line");
    if (duration <= prepareTime + endStayTime)
      Log::Error(this, "duration must be longer than prepareTime and endStayTime");
  }

  /// The beam starts again from its near end.
  void Ignite() {
    prepareTimer = 0;
    fxAnim->SetActive(true);
    init = true;
    for (const Ref<LineRenderer>& line : lines) {
      line->SetPoint(0, startPoint->Position());
      line->SetPoint(1, endPoint->Position());
    }
    FitBox();
    attackBox->Self().SetActive(true);
  }
  void Extend() {
    const Vec3 end = lines.front()->Points().at(1) + delta * Time::Delta();
    for (const Ref<LineRenderer>& line : lines) line->SetPoint(1, end);
    FitBox();
  }
  /// Stretches the box from the eye to the beam's far end.
  void FitBox() const {
    const float reach = glm::length(Flat(lines.front()->Points().at(1) - Self().Position()));
    const Vec3 size = attackBox->Size();
    const Vec3 center = attackBox->Center();
    attackBox->SetSize({size.x, size.y, reach});
    attackBox->SetCenter({center.x, center.y, reach * 0.5f});
  }

  Ref<SceneObject> fxAnim;
  std::vector<Ref<LineRenderer>> lines;
  Ref<SceneObject> startPoint;
  Ref<SceneObject> endPoint;
  float attackDistance = 0;
  float prepareTime = 0;
  /// The beam holds still for this long at the state's end.
  float endStayTime = 0;
  Ref<BoxCollider> attackBox;
  Ref<SceneObject> initRotateFx;
  float prepareTimer = 0;
  /// The far end's velocity.
  Vec3 delta{};
  bool init = false;
};
REGISTER_TYPE(EyeLaserAttackStateController, enemies::AnimationStateController);

}  // namespace
}  // namespace bosses
