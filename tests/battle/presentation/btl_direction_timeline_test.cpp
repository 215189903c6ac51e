// The cut-ins' timelines, played through the manager one millisecond a frame in a shown battle: the
// end reason held while its sound plays (5,000 ms at most), the win's strokes one a frame after their
// times and its caption brightest at 4,500 ms, the lose caption sliding 80 pixels into place, the
// officers' captions in place at their times, and what each leaves behind.
#include <gtest/gtest.h>

#include <functional>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_sound_manager.h"
#include "gamedata/stand_in_journal.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/sprite_kinds.h"

#include "battle/battle_fixture.h"

namespace btl_direction_timeline_test {

using battle_test::CBattleTest;

class BtlDirectionTimelineTest : public CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        ASSERT_TRUE(m_Cutins.bCreate(m_Second.pGet()));
        m_Units.SetUnit(4, &m_Unit);
        g_StandInJournal.Clear();
    }
    void TearDown() override
    {
        m_Cutins.Destroy();
        m_Units.SetUnit(4, nullptr);
        CBattleTest::TearDown();
    }
    // Plays the request one millisecond a frame; at is told each frame's elapsed time of the cut-in.
    // The milliseconds the cut-in ran.
    uint32_t Play(E_DIRECTION kind, int32_t p1, const std::function<void(uint32_t)>& at)
    {
        m_Cutins.Initialize();
        m_Cutins.SetDirectionData(kind, p1);
        const CBtlDirectionBase* cutin = m_Cutins.pcGetDirection(kind);
        uint32_t last = 0;
        for (int32_t frame = 0; frame < 20'000; ++frame) {
            m_Cutins.Update(frame == 0 ? 0u : 1u);
            if (!m_Cutins.isActive()) {
                return last;
            }
            last = cutin->uiGetElapsed();
            at(last);
        }
        ADD_FAILURE() << "the cut-in never ended";
        return last;
    }
    static CNPOINT ptCentre(const CQuorSprite* sprite)
    {
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        return CNPOINT((screen.x - sprite->rcGetArea().width) / 2, (screen.y - sprite->rcGetArea().height) / 2);
    }

    CUnitFormation m_Unit;
};

// The end reason holds its picture while its sound plays: a sound that ends at 3,000 ms ends the
// cut-in at once; one that goes on is cut at 5,000 ms. Reason 4 shows part 5052; the UI stays hidden.
TEST_F(BtlDirectionTimelineTest, TheEndReasonHoldsWhileItsSoundPlays)
{
    EXPECT_EQ(CBtlDirectionEndReason::nGetPart(3), 2467);
    EXPECT_EQ(CBtlDirectionEndReason::nGetPart(4), 5052);
    EXPECT_EQ(CBtlDirectionEndReason::nGetPart(6), 2470);
    for (const uint32_t soundMs : {3000u, 7000u}) {
        SCOPED_TRACE(soundMs);
        const uint32_t ran = Play(DIRECTION_END_REASON, 4, [&](uint32_t t) {
            if (t != soundMs) {
                return;
            }
            // The sound ends: its object is freed.
            for (int32_t n = 0; n < CBtlSoundManager::kObjNum; ++n) {
                auto& object = const_cast<CBtlSEObject&>(m_Scene.rGetSoundManager().rGetObj(n));
                if (object.nEffect == 141) {
                    object.Init();
                }
            }
        });
        // The picture goes in the first frame after the sound ended (or at the limit); the cut-in
        // ends in the frame after that.
        EXPECT_EQ(ran, soundMs < CBtlDirectionEndReason::kTimeLimitMs ? soundMs + 1 : CBtlDirectionEndReason::kTimeLimitMs);
        const auto* reason = static_cast<const CBtlDirectionEndReason*>(m_Cutins.pcGetDirection(DIRECTION_END_REASON));
        EXPECT_EQ(reason->pcGetSprite(), nullptr);
    }
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrStopBGM"), 2u);
    EXPECT_EQ(g_StandInJournal.uiCountOf("CBtlSceneManager::SetVisibleAllUI"), 0u);
}

