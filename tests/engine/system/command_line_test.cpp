#include "engine/system/command_line.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

std::optional<Vec2> ReadSize(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "program");
  CommandLine commandLine(static_cast<int>(arguments.size()), arguments.data());
  const std::optional<Vec2> size = commandLine.TakeSize("--size");
  commandLine.TakeRest(1);
  return size;
}

TEST(CommandLineTest, OptionsComeInAnyPlaceAndNothingMalformedPasses) {
  EXPECT_EQ(ReadSize({"-", "--size", "800x600"}), Vec2(800, 600));
  EXPECT_EQ(ReadSize({"script"}), std::nullopt);
  const std::vector<const char*> malformed[] = {
      {}, {"a", "b"}, {"--sise"}, {"a", "--size"}, {"a", "--size", "800"}, {"a", "--size", "800x-600"}};
  for (const auto& arguments : malformed) EXPECT_THROW(ReadSize(arguments), UsageError);
}

}  // namespace
}  // namespace engine
