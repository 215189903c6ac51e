// The district, foreign force, item, online card and result panes over the pane tests' small realm:
// their rows and labels, paging through their lists (a row past the records changes nothing), the
// unit cards of a tribe's army, the related lists offered, the item biographies, both modes of the
// card pane with its wrapped biography and its page slide, and the results a city's buildings list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/item_biography.h"
#include "gamedata/net_card.h"
#include "gamedata/net_user_card.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/realm/result.h"
#include "info_panes_realm.h"
#include "params/param_district.h"
#include "ui/dialogs/marker_view.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/balloon_info.h"
#include "ui/panes/detail_info_district.h"
#include "ui/panes/detail_info_foreigner_force.h"
#include "ui/panes/detail_info_item.h"
#include "ui/panes/detail_info_net_user_card.h"
#include "text/msg_args.h"
#include "ui/panes/detail_info_result.h"
#include "ui/panes/detail_panes.h"
#include "ui/panes/di_minimap_view.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace info_panes_test {

using namespace panes_realm;
using info_panes_realm::CRealm;

class InfoPanesTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        m_Realm.Up();
        m_Realm.UpMore();
        detail_pane_script::Clear();
        detail_pane_log::Clear();
    }
    void TearDown() override
    {
        CBalloonInfoManager::Destroy();
        m_Realm.Down();
        ModalScriptFixture::TearDown();
    }
    template <class T>
    static T* Pane()
    {
        return dynamic_cast<T*>(g_WindowSystem.pGetModalView());
    }
    // The last text drawn on a row's slot.
    static std::string Text(CParamView2* row, int32_t slot)
    {
        const std::vector<const SDrawCall*> calls = TextsOn(row->rGetSlot(slot).pSurface);
        return calls.empty() ? std::string() : std::string(calls.back()->szText);
    }
    // A push on the pane's list with the list's selection at row.
    static void PushListRow(CDetailsInfoBase* pane, uint32_t row)
    {
        pane->pcGetList()->SetSelectedIndex(row);
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = CDetailsInfoBase::kBaseId + CDetailsInfoBase::kListId;
        pane->EventHandle(record);
    }
    static CDistrict* District(int32_t d) { return g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d)); }
    // The tribe's pane opened on a list of the tribe alone (view-only or not), run with the actions at
    // their frames.
    void RunTribePane(int32_t viewOnly, std::vector<std::pair<int32_t, Action>> actions)
    {
        CForeignerForce* tribe =
            g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(CRealm::kTribe));
        std::vector<CSelData> rows{CSelData(tribe)};
        int32_t exit = -1;
        int32_t cancelled = -1;
        Run("",
            [&] {
                return CDetailsInfoForeignerForceCtrl::DoCommand(&m_Heap, rows.data(), 1, nullptr,
                                                                 static_cast<EForeignerForce>(CRealm::kTribe), exit,
                                                                 cancelled, 0, viewOnly);
            },
            std::move(actions));
    }

    // The pane of card kind 3 opened as the collection screen opens it, run with the actions at their
    // frames.
    void RunCardKindPane(std::vector<std::pair<int32_t, Action>> actions)
    {
        Run("",
            [&] {
                return CDetailsInfoNetUserCardCtrl::DoCommand(&m_Heap, nullptr, nullptr, 0, nullptr,
                                                              static_cast<ENetCard>(3), 1, 0, 135);
            },
            std::move(actions));
    }

    CRealm m_Realm;
};

// ======== the district pane ========

