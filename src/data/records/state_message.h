/*
 * Declares the player's achievements once, as a template over the dictionary type, so that the
 * form built on OrderedMap and the one built on ObservableDictionary have the same fields under
 * the same numbers. A field added to the template appears in both.
 */
#pragma once

#include "data/records/progress_records.h"
#include "foundation/binding/collections/observable_dictionary.h"

namespace data {

/// Everything the player has achieved.
template <class Self, template <class, class> class Dictionary>
class StateFields : public Record<Self> {
  DICTIONARY_FIELD(0, std::string, TalentItem, TalentItems);
  DICTIONARY_FIELD(1, std::string, HandbookItem, HandbookItems);
  // Missions are keyed by int, not by text like the other entries.
  DICTIONARY_FIELD(2, int, MissionItem, UnlockMissionItems);
  DICTIONARY_FIELD(3, std::string, LevelState, LevelItems);
  DICTIONARY_FIELD(4, std::string, StelaChapterItem, StelaChapterItems);
  DICTIONARY_FIELD(5, int, MissionItem, AchivementMissionItems);
  DICTIONARY_FIELD(6, int, MissionItem, DailyMissionItems);
  DICTIONARY_FIELD(7, std::string, AdvertisementItemState, AdItemStates);
};

/// The server's form.
class StateMessageEx : public StateFields<StateMessageEx, OrderedMap> {};

/// The client's form, which screens can watch.
class StateMessage : public StateFields<StateMessage, ObservableDictionary> {};

}  // namespace data