// The win: each stroke in the first frame after its time (not in the step's first frame), never two
// in a frame; the caption at its brightest at 4,500 ms and neutral again from 4,900 ms; the battle
// over at the end, the win's bit gone.
TEST_F(BtlDirectionTimelineTest, TheWinsStrokesAndCaption)
{
    const auto* win = static_cast<const CBtlDirectionWin*>(m_Cutins.pcGetDirection(DIRECTION_WIN));
    std::vector<uint32_t> strokeAt;
    int32_t strokes = 0;
    uint32_t brightAt4500 = 0;
    uint32_t colourAt4900 = 0;
    const uint32_t ran = Play(DIRECTION_WIN, 4, [&](uint32_t t) {
        ASSERT_LE(win->nGetStrokes(), strokes + 1);
        if (win->nGetStrokes() != strokes) {
            strokes = win->nGetStrokes();
            strokeAt.push_back(t);
        }
        if (t == 300) {
            EXPECT_NE(m_Scene.uiGetStateFlags() & CBtlDirectionResult::kStateWin, 0u);
        }
        if (t == 4500 && win->pcGetCaption() != nullptr) {
            brightAt4500 = win->pcGetCaption()->dwGetColour();
        }
        if (t == 4900 && win->pcGetCaption() != nullptr) {
            colourAt4900 = win->pcGetCaption()->dwGetColour();
        }
    });
    EXPECT_EQ(ran, 5900u);
    ASSERT_EQ(strokeAt.size(), 24u);
    EXPECT_EQ(strokeAt[0], 2102u);
    EXPECT_EQ(strokeAt[1], 2183u);
    EXPECT_EQ(strokeAt[23], 3864u);
    EXPECT_EQ(brightAt4500, 0xFFFFFFFFu);
    EXPECT_EQ(colourAt4900, 0xFF404040u);
    EXPECT_EQ(m_Scene.uiGetStateFlags() & (CBtlDirectionResult::kStateWin | CBtlDirectionResult::kStateOver),
              CBtlDirectionResult::kStateOver);
    EXPECT_EQ(win->pcGetStill(), nullptr);
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrFadeOutBGM"), 1u);
}

// The lose caption stands 80 pixels above its place at 370 ms, when the defeat sound starts, and in
// place at 1,170 ms; the draw plays no sound and leaves the music; both end with the battle over.
TEST_F(BtlDirectionTimelineTest, TheLoseCaptionSlidesIntoPlaceAndTheDrawIsSilent)
{
    const auto* lose = static_cast<const CBtlDirectionResult*>(m_Cutins.pcGetDirection(DIRECTION_LOSE));
    int32_t upAt370 = 0;
    int32_t upAt1170 = -1;
    int32_t alphaAt8470 = -1;
    const uint32_t ran = Play(DIRECTION_LOSE, 0, [&](uint32_t t) {
        const CQuorSprite* caption = lose->pcGetCaption();
        if (caption == nullptr) {
            return;
        }
        if (t == 370) {
            upAt370 = ptCentre(caption).y - caption->rcGetArea().y;
        }
        if (t == 1170) {
            upAt1170 = ptCentre(caption).y - caption->rcGetArea().y;
        }
        if (t == 8470) {
            alphaAt8470 = caption->byGetAlpha();
        }
    });
    EXPECT_EQ(ran, 8770u);
    EXPECT_EQ(upAt370, 80);
    EXPECT_EQ(upAt1170, 0);
    EXPECT_EQ(alphaAt8470, 127);  // half way out
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrFadeOutBGM"), 1u);
    EXPECT_NE(m_Scene.uiGetStateFlags() & CBtlDirectionResult::kStateOver, 0u);

    g_StandInJournal.Clear();
    m_Scene.SetStateFlags(0);
    EXPECT_EQ(Play(DIRECTION_DRAW, 0, [](uint32_t) {}), 6490u);
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrFadeOutBGM"), 0u);
    EXPECT_EQ(m_Scene.uiGetStateFlags() & (CBtlDirectionResult::kStateDraw | CBtlDirectionResult::kStateOver),
              CBtlDirectionResult::kStateOver);
}

