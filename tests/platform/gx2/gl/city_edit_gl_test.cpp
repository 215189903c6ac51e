// Edit mode's city editor as the display shows it on the gl backend, over the sample content's realm
// with id-coded UI parts and the synthetic font: the main dialog of the first city (its header and
// information rows, markers, page buttons and minimap), compared with
// tests/edit/golden/city_editor.png (QUOR_UPDATE_GOLDEN=1 rewrites it); then each slider page pushed,
// which runs over the hidden editor with its sliders, and the runs left by the waits' cancels, which
// leave the city as it was; and the "技術" page, which opens the list of city technologies over the
// hidden editor, compared with tests/edit/golden/city_editor_technology.png.
#include <gtest/gtest.h>

#include <cstring>

#include "edit/mode/city_edit.h"
#include "edit/mode/edit_panes.h"
#include "person_edit_gl_fixture.h"
#include "ui/dialogs/slider_view.h"
#include "ui/lists/list_manager.h"

namespace city_edit_gl_test {

class CityEditGl : public person_edit_gl_fixture::PersonEditViewGl {
protected:
    void SetUp() override
    {
        PersonEditViewGl::SetUp();
        for (int32_t c = 0; c < CCity::kCityNum && m_nCity < 0; ++c) {
            const CCity* city = pcValid(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
            if (city != nullptr && city->eGetForce() >= 0) {
                m_nCity = c;
            }
        }
        ASSERT_GE(m_nCity, 0);
    }
    SCitySaveData* Record() const { return g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(m_nCity)); }
    int32_t m_nCity = -1;
};

TEST_F(CityEditGl, TheMainDialogAndItsPages)
{
    const SCitySaveData before = *Record();
    const auto run = [this] { CCityEditCtrl::DoCommand(&m_Heap, &m_Heap, static_cast<ECity>(m_nCity), 0); };
    const plat::SGx2Frame picture = SteppedPicture(30, 0, run);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "city_editor", picture));
    // The minimap stands whole beside the governor's portrait: its right side shows the map's own
    // ground as its left side does (in 1280 x 720 pixels: the map from (708, 144), 206 x 172, the
    // size its dots are laid out for; the portrait from x 920).
    {
        const uint32_t scale = 1280 / picture.uiWidth;
        const auto pixel = [&](uint32_t x, uint32_t y) {
            const uint8_t* p = &picture.Pixels[(size_t{y / scale} * picture.uiWidth + x / scale) * 4];
            return uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
        };
        const uint32_t ground = pixel(712, 300);
        uint32_t same = 0;
        uint32_t all = 0;
        for (uint32_t y = 150; y < 310; y += scale) {
            for (uint32_t x = 860; x < 912; x += scale) {
                same += pixel(x, y) == ground ? 1 : 0;
                ++all;
            }
        }
        EXPECT_GT(same * 10, all * 7) << "the minimap's right side shows the map";
    }

    // The sliders each page shows: "都市" three, "兵器" two, "兵装" five.
    static int32_t s_nPage;
    static int32_t s_nSliders;
    const int32_t expected[] = {3, 2, 5};
    for (s_nPage = 0; s_nPage < 3; ++s_nPage) {
        s_nSliders = 0;
        SteppedPicture(20, 20, run, [] {
            auto* editor = dynamic_cast<CCityEdit*>(g_WindowSystem.pGetModalView());
            ASSERT_NE(editor, nullptr);
            SEventRecord push{};
            push.nType = SEventRecord::kTypePush;
            push.uiId = editor->rGetPageButtonId(s_nPage);
            // The page runs inside the push; its frames go on until the waits are cancelled.
            CInpEvent::SetFrame([]() -> int32_t {
                if (auto* page = dynamic_cast<CEditSliderPageDlg*>(g_WindowSystem.pGetModalView())) {
                    s_nSliders = 0;
                    while (page->pcGetSlider(s_nSliders) != nullptr) {
                        ++s_nSliders;
                    }
                }
                CInpEvent::s_bCancel = 1;
                return 0;
            });
            editor->EventHandle(push);
        });
        EXPECT_EQ(s_nSliders, expected[s_nPage]) << s_nPage;
    }
    EXPECT_EQ(std::memcmp(Record(), &before, sizeof(before)), 0);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
}

// The city editor with the list windows' groups.
class CityTechListGl : public CityEditGl {
protected:
    std::vector<widget_gl_fixture::SOwnGroup> ExtraGroups() const override { return ListGroups(); }
};

TEST_F(CityTechListGl, TheTechnologyPageOpensTheListOfCityTechnologies)
{
    static constexpr int32_t kListFrame = 30;
    static int32_t s_nFrame;
    static plat::SGx2Frame s_Picture;
    static bool s_bList;
    static bool s_bEditorHidden;
    s_nFrame = 0;
    s_Picture = {};
    s_bList = false;
    s_bEditorHidden = false;
    const SCitySaveData before = *Record();
    const auto run = [this] { CCityEditCtrl::DoCommand(&m_Heap, &m_Heap, static_cast<ECity>(m_nCity), 0); };
    SteppedPicture(20, 20, run, [] {
        static CCityEdit* s_pEditor;
        s_pEditor = dynamic_cast<CCityEdit*>(g_WindowSystem.pGetModalView());
        ASSERT_NE(s_pEditor, nullptr);
        SEventRecord push{};
        push.nType = SEventRecord::kTypePush;
        push.uiId = s_pEditor->rGetPageButtonId(3);
        // The list runs inside the push: its picture once it settled, then every wait cancelled.
        CInpEvent::SetFrame([]() -> int32_t {
            ++s_nFrame;
            if (s_nFrame == kListFrame) {
                s_Picture = HalfSize(Frame());
                s_bList = CListManager::pGetActiveListCtrl() != nullptr;
                s_bEditorHidden = !s_pEditor->isVisible();
            }
            if (s_nFrame >= kListFrame) {
                CInpEvent::s_bCancel = 1;
                return 0;
            }
            StepInputFrame();
            return 0;
        });
        s_pEditor->EventHandle(push);
    });
    EXPECT_GE(s_nFrame, kListFrame);
    EXPECT_TRUE(s_bList);
    EXPECT_TRUE(s_bEditorHidden);
    EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR, "city_editor_technology", s_Picture));
    // The cancelled list and editor leave the city as it was.
    EXPECT_EQ(std::memcmp(Record(), &before, sizeof(before)), 0);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
}

}  // namespace city_edit_gl_test
