#include "tools/plot/plot.h"

#include <gtest/gtest.h>

namespace scenario::tools {
namespace {

TEST(NiceStep, OneTwoOrFiveTimesAPowerOfTenWithinTheTicks) {
  const struct {
    double span;
    int max_ticks;
    double step;
  } cases[] = {
      {103.0, 10, 20.0},  // the built-in route in km: 10.3 steps of 10 are too many
      {100.0, 10, 10.0},  // exactly ten intervals fit
      {1000.0, 20, 50.0},
      {0.75, 10, 0.1},
      {7.0, 20, 0.5},
      {0.0, 10, 1.0},  // nothing to divide: any step, never 0
      {-5.0, 10, 1.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(nice_step(c.span, c.max_ticks), c.step) << c.span << "/" << c.max_ticks;
}

}  // namespace
}  // namespace scenario::tools
