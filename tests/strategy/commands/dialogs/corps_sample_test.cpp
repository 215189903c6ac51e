// The corps commands and the movement on the sample content, as the player gives them: force 0 (the
// player's: the sovereign's district 0 with cities 0 and 1, the corps 3 with city 4) founds a corps for
// city 1 under its mayor, gives city 1 to corps 3 on the reorganisation map, and sends an officer from
// city 0 to city 4 of corps 3, where the sovereign may not go. Each session is a transcript golden with
// what the player was told and the commit journal, followed by the records the commit changed. The
// new-corps, corps-policy, movement and summons dialogs' key guides, as the player's content words them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sample_realm_fixture.h"
#include "content_builder/sample_content.h"
#include "gamedata/action_unit.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc_city_graph.h"
#include "shell/game_system.h"
#include "strategy/commands/dialogs/gundan_houshin_cmd_dialog.h"
#include "strategy/commands/dialogs/hensei_cmd_dialog.h"
#include "strategy/commands/dialogs/idou_cmd_dialog.h"
#include "strategy/commands/dialogs/shinsetsu_cmd_dialog.h"
#include "strategy/commands/strategy_hensei_cmd_ctrl.h"
#include "strategy/commands/strategy_houshin_cmd_ctrl.h"
#include "strategy/commands/strategy_idou_cmd_ctrl.h"
#include "strategy/commands/strategy_shinsetsu_cmd_ctrl.h"
#include "strategy/commands/strategy_yobiyose_cmd_ctrl.h"
#include "strategy/screen/sample_scenario_load.h"
#include "support/content_messages.h"
#include "support/made_messages.h"
#include "support/text_golden.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"

