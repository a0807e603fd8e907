#pragma once

#include "data/bodies/game_bodies.h"
#include "game_support/game_test.h"
#include "server/game/offline_game.h"

namespace server {

/// Sends requests through the real queue, and holds every refusal to changing nothing.
class RulesTest : public GameTest {
 protected:
  static Player& Me() { return *Game().player; }
  static Inventory& Home() { return *Game().inventory; }
  static State& Progress() { return *Game().state; }
  static InventoryCacheMessageEx& Bag() { return *Game().runBag; }
  /// For rows that the shipped tables lack.
  static GameTables& EditTables() { return GameDataSet::Instance(); }

  static int Fragments(std::string_view itemID);
  static std::shared_ptr<ItemListMessage> List(std::vector<ItemData> items);
  /// The documents and the run bag as text.
  static std::string Snapshot();

  /// Puts a changed copy of the row `from` under the id `to`.
  template <class Row>
  static Row& CopyRow(Table<std::string, Row>& table, std::string_view from, const std::string& to) {
    const auto row = std::make_shared<Row>(from.empty() ? Row() : *table.At(from));
    row->ItemID = to;
    table[to] = row;
    return *row;
  }

  template <class Result, class... Rest>
  auto Expect(ConcurrentEvent<Result, Rest...>& answer, Result expected) {
    const std::string before = Snapshot();
    const auto received = Await(answer);
    EXPECT_EQ(fmt::format("{}", std::get<0>(received)), fmt::format("{}", expected));
    EXPECT_TRUE(expected == Result::Success || Snapshot() == before) << "The refusal changed a document";
    return received;
  }

  template <class Result, class... Rest>
  static Result ResultOf(const ConcurrentEvent<Result, Rest...>&);
};

}  // namespace server

/// One row of a table of requests: the operation, its arguments and the result expected. Gives the whole answer.
#define ANSWERS(Name, arguments, Result) ANSWERS_ON(Reply##Name##Event, Name, arguments, Result)
#define ANSWERS_ON(event, Name, arguments, Result)                             \
  [&] {                                                                        \
    SCOPED_TRACE(#Name #arguments);                                            \
    Server().Name arguments;                                                   \
    return Expect(Facade().event, decltype(ResultOf(Facade().event))::Result); \
  }()
