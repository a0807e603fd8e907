/*
 * Checks the timing of an emitter that copies a template object at set places, and that it stops
 * when its room is cleared. The copies report themselves to a shared record as they start, and the
 * tests read that record after running the clock.
 */
#include "dungeon/rooms/room_data_container.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using CustomInstantiateWayTest = EngineTest;

/// Notes when and where its copies appear.
struct EmittedDart : Component {
  struct Record : Service<Record> {
    std::vector<std::pair<int, int>> secondsAndPlaces;
  };

  // The template lies under an inactive parent, so only copies placed outside it start and report.
  // Rounding to whole seconds and metres absorbs the length of a frame.
  void OnStart() override {
    Record::Instance().secondsAndPlaces.emplace_back(Round(Time::Game()), Round(Self().Position().x));
  }
};

REGISTER_TYPE(EmittedDart, Component);

TEST_F(CustomInstantiateWayTest, PlaysItsStepsInTurn) {
  const Ref<SceneObject> emitter = Instantiate(Templates::Build(Json::Parse(R"({
    "CustomInstantiateWay": {"ways": [{"interval": 1, "instantiateObject": "Hidden/Dart", "instantiateTransforms": ["A"]},
                                      {"interval": 2, "instantiateObject": "Hidden/Dart", "instantiateTransforms": ["B"]}]},
    "/A": {"position": [3, 0, 0]}, "/B": {"position": [7, 0, 0]}, "/Hidden": {"active": false, "/Dart": {"EmittedDart": {}}}
  })"),
                                                                "Emitter"));
  RunFor(6.5f);
  // Each interval is waited out before its own shot: A at 1, B at 1 + 2 = 3, then the list starts
  // over with A at 4 and B at 6. The next would come at 7, after the run of 6.5 seconds.
  EXPECT_EQ(EmittedDart::Record::Instance().secondsAndPlaces,
            (std::vector<std::pair<int, int>>{{1, 3}, {3, 7}, {4, 3}, {6, 7}}));
}

// A room's shots cross it while its fight lasts, and stop for good once its enemies are beaten.
TEST_F(CustomInstantiateWayTest, FallsSilentOnceItsRoomIsCleared) {
  const Ref<SceneObject> room = Instantiate(Templates::Build(Json::Parse(R"({
    "RoomDataContainer": {},
    "/Volley": {"CustomInstantiateWay": {"ways": [{"interval": 1, "instantiateObject": "Hidden/Dart", "instantiateTransforms": ["A"]}]},
                "/A": {"position": [3, 0, 0]}, "/Hidden": {"active": false, "/Dart": {"EmittedDart": {}}}}
  })"),
                                                             "Room"));
  const auto& shots = EmittedDart::Record::Instance().secondsAndPlaces;
  // Counting from here keeps the test independent of shots already in the shared record.
  const size_t before = shots.size();
  RunFor(2.5f);
  EXPECT_EQ(shots.size(), before + 2);
  room->GetComponent<dungeon::RoomDataContainer>()->enemyAllDead = true;
  RunFor(4);
  EXPECT_EQ(shots.size(), before + 2);
}

}  // namespace
}  // namespace engine
