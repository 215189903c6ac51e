// The small views: the volume control's segments, steps, sound settings and the value it tells its
// parent; the tutorial circle's picture and switches, and with nobody watching its picture drawn when
// first shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/stand_in_journal.h"
#include "shell/zero_nin_mode.h"
#include "ui/dialogs/tuto_circle.h"
#include "ui/dialogs/volume_change_view.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace small_views_test {

// A parent that keeps the records its children send up.
class CRecordingView : public CView {
public:
    void EventHandle(SEventRecord& record) override { records.push_back(record); }
    std::vector<SEventRecord> records;
};

class SmallViewsTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void TearDown() override
    {
        g_WindowSystem.SetFocusView(nullptr, 1);
        WidgetScreenFixture::TearDown();
    }
    // The names of the sound calls since the journal was last cleared, with their first argument.
    static std::vector<std::string> SoundCalls()
    {
        std::vector<std::string> calls;
        for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
            const SStandInCall* call = g_StandInJournal.pGetCall(i);
            if (call != nullptr && std::string(call->pszName).rfind("sndmgr", 0) == 0) {
                calls.push_back(std::string(call->pszName) + ":" + std::to_string(call->anArg[0]));
            }
        }
        return calls;
    }
    static int32_t nLit(const CVolumeChangeView& view)
    {
        int32_t lit = 0;
        for (int32_t k = 1; k <= CVolumeChangeView::kSegments; ++k) {
            lit += view.pGetSprite(k) != nullptr && view.pGetSprite(k)->isVisible() ? 1 : 0;
        }
        return lit;
    }
};

