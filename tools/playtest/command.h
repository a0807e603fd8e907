#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/value.h"
#include "playtest.h"

namespace playtest {

/// The words that follow a command's name.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

  const std::string& operator[](size_t index) const { return words.at(index); }
  size_t Count() const { return words.size(); }
  float Number(size_t index, float fallback = 0) const;
  /// Like Number, but never negative.
  float Seconds(size_t index, float fallback = 0) const;

 private:
  std::vector<std::string> words;
};

struct Command {
  /// Lower-case words name the command; upper-case ones are its arguments, in brackets where they may be left out.
  std::string_view usage;
  std::string_view help;
  void (*run)(Playtest&, const Arguments&);
  /// False for a command that may come before the game is launched.
  bool launches = true;
};

/// Makes commands known. Each file of commands defines one: `const Commands kCommands{{...}, {...}};`
struct Commands {
  Commands(std::initializer_list<Command> commands);

  /// Runs one line of a script. Double quotes keep words together, and "#" at the start of a word begins a comment.
  static void Run(Playtest& playtest, std::string_view line);
  static std::string Help();
};

/// Values that no bound source offers, which a path may begin with as with a source's name. Each file of readings
/// defines one: `const Readings kReadings{{"Goods", &Goods}};`
struct Readings {
  using Read = Value (*)();
  Readings(std::initializer_list<std::pair<std::string_view, Read>> readings);

  /// Nothing when no reading has that name.
  static std::optional<Value> Find(std::string_view name);
};

}  // namespace playtest
