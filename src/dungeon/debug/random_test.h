#pragma once

#include "foundation/namespaces.h"

namespace dungeon {

/// Shows in the log that the floors' generator gives the same numbers for the same seed.
class RandomTest : public Component {
 public:
  static void Describe(Type<RandomTest>& type);

  /// Ten draws of one generator, a whole-range draw and a draw from 0 to 6 in turn.
  void TestA();
  /// Two generators of the same seed, side by side.
  void TestB();

 private:
  int seed = 100;
};

}  // namespace dungeon
