#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "foundation/binding/collections/observable_list.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/cues.h"
#include "foundation/singletons.h"
#include "foundation/time/timer.h"

namespace screens {

/// One notice of a pick-up: an icon and a count in a rectangle of the interface.
class PickitemPopData : public BindableObject {
 public:
  static void Describe(Type<PickitemPopData>& type);

  int Count() const { return count; }
  void SetCount(int value) { SetProperty(count, value); }
  Vec2 ItemOffsetMin() const { return itemOffsetMin; }
  void SetItemOffsetMin(Vec2 value) { SetProperty(itemOffsetMin, value); }
  Vec2 ItemOffsetMax() const { return itemOffsetMax; }
  void SetItemOffsetMax(Vec2 value) { SetProperty(itemOffsetMax, value); }
  const std::string& IconName() const { return iconName; }
  void SetIconName(std::string value) { SetProperty(iconName, std::move(value)); }
  const std::string& ItemName() const { return itemName; }
  void SetItemName(std::string value) { SetProperty(itemName, std::move(value)); }

  /// Seconds left on the screen.
  float timer = 0;

 private:
  int count = 0;
  Vec2 itemOffsetMin{}, itemOffsetMax{};
  std::string iconName;
  std::string itemName;
};

/// Short notices of what was picked up during a run, at a point of the HUD or over the hero's head. At most one
/// notice enters per wait interval; the others queue.
class PickitemPopController : public BindableBehaviour, public SceneSingleton<PickitemPopController> {
 public:
  using Pops = ObservableList<std::shared_ptr<PickitemPopData>>;
  static constexpr char PickitemPop[] = "PickitemPopController";

  static void Describe(Type<PickitemPopController>& type);

  void PopPickitemInfo(const std::string& iconName, const std::string& itemName, int count);
  void PopPickitemInfoOnHead(const std::string& iconName, const std::string& itemName, int count);

  const Pops& ItemList() const { return itemList; }
  const Pops& HeadPopItemList() const { return headPopItemList; }
  const AnimatorTrigger& AnimationTrigger() const { return animationTrigger; }
  int WaitingCount() const { return static_cast<int>(waitingQueue.size() + headPopQueue.size()); }

 private:
  void OnStart() override;
  void OnFrame() override;

  /// Null when the list is full or the count is none.
  std::shared_ptr<PickitemPopData> MakeEntry(Vec3 point, int count, const std::string& iconName);
  void Enter(Pops& list, std::deque<std::shared_ptr<PickitemPopData>>& queue, std::shared_ptr<PickitemPopData> entry);
  void CountDown(Pops& list);
  Vec3 PopPoint();

  float maxPopItemNumber = 10;
  float itemDuration = 2;
  Vec2 maxRandomOffset{100, 100};
  Ref<SceneObject> popPoint;
  float waitTime = 0.25f;

  Timer waitTimer;
  AnimatorTrigger animationTrigger;
  Pops itemList, headPopItemList;
  std::vector<std::shared_ptr<PickitemPopData>> instancePoolList;
  std::deque<std::shared_ptr<PickitemPopData>> waitingQueue, headPopQueue;
};

}  // namespace screens
