#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/bodies/item_data.h"
#include "data/config/mission_enums.h"
#include "data/config/rows/gift_rows.h"
#include "data/records/item_records.h"
#include "foundation/messages/message_body.h"

// The composite arguments of the game's requests and replies. They travel as BSON, under their members' names.
namespace data {

/// Items to clear, to unmark, to carry or that were bought.
struct ItemListMessage : MessageBody {
  static void Describe(Type<ItemListMessage>& type);

  std::vector<ItemData> itemList;
};

/// The value of one achievement counter.
struct KPIStatisticData {
  static void Describe(Type<KPIStatisticData>& type);

  KPIType type{};
  int value = 0;
};

/// The counters of a run that has ended.
struct KPIListMessage : MessageBody {
  static void Describe(Type<KPIListMessage>& type);

  std::vector<KPIStatisticData> itemList;
};

/// One material of an upgrade.
struct ConsumeFragementItem {
  static void Describe(Type<ConsumeFragementItem>& type);

  std::string itemID;
  ItemType itemType = ItemType::None;
  int number = 0;
  int instanceID = 0;
};

/// The materials that an upgrade is to use up.
struct ConsumeFragmentMessage : MessageBody {
  static void Describe(Type<ConsumeFragmentMessage>& type);

  std::vector<ConsumeFragementItem> fragmentList;
};

/// The box that was opened, and what it held.
struct GachaReplyMessage : MessageBody {
  static void Describe(Type<GachaReplyMessage>& type);

  GachaboxType gachaboxType = GachaboxType::Normal;
  std::vector<GachaboxEntry> gachaboxEntries;
};

/// What composing a weapon has rolled. When the weapon was owned before, the player chooses between old and new.
struct WeaponAdditionMessage : MessageBody {
  enum class ComposeType { NewComposed, RepeatComposed };

  static void Describe(Type<WeaponAdditionMessage>& type);
  void DropNulls();

  std::string weaponID;
  int instanceID = 0;
  ComposeType composeType = ComposeType::NewComposed;
  int extraDurability = 0;
  AffixMap oldAffixs;
  AffixMap newAffixs;
  std::shared_ptr<CharacteristicItem> oldCharacteristic = std::make_shared<CharacteristicItem>();
  std::shared_ptr<CharacteristicItem> newCharacteristic = std::make_shared<CharacteristicItem>();
};

}  // namespace data
