#pragma once

#include <string>

/// Puts a short report of a problem on the clipboard, and tells the player to pass it on.
namespace shell::BugReporter {

/// With the seed and the level numbers, the floor can be built again.
struct BugInfo {
  std::string tag;
  std::string detailInfo;
  int randomSeed = 0;
  int dungeonLevel = 0;
  int subDungeonLevel = 0;
};

/// For the floor being played.
void SubmitBugInfo(std::string tag, std::string detailInfo);
void SubmitBugInfo(const BugInfo& info);

}  // namespace shell::BugReporter
