#include "playtest/tactics.h"

#include <gtest/gtest.h>

#include "units/princess/squad.h"

namespace qv::playtest {
namespace {

using Tactics = test::Squad;

// Jazri's Black floor is worth what the team strikes under it. Alone, she paid for it with the very points that were to
// strike, saved up for her blades again while it lasted, and bought it once more when it ran out: a lone Jazri never
// struck at all.
TEST_F(Tactics, AFloorIsBoughtOnlyForBlowsThatCanFollowIt) {
  constexpr int kBlackFloor = 4;
  struct Case {
    std::string_view team;
    bool buysTheFloor;
  };
  for (const auto& [letters, buysTheFloor] : {Case{"J----", false}, Case{"JC---", true}}) {
    SCOPED_TRACE(letters);
    muster(letters);
    for (Princess_Cntr* each : team().princesses()) each->Behavior = 3;
    const std::optional<Order> order = nextOrder(team());
    ASSERT_TRUE(order);
    EXPECT_EQ(order->princess->Princess_Type, PrincessType::J);
    EXPECT_EQ(order->slot == kBlackFloor, buysTheFloor) << "she gave slot " << order->slot.value_or(-1);
  }
}

}  // namespace
}  // namespace qv::playtest