// Steps left and right over the range: the value kept within it, the segments lit for it, and every
// press told to the parent with the value even when it did not change. A range under ten steps by 1
// and lights at most ten segments; a range given the wrong way round is swapped.
TEST_F(SmallViewsTest, VolumeSegmentsFollowTheSteps)
{
    StartScreen({241, 291});
    struct SCase {
        const char* pszName;
        int32_t nValue;
        int32_t nMinimum;
        int32_t nMaximum;
        std::string strKeys;  // L left, R right
        std::vector<int32_t> values;  // after creation, then after each key
        std::vector<int32_t> lit;
    };
    const SCase cases[] = {
        {"half", 50, 0, 100, "LLLLLL", {50, 40, 30, 20, 10, 0, 0}, {5, 4, 3, 2, 1, 0, 0}},
        {"between steps", 55, 0, 100, "RRRRR", {55, 65, 75, 85, 95, 100}, {5, 6, 7, 8, 9, 10}},
        {"swapped", 30, 100, 0, "R", {30, 40}, {3, 4}},
        {"a range of five", 2, 0, 5, "RRRRL", {2, 3, 4, 5, 5, 4}, {2, 3, 4, 5, 5, 4}},
        {"a range of three from 7", 7, 7, 10, "RRRR", {7, 8, 9, 10, 10}, {0, 1, 2, 3, 3}},
        {"a range of 0", 4, 4, 4, "LR", {4, 4, 4}, {0, 0, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const uint32_t before = m_Heap.GetUsedSize();
        CRecordingView parent;
        parent.Create(1, 10, CREGION(0, 0, 1280, 720), nullptr, &m_Heap);
        CVolumeChangeView view;
        view.Create(77, 20, CREGION(100, 100, 444, 36), c.nValue, c.nMinimum, c.nMaximum, &parent, &m_Heap);
        EXPECT_GE(view.nGetStep(), 1);
        EXPECT_EQ(view.nGetValue(), c.values[0]);
        EXPECT_EQ(nLit(view), c.lit[0]);
        for (size_t i = 0; i < c.strKeys.size(); ++i) {
            if (c.strKeys[i] == 'L') {
                view.on_ll_rdown(nullptr);
            } else {
                view.on_lr_rdown(nullptr);
            }
            EXPECT_EQ(view.nGetValue(), c.values[i + 1]) << "key " << i;
            EXPECT_EQ(nLit(view), c.lit[i + 1]) << "key " << i;
        }
        ASSERT_EQ(parent.records.size(), c.strKeys.size() + 1);
        for (const SEventRecord& r : parent.records) {
            EXPECT_EQ(r.nType, SEventRecord::kTypePush);
            EXPECT_EQ(r.uiId, 77u);
        }
        EXPECT_EQ(parent.records.back().rgRegion.x, c.values.back());
        EXPECT_EQ(parent.records.back().rgRegion2.x, c.values.back());
        view.Destroy();
        EXPECT_EQ(nRefs(241), 0);
        EXPECT_EQ(nRefs(291), 0);
        EXPECT_EQ(m_Heap.GetUsedSize(), before);
    }
}

// At full volume the ten lit segments lie along the whole gauge, in order and apart, inside its base:
// the segments stand at their parts' own rectangles, so the sample's parts must lie where the gauge
// shows them (in either set).
TEST_F(SmallViewsTest, AFullVolumeLightsTheWholeGauge)
{
    StartScreen({241, 291});
    for (const content_builder::EPartLook look : {content_builder::EPartLook::ID_CODED, content_builder::EPartLook::PLAYER}) {
        SCOPED_TRACE(look == content_builder::EPartLook::PLAYER ? "player's set" : "id-coded set");
        m_eLook = look;
        WriteGroups({241, 291});
        CRecordingView parent;
        parent.Create(1, 10, CREGION(0, 0, 1280, 720), nullptr, &m_Heap);
        CVolumeChangeView view;
        view.Create(77, 20, CREGION(100, 100, 444, 36), 100, 0, 100, &parent, &m_Heap);
        ASSERT_EQ(nLit(view), CVolumeChangeView::kSegments);
        int32_t right = 0;
        for (int32_t k = 1; k <= CVolumeChangeView::kSegments; ++k) {
            SCOPED_TRACE("segment " + std::to_string(k));
            ASSERT_NE(view.pGetSprite(k), nullptr);
            const CREGION& area = view.pGetSprite(k)->rcGetArea();
            EXPECT_GE(area.x, right);  // after the one before, not over it
            EXPECT_GE(area.y, 0);
            EXPECT_LE(area.y + area.height, 36);
            EXPECT_GE(area.height, 24);  // most of the gauge's height
            right = area.x + area.width;
        }
        EXPECT_LE(right, 444);
        EXPECT_GE(right, 400);  // the last segment at the gauge's right end
        view.Destroy();
        EXPECT_EQ(nRefs(241), 0);
    }
}

// Each sound kind applies the volume its own way: effects stop every effect before the sample plays.
TEST_F(SmallViewsTest, VolumeChangesBySoundKind)
{
    StartScreen({241, 291});
    struct SCase {
        uint32_t uiKind;
        std::vector<std::string> calls;
    };
    const SCase cases[] = {
        {0, {}},
        {1, {"sndmgrSetVolumeBGM:60"}},
        {2, {"sndmgrStopAllSE:0", "sndmgrSetVolumeSE:60", "sndmgrPlaySE:1"}},
        {3, {"sndmgrStopAllVoiceSE:0", "sndmgrSetVolumeVoiceSE:60", "sndmgrPlaySE:884"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.uiKind);
        CVolumeChangeView view;
        view.Create(1, 20, CREGION(0, 0, 444, 36), 50, 0, 100, nullptr, &m_Heap);
        view.m_uiSoundKind = c.uiKind;
        g_StandInJournal.Clear();
        view.on_lr_rdown(nullptr);
        EXPECT_EQ(SoundCalls(), c.calls);
        view.Destroy();
    }
}

// Hidden, the view lights nothing and tells nothing; shown again its segments follow the value; the
// focus frame shows only while the view has the focus.
TEST_F(SmallViewsTest, VolumeVisibilityAndFocus)
{
    StartScreen({241, 291});
    CRecordingView parent;
    parent.Create(1, 10, CREGION(0, 0, 1280, 720), nullptr, &m_Heap);
    CVolumeChangeView view;
    view.Create(5, 20, CREGION(0, 0, 444, 36), 30, 0, 100, &parent, &m_Heap);
    EXPECT_EQ(view.pGetSprite(0)->rcGetArea(), CREGION(0, 0, 444, 36));
    EXPECT_EQ(view.pGetSprite(3)->rcGetArea(), rcPart(4453));
    view.SetVisible(0);
    EXPECT_EQ(nLit(view), 0);
    EXPECT_FALSE(view.pGetSprite(0)->isVisible());
    parent.records.clear();
    view.Update(1);
    EXPECT_TRUE(parent.records.empty());
    view.SetVisible(1);
    EXPECT_EQ(nLit(view), 3);
    EXPECT_FALSE(view.pGetSprite(CVolumeChangeView::kFocusFrame)->isVisible());
    view.OnSetFocus();
    EXPECT_TRUE(view.pGetSprite(CVolumeChangeView::kFocusFrame)->isVisible());
    view.OnKillFocus();
    EXPECT_FALSE(view.pGetSprite(CVolumeChangeView::kFocusFrame)->isVisible());
    EXPECT_TRUE(view.bAddToManager());
    EXPECT_TRUE(view.pGetSprite(1)->isInManager());
    view.bRemoveFromManager();
    EXPECT_EQ(view.pGetSprite(1), nullptr) << "taken out of the manager, the view gives its sprites back";
}

// The circle's two sizes, its part drawn over the whole surface, a second start replacing the first
// surface, and the switches that change only the visible flag.
TEST_F(SmallViewsTest, TutorialCircle)
{
    StartScreen({251});
    const uint32_t before = m_Heap.GetUsedSize();
    pGetPartsMgr()->Load(static_cast<EG1T>(251), 0, nullptr);  // the test's own hold, to read part places
    CTutoCircle circle;
    ASSERT_TRUE(circle.bInitialize(CNPOINT(10, 20), 30, nullptr, &m_Heap, 1));
    EXPECT_EQ(circle.ptGetSize(), CNPOINT(88, 68));
    EXPECT_EQ(circle.rcGetArea(), CREGION(10, 20, 88, 68));
    EXPECT_EQ(nRefs(251), 1) << "the circle's load of the group has its unload";
    const uint32_t one = m_Heap.GetUsedSize();
    ClearDrawCalls();
    ASSERT_TRUE(circle.bInitialize(CNPOINT(0, 0), 30, nullptr, &m_Heap, 0));
    EXPECT_EQ(circle.ptGetSize(), CNPOINT(88, 48));
    EXPECT_LE(m_Heap.GetUsedSize(), one) << "the first surface was not given back";
    bool drawn = false;
    for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
        const SDrawCall* call = pGetDrawCall(i);
        if (call->eCall == EDrawCall::DRAW && call->pTarget == circle.pGetSurface()) {
            drawn = true;
            EXPECT_EQ(call->param.rcSource, rcPart(4533));
            EXPECT_EQ(call->param.rcDestination, CREGION(0, 0, 88, 48));
        }
    }
    EXPECT_TRUE(drawn);
    ClearDrawCalls();
    circle.Inactive();
    EXPECT_FALSE(circle.isVisible());
    circle.Activate();
    EXPECT_TRUE(circle.isVisible());
    EXPECT_EQ(uiGetDrawCallCount(), 0u);
    circle.Terminate();
    EXPECT_EQ(circle.ptGetSize(), CNPOINT(0, 0));
    pGetPartsMgr()->UnLoad(static_cast<EG1T>(251), 0, nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), before);
}

// With nobody watching, a circle draws its part only when first shown, its group loaded only then;
// shown, it draws into its picture what a circle drawn at once draws into its own, call for call, and
// the group's load has its unload. A circle never shown draws nothing.
TEST_F(SmallViewsTest, AnUnwatchedCircleIsDrawnWhenFirstShown)
{
    StartScreen({251});
    // The calls drawn on a surface since the journal was last cleared: what each draws and where.
    const auto calls = [](const CQuorSurface* target) {
        std::vector<std::vector<int64_t>> out;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call->pTarget != target) {
                continue;
            }
            const CQuorSurface::SDrawParameter& p = call->param;
            out.push_back({static_cast<int64_t>(call->eCall), call->nValue, p.rcSource.x, p.rcSource.y,
                           p.rcSource.width, p.rcSource.height, p.rcDestination.x, p.rcDestination.y,
                           p.rcDestination.width, p.rcDestination.height, p.byAlpha, p.dwColour, p.eDrawType,
                           p.eAccessMode, p.pSource != nullptr ? 1 : 0});
        }
        return out;
    };
    // The part draws recorded since the journal was last cleared (the clears of a new surface aside).
    const auto partDraws = [] {
        uint32_t count = 0;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            count += pGetDrawCall(i)->eCall == EDrawCall::DRAW ? 1 : 0;
        }
        return count;
    };
    for (const int32_t large : {1, 0}) {
        SCOPED_TRACE(large != 0 ? "large" : "small");
        ClearDrawCalls();
        CTutoCircle atOnce;
        ASSERT_TRUE(atOnce.bInitialize(CNPOINT(10, 20), 30, nullptr, &m_Heap, large));
        atOnce.Activate();
        const auto drawn = calls(atOnce.pGetSurface());
        EXPECT_FALSE(drawn.empty());
        SetZeroNinMode(true);
        ASSERT_TRUE(isZeroNinUnseen());
        ClearDrawCalls();
        CTutoCircle later;
        ASSERT_TRUE(later.bInitialize(CNPOINT(10, 20), 30, nullptr, &m_Heap, large));
        later.Inactive();
        EXPECT_EQ(later.ptGetSize(), atOnce.ptGetSize());
        CTutoCircle never;
        ASSERT_TRUE(never.bInitialize(CNPOINT(0, 0), 30, nullptr, &m_Heap, large));
        never.Terminate();
        EXPECT_EQ(partDraws(), 0u) << "drawn before it is shown";
        later.Activate();
        SetZeroNinMode(false);
        EXPECT_EQ(calls(later.pGetSurface()), drawn);
        EXPECT_EQ(nRefs(251), 0) << "the load for the draw has its unload";
        ClearDrawCalls();
        later.Inactive();
        later.Activate();
        EXPECT_EQ(partDraws(), 0u) << "drawn once";
        later.Terminate();
        atOnce.Terminate();
    }
}

}  // namespace small_views_test
