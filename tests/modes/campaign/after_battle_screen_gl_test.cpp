// The after-battle result screen on the gl backend: a strategy battle's four columns with prisoners on
// both sides (the rows of a strategy battle, the L key guide, the army captions with a name holding a
// "%") and a campaign battle's two columns with survival, points, the remaining time and the first-clear
// bonus; what each shows and hides, every commander's portrait taken in the large size and fitted to
// its frame, the pictures as goldens, and everything the screen made given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/scene/btl_record.h"
#include "battle/scene/campaign_config.h"
#include "gamedata/campaign_stage.h"
#include "modes/campaign/after_battle_dialog.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_menu_cmd_ctrl.h"
#include "modes/campaign/campaign_mission_info_win.h"
#include "shell/startup_memory.h"
#include "strategy/commands/dialogs/touyou_cmd_dialog.h"
#include "strategy/commands/strategy_touyou_cmd_ctrl.h"
#include "ui/framework/bg_loader.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "rules/realm_fixture.h"
#include "support/campaign_data_scope.h"
#include "support/part_picture.h"
#include "support/refusing_heap.h"
#include "support/screen/plate_ends.h"
#include "support/screen/screen_regions.h"
#include "gamedata/stand_in_journal.h"
#include "modes/campaign/after_battle_ctrl.h"
#include "ui/dialogs/key_guide_helper.h"
#include "core/system/cafe_system.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/inp_event.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/param_view2.h"
#include "ui/widgets/sprite_kinds.h"

namespace after_battle_screen_gl_test {

namespace {

constexpr int32_t kStage = 4;

// The gl screen with the portraits and the groups the dialog loads: the sample's dialog frames and
// buttons and its column pictures (124), and archives of the test's own for the row ribbons (141), the
// campaign's value plates (68), title plate (93) and rule (50), in the program's rows of those groups.
class CResultGlScreen : public widget_gl_fixture::WidgetGlFixture {
public:
    void TestBody() override {}
    void Start()
    {
        WidgetGlFixture::SetUp();
        const std::vector<content_builder::SIdCodedPartSize> nine(9, {8, 8});
        StartScreenWithFaces({22, 23, 24, 26, 38, 53, 79, 83, 124, 225, 226, 227, 228, 229, 235, 276, 293, 295},
                             {{141, 1841, 2967, 2973, {{6, 36}, {4, 36}, {6, 36}, {10, 36}, {6, 36}, {4, 36}, {6, 36}}},
                              widget_parts_fixture::OwnGroupInProgramRow(68, nine),
                              widget_parts_fixture::OwnGroupInProgramRow(93, nine),
                              {50, 1844, 577, 579, {{6, 10}, {8, 10}, {6, 10}}}},
                             true);
    }
    void Stop() { WidgetGlFixture::TearDown(); }
    ovra::IMemoryAllocator* pHeap() { return &m_Heap; }
    uint32_t uiHeapUsed() const { return m_Heap.GetUsedSize(); }
    plat::SGx2Frame Picture()
    {
        Frame();
        return HalfSize(Frame());
    }
    // The last frame at its full size.
    static plat::SGx2Frame FullPicture() { return Frame(); }
};

// The gl screen in the player's look with the program's own group table: the sample's groups the
// dialog and the recruitment sheet over it load (the army captions' plain plate, 46, among them), drawn
// as the player's set draws them, the commanders' faces painted.
class CPlayerResultGlScreen : public CResultGlScreen {
public:
    CPlayerResultGlScreen() { m_eLook = content_builder::EPartLook::PLAYER; }
    void Start()
    {
        WidgetGlFixture::SetUp();
        StartScreenWithFaces({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 38, 42, 44, 46, 50, 53, 68,
                              69, 70, 79, 82, 83, 93, 95, 124, 141, 153, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235,
                              237, 276, 293, 295, 325},
                             {}, true);
    }
};

using plate_ends::bClosedAtBothEnds;
using screen_regions::bMeet;
using screen_regions::rgOnScreen;
using screen_regions::strRegion;

// The player of the result run: on the result screen's n-th showing the n-th of the presses (L, R,
// confirm); in a list, the list's caption noted and the list closed. Every step goes to the log.
struct SResultPlayer {
    static inline std::vector<std::string> s_Log;
    static inline int32_t s_nShowing = 0;
    static inline int32_t s_nFrames = 0;

