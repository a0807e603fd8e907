#pragma once

#include <memory>
#include <vector>

#include "data/config/mission_enums.h"
#include "engine/core/service.h"
#include "foundation/namespaces.h"

namespace screens {

/// Follows what happens in a run. Whatever implements it is also an Object.
class IKPIDataContainer {
 public:
  virtual ~IKPIDataContainer() = default;

  /// The value replaces the progress.
  virtual void UpdateKPIData(int value, data::KPIType type) = 0;
  /// The same, unless that would lower it.
  virtual void UpdateKPIDataWithMax(int value, data::KPIType type) = 0;
  virtual void AddKPIData(int value, data::KPIType type) = 0;
};

/// Hands each report of gameplay to all who listen. It keeps none.
class InGameKPIManager : public Service<InGameKPIManager> {
 public:
  void RegisterContainer(const Ref<IKPIDataContainer>& container);
  void UnRegisterContainer(const Ref<IKPIDataContainer>& container) { std::erase(containerList, container); }

  void UpdateKPIData(int value, data::KPIType type) { Broadcast(&IKPIDataContainer::UpdateKPIData, value, type); }
  void UpdateKPIDataWithMax(int value, data::KPIType type) {
    Broadcast(&IKPIDataContainer::UpdateKPIDataWithMax, value, type);
  }
  void AddKPIData(int value, data::KPIType type) { Broadcast(&IKPIDataContainer::AddKPIData, value, type); }

 private:
  void Broadcast(void (IKPIDataContainer::*report)(int, data::KPIType), int value, data::KPIType type);

  std::vector<Ref<IKPIDataContainer>> containerList;
};

/// How every listener takes a report into the progress of a target of that type: a condition, a mission.
namespace KPIApply {
template <class Target>
void Update(Target& target, int value) {
  target.SetCurrentDoneProgress(static_cast<float>(value));
}
template <class Target>
bool UpdateWithMax(Target& target, int value) {
  if (static_cast<float>(value) < target.CurrentDoneProgress()) return false;
  target.SetCurrentDoneProgress(static_cast<float>(value));
  return true;
}
template <class Target>
void Add(Target& target, int value) {
  target.SetCurrentDoneProgress(target.CurrentDoneProgress() + static_cast<float>(value));
}
}  // namespace KPIApply

/// A listener each of whose targets of a report's type takes the whole report, as an ending's conditions and a room's
/// challenge do. A target is one of those that KPIApply serves and tells its type by `DataType()`.
template <class Target>
class EachTargetKPIContainer : public IKPIDataContainer {
 public:
  void UpdateKPIData(int value, data::KPIType type) final {
    ForType(type, [value](Target& target) { KPIApply::Update(target, value); });
  }
  void UpdateKPIDataWithMax(int value, data::KPIType type) final {
    ForType(type, [value](Target& target) { KPIApply::UpdateWithMax(target, value); });
  }
  void AddKPIData(int value, data::KPIType type) final {
    ForType(type, [value](Target& target) { KPIApply::Add(target, value); });
  }

 protected:
  ~EachTargetKPIContainer() = default;

 private:
  /// A copy of the list, which taking a report may change.
  virtual std::vector<std::shared_ptr<Target>> KPITargets() const = 0;

  template <class Apply>
  void ForType(data::KPIType type, Apply apply) {
    for (const auto& target : KPITargets()) {
      if (target->DataType() == type) apply(*target);
    }
  }
};

/// Counts something that has happened in the run.
inline void ReportKPI(data::KPIType type, int amount = 1) { InGameKPIManager::Instance().AddKPIData(amount, type); }

}  // namespace screens
