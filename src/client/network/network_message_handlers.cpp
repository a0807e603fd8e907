/*
 * Keeps one delegate for each message id, which NetworkCore looks up as data arrives. Duplicates
 * are treated in two ways: RegisterHandler replaces the old delegate with a warning, while
 * AddHandlers throws.
 */
#include "client/network/network_message_handlers.h"

#include "client/network/message_names.h"
#include "foundation/logging/logger.h"

namespace client {
namespace {

const EngineLogger logger(typeid(NetworkMessageHandlers));

}  // namespace

void NetworkMessageHandlers::RegisterHandler(uint16_t msgType, NetworkMessageDelegate handler) {
  // Empty delegates are refused here, so that an empty result from GetHandler can mean that the id
  // has no reader.
  if (!handler) return logger.Error("Handler is null");
  if (handlers.contains(msgType)) logger.Warn("Replace replace {0}", msgType);
  logger.Trace("RegisterHandler msgType: {0} handler {1}", msgType, AnswerName(msgType));
  handlers[msgType] = std::move(handler);
}

void NetworkMessageHandlers::UnregisterHandler(uint16_t msgType) {
  if (handlers.erase(msgType) == 0) return logger.Warn("Unregistered msgType {0}", msgType);
  logger.Trace("UnregisterHandler msgType: {0}", msgType);
}

void NetworkMessageHandlers::AddHandlers(const NetworkMessageHandlers& newHandlers) {
  for (const auto& entry : newHandlers.handlers) {
    // An insert never overwrites, so on a clash the old delegate stays, as do the entries already
    // added by this call.
    if (!handlers.insert(entry).second) {
      throw std::invalid_argument(fmt::format("Message {0} has a handler already", entry.first));
    }
  }
}

NetworkMessageDelegate NetworkMessageHandlers::GetHandler(uint16_t msgType) const {
  const auto found = handlers.find(msgType);
  return found == handlers.end() ? nullptr : found->second;
}

}  // namespace client
