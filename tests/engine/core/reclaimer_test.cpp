/*
 * Tests on which thread Reclaimer::Free destroys a vector's elements. Counted notes each
 * destruction and its thread in static fields, which the tests share and set back before use. With
 * the engine running a large block goes to another thread; without a Reclaimer everything happens
 * on the caller's.
 */
#include "engine/core/reclaimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/engine_test.h"

namespace engine {
namespace {

/// Records the thread that destroyed the last one of its kind.
struct Counted {
  static inline std::atomic<int> destroyed = 0;
  static inline std::atomic<std::thread::id> destroyer;
  ~Counted() {
    ++destroyed;
    destroyer = std::this_thread::get_id();
  }
  char padding[64] = {};
};

class ReclaimerTest : public EngineTest {};

TEST_F(ReclaimerTest, ALargeBlockIsFreedOnItsThreadAndASmallOneAtOnce) {
  // The first count is the smallest whose bytes exceed kLargeBytes.
  const struct {
    size_t count;
    bool elsewhere;
  } cases[] = {{Reclaimer::kLargeBytes / sizeof(Counted) + 1, true}, {16, false}};
  for (const auto& [count, elsewhere] : cases) {
    SCOPED_TRACE(count);
    Counted::destroyed = 0;
    Counted::destroyer = std::thread::id();
    std::vector<Counted> storage(count);
    Reclaimer::Free(storage);
    EXPECT_TRUE(storage.empty());
    EXPECT_EQ(storage.capacity(), 0u);
    // The large block may still be in the other thread's hands, so its count is read only after
    // this.
    Reclaimer::Instance().Settle();
    EXPECT_EQ(Counted::destroyed, static_cast<int>(count));
    EXPECT_EQ(Counted::destroyer != std::this_thread::get_id(), elsewhere);
  }
}

// Uses no engine fixture, and first makes sure that no Reclaimer exists.
TEST(ReclaimerWithoutEngine, FreesInPlace) {
  ASSERT_EQ(Reclaimer::Existing(), nullptr);
  Counted::destroyed = 0;
  std::vector<Counted> storage(Reclaimer::kLargeBytes / sizeof(Counted) + 1);
  // Taken before Free, which may leave the vector empty.
  const size_t count = storage.size();
  Reclaimer::Free(storage);
  EXPECT_EQ(Counted::destroyed, static_cast<int>(count));
  EXPECT_EQ(Counted::destroyer.load(), std::this_thread::get_id());
}

}  // namespace
}  // namespace engine
