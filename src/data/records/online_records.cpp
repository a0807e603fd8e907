/*
 * Registers the friend, score, account and ladder records with the record system.
 */
#include "data/records/online_records.h"

#include "foundation/records/record_format.h"

REGISTER_RECORD(data::Friend);
REGISTER_RECORD(data::FriendNotification);
REGISTER_RECORD(data::LevelScore);
REGISTER_RECORD(data::AccountMessage);
REGISTER_RECORD(data::GameStateMessage);