    static int32_t Frame()
    {
        if (++s_nFrames > 400) {
            CInpEvent::s_bCancel = 1;
            return 0;
        }
        auto* dialog = dynamic_cast<CAfterBattleDialog*>(g_WindowSystem.pGetFocusView());
        if (dialog == nullptr) {
            s_Log.push_back("list " + std::to_string(CListManager::eGetTopCaption()));
            CInpEvent::s_bCancel = 1;
            return 0;
        }
        switch (s_nShowing++) {
        case 0: s_Log.push_back("L"); dialog->on_l1_up(nullptr); break;
        case 1: s_Log.push_back("R"); dialog->on_r1_up(nullptr); break;
        default: s_Log.push_back("confirm"); dialog->on_rr_up(nullptr); break;
        }
        return 0;
    }
};

// The player of the joining officer's sheet: once the sheet waits, whether it stands on a panel of
// its own and at what priority, and its picture; then the wait ended.
struct SSheetPlayer {
    static inline int32_t s_nFrames = 0;
    static inline CResultGlScreen* s_pScreen = nullptr;
    static inline bool s_bPanel = false;
    static inline uint32_t s_uiPriority = 0;
    static inline plat::SGx2Frame s_Picture = {};
    static inline std::vector<CREGION> s_Abilities;
    static inline std::vector<CREGION> s_Markers;
    static int32_t Frame()
    {
        ++s_nFrames;
        auto* sheet = dynamic_cast<CTouyouCmdDialog*>(g_WindowSystem.pGetModalView());
        if (sheet == nullptr || s_nFrames > 40) {
            CInpEvent::s_bCancel = 1;
            return 0;
        }
        // A few frames in, once the screen has settled.
        if (s_Picture.Pixels.empty() && s_nFrames >= 4) {
            const CQuorSprite* panel = sheet->pcGetBaseSprite();
            s_bPanel = panel != nullptr && panel->isVisible() && sheet->pcGetBaseSpriteSurface() != nullptr;
            s_uiPriority = panel != nullptr ? panel->uiGetPriority() : 0;
            s_Picture = s_pScreen->Picture();
            // The four abilities' rows, the tactics' marker and the twenty skills' markers.
            for (int32_t row = 5; row <= 8; ++row) {
                if (const CParamView2* view = sheet->pcGetRow(row); view != nullptr && view->isVisible()) {
                    s_Abilities.push_back(rgOnScreen(*view));
                }
            }
            for (int32_t n = 1; n < 22; ++n) {
                if (const CMarkerView* marker = sheet->pcGetMarker(n); marker != nullptr && marker->isVisible()) {
                    s_Markers.push_back(rgOnScreen(*marker));
                }
            }
        }
        if (!s_Picture.Pixels.empty()) {
            CInpEvent::s_bCancel = 1;
        }
        return 0;
    }
};

// The share of the pixels of a screen region, in a half-size picture, that show the colour of the
// dialog's band at (x, y) of the picture: near 1 where nothing is drawn over the band.
double BandShare(const plat::SGx2Frame& picture, const CREGION& region, uint32_t x, uint32_t y)
{
    const uint8_t* band = picture_golden::pcPixel(picture, x, y);
    int32_t same = 0;
    int32_t all = 0;
    for (int32_t v = region.y / 2; v < (region.y + region.height) / 2; ++v) {
        for (int32_t u = region.x / 2; u < (region.x + region.width) / 2; ++u) {
            const uint8_t* p = picture_golden::pcPixel(picture, static_cast<uint32_t>(u), static_cast<uint32_t>(v));
            same += std::equal(p, p + 3, band) ? 1 : 0;
            ++all;
        }
    }
    return all > 0 ? static_cast<double>(same) / all : 1.0;
}
// A point of the band that nothing covers, on the result and on the joining officer's sheet.
constexpr uint32_t kBandX = 320;
constexpr uint32_t kBandY = 130;

bool bShown(const CQuorSprite* sprite) { return sprite != nullptr && sprite->isVisible(); }
bool bShown(const CView* view) { return view != nullptr && view->isVisible(); }

// The faces asked of the portrait cache since the journal was cleared, each with its size class.
std::vector<std::pair<int32_t, int32_t>> FacesAsked()
{
    std::vector<std::pair<int32_t, int32_t>> faces;
    for (uint32_t i = 0; const SDrawCall* call = pGetDrawCall(i); ++i) {
        if (call->eCall == EDrawCall::FRAME_BUFFER) {
            faces.emplace_back(call->nValue, call->nX);
        }
    }
    return faces;
}

}  // namespace

class AfterBattleScreenGlTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        CRealmTest::SetUp();
        g_GameData.cGetCampaignStageElement()->Bind();
        SCampaignStageSaveData* stage = g_GameData.cGetCampaignStageElement()->pGetRecord(kStage);
        stage->Set<SCampaignStageSaveData::kGrade>(3);
        // "Fourth battle: the hill road", filling its field without a terminator.
        std::memcpy(stage->pbyGet<SCampaignStageSaveData::kName>(), "\x91\xe6\x82\x53\x90\xed\x20\x8d\x82\x91\xe4\x82\xcc\x93\xb9\x20\x20",
                    SCampaignStageSaveData::kName.uiLength);
        SetParam(1429, 120);
        SetParam(1384, 50);
        SetParam(1382, 300);
        SetParam(1383, 200);
        SetParam(1460, 100);
        SetParam(1461, 50);
        SetParam(1451, 700);
        CBtlRecord::SetBattleTime(900000 - 95500, 900000);
        // Four commanders with portraits 1 to 4; the player's second army is led by a name with a "%".
        for (int32_t p = 0; p < 4; ++p) {
            Person(p).Put<SPersonSaveData::kFace>(p + 1);
            SGunzeiSaveData* army = g_GameData.cGetGunzeiElement()->pGetRecord(static_cast<uint32_t>(p));
            army->Set<SGunzeiSaveData::kLeader>(p);
        }
        // Side 1's armies lost and its main army's handle is not flagged: the other badge and the plain
        // banner on that side.
        for (uint32_t j = 2; j < 4; ++j) {
            g_GameData.cGetGunzeiElement()->pGetRecord(j)->Set<SGunzeiSaveData::kBattleResult>(1);
        }
        Gunzei(2)->SetBattleStart(0);
        Person(1).Name("\x31\x30\x30\x25", "\x64");
    }
    void TearDown() override
    {
        Gunzei(2)->SetBattleStart(1);
        pcGetCampaignConfig()->Reset();
        CBtlRecord::SetBattleTime(0, 0);
        CRealmTest::TearDown();
    }
    static CGunzei* Gunzei(int32_t army)
    {
        return g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(army));
    }
    // A campaign battle the player won: his army kept 500 of 1,000, the enemy's 500 of 2,000.
    static SAfterBattleDlgParam WonCampaignRecord()
    {
        SAfterBattleDlgParam param{};
        param.anWinner[0] = 1;
        Army(param, 0, 1000, 500);
        Army(param, 2, 2000, 500);
        return param;
    }
    static void Army(SAfterBattleDlgParam& p, int32_t j, int32_t initial, int32_t remaining)
    {
        p.aeGunzei[j] = static_cast<EGunzei>(j);
        p.asGroup[j].nDeparture = initial;
        p.asGroup[j].nStanding = remaining;
        p.asGroup[j].nWounded = initial / 10;
        p.asGroup[j].nRations = 300 + j;
        p.asGroup[j].nAcquiredSoldiers = 40 * j;
        p.asGroup[j].nAcquiredWounded = 7 * j;
    }
};

