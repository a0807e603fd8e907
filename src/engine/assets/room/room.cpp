/*
 * Lists for the type system which fields of a room, and of the floors, walls and cells nested in
 * it, make up its data. There is no logic here: RoomPlan checks the loaded names against each
 * other and gives the grid its meaning.
 */
#include "engine/assets/room/room.h"

namespace engine {

REGISTER_TYPE(Room, Asset);

void Room::Floor::Describe(Type<Floor>& type) {
  type.Fields<&Floor::tile, &Floor::slab, &Floor::slabShare, &Floor::scatter, &Floor::edge>();
}

void Room::Wall::Describe(Type<Wall>& type) {
  type.Fields<&Wall::tall, &Wall::low, &Wall::tallPost, &Wall::lowPost, &Wall::tallSide>();
}

void Room::Cell::Describe(Type<Cell>& type) {
  type.Fields<&Cell::floor, &Cell::wall, &Cell::low, &Cell::doorway, &Cell::shapes, &Cell::solid, &Cell::turn,
              &Cell::name, &Cell::object>();
}

void Room::Describe(Type<Room>& type) {
  type.Annotate(AssetKind{.folder = "rooms"});
  type.Fields<&Room::palette, &Room::floors, &Room::walls, &Room::legend, &Room::floor>();
  type.Fields<&Room::floorObject, &Room::wallObject, &Room::propObject>();
  type.Fields<&Room::grid, &Room::origin, &Room::shapes, &Room::seed>();
}

}  // namespace engine
