/*
 * Registers the records of player progress, from mission counters to advertisement views, with the
 * record system.
 */
#include "data/records/progress_records.h"

#include "foundation/records/record_format.h"

REGISTER_RECORD(data::MissionItem);
REGISTER_RECORD(data::TalentItem);
REGISTER_RECORD(data::HandbookItem);
REGISTER_RECORD(data::StelaChapterItem);
REGISTER_RECORD(data::LevelState);
REGISTER_RECORD(data::AdvertisementItemState);
