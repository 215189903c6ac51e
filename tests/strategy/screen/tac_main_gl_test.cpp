// The strategy screen base and the construction window drawn through the display on the gl backend,
// over id-coded UI parts in their layout sizes, on a city of the sample content, against their golden
// pictures (half size): the base with each city-panel tab, and the construction window; and the
// main commands' highlight images, and the balloon that explains a design of the construction window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/lowlib/int_math.h"
#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/focusable_obj_node_pool.h"
#include "content_builder/btl_arr_content.h"
#include "content_builder/btl_stage_content.h"
#include "content_builder/city_house_pictures.h"
#include "content_builder/sample_content.h"
#include "core/fs/input_stream.h"
#include "core/fs/cafe_file_system.h"
#include "core/lowlib/core_hooks.h"
#include "core/system/cafe_system.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "platform/gx2/gl/picture_golden.h"
#include "strategy/screen/cloud_pictures.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "rules/quorfunc.h"
#include "strategy/screen/sample_scenario_load.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/screen/marker_pin_manager.h"
#include "strategy/screen/tac_haizoku_win.h"
#include "strategy/screen/tac_kensetsu_win.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/parts_mgr_rows.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"
#include "ui/lists/image_list_btn.h"
#include "ui/lists/image_list_typed.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/nar_button.h"
#include "shell/zero_nin_mode.h"
#include "content_builder/effect_content.h"
#include "content_builder/game_shader_resources.h"
#include "gfx/shader_manager.h"
#include "content_builder/id_coded_parts.h"
#include "strategy/mapfx/bird_manager.h"
#include "strategy/mapfx/citizen_manager.h"
#include "strategy/mapfx/cloud_manager.h"
#include "ui/framework/quor_anime_manager.h"
#include "strategy/screen/tac_kinou_win.h"
#include "support/text_golden.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
#include "ui/widgets/inp_event.h"

namespace tac_main_gl_test {
namespace {

using content_builder::SIdCodedPartSize;

// The parts of the screen in the sizes its layout draws them, the others in the sample's sizes.
SIdCodedPartSize ScreenPartSize(int32_t part)
{
    struct SRange {
        int32_t nFirst, nLast;
        SIdCodedPartSize size;
    };
    static const SRange kSizes[] = {
        {92, 116, {80, 64}},     // main commands
        {117, 121, {80, 64}},    // domestic command
        {122, 126, {80, 64}},    // secret-plan command
        {127, 127, {428, 60}},   // the force map's command strip
        {128, 128, {500, 60}},   // the city view's command strip
        {129, 129, {84, 90}},    // secret-plan box
        {130, 130, {64, 76}},    // its gauge
        {134, 134, {96, 32}},    // governor's name plate
        {135, 135, {92, 128}},   // portrait frame
        {153, 158, {44, 20}},    // city types
        {159, 159, {44, 20}},    // cut off
        {160, 160, {16, 28}},    // the pin
        {168, 168, {40, 40}},    // sub-command background
        {171, 171, {20, 20}},    // attention icon
        {239, 240, {24, 24}},    // the force's colour
        {4518, 4523, {20, 20}},  // city-switch arrows
        {4745, 4750, {64, 40}},  // tabs
        {4751, 4824, {84, 28}},  // city-technology markers
        {4825, 4827, {186, 439}},  // tab backgrounds
        {4828, 4828, {68, 300}},   // name plates
        {4829, 4829, {776, 40}},   // force bar
        {4830, 4830, {836, 40}},   // force bar of a negative year
        {4838, 4838, {84, 28}},    // hindered marker
        {4462, 4479, {8, 8}},      // the construction window's title frame and second frame
        {1591, 1599, {8, 8}},      // its frame
        {1520, 1520, {160, 40}},   // its title picture
        {4920, 4920, {188, 364}},  // its value panel
        {4919, 4919, {188, 396}},  // the assignment window's panel
        {4839, 4839, {32, 24}},    // city-switch base
    };
    for (const SRange& r : kSizes) {
        if (part >= r.nFirst && part <= r.nLast) {
            return r.size;
        }
    }
    if (part < 92) {
        return SIdCodedPartSize{56, 36};  // sub-commands
    }
    return content_builder::IdCodedPartSize(part);
}

std::vector<SIdCodedPartSize> Sizes(int32_t first, int32_t last)
{
    std::vector<SIdCodedPartSize> sizes;
    for (int32_t part = first; part <= last; ++part) {
        sizes.push_back(ScreenPartSize(part));
    }
    return sizes;
}

// The pixels of a surface, row by row.
std::vector<uint32_t> PixelsOf(const CQuorSurface* surface)
{
    std::vector<uint32_t> out;
    for (int32_t y = 0; y < surface->nGetHeight(); ++y) {
        for (int32_t x = 0; x < surface->nGetWidth(); ++x) {
            out.push_back(surface->dwGetPixel(x, y));
        }
    }
    return out;
}

class TacMainGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // Group 0 and the screen's group 280 with archives of the test's own; group 1 (the force
        // colour) and the construction window's 244 (its frames and title) likewise; 23 (the marker
        // cursor) from the sample. Every archive id lies below the resource-id count.
        std::vector<widget_parts_fixture::SOwnGroup> own = {
            {0, 1400, 0, 226, Sizes(0, 226), content_builder::EIdCodedLayout::ROWS, eMainGroupLook()},
            {1, 1398, 227, 290, Sizes(227, 290), content_builder::EIdCodedLayout::ROWS, eScreenGroupsLook()},
            {280, 1850, 4451, 4920, Sizes(4451, 4920), content_builder::EIdCodedLayout::ROWS, eScreenGroupsLook()},
            {244, 1851, 1520, 1599, Sizes(1520, 1599)},
        };
        for (const widget_parts_fixture::SOwnGroup& group : ExtraGroups()) {
            own.push_back(group);
        }
        AddResources();
        StartScreen({23}, own);
        // The sample content's scenario.
        ASSERT_TRUE(sample_scenario_load::bLoadSampleScenario(m_Folders.Content().string(), &m_Heap));
        g_GameData.Initialize();
        m_pMemory.reset(new uint8_t[kScreenHeap]);
        ASSERT_TRUE(m_ScreenHeap.Init(m_pMemory.get(), kScreenHeap, 4, 4, 16));
    }

    // How group 0 (the panels' commands, marks and frames) is drawn.
    virtual content_builder::EPartLook eMainGroupLook() const { return content_builder::EPartLook::ID_CODED; }
    // How the force colour's group (1) and the screen's own (280: the panels' and the force bar's
    // backgrounds, the tabs) are drawn.
    virtual content_builder::EPartLook eScreenGroupsLook() const { return content_builder::EPartLook::ID_CODED; }
    // Groups of the test's own that a fixture adds to the screen's.
    virtual std::vector<widget_parts_fixture::SOwnGroup> ExtraGroups() const { return {}; }
    // Resources of the test's own, written with the bundles.
    virtual void AddResources() {}

    void TearDown() override
    {
        g_pFileLayerAllocator = nullptr;
        WidgetGlFixture::TearDown();
    }

