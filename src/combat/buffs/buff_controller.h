#pragma once

#include <string_view>
#include <vector>

#include "combat/buffs/buff.h"
#include "combat/damage/damage_args.h"
#include "foundation/singletons.h"

namespace combat {

class IBuffContext;

/// Holds a character's buffs: merges those of one name, keeps one for each tag, and tells the row of icons.
class BuffController : public Component {
 public:
  static void Describe(Type<BuffController>& type);

  /// Answers the buff that is now in effect, which `init` has been given: a new one, or the one that took it in.
  Ref<IBuff> AddBuff(const Ref<SceneObject>& buffTemplate, const std::function<void(IBuff&)>& init = nullptr);
  void AddDebugBuff() { AddBuff(debugBuff); }
  void RemoveBuff(IBuff& buff);
  void RemoveBuff(std::string_view buffName);
  /// For a control state that has ended. The buff may be gone already.
  void ConfirmBuffRemoved(const Ref<IBuff>& buff);
  void ClearDebuff();
  void ClearBuff();
  /// Forgets every buff without telling it, for a character that comes out of a pool.
  void Reset() { buffs.clear(); }
  bool ContainsBuff(std::string_view buffName) const { return FirstNamed(buffName) != nullptr; }

  /// Lets a shield or invincibility lower `damage`. True when that cancels the hit.
  bool ApplyDamage(float& damage, GenericAttackType attackType);

  /// Null for a character that shows no icons.
  Ref<IBuffContext> DataContext() const;
  bool IsEnemy() const;
  bool IsPlayer() const;

 private:
  Ref<IBuff> FirstNamed(std::string_view buffName) const;
  void Attach(IBuff& buff);
  void RemoveWhere(FunctionRef<bool(const IBuff&)> isToGo);

  Ref<SceneObject> debugBuff;
  /// In the order of attaching. A character has too few for a map to pay.
  std::vector<Ref<IBuff>> buffs;
};

/// Adds the buff when there is one and the target can have it; null otherwise.
Ref<IBuff> ApplyBuff(const SceneObject& target, const Ref<SceneObject>& buffTemplate);
/// The same, and tells damage over time whose doing it is.
void InflictBuff(const SceneObject& target, const Ref<SceneObject>& buffTemplate, const Ref<SceneObject>& sender);

/// Knows which buff each kind of control attack leaves.
class BuffManager : public Component, public SceneSingleton<BuffManager> {
 public:
  static void Describe(Type<BuffManager>& type);

  /// Null for a kind that leaves none.
  Ref<SceneObject> GetPlayerBuff(GenericAttackType type) const { return playerBuffConfig.GetOr(type); }
  Ref<SceneObject> GetEnemyBuff(GenericAttackType type) const { return enemyBuffConfig.GetOr(type); }

 private:
  using BuffConfig = OrderedMap<GenericAttackType, Ref<SceneObject>>;

  BuffConfig playerBuffConfig;
  BuffConfig enemyBuffConfig;
};

}  // namespace combat