TEST_F(AfterBattleScreenGlTest, AStrategyBattleShowsFourColumnsAndThePrisonersGuide)
{
    static const EPerson kTaken[] = {static_cast<EPerson>(2), static_cast<EPerson>(3)};
    static const EPerson kTakenOther[] = {static_cast<EPerson>(0)};
    SAfterBattleDlgParam param{};
    param.anReinforced[0] = 1;
    param.anReinforced[1] = 1;
    param.anWinner[0] = 1;
    for (int32_t j = 0; j < 4; ++j) {
        Army(param, j, 5000 + 1000 * j, 3000 + 500 * j);
    }
    param.asList[0] = {kTaken, 2};
    param.asList[2] = {kTakenOther, 1};
    CResultGlScreen screen;
    screen.Start();
    const uint32_t before = screen.uiHeapUsed();
    {
        CAfterBattleDialog dialog(param, false);
        dialog.Setup(screen.pHeap());
        ASSERT_TRUE(dialog.bAddToManager());
        ClearDrawCalls();
        dialog.Open();
        // Every commander's portrait in the large size, fitted to its place above the caption.
        const std::vector<std::pair<int32_t, int32_t>> large = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
        EXPECT_EQ(FacesAsked(), large);
        EXPECT_EQ(dialog.nGetPutIndex(0), 2);
        EXPECT_EQ(dialog.nGetPutIndex(1), 3);
        EXPECT_EQ(dialog.nGetPutIndex(3), 5);
        for (int32_t row = 0; row < CAfterBattleDialog::kRowNum; ++row) {
            EXPECT_EQ(bShown(dialog.pcGetRowSprite(row)), row < 5) << row;
        }
        for (int32_t j = 0; j < 4; ++j) {
            EXPECT_TRUE(bShown(dialog.pcGetArmyView(j))) << j;
        }
        // Prisoners only: the one-button guide, no campaign views.
        EXPECT_FALSE(bShown(dialog.pcGetKeyGuide(0)));
        EXPECT_TRUE(bShown(dialog.pcGetKeyGuide(1)));
        EXPECT_EQ(dialog.pcGetTotalView(), nullptr);
        EXPECT_EQ(dialog.pcGetBonusView(), nullptr);
        // Each side's banner and badge as its main army gives them: the attacker's banner and the
        // winner's badge on side 0, the defender's banner and the loser's badge on side 1.
        const int32_t marks[CAfterBattleDialog::kSideNum][2] = {{1607, 1606}, {1608, 1604}};
        for (int32_t side = 0; side < CAfterBattleDialog::kSideNum; ++side) {
            for (int32_t k = 0; k < 2; ++k) {
                SCOPED_TRACE("side " + std::to_string(side) + ", mark " + std::to_string(k));
                const CImageSprite* mark = dialog.pcGetColumnSprite(side, k);
                ASSERT_NE(mark, nullptr);
                ASSERT_NE(mark->pGetOwnSurface(), nullptr);
                const part_picture::CPartPicture drawn = part_picture::CPartPicture::FromSurface(*mark->pGetOwnSurface());
                EXPECT_TRUE(drawn.bShows(drawn.nWidth() / 2, drawn.nHeight() / 2, marks[side][k]))
                    << "shows " << drawn.nAt(drawn.nWidth() / 2, drawn.nHeight() / 2);
            }
        }
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "after_battle_strategy", screen.Picture()));
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    EXPECT_EQ(screen.uiHeapUsed(), before);
    screen.Stop();
}