    // The first city of the sample with a force, a district and a governor.
    static ECity eSampleCity()
    {
        for (int32_t c = 0; c < 40; ++c) {
            const CCity* city = pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
            if (city != nullptr && city->eGetForce() != -1 && city->eGetDistrict() != -1 && city->eGetTaishu() != -1) {
                return static_cast<ECity>(c);
            }
        }
        return static_cast<ECity>(-1);
    }

    // The construction window over the city view on the first building slot of the sample city,
    // with the information balloon made first when asked; look runs while it is open.
    void RunConstructionWindow(bool withBalloon, const std::function<void(CTacKensetsuWin&, CHouse*)>& look)
    {
        const ECity number = eSampleCity();
        ASSERT_NE(number, -1);
        CCity* city = cGetCityElement()->pcGetCity(number);
        CHouse* house = city->pcGetHouseSlot(0);
        ASSERT_NE(house, nullptr);
        CTacDomainCity screen;
        ASSERT_TRUE(screen.Create(number, 1, &m_ScreenHeap));
        screen.Open();
        screen.ReflectMode();
        if (withBalloon) {
            ASSERT_TRUE(CBalloonInfoManager::Create(&m_Heap));
        }
        CTacKensetsuWin win;
        ASSERT_TRUE(win.Create(104, 2158, house, city, &screen, &m_ScreenHeap));
        win.bAddToManager();
        win.Open();
        look(win, house);
        win.Close();
        win.bRemoveFromManager();
        win.Destroy();
        screen.Close();
        screen.Destroy();
        EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
    }

    plat::SGx2Frame Picture()
    {
        Frame();
        return HalfSize(Frame());
    }

    using TDrawPanel = std::function<void(CQuorSurface*, CTextAreaBase&, std::vector<SPanelStep>*)>;
    // A panel of like's size drawn by draw into a new surface through a text area on it, at once or
    // with its steps kept (some are then) and drawn after change ran: its pixels in seen, the steps
    // kept in steps.
    void DrawAtOnceOrKept(const CQuorSurface* like, bool kept, const TDrawPanel& draw, const std::function<void()>& change,
                          std::vector<uint32_t>* seen, std::vector<SPanelStep>* steps)
    {
        CQuorSurface* surface = CQuorSurface::pNewFromAllocator(&m_ScreenHeap);
        ASSERT_NE(surface, nullptr);
        ASSERT_TRUE(surface->bCreateEmptyImage(like->nGetWidth(), like->nGetHeight(), &m_ScreenHeap,
                                               ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
        CTextArea text(surface);
        draw(surface, text, kept ? steps : nullptr);
        EXPECT_EQ(steps->empty(), !kept);
        change();
        CTextArea later(surface);
        CPanelSteps::Draw(surface, later, *steps);
        *seen = PixelsOf(surface);
        surface->Clear();
    }

    static constexpr uint32_t kScreenHeap = 32u << 20;
    std::unique_ptr<uint8_t[]> m_pMemory;
    ovra::CMemoryAllocator m_ScreenHeap;
};

TEST_F(TacMainGl, TheBaseWithEachCityPanelTab)
{
    const ECity city = eSampleCity();
    ASSERT_NE(city, -1);
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(city, 1, &m_ScreenHeap));
    screen.Open();
    screen.ReflectMode();
    EXPECT_TRUE(screen.pcGetPanelSprite(CTacMainBase::kSlotCity)->isVisible());
    EXPECT_TRUE(screen.pcGetPanelSprite(CTacMainBase::kSlotCity)->isInManager());
    const char* goldens[3] = {"screen_base_general", "screen_base_troops", "screen_base_city_tech"};
    for (int32_t tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        screen.SetInfoTab(tab);
        screen.DrawAll();
        EXPECT_TRUE(picture_golden::MatchesGolden(goldens[tab], Picture())) << goldens[tab];
    }
    screen.Close();
    screen.Destroy();
    EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
}

// Group 0 drawn for a person: the governor's frame (part 135) is a gold band, see-through inside.
class TacMainGlPlayerFrame : public TacMainGl {
protected:
    content_builder::EPartLook eMainGroupLook() const override { return content_builder::EPartLook::PLAYER; }
};

TEST_F(TacMainGlPlayerFrame, TheGovernorsFrameLeavesWhatLiesInsideItShowing)
{
    // The frame lies over the portrait's place (20, 74, 92, 128) of the city panel: its see-through
    // middle keeps what was drawn there (the tab's background here, the governor's face in the
    // program), where a copy of the frame left the middle of the panel see-through.
    const ECity city = eSampleCity();
    ASSERT_NE(city, -1);
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(city, 1, &m_ScreenHeap));
    screen.Open();
    screen.ReflectMode();
    screen.SetInfoTab(0);
    screen.DrawAll();
    Picture();
    const CQuorSurface* panel = screen.pcGetPanelSurface(CTacMainBase::kSlotCity);
    ASSERT_NE(panel, nullptr);
    // The general tab's background, copied unscaled into (0, 32, 186, 439).
    CREGION from;
    const CQuorSurface* background = pPartPicture(4825, &from);
    ASSERT_NE(background, nullptr);
    const struct {
        int32_t x, y;
    } inside[] = {{66, 138}, {30, 90}, {100, 160}};
    for (const auto& p : inside) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(panel->dwGetPixel(p.x, p.y), background->dwGetPixel(from.x + p.x, from.y + p.y - 32));
    }
    // The band itself is drawn: opaque and not the background.
    EXPECT_EQ(panel->dwGetPixel(21, 75) >> 24, 255u);
    EXPECT_NE(panel->dwGetPixel(21, 75), background->dwGetPixel(from.x + 21, from.y + 75 - 32));
    screen.Close();
    screen.Destroy();
    EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
}

TEST_F(TacMainGl, ABackendThatRendersDrawsTheForceBarAtOnceEvenWithNobodyWatching)
{
    // Every frame reads the bar's picture on this backend: it is never left to draw, and shows the
    // gold of the call whatever the gold is when the frame is drawn.
    const ECity number = eSampleCity();
    ASSERT_NE(number, -1);
    const CCity* city = cGetCityElement()->pcGetCity(number);
    CDistrict* district = g_GameData.cGetDistrictElement()->pcGetDistrict(city->eGetDistrict());
    ASSERT_NE(district, nullptr);
    const EForce force = city->eGetForce();
    std::vector<uint32_t> seen[2];
    for (const bool unseen : {false, true}) {
        SCOPED_TRACE(unseen ? "nobody watching" : "watched");
        mes_win_watch::SetUnseenQuery(unseen ? +[] { return true; } : nullptr);
        CTacDomainCity screen;
        ASSERT_TRUE(screen.Create(number, 1, &m_ScreenHeap));
        screen.Open();
        screen.ReflectMode();
        district->SetGold(4321);
        screen.DrawForceInfo(force);
        EXPECT_FALSE(screen.isForceInfoOwed());
        district->SetGold(98);
        Picture();
        seen[unseen ? 1 : 0] = PixelsOf(screen.pcGetPanelSurface(CTacMainBase::kSlotForceBar));
        screen.DrawForceInfo(force);
        EXPECT_NE(PixelsOf(screen.pcGetPanelSurface(CTacMainBase::kSlotForceBar)), seen[unseen ? 1 : 0]);
        screen.Close();
        screen.Destroy();
    }
    mes_win_watch::SetUnseenQuery(nullptr);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
}

