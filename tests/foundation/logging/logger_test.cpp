#include "foundation/logging/logger.h"

#include "support/engine_test.h"

namespace foundation {

class NetworkProbe {};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoggerTest : public EngineTest {
 protected:
  ~LoggerTest() override { EngineLogger::Configure(); }

  const EngineLogger logger{typeid(NetworkProbe)};
};

TEST_F(LoggerTest, WritesOnlyErrorsByDefault) {
  logger.Warn("quiet");
  logger.Error("x {0} {1}", 5, "{braces}");
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre("Error|foundation::NetworkProbe|x 5 {braces}"));
}

TEST_F(LoggerTest, TheFilterMatchesTheClassNameExactly) {
  EngineLogger::Configure(EngineLogger::LogLevel::Trace, "Network");
  logger.Warn("heard");
  logger.Fatal(std::runtime_error("bare"));
  EngineLogger::Configure(EngineLogger::LogLevel::Trace, "network");
  logger.Warn("unheard");
  logger.Error(std::runtime_error("unheard"));
  EXPECT_THAT(TakeWarnings(), ElementsAre("Warn|foundation::NetworkProbe|heard"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::AllOf(testing::HasSubstr("bare"), testing::Not(testing::HasSubstr("|")))));
}

}  // namespace
}  // namespace foundation
