/*
 * Tests the rules that Event and ConcurrentEvent share through one typed test, then the points
 * where they differ. Voices write into one common string, so the order of calls can be read from
 * it, while Ears only add up numbers. Event logs a listener's exception and goes on;
 * ConcurrentEvent lets it out of Raise. The threaded test leaves its changes to two visitor
 * threads while the main thread raises.
 */
#include "engine/core/event.h"

#include <thread>

#include "engine/core/concurrent_event.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// The sum equals the number of calls when the event is raised with 1.
struct Ear : Object {
  void Hear(int value) { heard += value; }
  int heard = 0;
};

/// Writes what it hears after its name.
struct Voice : Object {
  explicit Voice(std::string name, std::string* heard) : name(std::move(name)), heard(heard) {}
  void Hear(int value) { *heard += name + std::to_string(value) + " "; }
  void Echo() { *heard += name + "* "; }
  std::string name;
  // Not owned: the string is shared by the voices of a test and must outlive them.
  std::string* heard;
};

// Both kinds of event keep their listeners alike; they differ in how a change is made, and in what a listener's
// exception does, which the tests below this one take apart.
template <class AnyEvent>
class AnyEventTest : public EngineTest {};
using BothKinds = testing::Types<Event<int>, ConcurrentEvent<int>>;
TYPED_TEST_SUITE(AnyEventTest, BothKinds);

// Follows one event through a chain of changes, so each expected text depends on the steps before
// it.
TYPED_TEST(AnyEventTest, ListenersAreCalledInOrderTakenOffFromTheEndAndChangedForTheNextRaiseOnly) {
  TypeParam event;
  std::string heard;
  event.Raise(0);
  EXPECT_FALSE(event.HasListeners());

  Voice a("a", &heard), b("b", &heard), c("c", &heard);
  event.Add(&a, &Voice::Hear);
  event.Add(&b, &Voice::Hear);
  event.Add(&a, &Voice::Hear);
  event.Add(&a, &Voice::Echo);
  // Takes off the later of a's two Hear listeners. Taking the first would give "b1 a1 a* "
  // instead.
  event.Remove(&a, &Voice::Hear);
  event.Remove(&c, &Voice::Hear);
  event.Raise(1);
  EXPECT_EQ(heard, "a1 b1 a* ");

  heard.clear();
  // Changes the event from within a raise. In raise 2 the new Echo stays silent, and in raise 3 b
  // is gone and c* appears.
  event.Add(&c, [&](int value) {
    c.Hear(value);
    event.Remove(&b, &Voice::Hear);
    event.Add(&c, &Voice::Echo);
  });
  event.Raise(2);
  EXPECT_EQ(heard, "a2 b2 a* c2 ");
  heard.clear();
  event.Raise(3);
  EXPECT_EQ(heard, "a3 a* c3 c* ");

  heard.clear();
  // Takes off the lambda and also the Echoes it added in raises 2 and 3.
  event.RemoveAll(&c);
  {
    // The voice dies at the end of this scope with its listener still in the event, which must
    // then pass over it.
    Voice gone("gone", &heard);
    event.Add(&gone, &Voice::Hear);
  }
  // A copy starts without listeners, so raising it with 4 writes nothing.
  TypeParam copy = event;
  copy.Raise(4);
  event.Raise(5);
  EXPECT_EQ(heard, "a5 a* ") << "a copy took listeners, or a dead one was called";
  event.RemoveAll(&a);
  EXPECT_FALSE(event.HasListeners()) << "only a dead listener is left";
  event.Add(&b, &Voice::Hear);
  // Drops b before it could hear the 6, so the text stays as it was.
  event.Clear();
  event.Raise(6);
  EXPECT_EQ(heard, "a5 a* ");
}

using EventTest = EngineTest;

TEST_F(EventTest, AListenerThatThrowsIsLoggedAndTheNextOneIsCalled) {
  Event<int> event;
  Ear refuser, last;
  event.Add(&refuser, [](int) { throw std::runtime_error("refused"); });
  event.Add(&last, &Ear::Hear);
  EXPECT_NO_THROW(event.Raise(1));
  EXPECT_EQ(last.heard, 1);
  // The exception does not reach the caller, but its text is found among the logged errors.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("refused")));
}

using ConcurrentEventTest = EngineTest;

TEST_F(ConcurrentEventTest, ListenersComeAndGoOnOtherThreadsWhileTheMainThreadRaises) {
  ConcurrentEvent<int> event;
  Ear steady;
  std::array<Ear, 2> visitors;
  // An object's first handle is made on the main thread.
  const std::array lifelines{Lifeline(&steady), Lifeline(&visitors[0]), Lifeline(&visitors[1])};
  event.Add(&steady, &Ear::Hear);
  std::atomic<int> running = 2;
  const auto visit = [&](Ear* visitor) {
    for (int round = 0; round < 2000; ++round) {
      event.Add(visitor, &Ear::Hear);
      event.Add(visitor, [visitor](int value) { visitor->Hear(value); });
      // Removes the member listener only; the lambda stays until a RemoveAll.
      event.Remove(visitor, &Ear::Hear);
      if (round % 2 == 0) event.RemoveAll(visitor);
      event.Remove(visitor, &Ear::Hear);
    }
    event.RemoveAll(visitor);
    --running;
  };
  std::thread first(visit, &visitors[0]);
  std::thread second(visit, &visitors[1]);
  int raises = 0;
  // Goes on until both visitors have counted themselves out, and counts each raise for the
  // comparison below.
  for (; running > 0; ++raises) event.Raise(1);
  first.join();
  second.join();

  EXPECT_EQ(steady.heard, raises) << "A change lost the listener that nobody touched";
  const int visits = visitors[0].heard + visitors[1].heard;
  // With both threads joined and their listeners removed, this raise may reach steady alone.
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
  event.Remove(&first, &Ear::Hear);
  event.Remove(&last, &Ear::Hear);
  event.Add(&last, &Ear::Hear);
  EXPECT_THROW(event.Raise(1), std::runtime_error);
  // The raise stops at refuser: first has heard 1 and last, standing behind it, nothing.
  EXPECT_EQ(std::tuple(first.heard, last.heard), std::tuple(1, 0));

  event.RemoveAll(&refuser);
  event.Raise(10);
  EXPECT_EQ(std::tuple(first.heard, last.heard), std::tuple(11, 10));
}

}  // namespace
}  // namespace engine
