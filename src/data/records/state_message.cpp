/*
 * Registers both forms of the achievements, StateMessageEx and StateMessage.
 */
#include "data/records/state_message.h"

#include "foundation/records/record_format.h"

REGISTER_RECORD(data::StateMessageEx);
REGISTER_RECORD(data::StateMessage);
