#pragma once

#include <string>

#include "data/config/mission_enums.h"
#include "foundation/records/record.h"

// What a player has achieved.
namespace data {

enum class AdsItemSate { CountDownComplete, CountDown, Finish };

/// The progress of a mission, wherever it is kept.
class IMissionMessage {
 public:
  virtual ~IMissionMessage() = default;

  virtual int MissionID() const = 0;
  virtual void SetMissionID(int value) = 0;
  virtual int CurrentValue() const = 0;
  virtual void SetCurrentValue(int value) = 0;
  virtual MissionState State() const = 0;
  virtual void SetState(MissionState value) = 0;
};

/// A mission's counter and whether its reward is due or taken.
class MissionItem : public Record<MissionItem>, public IMissionMessage {
  MARKED_FIELD(0, int, MissionID);
  MARKED_FIELD(1, int, CurrentValue);
  MARKED_FIELD(2, MissionState, State);
};

/// The points put into a talent, which is Completed when fully learned.
class TalentItem : public Record<TalentItem> {
  MARKED_FIELD(0, std::string, ItemID);
  MARKED_FIELD(1, int, Count);
  MARKED_FIELD(2, MissionState, State);
};

/// How often a thing in the handbook has been collected.
class HandbookItem : public Record<HandbookItem> {
  MARKED_FIELD(0, std::string, ItemID);
  MARKED_FIELD(1, int, Count);
  MARKED_FIELD(2, bool, IsNew);
};

/// Whether the reward of a stela chapter is due or taken.
class StelaChapterItem : public Record<StelaChapterItem> {
  MARKED_FIELD(0, std::string, ItemID);
  MARKED_FIELD(1, MissionState, State);
};

/// How often a difficulty has been cleared.
class LevelState : public Record<LevelState> {
  MARKED_FIELD(0, std::string, ItemID);
  MARKED_FIELD(1, int, ClearCount);
};

/// Today's views of a rewarded video, and the wait until the next.
class AdvertisementItemState : public Record<AdvertisementItemState> {
  MARKED_FIELD(0, std::string, ItemID);
  MARKED_FIELD(1, int, ViewCount);
  MARKED_FIELD(2, DateTime, EndCountDownTime);
  MARKED_FIELD(3, DateTime, StartTime);
  MARKED_FIELD(4, AdsItemSate, ItemState);
};

}  // namespace data
