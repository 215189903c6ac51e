// The negotiation screens drawn through the display on the gl backend over the AI realm and the
// sample content, against their golden pictures (half size): the negotiation dialog on its main page
// (a demand and its answer) and on its demand page, the goods dialog, the goods dialog opened from the
// tribute page (player's set), the negotiation over its backgrounds (player's set), and the
// foreign-tribe dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content_builder/sample_portraits.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "strategy/ai/ai_realm_fixture.h"
#include "strategy/turn/foreigner_month_support.h"
#include "strategy/diplomacy/foreigner_gaikou_cmd_ctrl.h"
#include "strategy/diplomacy/foreigner_gaikou_cmd_dialog.h"
#include "strategy/diplomacy/gaikou_bg.h"
#include "strategy/diplomacy/gaikou_busshi_cmd_dialog.h"
#include "strategy/diplomacy/gaikou_dialog_frame.h"
#include "strategy/diplomacy/gaikou_kousyou_cmd_dialog.h"
#include "ui/framework/quor_sprite_screen.h"
#include "support/screen/row_dividers.h"
#include "support/screen/screen_regions.h"
#include "ui/framework/window_system.h"

namespace negotiation_gl_test {

constexpr int32_t kPlayerEnvoy = 12;
constexpr uint32_t kNegotiationAdvice = 8;  // the advice on negotiating, given once

// The widget screen over the graphics device with the portrait cache.
class CNegotiationGlScreen : public widget_gl_fixture::WidgetGlFixture {
public:
    void TestBody() override {}
    void Start(content_builder::EPartLook look) {
        m_eLook = look;
        WidgetGlFixture::SetUp();
        if (look == content_builder::EPartLook::PLAYER) {
            // Besides, the dialogs' frame, band, plates and separators, and the faces painted.
            // Besides, the backgrounds of the negotiation over the map.
            StartScreenWithFaces({22, 23, 24, 26, 38, 42, 44, 50, 53, 68, 69, 78, 79, 82, 155, 156, 225, 226,
                                  227, 228, 229, 230, 231, 232, 233, 234, 248, 293, 295},
                                 {}, true);
            return;
        }
        StartScreenWithFaces({22, 23, 24, 26, 38, 42, 53, 79, 82, 225, 226, 227, 228, 229,
                              230, 231, 232, 233, 234, 293, 295},
                             {});
    }
    void Stop() { WidgetGlFixture::TearDown(); }
    ovra::IMemoryAllocator* pHeap() { return &m_Heap; }
    using WidgetGlFixture::Frame;
    using WidgetGlFixture::HalfSize;
    using WidgetGlFixture::SteppedPicture;
};

// A realm test TRealm with the screen beside it, its parts in the look kLook.
template <class TRealm, content_builder::EPartLook kLook = content_builder::EPartLook::ID_CODED>
class TNegotiationGl : public TRealm {
protected:
    void SetUp() override {
        TRealm::SetUp();
        m_Screen.Start(kLook);
        // Faces of the sample for the officers; the advice on negotiating already given.
        for (uint32_t p = 0; p < 64; ++p) {
            g_GameData.cGetPersonElement()->pGetRecord(p)->template Set<SPersonSaveData::kFace>(
                static_cast<int32_t>(p % content_builder::kSamplePlainFaces));
        }
        g_GameData.pGetGameBlock()->template SetAt<SGameBlock::kSenryakuKaisetsu>(kNegotiationAdvice, 1);
    }
    void TearDown() override {
        m_Screen.Stop();
        TRealm::TearDown();
    }
    // The dialog opened, two frames drawn, its picture at half size, the dialog closed.
    plat::SGx2Frame Picture(CQuorDialog& dialog) {
        dialog.Open();
        m_Screen.Frame();
        const plat::SGx2Frame frame = m_Screen.Frame();
        dialog.Close();
        return m_Screen.HalfSize(frame);
    }