TEST_F(TacMainGl, ACityPanelKeptToDrawIsThePanelDrawnAtOnceWithTheRealmOfTheCall)
{
    // Each tab with the sample's fonts and parts: the panel kept and drawn after
    // the realm changed has every pixel of the panel drawn at once at the call.
    const ECity number = eSampleCity();
    ASSERT_NE(number, -1);
    CCity* city = cGetCityElement()->pcGetCity(number);
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(number, 1, &m_ScreenHeap));
    const CQuorSurface* panel = screen.pcGetPanelSurface(CTacMainBase::kSlotCity);
    ASSERT_NE(panel, nullptr);
    const int32_t soldiers = city->nGetSoldier();
    for (int32_t tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        std::vector<uint32_t> seen[2];
        for (const bool kept : {false, true}) {
            std::vector<SPanelStep> steps;
            DrawAtOnceOrKept(
                panel, kept,
                [&](CQuorSurface* surface, CTextAreaBase& text, std::vector<SPanelStep>* list) {
                    city->SetSoldier(4321);
                    screen.DrawCityInfoInto(surface, text, number, tab, list);
                },
                [&] { city->SetSoldier(98); }, &seen[kept ? 1 : 0], &steps);
        }
        EXPECT_EQ(seen[1], seen[0]);
        EXPECT_NE(std::count(seen[0].begin(), seen[0].end(), 0u), static_cast<std::ptrdiff_t>(seen[0].size()));
    }
    city->SetSoldier(soldiers);
    screen.Destroy();
    EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
}

TEST_F(TacMainGl, AForceBarKeptToDrawIsTheBarDrawnAtOnceWithTheRealmOfTheCall)
{
    // The sample city's force and the current city's (its background, year, tinted colour, commander,
    // fame, gold, food and points): the bar kept and drawn after the district's gold changed has
    // every pixel of the bar drawn at once at the call.
    const ECity number = eSampleCity();
    ASSERT_NE(number, -1);
    const CCity* city = cGetCityElement()->pcGetCity(number);
    CDistrict* district = g_GameData.cGetDistrictElement()->pcGetDistrict(city->eGetDistrict());
    ASSERT_NE(district, nullptr);
    const int32_t gold = district->nGetGold();
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(number, 1, &m_ScreenHeap));
    const CQuorSurface* bar = screen.pcGetPanelSurface(CTacMainBase::kSlotForceBar);
    ASSERT_NE(bar, nullptr);
    for (const EForce force : {city->eGetForce(), static_cast<EForce>(-1)}) {
        SCOPED_TRACE(force);
        std::vector<uint32_t> seen[2];
        for (const bool kept : {false, true}) {
            std::vector<SPanelStep> steps;
            DrawAtOnceOrKept(
                bar, kept,
                [&](CQuorSurface* surface, CTextAreaBase& text, std::vector<SPanelStep>* list) {
                    district->SetGold(4321);
                    screen.DrawForceInfoInto(surface, text, force, list);
                },
                [&] { district->SetGold(98); }, &seen[kept ? 1 : 0], &steps);
            EXPECT_EQ(std::count_if(steps.begin(), steps.end(),
                                    [](const SPanelStep& step) { return step.eKind == SPanelStep::kTintedPart; }),
                      kept ? 1 : 0);
        }
        EXPECT_EQ(seen[1], seen[0]);
        EXPECT_NE(std::count(seen[0].begin(), seen[0].end(), 0u), static_cast<std::ptrdiff_t>(seen[0].size()));
    }
    district->SetGold(gold);
    screen.Destroy();
    EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
}

TEST_F(TacMainGl, TheConstructionWindow)
{
    RunConstructionWindow(false, [this](CTacKensetsuWin&, CHouse*) {
        EXPECT_TRUE(picture_golden::MatchesGolden("screen_base_construction", Picture()));
    });
}

// The assignment window over the city view on the first standing house of the sample city: its
// frame, title and header, the faces of the city's officers and the panel of the house's yields.
TEST_F(TacMainGl, TheAssignmentWindow)
{
    const ECity number = eSampleCity();
    ASSERT_NE(number, -1);
    CCity* city = cGetCityElement()->pcGetCity(number);
    CHouse* house = nullptr;
    for (int32_t slot = 0; slot < CTacDomainCity::nSlotNum(city) && house == nullptr; ++slot) {
        CHouse* candidate = city->pcGetHouseSlot(slot);
        house = candidate != nullptr && !candidate->IsAkichi() && candidate->nGetStatus() == 1 ? candidate : nullptr;
    }
    ASSERT_NE(house, nullptr);
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(number, 1, &m_ScreenHeap));
    screen.Open();
    screen.ReflectMode();
    // This test's archives hold the window's frame and title picture in group 244 (the header's).
    ASSERT_TRUE(pGetPartsMgr()->Load(static_cast<EG1T>(244), -1, nullptr));
    {
        CTacHaizokuWin win;
        ASSERT_TRUE(win.Create(104, 2158, house, city, &screen, &m_ScreenHeap, &m_ScreenHeap));
        win.bAddToManager();
        win.Open();
        EXPECT_GT(win.nGetRowNum(), 0);
        EXPECT_TRUE(picture_golden::MatchesGolden("city_commands_assignment_window", Picture()));
        win.Close();
        win.bRemoveFromManager();
        win.Destroy();
    }
    pGetPartsMgr()->UnLoad(static_cast<EG1T>(244), -1, nullptr);
    screen.Close();
    screen.Destroy();
    EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
}

// A main command's highlight while it cannot be pushed is its disabled-and-focused image; the
// sub-commands have no highlight animation at all.
TEST_F(TacMainGl, MainCommandsHighlightTheirDisabledImageAndSubCommandsNone)
{
    const ECity city = eSampleCity();
    ASSERT_NE(city, -1);
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(city, 1, &m_ScreenHeap));
    for (int32_t index = CTacMainBase::kButtonCityType + 1; index <= CTacMainBase::kButtonGundan; ++index) {
        SCOPED_TRACE(index);
        const CQuorNarButton* button = screen.pcGetButton(index);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->dwGetFlag() & CQuorButton::kFlagNoFocusAnime, 0u);
        CREGION focused{};
        CREGION disabledFocused{};
        ASSERT_NE(button->pcGetSurfaceState(BTN_STATE_FOCUS, &focused), nullptr);
        ASSERT_NE(button->pcGetSurfaceState(BTN_STATE_OFF_FOCUS, &disabledFocused), nullptr);
        ASSERT_NE(focused, disabledFocused);
        for (const auto& [kind, source] : {std::pair{BTN_FOCUS_NORMAL, focused}, std::pair{BTN_FOCUS_OFF, disabledFocused}}) {
            const CImageSprite* highlight = button->pcGetFocusSprite(kind);
            ASSERT_NE(highlight, nullptr);
            ASSERT_NE(highlight->pGetOwnSurface(), nullptr);
            EXPECT_EQ(highlight->pGetOwnSurface()->GetLastDraw().rcSource, source) << kind;
        }
    }
    for (int32_t index = CTacMainBase::kButtonGundan + 1; index < CTacMainBase::kButtonNum; ++index) {
        ASSERT_NE(screen.pcGetButton(index), nullptr) << index;
        EXPECT_NE(screen.pcGetButton(index)->dwGetFlag() & CQuorButton::kFlagNoFocusAnime, 0u) << index;
    }
    screen.Destroy();
    EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
}

