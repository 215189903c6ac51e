// The district, foreign force, item, online card and result panes' pictures, the biography shown
// while a battle loads and the card acquisition presentation, on the gl backend from id-coded UI
// parts sized for the panes' art, each drawn through the display once it has settled and compared
// with its golden (QUOR_UPDATE_GOLDEN=1 rewrites them).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/realm/result.h"
#include "info_panes_realm.h"
#include "panes_gl_fixture.h"
#include "part_sprite_check.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "platform/kernel/os_time.h"
#include "ui/framework/sprite_list_dump.h"
#include "ui/framework/window_system.h"
#include "ui/framework/parts_mgr.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/detail_info_district.h"
#include "ui/panes/detail_info_foreigner_force.h"
#include "ui/panes/detail_panes.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/panes/card_get_direction_view.h"
#include "ui/panes/loading_biography_dialog.h"
#include "content_builder/officer_biographies.h"
#include "text/screens/help_messages.h"

namespace info_panes_gl_test {

using namespace panes_realm;
using info_panes_realm::CRealm;
using widget_gl_fixture::SOwnGroup;

// The groups these panes draw from, the sample's: the plates, frames and lines, with the middle
// map's (84: the chips, narrow-down buttons and minimap), the face shape and cursor frames (22, 276),
// the result list's frame (69), the list windows' frame (44), the badges after the staff officer's
// placeholders (282: the item badge 4922), the resident group holding the unit cards' troop-arm strip
// (279: 5043) and the acquired cards' backs, frames, glow, bond plates and shine (336: 6031-6039, which
// the campaign's card dialog loads round the presentation).
std::vector<SOwnGroup> PaneGroups() { return panes_gl_fixture::SampleGroups({84, 22, 69, 44, 282, 276, 279, 336}); }

// The visible sprites of the screen drawn no higher than the open pane's window, each as "offset
// from the window's priority, area": the window's ground alone, under every row, plate and picture of
// the page, which the pane places above its window.
std::vector<std::string> SpritesUnderThePage()
{
    const CView* window = g_WindowSystem.pcGetActiveWindow();
    const int64_t ground = window != nullptr ? window->uiGetPriority() : 0;
    std::vector<std::string> under;
    for (const SSpriteDumpRecord& r : SpriteListDump()) {
        const int64_t offset = static_cast<int64_t>(r.uiPriority) - ground;
        if (r.bVisible && r.rcArea.width > 0 && offset <= 0) {
            under.push_back(std::to_string(offset) + " " + std::to_string(r.rcArea.x) + "," +
                            std::to_string(r.rcArea.y) + " " + std::to_string(r.rcArea.width) + "x" +
                            std::to_string(r.rcArea.height));
        }
    }
    return under;
}
const std::vector<std::string> kOnlyTheGround = {"0 0,0 1280x720"};

class InfoPanesGl : public panes_gl_fixture::TPanesGl<CRealm> {
protected:
    void SetUp() override
    {
        StartPanes(PaneGroups());
        m_Realm.UpMore();
    }
};

// The district pane of a district that is not the sovereign's. Its colour chip and the chip's frame
// show parts of group 84, which the pane loads only while it builds them: the sprites hold the group
// while the pane is open and let it go with the pane.
TEST_F(InfoPanesGl, TheDistrictPane)
{
    std::vector<CSelData> rows;
    for (int32_t d : {1, CRealm::kDistrict}) {
        rows.emplace_back(g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d)));
    }
    int32_t exit = -1;
    int32_t cancelled = -1;
    using part_sprite_check::SSlotPart;
    const std::initializer_list<SSlotPart> kSprites = {{2, 1126}, {3, 1127}};
    const std::vector<int32_t> before = part_sprite_check::References({84});
    std::vector<int32_t> shown;
    std::vector<std::string> under;
    const plat::SGx2Frame picture = Picture(
        [&] {
            CDetailsInfoDistrictCtrl::DoCommand(&m_Heap, rows.data(), 2, nullptr,
                                                static_cast<EDistrict>(CRealm::kDistrict), exit, cancelled, 0);
        },
        [&] {
            shown = part_sprite_check::LivePartsOf<CDetailsInfoDistrict>(g_WindowSystem.pcGetActiveWindow(), kSprites);
            under = SpritesUnderThePage();
        });
    EXPECT_EQ(shown, part_sprite_check::Parts(kSprites)) << "each sprite shows its part's live picture";
    EXPECT_EQ(part_sprite_check::References({84}), before) << "the holds go with the pane";
    EXPECT_EQ(under, kOnlyTheGround);
    // The pages' rows, face and list lie over the pane's ground, not under it.
    EXPECT_TRUE(picture_golden::ShowsDrawing(picture_golden::CropAt(picture, 40, 90, 560, 180)));
    EXPECT_TRUE(picture_golden::MatchesGolden("district_pane", picture));
}

