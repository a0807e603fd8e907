#pragma once

#include <memory>
#include <string>

#include "data/config/mission_enums.h"
#include "foundation/namespaces.h"

namespace dungeon {

/// The chance result of a spot that holds one dweller or none.
enum class RandomResult { None, True, False };

/// What a dweller's spot keeps in the stored run: which dweller stands there and how far the player has got with it.
struct RandomItemStorageData {
  static void Describe(Type<RandomItemStorageData>& type);

  /// Counted from 1; 0 before the choice.
  int offsetIndex = 0;
  RandomResult randomResult = RandomResult::None;
  data::MissionResult missionResult = data::MissionResult::InvalidMissionID;
  /// Counted from 1; 0 before a mission is drawn.
  int missionIndexOffset = 0;

  /// A record from an element's stored text; a new one for an empty or unreadable text.
  static RandomItemStorageData FromText(const std::string& text);
  std::string ToText() const;
};

/// A dweller that a spot has chosen. It keeps its progress in the spot's record, which the stored run keeps.
class IRandomControllerItem {
 public:
  virtual ~IRandomControllerItem() = default;

  virtual void InitControllerItem(const std::shared_ptr<RandomItemStorageData>& storageData) = 0;
};

}  // namespace dungeon
