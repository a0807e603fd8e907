#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/model/model_part.h"
#include "engine/core/json.h"

namespace engine {

/// A file of content/rooms: a grid of characters, one metre each, and the kit that says what they stand for.
struct Room : Asset {
  struct Floor {
    static void Describe(Type<Floor>& type);

    std::vector<ModelPart> tile;
    /// Covers two by two cells, in `slabShare` of the places where it fits.
    std::vector<ModelPart> slab;
    float slabShare = 0;
    /// Lies on cells that hold nothing else; `edge` on those of them that touch a wall, facing away from it.
    std::vector<ModelPart> scatter, edge;
  };

  /// The low forms stand where a tall one would hide floor; posts stand at ends and corners.
  struct Wall {
    static void Describe(Type<Wall>& type);

    std::vector<ModelPart> tall, low, tallPost, lowPost;
    /// A cheaper `tall` for walls that run north, whose faces are seen edge-on.
    std::vector<ModelPart> tallSide;
  };

  struct Cell {
    static void Describe(Type<Cell>& type);

    /// The room's `floor` when not given; empty for none.
    std::optional<std::string> floor;
    std::string wall;
    /// For a wall that would hide the floor of the next room.
    bool low = false;
    /// The wall that closes this doorway when it leads nowhere.
    std::string doorway;
    std::vector<ModelPart> shapes;
    /// The size of a collider that stands on the cell.
    std::optional<Vec3> solid;
    /// By default a cell faces away from the wall that it touches or is part of, or else south.
    std::optional<float> turn;
    /// A child object in template form, placed on each such cell.
    std::string name;
    Json object = Json::Members();
  };

  static void Describe(Type<Room>& type);

  Palette::Source palette;
  OrderedMap<std::string, Floor> floors;
  OrderedMap<std::string, Wall> walls;
  OrderedMap<std::string, Cell> legend;
  std::string floor;
  /// What the colliders' objects start from, such as a tag and a layer.
  Json floorObject = Json::Members(), wallObject = Json::Members(), propObject = Json::Members();

  /// North first.
  std::vector<std::string> grid;
  /// The cell, counted from the south-west one, whose centre is the room's origin.
  Vec2 origin{};
  /// Placed freely, in metres from the origin.
  std::vector<ModelPart> shapes;
  int seed = 0;
};

}  // namespace engine
