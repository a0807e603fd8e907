#pragma once

#include <tuple>

#include "client/network/network_message_handlers.h"
#include "client/network/push_rehearsal.h"
#include "data/bodies/game_bodies.h"
#include "data/bodies/online_bodies.h"
#include "data/records/item_records.h"
#include "data/saves/game_storage_message.h"
#include "engine/core/event.h"
#include "foundation/messages/net_buffer_extension.h"
#include "server/protocol/online_operations.h"

// How the parameters of the protocol's tables travel. A record that is a parameter goes whole, as BSON, where a push
// carries its changes.
namespace client {

template <class T>
void WriteField(NetBuffer& message, const T& value) {
  if constexpr (WirePrimitive<T>) {
    message.Write(value);
  } else {
    NetBufferExtension::WriteObject(message, value);
  }
}

template <class T>
T ReadField(NetBuffer& message) {
  if constexpr (WirePrimitive<T>) {
    return message.Read<T>();
  } else {
    return NetBufferExtension::ReadObject<typename T::element_type>(message);
  }
}

template <class... Fields>
NetBuffer WriteMessage(uint16_t msgType, const Fields&... fields) {
  NetBuffer message;
  message.Write(msgType);
  (WriteField(message, fields), ...);
  return message;
}

/// Reads the event's arguments and raises it, so a message that is cut short raises nothing. The event must outlive
/// the reader.
template <template <class...> class AnyEvent, class... Args>
NetworkMessageDelegate ReaderFor(uint16_t /*msgType*/, const AnyEvent<Args...>& event) {
  return [&event]([[maybe_unused]] NetBuffer& message) {
    // Braces read from left to right; the arguments of a call would not.
    const std::tuple<std::remove_cvref_t<Args>...> fields{ReadField<std::remove_cvref_t<Args>>(message)...};
    std::apply([&event](const auto&... field) { event.Raise(field...); }, fields);
  };
}

/// A push is read by its listener.
template <template <class...> class AnyEvent>
NetworkMessageDelegate ReaderFor(uint16_t msgType, const AnyEvent<NetBuffer&>& event) {
  return [msgType, &event](NetBuffer& message) {
    RehearsePush(msgType, message);
    event.Raise(message);
  };
}

}  // namespace client
