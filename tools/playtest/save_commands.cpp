// Reading the save files on the disk, as the next launch would find them.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <thread>

#include "command.h"
#include "engine/core/text.h"
#include "engine/reflect/enum.h"
#include "engine/system/files.h"
#include "server/saves/save_helper.h"
#include "server/saves/save_writer.h"
#include "touch.h"

namespace playtest {
namespace {

constexpr char kEachMember[] = "*";

std::string Shown(const Json& value) { return value.IsText() ? value.AsText() : value.Dump(); }

std::string Follow(const Json& start, std::span<const std::string> steps);

/// "*" reads the rest of the path from each member of an object or each item of a list, and lists what it finds.
std::string FollowEach(const Json& container, std::span<const std::string> steps) {
  std::vector<std::string> texts;
  if (container.IsArray()) {
    for (const Json& item : container.AsArray()) texts.push_back(Follow(item, steps));
  } else if (container.IsObject()) {
    for (const auto& [name, member] : container.AsObject()) texts.push_back(Follow(member, steps));
  } else {
    throw Failure(fmt::format("{} has no members", Shown(container)));
  }
  return fmt::format("[{}]", fmt::join(texts, ", "));
}

/// A member that the file lacks reads "missing": saves leave out what is at its default.
std::string Follow(const Json& start, std::span<const std::string> steps) {
  const Json* value = &start;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] == kEachMember) return FollowEach(*value, steps.subspan(i + 1));
    value = value->IsObject() ? value->Find(steps[i]) : nullptr;
    if (!value) return "missing";
  }
  return Shown(*value);
}

/// Null while the file cannot be read, as between the writes of a pass.
std::optional<std::string> ReadSaved(const Playtest& playtest, const std::string& path) {
  const std::vector<std::string> steps = Text::Split(path, '.');
  const std::optional<server::SaveFile> file = ParseEnum<server::SaveFile>(steps.front());
  if (!file) throw Failure("a path begins with a save file: Player, Inventory, State, Version or Metadata");
  const auto cipher = server::EncryptionService::Cipher();
  if (!cipher) throw Failure("the game has no cipher for its saves");
  std::optional<std::string> found;
  server::SaveHelper::ReadText(
      server::PathOf(playtest.Settings().dataDirectory, *file), *cipher,
      [&](const std::string& text) { found = Follow(Json::Parse(text), std::span(steps).subspan(1)); });
  return found;
}

/// The game's clock runs far ahead of the save thread's disk, so a pass handed over in time may still be on its way.
bool AwaitWriter(FunctionRef<bool()> holds) {
  constexpr auto kPatience = std::chrono::seconds(20);
  constexpr auto kPoll = std::chrono::milliseconds(20);
  for (const auto end = std::chrono::steady_clock::now() + kPatience; std::chrono::steady_clock::now() < end;) {
    if (holds()) return true;
    std::this_thread::sleep_for(kPoll);
  }
  return holds();
}

void UntilSaved(Playtest& playtest, const Arguments& arguments) {
  std::optional<std::string> text;
  const auto holds = [&] {
    text = ReadSaved(playtest, arguments[0]);
    return text && MatchesText(*text, arguments[1]);
  };
  if (playtest.RunUntil(holds) || AwaitWriter(holds)) return;
  throw Failure(text ? fmt::format("the file holds \"{}\"", *text) : "the file cannot be read");
}

/// What a worn-out flash page or a half-finished copy leaves: bytes that are no save file.
void DamageSave(Playtest& playtest, const Arguments& arguments) {
  const std::optional<server::SaveFile> file = ParseEnum<server::SaveFile>(arguments[0]);
  if (!file) throw Failure("a save file is Player, Inventory, State, Version or Metadata");
  playtest.Quit();
  const std::string path = server::PathOf(playtest.Settings().dataDirectory, *file);
  for (const std::string& damaged : {path, server::SaveHelper::GetBackupPath(path)}) {
    Files::WriteAtomically(damaged, "these bytes are no save file");
  }
  playtest.Launch();
}

/// Nothing new can be made on the disk, as on a phone whose storage has filled up.
void FillDisk(Playtest&, const Arguments&) {
  Files::SetWriteWatcher([](std::string_view step, const std::string&) {
    if (step == "create") throw FileError("No space left on device");
  });
}

void FreeDisk(Playtest&, const Arguments&) { Files::SetWriteWatcher(nullptr); }

void ExpectErrors(Playtest& playtest, const Arguments& arguments) {
  const std::optional<int> count = Text::ParseInt(arguments[0]);
  if (!count || *count < 0) throw Failure("errors needs a whole number");
  playtest.ExpectErrors(*count);
}

const Commands kCommands{
    {"until saved FILE.Path VALUE",
     "run until the save file on the disk holds that, as in State.DailyMissionItems.*.State; a member left out "
     "reads missing",
     UntilSaved},
    {"damage save FILE", "quit, write junk over that save file and its backup, and launch again", DamageSave},
    {"disk full", "from now on nothing new can be written to the disk", FillDisk},
    {"disk free", "the disk has room again", FreeDisk},
    {"errors COUNT", "pass only if the game logs that many error lines in all, as a damaged save makes it",
     ExpectErrors, false},
};

}  // namespace
}  // namespace playtest
