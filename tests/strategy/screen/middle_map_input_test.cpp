// The middle map on screen: pushes per mode with the caller's rows in step (a whole force, single
// cities within the maximum, the district formation with its guarded seat), the selected count, the
// group focus played once per group, directional moves from the cursor with the wrap, and the city
// balloon's anchors.
#include <gtest/gtest.h>

#include <vector>

#include "middle_map_fixture.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "strategy/commands/hensei_dist_data.h"
#include "text/yes_no_narration.h"
#include "ui/widgets/sprite_kinds.h"

namespace middle_map_test {
namespace {

using namespace realm;
using V = std::vector<int32_t>;

using MiddleMapInput = CMiddleMapTest;

TEST_F(MiddleMapInput, ForcePushesMoveAWholeForceAndLeaveOneRowChosen)
{
    std::vector<CSelData>& rows = Rows();
    rows[kEmpty].SetSelectable(false);
    CMiddleMap& map = Make(MIDDLEMAP_FORCE, &rows);
    // Cities of no force cannot be pushed; the others follow their rows.
    EXPECT_FALSE(map.pcGetButton(kFirstOwnerless)->isPushable());
    EXPECT_TRUE(map.pcGetButton(6)->isPushable());

    Push(6);
    EXPECT_EQ(OnCities(), (V{5, 6, 7, 8, 9}));
    EXPECT_EQ(Selected(), (V{kOther}));
    EXPECT_EQ(map.nGetCurrentPushedIndex(), 6);
    EXPECT_TRUE(map.rGetMarkerSprite(8).isVisible());
    EXPECT_TRUE(map.rGetCitySprite(8).isVisible());

    Push(1);
    EXPECT_EQ(OnCities(), (V{0, 1, 2, 3, 4}));
    EXPECT_EQ(Selected(), (V{kPlayer}));
    EXPECT_FALSE(map.rGetMarkerSprite(8).isVisible());

    Push(1);
    EXPECT_EQ(OnCities(), V{});
    EXPECT_EQ(Selected(), V{});
    EXPECT_EQ(map.nGetCurrentPushedIndex(), -1);
    EXPECT_EQ(map.nGetSelectedNum(), 0);
}

TEST_F(MiddleMapInput, AForcePushPastAMissingForceStillChoosesItsRow)
{
    // Force 5's row starts chosen; force slot 2 before it holds no force.
    std::vector<CSelData>& rows = Rows();
    rows[kLate].SetSelected(true);
    CMiddleMap& map = Make(MIDDLEMAP_FORCE, &rows);
    EXPECT_EQ(OnCities(), (V{10, 11, 12}));
    EXPECT_EQ(map.nGetCurrentPushedIndex(), 12);
    Push(8);
    EXPECT_EQ(Selected(), (V{kOther}));
    EXPECT_EQ(OnCities(), (V{5, 6, 7, 8, 9}));
    EXPECT_EQ(map.nGetSelectedNum(), 1);
}

TEST_F(MiddleMapInput, CityPushesKeepToTheMaximumAndTheHighestStillPushed)
{
    struct SCase {
        int32_t nMax;
        V on;
    };
    for (const SCase& c : {SCase{1, {25}}, SCase{40, {20, 25}}}) {
        CMiddleMap& map = Make(MIDDLEMAP_CITY, &Rows(), c.nMax);
        Push(20);
        Push(25);
        EXPECT_EQ(OnCities(), c.on) << c.nMax;
        EXPECT_EQ(Selected(), c.on) << c.nMax;
        EXPECT_EQ(map.nGetCurrentPushedIndex(), 25);
        m_Map.reset();
    }
    // Releasing the last pushed city leaves the highest-numbered one still pushed as the choice.
    CMiddleMap& map = Make(MIDDLEMAP_CITY, &Rows());
    for (const int32_t c : {30, 20, 25}) {
        Push(c);
    }
    Push(25);
    EXPECT_EQ(map.nGetLastPushedCity(), 25);
    EXPECT_EQ(map.nGetCurrentPushedIndex(), 30);
    EXPECT_EQ(map.nGetSelectedNum(), 2);
}

TEST_F(MiddleMapInput, TheSelectedCountByMode)
{
    std::vector<CSelData>& rows = Rows(6);
    rows[1].SetSelected(true);
    rows[4].SetSelected(true);
    EXPECT_EQ(Make(MIDDLEMAP_FOREIGNER, &rows).nGetSelectedNum(), 2);
    m_Map.reset();
    EXPECT_EQ(Make(MIDDLEMAP_CITYTECH, &Rows()).nGetSelectedNum(), -1);
    m_Map.reset();
    EXPECT_EQ(Make(MIDDLEMAP_CITY, nullptr).nGetSelectedNum(), -1);
}

// The player's formation: slot 0 is district 0 (seat city 0, the sovereign's), slot 1 district 1
// (seat city 3, ruled by officer 11).
SDistHenseiData Formation(int32_t active)
{
    SDistHenseiData data{};
    for (int32_t c = 0; c < SDistHenseiData::kCityNum; ++c) {
        data.anInitialSlot[c] = c <= 2 ? 0 : c <= 4 ? 1 : -1;
        data.anCurrentSlot[c] = data.anInitialSlot[c];
    }
    data.aeDistrict[0] = static_cast<EDistrict>(0);
    data.aeDistrict[1] = static_cast<EDistrict>(1);
    data.aeDistrict[2] = data.aeDistrict[3] = static_cast<EDistrict>(-1);
    data.aeSeat[0] = static_cast<ECity>(0);
    data.aeSeat[1] = static_cast<ECity>(3);
    data.aeSeat[2] = data.aeSeat[3] = static_cast<ECity>(-1);
    data.nSovereignSlot = 0;
    data.nActiveSlot = active;
    return data;
}

TEST_F(MiddleMapInput, FormationPushesMoveCitiesAndNeverDissolveTheSovereignsDistrict)
{
    SDistHenseiData data = Formation(1);
    CMiddleMap& map = Make(MIDDLEMAP_HENSEI, &Rows());
    map.SetHenseiData(&data);
    map.UpdateDistrictMap();
    // Only the cities outside the active slot and off the sovereign's seat can join it.
    EXPECT_FALSE(map.pcGetButton(0)->isPushable());
    EXPECT_TRUE(map.pcGetButton(1)->isPushable());
    EXPECT_FALSE(map.pcGetButton(3)->isPushable());
    // The seat of the sovereign's district is its city colour's neutral white.
    EXPECT_EQ(map.rGetCitySprite(0).dwGetColour(), CMiddleMap::kNeutralColour);

    yes_no_script::Clear();
    yes_no_script::PushAnswer(true);
    map.PushDistHensei(0);  // even when a push reaches the seat
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    EXPECT_EQ(data.aeDistrict[0], 0);
    EXPECT_EQ(data.anCurrentSlot[0], 0);
    EXPECT_EQ(Selected(), V{});

    map.PushDistHensei(1);
    EXPECT_EQ(data.anCurrentSlot[1], 1);
    EXPECT_EQ(Selected(), V{1});
    EXPECT_FALSE(map.pcGetButton(1)->isPushable());
    yes_no_script::Clear();
}

TEST_F(MiddleMapInput, PushingAnotherDistrictsSeatAsksAndMergesIt)
{
    for (const bool yes : {false, true}) {
        SDistHenseiData data = Formation(0);
        CMiddleMap& map = Make(MIDDLEMAP_HENSEI, &Rows());
        map.SetHenseiData(&data);
        map.UpdateDistrictMap();
        yes_no_script::Clear();
        yes_no_script::PushAnswer(yes);
        map.PushDistHensei(3);
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
        if (yes) {
            EXPECT_EQ(data.anCurrentSlot[3], 0);
            EXPECT_EQ(data.anCurrentSlot[4], 0);
            EXPECT_EQ(data.aeDistrict[1], -1);
            EXPECT_EQ(Selected(), (V{3, 4}));
        } else {
            EXPECT_EQ(data.anCurrentSlot[3], 1);
            EXPECT_EQ(data.aeDistrict[1], 1);
            EXPECT_EQ(Selected(), V{});
        }
        m_Map.reset();
        yes_no_script::Clear();
    }
}

TEST_F(MiddleMapInput, TheFocusEffectPlaysOncePerForce)
{
    CMiddleMap& map = Make(MIDDLEMAP_FORCE, &Rows());
    const auto highlighted = [&](int32_t city) {
        const CImageSprite* sprite = map.pcGetButton(city)->pcGetFocusSprite(BTN_FOCUS_NORMAL);
        return sprite != nullptr && sprite->isVisible();
    };
    Focus(5);
    EXPECT_EQ(map.nGetFocusCity(), 5);
    for (int32_t c = 5; c <= 9; ++c) {
        EXPECT_TRUE(map.pcGetButton(c)->isFocused()) << c;
        EXPECT_TRUE(highlighted(c)) << c;
    }
    EXPECT_FALSE(map.pcGetButton(0)->isFocused());
    SEventRecord lost{SEventRecord::kTypeKillFocus, CMiddleMap::kButtonIdBase + 5};
    m_Host.EventHandle(lost);
    EXPECT_EQ(map.nGetFocusCity(), -1);
    EXPECT_FALSE(highlighted(7));
    // Within the same force the buttons take the focus without the effect.
    Focus(7);
    EXPECT_TRUE(map.pcGetButton(9)->isFocused());
    EXPECT_FALSE(highlighted(9));
    // Another force plays it again.
    m_Host.EventHandle(lost);
    Focus(2);
    EXPECT_TRUE(highlighted(0));
    // Every event goes on to the host once.
    EXPECT_EQ(m_Host.m_aEvents.size(), 5u);
}

TEST_F(MiddleMapInput, ADirectionalMoveFromTheCursorWrapsRoundTheScreen)
{
    CMiddleMap& map = Make(MIDDLEMAP_FORCE, &Rows());
    SEventRecord lost{SEventRecord::kTypeKillFocus, CMiddleMap::kButtonIdBase + 14};
    m_Host.EventHandle(lost);
    // The map stands at host (40, 20) + region (60, 50); the cursor near the east edge at map point
    // (1150, 306): looking right wraps round to city 38 at (89, 306), the westernmost in the lane.
    g_WindowSystem.SetPointerCursor(1, CNPOINT(40 + 60 + 1150, 20 + 50 + 306));
    EXPECT_EQ(map.eGetNearCityIDToDir(3), 38);
    // Up from the cursor at city 0's point finds nothing closer than wrapping below.
    g_WindowSystem.SetPointerCursor(1, CNPOINT(40 + 60 + 599, 20 + 50 + 24));
    EXPECT_EQ(map.eGetNearCityIDToDir(0), 22);
    g_StandInJournal.Clear();
    SetRenderSceneHook([](void*) { plat::SteppedClockAdvance(16 * screen_test::kTicksPerMs); }, nullptr);
    g_WindowSystem.SetPointerCursor(1, CNPOINT(40 + 60 + 1150, 20 + 50 + 306));
    map.on_lr_rdown(nullptr);
    SetRenderSceneHook(nullptr, nullptr);
    EXPECT_EQ(map.nGetFocusCity(), 38);
    EXPECT_EQ(m_pScreen->Sounds(), V{6});
    // The move waited its 50 ms in frames.
    EXPECT_GE(uiGetRenderSceneCount(), 4u);
}

TEST_F(MiddleMapInput, TheBalloonStandsBesideTheCityAndBelowTheNorthernOnes)
{
    struct SCase {
        int32_t nCity;
        CREGION anchor;
        int32_t nBelow;
    };
    // The host stands at (40, 20), the map region at (60, 50); the balloon (kind 8) is 249 wide.
    const SCase cases[] = {
        {0, {547 + 60 + 40, 0 + 50 - 40 + 20 + 80, 112, 92}, 1},                // north: below, lower by 80
        {17, {308 + 62 + 40, 100 + 50 - 40 + 20 + 80, 124, 84}, 1},             // the west edge and north
        {16, {308 + 22 + 40, 167 + 50 - 40 + 20, 204, 56}, 0},                  // kept clear of the left 308
        {21, {516 + 60 - 88 - 40 + 40, 244 + 50 - 40 + 20, 72, 76}, 0},         // would pass 800: moved left
        {22, {447 + 60 + 40, 270 + 50 - 40 + 20, 176, 156}, 0},
    };
    CMiddleMap& map = Make(MIDDLEMAP_HISAKU_FORCE, &Rows());
    CBalloonInfo* balloon = pGetBalloonInfo();
    for (const SCase& c : cases) {
        map.UpdateBalloon(static_cast<ECity>(c.nCity));
        EXPECT_EQ(balloon->rcGetTargetRegion(), c.anchor) << c.nCity;
        EXPECT_EQ(balloon->isBelow(), c.nBelow) << c.nCity;
        EXPECT_TRUE(balloon->isVisible());
        EXPECT_EQ(balloon->eGetCity(), c.nCity);
    }
    // A focus loss leaves the balloon; a city outside the map hides it.
    SEventRecord lost{SEventRecord::kTypeKillFocus, CMiddleMap::kButtonIdBase + 22};
    m_Host.EventHandle(lost);
    EXPECT_TRUE(balloon->isVisible());
    map.UpdateBalloon(static_cast<ECity>(40));
    EXPECT_FALSE(balloon->isVisible());
}

}  // namespace
}  // namespace middle_map_test
