/*
 * Shows notices of picked-up items, in one list at the pop point and another over the hero's head.
 * Both entry points build an entry through MakeEntry and pass it to Enter, which adds it to its
 * list or, while the timer runs, makes it wait in that list's queue. OnFrame lets waiting entries
 * in, ages the shown ones and returns the expired to a pool that both lists draw on.
 */
#include "screens/run/pops/pickitem_pop_controller.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "player/player_controller.h"
#include "presentation/camera/camera_effect_controller.h"
#include "screens/run/hud/game_gui_instance.h"

namespace screens {
namespace {

// The rectangle of one notice, in interface units.
constexpr Vec2 kNoticeSize{271, 100};
// Over the hero's head.
constexpr float kHeadHeight = 2;

}  // namespace

REGISTER_TYPE(PickitemPopData, BindableObject);
REGISTER_TYPE(PickitemPopController, BindableBehaviour);

void PickitemPopData::Describe(Type<PickitemPopData>& type) {
  using T = PickitemPopData;
  type.Getters<&T::Count, &T::ItemOffsetMin, &T::ItemOffsetMax, &T::IconName, &T::ItemName>();
}

void PickitemPopController::Describe(Type<PickitemPopController>& type) {
  using T = PickitemPopController;
  DeclareSource(type, PickitemPop);
  type.Fields<&T::maxPopItemNumber, &T::itemDuration, &T::maxRandomOffset, &T::popPoint, &T::waitTime>();
  type.Getters<&T::ItemList, &T::HeadPopItemList, &T::AnimationTrigger>();
}

void PickitemPopController::OnStart() { waitTimer = Timer(waitTime); }

// Takes the pop point from the HUD on first need and keeps it; without a HUD the result is zero
// and the next call looks again.
Vec3 PickitemPopController::PopPoint() {
  if (!popPoint) {
    if (const auto root = GameGUIInstance::Existing()) popPoint = root->pickupPopPoint;
  }
  // The notices are laid out in the pop point's parent, so its local position is what they are offset by.
  return popPoint ? popPoint->LocalPosition() : Vec3{};
}

std::shared_ptr<PickitemPopData> PickitemPopController::MakeEntry(Vec3 point, int count, const std::string& iconName) {
  const Vec2 shift{Random::Range(0.0f, maxRandomOffset.x), Random::Range(0.0f, maxRandomOffset.y)};
  std::shared_ptr<PickitemPopData> entry;
  if (instancePoolList.empty()) {
    entry = std::make_shared<PickitemPopData>();
  } else {
    entry = std::move(instancePoolList.back());
    instancePoolList.pop_back();
  }
  // Both corners carry the same random shift, so the size stays fixed: a point at (100, 50)
  // shifted by (10, 5) gives the corners (110, 55) and (381, 155).
  const Vec2 low = Vec2(point) + shift;
  entry->timer = itemDuration;
  entry->SetCount(count);
  entry->SetItemOffsetMin(low);
  entry->SetItemOffsetMax(low + kNoticeSize);
  entry->SetIconName(iconName);
  return entry;
}

void PickitemPopController::PopPickitemInfo(const std::string& iconName, const std::string&, int count) {
  // At the limit a new notice is dropped, not queued.
  if (count <= 0 || static_cast<float>(itemList.Count()) >= maxPopItemNumber) return;
  Enter(itemList, waitingQueue, MakeEntry(PopPoint(), count, iconName));
}

void PickitemPopController::PopPickitemInfoOnHead(const std::string& iconName, const std::string&, int count) {
  if (count <= 0 || static_cast<float>(headPopItemList.Count()) >= maxPopItemNumber) return;
  Vec3 point{};
  const auto hero = player::PlayerController::Existing();
  const auto root = GameGUIInstance::Existing();
  const auto cameras = presentation::CameraEffectController::Existing();
  const Ref<Camera> gameCamera = cameras ? cameras->MainCamera() : nullptr;
  // If one of these is missing the notice is still made, at zero plus the random shift.
  if (hero && root && root->mainUICamera && gameCamera) {
    const Vec3 screen = gameCamera->WorldToScreenPoint(hero->Self().Position() + kUp * kHeadHeight);
    const Vec3 world = root->mainUICamera->ScreenToWorldPoint(screen);
    // In the space of the pop point's parent, as the notices at the pop point are.
    PopPoint();
    // The call above serves only to look up popPoint. Without one, the world position is used as
    // it is.
    const Ref<SceneObject> space = popPoint ? popPoint->Parent() : nullptr;
    point = space ? space->InverseTransformPoint(world) : world;
  }
  Enter(headPopItemList, headPopQueue, MakeEntry(point, count, iconName));
}

void PickitemPopController::Enter(Pops& list, std::deque<std::shared_ptr<PickitemPopData>>& queue,
                                  std::shared_ptr<PickitemPopData> entry) {
  // One timer serves both lists, so an entry added to one also holds up the next for the other.
  if (!waitTimer.IsEnd()) return queue.push_back(std::move(entry));
  waitTimer.Reset();
  list.Add(std::move(entry));
}

void PickitemPopController::OnFrame() {
  waitTimer.Update();
  if (waitTimer.IsEnd()) {
    // Each end of the timer lets in at most one entry from each queue: three waiting in one queue
    // need three ends. Entries do not age while they wait.
    waitTimer.Reset();
    if (!waitingQueue.empty()) {
      itemList.Add(std::move(waitingQueue.front()));
      waitingQueue.pop_front();
    }
    if (!headPopQueue.empty()) {
      headPopItemList.Add(std::move(headPopQueue.front()));
      headPopQueue.pop_front();
    }
  }
  CountDown(itemList);
  CountDown(headPopItemList);
}

void PickitemPopController::CountDown(Pops& list) {
  std::vector<std::shared_ptr<PickitemPopData>> pendingItemList;
  for (const auto& entry : list) {
    entry->timer -= Time::Delta();
    if (entry->timer < 0) pendingItemList.push_back(entry);
  }
  // Expired entries go in a second pass, since removing them in the loop above would change the
  // list while it is being walked. Remove comes before the move, which empties the pointer.
  for (auto& entry : pendingItemList) {
    list.Remove(entry);
    instancePoolList.push_back(std::move(entry));
  }
}

}  // namespace screens