// The officers' cut-ins run their lengths; each caption stands in place at its time (death centred at
// 3,650 ms, arrest at 2,080 ms with its colour neutral again from 2,680 ms, the withdrawal's halves
// meeting at the screen's centre at 2,200 ms); the fate's bit at the end.
TEST_F(BtlDirectionTimelineTest, TheOfficersCaptionsComeInPlaceAtTheirTimes)
{
    const int32_t w = g_WindowSystem.ptGetScreenSize().x;
    struct SCase {
        E_DIRECTION eKind;
        uint32_t uiLength;
        uint32_t uiInPlace;
        uint32_t uiBit;
    };
    const SCase cases[] = {
        {DIRECTION_DEATH, 4250, 3650, CUnitFormation::kStateKilled},
        {DIRECTION_ARREST, 3280, 2080, CUnitFormation::kStateCaptured},
        {DIRECTION_TETTAI, 2700, 2200, CUnitFormation::kStateWithdrawn},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.eKind);
        m_Unit.SetState(0);
        bool checked = false;
        const uint32_t ran = Play(c.eKind, 4, [&](uint32_t t) {
            if (t != c.uiInPlace) {
                return;
            }
            checked = true;
            if (c.eKind == DIRECTION_TETTAI) {
                const auto* tettai = static_cast<const CBtlDirectionTettai*>(m_Cutins.pcGetDirection(c.eKind));
                const CQuorSprite* left = tettai->pcGetCaption(0);
                const CQuorSprite* right = tettai->pcGetCaption(1);
                ASSERT_TRUE(left != nullptr && right != nullptr);
                EXPECT_EQ(left->rcGetArea().x + left->rcGetArea().width, w / 2);
                EXPECT_EQ(right->rcGetArea().x, w / 2);
                EXPECT_EQ(left->byGetAlpha(), 255);
                return;
            }
            const CQuorSprite* caption =
                c.eKind == DIRECTION_DEATH
                    ? static_cast<const CBtlDirectionDeath*>(m_Cutins.pcGetDirection(c.eKind))->pcGetCaption()
                    : static_cast<const CBtlDirectionArrest*>(m_Cutins.pcGetDirection(c.eKind))->pcGetCaption();
            ASSERT_NE(caption, nullptr);
            if (c.eKind == DIRECTION_ARREST) {
                // The arrest's still and caption stand on the battle scene's field.
                const auto* arrest = static_cast<const CBtlDirectionArrest*>(m_Cutins.pcGetDirection(c.eKind));
                ASSERT_NE(g_pBtlSceneManager, nullptr);
                EXPECT_EQ(caption->pGetParent(), static_cast<CField*>(g_pBtlSceneManager));
                ASSERT_NE(arrest->pcGetStillSprite(), nullptr);
                EXPECT_EQ(arrest->pcGetStillSprite()->pGetParent(), static_cast<CField*>(g_pBtlSceneManager));
            }
            EXPECT_EQ(caption->rcGetArea().x, ptCentre(caption).x);
            EXPECT_EQ(caption->rcGetArea().y, ptCentre(caption).y);
            EXPECT_EQ(caption->byGetAlpha(), 255);
        });
        EXPECT_TRUE(checked);
        EXPECT_EQ(ran, c.uiLength);
        EXPECT_EQ(m_Unit.dwGetState() & CUnitFormation::kStateGone, c.uiBit);
    }
    const auto* arrest = static_cast<const CBtlDirectionArrest*>(m_Cutins.pcGetDirection(DIRECTION_ARREST));
    EXPECT_EQ(arrest->pcGetCaption(), nullptr);  // freed at the end
}

// The opening: the still centred from 950 ms, shaken by offset 1 at 5,000 ms and offset 29 at
// 5,749 ms; at 7,050 ms the caption's echoes 50 pixels either side at alpha 31 with the grey at its
// brightest (127); nine seconds in all, after which the battle UI is revealed and the opening bit
// cleared.
TEST_F(BtlDirectionTimelineTest, TheOpeningsBandShakeAndEcho)
{
    CBtlSceneManager::SInitParam param = Record(1000, 1000, {0, 10});
    CreateScene(param, 0, -1);
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const CNPOINT still((screen.x - 1280) / 2, (screen.y - 448) / 2);
    int32_t checked = 0;
    const auto* opening = static_cast<const CBtlDirectionOpening*>(m_Cutins.pcGetDirection(DIRECTION_OPENING));
    const uint32_t ran = Play(DIRECTION_OPENING, 0, [&](uint32_t t) {
        const CQuorSprite* picture = opening->pcGetSprite(0);
        const auto at = [](const CQuorSprite* sprite) { return CNPOINT(sprite->rcGetArea().x, sprite->rcGetArea().y); };
        if (t == 1000 || t == 5000 || t == 5749) {
            ASSERT_NE(picture, nullptr);
            const CNPOINT offset = t == 1000 ? CNPOINT(0, 0) : t == 5000 ? CNPOINT(-3, 6) : CNPOINT(8, 7);
            EXPECT_EQ(at(picture).x, still.x + offset.x) << t;
            EXPECT_EQ(at(picture).y, still.y + offset.y) << t;
            EXPECT_EQ(picture->rcGetArea().height, 448) << t;
            ++checked;
        }
        if (t == 7050) {
            const CQuorSprite* echoes[3] = {opening->pcGetSprite(1), opening->pcGetSprite(2), opening->pcGetSprite(3)};
            ASSERT_TRUE(echoes[0] != nullptr && echoes[1] != nullptr && echoes[2] != nullptr);
            EXPECT_EQ(at(echoes[0]).x - at(echoes[2]).x, 50);
            EXPECT_EQ(at(echoes[1]).x - at(echoes[2]).x, -50);
            EXPECT_EQ(echoes[0]->dwGetColour(), 0x1F7F7F7Fu);
            EXPECT_EQ(echoes[2]->dwGetColour(), 0xFF7F7F7Fu);
            ++checked;
        }
    });
    EXPECT_EQ(checked, 4);
    EXPECT_EQ(ran, 9050u);
    EXPECT_EQ(m_Scene.uiGetStateFlags() & CBtlSceneManager::kStateOpening, 0u);
    EXPECT_EQ(opening->pcGetSprite(0), nullptr);  // freed at the end
}

}  // namespace btl_direction_timeline_test
