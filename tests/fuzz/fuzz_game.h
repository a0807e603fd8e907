#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

// What the fuzz targets share: the game as it stands after a new player's start, offline and headless.
namespace fuzz {

/// Made once, on the first call, and kept until the process ends. Its saves go to a temporary folder of its own, which
/// goes with it. Quiet once it has started, unless `logs` is set: the game logs a damaged input at every try.
class FuzzGame {
 public:
  static FuzzGame& Get(bool logs = false);

  FuzzGame(const FuzzGame&) = delete;
  FuzzGame& operator=(const FuzzGame&) = delete;
  ~FuzzGame();

  const std::string& DataDirectory() const { return dataDirectory; }
  void Step(int frames = 1);

 private:
  explicit FuzzGame(bool logs);

  std::string dataDirectory;
  std::unique_ptr<engine::Engine> engine;
};

}  // namespace fuzz
