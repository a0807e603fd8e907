/*
 * Tests ConcurrentEvent with changes made during raises and with a listener that throws. Two
 * threads add and remove listeners of their own while the main thread raises, and the sums kept by
 * each Ear show afterwards whether a change was lost.
 */
#include "engine/core/concurrent_event.h"

#include <thread>

#include "support/engine_test.h"

namespace engine {
namespace {

// Adds up what it hears, so raising with 1 counts the calls.
struct Ear : Object {
  void Hear(int value) { heard += value; }
  int heard = 0;
};

using ConcurrentEventTest = EngineTest;

TEST_F(ConcurrentEventTest, ListenersComeAndGoOnOtherThreadsWhileTheMainThreadRaises) {
  ConcurrentEvent<int> event;
  Ear steady;
  std::array<Ear, 2> visitors;
  // An object's first handle is made on the main thread.
  const std::array lifelines{Lifeline(&steady), Lifeline(&visitors[0]), Lifeline(&visitors[1])};
  event.Add(&steady, &Ear::Hear);
  // Set before either thread starts, so the raising loop cannot see zero until both visitors are
  // done.
  std::atomic<int> running = 2;
  const auto visit = [&](Ear* visitor) {
    for (int round = 0; round < 2000; ++round) {
      event.Add(visitor, &Ear::Hear);
      event.Add(visitor, [visitor](int value) { visitor->Hear(value); });
      event.Remove(visitor, &Ear::Hear);
      // An odd round leaves the lambda behind, as Remove names only Hear; the next even round
      // clears it.
      if (round % 2 == 0) event.RemoveAll(visitor);
      event.Remove(visitor, &Ear::Hear);
    }
    event.RemoveAll(visitor);
    --running;
  };
  std::thread first(visit, &visitors[0]);
  std::thread second(visit, &visitors[1]);
  int raises = 0;
  for (; running > 0; ++raises) event.Raise(1);
  first.join();
  second.join();

  EXPECT_EQ(steady.heard, raises) << "A change lost the listener that nobody touched";
  // Read after both joins, when each visitor has taken off everything it added.
  const int visits = visitors[0].heard + visitors[1].heard;
  event.Raise(1);
  EXPECT_EQ(visitors[0].heard + visitors[1].heard, visits) << "A removal was lost";
  EXPECT_EQ(steady.heard, raises + 1);
}

TEST_F(ConcurrentEventTest, AListenerThatThrowsEndsTheRaiseAndReachesTheRaiser) {
  ConcurrentEvent<int> event;
  Ear first, refuser, last;
  event.Add(&first, &Ear::Hear);
  event.Add(&first, &Ear::Hear);
  event.Add(&refuser, [](int) { throw std::runtime_error("refused"); });
  // Takes off one of the two equal listeners, so first hears the value once.
  event.Remove(&first, &Ear::Hear);
  // Removing what was never added must not cancel the Add that follows.
  event.Remove(&last, &Ear::Hear);
  event.Add(&last, &Ear::Hear);
  EXPECT_THROW(event.Raise(1), std::runtime_error);
  EXPECT_EQ(std::tuple(first.heard, last.heard), std::tuple(1, 0));

  event.RemoveAll(&refuser);
  event.Raise(10);
  EXPECT_EQ(std::tuple(first.heard, last.heard), std::tuple(11, 10));
}

}  // namespace
}  // namespace engine
