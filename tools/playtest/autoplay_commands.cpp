// A bot that plays whole runs.
#include "autoplay.h"
#include "command.h"
#include "engine/core/text.h"

namespace playtest {
namespace {

// Expects the word to begin with the name and an equals sign, which the + 1 skips: "runs=12" with
// "runs" parses "12". Zero is refused, since the limits in Options read it as no limit.
int Count(const std::string& word, std::string_view name) {
  const std::optional<int> count = Text::ParseInt(word.substr(name.size() + 1));
  if (!count || *count < 1) throw Failure(word + " needs a whole number above 0");
  return *count;
}

Autoplay::Options ReadOptions(const Arguments& arguments) {
  Autoplay::Options options;
  for (size_t i = 0; i < arguments.Count(); ++i) {
    const std::string& word = arguments[i];
    if (word == "assist") {
      options.assist = true;
    } else if (word.starts_with("runs=")) {
      options.runs = Count(word, "runs");
    } else if (word.starts_with("floors=")) {
      options.floors = Count(word, "floors");
    } else if (word.starts_with("seconds=")) {
      options.seconds = Count(word, "seconds");
    } else if (word.starts_with("fights=")) {
      options.fights = Count(word, "fights");
    } else if (word.starts_with("cards=")) {
      // Empty pieces are dropped, so "cards=A||B" hunts for A and B.
      options.cards = Text::SplitSkippingEmpty(word.substr(std::string_view("cards=").size()), '|');
    } else {
      throw Failure("there is no option " + word);
    }
  }
  return options;
}

void Play(Playtest& playtest, const Arguments& arguments) {
  // The options are read outside the try, so a bad one fails before there is any play to report
  // on.
  Autoplay bot(playtest, ReadOptions(arguments));
  try {
    bot.Play();
  } catch (...) {
    // A run that fails still reports its counts, and the rethrow keeps the command a failure.
    bot.Report();
    throw;
  }
  bot.Report();
}

// Match allows one word for each bracketed one, so a fourth option on a line is refused.
const Commands kCommands{
    {"autoplay [OPTION] [OPTION] [OPTION]",
     "play on as a player would, until runs=N are over (1 at first) or floors=N are behind, fights=N have begun, or "
     "seconds=N of play have passed; cards=A|B hunts, within those runs, until the hero is home with one of those "
     "skill cards; assist keeps "
     "the health, energy and hearts full",
     Play},
};

}  // namespace
}  // namespace playtest
