// The battle record's own rules: a clean record before every battle, the officers of the units made,
// the forts' holding time and the sides' shares of it (none held: 0), the routs of a side, and the ten
// annihilated officers a unit remembers.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/scene/btl_record.h"

#include "battle/battle_fixture.h"

namespace btl_record_test {

using battle_test::CBattleTest;

class BtlRecordTest : public CBattleTest {};

TEST_F(BtlRecordTest, InitializeClearsEveryRowAndCreateNamesTheOfficers)
{
    CBtlRecord::psGetBtlRecord(1, 3)->nAttackCount = 7;
    CBtlRecord::SetGateAttacked();
    CBtlRecord::SetAnnihilateBushouID(2, static_cast<EPerson>(5));
    CBtlRecord::Initialize();
    for (int32_t side = 0; side < 2; ++side) {
        for (int32_t index = 0; index < CBtlRecord::nGetIndexMax(); ++index) {
            EXPECT_EQ(static_cast<int32_t>(CBtlRecord::eGetPerson(side, index)), -1);
            EXPECT_EQ(CBtlRecord::nGetAttackCount(side, index), 0);
            EXPECT_EQ(CBtlRecord::nGetDamageCount(side, index), 0);
        }
    }
    EXPECT_FALSE(CBtlRecord::IsGateAttacked());
    EXPECT_FALSE(CBtlRecord::IsAnnihilateBushouID(2, static_cast<EPerson>(5)));
    CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
    CreateScene(param);
    EXPECT_EQ(static_cast<int32_t>(CBtlRecord::eGetPerson(0, 0)), 100);
    EXPECT_EQ(static_cast<int32_t>(CBtlRecord::eGetPerson(1, 0)), 110);
    m_Units.Destroy();
}

// Holding time by side: no fort held gives 0 to both sides (not a division by 0); only side 1 holding
// gives it 100 and side 0 0; shares truncate; side 2 always 0.
TEST_F(BtlRecordTest, FortHoldingRates)
{
    CBtlRecord::Initialize();
    ClearForts();
    CBtlRecord::UpdateTimeHoldForts(100);
    EXPECT_EQ(CBtlRecord::nGetRateHoldForts(0), 0);
    EXPECT_EQ(CBtlRecord::nGetRateHoldForts(1), 0);
    SetFort(0, 1, 100, 0);
    SetFort(3, 2, 100, 0);
    CBtlRecord::UpdateTimeHoldForts(100);
    CBtlRecord::UpdateTimeHoldForts(100);
    EXPECT_EQ(CBtlRecord::nGetTimeHoldFort(0, 1), 200);
    EXPECT_EQ(CBtlRecord::nGetRateHoldForts(1), 100);
    EXPECT_EQ(CBtlRecord::nGetRateHoldForts(0), 0);
    EXPECT_EQ(CBtlRecord::nGetRateHoldForts(2), 0);
    SetFort(1, 0, 100, 0);
    CBtlRecord::UpdateTimeHoldForts(100);
    EXPECT_EQ(CBtlRecord::nGetRateHoldForts(0), 25);
    EXPECT_EQ(CBtlRecord::nGetRateHoldForts(1), 75);
    ClearForts();
}

TEST_F(BtlRecordTest, TenAnnihilatedOfficersAndTheSidesRouts)
{
    CBtlRecord::Initialize();
    for (int32_t officer = 200; officer < 211; ++officer) {
        CBtlRecord::SetAnnihilateBushouID(4, static_cast<EPerson>(officer));
    }
    EXPECT_TRUE(CBtlRecord::IsAnnihilateBushouID(4, static_cast<EPerson>(209)));
    EXPECT_FALSE(CBtlRecord::IsAnnihilateBushouID(4, static_cast<EPerson>(210))) << "the eleventh";
    CBtlRecord::SetAnnihilateBushouID(40, static_cast<EPerson>(1));
    EXPECT_FALSE(CBtlRecord::IsAnnihilateBushouID(40, static_cast<EPerson>(1))) << "no unit row";
    CBtlRecord::psGetBtlRecord(1, 0)->byDebacle = 2;
    CBtlRecord::psGetBtlRecord(1, 15)->byDebacle = 3;
    CBtlRecord::psGetBtlRecord(0, 1)->byDebacle = 9;
    EXPECT_EQ(CBtlRecord::nGetTotalDebacleCountForSide(1), 5);
    EXPECT_EQ(CBtlRecord::nGetTotalDebacleCountForSide(2), 0);
}

}  // namespace btl_record_test
