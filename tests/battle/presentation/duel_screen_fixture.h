// The duel screen's test fixture: a battle scene of two armies whose first officers duel, the card
// kinds beating each other in a ring, the duel's tuning values, the stepped clock moved 16 ms a
// pumped frame (the scripted player touching his first card and deciding while the screen takes
// his choice), and what the duel's heap held checked given back.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_src.h"
#include "battle/presentation/btl_single_combat.h"
#include "battle/presentation/duel_cards_support.h"
#include "gamedata/game_data.h"
#include "gamedata/single_combat_card.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "text/person_mes.h"
#include "text/yes_no_narration.h"

#include "battle/battle_fixture.h"
#include "battle/parts_support.h"

namespace duel_screen_test {

constexpr uint32_t kFrameMs = 16;

inline CSingleCombatChoice Choice(int32_t kind, std::vector<int32_t> strengths, int32_t special = -1)
{
    CSingleCombatChoice c;
    for (int32_t s : strengths) {
        c.AddCardUnit(CSingleCombatCardUnit(kind, s));
    }
    c.SetSpecial(special);
    return c;
}

class DuelScreenTest : public battle_test::CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        ASSERT_TRUE(m_Parts.bInit(m_bContentFiles));
        for (const int32_t g : {79, 68, 81, 308, 309, 310, 311, 312}) {
            ASSERT_TRUE(battle_test::CPartsSupport::bHold(g)) << g;
        }
        // Card kinds: 0 beats 1, 1 beats 2, 2 beats 0.
        m_Cards.Install();
        for (int32_t id : {253, 254, 255, 256, 257, 258, 259, 260, 261, 262, 263, 265, 266, 269, 271, 413}) {
            SetParam(id, 0);
        }
        SetParam(260, 100);
        SetParam(265, 2);
        SetParam(266, 99);
        SetParam(271, 10000);
        m_Param = Record(1000, 1000, {0, 10});
        for (int32_t side = 0; side < 2; ++side) {
            m_Param.psGetUnitSrc(side * 10, 0)->nBuryoku = 95 - 15 * side;
        }
        CreateScene(m_Param, 0, 0);
        m_apPair[0] = m_Units.pcGetUnit(0);
        m_apPair[1] = m_Units.pcGetUnit(16);
        plat::SteppedClockStart(0);
        SetRenderSceneHook(&Frame, this);
        g_StandInJournal.Clear();
        ClearPersonMesJournal();
        yes_no_script::Clear();
        m_uiUsed = m_Second.pGet()->GetUsedSize();
    }
    void TearDown() override
    {
        EXPECT_EQ(m_Second.pGet()->GetUsedSize(), m_uiUsed);
        plat::SteppedClockStop();
        SetRenderSceneHook([](void* context) { static_cast<battle_test::STestClock*>(context)->AdvanceFrame(); }, &m_Clock);
        m_Cards.Restore();
        yes_no_script::Clear();
        CBattleTest::TearDown();
        m_Parts.Term();
    }
    static void Frame(void* context)
    {
        auto* self = static_cast<DuelScreenTest*>(context);
        plat::SteppedClockAdvance(OSMillisecondsToTicks(kFrameMs));
        ++self->m_nFrames;
        // The scripted player: while the screen takes his choice, he touches the hand's first card and
        // decides.
        if (CBtlSingleCombatMain* duel = self->m_pPlayed; duel != nullptr && duel->isInputActive() != 0) {
            CQuorCardButton& card = duel->rGetCardButton(0, 0);
            if (!card.isToggle()) {
                card.SetToggle(1);
                SEventRecord record{};
                record.nType = SEventRecord::kTypePush;
                record.uiId = CBtlSingleCombatUI::kPlayerCardId;
                duel->EventHandle(record);
            }
            duel->on_ru_up(nullptr);
        }
    }
    CUnitSrc* Source(int32_t side) { return m_Param.psGetUnitSrc(side * 10, 0); }
    // The duel with its screen, the player on side 0.
    void Create(CBtlSingleCombatMain& duel, int32_t automatic, int32_t online = 0)
    {
        duel.Init();
        duel.Create(Source(0), Source(1), m_Second.pGet(), 0, online, automatic, 0, m_apPair[0], m_apPair[1]);
    }
    static std::vector<int32_t> Sounds() { return duel_cards::PlayedSounds(); }
    static int32_t nCount(const char* name)
    {
        int32_t n = 0;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            n += std::string(call->pszName) == name ? 1 : 0;
        }
        return n;
    }
    uint32_t uiNow() const { return uiOSGetTimeMs32(); }

    // The engine system with the content volume's files (a fixture that plays movies sets it).
    bool m_bContentFiles = false;
    battle_test::CPartsSupport m_Parts;
    CBtlSceneManager::SInitParam m_Param;
    CUnitFormation* m_apPair[2] = {};
    duel_cards::CRingCards m_Cards;
    uint32_t m_uiUsed = 0;
    int32_t m_nFrames = 0;
    // The duel whose player's cards the frames play; null: none.
    CBtlSingleCombatMain* m_pPlayed = nullptr;
};

}  // namespace duel_screen_test