// The commander's row label, the rank row, the chip and the minimap of a district; the sovereign's own
// district leaves its twelve policy and plan rows empty, another district shows its columns there.
TEST_F(InfoPanesTest, DistrictRowsAndTheSovereignsOwnDistrict)
{
    std::vector<CSelData> rows{CSelData(District(1)), CSelData(District(CRealm::kDistrict))};
    std::vector<std::string> seen;
    int32_t exit = -1;
    int32_t cancelled = -1;
    Run("",
        [&] {
            return CDetailsInfoDistrictCtrl::DoCommand(&m_Heap, rows.data(), 2, nullptr, static_cast<EDistrict>(1), exit,
                                                       cancelled, 0);
        },
        {{3,
          [&] {
              auto* pane = Pane<CDetailsInfoDistrict>();
              ASSERT_NE(pane, nullptr);
              EXPECT_EQ(pane->GetTabNum(), 1u);
              ClearDrawCalls();
              pane->UpdateDistrict();
              seen.push_back(Text(pane->pcGetRow(0), CParamView2::SPRITE_LEFT));
              std::string plans;
              for (int32_t r = CDetailsInfoDistrict::kFirstPlanRow; r < CDetailsInfoDistrict::kRowNum; ++r) {
                  plans += Text(pane->pcGetRow(r), CParamView2::SPRITE_RIGHT) + "|";
              }
              seen.push_back(plans);
              EXPECT_EQ(pane->dwGetChipColour(), dwPaneForceColour(5));
              PushListRow(pane, 1);
              EXPECT_EQ(pane->eGetDistrict(), CRealm::kDistrict);
              ClearDrawCalls();
              pane->UpdateDistrict();
              seen.push_back(Text(pane->pcGetRow(16), CParamView2::SPRITE_RIGHT));
              pane->on_ru_up(nullptr);
          }}});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::string("KanU    ") + "  " + "kanu" + std::string(20, ' '));
    EXPECT_EQ(seen[1], "||||||||||||");
    EXPECT_EQ(seen[2], SParamDistrict::str_plan(District(CRealm::kDistrict)));
    EXPECT_EQ(exit, 5);
    EXPECT_EQ(cancelled, 1);
}

// Rows past the records (a row without record, and row 1500 of a list that long) leave the district
// shown; the "都市" button closes the pane with narrow-down kind 1, not cancelled.
TEST_F(InfoPanesTest, DistrictListRowsWithoutRecordAndTheCityList)
{
    std::vector<CSelData> rows{CSelData(District(1)), CSelData(nullptr)};
    std::vector<int32_t> shown;
    int32_t exit = -1;
    int32_t cancelled = -1;
    const int32_t row = Run("",
                            [&] {
                                return CDetailsInfoDistrictCtrl::DoCommand(&m_Heap, rows.data(), 2, nullptr,
                                                                           static_cast<EDistrict>(1), exit, cancelled, 0);
                            },
                            {{3,
                              [&] {
                                  auto* pane = Pane<CDetailsInfoDistrict>();
                                  PushListRow(pane, 1);
                                  shown.push_back(pane->eGetDistrict());
                                  PushListRow(pane, 1500);
                                  shown.push_back(pane->eGetDistrict());
                                  PushListRow(pane, 0);
                                  SEventRecord push{SEventRecord::kTypePush,
                                                    CDetailsInfoBase::kBaseId + CDetailsInfoBase::kNarrowId + 1};
                                  pane->EventHandle(push);
                              }}});
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(exit, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(row, 0);
}

// ======== the foreign force pane ========

// The arms strip's cells: the table's kinds, 18 and above and negatives as cell 0.
TEST(ForeignerForceCards, ArmsCells)
{
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 2}, {7, 6}, {13, 17}, {17, 12}, {18, 0}, {-1, 0}};
    for (const auto& [heika, cell] : cases) {
        EXPECT_EQ(CDetailInfoButaiView::nHeikaCell(heika), cell) << heika;
    }
}

