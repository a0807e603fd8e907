// Plays the real game from a script, without a display.
#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "command.h"
#include "data/texts/localization.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/system/command_line.h"
#include "engine/system/files.h"

namespace playtest {
namespace {

// Reads the command line, plays one script against the game and tells the outcome by the exit
// code. Options are taken off the command line one by one, and what remains must be the script's
// name. Run then builds the Playtest, hands it the measuring options, and RunScript feeds it the
// lines until one fails. The game is quit and a summary printed whether or not the script got to
// its end.
constexpr std::string_view kUsage = R"(Usage: wyrmvale-playtest [OPTION]... SCRIPT
  --data-dir DIR    keep the saves in DIR (default: a new folder, removed afterwards)
  --seed N          the seed of all randomness (default: 1)
  --clock ISO-TIME  the wall clock at launch, such as 2025-06-02T12:00:00
  --size WxH        the screen (default: 1280x720)
  --safe-insets LEFT,TOP,RIGHT,BOTTOM  pixels at each edge that a phone's notch or corners cover, such as 88,0,88,24
  --scene NAME      the first scene (default: Start)
  --language CODE   the device's language, such as zh-CN (default: en-US)
  --choose-language NAME  before the script, the language that the player picks in the settings, such as JPN
  --frame-rate N    frames a second of the stepped clock (default: 60)
  --draw-every N    draw a picture every N frames, as a window draws every one, so that what drawing holds is measured
  --profile-step N  run step N (as the summary counts them) inside ProfiledFrame alone, so that a profiler can collect
                    that frame by itself: valgrind --tool=callgrind --toggle-collect='*ProfiledFrame*', where
                    --instr-atstart=no reaches a late step several times sooner, the step switching the instrumentation
                    on for itself; its span on the monotonic clock is printed, to cut a profile of
                    `perf record -k CLOCK_MONOTONIC` to it
  --frames-over MS  tell on standard error of each playing frame longer than MS milliseconds, with its step and scene
  --window          show the game in a window of the desktop, whose keys and pointer play it beside the script; time
                    still goes a frame at a time, however slowly the frames are drawn (the seed is the machine's own)
  -h, --help        show this text and the commands
SCRIPT, or standard input for "-", has one command a line:
)";

HeadlessHost::Settings ReadSettings(CommandLine& commandLine) {
  // Starts from the host's own defaults; an option that is left out keeps the value already here.
  HeadlessHost::Settings settings;
  settings.dataDirectory = commandLine.TakeValue("--data-dir").value_or("");
  settings.screenSize = commandLine.TakeSize("--size").value_or(settings.screenSize);
  settings.safeInsets = commandLine.TakeInsets("--safe-insets").value_or(settings.safeInsets);
  settings.language = commandLine.TakeValue("--language").value_or(settings.language);
  // Every other language shows English, as en-US does; one that the game has no texts in is most likely a slip.
  if (!data::TextLanguageOfLocale(settings.language)) {
    throw UsageError(fmt::format("--language {} names no language that the game has texts in, such as en-US or zh-CN",
                                 settings.language));
  }
  if (const std::optional<std::string> text = commandLine.TakeValue("--seed")) {
    const std::optional<int64_t> seed = Text::ParseInt64(*text);
    if (!seed) throw UsageError("--seed needs a whole number");
    settings.seed = *seed;
  }
  if (const std::optional<std::string> text = commandLine.TakeValue("--frame-rate")) {
    const std::optional<int64_t> rate = Text::ParseInt64(*text);
    // The lower bound rules out a division by zero below; the range allows frames from 1 ms to 1
    // s.
    if (!rate || *rate < 1 || *rate > 1000) throw UsageError("--frame-rate needs a whole number from 1 to 1000");
    settings.frameSeconds = 1.0 / static_cast<double>(*rate);
  }
  if (const std::optional<std::string> text = commandLine.TakeValue("--clock")) {
    const std::optional<DateTime> clock = DateTime::Parse(*text);
    if (!clock) throw UsageError("--clock needs a time such as 2025-06-02T12:00:00");
    settings.clock = *clock;
  }
  return settings;
}

int ReadDrawEvery(CommandLine& commandLine) {
  const std::optional<std::string> text = commandLine.TakeValue("--draw-every");
  // Zero stands for "not asked for", which no accepted value can be, as they start at 1.
  if (!text) return 0;
  const std::optional<int64_t> frames = Text::ParseInt64(*text);
  if (!frames || *frames < 1 || *frames > 1000000)
    throw UsageError("--draw-every needs a whole number from 1 to 1000000");
  // The limit checked above keeps this narrowing from losing anything.
  return static_cast<int>(*frames);
}

int64_t ReadProfileStep(CommandLine& commandLine) {
  const std::optional<std::string> text = commandLine.TakeValue("--profile-step");
  // Here 0 is a real step, so a negative number has to mark the option's absence.
  if (!text) return -1;
  const std::optional<int64_t> step = Text::ParseInt64(*text);
  if (!step || *step < 0) throw UsageError("--profile-step needs a whole number, 0 or more");
  return *step;
}

double ReadFramesOver(CommandLine& commandLine) {
  const std::optional<std::string> text = commandLine.TakeValue("--frames-over");
  if (!text) return -1;
  const std::optional<double> milliseconds = Text::ParseDouble(*text);
  // Written as a negated comparison so that NaN is refused too, for which "less than 0" would be
  // false.
  if (!milliseconds || !(*milliseconds >= 0))
    throw UsageError("--frames-over needs a number of milliseconds, 0 or more");
  return *milliseconds;
}

/// Stops at the first command that fails. The first line may come from the command line.
bool RunScript(Playtest& playtest, std::istream& script, const std::string& name, std::string line) {
  int number = 0;
  try {
    if (!line.empty()) Commands::Run(playtest, line);
    while (std::getline(script, line)) {
      ++number;
      Commands::Run(playtest, line);
      // Sends out each command's output at once, so that it keeps its place before a later message
      // on standard error, even through a pipe.
      std::fflush(stdout);
    }
    // Reached only when every command succeeded; being inside the try, a launch that throws fails
    // the script as well.
    playtest.Launch();
    return true;
  } catch (const std::exception& error) {
    // The variable still holds the command that threw, so the message can quote it.
    fmt::print(stderr, "{}:{}: {}: {}\n", name, number, line, error.what());
    return false;
  }
}

bool Run(CommandLine& commandLine) {
  HeadlessHost::Settings settings = ReadSettings(commandLine);
  const std::string firstScene = commandLine.TakeValue("--scene").value_or("Start");
  const std::optional<std::string> language = commandLine.TakeValue("--choose-language");
  const int drawEvery = ReadDrawEvery(commandLine);
  const int64_t profileStep = ReadProfileStep(commandLine);
  const double framesOver = ReadFramesOver(commandLine);
  const bool inWindow = commandLine.TakeFlag("--window");
  // Has to come after every option is taken, as it expects just the script's name to be left.
  const std::string name = commandLine.TakeRest(1).front();
  std::ifstream file(name);
  // Opening a directory as a stream can succeed on Linux and fail only on reading, hence the
  // separate check. For "-" the stream's state does not matter, as standard input is read instead.
  if (name != "-" && (!file || Files::IsDirectory(name))) throw UsageError("cannot read " + name);

  // Noted before the next line fills in a temporary path; afterwards the two cases could not be
  // told apart, and the player's own folder must not be removed at the end.
  const bool keepsData = !settings.dataDirectory.empty();
  if (!keepsData) settings.dataDirectory = Files::CreateTemporaryDirectory();
  Files::CreateDirectories(settings.dataDirectory);

  Playtest playtest(settings, firstScene, inWindow);
  // These are set before the script runs, as its first command may already play frames.
  playtest.DrawEvery(drawEvery);
  playtest.ProfileStep(profileStep);
  playtest.ReportFramesOver(framesOver);
  const bool completed =
      RunScript(playtest, name == "-" ? std::cin : file, name, language ? "language " + *language : "");
  playtest.Quit();
  // Only after quitting, so that the game no longer uses the folder when it goes.
  if (!keepsData) Files::Remove(settings.dataDirectory);
  fmt::print("{}\n", playtest.Summary().Dump());
  // The counts must be equal, so an expected error that never came fails the run too: two expected
  // and one logged gives exit code 1.
  return completed && Log::ErrorCount() == playtest.ExpectedErrors();
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
  try {
    engine::CommandLine commandLine(argc, argv);
    // Exit code 0 means that the script passed, 1 that it failed or the logged errors did not
    // match, and 2, below, that an exception such as a bad option got out of Run.
    if (!commandLine.TakeHelp()) return playtest::Run(commandLine) ? 0 : 1;
    fmt::print("{}{}", playtest::kUsage, playtest::Commands::Help());
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "wyrmvale-playtest: {} (see --help)\n", error.what());
    return 2;
  }
}
