#pragma once

#include <string>

#include "server/protocol/operations.h"

namespace client {

/// For the log: the name of a ClientServiceMsgType, or the number of any other id.
inline std::string AnswerName(uint16_t msgType) {
#define NAME_CASE(Name, id, parameters) \
  case id:                              \
    return #Name;
  switch (msgType) { SERVER_ANSWERS(NAME_CASE) }
#undef NAME_CASE
  return std::to_string(msgType);
}

}  // namespace client