// The unit cards follow the tribe's army: none without an army, one for a one-unit army, six for an
// army of seven units (the seventh has no card); a unit without commander keeps its card hidden. A
// tribe without officers in its cities offers no officer list; the item list is offered only while an
// officer on active duty with the tribe holds an item.
TEST_F(InfoPanesTest, ForeignerUnitCardsAndRelatedLists)
{
    std::vector<std::string> seen;
    const auto cards = [&seen](const char* when) {
        auto* pane = Pane<CDetailsInfoForeignerForce>();
        ClearDrawCalls();
        pane->UpdateForeignerForce();
        std::string shown;
        for (int32_t n = 0; n < CDetailsInfoForeignerForce::kCardNum; ++n) {
            shown += pane->pcGetCard(n)->isVisible() ? '1' : '0';
        }
        seen.push_back(std::string(when) + " " + shown + " officers " + std::to_string(pane->isKindEnabled(2)) +
                       " items " + std::to_string(pane->isKindEnabled(4)));
    };
    RunTribePane(0, {{3, [&] { cards("none"); }},
            {4,
             [&] {
                 CRealm::TribeArmy({{CRealm::kTribeChief, 12345}});
                 cards("one");
                 const std::vector<const SDrawCall*> calls =
                     TextsOn(Pane<CDetailsInfoForeignerForce>()->pcGetCard(0)->pcGetSoldierText()->pGetOwnSurface());
                 seen.push_back(calls.empty() ? std::string("-") : std::string(calls.back()->szText));
             }},
            {5,
             [&] {
                 CRealm::TribeArmy({{40, 1}, {41, 1}, {-1, 1}, {40, 1}, {40, 1}, {40, 1}, {40, 1}});
                 m_Realm.Someone(41);
                 CRealm::Give(kItem, CRealm::kTribeChief);
                 cards("full");
                 Pane<CDetailsInfoForeignerForce>()->on_ru_up(nullptr);
             }}});
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], "none 000000 officers 0 items 0");
    EXPECT_EQ(seen[1], "one 100000 officers 0 items 0");
    EXPECT_EQ(seen[2], "12345");
    EXPECT_EQ(seen[3], "full 110111 officers 0 items 1");
}

// Opened view-only, the pane has no decide button.
TEST_F(InfoPanesTest, ForeignerPaneViewOnly)
{
    int32_t decide = -1;
    RunTribePane(1, {{3, [&] {
                          auto* pane = Pane<CDetailsInfoForeignerForce>();
                          decide = pane->pcGetDecide() != nullptr ? 1 : 0;
                          pane->on_ru_up(nullptr);
                      }}});
    EXPECT_EQ(decide, 0);
}

// ======== the item pane ========

TEST(ItemBiography, OnlyTheMadeItemsHaveBiographies)
{
    const std::pair<int32_t, int32_t> cases[] = {{-1, -1}, {0, -1}, {249, -1}, {250, 0}, {299, 49}, {300, -1},
                                                 {-250, -1}};
    for (const auto& [item, biography] : cases) {
        EXPECT_EQ(eCalcItemBiography(static_cast<EItem>(item)), biography) << item;
    }
}

// An owned item shows its owner's face and name; moving to an item without owner hides both; a made
// item takes its biography's text as description.
TEST_F(InfoPanesTest, ItemOwnerAndDescription)
{
    constexpr int32_t kMade = 252;
    constexpr int32_t kLoose = 7;
    CItemElement* items = g_GameData.cGetItemElement();
    catalogue_test::PutText(items->pGetRecord(kLoose), SItemSaveData::kName, "Bowl");
    items->pGetRecord(kLoose)->Set<SItemSaveData::kNumber>(kLoose);
    items->pGetRecord(kLoose)->Set<SItemSaveData::kOwner>(-1);
    catalogue_test::PutText(items->pGetRecord(kMade), SItemSaveData::kName, "Made");
    items->pGetRecord(kMade)->Set<SItemSaveData::kNumber>(kMade);
    items->pGetRecord(kMade)->Set<SItemSaveData::kOwner>(-1);
    items->pGetRecord(kItem)->Set<SItemSaveData::kNumber>(kItem);
    g_GameData.cGetItemBiographyElement()->Bind();
    catalogue_test::PutText(g_GameData.cGetItemBiographyElement()->pGetRecord(2), SItemBiographySaveData::kText,
                            "Forged by 100% hands");
    std::vector<CSelData> rows;
    for (int32_t i : {kItem, kLoose, kMade}) {
        rows.emplace_back(items->pcGetItem(static_cast<EItem>(i)));
    }
    std::vector<std::string> seen;
    const auto look = [&seen](const char* when) {
        auto* pane = Pane<CDetailsInfoItem>();
        seen.push_back(std::string(when) + " face " +
                       std::to_string(pane->pcGetSprite(CDetailsInfoItem::SPRITE_FACE)->isVisible()) + " name " +
                       std::to_string(pane->pcGetText(CDetailsInfoItem::TEXT_OWNER)->isVisible()));
    };
    int32_t cancelled = -1;
    Run("",
        [&] {
            return CDetailsInfoItemCtrl::DoCommand(&m_Heap, rows.data(), 3, nullptr, static_cast<EItem>(kItem), cancelled,
                                                   0);
        },
        {{3, [&] { look("owned"); }},
         {4,
          [&] {
              PushListRow(Pane<CDetailsInfoItem>(), 1);
              look("loose");
              PushListRow(Pane<CDetailsInfoItem>(), 2);
              seen.push_back(Pane<CDetailsInfoItem>()->strGetDescription());
              Pane<CDetailsInfoItem>()->on_ru_up(nullptr);
          }}});
    EXPECT_EQ(seen, (std::vector<std::string>{"owned face 1 name 1", "loose face 0 name 0", "Forged by 100% hands"}));
    EXPECT_EQ(cancelled, 1);
}

