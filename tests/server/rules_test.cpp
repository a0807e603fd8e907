/*
 * Reads the running game for the request tests, and turns it into the text that Expect compares
 * around a request.
 */
#include "server/rules_test.h"

#include "foundation/serialization/json_extension.h"

namespace server {

int RulesTest::Fragments(std::string_view itemID) {
  const auto stack = Home().FragmentItems().GetOr(itemID);
  return stack ? stack->Number() : 0;
}

std::shared_ptr<ItemListMessage> RulesTest::List(std::vector<ItemData> items) {
  const auto message = std::make_shared<ItemListMessage>();
  message->itemList = std::move(items);
  return message;
}

std::string RulesTest::Snapshot() {
  using JsonExtension::ToJson;
  // A text keeps the old values, where kept pointers would show the changed documents.
  return ToJson(Game().player) + ToJson(Game().inventory) + ToJson(Game().state) + ToJson(Game().runBag);
}

}  // namespace server