    CNegotiationGlScreen m_Screen;
};

using NegotiationGl = TNegotiationGl<ai_realm_fixture::CAiRealmTest>;
using ForeignerNegotiationGl = TNegotiationGl<foreigner_month_support::CForeignerMonthTest>;
using NegotiationPlayerGl = TNegotiationGl<ai_realm_fixture::CAiRealmTest, content_builder::EPartLook::PLAYER>;

// The negotiation dialog of the player's envoy at the target force's, on its first visit's offer,
// initialised over storage of heap.
void InitializeOfferDialog(CGaikouKousyouCmdDialog& dialog, ovra::IMemoryAllocator* heap, CPerson* envoy,
                           CForce* target) {
    SStrategyGaikouKousyouCmdParam record{};
    record.eSide = GAIKOUSIDE_SHISHA;
    record.pEnvoy = envoy;
    record.pTargetForce = target;
    record.nKousyouCount = 1;
    record.eState = GAIKOUSTATE_TEIJI;
    SQuorDialogParam frame = MakeGaikouDialogFrame(
        heap, CStrategyGaikouKousyouCmdCtrl::kDialogHeight,
        CStrategyGaikouKousyouCmdCtrl::eGetCaption(GAIKOUSTATE_TEIJI, GAIKOU_NAIYOU_NONE, 0));
    dialog.Initialize(frame);
    dialog.SetParam(record);
}

// The visible sprites of the active sprite screen.
std::set<const CQuorSprite*> VisibleSprites() {
    std::set<const CQuorSprite*> sprites;
    const CQuorSpriteManager* manager = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()->pcGetSpriteManager();
    for (const CQuorSprite* s = manager->pcGetFirstSprite(); s != nullptr; s = manager->pcGetNextSprite(s)) {
        if (s->isVisible()) {
            sprites.insert(s);
        }
    }
    return sprites;
}

// The sprites of beneath drawn after the base of the dialog on top and meeting its region, one a line
// ("priority x,y wxh"); "no base" when the dialog's base is not drawn at all.
std::string strDrawnOver(const CQuorDialog& top, const std::set<const CQuorSprite*>& beneath) {
    const CQuorSpriteManager* manager = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()->pcGetSpriteManager();
    const CREGION& area = top.rcGetDialogRegion();
    std::string over;
    bool base = false;
    for (const CQuorSprite* s = manager->pcGetFirstSprite(); s != nullptr; s = manager->pcGetNextSprite(s)) {
        base = base || s == top.pcGetBaseSprite();
        if (!base || !s->isVisible() || beneath.count(s) == 0) {
            continue;
        }
        const CREGION shown = screen_regions::rgOnScreen(*s);
        if (screen_regions::bMeet(shown, area)) {
            over += std::to_string(s->uiGetPriority()) + " " + screen_regions::strRegion(shown) + "\n";
        }
    }
    return base ? over : "no base";
}

TEST_F(NegotiationGl, TheNegotiationDialogsMainAndDemandPages) {
    using namespace ai_realm_fixture::realm;
    struct SCase {
        const char* pszGolden;
        E_GAIKOUSTATE eStep;
        EGaikouNaiyou eDemand;
        int32_t nDemand;
    };
    const SCase cases[] = {
        {"negotiation_main", GAIKOUSTATE_TEIJI, GAIKOU_NAIYOU_HYOUROU, 3000},
        {"negotiation_demand", GAIKOUSTATE_YOUKYUU, GAIKOU_NAIYOU_NONE, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszGolden);
        SStrategyGaikouKousyouCmdParam record{};
        record.eSide = GAIKOUSIDE_SHISHA;
        record.pEnvoy = pcPerson(kPlayerEnvoy);
        record.pTargetForce = pcForce(kNeighbour);
        record.nKousyouCount = 1;
        record.eState = c.eStep;
        record.eYoukyuuNaiyou = c.eDemand;
        record.nYoukyuuValue = c.nDemand;
        record.eTeijiNaiyou = GAIKOU_NAIYOU_GOLD;
        record.nTeijiValue = 2000;
        record.eKaitouNaiyou = GAIKOU_NAIYOU_GOLD;
        record.nKaitouValue = 1500;
        SQuorDialogParam frame = MakeGaikouDialogFrame(m_Screen.pHeap(), CStrategyGaikouKousyouCmdCtrl::kDialogHeight,
                                                       CStrategyGaikouKousyouCmdCtrl::eGetCaption(c.eStep, c.eDemand,
                                                                                                  c.nDemand));
        CGaikouKousyouCmdDialog dialog;
        dialog.Initialize(frame);
        dialog.SetParam(record);
        EXPECT_TRUE(picture_golden::MatchesGolden(c.pszGolden, Picture(dialog)));
        // The contents rows: the kind's name and its detail apart from the divider between them.
        for (int32_t r = 0; r < CGaikouKousyouCmdDialog::kRowNum; ++r) {
            if (const CParamView2* row = dialog.pcGetRow(r); row != nullptr) {
                EXPECT_EQ(row_dividers::TextsTouchingDividers(*row), std::vector<std::string>{}) << "row " << r;
            }
        }
    }
}

TEST_F(NegotiationGl, TheGoodsDialog) {
    using namespace ai_realm_fixture::realm;
    SStrategyGaikouBusshiCmdParam record{};
    record.eBusshiType = GAIKOU_BUSSHI_GOLD;
    record.bYoukyuu = 0;
    record.eEnvoyDistrict = static_cast<EDistrict>(kPlayerDistrict);
    record.eTargetDistrict = static_cast<EDistrict>(kNeighbourDistrict);
    record.nMax = pcDistrict(kPlayerDistrict)->nGetGold();
    record.eYoukyuuNaiyou = GAIKOU_NAIYOU_DOUMEI;
    record.eTeijiNaiyou = GAIKOU_NAIYOU_GOLD;
    record.nTeijiValue = 3000;
    record.eEnvoy = static_cast<EPerson>(kPlayerEnvoy);
    record.bAutoTeiji = 1;
    SQuorDialogParam frame = MakeGaikouDialogFrame(m_Screen.pHeap(), 332, static_cast<E_DLGCAPTION>(75));
    CGaikouBusshiCmdDialog dialog;
    dialog.Initialize(frame);
    dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
    dialog.SetParam(record);
    EXPECT_TRUE(picture_golden::MatchesGolden("negotiation_goods", Picture(dialog)));
}

// A gift without a demand: on the tribute page the gold button opens the goods dialog. Nothing of the
// negotiation (its content buttons, panels, rows and plates) is drawn over the goods dialog: every
// sprite the negotiation showed comes before the goods dialog's base or lies outside it. The picture
// of the goods dialog over the darkened negotiation, in the player's set.
TEST_F(NegotiationPlayerGl, TheGoodsDialogStandsOverTheTributePage) {
    using namespace ai_realm_fixture::realm;
    constexpr int32_t kPictureFrame = 40;  // the goods dialog's fog full
    constexpr int32_t kTributePage = 5;
    CGaikouKousyouCmdDialog dialog;
    InitializeOfferDialog(dialog, m_Screen.pHeap(), pcPerson(kPlayerEnvoy), pcForce(kNeighbour));
    dialog.Open();
    m_Screen.Frame();
    ASSERT_EQ(dialog.nGetPage(), kTributePage);
    const std::set<const CQuorSprite*> negotiation = VisibleSprites();
    std::string over = "not opened";
    const plat::SGx2Frame picture = m_Screen.SteppedPicture(
        kPictureFrame, kPictureFrame, [&] { dialog.bCmdTeijiGOLD(); },
        [&] {
            for (CView* v = g_WindowSystem.pGetFocusView(); v != nullptr; v = v->pcGetParentView()) {
                if (const auto* goods = dynamic_cast<const CGaikouBusshiCmdDialog*>(v); goods != nullptr) {
                    over = strDrawnOver(*goods, negotiation);
                }
            }
        });
    dialog.Close();
    EXPECT_EQ(over, "");
    EXPECT_TRUE(picture_golden::MatchesGolden("negotiation_goods_over_tribute_player", picture));
}

// The share of the picture's pixels below row top that are lit stone: grey, not dark, not tinted.
double dStoneShareBelow(const plat::SGx2Frame& picture, uint32_t top) {
    uint32_t stone = 0;
    uint32_t all = 0;
    for (uint32_t y = top; y < picture.uiHeight; ++y) {
        for (uint32_t x = 0; x < picture.uiWidth; ++x) {
            const uint8_t* p = picture_golden::pcPixel(picture, x, y);
            stone += p[0] > 50 && std::abs(p[0] - p[1]) < 14 && std::abs(p[1] - p[2]) < 14 ? 1 : 0;
            ++all;
        }
    }
    return all == 0 ? 0.0 : static_cast<double>(stone) / all;
}

// The negotiation over the background the player sees it on: with a counterpart of the first rank
// the audience hall (its pillars and frieze above the dialog, its stone floor below it), with an
// ordinary one the plain plum backdrop (no stone below the dialog).
TEST_F(NegotiationPlayerGl, TheFirstRankNegotiationIsHeldInTheHall) {
    using namespace ai_realm_fixture::realm;
    struct SCase {
        int32_t nTopRank;
        const char* pszGolden;  // null: no golden
        double dLeast;
        double dMost;
    };
    const SCase cases[] = {{1, "negotiation_hall_player", 0.08, 1.0}, {0, nullptr, 0.0, 0.02}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nTopRank);
        CGaikouBg background;
        background.PutOnBG(c.nTopRank, m_Screen.pHeap());
        ASSERT_TRUE(background.IsOn());
        CGaikouKousyouCmdDialog dialog;
        InitializeOfferDialog(dialog, m_Screen.pHeap(), pcPerson(kPlayerEnvoy), pcForce(kNeighbour));
        const plat::SGx2Frame picture = Picture(dialog);
        background.PutOffBG();
        const CREGION area = dialog.rcGetDialogRegion();
        const double share = dStoneShareBelow(picture, static_cast<uint32_t>((area.y + area.height) / 2 + 2));
        EXPECT_GE(share, c.dLeast);
        EXPECT_LE(share, c.dMost);
        if (c.pszGolden != nullptr) {
            EXPECT_TRUE(picture_golden::MatchesGolden(c.pszGolden, picture));
        }
    }
}

TEST_F(ForeignerNegotiationGl, TheForeignTribeDialog) {
    using namespace foreigner_month_support;
    SQuorDialogParam frame = MakeGaikouDialogFrame(m_Screen.pHeap(), CStrategyForeignerGaikouKousyouCmdCtrl::kDialogHeight,
                                                   static_cast<E_DLGCAPTION>(CStrategyForeignerGaikouKousyouCmdCtrl::kCaption));
    CForeignerGaikouKousyouCmdDialog dialog;
    dialog.Initialize(frame);
    dialog.m_dwButtonFlags |= CQuorDialog::kCancel;
    dialog.SetParam(pcTribeForce(), pcPerson(kPlayerSovereign));
    EXPECT_TRUE(picture_golden::MatchesGolden("negotiation_foreign", Picture(dialog)));
}

}  // namespace negotiation_gl_test
