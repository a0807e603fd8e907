#pragma once

#include "foundation/binding/model/bindable.h"

namespace shell {

/// A source whose one value changes every frame, for trying bindings on a screen.
class TestViewModel : public BindableBehaviour {
 public:
  static void Describe(Type<TestViewModel>& type);

  int RandomText() const { return randomText; }

 private:
  void OnFrame() override;

  int randomText = 1;
};

}  // namespace shell
