// The battle plans a force may take into a battle and the computer's choice among them: only plans
// in use and of the battle kind count, and the attacker's choice between plans 14, 15 and the rest
// turns on the comparison value against tuning parameter 220.
#include "battle/ui/btl_hisaku_select.h"

#include <gtest/gtest.h>

#include <vector>

#include "gamedata/hisaku.h"
#include "gamedata/realm/force.h"

#include "rules/realm_fixture.h"

namespace btl_hisaku_select_test {

class BtlHisakuSelectTest : public realm_test::CRealmTest {
protected:
    static constexpr int32_t kThresholdParam = 220;
    static constexpr int32_t kThreshold = 50;

    void SetUp() override {
        realm_test::CRealmTest::SetUp();
        SetParam(kThresholdParam, kThreshold);
        for (int32_t h = 0; h < 60; ++h) {
            Plan(h, h >= 10 && h <= 19 ? HISAKU_TYPE_BATTLE : HISAKU_TYPE_OTHER);
        }
        m_pForce = AddForce(3, 0);
    }

    // Plan h in use (named) and of the given kind.
    static void Plan(int32_t h, EHisakuType type, bool named = true) {
        SHisakuSaveData* r = g_GameData.cGetHisakuElement()->pGetRecord(static_cast<uint32_t>(h));
        r->Set<SHisakuSaveData::kNumber>(h);
        r->aby[SHisakuSaveData::kName.uiOffset] = named ? 0x41 : 0;
        r->Set<SHisakuSaveData::kType>(type);
    }
    void Slots(std::vector<int32_t> plans) {
        plans.resize(CForce::kHisakuSlots, -1);
        for (int32_t i = 0; i < CForce::kHisakuSlots; ++i) {
            m_pForce->SetHisaku(static_cast<uint32_t>(i), static_cast<EHisaku>(plans[static_cast<size_t>(i)]));
        }
    }
    std::vector<int32_t> Listed() const {
        EHisaku plans[CForce::kHisakuSlots];
        const int32_t count = nListBattleHisaku(m_pForce, plans);
        return {plans, plans + count};
    }

    CForce* m_pForce = nullptr;
};

// Empty slots, plans not in use and plans of another kind are passed over; the slot order stays.
TEST_F(BtlHisakuSelectTest, OnlyBattlePlansInUseAreListedInSlotOrder) {
    Plan(12, HISAKU_TYPE_BATTLE, false);
    Slots({12, 17, -1});
    EXPECT_EQ(Listed(), (std::vector<int32_t>{17}));
    Slots({5, 19, 11});
    EXPECT_EQ(Listed(), (std::vector<int32_t>{19, 11}));
    Slots({5, 40, -1});
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(SelectBtlHisakuNpc(m_pForce, 0, BTL_SIDE_ATTACK), -1);
    EXPECT_EQ(nListBattleHisaku(nullptr, nullptr), 0);
    EXPECT_EQ(SelectBtlHisakuNpc(nullptr, 0, BTL_SIDE_DEFENCE), -1);
}

TEST_F(BtlHisakuSelectTest, TheComputerTakesTheSidesFirstPreferredPlan) {
    struct SCase {
        std::vector<int32_t> slots;
        int32_t nValue;
        EBTL_SIDE eSide;
        int32_t nExpected;
    };
    const SCase cases[] = {
        // Plan 15 at its early place only with the value at or below the parameter.
        {{15, 17}, kThreshold, BTL_SIDE_ATTACK, 15},
        {{15, 17}, kThreshold + 1, BTL_SIDE_ATTACK, 17},
        // Otherwise at its later place, still before 11.
        {{15, 11}, kThreshold + 1, BTL_SIDE_ATTACK, 15},
        // Plan 14 only with the value at or above the parameter; else 15 comes next.
        {{14, 15}, kThreshold, BTL_SIDE_ATTACK, 14},
        {{14, 15}, kThreshold - 1, BTL_SIDE_ATTACK, 15},
        {{14, 11}, kThreshold - 1, BTL_SIDE_ATTACK, 11},
        {{14}, kThreshold - 1, BTL_SIDE_ATTACK, -1},
        // The defender's row, whatever the value; plans it does not name are never taken.
        {{10, 12, 13}, 0, BTL_SIDE_DEFENCE, 13},
        {{19, 16}, 1000, BTL_SIDE_DEFENCE, 16},
        {{14, 11}, kThreshold, BTL_SIDE_DEFENCE, -1},
        // A side beyond the two counts as the attacker.
        {{13, 18}, 0, BTL_SIDE_NONE, 18},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "value " << c.nValue << " side " << c.eSide << " first " << c.slots[0]);
        Slots(c.slots);
        EXPECT_EQ(SelectBtlHisakuNpc(m_pForce, c.nValue, c.eSide), c.nExpected);
    }
}

}  // namespace btl_hisaku_select_test
