#pragma once

#include <memory>
#include <string>

#include "dungeon/elements/fixture.h"
#include "server/protocol/results.h"

namespace data {
class StelaItemModel;
}

namespace dungeon {

/// A standing stone that tells the hero one more piece of the story.
class ItemStela : public Fixture {
 public:
  static void Describe(Type<ItemStela>& type);

  /// Asked of the template: whether one appears this time.
  bool DrawAppearance() const;
  void ExcuteAction() override;

 private:
  void OnReplyCollectStelaItem(server::InventoryResult result, const std::string& itemID);

  /// The chance that it appears.
  float random = 0;
  /// Goes out once it has been read.
  Ref<SceneObject> glow;
  bool picked = false;
  /// The piece drawn at the last reading, over a record of its own until the server's push brings the real one.
  std::shared_ptr<data::StelaItemModel> stelaModel;
};

}  // namespace dungeon
