#pragma once

#include <memory>

#include "foundation/binding/model/bindable.h"

namespace shell {

/// For a bare start screen, which only loads the hub under a progress bar.
class StartLogin : public BindableBehaviour {
 public:
  static void Describe(Type<StartLogin>& type);

  float Progress() const { return progress; }

 private:
  void OnStart() override;
  void OnFrame() override;

  float progress = 0;
  std::shared_ptr<AsyncOperation> async;
};

}  // namespace shell
