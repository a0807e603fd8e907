/*
 * Draws a health bar and a tenacity bar, each with a second bar that trails behind it. Fill sets
 * the front bar at once and decides whether the trail lags; OnLateFrame then draws the trails in,
 * runs the scale animation and turns the item with the camera. Fill drops its values while the
 * bars are hidden, so ActiveInfo has to come before a fill that should count.
 */
#include "enemies/info/enemy_info_item.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "presentation/meshes/sliced_mesh.h"

namespace enemies {

REGISTER_TYPE(EnemyInfoItem, Component);

void EnemyInfoItem::Describe(Type<EnemyInfoItem>& type) {
  using T = EnemyInfoItem;
  type.Fields<&T::root, &T::scaleCurve, &T::scaleDuration, &T::billboard, &T::numberMap, &T::fillImage,
              &T::slowFillImage, &T::slowDuration, &T::minSlowAmount, &T::tenacityFillImage, &T::tenacitySlowFillImage,
              &T::hpRoot, &T::attackHint, &T::attackHintBg>();
}

float EnemyInfoItem::FillAmount() const { return fillImage ? fillImage->FillAmount() : 0; }

void EnemyInfoItem::Fill(const Bar& bar, const Bar& trail, float value, bool& isTrailing) {
  if (hidden || !bar) return;
  // With a minSlowAmount of 0.05, a fall from 1 to 0.7 leaves the trail at 1 for CatchUp to draw
  // in, while one from 1 to 0.97 moves both at once.
  if (std::abs(bar->FillAmount() - value) > minSlowAmount) {
    slowFillTimer = Timer(slowDuration);
    isTrailing = true;
  } else {
    trail->SetFillAmount(value);
  }
  bar->SetFillAmount(value);
}

void EnemyInfoItem::CatchUp(const Bar& bar, const Bar& trail, bool& isTrailing) {
  if (!isTrailing) return;
  slowFillTimer.Update();
  isTrailing = !slowFillTimer.IsEnd();
  // The share applies to what is left of the gap: with the bar at 0.5, a trail at 1 goes to 0.9 at
  // share 0.2, then to 0.74 at 0.4. The end uses 1, so that the two meet exactly.
  trail->SetFillAmount(Lerp(trail->FillAmount(), bar->FillAmount(), isTrailing ? slowFillTimer.NormalizedTime() : 1));
}

void EnemyInfoItem::InitFillAmount() {
  for (const Bar& bar : {fillImage, slowFillImage, tenacityFillImage, tenacitySlowFillImage}) {
    if (bar) bar->SetFillAmount(1);
  }
  ShowBars(false);
  // ShowBars has just set this flag; clearing it lets fills through while hpRoot is still
  // inactive.
  hidden = false;
}

void EnemyInfoItem::ShowBars(bool show) {
  hidden = !show;
  if (hpRoot) hpRoot->SetActive(show);
}

void EnemyInfoItem::SetEnableAttackHint(bool enable) {
  if (!attackHint) return;
  attackHint->Self().SetActive(enable);
  if (attackHintBg) attackHintBg->SetActive(enable);
  if (enable) attackHint->Play("AttackHint", 0, 0);
}

void EnemyInfoItem::SetEnableTenacity(bool enable) {
  for (const Bar& bar : {tenacityFillImage, tenacitySlowFillImage}) {
    if (bar) bar->Self().SetActive(enable);
  }
}

void EnemyInfoItem::StartScaleAnimation() {
  scaleTimer = Timer(scaleDuration);
  scaled = true;
}

void EnemyInfoItem::Reset() {
  scaled = false;
  if (root) root->SetLocalScale(Vec3(1));
}

void EnemyInfoItem::SetHP(int value) {
  for (int index = 0; index < std::ssize(numberMap); ++index) {
    // A value of 3 shows the third sign; 0, or one beyond the list, shows none.
    if (numberMap[index]) numberMap[index]->SetActive(index == value - 1);
  }
}

void EnemyInfoItem::Pop() {
  if (!scaled || !root) return;
  scaleTimer.Update();
  root->SetLocalScale(Vec3(scaleCurve.Evaluate(scaleTimer.NormalizedTime())));
  // Reset brings the scale to exactly 1, wherever the curve ends.
  if (scaleTimer.IsEnd()) Reset();
}

// Late, since the body may turn at any point of the frame.
void EnemyInfoItem::OnLateFrame() {
  CatchUp(tenacityFillImage, tenacitySlowFillImage, tenacitySlowFill);
  CatchUp(fillImage, slowFillImage, slowFill);
  Pop();
  const Ref<Camera> camera = billboard ? Camera::Main() : nullptr;
  if (camera) Self().SetRotation(camera->Self().Rotation());
}

}  // namespace enemies