// ======== the online card pane ========

// A biography longer than a line is broken at 50 columns, at most 10 lines.
TEST(NetCardPane, BiographyWrapsAtFiftyColumns)
{
    const std::string text(120, 'a');
    char out[512];
    EXPECT_EQ(CDetailsInfoNetUserCard::nBiographyLines(text.c_str(), out, sizeof(out)), 3);
    EXPECT_EQ(std::string(out), std::string(50, 'a') + "\n" + std::string(50, 'a') + "\n" + std::string(20, 'a'));
    const std::string longer(800, 'b');
    EXPECT_EQ(CDetailsInfoNetUserCard::nBiographyLines(longer.c_str(), out, sizeof(out)), 10);
    EXPECT_EQ(CDetailsInfoNetUserCard::nBiographyLines(nullptr, out, sizeof(out)), 0);
}

// Both modes: a card kind opened from the collection screen (cancel only, no fog, no background) and
// a user card; the ru pad button leaves either open, the cancel closes it.
TEST_F(InfoPanesTest, NetCardPaneInBothModes)
{
    g_GameData.cGetNetCardElement()->Bind();
    g_GameData.cGetNetUserCardElement()->Bind();
    std::vector<std::string> seen;
    const auto look = [&seen](const char* when) {
        auto* pane = Pane<CDetailsInfoNetUserCard>();
        seen.push_back(std::string(when) + " kind " + std::to_string(pane->isCardKindMode()) + " decide " +
                       std::to_string(pane->pcGetDecide() != nullptr) + " cancel " +
                       std::to_string(pane->pcGetCancel() != nullptr) + " fog " +
                       std::to_string((pane->m_dwButtonFlags & CQuorDialog::kNoFog) == 0) + " bg " +
                       std::to_string(pane->m_eBackground));
        pane->on_ru_up(nullptr);
        seen.push_back(std::string("open ") + std::to_string(g_WindowSystem.pGetModalView() == pane));
    };
    RunCardKindPane({{3, [&] { look("kinds"); }}, {4, [] { Pane<CDetailsInfoNetUserCard>()->EnterCancelButton(); }}});
    Run("",
        [&] {
            return CDetailsInfoNetUserCardCtrl::DoCommand(&m_Heap, nullptr, nullptr, 0, nullptr,
                                                          static_cast<ENetUserCard>(0), 1, 0, 125);
        },
        {{3, [&] { look("owned"); }}, {4, [] { Pane<CDetailsInfoNetUserCard>()->EnterCancelButton(); }}});
    EXPECT_EQ(seen, (std::vector<std::string>{"kinds kind 1 decide 0 cancel 1 fog 0 bg 6", "open 1",
                                              "owned kind 0 decide 0 cancel 1 fog 0 bg 6", "open 1"}));
}

// A card's texts are shown as their bytes stand: a tactic explanation holding "%s" and "%n" reads no
// argument ("%%" shows one "%"), drawn on the explanation panel.
TEST_F(InfoPanesTest, CardTextsAreNeverReadAsFormats)
{
    g_GameData.cGetNetCardElement()->Bind();
    m_Realm.Tactic(kTactics, "Charge", "Hits %s%n for 50%%");
    g_GameData.cGetNetCardElement()->pGetRecord(3)->Set<SNetCardSaveData::kTactics>(kTactics);
    std::string shown;
    RunCardKindPane({{3, [&] {
              auto* pane = Pane<CDetailsInfoNetUserCard>();
              ClearDrawCalls();
              pane->UpdateNetUserCard();
              const std::vector<const SDrawCall*> calls =
                  TextsOn(pane->pcGetSprite(CDetailsInfoNetUserCard::SPRITE_EXPLANATION)->pGetOwnSurface());
              shown = calls.empty() ? std::string("-") : std::string(calls.back()->szText);
              pane->EnterCancelButton();
          }}});
    EXPECT_EQ(shown, "Hits %s%n for 50%");
}