// With the information balloon's frame, rules and plates besides.
class TacMainGlBalloon : public TacMainGl {
protected:
    std::vector<widget_parts_fixture::SOwnGroup> ExtraGroups() const override
    {
        return {{78, 1852, 715, 723, {}}, {59, 1853, 616, 618, {}}, {52, 1854, 583, 591, {}}, {97, 1845, 1195, 1197, {}}};
    }
    void TearDown() override
    {
        CBalloonInfoManager::Destroy();
        TacMainGl::TearDown();
    }
};

// The construction window with the balloon that explains its first design for the window's slot.
TEST_F(TacMainGlBalloon, TheConstructionWindowExplainsADesign)
{
    RunConstructionWindow(true, [this](CTacKensetsuWin& win, CHouse* house) {
        win.on_st_up(nullptr);  // the balloons shown
        ASSERT_NE(win.pcGetImageList(), nullptr);
        CImageListBtn* button = win.pcGetImageList()->pcGetButton(0);
        ASSERT_NE(button, nullptr);
        button->UpdateBalloon();
        CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
        EXPECT_TRUE(balloon->isVisible());
        EXPECT_EQ(balloon->pGetData(CBalloonInfo::BALLOON_DATA_2), house);
        EXPECT_TRUE(picture_golden::MatchesGolden("screen_base_construction_balloon", Picture()));
    });
}

// ---- the city view ----

// The city view over the sample content's cities, with a city-map arrangement of the test's own: 480
// records, the 40 of each slot at one place of a grid of 4 by 3 (slot k at column k mod 4, row k / 4),
// on the octagon pictures of the object groups; no city-map picture under them.
class TacMainGlCityView : public TacMainGl {
protected:
    static constexpr int32_t kSlotSide = 64;

    // The city's object groups in ranges of their own (the screen's groups cover their usual ones).
    std::vector<widget_parts_fixture::SOwnGroup> ExtraGroups() const override
    {
        return {{static_cast<int32_t>(CBtlObjManager::GetColorG1TID(50)), 1846, 6000, 6039, {}},
                {static_cast<int32_t>(CBtlObjManager::GetZG1TID(50)), 1847, 5960, 5999, {}}};
    }

    void AddResources() override
    {
        std::vector<content_builder::SArrRecord> records;
        for (int32_t slot = 0; slot < 12; ++slot) {
            const CNPOINT picture(300 + (slot % 4) * 220, 110 + (slot / 4) * 170);
            for (uint32_t k = 0; k < 40; ++k) {
                records.push_back({61, CNPOINT(40 + (slot % 4) * 20, 40 + (slot / 4) * 20), picture,
                                   CNPOINT(kSlotSide, kSlotSide), k % 4, 0});
            }
        }
        for (uint32_t stage : content_builder::kSampleCityStages) {
            m_Resources[CBtlObjManager::GetArrDataFileID(stage)] = content_builder::BuildArrDataFile(records);
        }
    }

    void SetUp() override
    {
        TacMainGl::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        m_pSavedObjects = g_pBtlObjManager;
        g_pBtlObjManager = &m_Objects;
        m_pSavedPool = g_pFocusableObjNodePool;
        g_pFocusableObjNodePool = &m_Pool;
        ASSERT_TRUE(m_Pool.bCreate(&m_Heap));
        for (bool depth : {false, true}) {
            const EG1T group = depth ? CBtlObjManager::GetZG1TID(50) : CBtlObjManager::GetColorG1TID(50);
            const SG1TGroup& row = pGetPartsMgr()->GetGroup(group);
            const restest::Bytes archive = ObjectPictureArchive(row.uiLastPart - row.uiFirstPart + 1, depth);
            ovra::CByteArrayInputStream stream;
            ASSERT_TRUE(stream.Open(archive.data(), 0, static_cast<uint32_t>(archive.size())));
            ASSERT_TRUE(pGetPartsMgr()->bLoadFromStream(group, &stream));
            stream.Close();
            m_aeGroups[depth ? 1 : 0] = group;
        }
        m_Objects.PreLoadForCity(&m_Heap, &m_Heap);
    }

    void TearDown() override
    {
        if (g_pBtlObjManager == &m_Objects) {
            m_Objects.DestroyBtlObj();
            m_Objects.UnLoadForCity();
            for (EG1T group : m_aeGroups) {
                pGetPartsMgr()->UnLoad(group, -1, nullptr);
            }
            g_pBtlObjManager = m_pSavedObjects;
            m_Pool.Destroy();
            g_pFocusableObjNodePool = m_pSavedPool;
        }
        TacMainGl::TearDown();
    }

    // The archive the object groups are read from.
    virtual restest::Bytes ObjectPictureArchive(uint32_t n, bool depth) const
    {
        return content_builder::BuildObjectPictureArchive(n, depth);
    }

    void ShowCity(ECity c, const char* golden)
    {
        CTacDomainCity view;
        ASSERT_TRUE(view.Create(c, 1, &m_ScreenHeap));
        view.Open();
        view.ReflectMode();
        view.bAddToManager();
        view.SetUIVisible(1, 1, 1, 1, 1);
        view.UpdateUI();
        int32_t pins = 0;
        for (int32_t slot = 0; slot < view.rGetPins().nGetCount(); ++slot) {
            const CMarkerPinManager::SPinPiece* plan = nullptr;
            pins += view.rGetPins().nGetLastPlan(slot, plan) > 0 ? 1 : 0;
        }
        EXPECT_GT(pins, 0) << "no pin drawn";
        EXPECT_TRUE(picture_golden::MatchesGolden(golden, Picture())) << golden;
        view.bRemoveFromManager();
        view.Close();
        view.Destroy();
        EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
    }

    CBtlObjManager m_Objects;
    CFocusableObjNodePool m_Pool;
    CBtlObjManager* m_pSavedObjects = nullptr;
    CFocusableObjNodePool* m_pSavedPool = nullptr;
    EG1T m_aeGroups[2] = {};
};

// Cities 0 and 4, whose city maps the sample has, each with its pins over its houses.
TEST_F(TacMainGlCityView, TwoSampleCitiesWithTheirPins)
{
    ShowCity(static_cast<ECity>(0), "city_view_city0");
    ShowCity(static_cast<ECity>(4), "city_view_city4");
}

