/*
 * Steps a number each frame and tells its binders.
 */
#include "shell/debug/test_view_model.h"

namespace shell {
namespace {

constexpr int kWrapsAt = 100;

}  // namespace

REGISTER_TYPE(TestViewModel, BindableBehaviour);

void TestViewModel::Describe(Type<TestViewModel>& type) {
  DeclareSource(type);
  type.Getters<&TestViewModel::RandomText>();
}

void TestViewModel::OnFrame() {
  // Runs from 1 to 99: 98 gives 99, then 99 gives 1.
  randomText = randomText + 1 >= kWrapsAt ? 1 : randomText + 1;
  NotifyPropertyChanged("RandomText");
}

}  // namespace shell
