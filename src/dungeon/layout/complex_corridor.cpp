/*
 * Builds a corridor as a tree of grid points, grown leg by leg from a root. CreateRootNode comes
 * first; ConnectCorridorPoint then joins a new point, the source, to one already there, the
 * target, with up to two bends between them. AddLeg does the joining for all shapes and tells each
 * end which of its edges faces the other. The queries and the filling of the floor grid follow the
 * links from points to their children.
 */
#include "dungeon/layout/complex_corridor.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"

namespace dungeon {
namespace {

using CorridorPoint = ComplexCorridor::CorridorPoint;

bool IsBetween(int value, int a, int b) { return value >= std::min(a, b) && value <= std::max(a, b); }

// Both ends belong to the leg, whichever way it runs.
bool LegContains(const CorridorPoint& from, const CorridorPoint& to, int x, int y) {
  if (x == from.x && x == to.x) return IsBetween(y, from.y, to.y);
  return y == from.y && y == to.y && IsBetween(x, from.x, to.x);
}

}  // namespace

// A point with a single edge counts as straight along that axis, so a root with only Top is
// vertical. Other values are cast unchanged, so CorridorType's numbers must agree with those of
// the edges.
ComplexCorridor::CorridorType CorridorPoint::Type() const {
  if (type == Left || type == Right) return CorridorType::Horizontal;
  if (type == Top || type == Bottom) return CorridorType::Vertical;
  return static_cast<CorridorType>(type);
}

ComplexCorridor::Edge ComplexCorridor::ConvertDirectionToEdge(Direction direction) {
  // Indexed by Direction's number, so the order must follow that enum; a number past the fifth
  // entry throws.
  constexpr std::array kEdges{Top, Right, Bottom, Left, NoEdge};
  return kEdges.at(static_cast<size_t>(direction));
}

ComplexCorridor::Edge ComplexCorridor::ReverseDirection(Edge edge) {
  switch (edge) {
    case Left:
      return Right;
    case Right:
      return Left;
    case Top:
      return Bottom;
    case Bottom:
      return Top;
    default:
      return edge;
  }
}

CorridorPoint& ComplexCorridor::CreateRootNode(Point source) {
  // Replaces the whole list, so points from an earlier build are dropped.
  connectPoints = {std::make_shared<CorridorPoint>()};
  CorridorPoint& root = RootConnectPoint();
  root.x = source.x;
  root.y = source.y;
  return root;
}

std::shared_ptr<CorridorPoint> ComplexCorridor::ConnectCorridorPoint(Point target, Point source, Edge direction) {
  const Point span = source - target;
  if (span.x == 0 || span.y == 0) return AddLeg(target, source, direction);
  // These are the source's edges that face the target: a source further east has the target on its
  // left.
  const Edge horizontal = span.x > 0 ? Left : Right;
  const Edge vertical = span.y > 0 ? Bottom : Top;
  const bool wide = std::abs(span.x) >= MinTurnSize;
  const bool tall = std::abs(span.y) >= MinTurnSize;
  const bool sideways = direction == Left || direction == Right;
  // The given direction decides the shape only when both spans leave room for a bend. With a
  // MinTurnSize of 3, a span of (6, 1) goes horizontally even for Top, and (2, 1) becomes a single
  // leg.
  if (wide && (sideways || !tall)) return ConnectComplexCorridorHorizontal(target, source, vertical, horizontal);
  if (tall) return ConnectComplexCorridorVertical(target, source, vertical, horizontal);
  return AddLeg(target, source, direction);
}

std::shared_ptr<CorridorPoint> ComplexCorridor::ConnectComplexCorridorHorizontal(Point target, Point source,
                                                                                 Edge vertical, Edge horizontal) {
  // The division rounds towards the source. For target (0, 0) and source (5, 4), middle is 5 - 2 =
  // 3, and the turns lie at (3, 0) and (3, 4).
  const int middle = source.x + (target.x - source.x) / 2;
  // Only the first leg can miss its target, since each later one starts from the point added just
  // before.
  if (!AddLeg(target, {middle, target.y}, horizontal)) return nullptr;
  AddLeg({middle, target.y}, {middle, source.y}, vertical);
  return AddLeg({middle, source.y}, source, horizontal);
}

std::shared_ptr<CorridorPoint> ComplexCorridor::ConnectComplexCorridorVertical(Point target, Point source,
                                                                               Edge vertical, Edge horizontal) {
  // Halfway in y this time: target (0, 0) and source (4, 7) give 7 - 3 = 4, with turns at (0, 4)
  // and (4, 4).
  const int middle = source.y + (target.y - source.y) / 2;
  if (!AddLeg(target, {target.x, middle}, vertical)) return nullptr;
  AddLeg({target.x, middle}, {source.x, middle}, horizontal);
  return AddLeg({source.x, middle}, source, vertical);
}

std::shared_ptr<CorridorPoint> ComplexCorridor::AddLeg(Point target, Point source, Edge direction) {
  // Searches from the newest point, so where several share a place, the leg goes on from the one
  // added last.
  const auto parent = std::find_if(connectPoints.rbegin(), connectPoints.rend(),
                                   [&](const auto& point) { return point->x == target.x && point->y == target.y; });
  if (parent == connectPoints.rend()) {
    Log::Error("Invalid target position");
    return nullptr;
  }
  const auto point = std::make_shared<CorridorPoint>();
  point->x = source.x;
  point->y = source.y;
  point->UpdateDirection(direction);
  (*parent)->UpdateDirection(ReverseDirection(direction));
  (*parent)->connectPoint.push_back(point);
  // Has to follow the uses of parent, as growing the vector can invalidate that iterator.
  return connectPoints.emplace_back(point);
}

bool ComplexCorridor::ContainsPoint(int x, int y) const {
  // Tests the legs and not the points, so a root without legs contains nothing, not even its own
  // place.
  return std::ranges::any_of(connectPoints, [&](const auto& from) {
    return std::ranges::any_of(from->connectPoint, [&](const auto& to) { return LegContains(*from, *to, x, y); });
  });
}

// Follows first children past points that have a room, and stops at the first without one. If all
// of them have rooms, the last in the chain is returned, so a result may still have a room. Null
// comes back only for an empty corridor.
std::shared_ptr<CorridorPoint> ComplexCorridor::GetEmptyTail() const {
  if (connectPoints.empty()) return nullptr;
  std::shared_ptr<CorridorPoint> point = connectPoints.front();
  while (!point->connectRoom.expired() && !point->connectPoint.empty()) point = point->connectPoint.front();
  return point;
}

void ComplexCorridor::UpdateCorridorMapData(FloorGrid& map) const {
  for (const auto& from : connectPoints) {
    // shared_from_this needs a shared_ptr to own the corridor already and throws otherwise.
    for (const auto& to : from->connectPoint) map.Fill({from->x, from->y}, {to->x, to->y}, shared_from_this());
  }
}

}  // namespace dungeon
