#pragma once

#include <string>

#include "foundation/namespaces.h"

namespace bosses {

/// On a boss that has a fight music of its own, in place of the director's.
class BossTheme : public Component {
 public:
  static void Describe(Type<BossTheme>& type);

  const std::string& BgmName() const { return bgmName; }

 private:
  std::string bgmName;
};

}  // namespace bosses
