/*
 * Registers both forms of the lasting inventory as records.
 */
#include "data/records/inventory_message.h"

#include "foundation/records/record_format.h"

REGISTER_RECORD(data::InventoryMessageEx);
REGISTER_RECORD(data::InventoryMessage);
