/*
 * Checks that a command line is accepted only if every part of it is understood. Options are taken
 * out one by one wherever they stand, and what remains must be the expected number of arguments,
 * or a UsageError names the fault. ReadLine plays the program and sets the order of the calls.
 */
#include "engine/system/command_line.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Read {
  bool help = false;
  bool fullscreen = false;
  std::optional<Vec2> size;
  std::optional<ScreenInsets> insets;
};

/// As a program reads a command line that takes a flag, a size, the insets of a notch and one argument.
Read ReadLine(std::vector<const char*> arguments) {
  // The first entry of an argv is the program's name, not an argument.
  arguments.insert(arguments.begin(), "program");
  CommandLine commandLine(static_cast<int>(arguments.size()), arguments.data());
  // Asked first, because a line with help alone lacks the argument that TakeRest demands.
  if (commandLine.TakeHelp()) return {.help = true};
  Read read{.fullscreen = commandLine.TakeFlag("--fullscreen"),
            .size = commandLine.TakeSize("--size"),
            .insets = commandLine.TakeInsets("--safe-insets")};
  // Has to come last: options not yet taken are refused here as unknown. Since each is taken once,
  // a second "--size" is left over and gets the same message, while a lone "-" passes as an
  // argument.
  commandLine.TakeRest(1);
  return read;
}

TEST(CommandLineTest, OptionsComeInAnyPlaceAndHelpStandsAlone) {
  EXPECT_EQ(ReadLine({"-", "--size", "800x600"}).size, Vec2(800, 600));
  EXPECT_EQ(ReadLine({"script"}).size, std::nullopt);
  EXPECT_TRUE(ReadLine({"--fullscreen", "script"}).fullscreen);
  EXPECT_EQ(ReadLine({"--safe-insets", "88,0,88,24", "-"}).insets, (ScreenInsets{88, 0, 88, 24}));
  EXPECT_TRUE(ReadLine({"-h"}).help);
  EXPECT_TRUE(ReadLine({"--help"}).help);
}

TEST(CommandLineTest, NothingMalformedPassesAndTheFaultIsNamed) {
  const std::pair<std::vector<const char*>, const char*> malformed[] = {
      {{}, "an argument is missing"},
      {{"a", "b"}, "unexpected argument b"},
      {{"--sise"}, "unknown or repeated option --sise"},
      {{"-x", "ok.txt"}, "unknown or repeated option -x"},
      {{"a", "--size"}, "--size needs a value"},
      {{"a", "--size", "800"}, "--size needs a size"},
      {{"a", "--size", "800x-600"}, "--size needs a size"},
      {{"a", "--size", "800x600", "--size", "640x360"}, "unknown or repeated option --size"},
      {{"a", "--fullscreen", "--fullscreen"}, "unknown or repeated option --fullscreen"},
      {{"--help", "extra"}, "--help takes no other argument"},
      {{"a", "-h"}, "-h takes no other argument"},
      {{"a", "--safe-insets", "88,0,88"}, "--safe-insets needs four whole numbers"},
      {{"a", "--safe-insets", "88,0,88,24,1"}, "--safe-insets needs four whole numbers"},
      {{"a", "--safe-insets", "88,-4,88,24"}, "--safe-insets needs four whole numbers"},
      {{"a", "--safe-insets", "88,x,88,24"}, "--safe-insets needs four whole numbers"},
  };
  // Faults are compared as prefixes, so a message may go on after the part given here.
  for (const auto& [arguments, fault] : malformed) {
    try {
      ReadLine(arguments);
      // Reached only if nothing was thrown; without it, a malformed line that is accepted would
      // pass the test.
      ADD_FAILURE() << "taken: " << fault;
    } catch (const UsageError& error) {
      EXPECT_THAT(error.what(), testing::StartsWith(fault));
    }
  }
}

}  // namespace
}  // namespace engine
