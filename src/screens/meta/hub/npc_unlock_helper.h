#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "foundation/binding/model/property_name.h"
#include "foundation/namespaces.h"

namespace data {
class MissionItem;
}

namespace screens {

/// Keeps a hub character hidden until the achievement that brings it has been claimed.
class NpcUnlockHelper : public Component {
 public:
  static void Describe(Type<NpcUnlockHelper>& type);

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnMissionChanged(Object& sender, PropertyName name);
  void StopWatching();

  std::string unlockNpcID;
  std::shared_ptr<data::MissionItem> missionMessage;
};

}  // namespace screens
