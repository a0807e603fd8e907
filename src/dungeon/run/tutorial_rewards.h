#pragma once

#include <string>
#include <vector>

#include "data/config/item_enums.h"
#include "engine/core/object.h"
#include "engine/reflect/type.h"
#include "foundation/namespaces.h"

namespace dungeon {

struct TutorialRewardConfig {
  static void Describe(Type<TutorialRewardConfig>& type);

  std::string itemID;
  data::ItemType itemType = data::ItemType::None;
  int count = 1;
  /// Its detail panel opens, and the later rewards wait until that has closed.
  bool ViewDetail = false;
};

/// The gifts at the tutorial's exit, each of which is given once.
class TutorialRewards : public Object {
 public:
  static void Describe(Type<TutorialRewards>& type);

  void GetTutorialReward();

 private:
  std::vector<TutorialRewardConfig> tutorialRewardList;
  size_t currentTutorialRewardIndex = 0;
};

}  // namespace dungeon
