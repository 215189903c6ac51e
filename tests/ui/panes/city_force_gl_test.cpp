// The city and force panes' pictures on the gl backend, from the sample content's id-coded groups of
// the panes and of the frames and plates round them (in the program's rows): each of
// the city pane's three pages (its technology grid and facility column among them) and both of the
// force pane's pages, drawn through the display once each page has settled. Each is
// compared with its golden (QUOR_UPDATE_GOLDEN=1 rewrites them).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/realm/force.h"
#include "panes_gl_fixture.h"
#include "panes_realm.h"
#include "panes_tech_realm.h"
#include "part_sprite_check.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/window_system.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/balloon_info.h"
#include "ui/panes/detail_info_city.h"
#include "ui/panes/detail_info_force.h"
#include "ui/panes/detail_panes.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/sprite_kinds.h"

namespace city_force_gl_test {

using namespace panes_realm;
using widget_gl_fixture::SOwnGroup;

// The sample's groups of the panes' frames, plates and lines, with the technology boxes' pips (95:
// 1500, 1501), the badges and the item editor's portrait after the staff officer's placeholders (282),
// the force pane's focus frame (276), the cursor frame (23) and the campaign band's separator (51).
std::vector<SOwnGroup> PaneGroups() { return panes_gl_fixture::SampleGroups({95, 282, 276, 23, 51}); }

class CityForceGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // With the sample content's groups of the panes, in the program's rows: the middle map's two
        // (84: the emperor's emblem, the chips, the narrow-down faces and the minimap; 281: the
        // technology views' bases and bars, the list button, the facility column's plate and unbuilt
        // mark, the page focus frame and the badges), the strategy screen's own (280: the
        // technologies' icons), the facility column's icons and levels (296, 297) and the technology
        // views' kind icons and digits by status (298 to 303).
        StartScreenWithFaces({34, 35, 37, 38, 41, 42, 43, 82, 79, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234,
                              235, 84, 280, 281, 296, 297, 298, 299, 300, 301, 302, 303},
                             PaneGroups());
        m_Realm.Up();
        m_bUp = true;
        using namespace panes_tech_realm;
        Bind();
        g_GameData.cGetForceElement()->pGetRecord(kForceA)->Set<SForceSaveData::kColor>(5);
        g_GameData.cGetForceElement()->pGetRecord(kForceB)->Set<SForceSaveData::kColor>(9);
        Design(1, 0, 3, "Mk3");
        Design(2, 1, 2, "Fm2");
        Design(3, 2, 1, "Bk1");
        Houses(kCityA, 6, {1, 2, 3, -1, 1, 2}, {5});
        CityTech(9, 0, {0}, {2}, "TcA");
        CityTech(2, 1, {0, 1}, {12, 4}, "TcB");
        CityTech(30, 3, {2}, {40}, "TcC");
        Place(kCityA, 0, 9);
        Place(kCityA, 1, 2);
        Place(kCityA, 2, 30);
        for (int32_t t = 0; t < 22; ++t) {
            Technology(t, t < 9 ? 3 : (t < 17 ? 4 : 0), "Tq");
        }
        CForce* force = g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(kForceA));
        for (int32_t t = 0; t < 17; ++t) {
            force->SetMaxTechnologyLevel(t, 1 + t % 5);
            force->SetTechnologyLevel(t, t % 3);
        }
        force->SetMaxTechnologyLevel(18, 3);
        force->SetTechnologyLevel(18, 1);
    }
    void TearDown() override
    {
        if (m_bUp) {
            CInpEvent::SetFrame(nullptr);
            g_WindowSystem.SetFocusView(nullptr, 1);
            CBalloonInfoManager::Destroy();
            m_Realm.Down();
        }
        WidgetGlFixture::TearDown();
    }

    // Runs a pane, turning to each page in turn and taking its picture once it has settled, then
    // cancels it; the pictures in page order. atFirst, when given, runs once the first page's picture
    // is taken, the pane open.
    template <class F>
    std::vector<plat::SGx2Frame> Pictures(uint32_t pages, F run, const std::function<void()>& atFirst = {})
    {
        static int32_t s_nFrame = 0;
        static uint32_t s_uiPages = 0;
        static std::vector<plat::SGx2Frame> s_Pictures;
        static std::function<void()> s_AtFirst;
        constexpr int32_t kSettle = 24;
        s_nFrame = 0;
        s_uiPages = pages;
        s_Pictures.clear();
        s_AtFirst = atFirst;
        CInpEvent::SetFrame([]() -> int32_t {
            ++s_nFrame;
            if (s_nFrame % kSettle == 0) {
                s_Pictures.push_back(HalfSize(Frame()));
                if (s_Pictures.size() == 1 && s_AtFirst) {
                    s_AtFirst();
                }
                auto* pane = dynamic_cast<CDetailsInfoBase*>(g_WindowSystem.pGetModalView());
                if (s_Pictures.size() >= s_uiPages || pane == nullptr) {
                    CInpEvent::s_bCancel = 1;
                    return 0;
                }
                pane->OffsetTab(static_cast<int32_t>(s_Pictures.size()));
            }
            plat::SteppedClockAdvance(OSMillisecondsToTicks(33));
            g_WindowSystem.UpdateView();
            g_WindowSystem.TimerEventCheck();
            return 0;
        });
        run();
        s_AtFirst = nullptr;
        return s_Pictures;
    }

    CPanesRealm m_Realm;
    bool m_bUp = false;
};