// A page slide started by a tab event: while it runs the slide sprite is shown, the heading, the
// tactic plate and both panels are hidden and drawn into the slide surface at their places less the
// page's left edge (the panels at (276, 36) and (276, 114)); once it has run out the slide sprite is
// hidden and the page's own items come back on page 0.
TEST_F(InfoPanesTest, NetCardPaneSlidesItsPageItems)
{
    g_GameData.cGetNetCardElement()->Bind();
    std::vector<std::string> seen;
    RunCardKindPane({{3, [&] {
              auto* pane = Pane<CDetailsInfoNetUserCard>();
              CQuorSprite* slide = pane->pcGetSlideSprite();
              CImageSprite* explanation = pane->pcGetSprite(CDetailsInfoNetUserCard::SPRITE_EXPLANATION);
              CImageSprite* biography = pane->pcGetSprite(CDetailsInfoNetUserCard::SPRITE_BIOGRAPHY);
              ASSERT_NE(slide, nullptr);
              const auto state = [&](const char* when) {
                  seen.push_back(std::string(when) + ": slide " + std::to_string(slide->isVisible()) + " heading " +
                                 std::to_string(pane->pcGetHeading()->isVisible()) + " plate " +
                                 std::to_string(pane->pcGetTacticPlate()->isVisible()) + " panels " +
                                 std::to_string(explanation->isVisible()) +
                                 std::to_string(biography->isVisible()));
              };
              // Where each panel's surface was drawn into the slide surface.
              const auto drawnAt = [&](const CImageSprite* panel) {
                  std::string at = "-";
                  for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
                      const SDrawCall* call = pGetDrawCall(i);
                      if (call != nullptr && call->eCall == EDrawCall::DRAW && call->pTarget == slide->pGetSurface() &&
                          call->param.pSource == panel->pGetOwnSurface()) {
                          const CREGION& d = call->param.rcDestination;
                          at = At(CNPOINT(d.x, d.y)) + " " + std::to_string(d.width) + "x" + std::to_string(d.height);
                      }
                  }
                  return at;
              };
              state("open");
              SEventRecord push{SEventRecord::kTypePush, CDetailsInfoBase::kBaseId + CDetailsInfoBase::kTabId + 1};
              pane->EventHandle(push);
              ClearDrawCalls();
              pane->Update(0.1f);
              state("sliding");
              seen.push_back("explanation " + drawnAt(explanation) + ", biography " + drawnAt(biography));
              pane->Update(1.0f);
              state("page 1");
              SEventRecord back{SEventRecord::kTypePush, CDetailsInfoBase::kBaseId + CDetailsInfoBase::kTabId};
              pane->EventHandle(back);
              pane->Update(0.1f);
              pane->Update(1.0f);
              state("page 0");
              pane->EnterCancelButton();
          }}});
    EXPECT_EQ(seen, (std::vector<std::string>{"open: slide 0 heading 1 plate 1 panels 11",
                                              "sliding: slide 1 heading 0 plate 0 panels 00",
                                              "explanation (276,36) 500x36, biography (276,114) 540x252",
                                              "page 1: slide 0 heading 0 plate 0 panels 00",
                                              "page 0: slide 0 heading 1 plate 1 panels 11"}));
}

// ======== the result pane ========

