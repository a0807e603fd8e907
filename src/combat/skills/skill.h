#pragma once

#include <memory>
#include <string>

#include "combat/damage/damage_args.h"
#include "engine/core/object.h"

namespace data {
class SkillItemModel;
}
namespace player {
class PlayerController;
}

namespace combat {

class SkillDataModel;

/// The four skill slots of a run, in the order of their numbers.
enum class SkillPosition { First = 0, Second = 1, Third = 2, Roll = 3 };

/// A skill that the player can take from a slot. It is an asset (the skill is a state of the player) or a component
/// under the skill controller (the skill is an object of its own).
class ISkill {
 public:
  virtual ~ISkill() = default;

  /// The running time that the skill's model shows.
  virtual float Duration() const = 0;
  virtual void SetDuration(float value) = 0;
  virtual float CoolDownTime() const = 0;
  virtual void SetCoolDownTime(float value) = 0;
  virtual const std::shared_ptr<SkillDataModel>& Model() const = 0;

  virtual void TakeSkill() = 0;
  /// Builds the skill from the player's skill item, which is null when there is none.
  virtual void OnInitialize(const std::shared_ptr<data::SkillItemModel>& itemModel) = 0;
  /// One frame step.
  virtual void OnUpdate() = 0;
  /// Detaches and disposes of the skill.
  virtual void Release() = 0;
  /// Stops a running skill.
  virtual void CancelSkill() = 0;
  /// Ends the cool-down at once, and tells whether it did.
  virtual bool ResetSkill() = 0;
  /// The player's attribute sums have changed.
  virtual void NotifyAttrributeChanged() = 0;
};

/// The passive part that a first slot's skill may carry. The player raises it with a condition id.
class IPassiveSkill {
 public:
  virtual ~IPassiveSkill() = default;

  virtual const std::string& ConditionID() const = 0;
  /// Tells whether the passive has acted. The target and the damage may be null.
  virtual bool Apply(player::PlayerController& owner, const Ref<SceneObject>& target, const SharedDamage& damage) = 0;
  virtual void Release() = 0;
};

/// The conditions with which the player raises passive skills.
namespace PassiveCondition {

/// One of the player's attacks has hit, with the hit's damage.
inline constexpr char DamageEnemy[] = "DamageEnemy";
/// A critical hit, without damage.
inline constexpr char CriticalTimes[] = "CriticalTimes";
/// The player takes damage, with the incoming damage.
inline constexpr char PlayerHurt[] = "PlayerHurt";

}  // namespace PassiveCondition

}  // namespace combat
