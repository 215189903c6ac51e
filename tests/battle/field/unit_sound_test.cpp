// A battle unit's sounds: its march while it moves and is seen (foot, horse, machine, routed, by the
// ground under it), its fighting noise in turns while it has a target (a steady one for the arms that
// have one), the march stopped when the unit halts, all silent while the battle is paused or the unit
// is unseen; a one-shot sound at the commander frees its channel when it ends.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/field/unit_formation.h"
#include "battle/scene/btl_sound_manager.h"

#include "battle/battle_fixture.h"

namespace unit_sound_test {

class UnitSoundTest : public battle_test::CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        m_Param = Record(1000, 1000, {0, 10});
        CreateScene(m_Param, 0, 0);
        m_pUnit = m_Units.pcGetUnit(0);
        ASSERT_NE(m_pUnit, nullptr);
        m_Units.SetSeenMask(0, 1u);
        m_Units.SetSeenMask(1, 1u);
    }
    void TearDown() override
    {
        m_pUnit->SetAttackTarget(nullptr);
        CBattleTest::TearDown();
    }
    // The unit's state flags with bits set and cleared, then one frame of its sound.
    // The clock moves a second a frame: each start falls in a time window of its own.
    int32_t nFrame(uint32_t set, uint32_t clear, uint32_t ms = 16)
    {
        m_Clock.uiNow += 1000;
        m_pUnit->SetState((m_pUnit->dwGetState() | set) & ~clear);
        m_pUnit->UpdateLoop3DSE(ms);
        return m_pUnit->nGetCurrentSE();
    }

    CBtlSceneManager::SInitParam m_Param;
    CUnitFormation* m_pUnit = nullptr;
};

TEST_F(UnitSoundTest, MarchAndFightByArmsAndTarget)
{
    using U = CUnitFormation;
    struct SCase {
        const char* pszName;
        int32_t nArms;
        int32_t nCategory;
        uint32_t uiFlags;
        int32_t nMarch;
        int32_t nFightBase;
    };
    const SCase cases[] = {
        {"foot", 0, 0, 0, 175, 158},
        {"horse by category", 1, 1, 0, 179, 158},
        {"horse by arms", 16, 0, 0, 179, 158},
        {"machine", 15, 3, 0, 196, 203},
        {"routed", 0, 0, U::kUnitRouted, 179, 158},
        {"bows shooting", 2, 2, U::kUnitRangedMode, 175, 161},
        {"drums", 11, 0, 0, 175, 200},
        {"steady", 10, 0, 0, 175, 199},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_pUnit->StopCurrentSE();
        m_pUnit->SetState(c.uiFlags);
        m_pUnit->SetHeika(static_cast<EHeika>(c.nArms));
        m_pUnit->SetHeikaCategory(c.nCategory);
        EXPECT_EQ(nFrame(U::kUnitMoving, 0), c.nMarch);
        EXPECT_EQ(nFrame(0, 0), c.nMarch) << "the march goes on";
        EXPECT_EQ(nFrame(0, U::kUnitMoving), -1) << "halting stops it";
        EXPECT_EQ(nFrame(0, 0), -1) << "no target, no noise";
        m_pUnit->SetAttackTarget(m_Units.pcGetUnit(16));
        const int32_t fight = nFrame(0, 0);
        if (c.nFightBase == 199) {
            EXPECT_EQ(fight, 199);
        } else {
            EXPECT_GE(fight, c.nFightBase);
            EXPECT_LE(fight, c.nFightBase + 2);
        }
        m_pUnit->SetAttackTarget(nullptr);
        m_pUnit->StopCurrentSE();
    }
}

TEST_F(UnitSoundTest, SilentWhilePausedOrUnseen)
{
    EXPECT_EQ(nFrame(CUnitFormation::kUnitMoving, 0), 175);
    m_Scene.SetPaused(1);
    EXPECT_EQ(nFrame(0, 0), -1);
    m_Scene.SetPaused(0);
    m_Units.SetSeenMask(0, 0);
    m_Units.SetSeenMask(1, 0);
    EXPECT_EQ(nFrame(0, 0), -1) << "an unseen unit starts no march";
    // A one-shot sound releases itself: it never holds its channel for good.
    m_Clock.uiNow += 1000;
    const CBtlSEObject* shot = m_pUnit->PlayShot3DSE(184, 0);
    ASSERT_NE(shot, nullptr);
    EXPECT_NE(shot->uiFlags & CBtlSEObject::kFlagRelease, 0u);
    EXPECT_EQ(shot->uiFlags & CBtlSEObject::kFlagLoop, 0u);
}

}  // namespace unit_sound_test