// A city's buildings whose results belong to its district are listed, in slot order; a result of
// another district or without design is not; a city without buildings lists nothing, and a building
// count past 12 stops at the city's own places.
TEST_F(InfoPanesTest, ResultsOfACitysBuildings)
{
    g_GameData.cGetResultElement()->Bind();
    g_GameData.cGetHouseDesignElement()->Bind();
    SCitySaveData* city = g_GameData.cGetCityElement()->pGetRecord(kCityA);
    city->Set<SCitySaveData::kHouseSlotNum>(4);
    const int32_t first = kCityA * 12;
    const int32_t district = city->nGet<SCitySaveData::kDistrict>();
    const int32_t owners[4] = {district, district + 1, district, district};
    const int32_t designs[4] = {1, 1, -1, 2};
    for (int32_t s = 0; s < 4; ++s) {
        SResultSaveData* r = g_GameData.cGetResultElement()->pGetRecord(static_cast<uint32_t>(first + s));
        r->Set<SResultSaveData::kDistrict>(owners[s]);
        r->Set<SResultSaveData::kDesign>(designs[s]);
    }
    CResult* found[CDetailsInfoResult::kLineMax] = {};
    ASSERT_EQ(CDetailsInfoResult::nCollectResults(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(kCityA)),
                                                  found),
              2);
    EXPECT_EQ(found[0], g_GameData.cGetResultElement()->pcGetResult(static_cast<EResult>(first)));
    EXPECT_EQ(found[1], g_GameData.cGetResultElement()->pcGetResult(static_cast<EResult>(first + 3)));
    EXPECT_EQ(CDetailsInfoResult::nCollectResults(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(kCityB)),
                                                  found),
              0);
    // A building count past the city's 12 places reads no other city's results.
    SCitySaveData* other = g_GameData.cGetCityElement()->pGetRecord(kCityB);
    other->Set<SCitySaveData::kHouseSlotNum>(31);
    SResultSaveData* next = g_GameData.cGetResultElement()->pGetRecord(static_cast<uint32_t>((kCityB + 1) * 12));
    next->Set<SResultSaveData::kDistrict>(other->nGet<SCitySaveData::kDistrict>());
    next->Set<SResultSaveData::kDesign>(1);
    EXPECT_EQ(CDetailsInfoResult::nCollectResults(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(kCityB)),
                                                  found),
              0);
    // The pane lists them with the focus on its inner view, so that the pad reaches it, and closes on
    // the cancel pad button pressed.
    int32_t lines = -1;
    bool focused = false;
    Run("wait 4\npress B\nwait 2\n", [&] {
        CDetailsInfoResultCtrl::DoCommand(nullptr, &m_Heap, static_cast<ECity>(kCityA), 0);
        return 0;
    },
        {{3, [&] {
              auto* pane = Pane<CDetailsInfoResult>();
              lines = pane->nGetLineCount();
              focused = g_WindowSystem.pGetFocusView() != nullptr;
          }}});
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(focused);
    EXPECT_LE(m_nFrames, 8) << "the pad's B closes the pane";
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
}

// The yield sentence takes its message from the design's effect type; type 8 and above has none, and
// a result without design none either.
TEST_F(InfoPanesTest, YieldSentenceByEffectType)
{
    g_GameData.cGetResultElement()->Bind();
    g_GameData.cGetHouseDesignElement()->Bind();
    SResultSaveData* r = g_GameData.cGetResultElement()->pGetRecord(0);
    r->Set<SResultSaveData::kDistrict>(1);
    r->Set<SResultSaveData::kDesign>(1);
    SHouseDesignSaveData* design = g_GameData.cGetHouseDesignElement()->pGetRecord(1);
    const CResult& result = *g_GameData.cGetResultElement()->pcGetResult(static_cast<EResult>(0));
    char text[256];
    design->Set<SHouseDesignSaveData::kKind>(8);
    CRenderResult::YieldSentence(result, text, sizeof(text));
    EXPECT_STREQ(text, "");
    r->Set<SResultSaveData::kDesign>(-1);
    CRenderResult::YieldSentence(result, text, sizeof(text));
    EXPECT_STREQ(text, "");
}

