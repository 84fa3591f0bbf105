// Coin arithmetic: every change of the balance saturates inside int32 and a
// purchase never takes it below 0, also on the way through a level's reward.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/process_context.h"
#include "game/core/coins.h"
#include "game/core/game_manager.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"
#include "game/game_types.h"
#include "game/salon/salon_level_screen.h"
#include "tests/support/test_host.h"

namespace {

// Checks coinsAfterAdding and spendCoins against tables of edge values, then plays a fixture level
// through to its reward with the balance almost full. The addition is tested as a plain function
// of balance and amount, while spending works on the balance in SaveData. The last test follows
// the same limit through the win panel and into the progress file.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();

TEST(Coins, AddingSaturatesAtTheEdgesOfInt32) {
  struct Case {
    int32_t balance;
    int64_t amount;
    int32_t expected;
  };
  // 2147483600 + 100 is 53 above the top and must stop there, not wrap to a negative balance.
  // Amounts are 64-bit, so with kMax + kInt64Max even a sum taken in int64 would overflow.
  for (const Case& c : {Case{700, 150, 850}, Case{2147483600, 100, kMax}, Case{kMax, 1, kMax},
                        Case{kMax - 1, 1, kMax}, Case{kMax, kInt64Max, kMax}, Case{0, kInt64Max, kMax},
                        Case{100, -30, 70}, Case{kMin, -1, kMin}, Case{0, kInt64Min, kMin},
                        Case{kMax, kInt64Min, kMin}, Case{kMin, kInt64Max, kMax}, Case{kMax, -kMax, 0}}) {
    EXPECT_EQ(coinsAfterAdding(c.balance, c.amount), c.expected) << c.balance << " + " << c.amount;
  }
}

TEST(Coins, SpendingNeverGoesBelowZero) {
  struct Case {
    int32_t balance, price;
    bool bought;
    int32_t after;
  };
  // A price equal to the balance is paid and a price of 0 counts as bought, but a negative price
  // is refused, or it would add coins. For 10 and kMin the plain difference, 2147483658, does not
  // even fit int32.
  for (const Case& c : {Case{700, 500, true, 200}, Case{500, 500, true, 0}, Case{499, 500, false, 499},
                        Case{0, 1, false, 0}, Case{0, 0, true, 0}, Case{100, -50, false, 100},
                        Case{kMax, kMax, true, 0}, Case{-10, 5, false, -10}, Case{10, kMin, false, 10}}) {
    engine::ProcessContext::reset();
    SaveData::Instance().Coins = c.balance;
    EXPECT_EQ(spendCoins(c.price), c.bought) << c.balance << " - " << c.price;
    EXPECT_EQ(SaveData::Instance().Coins, c.after) << c.balance << " - " << c.price;
  }
  engine::ProcessContext::reset();
}

// A level's reward on a balance near the top: the fixture's second level
// pays 150 and has no clock.
TEST(Coins, ALevelsRewardOnAFullPurseStopsAtTheTop) {
  testing_support::TestHost host(std::string(SALON_SOURCE_DIR) + "/tests/fixtures/controller", registerGameTypes);
  SaveData::Instance().Coins = 2147483600;
  // Chosen before the scene is loaded; the index counts from 0, so 1 is the second level.
  GameManager::Instance().selectedLevel = 1;
  ASSERT_TRUE(host.load("MyGamePlay"));
  host.step();
  host.click("Level2/Finish");
  host.stepSeconds(host.component<ZEM_GameController>("Controller").GameWinDelay + 0.1);
  // 2147483600 + 150 would be 2147483750, which is 103 too many for int32.
  EXPECT_EQ(SaveData::Instance().Coins, kMax);
  // Doubling pays again onto a balance already at the top, so it must not move.
  host.click("Canvas/LevelCompletePanel/Double");
  EXPECT_EQ(SaveData::Instance().Coins, kMax);
  std::ifstream in(VELMORA_SaveLoad::filePath());
  EXPECT_EQ(nlohmann::json::parse(in)["Coins"], kMax) << "the file never holds a wrapped balance";
}

}  // namespace