TEST_F(AfterBattleScreenGlTest, ACampaignBattleShowsSurvivalPointsTimeAndTheFirstClearBonus)
{
    std::optional<CCampaignDataScope> campaign;
    campaign.emplace();
    campaign->pGet()->SetStage(static_cast<ECampaignStage>(kStage));
    const SAfterBattleDlgParam param = WonCampaignRecord();
    CResultGlScreen screen;
    screen.Start();
    const uint32_t before = screen.uiHeapUsed();
    {
        CAfterBattleDialog dialog(param, true);
        dialog.Setup(screen.pHeap());
        ASSERT_TRUE(dialog.bAddToManager());
        ClearDrawCalls();
        dialog.Open();
        const std::vector<std::pair<int32_t, int32_t>> large = {{1, 0}, {3, 0}};
        EXPECT_EQ(FacesAsked(), large);
        EXPECT_EQ(dialog.nGetPutIndex(0), 0);
        EXPECT_EQ(dialog.nGetPutIndex(2), 1);
        for (int32_t row = 0; row < CAfterBattleDialog::kRowNum; ++row) {
            EXPECT_EQ(bShown(dialog.pcGetRowSprite(row)), row >= 5) << row;
        }
        EXPECT_TRUE(bShown(dialog.pcGetArmyView(0)));
        EXPECT_EQ(dialog.pcGetArmyView(1), nullptr);
        EXPECT_TRUE(bShown(dialog.pcGetTotalView()));
        EXPECT_TRUE(bShown(dialog.pcGetBonusView()));
        EXPECT_FALSE(bShown(dialog.pcGetKeyGuide(0)));
        EXPECT_FALSE(bShown(dialog.pcGetKeyGuide(1)));
        EXPECT_EQ(dialog.nGetTotalIkuseiPoint(), 56 + 210 + 180);
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "after_battle_campaign", screen.Picture()));
        dialog.Close();
        dialog.bRemoveFromManager();

        // Once the stage is cleared the bonus view stays hidden.
        campaign->pGet()->SetClear(kStage, 1);
        dialog.Setup(screen.pHeap());
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        EXPECT_TRUE(bShown(dialog.pcGetTotalView()));
        EXPECT_FALSE(bShown(dialog.pcGetBonusView()));
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    EXPECT_EQ(screen.uiHeapUsed(), before);
    screen.Stop();
    campaign.reset();
}