// Each effect type's message and arguments: the amount and the two values by type, technology 12 for
// types 0 to 2, the city of value 1 and the plan of value 0 for type 4, the technology of value 0 for
// type 5, and for type 6 the item of value 0 with an amount of 10, else the officer of value 0.
TEST_F(InfoPanesTest, TheYieldSentencesMessageAndArgumentsByEffectType)
{
    using namespace panes_realm;
    g_GameData.cGetResultElement()->Bind();
    g_GameData.cGetHouseDesignElement()->Bind();
    g_GameData.cGetTechnologyElement()->Bind();
    g_GameData.cGetHisakuElement()->Bind();
    SResultSaveData* r = g_GameData.cGetResultElement()->pGetRecord(0);
    r->Set<SResultSaveData::kDistrict>(1);
    r->Set<SResultSaveData::kDesign>(1);
    SHouseDesignSaveData* design = g_GameData.cGetHouseDesignElement()->pGetRecord(1);
    const CResult& result = *g_GameData.cGetResultElement()->pcGetResult(static_cast<EResult>(0));
    const CObject* technology12 = g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(12));
    struct SCase {
        int32_t nEffect;
        int32_t nAmount;
        int32_t anValue[2];
        uint32_t uiMessage;
        std::vector<int32_t> numbers;
        int32_t nObjectKind;  // the kind of slot 0's record; -1 none
        const CObject* pObject;
    };
    const auto officer = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(kOfficerA));
    const auto item = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(kItem));
    const auto technology3 = g_GameData.cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(3));
    const auto city = g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(kCityB));
    ASSERT_TRUE(technology12 != nullptr && technology3 != nullptr && city != nullptr && item != nullptr &&
                officer != nullptr);
    const SCase cases[] = {
        {0, 4, {5, 6}, 10549, {4, 5, 6}, OBJECT_KIND_TECHNOLOGY, technology12},
        {1, 4, {5, 6}, 10550, {4, 5, 6}, OBJECT_KIND_TECHNOLOGY, technology12},
        {2, 4, {5, 6}, 10552, {4, 5, 6}, OBJECT_KIND_TECHNOLOGY, technology12},
        {3, 4, {5, 6}, 10553, {4, 5, 6}, -1, nullptr},
        {4, 4, {kBattlePlan, kCityB}, 10554, {4}, OBJECT_KIND_CITY, city},
        {5, 4, {3, 6}, 10556, {4, 6}, OBJECT_KIND_TECHNOLOGY, technology3},
        {6, 10, {kItem, 6}, 10557, {10, kItem}, OBJECT_KIND_ITEM, item},
        {6, 9, {kOfficerA, 6}, 10557, {9, kOfficerA}, OBJECT_KIND_PERSON, officer},
        {7, 4, {5, 6}, 10551, {4, 5, 6}, -1, nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << c.nEffect << ", amount " << c.nAmount);
        design->Set<SHouseDesignSaveData::kKind>(c.nEffect);
        r->Set<SResultSaveData::kKind>(c.nAmount);
        r->SetAt<SResultSaveData::kValue>(0, c.anValue[0]);
        r->SetAt<SResultSaveData::kValue>(1, c.anValue[1]);
        CMsgArgs args;
        ASSERT_TRUE(CRenderResult::bYieldArgs(result, args));
        EXPECT_EQ(args.uiGetMessageNumber(), c.uiMessage);
        std::vector<int32_t> numbers;
        for (uint32_t i = 0; i < args.uiGetArgCount(); ++i) {
            if (args.pGetArg(i)->eKind == CMsgArgs::ARG_NUM) {
                numbers.push_back(args.pGetArg(i)->nValue);
            }
        }
        EXPECT_EQ(numbers, c.numbers);
        if (c.nObjectKind >= 0) {
            EXPECT_EQ(args.pGetBase(c.nObjectKind, 0), c.pObject);
        }
    }
    // Type 4 names the plan of value 0 too; type 6 with amount 10 names no officer.
    design->Set<SHouseDesignSaveData::kKind>(4);
    r->SetAt<SResultSaveData::kValue>(0, kBattlePlan);
    CMsgArgs plan;
    ASSERT_TRUE(CRenderResult::bYieldArgs(result, plan));
    EXPECT_EQ(plan.pGetBase(OBJECT_KIND_HISAKU, 0),
              g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(kBattlePlan)));
    design->Set<SHouseDesignSaveData::kKind>(6);
    r->Set<SResultSaveData::kKind>(10);
    r->SetAt<SResultSaveData::kValue>(0, kItem);
    CMsgArgs named;
    ASSERT_TRUE(CRenderResult::bYieldArgs(result, named));
    EXPECT_EQ(named.pGetBase(OBJECT_KIND_PERSON, 0), nullptr);
}

}  // namespace info_panes_test