// The living town: the city view of city 0 after 700 frames, with the walkers of the sample's figure
// sets on its streets and by its houses, a flock of birds on the bird sheet and the clouds with their
// shadows, all in the sample's pictures.
class TacMainGlTown : public TacMainGlCityView {
protected:
    void AddResources() override
    {
        TacMainGlCityView::AddResources();
        // The twelve slots' buildings in the town's blocks, between the streets of city map 0's layout
        // (five by five streets, 20 by 18 cells apart from cell 66, 70), each picture where its square
        // lies in the map's layout, as the sample's own city arrangements place them.
        std::vector<content_builder::SArrRecord> records;
        for (int32_t slot = 0; slot < 12; ++slot) {
            const CNPOINT square(66 + (slot % 4) * 20 + 8, 70 + (slot / 4) * 18 + 7);
            for (uint32_t k = 0; k < 40; ++k) {
                records.push_back({61, square, content_builder::ptCityLayout(square), CNPOINT(kSlotSide, kSlotSide),
                                   k % 4, 0});
            }
        }
        for (uint32_t stage : content_builder::kSampleCityStages) {
            m_Resources[CBtlObjManager::GetArrDataFileID(stage)] = content_builder::BuildArrDataFile(records);
        }
        for (const content_builder::SContentResource& r : content_builder::BuildSampleEffectResources()) {
            if ((r.uiId >= 29 && r.uiId <= 38) || (r.uiId >= 45 && r.uiId <= 51) || r.uiId == CBirdManager::kSheetResource) {
                m_Resources[r.uiId] = r.data;
            }
        }
        // City 0's map (stage 50) with its picture.
        for (const content_builder::SContentResource& r : content_builder::BuildSampleStageResources(50, true)) {
            m_Resources[r.uiId] = r.data;
        }
        // The game's pixel shaders: the map's depth picture is what the walkers stand in front of.
        for (const content_builder::SContentResource& r : content_builder::BuildGameShaderResources()) {
            m_Resources[r.uiId] = r.data;
        }
    }
    void SetUp() override
    {
        // The town's walkers and birds draw the game's random sequence: from its first state, whatever
        // the tests before drew.
        Srand(1);
        TacMainGlCityView::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(InitShaderManager());
        m_bShaders = true;
        m_pSavedMap = g_pBtlMapManager;
        g_pBtlMapManager = &m_Map;
        m_Map.Init(widget_gl_fixture::kScreenWidth, widget_gl_fixture::kScreenHeight);
        m_pSavedAnime = g_pQuorAnimeManager;
        g_pQuorAnimeManager = &m_Anime;
        ASSERT_TRUE(m_Anime.bCreateCity(&m_Heap));
        m_pSavedCitizens = g_pCitizenManager;
        m_pSavedClouds = g_pCloudManager;
        m_pCitizens = std::make_unique<CCitizenManager>();
        g_pCitizenManager = m_pCitizens.get();
        g_pCloudManager = &m_Clouds;
        // The cloud pictures: the sample's archive of the group that holds their parts.
        m_eCloudGroup = cloud_pictures::eLoad();
        ASSERT_NE(m_eCloudGroup, static_cast<EG1T>(-1));
        // A busy town: 60 walkers on its roads.
        m_nWalkers = 60;
        g_AdjustParamElement.pcGetAdjustParam(static_cast<EAdjustParam>(438))->Initialize(SAdjustParamInit{&m_nWalkers});
    }
    void TearDown() override
    {
        if (m_pCitizens != nullptr) {
            m_pCitizens->Destroy();
            g_pCitizenManager = m_pSavedCitizens;
            g_pCloudManager = m_pSavedClouds;
            m_Clouds.Destroy();
            m_Anime.Destroy();
            g_pQuorAnimeManager = m_pSavedAnime;
            if (m_eCloudGroup != static_cast<EG1T>(-1)) {
                pGetPartsMgr()->UnLoad(m_eCloudGroup, -1, nullptr);
            }
            m_Map.DestroyStageData();
            m_Map.Term();
            g_pBtlMapManager = m_pSavedMap;
        }
        if (m_bShaders) {
            TermShaderManager();
        }
        TacMainGlCityView::TearDown();
    }

    CBtlMapManager m_Map;
    CBtlMapManager* m_pSavedMap = nullptr;
    CQuorAnimeManager m_Anime;
    CQuorAnimeManager* m_pSavedAnime = nullptr;
    std::unique_ptr<CCitizenManager> m_pCitizens;
    CCitizenManager* m_pSavedCitizens = nullptr;
    CCloudManager m_Clouds;
    CCloudManager* m_pSavedClouds = nullptr;
    EG1T m_eCloudGroup = static_cast<EG1T>(-1);
    int32_t m_nWalkers = 0;
    bool m_bShaders = false;
};

