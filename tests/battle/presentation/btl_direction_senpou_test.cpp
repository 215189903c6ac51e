// The tactic cut-in's presentation: the face's travel, the texts' fade and the band's height at the
// times they are fixed for; the band opening and closing in a played cut-in with the tactic applied at
// its end; a skip with an affected unit on screen still plays the second of apply effect; with no
// affected unit on screen there is none; the instant form of an online battle; tactic 28 keeps its
// caster's ambush.
#include <gtest/gtest.h>

#include <string>

#include "battle/field/btl_map_manager.h"
#include "battle/field/unit_formation.h"
#include "battle/presentation/btl_direction_kinds.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/unit_icon.h"
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/tactics.h"
#include "ui/framework/quor_sprite.h"

#include "battle/field/unit_field_fixture.h"

namespace btl_direction_senpou_test {

using battle_test::CUnitFieldTest;
using U = CUnitFormation;
using T = STacticsSaveData;
using S = CBtlDirectionSenpou;

class TacticCutinTest : public CUnitFieldTest {
protected:
    void SetUp() override
    {
        CUnitFieldTest::SetUp();
        ASSERT_TRUE(m_Cutins.bCreate(&m_pWorld->Heap()));
        m_Cutins.Initialize();
        m_pSaved = g_pBtlDirectionManager;
        g_pBtlDirectionManager = &m_Cutins;
        m_pWorld->Scene().SetSaihaiPoint(0, 100);
    }
    void TearDown() override
    {
        m_Cutins.Destroy();
        g_pBtlDirectionManager = m_pSaved;
        CUnitFieldTest::TearDown();
    }
    // Tactic n affecting its caster's side (spearmen), lasting 3 s, of kind, costing 30.
    static void Tactic(int32_t n, int32_t kind = 0)
    {
        T& r = TacticRecord(n);
        r.Set<T::kTime>(3'000);
        r.Set<T::kTarget>(0);
        r.SetAt<T::kEffectHeika>(0, 1);
        r.Set<T::kRangeX>(1'000'000);
        r.Set<T::kCost>(30);
        r.Set<T::kEffectKind>(kind);
    }
    // The caster (slot 0) and an ally (slot 1) casting tactic n.
    U& Caster(int32_t n)
    {
        Tactic(n, n % 10);
        U& caster = Make(0, 1'000, ptNode(40, 40));
        Make(1, 1'000, ptNode(42, 40));
        m_aSource[0].eTactics = static_cast<ETactics>(n);
        return caster;
    }
    S& Cutin() { return *static_cast<S*>(m_Cutins.pcGetDirection(DIRECTION_SENPOU)); }
    // Plays the queued cut-in in frames of 10 ms; at is told the cut-in's elapsed time each frame; the
    // frames played.
    template <class F>
    int32_t Play(F at)
    {
        m_Cutins.Update(0);
        int32_t frames = 0;
        while (m_Cutins.isActive() && frames < 2'000) {
            m_Cutins.Update(10);
            ++frames;
            if (m_Cutins.isActive()) {
                at(Cutin().nGetState(), Cutin().uiGetElapsed());
            }
        }
        return frames;
    }
    static uint32_t uiApplySounds()
    {
        uint32_t n = 0;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            n += std::string(call->pszName) == "BtlSound::Play3D" && call->anArg[0] >= 183 && call->anArg[0] <= 192 ? 1 : 0;
        }
        return n;
    }

    CBtlDirectionManager m_Cutins;
    CBtlDirectionManager* m_pSaved = nullptr;
};

// The face travels 280 pixels by 710 ms and 330 by 3,270 ms; the texts fade in from 1,030 to 1,270 ms;
// the band is 10 pixels high at 830 ms, 448 at 1,030 ms and 10 again at 3,450 ms.
TEST_F(TacticCutinTest, TheTimelinesFixedPoints)
{
    struct SCase {
        uint32_t uiT;
        int32_t nOffset;
        uint8_t byText;
    };
    const SCase kCases[] = {{149, 0, 0},     {150, 100, 0},     {710, 280, 0},    {1029, 286, 0},
                            {1030, 286, 0},  {1150, 288, 127}, {1270, 290, 255}, {3270, 330, 255}, {5000, 330, 255}};
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.uiT);
        EXPECT_EQ(S::nGetLoopOffset(c.uiT), c.nOffset);
        EXPECT_EQ(S::byGetFadeInAlpha(c.uiT), c.byText);
    }
    struct SBand {
        int32_t nExpand;
        uint32_t uiT;
        int32_t nHeight;
    };
    for (const SBand& b : {SBand{1, 0, 10}, SBand{1, 830, 10}, SBand{1, 930, 228}, SBand{1, 1030, 448},
                           SBand{0, 3270, 448}, SBand{0, 3450, 10}}) {
        CREGION region;
        S::GetExpandShrinkRegion(region, b.nExpand, b.uiT);
        EXPECT_EQ(region.height, b.nHeight) << b.uiT;
        EXPECT_EQ(region.y, 224 - b.nHeight / 2) << b.uiT;
    }
}

// Played through: the states in their order, the band as high as its times say, the tactic applied and
// paid at the end, the apply effect's sound once (the affected units stand on the screen).
TEST_F(TacticCutinTest, APlayedCutinOpensClosesAndApplies)
{
    U& caster = Caster(20);
    m_Cutins.SetDirectionData(DIRECTION_SENPOU, 0);
    std::vector<int32_t> states;
    int32_t bandAt830 = -1;
    int32_t bandAt1030 = -1;
    int32_t bandAt3450 = -1;
    bool appliedEarly = false;
    Play([&](int32_t state, uint32_t t) {
        if (states.empty() || states.back() != state) {
            states.push_back(state);
        }
        const CQuorSprite* band = Cutin().pcGetBandSprite();
        if (band != nullptr && state != 20) {
            if (t == 830) {
                bandAt830 = band->rcGetArea().height;
            } else if (t == 1030) {
                bandAt1030 = band->rcGetArea().height;
            } else if (t == 3450) {
                bandAt3450 = band->rcGetArea().height;
            }
        }
        appliedEarly = appliedEarly || (state != 20 && caster.bIsTacticsEffected(static_cast<ETactics>(20)));
    });
    EXPECT_EQ(states, (std::vector<int32_t>{1, 11, 10, 2, 4, 17, 9, 5, 19, 20}));
    EXPECT_EQ(bandAt830, 10);
    EXPECT_EQ(bandAt1030, 448);
    EXPECT_EQ(bandAt3450, 10);
    EXPECT_FALSE(appliedEarly);
    EXPECT_TRUE(caster.bIsTacticsEffected(static_cast<ETactics>(20)));
    EXPECT_EQ(m_pWorld->Scene().nGetSaihaiPoint(0), 70);
    EXPECT_EQ(uiApplySounds(), 1u);
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrPlayTacticsVoice"), 1u);
    EXPECT_EQ(Cutin().pcGetBandSprite(), nullptr) << "everything made is released";
}

// A skip while the picture shows: the picture goes at once, the affected units are marked and their
// icons hidden while the apply effect plays its second, then the tactic is applied.
TEST_F(TacticCutinTest, ASkipStillPlaysTheApplyEffect)
{
    U& caster = Caster(20);
    m_Cutins.SetDirectionData(DIRECTION_SENPOU, 0);
    uint32_t markedMs = 0;
    bool skipped = false;
    Play([&](int32_t state, uint32_t t) {
        if (!skipped && state == 9) {
            Cutin().SkipDirection();
            skipped = true;
            return;
        }
        if (skipped && (caster.dwGetState() & CUnitIcon::kUnitTacticCutin) != 0) {
            EXPECT_FALSE(caster.bIsTacticsEffected(static_cast<ETactics>(20)));
            markedMs = t;
        }
    });
    EXPECT_GE(markedMs, 990u);
    EXPECT_EQ(caster.dwGetState() & CUnitIcon::kUnitTacticCutin, 0u);
    EXPECT_TRUE(caster.bIsTacticsEffected(static_cast<ETactics>(20)));
    EXPECT_EQ(uiApplySounds(), 1u);
}

// The camera at the field's far corner, the caster and its ally off the screen: the cut-in plays
// through and applies the tactic, but no unit is marked, no icon hidden, no apply effect sounds.
TEST_F(TacticCutinTest, NoAffectedUnitOnScreenPlaysNoApplyEffect)
{
    CBtlMapManager map;
    map.Init(1280, 720);
    map.Update(CNPOINT(1 << 24, 1 << 24));
    CBtlMapManager* const saved = g_pBtlMapManager;
    g_pBtlMapManager = &map;
    U& caster = Caster(20);
    m_Cutins.SetDirectionData(DIRECTION_SENPOU, 0);
    bool marked = false;
    int32_t last = -1;
    Play([&](int32_t state, uint32_t) {
        last = state;
        marked = marked || (caster.dwGetState() & CUnitIcon::kUnitTacticCutin) != 0;
    });
    g_pBtlMapManager = saved;
    map.Term();
    EXPECT_EQ(last, 20);
    EXPECT_FALSE(marked);
    EXPECT_TRUE(caster.bIsTacticsEffected(static_cast<ETactics>(20)));
    EXPECT_EQ(uiApplySounds(), 0u);
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrPlayTacticsVoice"), 1u);
}

// The online form: voice, effect, application and banner in the frame the command executes; tactic 28
// keeps the caster's ambush while another tactic ends it.
TEST_F(TacticCutinTest, TheInstantFormAndTheAmbush)
{
    CBtlSimpleDirectionManager& banners = m_pWorld->Scene().rGetSimpleDirectionManager();
    banners.Create(&m_pWorld->Heap());
    for (const int32_t tactic : {28, 20}) {
        SCOPED_TRACE(tactic);
        g_StandInJournal.Clear();
        U& caster = Caster(tactic);
        caster.SetState(caster.dwGetState() | U::kUnitInAmbush);
        const int32_t queued = banners.nGetCount(0);
        m_Cutins.SetDirectionDataInstant(DIRECTION_SENPOU, 1, 0);
        m_Cutins.Update(0);
        EXPECT_FALSE(m_Cutins.isActive());
        EXPECT_TRUE(caster.bIsTacticsEffected(static_cast<ETactics>(tactic)));
        EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrPlayTacticsVoice"), 1u);
        EXPECT_EQ(uiApplySounds(), 1u);
        EXPECT_EQ(banners.nGetCount(0), queued + 1);
        EXPECT_EQ((caster.dwGetState() & U::kUnitInAmbush) != 0, tactic == 28);
        m_pWorld->Units().DestroyFormation(&caster);
        m_pWorld->Units().DestroyFormation(m_pWorld->Units().pcGetUnit(1));
    }
    banners.Destroy();
}

}  // namespace btl_direction_senpou_test