// The foreign force pane with an army of three units. Its colour chip and the chip's frame hold
// group 84 while the pane is open, as the district pane's do.
TEST_F(InfoPanesGl, TheForeignerPane)
{
    CRealm::TribeArmy({{CRealm::kTribeChief, 12345}, {kOfficerA, 800}, {kOfficerB, 60}});
    std::vector<CSelData> rows{CSelData(g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(
        static_cast<EForeignerForce>(CRealm::kTribe)))};
    int32_t exit = -1;
    int32_t cancelled = -1;
    using part_sprite_check::SSlotPart;
    const std::initializer_list<SSlotPart> kSprites = {{3, 1126}, {4, 1127}};
    const std::vector<int32_t> before = part_sprite_check::References({84});
    std::vector<int32_t> shown;
    std::vector<std::string> under;
    const plat::SGx2Frame picture = Picture(
        [&] {
            CDetailsInfoForeignerForceCtrl::DoCommand(&m_Heap, rows.data(), 1, nullptr,
                                                      static_cast<EForeignerForce>(CRealm::kTribe), exit, cancelled, 0,
                                                      0);
        },
        [&] {
            shown = part_sprite_check::LivePartsOf<CDetailsInfoForeignerForce>(g_WindowSystem.pcGetActiveWindow(), kSprites);
            under = SpritesUnderThePage();
        });
    EXPECT_EQ(shown, part_sprite_check::Parts(kSprites)) << "each sprite shows its part's live picture";
    EXPECT_EQ(part_sprite_check::References({84}), before) << "the holds go with the pane";
    EXPECT_EQ(under, kOnlyTheGround);
    EXPECT_TRUE(picture_golden::MatchesGolden("foreigner_pane", picture));
}

// The item pane on an item an officer holds.
TEST_F(InfoPanesGl, TheItemPane)
{
    g_GameData.cGetItemElement()->pGetRecord(kItem)->Set<SItemSaveData::kNumber>(kItem);
    std::vector<CSelData> rows{CSelData(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(kItem)))};
    int32_t cancelled = -1;
    std::vector<std::string> under;
    const plat::SGx2Frame picture = Picture(
        [&] {
            CDetailsInfoItemCtrl::DoCommand(&m_Heap, rows.data(), 1, nullptr, static_cast<EItem>(kItem), cancelled,
                                            0);
        },
        [&] { under = SpritesUnderThePage(); });
    EXPECT_EQ(under, kOnlyTheGround);
    EXPECT_TRUE(picture_golden::MatchesGolden("item_pane", picture));
}

// The online card pane on a card kind, as the collection screen opens it.
TEST_F(InfoPanesGl, TheCardPane)
{
    g_GameData.cGetNetCardElement()->Bind();
    std::vector<std::string> under;
    const plat::SGx2Frame picture = Picture(
        [&] {
            CDetailsInfoNetUserCardCtrl::DoCommand(&m_Heap, nullptr, nullptr, 0, nullptr, static_cast<ENetCard>(3), 1,
                                                   0, 135);
        },
        [&] { under = SpritesUnderThePage(); });
    EXPECT_EQ(under, kOnlyTheGround);
    EXPECT_TRUE(picture_golden::MatchesGolden("card_pane", picture));
}

// The result pane of a city with two results.
TEST_F(InfoPanesGl, TheResultPane)
{
    g_GameData.cGetResultElement()->Bind();
    g_GameData.cGetHouseDesignElement()->Bind();
    SCitySaveData* city = g_GameData.cGetCityElement()->pGetRecord(kCityA);
    city->Set<SCitySaveData::kHouseSlotNum>(2);
    for (int32_t s = 0; s < 2; ++s) {
        SResultSaveData* r = g_GameData.cGetResultElement()->pGetRecord(static_cast<uint32_t>(kCityA * 12 + s));
        r->Set<SResultSaveData::kDistrict>(city->nGet<SCitySaveData::kDistrict>());
        r->Set<SResultSaveData::kDesign>(1 + s);
        r->Set<SResultSaveData::kPerson>(kOfficerA);
        SHouseDesignSaveData* design = g_GameData.cGetHouseDesignElement()->pGetRecord(static_cast<uint32_t>(1 + s));
        design->Set<SHouseDesignSaveData::kLevel>(2 + s);
        design->Set<SHouseDesignSaveData::kKind>(3);
    }
    std::vector<std::string> under;
    const plat::SGx2Frame picture =
        Picture([&] { CDetailsInfoResultCtrl::DoCommand(nullptr, &m_Heap, static_cast<ECity>(kCityA), 0); },
                [&] { under = SpritesUnderThePage(); });
    EXPECT_EQ(under, kOnlyTheGround);
    // The frame, its headings and the result lines lie over the dialog's ground, not under it.
    EXPECT_TRUE(picture_golden::ShowsDrawing(picture_golden::CropAt(picture, 40, 90, 560, 180)));
    EXPECT_TRUE(picture_golden::MatchesGolden("result_pane", picture));
}

