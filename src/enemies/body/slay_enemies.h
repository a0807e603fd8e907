#pragma once

// A way past a room's fight without playing it, for tests and tools.
namespace enemies {

/// Takes all health from each living enemy, whatever shields it.
void SlayEnemies();

}  // namespace enemies
