/*
 * Checks that a guarded call turns an exception into a false result and one log line.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/guarded.h"
#include "tests/engine/core/test_support.h"

namespace pb {
namespace {

class Hooked : public Component {
  PB_COMPONENT(Hooked, Component)
};

TEST(GuardedTest, LogsWhatFailedWhereAndGoesOn) {
  test::LogCapture log;
  int described = 0;
  // The comma operator counts the call before the text is made, so the counter shows whether it
  // was asked for.
  auto where = [&] { return ++described, std::string("a listener"); };
  EXPECT_TRUE(Guarded(where, [] {}));
  EXPECT_EQ(described, 0);  // the text is built only for a failure

  EXPECT_FALSE(Guarded(where, [] { throw std::runtime_error("boom"); }));
  // An int has no what(), so the log line ends after the place.
  EXPECT_FALSE(Guarded("a callback", [] { throw 42; }));
  Engine engine;
  auto* c = engine.CreateObject("Owl")->AddComponent<Hooked>();
  EXPECT_FALSE(Guarded(*c, "OnTap", [] { throw std::logic_error("no tap"); }));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"error: Exception in a listener: boom",
                                                 "error: Exception in a callback",
                                                 "error: Exception in OnTap of Hooked on 'Owl': no tap"}));
}

}  // namespace
}  // namespace pb
