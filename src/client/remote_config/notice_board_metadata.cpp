/*
 * Decides whether a notice is shown at this start, from a small record on disk. ClaimShowing loads
 * the record, asks IsDue, and if the answer is yes has CountView update the record before it is
 * saved.
 */
#include "client/remote_config/notice_board_metadata.h"

#include "engine/engine.h"
#include "foundation/time/time_utility.h"
#include "server/saves/save_helper.h"

namespace client {

void NoticeBoardMetadata::Describe(Type<NoticeBoardMetadata>& type) {
  using T = NoticeBoardMetadata;
  type.Fields<&T::lastViewTime, &T::viewCount, &T::noticeVersion>();
}

bool NoticeBoardMetadata::ClaimShowing(NoticePushType pushType, int64_t version) {
  const std::string path =
      fmt::format("{0}/{1}", Engine::Current().GetHost().DataDirectory(), "NoticeBoardMetadata.json");
  const auto stored = server::SaveHelper::Load<NoticeBoardMetadata>(path);
  // Without a stored record the defaults apply: version 0 and no views.
  NoticeBoardMetadata record = stored ? *stored : NoticeBoardMetadata();
  // Must come before CountView, which overwrites the very version and time that are compared here.
  // A notice that is not due leaves the file alone.
  if (!record.IsDue(pushType, version)) return false;
  record.CountView(pushType, version);
  // A full disk is no reason to keep the game from starting.
  Guarded(nullptr, [&] { server::SaveHelper::Save(record, path); });
  // Holds even if the save failed; the same notice can then be due again at the next start.
  return true;
}

bool NoticeBoardMetadata::IsDue(NoticePushType pushType, int64_t version) const {
  switch (pushType) {
    case NoticePushType::EnterGame:
      return true;
    case NoticePushType::EveryDay:
      // A new version is due at once, even if the old one was seen earlier the same day.
      return version != noticeVersion || !TimeUtility::IsSameDay(lastViewTime, Time::Now());
    case NoticePushType::FirstEnterGame:
      return version != noticeVersion || viewCount == 0;
    default:
      return false;
  }
}

// With EnterGame the views add up across versions: 3 views of version 4 become 4 when version 5 is
// shown.
void NoticeBoardMetadata::CountView(NoticePushType pushType, int64_t version) {
  // A new version's first view counts as none, so a FirstEnterGame notice is shown twice.
  viewCount = version == noticeVersion || pushType == NoticePushType::EnterGame ? viewCount + 1 : 0;
  noticeVersion = version;
  lastViewTime = Time::Now();
}

}  // namespace client