// The biography over the loading screen, of the realm's first officer: his text composed from his
// record as the content builder composes the realms' biographies.
TEST_F(InfoPanesGl, TheBiographyWhileLoading)
{
    const SPersonSaveData* record = g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(kOfficerA));
    ASSERT_NE(record, nullptr);
    std::vector<content_builder::SFullOfficer> officers(static_cast<size_t>(kOfficerA) + 1);
    content_builder::SFullOfficer& a = officers.back();
    a.strSei = "Kan";
    a.strMei = "U";
    a.nSex = 0;
    a.nBirth = record->nGet<SPersonSaveData::kBirthYear>();
    a.nLife = record->nGet<SPersonSaveData::kDeathYear>() - a.nBirth;
    a.nMibun = kMibunGeneki;
    a.nDistrict = 0;
    a.nForeignDistrict = a.nFather = a.nMother = a.nMate = a.nSworn = a.nFavorite = a.nHate = a.nRank = -1;
    a.anAbility[0] = 71;
    a.anAbility[1] = 72;
    a.anAbility[2] = 73;
    a.anAbility[3] = 74;
    a.nNatureRank = 2;
    content_builder::SBiographyRealm realm;
    realm.pOfficers = &officers;
    realm.anDistrictForce = {0};
    realm.anForceSovereign = {kOfficerA};
    const std::vector<content_builder::SOfficerBiography> biography = content_builder::ComposeBiographies(realm);
    ASSERT_EQ(biography.size(), 1u);
    std::string source = "section 3\nmessage " + std::to_string(biography[0].uiMessage) + ": ";
    for (const char c : biography[0].strText) {
        source += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    help_messages::CHelpMessages messages;
    messages.Start(source + "\n");
    CLoadingBiographyDialog dialog;
    dialog.SetAllocator(&m_Heap);
    dialog.Open();
    ASSERT_NE(dialog.pcGetView(), nullptr);
    dialog.pcGetView()->UpdatePerson(static_cast<EPerson>(kOfficerA));
    for (int32_t frame = 0; frame < 4; ++frame) {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(33));
        g_WindowSystem.UpdateView();
    }
    const plat::SGx2Frame picture = HalfSize(Frame());
    EXPECT_EQ(std::string(dialog.pcGetView()->strGetText()), biography[0].strText);
    dialog.Close();
    dialog.Destroy();
    messages.Stop();
    EXPECT_TRUE(picture_golden::MatchesGolden("biography_loading", picture));
}

// The card acquisition presentation of five officer cards on the stepped clock: when the rarities are
// revealed (the first confirm awaited) and when the cards are fully open (the second).
TEST_F(InfoPanesGl, TheCardAcquisition)
{
    SCardGetDirectionViewParam param;
    param.nCount = 5;
    const int32_t officers[5] = {kOfficerA, kOfficerB, kOfficerC, CRealm::kTribeChief, kOfficerA};
    for (int32_t i = 0; i < 5; ++i) {
        param.anCard[i] = officers[i];
    }
    param.uiId = 0x3000;
    param.rgRegion = CREGION(128, 146, 1024, 428);
    param.uiPriority = 0x50000;
    param.rgDecide = CREGION(570, 590, 140, 56);
    param.pAllocator = &m_Heap;
    // The cards' pictures' group, which the campaign's card dialog holds round its presentation.
    constexpr EG1T kCardGroup = static_cast<EG1T>(336);
    ASSERT_TRUE(pGetPartsMgr()->Load(kCardGroup, -1, nullptr));
    CCardGetDirectionView view;
    view.Create(param);
    const auto frames = [&](const std::function<bool()>& step, int32_t state) {
        for (int32_t f = 0; f < 200 && view.nGetState() != state; ++f) {
            step();
            plat::SteppedClockAdvance(OSMillisecondsToTicks(33));
            g_WindowSystem.UpdateView();
        }
        g_WindowSystem.UpdateView();
        return HalfSize(Frame());
    };
    const plat::SGx2Frame opened = frames([&] { return view.bUpdateCardSet(); }, 4);
    view.EnterDecideButton();
    view.bUpdateCardSet();
    const plat::SGx2Frame full = frames([&] { return view.bUpdateCardOpen(); }, 8);
    view.Destroy();
    pGetPartsMgr()->UnLoad(kCardGroup, -1, nullptr);
    EXPECT_TRUE(picture_golden::MatchesGolden("card_get_open", opened));
    EXPECT_TRUE(picture_golden::MatchesGolden("card_get_full", full));
}

}  // namespace info_panes_gl_test