// As the player sees the screen, in a strategy battle of two and of four columns and in a campaign
// battle: the sides' banners and badges are drawn, no commander's portrait lies under a shown row, an
// army's caption, the campaign's plates, a banner, a badge or another portrait, no caption lies over a
// row, and every army's caption plate and the campaign's sums' plates are closed at both ends. The two
// kinds' screens are the player's goldens.
TEST_F(AfterBattleScreenGlTest, NoRowCaptionOrPlateLiesOverAPortrait)
{
    struct SCase {
        const char* pszName;
        bool bCampaign;
        bool bReinforced;
        const char* pszGolden;
    };
    const SCase cases[] = {
        {"two columns", false, false, "after_battle_strategy_player"},
        {"four columns", false, true, nullptr},
        {"campaign", true, false, "after_battle_campaign_player"},
    };
    std::optional<CCampaignDataScope> campaign;
    campaign.emplace();
    campaign->pGet()->SetStage(static_cast<ECampaignStage>(kStage));
    CPlayerResultGlScreen screen;
    screen.Start();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SAfterBattleDlgParam param{};
        param.anWinner[0] = 1;
        param.anReinforced[0] = c.bReinforced ? 1 : 0;
        param.anReinforced[1] = c.bReinforced ? 1 : 0;
        for (int32_t j = 0; j < 4; ++j) {
            if (c.bReinforced || j % 2 == 0) {
                Army(param, j, 5000 + 1000 * j, 3000 + 500 * j);
            }
        }
        // A campaign's result stands with the groups the campaign holds while it runs.
        if (c.bCampaign) {
            LoadCampaignParts();
        }
        CAfterBattleDialog dialog(param, c.bCampaign);
        dialog.Setup(screen.pHeap());
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        const plat::SGx2Frame picture = screen.Picture();
        const plat::SGx2Frame full = CResultGlScreen::FullPicture();
        std::vector<CREGION> portraits;
        for (int32_t side = 0; side < CAfterBattleDialog::kSideNum; ++side) {
            for (int32_t k = 2; k < CAfterBattleDialog::kColumnSpriteNum; ++k) {
                if (const CImageSprite* portrait = dialog.pcGetColumnSprite(side, k)) {
                    portraits.push_back(rgOnScreen(*portrait));
                }
            }
        }
        EXPECT_EQ(portraits.size(), c.bReinforced ? 4u : 2u);
        std::vector<CREGION> captions;
        for (int32_t j = 0; j < CAfterBattleDialog::kRecordNum; ++j) {
            if (const CParamView2* view = dialog.pcGetArmyView(j)) {
                captions.push_back(rgOnScreen(*view));
            }
        }
        EXPECT_EQ(captions.size(), portraits.size());
        // The campaign's sums, the raised points and the first clear's bonus, on plates of their own.
        std::vector<CREGION> sums;
        for (const CParamView2* view : {dialog.pcGetTotalView(), dialog.pcGetBonusView()}) {
            if (view != nullptr) {
                sums.push_back(rgOnScreen(*view));
            }
        }
        EXPECT_EQ(sums.size(), c.bCampaign ? 2u : 0u);
        std::vector<CREGION> rows;
        for (int32_t row = 0; row < CAfterBattleDialog::kRowNum; ++row) {
            if (bShown(dialog.pcGetRowSprite(row))) {
                rows.push_back(rgOnScreen(*dialog.pcGetRowSprite(row)));
            }
        }
        EXPECT_EQ(rows.size(), c.bCampaign ? 3u : 5u);
        std::vector<CREGION> plates;
        for (int32_t i = 0; i < 3; ++i) {
            if (const CImageSprite* plate = dialog.pcGetDecoration(i)) {
                plates.push_back(rgOnScreen(*plate));
            }
        }
        EXPECT_EQ(plates.size(), c.bCampaign ? 3u : 0u);
        // Each side's banner and badge.
        std::vector<CREGION> marks;
        for (int32_t side = 0; side < CAfterBattleDialog::kSideNum; ++side) {
            for (int32_t k = 0; k < 2; ++k) {
                if (const CImageSprite* mark = dialog.pcGetColumnSprite(side, k)) {
                    marks.push_back(rgOnScreen(*mark));
                }
            }
        }
        EXPECT_EQ(marks.size(), 4u);
        // The campaign's title plate and value plates and the sides' banners and badges stand drawn over
        // the band.
        for (const std::vector<CREGION>* drawn : {&plates, &marks}) {
            for (const CREGION& plate : *drawn) {
                EXPECT_LT(BandShare(picture, plate, kBandX, kBandY), 0.5) << "plate " << strRegion(plate) << " undrawn";
            }
        }
        for (size_t i = 0; i < portraits.size(); ++i) {
            const CREGION& face = portraits[i];
            for (const std::vector<CREGION>* others : {&rows, &captions, &plates, &marks}) {
                for (const CREGION& other : *others) {
                    EXPECT_FALSE(bMeet(face, other)) << "portrait " << strRegion(face) << " meets " << strRegion(other);
                }
            }
            for (size_t j = i + 1; j < portraits.size(); ++j) {
                EXPECT_FALSE(bMeet(face, portraits[j])) << strRegion(face) << " meets " << strRegion(portraits[j]);
            }
        }
        for (const CREGION& sum : sums) {
            EXPECT_TRUE(bClosedAtBothEnds(full, sum)) << "sum " << strRegion(sum) << " not closed at an end";
        }
        for (const CREGION& caption : captions) {
            EXPECT_TRUE(bClosedAtBothEnds(full, caption)) << "caption " << strRegion(caption) << " not closed at an end";
            for (const CREGION& row : rows) {
                EXPECT_FALSE(bMeet(caption, row)) << "caption " << strRegion(caption) << " meets " << strRegion(row);
            }
        }
        if (c.pszGolden != nullptr) {
            EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, c.pszGolden, picture));
        }
        dialog.Close();
        dialog.bRemoveFromManager();
        if (c.bCampaign) {
            UnLoadCampaignParts();
        }
    }
    screen.Stop();
    campaign.reset();
}