TEST_F(TacMainGlTown, TheCityViewAfterSevenHundredFramesShowsItsTown)
{
    // The clock a while on, so that the clouds' pre-roll leaves two of them with their shadows over
    // the screen's left.
    plat::SteppedClockAdvance(OSMillisecondsToTicks(67'000));
    CTacDomainCity view;
    ASSERT_TRUE(view.Create(static_cast<ECity>(0), 1, &m_ScreenHeap));
    view.Open();
    view.ReflectMode();
    view.bAddToManager();
    view.SetUIVisible(1, 1, 1, 1, 1);
    view.UpdateUI();
    view.SetActive(1);
    ASSERT_TRUE(view.rGetBirds().hasSheet());
    // The view stays where the city view puts it: the map's picture fills the screen.
    EXPECT_EQ(m_Map.ptGetScreenOffset(),
              CNPOINT(-(m_Map.GetCxMapBmp2(static_cast<EZoomMode>(1)) - m_Map.nGetMapBmpWidth()) / 2,
                      -(m_Map.GetCyMapBmp2(static_cast<EZoomMode>(1)) - m_Map.nGetMapBmpHeight()) / 2));
    // Long enough for the first flock, launched at the map's left edge, to fly into the view.
    constexpr int32_t kFrames = 700;
    for (int32_t f = 0; f < kFrames; ++f) {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(16));
        view.Update();
    }
    int32_t walkers = 0;
    int32_t shown = 0;
    m_pCitizens->ForEachObj([&](CCitizenBaseObj& o) {
        if (o.isValid() && !o.bIsObstacle()) {
            ++walkers;
            shown += o.rGetSprite().isVisible() ? 1 : 0;
        }
    });
    EXPECT_GT(walkers, 40);
    EXPECT_GT(shown, 0);
    EXPECT_GT(view.rGetBirds().nGetActiveCount(), 0);
    EXPECT_EQ(view.rGetBirds().uiGetFrame(), static_cast<uint32_t>(kFrames));
    // Birds, clouds and shadows a person sees: on the screen, not only alive.
    const CNPOINT screen(widget_gl_fixture::kScreenWidth, widget_gl_fixture::kScreenHeight);
    const auto onScreen = [&](const CREGION& r) {
        return r.x < screen.x && r.y < screen.y && r.x + r.width > 0 && r.y + r.height > 0;
    };
    const CNPOINT origin(-m_Map.ptGetScreenOffset().x, -m_Map.ptGetScreenOffset().y);
    int32_t birdsShown = 0;
    for (int32_t i = 0; i < CBirdManager::kBirdNum; ++i) {
        const CBirdManager::SBird& b = view.rGetBirds().rGetBird(i);
        birdsShown += b.isActive != 0 && onScreen(CREGION(b.x - origin.x, b.y - origin.y, 1, 1)) ? 1 : 0;
    }
    EXPECT_GE(birdsShown, 2);
    for (int32_t i = 0; i < CCloudManager::kCloudNum; ++i) {
        EXPECT_EQ(m_Clouds.rShadow(i).nGetState(), m_Clouds.rCloud(i).nGetState());
    }
    const int32_t clouds = cloud_pictures::nOnScreen(m_Clouds, screen, false);
    const int32_t shadows = cloud_pictures::nOnScreen(m_Clouds, screen, true);
    EXPECT_GE(clouds, 2);
    EXPECT_GE(shadows, 2);
    EXPECT_TRUE(picture_golden::MatchesGolden("city_view_town", Picture()));
    view.bRemoveFromManager();
    view.Close();
    view.Destroy();
    EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
}

// The town with the sample's own buildings: the city maps' arrangement of the sample, which stands
// each house slot in a block of the town, and the city groups, as large as the program's rows of
// them, with the sample's pictures, one a building kind.
class TacMainGlTownBuildings : public TacMainGlTown {
protected:
    // The city groups as large as the program's rows of them.
    std::vector<widget_parts_fixture::SOwnGroup> ExtraGroups() const override
    {
        std::vector<widget_parts_fixture::SOwnGroup> groups;
        for (const auto& [group, archive, first] : {std::tuple{CBtlObjManager::GetColorG1TID(50), 1846u, 5960u},
                                                    std::tuple{CBtlObjManager::GetZG1TID(50), 1847u, 6000u}}) {
            const SG1TGroup& row = kDefaultG1TGroups[static_cast<size_t>(group)];
            groups.push_back({static_cast<int32_t>(group), archive, first, first + row.uiLastPart - row.uiFirstPart, {}});
        }
        return groups;
    }
    void AddResources() override
    {
        TacMainGlTown::AddResources();
        for (const content_builder::SContentResource& r : content_builder::BuildSampleArrangements()) {
            m_Resources[r.uiId] = r.data;
        }
    }
    restest::Bytes ObjectPictureArchive(uint32_t n, bool depth) const override
    {
        return content_builder::BuildCityHousePictureArchive(n, depth);
    }
};

// Every house of city 0 stands in the town as the picture of its state and kind, at its own place (one
// at the highest level, one being extended); the houses of different kinds show different pictures.
TEST_F(TacMainGlTownBuildings, EveryHouseStandsAsItsKindsBuilding)
{
    plat::SteppedClockAdvance(OSMillisecondsToTicks(67'000));
    CTacDomainCity view;
    const ECity city = static_cast<ECity>(0);
    // The first house of a design of the highest level, the second being extended: they show their
    // kinds' buildings walled and under a scaffold, not the building site.
    CHouse* top = cGetHouseElement()->pcGetHouse(static_cast<EHouse>(city * CHouse::kHousePerCity));
    CHouse* extended = cGetHouseElement()->pcGetHouse(static_cast<EHouse>(city * CHouse::kHousePerCity + 1));
    ASSERT_NE(top, nullptr);
    ASSERT_NE(extended, nullptr);
    const CHouseDesign* highest = pcGetHouseDesign(top->eGetKind(), 5);
    ASSERT_NE(highest, nullptr);
    top->SetDesign(highest->eGetNumber());
    ASSERT_EQ(top->nGetDesignLevel(), 5);
    top->SetStatus(HOUSE_STATUS_COMPLETED);
    top->SetConstructCounter(0);
    extended->SetStatus(HOUSE_STATUS_COMPLETED);
    extended->SetConstructCounter(3);
    ASSERT_TRUE(view.Create(city, 1, &m_ScreenHeap));
    view.Open();
    view.ReflectMode();
    view.bAddToManager();
    view.SetUIVisible(1, 1, 1, 1, 1);
    view.UpdateUI();
    view.SetActive(1);
    for (int32_t f = 0; f < 240; ++f) {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(16));
        view.Update();
    }
    const SG1TGroup& colours = pGetPartsMgr()->GetGroup(CBtlObjManager::GetColorG1TID(50));
    const int32_t slots = CTacDomainCity::nSlotNum(cGetCityElement()->pcGetCity(city));
    ASSERT_GT(slots, 3);
    EXPECT_EQ(CTacDomainCity::uiHouseObj(*top, 0, slots, true) % CTacDomainCity::kObjPerSlot,
              content_builder::kCityHouseKindPart[top->eGetKind()] + content_builder::kCityHouseTopLevelPart);
    EXPECT_EQ(CTacDomainCity::uiHouseObj(*extended, 1, slots, true) % CTacDomainCity::kObjPerSlot,
              content_builder::kCityHouseKindPart[extended->eGetKind()] + content_builder::kCityHouseExtendingPart);
    std::vector<CREGION> places;
    std::map<uint32_t, int32_t> kinds;
    for (int32_t slot = 0; slot < slots; ++slot) {
        const CHouse* house = view.pcGetHouse(slot);
        ASSERT_NE(house, nullptr) << slot;
        const uint32_t object = CTacDomainCity::uiHouseObj(*house, slot, slots, false);
        const uint32_t part = CTacDomainCity::uiHouseObj(*house, slot, slots, true) % CTacDomainCity::kObjPerSlot;
        const CQuorSprite* sprite = m_Objects.pcGetRecordSprite(object);
        ASSERT_NE(sprite, nullptr) << slot;
        EXPECT_TRUE(sprite->isVisible()) << slot;
        CREGION region;
        ASSERT_NE(pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(colours.uiFirstPart + part), &region), nullptr)
            << "house " << slot << " of state " << part << " has no picture";
        EXPECT_EQ(sprite->pGetSurface(), pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(colours.uiFirstPart + part), nullptr));
        EXPECT_EQ(sprite->rcGetSrcRegion().x, region.x) << slot;
        EXPECT_EQ(sprite->rcGetSrcRegion().width, region.width) << slot;
        // On the screen, and apart from every other house.
        const CREGION area = sprite->rcGetArea();
        EXPECT_GE(area.x, 0);
        EXPECT_LE(area.x + area.width, widget_gl_fixture::kScreenWidth);
        for (const CREGION& other : places) {
            EXPECT_FALSE(area.x < other.x + other.width && other.x < area.x + area.width && area.y < other.y + other.height &&
                         other.y < area.y + area.height)
                << "house " << slot << " overlaps another";
        }
        places.push_back(area);
        ++kinds[part];
    }
    EXPECT_GE(kinds.size(), 3u) << "the city's houses show too few kinds of building";
    // The pins hidden (as the view hides them), so that the picture shows the buildings under them.
    view.SetUIVisible(1, 1, 1, 0, 1);
    view.Update();
    EXPECT_TRUE(picture_golden::MatchesGolden("city_view_buildings", Picture()));
    view.bRemoveFromManager();
    view.Close();
    view.Destroy();
    EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
}

