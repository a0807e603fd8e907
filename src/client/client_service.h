#pragma once

#include <memory>

#include "engine/core/concurrent_event.h"
#include "engine/core/service.h"
#include "server/protocol/server_service.h"

namespace client {

template <class Signature>
struct EventFor;
template <class... Args>
struct EventFor<void(Args...)> {
  using Type = ConcurrentEvent<Args...>;
};

/// Declares the event of one row of SERVER_ANSWERS.
#define DECLARE_ANSWER_EVENT(Name, id, parameters) ::client::EventFor<void parameters>::Type Name##Event;

/// The one gateway to the server's rules, whether they run in this process or on a game server. Each answer in
/// server/protocol/operations.h is an event here, with "Event" after its name. Listeners may come and go on any
/// thread; the answers are raised on the main thread, and a listener that throws stops its answer there:
///
///   ClientService::Instance().ReplyUpgradeSkillEvent.Add(this, &SkillScreen::OnUpgraded);
///   ClientService::Instance().ServerService().UpgradeSkill(itemID);
class ClientService : public Service<ClientService> {
 public:
  ClientService();
  ~ClientService();

  /// Throws until the server host has installed one.
  IServerService& ServerService() const;
  bool HasServerService() const { return serverService != nullptr; }
  void SetServerService(std::shared_ptr<IServerService> service) { serverService = std::move(service); }

  SERVER_ANSWERS(DECLARE_ANSWER_EVENT)

 private:
  std::shared_ptr<IServerService> serverService;
};

/// Short for ClientService::Instance().ServerService().
IServerService& Server();

}  // namespace client
