#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Random.h"

namespace corv::platform {
namespace {

constexpr std::uint32_t kPeriod = 1u << 24;

std::vector<float> Draw(Random& random, int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Rnd());
  return values;
}

TEST(Random, EveryRunStartsWithTheSameValues) {
  Random a;
  Random b;
  const std::vector<float> first = Draw(a, 100);
  EXPECT_EQ(first, Draw(b, 100));
  EXPECT_NE(first[0], first[1]);
}

// One whole period: every value lies in [0, 1), the generator comes back to where it began,
// and the largest value, 1 - 2^-24, still keeps a range computed in double precision.
TEST(Random, AFullPeriodStaysInsideTheRanges) {
  Random random;
  const std::uint32_t start = random.State();
  float smallest = 1.0f;
  float largest = 0.0f;
  std::uint32_t steps = 0;
  do {
    const float r = random.Rnd();
    smallest = std::min(smallest, r);
    largest = std::max(largest, r);
    ++steps;
  } while (random.State() != start && steps <= kPeriod);
  EXPECT_EQ(steps, kPeriod);
  EXPECT_EQ(smallest, 0.0f);
  EXPECT_EQ(largest, 1.0f - 1.0f / 16777216.0f);
  EXPECT_EQ(std::floor(static_cast<double>(largest) * 11 + 50), 60.0);
  // The pitfall the double precision avoids.
  EXPECT_EQ(std::floor(largest * 11.0f + 50.0f), 61.0f);
}

TEST(Random, ReseedingFromTheClockChangesTheSequence) {
  Random unseeded;
  Random early;
  Random late;
  early.Randomize(36000.25);
  late.Randomize(36001.5);
  const std::vector<float> plain = Draw(unseeded, 20);
  const std::vector<float> fromEarly = Draw(early, 20);
  const std::vector<float> fromLate = Draw(late, 20);
  EXPECT_NE(fromEarly, plain);
  EXPECT_NE(fromLate, plain);
  EXPECT_NE(fromEarly, fromLate);
  Random again;
  again.Randomize(36000.25);
  EXPECT_EQ(Draw(again, 20), fromEarly);
}

}  // namespace
}  // namespace corv::platform