// The birds on the sample's bird sheet: a leader at once when none flies; flocks on the 512-frame beat
// up to 15 birds (then nothing more is launched and no record is free); one pixel right a frame, at
// most one up or down; retired 2,048 pixels right of the view's left edge.
TEST_F(TacMainGlTown, BirdsFlockUpToFifteenAndLeaveOnTheRight)
{
    CBirdManager birds;
    ASSERT_TRUE(birds.bCreate(&m_Heap));
    ASSERT_TRUE(birds.hasSheet());
    EXPECT_EQ(birds.nGetEmptyBirdID(), 0);
    const CNPOINT far(1 << 20, 0);  // a view so far right that nobody leaves
    birds.Update(far);
    EXPECT_GE(birds.nGetActiveCount(), 1);
    EXPECT_EQ(birds.rGetBird(0).x, 1);
    int32_t most = 0;
    for (int32_t f = 0; f < 512 * 200 && most < CBirdManager::kBirdNum; ++f) {
        CBirdManager::SBird before[CBirdManager::kBirdNum];
        for (int32_t i = 0; i < CBirdManager::kBirdNum; ++i) {
            before[i] = birds.rGetBird(i);
        }
        birds.Update(far);
        for (int32_t i = 0; i < CBirdManager::kBirdNum; ++i) {
            const CBirdManager::SBird& b = birds.rGetBird(i);
            if (before[i].isActive != 0 && b.isActive != 0) {
                ASSERT_EQ(b.x, before[i].x + 1);
                ASSERT_LE(std::abs(b.y - before[i].y), 1);
            }
        }
        ASSERT_LE(birds.nGetActiveCount(), CBirdManager::kBirdNum);
        most = std::max(most, birds.nGetActiveCount());
    }
    EXPECT_EQ(most, CBirdManager::kBirdNum);
    EXPECT_EQ(birds.nGetEmptyBirdID(), CBirdManager::kBirdNum);
    // The view back at the map's left: every bird 2,048 pixels or more to the right leaves.
    birds.Update(CNPOINT(0, 0));
    EXPECT_LT(birds.nGetActiveCount(), CBirdManager::kBirdNum);
    for (int32_t i = 0; i < CBirdManager::kBirdNum; ++i) {
        EXPECT_TRUE(birds.rGetBird(i).isActive == 0 || birds.rGetBird(i).x < CBirdManager::kRetireX) << i;
    }
    birds.Destroy();
    EXPECT_FALSE(birds.isCreated());
}

// ---- the player's turn on the strategy screen ----

// The sample city's force made the player's, the screen opened on it for the player's turn.
class TacMainGlPlayerTurn : public TacMainGl {
protected:
    void SetUp() override
    {
        TacMainGl::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        m_eCity = eSampleCity();
        ASSERT_NE(m_eCity, -1);
        for (int32_t f = 0; f < 40; ++f) {
            if (CForce* force = cGetForceElement()->pcGetForce(static_cast<EForce>(f)); pcValid(force) != nullptr) {
                force->SetPlayers(f == cGetCityElement()->pcGetCity(m_eCity)->eGetForce());
            }
        }
        SetZeroNinMode(false);
        for (int32_t& count : CTacDomainCity::GetSeichouTalkCount()) {
            count = 3;
        }
        yes_no_script::Clear();
    }
    void TearDown() override
    {
        CInpEvent::SetFrame(nullptr);
        yes_no_script::Clear();
        TacMainGl::TearDown();
    }

    // The military menu opened for real on the sample city, against golden.
    void ExpectTheOpenMilitaryMenu(const char* golden)
    {
        CTacDomainCity screen;
        ASSERT_TRUE(screen.Create(m_eCity, 1, &m_ScreenHeap));
        screen.Open();
        screen.ReflectMode();
        screen.SetActive(1);
        screen.ShowSubCmdBtn(2, nullptr, 0);
        ASSERT_EQ(screen.nGetSubCmdMenu(), 2);
        EXPECT_TRUE(picture_golden::MatchesGolden(golden, Picture()));
        screen.Close();
        screen.Destroy();
        EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
    }

    ECity m_eCity = static_cast<ECity>(-1);
};

// The military menu opened for real on the sample city: its strip, its three buttons and the cursor.
TEST_F(TacMainGlPlayerTurn, TheOpenMilitaryMenu) { ExpectTheOpenMilitaryMenu("screen_base_military_menu"); }

// The same menu over the player's UI parts: the command bar's commands and the military menu's
// sub-commands lettered with their names, the city panel with its tabs and the force bar drawn for a
// person.
class TacMainGlPlayerTurnPlayer : public TacMainGlPlayerTurn {
protected:
    TacMainGlPlayerTurnPlayer() { m_eLook = content_builder::EPartLook::PLAYER; }
    content_builder::EPartLook eMainGroupLook() const override { return content_builder::EPartLook::PLAYER; }
    content_builder::EPartLook eScreenGroupsLook() const override { return content_builder::EPartLook::PLAYER; }
};

TEST_F(TacMainGlPlayerTurnPlayer, TheOpenMilitaryMenuAsThePlayerSeesIt) { ExpectTheOpenMilitaryMenu("screen_base_military_menu_player"); }

// The player's force halfway through a secret plan: the screen's box over the player's parts shows
// the dial of the time left, the sweep so far (from its start round the top to the left) cut out of
// it (its ring gone at the top, still drawn at the bottom), the name plate and the pin on the box's
// background; against golden (the domestic menu's preview and the attention mark on the plans
// command beside it).
TEST_F(TacMainGlPlayerTurnPlayer, TheRunningPlansBoxAsThePlayerSeesIt)
{
    CForce* force = cGetForceElement()->pcGetForce(cGetCityElement()->pcGetCity(m_eCity)->eGetForce());
    ASSERT_NE(force, nullptr);
    const CHisaku* plan = nullptr;
    for (int32_t h = 0; h < 60 && plan == nullptr; ++h) {
        const CHisaku* p = g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h));
        plan = p != nullptr && p->IsDataValid() && p->nGetTerm() >= 2 && p->nGetTerm() <= 12 ? p : nullptr;
    }
    ASSERT_NE(plan, nullptr);
    force->SetHisakuActive(plan->eGetIndex());
    force->SetHisakuCounter(plan->nGetTerm() / 2);
    ASSERT_NE(force->eGetHisakuActive(), -1);
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(m_eCity, 1, &m_ScreenHeap));
    screen.Open();
    screen.ReflectMode();
    screen.SetActive(1);
    screen.UpdateUI();
    ASSERT_NE(screen.pcGetHisakuSurface(), nullptr);
    ASSERT_NE(screen.pcGetHisakuSprite(), nullptr);
    EXPECT_TRUE(screen.pcGetHisakuSprite()->isVisible());
    const std::vector<uint32_t> box = PixelsOf(screen.pcGetHisakuSurface());
    const int32_t width = screen.pcGetHisakuSurface()->nGetWidth();
    // The dial's ring 28 pixels above and below its middle, (37, 62) in the box, beside the
    // background's pixel of the same row outside the ring.
    const auto at = [&](int32_t x, int32_t y) { return box[static_cast<size_t>(y) * width + x] & 0xFFFFFFu; };
    EXPECT_EQ(at(37, 34), at(8, 34)) << "swept: the top cut out";
    EXPECT_NE(at(37, 90), at(20, 90)) << "not yet swept: the bottom's ring";
    EXPECT_TRUE(picture_golden::MatchesGolden("screen_base_plan_box_player", Picture()));
    screen.Close();
    screen.Destroy();
    force->SetHisakuCounter(0);
    EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
}