// The officer a mission brings, presented over the result and the mission window as the window's
// confirmation presents him, with the still surfaces made over a heap of the program's size for them:
// the sheet stands on a panel of its own above both, which hides them; his abilities, tactics and
// skills stand on their plates. The screen is a player's golden.
TEST_F(AfterBattleScreenGlTest, TheJoiningOfficersSheetHidesTheResultAndTheMissionWindow)
{
    std::optional<CCampaignDataScope> campaign;
    campaign.emplace();
    campaign->pGet()->SetStage(static_cast<ECampaignStage>(kStage));
    const SAfterBattleDlgParam param = WonCampaignRecord();
    CPlayerResultGlScreen screen;
    screen.Start();
    // Kept past the test, so that the screen's end gives the surfaces back into a heap that is there.
    static std::vector<uint8_t> stillMemory;
    static ovra::CMemoryAllocator stillHeap;
    stillMemory.assign(GetGlobalHeapSize(GLOBAL_HEAP_LOADER), 0);
    ASSERT_TRUE(stillHeap.Init(stillMemory.data(), static_cast<uint32_t>(stillMemory.size()), 4, 4, 16));
    CBgLoader::Init(&stillHeap);
    ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
    LoadCampaignParts();
    {
        CAfterBattleDialog dialog(param, true);
        dialog.Setup(screen.pHeap());
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        constexpr uint32_t kWindowPriority = 0x58000;
        CCampaignMissionInfoWin window;
        window.Initialize(SCampaignMissionInfoWinParam{screen.pHeap(), 0, 0x1000, kWindowPriority,
                                                       static_cast<ECampaignStage>(kStage), {1, 0, 0}});
        window.Open();
        SStrategyTouyouCmdParam record{};
        record.pPerson = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(0));
        record.pTarget = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(2));
        record.eHouse = static_cast<EHouse>(-1);
        record.anDialog[0] = kStage;
        SSheetPlayer::s_nFrames = 0;
        SSheetPlayer::s_pScreen = &screen;
        SSheetPlayer::s_bPanel = false;
        SSheetPlayer::s_Picture = {};
        SSheetPlayer::s_Abilities.clear();
        SSheetPlayer::s_Markers.clear();
        CInpEvent::SetFrame(&SSheetPlayer::Frame);
        CStrategyTouyouCmdCtrl::DoKakuninCampaign(screen.pHeap(), record);
        CInpEvent::SetFrame(nullptr);
        EXPECT_TRUE(SSheetPlayer::s_bPanel) << "the sheet is drawn without its panel";
        EXPECT_GT(SSheetPlayer::s_uiPriority, kWindowPriority);
        EXPECT_FALSE(SSheetPlayer::s_Picture.Pixels.empty()) << "the sheet never waited";
        if (!SSheetPlayer::s_Picture.Pixels.empty()) {
            // The abilities stand on their plates.
            EXPECT_EQ(SSheetPlayer::s_Abilities.size(), 4u);
            for (const CREGION& row : SSheetPlayer::s_Abilities) {
                EXPECT_LT(BandShare(SSheetPlayer::s_Picture, row, kBandX, kBandY), 0.5)
                    << "ability plate " << strRegion(row) << " undrawn";
            }
            EXPECT_EQ(SSheetPlayer::s_Markers.size(), 21u);
            for (const CREGION& marker : SSheetPlayer::s_Markers) {
                EXPECT_LT(BandShare(SSheetPlayer::s_Picture, marker, kBandX, kBandY), 0.5)
                    << "marker " << strRegion(marker) << " undrawn";
            }
            // The sheet's caption plate stands 13 pixels higher than the result's: between it and the
            // sheet's band (rows 104 to 116 of the screen, half that here) the sheet's background hides
            // the result's plate, each row there as the background's rows are at the screen's left
            // (the background shades down its rows only).
            const plat::SGx2Frame& shot = SSheetPlayer::s_Picture;
            int32_t differing = 0;
            for (uint32_t y = 53; y <= 57; ++y) {
                const uint8_t* left = picture_golden::pcPixel(shot, 12, y);
                for (uint32_t x = 280; x <= 360; ++x) {
                    const uint8_t* p = picture_golden::pcPixel(shot, x, y);
                    differing += std::abs(p[0] - left[0]) + std::abs(p[1] - left[1]) + std::abs(p[2] - left[2]) > 12;
                }
            }
            EXPECT_EQ(differing, 0) << "the result's caption plate shows under the sheet's";
            EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_CAMPAIGN_GOLDEN_DIR, "joining_officer_sheet_player",
                                                      SSheetPlayer::s_Picture));
        }
        window.Close();
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    UnLoadCampaignParts();
    g_SystemManager.Term();
    CBgLoader::Term();
    screen.Stop();
    campaign.reset();
}

