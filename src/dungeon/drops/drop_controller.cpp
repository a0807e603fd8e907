/*
 * Holds what a source will leave behind and throws it into the room, at once or after a delay.
 * Souls fly off as a handful of wisps on random courses, of which one carries the value. Items are
 * thrown to separate places that can be reached on foot from the source. `Fill` should come before
 * the drop, since the souls and the item list are read when the throw happens.
 */
#include "dungeon/drops/drop_controller.h"

#include "dungeon/drops/blueprint_drop_item.h"
#include "dungeon/drops/drop_manager.h"
#include "dungeon/drops/drop_utility.h"
#include "dungeon/drops/soul_drop_item.h"
#include "dungeon/elements/game_element_controller.h"
#include "engine/core/random.h"
#include "engine/navigation/navigation.h"

namespace dungeon {
namespace {

/// Landing places are sought on a grid of metres, from this many west and south of the source.
constexpr int kSpread = 3;
constexpr float kJitter = 0.5f;
constexpr float kLandingJitter = 0.2f;
constexpr int kSmallSouls = 3;

/// How many wisps stand for so many souls.
int WispCount(int souls) { return souls >= 100 ? 5 : souls >= 10 ? 4 : std::min(souls, 3); }

// Needs a list that is not empty. The place is copied before the erase, which invalidates the
// iterator, and is removed so that two items do not draw the same one.
Vec3 TakeAny(std::vector<Vec3>& places) {
  const auto chosen = places.begin() + Random::Range(0, static_cast<int>(places.size()));
  const Vec3 place = *chosen + kRight * Random::Range(0.0f, kLandingJitter);
  places.erase(chosen);
  return place;
}

}  // namespace

REGISTER_TYPE(DropController, Component);

void DropController::Describe(Type<DropController>& type) {
  using T = DropController;
  type.Fields<&T::dropTemplate, &T::dropSoulOffset, &T::delayTime, &T::angle, &T::angleRandom, &T::linearSpeed,
              &T::linearSpeedRandom>();
}

void DropController::Fill(const std::shared_ptr<const data::DropConfigData>& row,
                          const std::shared_ptr<combat::DamageArgs>& killingHit) {
  DropUtility::PushDropData(*this, row);
  DropUtility::PushExtraDropData(*this, killingHit);
}

void DropController::Drop() {
  // Cancels a drop still waiting, which would otherwise throw the same contents a second time.
  StopAllRoutines();
  StartRoutine(DropLater());
}

Routine DropController::DropLater() {
  co_await Seconds(delayTime);
  DropWithoutDelay();
}

void DropController::DropWithoutDelay() {
  // A fight outside a dungeon leaves nothing.
  if (!DropManager::Existing()) return;
  if (dropTemplate) DropSoul();
  DropItems();
}

void DropController::DropSoul() const {
  // Zero souls give no wisps, 7 give three, 45 give four and 250 give five.
  for (int index = 0; index < WispCount(dropNumber); ++index) {
    const float speed = linearSpeed + Random::Range(-linearSpeedRandom, linearSpeedRandom);
    // Roll and pitch are drawn separately, so wisps lean in different directions. With `angle` 0
    // and `angleRandom` 20 each lies between -20 and 20.
    const float roll = angle + Random::Range(-angleRandom, angleRandom);
    const float pitch = angle + Random::Range(-angleRandom, angleRandom);
    const Ref<SoulDropItem> soul = GameElementController::Instance()
                                       ->Spawn(dropTemplate, Self().Position() + dropSoulOffset)
                                       ->GetComponent<SoulDropItem>();
    soul->SetParticleSize(index < kSmallSouls ? ParticleSize::Small : ParticleSize::Medium);
    // The first wisp carries the whole sum and the others 0: 250 souls go out as 250, 0, 0, 0, 0.
    // Giving the number to each would pay it five times.
    soul->Drop(Euler(pitch, 0, roll) * kUp * speed, index == 0 ? dropNumber : 0);
  }
}

void DropController::DropItems() const {
  int totalNumber = 0;
  // A negative number counts as 0, so that it does not take places from other entries. The copy
  // loop below skips it likewise.
  for (const data::DropItemData& entry : dropDataList) totalNumber += std::max(entry.Number, 0);
  if (totalNumber == 0) return;

  const Vec3 source = Self().Position();
  std::vector<Vec3> places = GeneratePosition(totalNumber);
  for (const data::DropItemData& entry : dropDataList) {
    for (int copy = 0; copy < entry.Number; ++copy) {
      const Ref<BlueprintDropItem> item = DropManager::Instance()->NewPickup(source);
      // One pickup per copy: a currency entry with `Number` 3 becomes three pickups, each worth
      // one row's `Amount`.
      item->Init(entry.ItemID, entry.ItemType, 1);
      // When there are more items than places, the rest land at the source.
      item->Drop(places.empty() ? source : TakeAny(places));
      item->EnterRoom();
    }
  }
}

// Tries a grid of 6 by 6 points, -3 to 2 on both axes, so 36 places is the limit. The scan stops
// as soon as it has `maxCount`, which must be at least 1 because the test follows the push.
std::vector<Vec3> DropController::GeneratePosition(int maxCount) const {
  const Vec3 source = Self().Position();
  std::vector<Vec3> places;
  for (int x = -kSpread; x < kSpread; ++x) {
    for (int z = -kSpread; z < kSpread; ++z) {
      const Vec3 jitter{Random::Range(-kJitter, kJitter), 0, Random::Range(-kJitter, kJitter)};
      const std::optional<Vec3> place = Navigation::NearestPoint(source + Vec3(x, 0, z) + jitter, 1);
      // The nearest floor may lie across a pit or a wall, in a nook that the hero cannot get into.
      if (!place || !Navigation::HasPath(source, *place)) continue;
      places.push_back(*place);
      if (std::ssize(places) >= maxCount) return places;
    }
  }
  return places;
}

}  // namespace dungeon
