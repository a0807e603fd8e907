/*
 * Stores a run in the middle of a floor, continues it from the stored message and compares what
 * comes back with what was there. Floor() and Wave() turn the rooms and the living enemies into
 * lines of text, so that one comparison covers a whole floor or wave and prints the lines that
 * differ. RecycleWave(), ClearRoom() and TakeExit() move the run forward without a fight.
 * Continue() replaces the run's state, so the tests look rooms and enemies up again through run
 * after it.
 */
#include "combat/damage/targets.h"
#include "dungeon/dungeon_serializer.h"
#include "dungeon/elements/element.h"
#include "dungeon/run/run_shortcuts.h"
#include "dungeon/waves/enemy_spawn_config_asset.h"
#include "dungeon/waves/enemy_spawner.h"
#include "dungeon/waves/pre_spawn_controller.h"
#include "foundation/pooling/object_pool.h"
#include "game_support/run_test.h"
#include "screens/meta/merchant/goods_item.h"
#include "screens/run/inventory/in_game_inventory_view_model.h"

namespace dungeon {
namespace {

class StoredRunTest : public RunTest {
 protected:
  // Two floors are equal when their rooms agree in order, place and state. Each line ends with one
  // sign per element: three elements with the last one marked dead give "..x", so a lost or added
  // element shows as well.
  std::vector<std::string> Floor() const {
    std::vector<std::string> lines;
    for (const Ref<RoomDataContainer>& room : run->rooms) {
      const Vec3 place = room->Self().Position();
      std::string line = fmt::format("{} {} {} {} {} {} ", room->Self().Name(), place.x, place.z, room->explored,
                                     room->enemyAllDead, room->VisibleOnMap());
      for (const auto& element : room->elementList) line += element->markDead ? 'x' : '.';
      lines.push_back(line);
    }
    return lines;
  }

  // Runs frames until the wave is there, so the enemies may move or arrive during the call. The
  // instance ID stands beside the kind, so a fresh enemy of the same kind does not pass for the
  // stored one.
  std::vector<std::string> Wave() {
    std::vector<std::string> lines;
    for (const auto& instance : AwaitWave()) {
      const auto enemy = instance->GetComponent<combat::IEnemy>();
      lines.push_back(fmt::format("{} {}", enemy->InstanceID(), enemy->EnemyItemID()));
    }
    return lines;
  }

  /// Until the current wave is over: the first floors let a few in at a time, and what the wave summons keeps it going.
  void RecycleWave() {
    AwaitWave();
    EnemySpawner& spawner = *EnemySpawner::Instance();
    RoomDataContainer& room = *run->CurrentRoom();
    const int wave = room.enemyAsset->GetWaveIndex();
    const auto over = [&] { return room.enemyAllDead || room.enemyAsset->GetWaveIndex() != wave; };
    const auto recycle = [&] {
      // Asked first, so that enemies of the next wave are left alone if the wave has changed since
      // the last frame; asked again below because the recycling itself may end the wave.
      if (over()) return true;
      for (const auto& enemy : spawner.CurrentAliveEnemy()) spawner.RecycleEnemy(enemy);
      return over();
    };
    ASSERT_TRUE(RunUntil(recycle, 60));
  }

  /// Takes every wave of the room away, however many it sends.
  void ClearRoom() {
    constexpr int kMostWaves = 10;
    // The bound also ends the loop when RecycleWave() fails, since a fatal failure there returns
    // from that method alone.
    for (int wave = 0; wave < kMostWaves && !run->CurrentRoom()->enemyAllDead; ++wave) RecycleWave();
    ASSERT_TRUE(run->CurrentRoom()->enemyAllDead);
  }

