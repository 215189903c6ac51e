// The start-up country map over the sample realm: pressing a city shows every city of its force
// pressed and selects the force, pressing it again releases them; cities of no force cannot be
// pushed; a city of colour -1 is drawn in 0x00404040; a disabled map keeps its colours and reacts to
// nothing; every event goes on to the owner.
#include "startup/newgame/startup_map.h"

#include <gtest/gtest.h>

#include <vector>

#include "newgame_screen_fixture.h"
#include "rules/realm_lookup.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/widgets/quor_button.h"

namespace startup_map_screen_test {

// The owner: counts the events the map hands on.
class COwner : public CView {
public:
    void EventHandle(SEventRecord& record) override { m_Kinds.push_back(record.nType); }
    std::vector<int32_t> m_Kinds;
};

class StartupMapScreenTest : public newgame_screen::NewGameScreenFixture {
protected:
    void SetUp() override
    {
        NewGameScreenFixture::SetUp();
        LoadSampleRealm();
        m_Owner.Create(1, 100, CREGION(0, 0, 1280, 720), nullptr, &m_Heap);
        SStartupMapParam param;
        param.pcOwner = &m_Owner;
        param.uiPriority = 100;
        param.x = 40;
        param.y = 50;
        ASSERT_TRUE(m_Map.Create(param, &m_Heap, 0));
    }
    void TearDown() override
    {
        m_Map.Destroy();
        m_Owner.Destroy();
        NewGameScreenFixture::TearDown();
    }
    // A press of city c as its switch button sends it: the button toggled, then its push record.
    void Press(int32_t c)
    {
        CQuorButton* button = m_Map.pcGetButton(c);
        ASSERT_NE(button, nullptr);
        if (!button->isPushable() || !button->isEnable()) {
            return;
        }
        button->SetToggle(!button->isToggle());
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = button->uiGetId();
        m_Map.EventHandle(record);
    }
    std::vector<int32_t> PushedCities() const
    {
        std::vector<int32_t> cities;
        for (int32_t c = 0; c < CStartupMap::kCityNum; ++c) {
            if (m_Map.pcGetButton(c) != nullptr && m_Map.pcGetButton(c)->isPush()) {
                cities.push_back(c);
            }
        }
        return cities;
    }

    COwner m_Owner;
    CStartupMap m_Map;
};

// Force 0 holds cities 0, 1 and 4, force 1 city 2; city 5 is no force's.
TEST_F(StartupMapScreenTest, APressSelectsTheForceOfTheCityAndASecondReleasesIt)
{
    EXPECT_FALSE(m_Map.Create(SStartupMapParam{&m_Owner, 100, 0, 0}, &m_Heap, 0));  // created once only
    EXPECT_EQ(m_Map.eGetSelectedForce(), -1);
    Press(1);
    EXPECT_EQ(m_Map.eGetSelectedForce(), 0);
    EXPECT_EQ(PushedCities(), (std::vector<int32_t>{0, 1, 4}));
    Press(2);
    EXPECT_EQ(m_Map.eGetSelectedForce(), 1);
    EXPECT_EQ(PushedCities(), std::vector<int32_t>{2});
    Press(2);
    EXPECT_EQ(m_Map.eGetSelectedForce(), -1);
    EXPECT_TRUE(PushedCities().empty());
    EXPECT_EQ(m_Owner.m_Kinds, (std::vector<int32_t>{2, 2, 2}));
    // A city of no force cannot be pushed.
    EXPECT_FALSE(m_Map.pcGetButton(5)->isPushable());
    Press(5);
    EXPECT_EQ(m_Map.eGetSelectedForce(), -1);
    EXPECT_TRUE(PushedCities().empty());
}

TEST_F(StartupMapScreenTest, ACityOfNoForceIsDrawnDarkGreyAndADisabledMapOnlyShows)
{
    EXPECT_EQ(CStartupMap::dwColourWord(-1), 0x00404040u);
    EForceColor colours[CStartupMap::kCityNum];
    for (EForceColor& c : colours) {
        c = static_cast<EForceColor>(-1);
    }
    colours[0] = static_cast<EForceColor>(2);
    ClearDrawCalls();
    m_Map.UpdateCountryColor(colours);
    std::vector<uint32_t> shapeColours[2];
    // The journal keeps the first calls: those of cities 0 and 1.
    for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
        const SDrawCall* call = pGetDrawCall(i);
        for (int32_t c = 0; c < 2 && call != nullptr; ++c) {
            if (call->eCall == EDrawCall::DRAW && call->pTarget == m_Map.pcGetStateSurface(c, BTN_STATE_NORMAL) &&
                call->param.eDrawType == static_cast<DRAW_TYPE>(0)) {
                shapeColours[c].push_back(call->param.dwColour);
            }
        }
    }
    EXPECT_EQ(shapeColours[0], std::vector<uint32_t>{CStartupMap::dwColourWord(2)});
    EXPECT_EQ(shapeColours[1], std::vector<uint32_t>{0x00404040u});
    EXPECT_EQ(CStartupMap::dwColourWord(2) >> 24, 0x20u);

    // Disabled, every button refuses presses and nothing is redrawn: the colours stay.
    ClearDrawCalls();
    m_Map.SetEnable(0);
    for (int32_t c = 0; c < CStartupMap::kCityNum; ++c) {
        ASSERT_NE(m_Map.pcGetButton(c), nullptr);
        EXPECT_FALSE(m_Map.pcGetButton(c)->isEnable()) << c;
    }
    EXPECT_EQ(nFillsOf(m_Map.pcGetStateSurface(0, BTN_STATE_NORMAL)), 0);
    Press(1);
    EXPECT_EQ(m_Map.eGetSelectedForce(), -1);
    EXPECT_TRUE(PushedCities().empty());
}

}  // namespace startup_map_screen_test