// The city pane on a city with three technologies: the basic, military and technology pages. The
// emperor's emblem, the four badges and the shoulder glyphs show parts of groups 84, 281 and 249, which
// the pane loads only while it builds them: the sprites hold the groups while the pane is open and let
// them go with the pane; a reference to the glyphs' group held beneath the pane stays as it was. The
// strategy screen's own group (280: the technologies' icons), which the screen under the pane keeps
// loaded in the game, is held beneath it too.
TEST_F(CityForceGl, TheCityPanePages)
{
    std::vector<CSelData> rows;
    for (int32_t c : {kCityA, kCityB}) {
        rows.emplace_back(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
    }
    int32_t exit = -1;
    int32_t cancelled = -1;
    using part_sprite_check::SSlotPart;
    const std::initializer_list<SSlotPart> kSprites = {{2, 1116}, {3, 4902}, {4, 4901}, {5, 4903},
                                                       {6, 4904}, {7, 4516}, {8, 4519}};
    CPartsMgr* parts = pGetPartsMgr();
    ASSERT_TRUE(parts->Load(static_cast<EG1T>(249), -1, nullptr));
    ASSERT_TRUE(parts->Load(static_cast<EG1T>(280), -1, nullptr));
    const std::vector<int32_t> before = part_sprite_check::References({84, 281, 249});
    std::vector<int32_t> shown;
    const std::vector<plat::SGx2Frame> pictures = Pictures(
        3,
        [&] {
            CDetailsInfoCityCtrl::DoCommand(&m_Heap, rows.data(), static_cast<uint32_t>(rows.size()), nullptr,
                                            static_cast<ECity>(kCityA), exit, cancelled, 0);
        },
        [&] {
            shown = part_sprite_check::LivePartsOf<CDetailsInfoCity>(g_WindowSystem.pGetModalView(), kSprites);
        });
    EXPECT_EQ(shown, part_sprite_check::Parts(kSprites)) << "each sprite shows its part's live picture";
    EXPECT_EQ(part_sprite_check::References({84, 281, 249}), before) << "the holds go with the pane";
    parts->UnLoad(static_cast<EG1T>(280), -1, nullptr);
    parts->UnLoad(static_cast<EG1T>(249), -1, nullptr);
    ASSERT_EQ(pictures.size(), 3u);
    const char* names[3] = {"city_pane_basic", "city_pane_military", "city_pane_technology"};
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(picture_golden::ShowsDrawing(pictures[i])) << names[i];
        EXPECT_TRUE(picture_golden::MatchesGolden(names[i], pictures[i])) << names[i];
    }
}

// The force pane on a force with technology levels and a unique technology: both pages. Its colour
// chips, their frames and the shoulder glyphs hold groups 84 and 249 while the pane is open, as the
// city pane's sprites do.
TEST_F(CityForceGl, TheForcePanePages)
{
    std::vector<CSelData> rows;
    for (int32_t f : {kForceA, kForceB}) {
        rows.emplace_back(g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f)));
    }
    int32_t exit = -1;
    int32_t cancelled = -1;
    using part_sprite_check::SSlotPart;
    const std::initializer_list<SSlotPart> kSprites = {{2, 1126}, {3, 1126}, {4, 1127},
                                                       {5, 1127}, {8, 4516}, {9, 4519}};
    const std::vector<int32_t> before = part_sprite_check::References({84, 249});
    std::vector<int32_t> shown;
    const std::vector<plat::SGx2Frame> pictures = Pictures(
        2,
        [&] {
            CDetailsInfoForceCtrl::DoCommand(&m_Heap, rows.data(), static_cast<uint32_t>(rows.size()), nullptr,
                                             static_cast<EForce>(kForceA), exit, cancelled, 0);
        },
        [&] {
            shown = part_sprite_check::LivePartsOf<CDetailsInfoForce>(g_WindowSystem.pGetModalView(), kSprites);
        });
    EXPECT_EQ(shown, part_sprite_check::Parts(kSprites)) << "each sprite shows its part's live picture";
    EXPECT_EQ(part_sprite_check::References({84, 249}), before) << "the holds go with the pane";
    ASSERT_EQ(pictures.size(), 2u);
    const char* names[2] = {"force_pane_basic", "force_pane_technology"};
    for (uint32_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(picture_golden::ShowsDrawing(pictures[i])) << names[i];
        EXPECT_TRUE(picture_golden::MatchesGolden(names[i], pictures[i])) << names[i];
    }
}

}  // namespace city_force_gl_test
