#include "engine/render/enabled_drawables.h"

#include "support/engine_test.h"

namespace engine {
namespace {

/// Has nothing to draw; waits for sight when told to, as a sleeping effect does.
class Waiter : public Drawable {
 public:
  void Draw(DrawList&) override {}
  using Drawable::StopWaiting;
  using Drawable::WaitForSight;
};

using EnabledDrawablesTest = EngineTest;

/// Rows are the longest runs of two or more waiting entries on one layer, marked on their first, with a box around
/// theirs.
void ExpectRows(std::span<const EnabledDrawables::Entry> entries, int step) {
  for (size_t first = 0; first < entries.size();) {
    const EnabledDrawables::Entry& head = entries[first];
    size_t end = first + 1;
    while (head.sightBox && end < entries.size() && entries[end].sightBox && entries[end].layer == head.layer) {
      EXPECT_EQ(entries[end].rowLength, 0u) << "step " << step << ", entry " << end;
      ++end;
    }
    EXPECT_EQ(head.rowLength, end - first > 1 ? end - first : 0) << "step " << step << ", entry " << first;
    for (size_t member = first; end - first > 1 && member < end; ++member) {
      const Bounds& box = *entries[member].sightBox;
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(box.Min(), head.rowBox.Min())) &&
                  glm::all(glm::lessThanEqual(box.Max(), head.rowBox.Max())))
          << "step " << step << ", entry " << member;
    }
    first = end;
  }
}

/// The list holds the enabled ones, in the order of the tree.
void ExpectEnabled(std::span<const EnabledDrawables::Entry> entries, const std::vector<Ref<Waiter>>& waiters,
                   int step) {
  std::vector<const Drawable*> listed, enabled;
  for (const auto& entry : entries) listed.push_back(entry.drawable.Get());
  for (const Ref<Waiter>& waiter : waiters) {
    if (waiter && waiter->Enabled()) enabled.push_back(waiter.Get());
  }
  EXPECT_EQ(listed, enabled) << "step " << step;
}

// Whatever order they go in, one by one or a whole tree at once.
TEST_F(EnabledDrawablesTest, RowsStayTheLongestRunsOfWaitingOnesOnOneLayerThroughEveryChange) {
  std::vector<Ref<Waiter>> waiters;
  for (int index = 0; index < 24; ++index) waiters.push_back(Spawn("{}")->AddComponent<Waiter>());
  uint32_t state = 11;
  const auto next = [&state](uint32_t count) {
    state = state * 1664525u + 1013904223u;
    return (state >> 16) % count;
  };
  for (int step = 0; step < 600; ++step) {
    Waiter& waiter = *waiters[next(waiters.size())];
    switch (next(6)) {
      case 0:
      case 1:
        waiter.WaitForSight({Vec3(static_cast<float>(next(9))), Vec3(0.5f + next(3))});
        break;
      case 2:
        waiter.StopWaiting();
        break;
      case 3:
        waiter.Self().SetLayer(static_cast<int>(next(2)));
        break;
      case 4:
        waiter.SetEnabled(!waiter.Enabled());
        break;
      default:
        ExpectRows(EnabledDrawables::Instance().InOrder(), step);
        ExpectEnabled(EnabledDrawables::Instance().InOrder(), waiters, step);
    }
  }

  const Ref<SceneObject> tree = Spawn("{}");
  for (const Ref<Waiter>& waiter : std::span(waiters).subspan(8, 8)) waiter->Self().SetParent(*tree);
  EnabledDrawables::Instance().InOrder();
  Destroy(tree);
  Step();
  ExpectEnabled(EnabledDrawables::Instance().InOrder(), waiters, -1);
}

}  // namespace
}  // namespace engine
