#pragma once

#include <deque>
#include <vector>

#include "combat/damage/damage_args.h"
#include "foundation/singletons.h"

namespace engine {
class Animator;
class Camera;
class SpriteRenderer;
class WorldText;
class Sprite;
}  // namespace engine

namespace screens {

class DamagePopController;

/// A floating number over a character: it stands on the camera's ray through the hit, plays its kind's animation, and
/// goes back to its pool.
class DamagePopElement : public Component {
 public:
  enum class PopType {
    PlayerDamage,
    PlayerCritical,
    PlayerHp,
    PlayerMagic,
    EnemyDamage,
    EnemyCritical,
    EnemyShieldBroken,
    Poison
  };
  enum class Animationtype { Fast, Smooth };

  /// The look of one kind of number.
  struct DamagePopConfig {
    static void Describe(Type<DamagePopConfig>& type);

    PopType popType = PopType::EnemyDamage;
    /// The colour of the figures; a clear one hides them.
    Color fontColor = kWhite;
    /// The size of the figures, as a scale of the text.
    float fontScale = 1;
    /// An icon beside the figures, such as a cracked shield; none hides it.
    std::shared_ptr<Sprite> sign;
    /// Where the icon stands.
    Vec3 offset{};
    Animationtype animType = Animationtype::Fast;
    float duration = 0.58f;
  };

  static void Describe(Type<DamagePopElement>& type);

  /// Shows `number` of that kind on the camera's ray through `position`, at a depth that grows with `index`.
  void EnablePop(PopType type, int number, Vec3 position, int index);
  PopType Kind() const { return kind; }
  const std::string& ShownText() const;

  Ref<DamagePopController> owner;

 private:
  void OnLateFrame() override;
  void FaceCamera();
  void DisablePop();

  Ref<Animator> animator;
  Ref<WorldText> textMesh;
  Ref<SpriteRenderer> sprite;
  float planeDistance = 1;
  float itemDistance = 0.5f;
  std::vector<DamagePopConfig> damageConfig;

  const DamagePopConfig* config = nullptr;
  PopType kind = PopType::EnemyDamage;
  Ref<Camera> mainCamera;
  float timer = 0;
  bool enablePop = false;
  bool playAnimaion = false;
};

/// Hands out the floating numbers of hits, heals and poison ticks during a run.
class DamagePopController : public Component, public SceneSingleton<DamagePopController> {
 public:
  using PopType = DamagePopElement::PopType;

  static void Describe(Type<DamagePopController>& type);

  /// A hit: `isPlayer` tells that the hero took it.
  void PopElement(float damage, Vec3 position, combat::AdditionalEffect effect, bool isPlayer);
  /// A number of a given kind: a heal, energy, a poison tick.
  void PopElement(float value, Vec3 position, PopType type);
  void Recycle(const Ref<SceneObject>& instance);
  int PopedItemCount() const { return popedItemCount; }

 private:
  void OnWake() override;

  Ref<SceneObject> popTemplate;
  std::deque<Ref<SceneObject>> instanceContainer;
  int popedItemCount = 0;
};

}  // namespace screens