namespace corps_sample_test {

using namespace sample_realm_fixture;

constexpr int32_t kForce = kPlayerForce;
constexpr int32_t kSovDistrict = 0;
constexpr int32_t kCorps = 3;
constexpr int32_t kCorpsCity = 1;  // the sovereign district's city the corps commands work on
constexpr int32_t kFirstFree = 4;  // the first district slot of no force in the sample
class CorpsSampleTest : public sample_realm_fixture::CSampleRealmTest {
protected:
    void SetUp() override { StartSample(); }
};

// The choose button's list, city 1 chosen, decide: the first free slot becomes corps 4 of force 0 with
// city 1 under its mayor, gold divided by cities (10,000 over one city each) and food by soldiers
// (50,000 by city 1's 8,000 of 20,000), and the governor reports. The sample's districts start without
// goods: the test gives the sovereign's district its treasury.
TEST_F(CorpsSampleTest, AFoundingOnTheSample) {
    pcDistrict(kSovDistrict)->SetGold(10000);
    pcDistrict(kSovDistrict)->SetFood(50000);
    CStrategyShinsetsuCmdCtrl ctrl;
    ASSERT_TRUE(ctrl.IsDoCommand(static_cast<EForce>(kForce)));
    ASSERT_EQ(CStrategyShinsetsuCmdCtrl::eFindFreeDistrict(), kFirstFree);
    const int32_t gold = pcDistrict(kSovDistrict)->nGetGold();
    const int32_t food = pcDistrict(kSovDistrict)->nGetFood();
    const EPerson mayor = pcCity(kCorpsCity)->eGetTaishu();
    m_Screen.EveryFrame([this] {
        const auto* dialog = dynamic_cast<CShinsetsuCmdDialog*>(g_WindowSystem.pGetModalView());
        if (dialog == nullptr || dialog->pcGetDistrict() == nullptr) {
            return;
        }
        const CDistrict* d = dialog->pcGetDistrict();
        Note("dialog: district " + std::to_string(d->eGetNumber()) + " cities " +
             std::to_string(dialog->nGetChosenNum()) + " governor " + std::to_string(d->eGetRuler()) + ", gold " +
             std::to_string(dialog->nGetSovGold()) + "/" + std::to_string(dialog->nGetGold()) + " food " +
             std::to_string(dialog->nGetSovFood()) + "/" + std::to_string(dialog->nGetFood()) + ", decide " +
             (dialog->pcGetDecide() != nullptr && dialog->pcGetDecide()->isPushable() ? "on" : "off"));
    });
    m_Screen.Play("wait 2\npress A\nwait 8\npress A\nwait 4\npress X\nwait 4\npress X\nwait 4\n", [&] {
        CStrategyShinsetsuCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<EForce>(kForce));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    m_Screen.Note("closed");
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyShinsetsuCmdCtrl::PostProcess"), 1u) << m_Screen.strLog();
    const CDistrict* corps = pcDistrict(kFirstFree);
    ASSERT_TRUE(corps->IsDataValid());
    EXPECT_EQ(corps->eGetForce(), kForce);
    EXPECT_EQ(corps->eGetRuler(), mayor);
    EXPECT_EQ(pcCity(kCorpsCity)->eGetDistrict(), kFirstFree);
    EXPECT_EQ(corps->nGetGold(), gold / 2);
    EXPECT_EQ(corps->nGetGold() + pcDistrict(kSovDistrict)->nGetGold(), gold);
    EXPECT_EQ(corps->nGetFood() + pcDistrict(kSovDistrict)->nGetFood(), food);
    EXPECT_EQ(pcForce(kForce)->nGetManagingDistrictNum(), 3);
    m_Screen.Note(SText::strTold());
    m_Screen.Note(SText::strJournal());
    m_Screen.Note(strDistrict(kSovDistrict));
    m_Screen.Note(strDistrict(kFirstFree));
    EXPECT_TRUE(text_golden::MatchesGolden(SText::strGolden("corps_sample_shinsetsu"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// On the reorganisation map city 1 is given to corps 3 (R1 to its tab, a push on the city), then
// decide: city 1 passes to district 3, the force keeps its two corps.
TEST_F(CorpsSampleTest, AReorganisationOnTheSample) {
    CStrategyHenseiCmdCtrl ctrl;
    ASSERT_TRUE(ctrl.IsDoCommand(static_cast<ECity>(0)));
    int32_t frame = 0;
    m_Screen.EveryFrame([&] {
        auto* dialog = dynamic_cast<CHenseiCmdDialog*>(g_WindowSystem.pGetModalView());
        if (dialog == nullptr) {
            return;
        }
        const SDistHenseiData& data = dialog->rGetData();
        std::string line = "dialog: active " + std::to_string(data.nActiveSlot) + ", slots";
        for (int32_t c = 0; c < static_cast<int32_t>(content_builder::kSampleCityNum); ++c) {
            line += " " + std::to_string(data.anCurrentSlot[c]);
        }
        line += ", districts";
        for (const EDistrict d : data.aeDistrict) {
            line += " " + std::to_string(d);
        }
        line += std::string(", decide ") +
                (dialog->pcGetDecide() != nullptr && dialog->pcGetDecide()->isPushable() ? "on" : "off");
        Note(line);
        if (++frame == 6) {
            // The city's button pushed on the map, as the map's city buttons push it.
            if (CQuorNarButton* button = dialog->rGetMap().pcGetButton(kCorpsCity); button != nullptr) {
                button->SetToggle(!button->isToggle());
            }
            SEventRecord record{SEventRecord::kTypePush, CMiddleMap::kButtonIdBase + static_cast<uint32_t>(kCorpsCity)};
            dialog->EventHandle(record);
            m_Screen.Note("push city " + std::to_string(kCorpsCity));
        }
    });
    m_Screen.Play("wait 3\npress R\nwait 4\npress X\nwait 4\n", [&] {
        CStrategyHenseiCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    m_Screen.Note("closed");
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyHenseiCmdCtrl::PostProcess"), 1u) << m_Screen.strLog();
    EXPECT_EQ(pcCity(kCorpsCity)->eGetDistrict(), kCorps);
    EXPECT_EQ(pcForce(kForce)->nGetManagingDistrictNum(), 2);
    m_Screen.Note(SText::strJournal());
    m_Screen.Note(strDistrict(kSovDistrict));
    m_Screen.Note(strDistrict(kCorps));
    EXPECT_TRUE(text_golden::MatchesGolden(SText::strGolden("corps_sample_hensei"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// From city 0 the destination list offers cities 1 and 4 (the nearer first); city 4 lies in corps 3, so
// the sovereign, who governs district 0, cannot go (narration 10286); officer 5 is chosen and
// decided: one movement unit for him, and his report to the sovereign.
TEST_F(CorpsSampleTest, AMovementOnTheSample) {
    CStrategyIdouCmdCtrl ctrl;
    ASSERT_TRUE(ctrl.IsDoCommand(static_cast<ECity>(0)));
    EPerson chosen = static_cast<EPerson>(-1);
    m_Screen.EveryFrame([&] {
        auto* dialog = dynamic_cast<CIdouCmdDialog*>(g_WindowSystem.pGetModalView());
        if (dialog == nullptr) {
            return;
        }
        std::string line = "dialog: target " + std::to_string(dialog->eGetTarget()) + " in " +
                           std::to_string(dialog->nGetTerm()) + " turns, destinations";
        for (int32_t i = 0; i < dialog->nGetCandidateNum(); ++i) {
            line += " " + std::to_string(dialog->eGetCandidate(i));
        }
        line += ", officers";
        for (int32_t i = 0; i < dialog->nGetPersonNum(); ++i) {
            const CSelData& row = dialog->pGetPersonRows()[i];
            line += " " + std::to_string(dialog->eGetPerson(i)) + (row.isSelected() ? "+" : "") +
                    (row.isSelectable() ? "" : "x");
            chosen = row.isSelected() ? dialog->eGetPerson(i) : chosen;
        }
        line += std::string(", decide ") +
                (dialog->pcGetDecide() != nullptr && dialog->pcGetDecide()->isPushable() ? "on" : "off");
        Note(line);
    });
    m_Screen.Play("wait 2\npress RIGHT\nwait 2\npress A\nwait 2\npress DOWN\nwait 2\npress RIGHT\nwait 2\npress A\n"
                  "wait 2\npress X\nwait 4\n",
                  [&] {
        CStrategyIdouCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    m_Screen.Note("closed");
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyIdouCmdCtrl::PostProcess"), 1u) << m_Screen.strLog();
    const CPerson* moved = g_GameData.cGetPersonElement()->pcGetPerson(chosen);
    ASSERT_NE(moved, nullptr);
    ASSERT_NE(moved->pGetLocationActionUnit(), nullptr);
    EXPECT_EQ(moved->pGetLocationActionUnit()->eGetCommand(), 12);
    EXPECT_EQ(chosen, 5);
    EXPECT_EQ(moved->pGetLocationActionUnit()->nGetTarget(), 4);
    EXPECT_TRUE(made_messages::bNarrated(10286));
    m_Screen.Note(SText::strTold());
    m_Screen.Note(SText::strJournal());
    EXPECT_TRUE(text_golden::MatchesGolden(SText::strGolden("corps_sample_idou"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The new-corps and the corps-policy dialogs decide on X (besides A on their decide button), go back on
// B and open their help on -, as the facility-permission dialog they open does, and as the movement's
// and the summons' dialogs do, which also show their officers' balloons on +: the key guide the
// narration bar shows while each is open names those keys in the player's content. Each dialog opens
// its help on - (closed by - again) and is left with B.
TEST_F(CorpsSampleTest, TheCorpsAndStaffDialogsGuidesNameTheKeysTheyAnswer) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    content_messages::ServeDialogTexts(&content);
    SetDialogMessageSource(&content_messages::pszDialogText);
    const std::string kKeyA = content_messages::key_mark::kA;
    const std::string kKeyB = content_messages::key_mark::kB;
    const std::string kKeyX = content_messages::key_mark::kX;
    const std::string kKeyMinus = content_messages::key_mark::kMinus;
    const std::string kKeyPlus = content_messages::key_mark::kPlus;
    // Opened as the policy dialog opens it, with the policies' help page.
    const auto permissions = [this] {
        CGundanShisetsuHoushinCmdDialog dialog;
        SQuorDialogParam param = CGundanHoushinCmdDialog::MakeParam(m_Screen.pHeap());
        dialog.Initialize(param);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.ReadFrom(*pcDistrict(kCorps));
        dialog.m_eHelpId = static_cast<EHelpId>(484);
        dialog.DoModal();
    };
    struct SCase {
        const char* pszName;
        std::function<void()> run;
        bool bBalloons;  // + shows the officers' balloons
    };
    const EForce force = static_cast<EForce>(kForce);
    const ECity city = static_cast<ECity>(0);
    ovra::IMemoryAllocator* heap = m_Screen.pHeap();
    const SCase cases[] = {
        {"new corps", [&] { CStrategyShinsetsuCmdCtrl::DoCommand(heap, heap, force); }, false},
        {"corps policy", [&] { CStrategyHoushinCmdCtrl::DoCommand(heap, heap, force); }, false},
        {"facility permissions", permissions, false},
        {"movement", [&] { CStrategyIdouCmdCtrl::DoCommand(heap, heap, city); }, true},
        {"summons", [&] { CStrategyYobiyoseCmdCtrl::DoCommand(heap, heap, city); }, true},
    };
    ASSERT_TRUE(CStrategyShinsetsuCmdCtrl().IsDoCommand(static_cast<EForce>(kForce)));
    ASSERT_TRUE(CStrategyHoushinCmdCtrl().IsDoCommand(static_cast<EForce>(kForce)));
    ASSERT_TRUE(CStrategyIdouCmdCtrl().IsDoCommand(city));
    ASSERT_TRUE(CStrategyYobiyoseCmdCtrl().IsDoCommand(city));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::string guide;
        const CView* dialog = nullptr;
        bool helped = false;
        m_Screen.EveryFrame([&] {
            const CView* modal = g_WindowSystem.pGetModalView();
            if (modal != nullptr && guide.empty()) {
                guide = pGetOneNarrationViewManager()->pszGetKeyGuide();
                dialog = modal;
            }
            helped = helped || (modal != nullptr && dialog != nullptr && modal != dialog);
        });
        m_Screen.Play("wait 4\npress MINUS\nwait 6\npress MINUS\nwait 6\npress B\nwait 6\n", [&] {
            c.run();
            return 0;
        });
        m_Screen.EveryFrame(nullptr);
        EXPECT_NE(guide.find(kKeyA), std::string::npos) << guide;
        EXPECT_NE(guide.find(kKeyX), std::string::npos) << guide;
        EXPECT_NE(guide.find(kKeyB), std::string::npos) << guide;
        EXPECT_NE(guide.find(kKeyMinus), std::string::npos) << guide;
        EXPECT_EQ(guide.find(kKeyPlus) != std::string::npos, c.bBalloons) << guide;
        EXPECT_TRUE(helped) << m_Screen.strLog();
        EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
    }
    SetDialogMessageSource(nullptr);
    content_messages::ServeDialogTexts(nullptr);
}

// ZL on the movement's destination list opens the destination cities on the map, which cannot turn
// back into a list: while the map is up, the narration bar shows the map's own guide (A chooses the
// cities, X decides, B goes back, the cross keys move over the map), not the movement dialog's, and
// the dialog's guide is back once the map closes.
TEST_F(CorpsSampleTest, TheMovementsMapOfDestinationsShowsItsOwnGuide) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    content_messages::ServeDialogTexts(&content);
    SetDialogMessageSource(&content_messages::pszDialogText);
    ovra::IMemoryAllocator* heap = m_Screen.pHeap();
    const ECity city = static_cast<ECity>(0);
    ASSERT_TRUE(CStrategyIdouCmdCtrl().IsDoCommand(city));
    const auto text = [](int32_t number) { return std::string(content_messages::pszDialogText(number)); };
    std::string dialogGuide;
    std::string mapGuide;
    std::string afterGuide;
    const CView* dialog = nullptr;
    m_Screen.EveryFrame([&] {
        const CView* modal = g_WindowSystem.pGetModalView();
        if (modal == nullptr) {
            return;
        }
        const std::string guide = pGetOneNarrationViewManager()->pszGetKeyGuide();
        if (dialog == nullptr) {
            dialog = modal;
            dialogGuide = guide;
        } else if (modal != dialog && mapGuide.empty()) {
            mapGuide = guide;
        } else if (modal == dialog && !mapGuide.empty()) {
            afterGuide = guide;
        }
    });
    m_Screen.Play("wait 4\npress ZL\nwait 8\npress B\nwait 8\npress B\nwait 6\n", [&] {
        CStrategyIdouCmdCtrl::DoCommand(heap, heap, city);
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    EXPECT_EQ(dialogGuide, text(7119)) << m_Screen.strLog();
    EXPECT_FALSE(mapGuide.empty()) << m_Screen.strLog();
    EXPECT_NE(mapGuide, dialogGuide);
    EXPECT_EQ(mapGuide, text(7162));
    for (const char* key : {content_messages::key_mark::kA, content_messages::key_mark::kX,
                            content_messages::key_mark::kB, content_messages::key_mark::kCross}) {
        EXPECT_NE(mapGuide.find(key), std::string::npos) << mapGuide;
    }
    EXPECT_EQ(afterGuide, dialogGuide);
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
    SetDialogMessageSource(nullptr);
    content_messages::ServeDialogTexts(nullptr);
}

}  // namespace corps_sample_test
