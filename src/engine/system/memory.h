#pragma once

namespace engine {

/// Gives the heap's free pages back to the system, where the allocator keeps them otherwise. A scene change frees a
/// whole floor at once, and a phone's system counts what the game holds, free or not, when it looks for a process to
/// end. It takes a few milliseconds, so it belongs to a moment that has a pause anyway.
void ReturnFreeMemory();

}  // namespace engine
