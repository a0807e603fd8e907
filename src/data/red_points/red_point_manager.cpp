/*
 * Keeps a list of deserving things for each category and moves the counts of the markers above it
 * by one when that list really changes. PassOn walks from marker to marker, and
 * RefreshObserverNodeItem changes one count and notifies the views bound to it. Lists and counts
 * belong together: they agree only while each change of a list is passed on once.
 */
#include "data/red_points/red_point_manager.h"

#include "engine/core/text.h"

namespace data {

namespace {

constexpr int kMaxShownCount = 99;

/// The mission markers, which come last, show a number too.
bool ShowsCount(ObserverType observer) { return observer >= ObserverType::MainMenuMissionIcon; }

// MainMenuMissionIcon gives MainMenuMissionCount. Describe and the notifications both take the
// name from here, so they cannot differ.
std::string CountName(ObserverType observer) { return Text::Replace(EnumName(observer), "Icon", "Count"); }

template <class T>
void DeclareReading(Type<RedPointManager>& type, const std::string& name, ObserverType observer,
                    T (RedPointManager::*read)(ObserverType) const) {
  type.Description().Declare(name).getter = {&ShapeOf<T>(), [=](void* manager, Visitor visitor) {
                                               // The visitor gets the address of this local, which
                                               // is gone once the getter returns.
                                               T value = (static_cast<RedPointManager*>(manager)->*read)(observer);
                                               visitor(&value);
                                             }};
}

}  // namespace

REGISTER_TYPE(RedPointManager, BindableBehaviour);

void RedNodeItem::Describe(Type<RedNodeItem>& type) {
  type.Fields<&RedNodeItem::category, &RedNodeItem::observerNodes>();
}

void RedNodeObserverItem::Describe(Type<RedNodeObserverItem>& type) {
  type.Fields<&RedNodeObserverItem::observer, &RedNodeObserverItem::nextNodeItems>();
}

void RedPointManager::Describe(Type<RedPointManager>& type) {
  using T = RedPointManager;
  DeclareSource(type, BindName);
  type.Fields<&T::itemArray, &T::observerArray>();
  // Starts at 1 to leave out None. DailyMissionIcon must stay the last marker, or those after it
  // get no property.
  for (int number = 1; number <= static_cast<int>(ObserverType::DailyMissionIcon); ++number) {
    const auto observer = static_cast<ObserverType>(number);
    DeclareReading(type, EnumName(observer), observer, &T::IsLit);
    if (ShowsCount(observer)) DeclareReading(type, CountName(observer), observer, &T::ShownCount);
  }
}

void RedPointManager::AddItem(BaseNodeType category, const Ref<const Object>& item) {
  const auto node = std::ranges::find(itemArray, category, &RedNodeItem::category);
  if (node == itemArray.end() || std::count(node->ownItemList.begin(), node->ownItemList.end(), item) > 0) return;
  node->ownItemList.push_back(item);
  PassOn(node->observerNodes, 1);
}

void RedPointManager::RemoveItem(BaseNodeType category, const Ref<const Object>& item) {
  const auto node = std::ranges::find(itemArray, category, &RedNodeItem::category);
  // Only a thing that was listed lowers the counts, so a second removal changes nothing.
  if (node != itemArray.end() && std::erase(node->ownItemList, item) > 0) PassOn(node->observerNodes, -1);
}

void RedPointManager::RefreshObserverNodeItem(ObserverType observer, int delta) {
  const auto node = std::ranges::find(observerArray, observer, &RedNodeObserverItem::observer);
  if (node == observerArray.end()) return;
  // Taken before the change, so that views hear only of what they can see. From 0 to 1 the flag is
  // notified, from 1 to 2 only a mission marker's number, and from 99 to 100 nothing.
  const int before = ShownCount(observer);
  node->count += delta;
  if (IsLit(observer) != (before > 0)) NotifyPropertyChanged(EnumName(observer));
  if (ShowsCount(observer) && ShownCount(observer) != before) NotifyPropertyChanged(CountName(observer));
}

int RedPointManager::ShownCount(ObserverType observer) const {
  const auto node = std::ranges::find(observerArray, observer, &RedNodeObserverItem::observer);
  return node == observerArray.end() ? 0 : std::min(node->count, kMaxShownCount);
}

void RedPointManager::PassOn(const std::vector<ObserverType>& observers, int delta) {
  // A marker is reached once for each path that leads to it, on adding and on removing alike. A
  // ring of markers would make this recursion endless.
  for (const ObserverType observer : observers) {
    const auto node = std::ranges::find(observerArray, observer, &RedNodeObserverItem::observer);
    if (node == observerArray.end()) continue;
    RefreshObserverNodeItem(observer, delta);
    PassOn(node->nextNodeItems, delta);
  }
}

}  // namespace data
