/*
 * Turns a line of a script into a call: the line is split into words, the commands are tried in
 * the order of their usage texts, and the first whose name fits runs with the words left over. The
 * constructors of Commands and Readings fill two tables, which keep only views of the names and
 * texts, so these must live as long as the tables are used. A line that is blank or only a comment
 * does nothing.
 */
#include "command.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>

#include "engine/core/text.h"

namespace playtest {
namespace {

// Built at first use, because static objects in other files register here before main, in no fixed
// order.
std::map<std::string_view, Command>& Table() {
  static std::map<std::string_view, Command> table;
  return table;
}

std::map<std::string_view, Readings::Read>& ReadingTable() {
  static std::map<std::string_view, Readings::Read> table;
  return table;
}

std::vector<std::string> Words(std::string_view line) {
  std::istringstream stream{std::string(line)};
  std::vector<std::string> words;
  // Only a "#" that starts a word is looked for, so "a#b" stays whole and a quoted "#a" is kept.
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
  return words;
}

/// Nothing when the words are another command's.
std::optional<Arguments> Match(const Command& command, const std::vector<std::string>& words) {
  const std::vector<std::string> usage = Words(command.usage);
  // The name ends at the first usage word with a capital: "wound SHARE" gives the name "wound".
  const auto nameEnd = std::ranges::find_if(usage, [](const auto& word) { return word != Text::ToLower(word); });
  const auto [unmatched, rest] = std::mismatch(usage.begin(), nameEnd, words.begin(), words.end());
  if (unmatched != nameEnd) return std::nullopt;

  // Each "[" lets one word be missing: "call SOURCE.Member [ARGUMENT] [ARGUMENT]" takes two to
  // four words. The name has matched by now, so a wrong count throws instead of trying other
  // commands.
  const size_t optional = std::ranges::count(command.usage, '[');
  if (words.size() > usage.size() || words.size() + optional < usage.size()) {
    throw Failure(fmt::format("usage: {}", command.usage));
  }
  return Arguments(std::vector(rest, words.end()));
}

}  // namespace

float Arguments::Number(size_t index, float fallback) const {
  if (index >= words.size()) return fallback;
  const std::optional<float> number = Text::ParseFloat(words[index]);
  // A NaN would slip past the check for negative values in Seconds.
  if (!number || !std::isfinite(*number)) throw Failure(words[index] + " is no number");
  return *number;
}

float Arguments::Seconds(size_t index, float fallback) const {
  const float seconds = Number(index, fallback);
  if (seconds < 0) throw Failure("time does not run backwards");
  return seconds;
}

Commands::Commands(std::initializer_list<Command> commands) {
  for (const Command& command : commands) Table().emplace(command.usage, command);
}

void Commands::Run(Playtest& playtest, std::string_view line) {
  const std::vector<std::string> words = Words(line);
  if (words.empty()) return;
  for (const auto& [usage, command] : Table()) {
    if (const std::optional<Arguments> arguments = Match(command, words)) {
      // Launching waits for a match, so a mistyped line fails without starting the game.
      if (command.launches) playtest.Launch();
      return command.run(playtest, *arguments);
    }
  }
  throw Failure("there is no such command");
}

Readings::Readings(std::initializer_list<std::pair<std::string_view, Read>> readings) {
  for (const auto& [name, read] : readings) ReadingTable().emplace(name, read);
}

std::optional<Value> Readings::Find(std::string_view name) {
  const auto found = ReadingTable().find(name);
  if (found == ReadingTable().end()) return std::nullopt;
  return found->second();
}

std::string Commands::Help() {
  std::string help;
  for (const auto& [usage, command] : Table()) help += fmt::format("  {:32}{}\n", usage, command.help);
  std::vector<std::string_view> readings;
  for (const auto& [name, read] : ReadingTable()) readings.push_back(name);
  help += fmt::format("A path may begin with a source's name, or with one of: {}\n", fmt::join(readings, ", "));
  return help;
}

}  // namespace playtest