// What the transcript shows of the screen after a step.
std::string strMenuState(const CTacMainBase& screen)
{
    std::string line = "  menu " + std::to_string(screen.nGetSubCmdMenu()) + ", shown " +
                       std::to_string(screen.IsShowSubCmdBtn()) + ", buttons";
    for (int32_t index = CTacMainBase::kButtonSubFirst; index <= CTacMainBase::kButtonSubLast; ++index) {
        const CQuorNarButton* button = screen.pcGetButton(index);
        if (button != nullptr && button->isVisible()) {
            line += " " + std::to_string(index) + (button->isPushable() ? "" : "x");
        }
    }
    const CView* focus = g_WindowSystem.pGetFocusView();
    int32_t focused = -1;
    for (int32_t index = 0; index < CTacMainBase::kButtonNum; ++index) {
        focused = focus != nullptr && focus == screen.pcGetButton(index) ? index : focused;
    }
    line += ", focus " + std::to_string(focused);
    const CQuorSprite* cursor = screen.pcGetSubCmdCursorSprite();
    if (cursor != nullptr && cursor->isVisible()) {
        const CREGION& area = cursor->rcGetArea();
        line += ", cursor at (" + std::to_string(area.x) + "," + std::to_string(area.y) + ") " +
                std::to_string(area.width) + " wide";
    }
    return line + "\n";
}

// The messages built since the last call, by number.
std::string strBuiltMessages()
{
    std::string line = "  messages";
    for (uint32_t i = 0; i < uiGetCreatedMessageCount(); ++i) {
        if (const SCreatedMessage* made = pGetCreatedMessage(i)) {
            line += " " + std::to_string(made->args.uiGetMessageNumber());
        }
    }
    ClearCreatedMessages();
    return line + "\n";
}

// The functions menu's frames in the transcript: the first shows its buttons, the second cancels it.
std::string* s_pMenuTranscript = nullptr;
int32_t s_nMenuFrames = 0;

int32_t MenuFrame()
{
    ++s_nMenuFrames;
    auto* menu = dynamic_cast<CTacKinouWin*>(g_WindowSystem.pGetModalView());
    if (menu == nullptr) {
        *s_pMenuTranscript += "  frame " + std::to_string(s_nMenuFrames) + ": no menu\n";
        CInpEvent::s_bCancel = 1;
        return 0;
    }
    if (s_nMenuFrames == 1) {
        std::string line = "  frame 1: functions menu (" + std::to_string(menu->rgGetWindow().x) + "," +
                           std::to_string(menu->rgGetWindow().y) + ") " + std::to_string(menu->rgGetWindow().width) +
                           " x " + std::to_string(menu->rgGetWindow().height) + ", entries";
        for (int32_t i = 0; i < menu->nGetButtonNum(); ++i) {
            const CQuorStrButton* button = menu->pcGetButton(i);
            line += " " + std::to_string(i) + (button != nullptr && button->isPushable() ? "" : "x");
        }
        *s_pMenuTranscript += line + "\n";
        return 0;
    }
    *s_pMenuTranscript += "  frame " + std::to_string(s_nMenuFrames) + ": cancel\n";
    menu->on_rd_up(nullptr);
    return 0;
}

// A scripted player's turn on the sample city: the military menu previewed by the focus and opened by
// a push, a refused sub-command read under the focus, the functions menu opened and cancelled, the
// turn ended after the idle-city question.
TEST_F(TacMainGlPlayerTurn, AScriptedPlayerTurn)
{
    CTacDomainCity screen;
    ASSERT_TRUE(screen.Create(m_eCity, 1, &m_ScreenHeap));
    screen.Open();
    screen.ReflectMode();
    screen.SetActive(1);
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    std::string transcript = "player's turn on city " + std::to_string(m_eCity) + "\n";
    ClearCreatedMessages();
    const auto step = [&](const std::string& what) {
        transcript += what + "\n" + strMenuState(screen) + strBuiltMessages() + "  narration \"" +
                      std::string(bar != nullptr ? bar->pszGetOneNarration() : "") + "\"\n";
    };
    // 1. The military command focused: its menu previewed.
    g_WindowSystem.SetFocusView(screen.pcGetButton(CTacMainBase::kButtonGunji), 0);
    step("focus military (6)");
    // 2. Pushed: the menu opened, the focus on the sortie.
    EVENT_DATA press{};
    screen.pcGetButton(CTacMainBase::kButtonGunji)->on_rr_down(&press);
    screen.pcGetButton(CTacMainBase::kButtonGunji)->on_rr_up(&press);
    step("push military (6)");
    // 3. The refusals read under the focus, button by button.
    for (int32_t index = 18; index <= 19; ++index) {
        g_WindowSystem.SetFocusView(screen.pcGetButton(index), 0);
        step("focus " + std::to_string(index));
    }
    // 4. A push on a refused button does nothing.
    screen.pcGetButton(19)->on_rr_down(&press);
    screen.pcGetButton(19)->on_rr_up(&press);
    step("push 19");
    // 5. The functions menu, cancelled on its second frame.
    std::string menuLines;
    s_pMenuTranscript = &menuLines;
    s_nMenuFrames = 0;
    CInpEvent::SetFrame(&MenuFrame);
    screen.on_st_up(nullptr);
    CInpEvent::SetFrame(nullptr);
    transcript += "plus (functions menu)\n" + menuLines;
    step("  after the menu");
    // 6. The decide button: the turn-end question, answered yes.
    yes_no_script::PushAnswer(true);
    screen.on_ru_up(nullptr);
    transcript += "decide (end of the turn)\n";
    for (uint32_t i = 0; i < yes_no_script::uiGetQuestionCount(); ++i) {
        const yes_no_script::SQuestion* question = yes_no_script::pGetQuestion(i);
        transcript += "  question " + std::to_string(question->message.nMessage) + ", answered " +
                      (question->bAnswer ? "yes" : "no") + "\n";
    }
    transcript += "  leave " + std::to_string(screen.isLeave()) + ", proceed " + std::to_string(screen.isProceedTurn()) +
                  "\n";
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_GOLDEN_DIR) + "/player_turn_sample_city.txt", transcript));
    EXPECT_EQ(screen.isProceedTurn(), 1);
    screen.Close();
    screen.Destroy();
    EXPECT_EQ(m_ScreenHeap.GetUsedSize(), 0u);
}

}  // namespace
}  // namespace tac_main_gl_test