// The run: L opens the prisoners' list (caption 49) and the screen comes back, R the killed officers'
// list (caption 50), confirming ends it; the officers of both sides' lists are shown together and
// every array given back. Without an allocator nothing is shown.
TEST_F(AfterBattleScreenGlTest, TheListsOpenFromTheScreenAndItComesBackUntilConfirmed)
{
    static const EPerson kTaken[] = {static_cast<EPerson>(2)};
    static const EPerson kTakenOther[] = {static_cast<EPerson>(0)};
    static const EPerson kKilled[] = {static_cast<EPerson>(3)};
    SAfterBattleDlgParam param{};
    param.anWinner[0] = 1;
    Army(param, 0, 1000, 800);
    Army(param, 2, 1000, 200);
    param.asList[0] = {kTaken, 1};
    param.asList[2] = {kTakenOther, 1};
    param.asList[3] = {kKilled, 1};
    CResultGlScreen screen;
    screen.Start();
    const uint32_t before = screen.uiHeapUsed();
    SResultPlayer::s_Log.clear();
    SResultPlayer::s_nShowing = 0;
    SResultPlayer::s_nFrames = 0;
    CAfterBattleCtrl::DoCommand(param, nullptr);
    EXPECT_TRUE(SResultPlayer::s_Log.empty());
    ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
    CInpEvent::SetFrame(&SResultPlayer::Frame);
    CAfterBattleCtrl::DoCommand(param, screen.pHeap());
    CInpEvent::SetFrame(nullptr);
    EXPECT_EQ(SResultPlayer::s_Log, (std::vector<std::string>{"L", "list 49", "R", "list 50", "confirm"}));
    // The lists give back shared work surfaces the screen held before; nothing of the run stays.
    EXPECT_LE(screen.uiHeapUsed(), before);

    // Without room for the killed officers' array (one officer) the screen is not shown at all, and the
    // prisoners' array goes back.
    const uint32_t held = screen.uiHeapUsed();
    CRefusingHeap refusing(*screen.pHeap(), sizeof(EPerson));
    SResultPlayer::s_Log.clear();
    CInpEvent::SetFrame(&SResultPlayer::Frame);
    CAfterBattleCtrl::DoCommand(param, &refusing);
    CInpEvent::SetFrame(nullptr);
    EXPECT_TRUE(SResultPlayer::s_Log.empty());
    EXPECT_EQ(screen.uiHeapUsed(), held);
    g_SystemManager.Term();
    screen.Stop();
}

// Rows over the officers in order; an officer without a record ends the rows there.
TEST_F(AfterBattleScreenGlTest, SelectionRowsStopAtAnOfficerWithoutARecord)
{
    const EPerson officers[] = {static_cast<EPerson>(3), static_cast<EPerson>(1), static_cast<EPerson>(5000),
                                static_cast<EPerson>(2)};
    CSelData rows[4];
    EXPECT_TRUE(CAfterBattleCtrl::CreateSelData(2, rows, officers));
    EXPECT_EQ(rows[0].pGetData(), g_GameData.cGetPersonElement()->pcGetPerson(officers[0]));
    EXPECT_EQ(rows[1].pGetData(), g_GameData.cGetPersonElement()->pcGetPerson(officers[1]));
    CSelData more[4];
    EXPECT_FALSE(CAfterBattleCtrl::CreateSelData(4, more, officers));
    EXPECT_NE(more[1].pGetData(), nullptr);
    EXPECT_EQ(more[2].pGetData(), nullptr);
    EXPECT_EQ(more[3].pGetData(), nullptr);
}

}  // namespace after_battle_screen_gl_test