  void TakeExit() {
    run->LoadNextLevelRoom();
    RunUntilPlaying();
  }
};

TEST_F(StoredRunTest, ALaterFloorComesBackAsItWasAndLeadsToTheSameNextOneSoak) {
  StartAt(2, 2);
  TakeExit();
  GoTo("Fight");
  RecycleWave();
  // Puts a dead element into each of the other rooms that has any, so the comparison also covers
  // changes outside the hero's room.
  for (const auto& room : run->rooms) {
    if (room != run->CurrentRoom() && !room->elementList.empty()) room->elementList.back()->markDead = true;
  }
  hero->SetHP(37);
  hero->SetLockRevivePanel(true);
  const auto floor = Floor();
  const Vec3 place = hero->Self().Position();
  const auto stored = run->GenerateStorageData();
  TakeExit();
  // Read from the run that was not restored. The exit taken after Continue() must build the same
  // floor, so the message has to carry whatever decides the next one.
  const auto nextFloor = Floor();

  Continue(stored);
  EXPECT_EQ(run->FloorOfRun(), 8);
  EXPECT_EQ(Floor(), floor);
  EXPECT_LT(glm::distance(hero->Self().Position(), place), 0.1f);
  EXPECT_EQ(hero->HP(), 37);
  EXPECT_TRUE(hero->LockRevivePanel());
  EXPECT_EQ(run->CurrentRoom()->roomState, RoomState::Normal);
  TakeExit();
  EXPECT_EQ(Floor(), nextFloor);
}

TEST_F(StoredRunTest, ASecondWaveComesBackWithItsSurvivorsEvenThoseStillInTheAir) {
  StartAt(2, 1, "Legend");
  hero->SetPlayerInvicinble(1000);
  RoomDataContainer& room = GoTo("Fight");
  RecycleWave();
  EnemySpawner& spawner = *EnemySpawner::Instance();
  ASSERT_TRUE(RunUntil([&] { return spawner.CurrentAliveEnemy().size() == 2; }));
  // Takes one of two enemies away while the spawn controller is still busy. The message then has
  // to hold the one left and those yet to arrive, without bringing back the one recycled.
  spawner.RecycleEnemy(spawner.CurrentAliveEnemy().at(0));
  ASSERT_TRUE(room.enemySpawnController->IsBusy());
  const auto stored = run->GenerateStorageData();
  const auto survivors = Wave();

  Continue(stored);
  EXPECT_EQ(Wave(), survivors);
  EXPECT_EQ(run->CurrentRoom()->roomState, RoomState::Locked);
  RecycleWave();
  // The restored room must go on to index 3 after this wave rather than start its waves again.
  EXPECT_EQ(run->CurrentRoom()->enemyAsset->GetWaveIndex(), 3);
}

TEST_F(StoredRunTest, TheEnemiesOfAStoredWaveAreReadyWhenItComesBack) {
  StartAt(2, 1, "Legend");
  hero->SetPlayerInvicinble(1000);
  GoTo("Fight");
  const std::string kind = AwaitWave().at(0)->GetComponent<combat::IEnemy>()->EnemyItemID();
  const auto stored = run->GenerateStorageData();
  // More of one kind than any wave of the floor sends at once: only the stored wave can ask for so many.
  for (int id = 1; id <= 12; ++id) stored->enemyStorageData[id].enemyType = kind;

  Continue(stored);
  const int ready =
      EnemySpawner::Instance()->GetComponent<ObjectPool>()->GetPreloadNumber(Templates::Load("Enemy/" + kind));
  // At least 12, not exactly: IDs of the wave outside 1 to 12 stay in the message and may be of
  // this kind too.
  EXPECT_GE(ready, 12) << kind;
}

TEST_F(StoredRunTest, ARoomThatWasClearedBeforeAnEarlierRestoreStaysClearSoak) {
  StartAt();
  const int cleared = GoTo("Fight").instanceID;
  ClearRoom();
  GoTo("Start");
  Continue(run->GenerateStorageData());
  // The instanceID serves as the room's index in rooms, after the restore as before. The first
  // restore had the hero in another room; the second begins in the cleared one.
  RunShortcuts::MoveHeroInto(*run->rooms.at(cleared));
  Continue(run->GenerateStorageData());
  EXPECT_EQ(run->CurrentRoom()->instanceID, cleared);
  EXPECT_EQ(run->CurrentRoom()->roomState, RoomState::Normal);
  EXPECT_THAT(Wave(), testing::IsEmpty());
}

TEST_F(StoredRunTest, TheMerchantsGoodsOutlastRestoresInOtherRoomsSoak) {
  StartAt();
  GoTo("Merchant");
  GoTo("Start");
  const auto goods = run->GenerateStorageData()->goodsItems;
  ASSERT_FALSE(goods.empty());
  Continue(run->GenerateStorageData());
  Continue(run->GenerateStorageData());
  for (const char* room : {"Merchant", "Start", "Merchant"}) GoTo(room);
  // The merchant's room is entered twice after the restores, so goods laid out again on each visit
  // would make this count too high.
  EXPECT_EQ(Scenes::FindComponents<screens::GoodsItem>().size(), goods.size());
  EXPECT_EQ(run->GenerateStorageData()->goodsItems, goods);
}

TEST_F(StoredRunTest, APowerUpFromTownAndOneFoundInTheRunKeepTheirQuickBagCellsSoak) {
  SetPurse(0, 1000);
  Server().BuyInitialShopItem("Provision_PowerUp1", 1);
  ASSERT_EQ(std::get<0>(Await(Facade().ReplyBuyInitialShopItemEvent)), server::InventoryResult::Success);
  StartAt();
  Object listener;
  bool answered = false;
  // The tonic is sold in town too, which a stored bag alone would take for a sign that it came from there.
  screens::InGameInventoryViewModel::Instance()->CollectItem("PowerUp2", data::ItemType::PowerUp, 1,
                                                             {&listener, [&](auto...) { answered = true; }});
  // The callback holds references to locals of this test, so the answer is awaited before going
  // on.
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  const auto cells = [] {
    std::vector<std::string> items;
    for (const auto& cell : screens::InGameInventoryViewModel::Instance()->QuicklyCellItems()) {
      items.push_back(cell->HasItem() ? cell->Item()->ItemID() : "");
    }
    return items;
  };
  // Two empty cells lie between the items. A restore that filled the cells in order would put
  // PowerUp2 second and fail. The second restore starts from a run that was itself restored.
  ASSERT_THAT(cells(), testing::ElementsAre("PowerUp1", "", "", "PowerUp2"));

  Continue(run->GenerateStorageData());
  EXPECT_THAT(cells(), testing::ElementsAre("PowerUp1", "", "", "PowerUp2"));
  Continue(run->GenerateStorageData());
  EXPECT_THAT(cells(), testing::ElementsAre("PowerUp1", "", "", "PowerUp2"));
}

}  // namespace
}  // namespace dungeon
