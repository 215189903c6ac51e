// The panes' pictures on the gl backend, from the sample content's id-coded UI parts and the test's
// own groups for the balloon frame, rules and plates: a sheet of balloons of several kinds over the
// pane tests' small realm, and the officer pane's basic page drawn through the display. Each is
// compared with its golden (QUOR_UPDATE_GOLDEN=1 rewrites them).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "gamedata/game_data.h"
#include "panes_gl_fixture.h"
#include "panes_realm.h"
#include "part_sprite_check.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "ui/framework/parts_mgr.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/balloon_info.h"
#include "ui/panes/detail_info_person.h"
#include "ui/panes/detail_panes.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/layout_helper.h"

namespace panes_gl_test {

using namespace panes_realm;
using widget_gl_fixture::SOwnGroup;

// The sample's groups of the panes' frames, plates and lines, with the middle map's (84: the colour
// chip with its frame and the narrow-down button) and the city icons' (281: the plan plates).
std::vector<SOwnGroup> PaneGroups() { return panes_gl_fixture::SampleGroups({84, 281}); }

class PanesGl : public panes_gl_fixture::TPanesGl<CPanesRealm> {
protected:
    void SetUp() override { StartPanes(PaneGroups()); }
};

// A sheet of balloons: an officer, a city, a city's small-map kind, a troop type, a skill, the council
// kind of a unit source, a strategist and a text, each copied from the balloon's surface at its size.
TEST_F(PanesGl, ASheetOfBalloons)
{
    ASSERT_TRUE(CBalloonInfoManager::Create(&m_Heap));
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    constexpr int32_t kWidth = 1040;
    constexpr int32_t kHeight = 760;
    CQuorSurface* sheet = pSurface(kWidth, kHeight);
    ASSERT_NE(sheet, nullptr);
    sheet->DrawFill(CREGION(0, 0, kWidth, kHeight), 0xFF283038u, static_cast<DRAW_TYPE>(0), 0);
    const std::vector<std::pair<CNPOINT, std::function<void()>>> kinds = {
        {{8, 8}, [&] { balloon->SetData_Person(static_cast<EPerson>(kOfficerA)); }},
        {{392, 8}, [&] { balloon->SetData_City(static_cast<ECity>(kCityA)); }},
        {{706, 8}, [&] { balloon->SetData_CitySMap(static_cast<ECity>(kCityA)); }},
        {{8, 160}, [&] { balloon->SetData_Heika(static_cast<EHeika>(kHeika), static_cast<EForce>(kForceA)); }},
        {{324, 160}, [&] { balloon->SetData_Skill(static_cast<ESkill>(kSkillTac)); }},
        {{8, 320}, [&] { balloon->SetData_UnitSrc(&m_Realm.Source()); }},
        {{340, 320}, [&] { balloon->SetData_StrategistCouncil(static_cast<EPerson>(kOfficerA)); }},
        {{680, 320}, [&] { balloon->SetData_String("Balloon"); }},
        {{680, 380}, [&] { balloon->SetData_CityMMapIdou(static_cast<ECity>(kCityA), static_cast<ECity>(kCityB)); }},
    };
    for (const auto& [at, set] : kinds) {
        set();
        CNPOINT size;
        balloon->GetBalloonSize(size);
        LayoutHelper::DrawSurface(sheet, balloon->pGetBalloonSurface(), CREGION(0, 0, size.x, size.y),
                                  CREGION(at.x, at.y, size.x, size.y), 255, static_cast<DRAW_ACCESS_MODE>(0),
                                  static_cast<DRAW_TYPE>(2));
    }
    plat::SGx2Frame frame = {kWidth, kHeight, {}};
    frame.Pixels.resize(static_cast<size_t>(kWidth) * kHeight * 4);
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            const uint32_t pixel = sheet->dwGetPixel(x, y);
            std::memcpy(&frame.Pixels[(static_cast<size_t>(y) * kWidth + x) * 4], &pixel, 4);
        }
    }
    sheet->Clear();
    EXPECT_TRUE(picture_golden::MatchesGolden("balloon_kinds", frame));
}

// The officer pane on its basic page, drawn through the display once it has settled, then cancelled.
// Its colour chip, the chip's frame and the shoulder icons show parts of groups 84 and 249, which the
// pane loads only while it builds them: the sprites hold the groups while the pane is open (their
// pictures would otherwise be given back under them) and let them go with the pane.
TEST_F(PanesGl, TheOfficerPaneBasicPage)
{
    std::vector<CSelData> rows;
    for (int32_t p : {kOfficerA, kOfficerB, kOfficerC}) {
        rows.emplace_back(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
    }
    int32_t exit = -1;
    int32_t cancelled = -1;
    int32_t row = -1;
    using part_sprite_check::SSlotPart;
    // Sprites 4 to 7 and their parts.
    const std::initializer_list<SSlotPart> kSprites = {{4, 1126}, {5, 1127}, {6, 4516}, {7, 4519}};
    const std::vector<int32_t> before = part_sprite_check::References({84, 249});
    std::vector<int32_t> shown;
    const plat::SGx2Frame picture = Picture(
        [&] {
            row = CDetailsInfoPersonCtrl::DoCommand(&m_Heap, rows.data(), static_cast<uint32_t>(rows.size()), nullptr,
                                                    static_cast<EPerson>(kOfficerA), exit, cancelled, 0);
        },
        [&] {
            shown = part_sprite_check::LivePartsOf<CDetailsInfoPerson>(g_WindowSystem.pcGetActiveWindow(), kSprites);
        });
    EXPECT_EQ(shown, part_sprite_check::Parts(kSprites)) << "each sprite shows its part's live picture";
    EXPECT_EQ(part_sprite_check::References({84, 249}), before) << "the holds go with the pane";
    EXPECT_EQ(row, 0);
    EXPECT_EQ(exit, 5);
    ASSERT_EQ(nPictureFrames(), kPictureFrame);
    // The pages' rows, face and list lie over the pane's ground, not under it.
    EXPECT_TRUE(picture_golden::ShowsDrawing(picture_golden::CropAt(picture, 40, 90, 560, 180)));
    EXPECT_TRUE(picture_golden::MatchesGolden("officer_pane_basic", picture));
}

}  // namespace panes_gl_test
