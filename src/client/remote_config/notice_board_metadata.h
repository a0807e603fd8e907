#pragma once

#include <cstdint>

#include "client/remote_config/master_server.h"

namespace client {

/// When the operator's notice was last shown. It is kept beside the save files, in their form.
struct NoticeBoardMetadata {
  static void Describe(Type<NoticeBoardMetadata>& type);
  /// Tells whether the notice is due at this start, and if so stores that it was shown.
  static bool ClaimShowing(NoticePushType pushType, int64_t version);

  DateTime lastViewTime;
  int viewCount = 0;
  int64_t noticeVersion = 0;

 private:
  bool IsDue(NoticePushType pushType, int64_t version) const;
  void CountView(NoticePushType pushType, int64_t version);
};

}  // namespace client
