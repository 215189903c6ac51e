// The transport command driven by scripted pad input over the realm: a session from city 0 that picks
// the first destination, the first officer and all-maximum on the bulk button, and decides (a
// transcript golden with the commit and what left the source); a cancelled dialog going back to the
// destination list; the limits and refusals without an officer; the governor bound for another
// district kept from staying; an officer change after all-maximum; the goods dialog as the bulk input
// opens it; and the three questions before the decision.
#include "strategy/commands/dialogs/yusou_cmd_dialog.h"
#include "strategy/commands/dialogs/yusou_busshi_cmd_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "command_dialog_fixture.h"
#include "officer_list_tabs.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "rules/city_util.h"
#include "rules/quorfunc_city_graph.h"
#include "support/text_golden.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_run_log.h"
#include "ui/dialogs/slider_view.h"
#include "ui/widgets/nar_button.h"

namespace yusou_dialog_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

class YusouDialogTest : public CCommandDialogTest {
protected:
    void SetUp() override {
        CCommandDialogTest::SetUp();
        quorfunc::CalcCityCostData();
        // The tuning values the soldiers' limit reads (the carry base and rate, the food eaten per
        // hundred soldiers) and the district's food reserve, which the realm's content leaves 0.
        SetParam(442, 3000);
        SetParam(382, 1);
        SetParam(290, 1);
        SetParam(441, 100);
        SetParam(443, 48000);
        pcCity(0)->SetSoldier(6000);
        pcCity(0)->SetHeisouNum(static_cast<EHeisou>(2), 40);
        pcCity(0)->SetHeisouNum(static_cast<EHeisou>(6), 15);
    }
    static CYusouCmdDialog* pcOpen() { return dynamic_cast<CYusouCmdDialog*>(g_WindowSystem.pGetModalView()); }
    void NoteDialog() {
        const CYusouCmdDialog* dialog = pcOpen();
        if (dialog == nullptr) {
            return;
        }
        std::string line = "dialog: officer " +
                           std::to_string(dialog->pcGetPerson() != nullptr ? dialog->pcGetPerson()->eGetNumber() : -1) +
                           ", turns " + std::to_string(dialog->nGetTurn()) + ", food " +
                           std::to_string(dialog->nGetFood()) + ", carry";
        for (int32_t g = 0; g < CYusouCmdDialog::kGoodsNum; ++g) {
            line += " " + std::to_string(dialog->nGetCarry(g)) + "/" + std::to_string(dialog->nGetLimit(g));
        }
        const CQuorStrNarButton* decide = dialog->pcGetDecide();
        line += std::string(", ") + (dialog->isReturning() ? "return" : "stay") + ", decide " +
                (decide != nullptr && decide->isPushable() ? "on" : "off");
        if (line != m_strLast) {
            m_Screen.Note(line);
            m_strLast = line;
        }
    }
    // City 0's soldiers, arms and its district's food, and what it has in transport.
    static std::string strSource() {
        std::string out = "city 0: soldiers " + std::to_string(pcCity(0)->nGetSoldier()) + ", arms";
        for (int32_t a = 0; a < 7; ++a) {
            out += " " + std::to_string(pcCity(0)->nGetHeisouNum(static_cast<EHeisou>(a)));
        }
        out += ", in transport " + std::to_string(pcCity(0)->nGetYusouSoldier());
        for (int32_t a = 0; a < 7; ++a) {
            out += " " + std::to_string(pcCity(0)->nGetYusouHeisouNum(static_cast<EHeisou>(a)));
        }
        return out + ", district food " + std::to_string(pcDistrict(pcCity(0)->eGetDistrict())->nGetFood());
    }
    // The first city city 0 can send a transport to; -1 when none.
    static ECity eFirstDestination() {
        SCityCostData costs{};
        city_util::nGetEnableYusouCost(static_cast<ECity>(0), costs);
        for (int32_t c = 0; c < 40; ++c) {
            if (costs.anCost[c] > 0) {
                return static_cast<ECity>(c);
            }
        }
        return static_cast<ECity>(-1);
    }
    std::string m_strLast;
};

TEST_F(YusouDialogTest, ATransportSessionCarriesSoldiersArmsAndGoods) {
    m_Screen.Start(kDialogGroups);
    for (int32_t i = 0; i < 3; ++i) {
        yes_no_script::PushAnswer(true);
    }
    m_Screen.Note(strSource());
    m_Screen.EveryFrame([&] { NoteDialog(); });
    m_Screen.Play("wait 2\npress A\nwait 4\npress DOWN\nwait 2\npress A\nwait 2\npress DOWN\nwait 2\npress ZR\n"
                  "wait 2\npress X\nwait 4\n",
                  [&] {
                      CStrategyYusouCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0));
                      return 0;
                  });
    m_Screen.EveryFrame(nullptr);
    m_Screen.Note("closed");
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyYusouCmdCtrl::PostProcess"), 1u) << m_Screen.strLog();
    const SCommitEntry* entry = g_CommitJournal.pGetEntry(0);
    EXPECT_GT(entry->anField[3], 0);
    // The food left below the reserve asked first.
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 10544);
    m_Screen.Note(strTold());
    m_Screen.Note(strJournal());
    m_Screen.Note(strSource());
    EXPECT_EQ(pcCity(0)->nGetSoldier(), 6000 - entry->anField[3]);
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("yusou_session"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// Without an officer the soldiers and the first two arms cannot be carried and decide and the bulk
// button are refused with 5001; a cancel goes back to the destination list, whose close ends the
// command with nothing committed.
TEST_F(YusouDialogTest, NoOfficerRefusesAndACancelGoesBackToTheList) {
    m_Screen.Start(kDialogGroups);
    int32_t opened = 0;
    bool seen = false;
    m_Screen.EveryFrame([&] {
        CYusouCmdDialog* dialog = pcOpen();
        if (dialog == nullptr) {
            seen = false;
            return;
        }
        if (!seen) {
            seen = true;
            ++opened;
            EXPECT_EQ(dialog->pcGetPerson(), nullptr);
            EXPECT_EQ(dialog->nGetLimit(0), 0);
            EXPECT_EQ(dialog->nGetLimit(1), 0);
            EXPECT_EQ(dialog->nGetLimit(2), 0);
            EXPECT_FALSE(dialog->pcGetDecide()->isPushable());
            EXPECT_STREQ(dialog->pcGetDecide()->GetNarrationMsg(), strDialogMessage(5001));
            ASSERT_NE(dialog->pcGetBulkButton(), nullptr);
            EXPECT_FALSE(dialog->pcGetBulkButton()->isPushable());
            EXPECT_EQ(dialog->m_nCancelKind, 3) << "the transport dialog's cancel face";
        }
    });
    m_Screen.Play("wait 2\npress A\nwait 4\npress B\nwait 4\npress A\nwait 4\npress B\nwait 4\npress B\nwait 4\n", [&] {
        CStrategyYusouCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    EXPECT_EQ(opened, 2) << m_Screen.strLog();
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The source district's governor bound for a city of another district cannot stay there: the choice
// goes back to return and stay is refused with 10286.
TEST_F(YusouDialogTest, TheGovernorBoundForAnotherDistrictReturns) {
    SStrategyYusouCmdParam record{};
    record.pSourceCity = pcCity(0);
    const EPerson governor = pcDistrict(pcCity(0)->eGetDistrict())->eGetRuler();
    ECity other = static_cast<ECity>(-1);
    SCityCostData costs{};
    city_util::nGetEnableYusouCost(static_cast<ECity>(0), costs);
    for (int32_t c = 0; c < 40 && other < 0; ++c) {
        if (costs.anCost[c] > 0 && pcCity(c)->eGetDistrict() != pcCity(0)->eGetDistrict()) {
            other = static_cast<ECity>(c);
        }
    }
    if (other < 0 || governor < 0) {
        GTEST_SKIP() << "no destination in another district";
    }
    record.pTargetCity = pcCity(other);
    m_Screen.Start(kDialogGroups);
    bool checked = false;
    m_Screen.EveryFrame([&] {
        CYusouCmdDialog* dialog = pcOpen();
        if (dialog == nullptr || checked) {
            return;
        }
        checked = true;
        for (int32_t i = 0; i < dialog->nGetCandidateNum(); ++i) {
            dialog->pGetRows()[i].SetSelected(dialog->eGetCandidate(i) == governor);
        }
        dialog->UpdateAll();
        EXPECT_TRUE(dialog->isReturning());
        EXPECT_FALSE(dialog->pcGetStayButton()->isPushable());
        EXPECT_STREQ(dialog->pcGetStayButton()->GetNarrationMsg(), strDialogMessage(10286));
    });
    m_Screen.Play("wait 4\npress B\nwait 4\n", [&] {
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), 542, 479, 7);
        CYusouCmdDialog dialog;
        SStrategyYusouCmdParam out{};
        cmd_dialog_frame::bRun(dialog, param, static_cast<EHelpId>(529),
                               [&](CYusouCmdDialog& d) { d.SetParam(record); }, out);
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    EXPECT_TRUE(checked);
}

// The bulk button opens the goods dialog over the hidden transport dialog: a step right on the
// soldiers' slider (its first step follows the limit) and A bring the amount back to the transport
// dialog; decide stays hidden and refused until something changed.
TEST_F(YusouDialogTest, TheGoodsDialogSetsTheAmountsCarried) {
    m_Screen.Start(kDialogGroups);
    int32_t opened = 0;
    bool refusedFirst = false;
    uint32_t maximum = 0;
    uint32_t step = 0;
    int32_t carried = -1;
    // The texts drawn holding 連, the first letter of the last goods' name, each change kept once.
    std::vector<std::string> rendo;
    m_Screen.EveryFrame([&] {
        KeepDrawnTexts("\x98\x41", rendo);
        if (auto* goods = dynamic_cast<CYusouBusshiCmdDialog*>(g_WindowSystem.pGetModalView()); goods != nullptr) {
            if (opened++ == 0) {
                refusedFirst = !goods->pcGetDecide()->isPushable();
                maximum = goods->pcGetSlider(0)->dwGetMax();
                step = goods->pcGetSlider(0)->dwGetBaseValue();
            }
        } else if (CYusouCmdDialog* dialog = pcOpen(); dialog != nullptr) {
            carried = dialog->nGetCarry(0);
        }
    });
    m_Screen.Play("wait 2\npress A\nwait 4\npress DOWN\nwait 2\npress A\nwait 2\npress DOWN\nwait 2\npress A\n"
                  "wait 4\npress RIGHT\nwait 2\npress A\nwait 4\npress B\nwait 4\npress B\nwait 4\n",
                  [&] {
                      CStrategyYusouCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(0));
                      return 0;
                  });
    m_Screen.EveryFrame(nullptr);
    ASSERT_GT(opened, 0) << m_Screen.strLog();
    EXPECT_TRUE(refusedFirst);
    EXPECT_EQ(maximum, 6000u);
    EXPECT_EQ(step, static_cast<uint32_t>(nGetSliderBaseValue(6000)));
    EXPECT_EQ(carried, static_cast<int32_t>(step));
    // Both dialogs name the last goods 連弩 (the texts that begin with 連; 関連 is the guide's).
    std::vector<std::string> goodsNames;
    for (const std::string& text : rendo) {
        if (text.rfind("\x98\x41", 0) == 0) {
            goodsNames.push_back(text);
        }
    }
    EXPECT_EQ(goodsNames, (std::vector<std::string>{"\x98\x41\x9c\x57"}));
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The goods dialog as the player sees it, opened by the transport dialog's bulk input from city 0 to
// the first city it reaches with the first officer and every amount at its maximum: no caption plate
// and no title over it, the destination, turns and food, the eight goods with what stays and what is
// carried, and their sliders. Its cancel leaves the transport dialog's amounts as they were.
TEST_F(YusouDialogTest, TheGoodsDialogPicture) {
    const ECity other = eFirstDestination();
    ASSERT_GE(other, 0);
    CCommandGlScreen::OwnGroups own = CCommandGlScreen::DialogGroups();
    own.push_back({50, 401, 577, 579, {}});
    own.push_back({71, 395, 688, 690, {}});
    own.push_back({72, 416, 691, 693, {}});
    own.push_back(widget_parts_fixture::OwnGroupInProgramRow(94, std::vector<content_builder::SIdCodedPartSize>(9, {8, 8})));
    CCommandGlScreen screen;
    screen.Start(own);
    {
        SQuorDialogParam param = MakeParam(screen.pHeap(), 542, 479, 7);
        SStrategyYusouCmdParam record{};
        record.pSourceCity = pcCity(0);
        record.pTargetCity = pcCity(other);
        CYusouCmdDialog dialog;
        dialog.Initialize(param);
        dialog.SetParam(record);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        ASSERT_GT(dialog.nGetCandidateNum(), 0);
        dialog.pGetRows()[0].SetSelected(true);
        dialog.MaximizeAllBusshi();
        std::vector<int32_t> carried;
        for (int32_t g = 0; g < CYusouCmdDialog::kGoodsNum; ++g) {
            carried.push_back(dialog.nGetCarry(g));
        }
        ASSERT_GT(carried[0], 0);
        const CYusouBusshiCmdDialog* seen = nullptr;
        int32_t background = -1;
        std::vector<int32_t> shown;
        const plat::SGx2Frame picture = CCommandGlScreen::SteppedPicture(
            45, 44, [&] { dialog.EnterIkkatsuNyuuryokuButton(); },
            [&] {
                seen = dynamic_cast<const CYusouBusshiCmdDialog*>(g_WindowSystem.pGetModalView());
                if (seen != nullptr) {
                    background = seen->m_eBackground;
                    for (int32_t g = 0; g < CYusouCmdDialog::kGoodsNum; ++g) {
                        shown.push_back(seen->nGetCarry(g));
                    }
                }
            });
        ASSERT_NE(seen, nullptr) << "the bulk input opened no goods dialog";
        EXPECT_EQ(background, CQuorDialog::BG_NO_CAPTION);
        EXPECT_EQ(shown, carried);
        EXPECT_TRUE(picture_golden::MatchesGolden("yusou_busshi_dialog", picture));
        for (int32_t g = 0; g < CYusouCmdDialog::kGoodsNum; ++g) {
            EXPECT_EQ(dialog.nGetCarry(g), carried[static_cast<size_t>(g)]) << g;
        }
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    screen.Stop();
}

// All-maximum under one officer, then another officer who can carry fewer soldiers: every amount is
// cut to the new officer's limits.
TEST_F(YusouDialogTest, AnOfficerChangeAfterAllMaximumCutsTheAmounts) {
    const ECity other = eFirstDestination();
    ASSERT_GE(other, 0);
    // More soldiers at the source than any officer commands.
    pcCity(0)->SetSoldier(200000);
    SStrategyYusouCmdParam record{};
    record.pSourceCity = pcCity(0);
    record.pTargetCity = pcCity(other);
    m_Screen.Start(kDialogGroups);
    bool checked = false;
    m_Screen.EveryFrame([&] {
        CYusouCmdDialog* dialog = pcOpen();
        if (dialog == nullptr || checked) {
            return;
        }
        checked = true;
        const auto choose = [dialog](int32_t row) {
            for (int32_t i = 0; i < dialog->nGetCandidateNum(); ++i) {
                dialog->pGetRows()[i].SetSelected(i == row);
            }
            dialog->UpdateAll();
        };
        // The officers with the most and the fewest soldiers to carry.
        int32_t most = -1;
        int32_t fewest = -1;
        std::vector<int32_t> limits;
        for (int32_t i = 0; i < dialog->nGetCandidateNum(); ++i) {
            choose(i);
            limits.push_back(dialog->nGetLimit(0));
            most = most < 0 || limits.back() > limits[static_cast<size_t>(most)] ? i : most;
            fewest = fewest < 0 || limits.back() < limits[static_cast<size_t>(fewest)] ? i : fewest;
        }
        ASSERT_GE(most, 0);
        ASSERT_LT(limits[static_cast<size_t>(fewest)], limits[static_cast<size_t>(most)]) << "the officers carry alike";
        choose(most);
        dialog->MaximizeAllBusshi();
        std::vector<int32_t> maximum;
        for (int32_t g = 0; g < CYusouCmdDialog::kGoodsNum; ++g) {
            maximum.push_back(dialog->nGetCarry(g));
        }
        EXPECT_EQ(maximum[0], limits[static_cast<size_t>(most)]);
        choose(fewest);
        for (int32_t g = 0; g < CYusouCmdDialog::kGoodsNum; ++g) {
            EXPECT_EQ(dialog->nGetCarry(g), std::min(maximum[static_cast<size_t>(g)], dialog->nGetLimit(g))) << g;
        }
        EXPECT_EQ(dialog->nGetCarry(0), limits[static_cast<size_t>(fewest)]);
    });
    m_Screen.Play("wait 4\npress B\nwait 4\n", [&] {
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), 542, 479, 7);
        CYusouCmdDialog dialog;
        SStrategyYusouCmdParam out{};
        cmd_dialog_frame::bRun(dialog, param, static_cast<EHelpId>(529),
                               [&](CYusouCmdDialog& d) { d.SetParam(record); }, out);
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    EXPECT_TRUE(checked);
}

// 1,301 officers able to take orders in the source city: the city's list keeps 1,300 of them, and all
// 1,300 are the dialog's candidates.
TEST_F(YusouDialogTest, MoreOfficersThanTheRowsHoldGiveTheirFirst1300) {
    const int32_t district = pcCity(0)->eGetDistrict();
    for (int32_t p = 100; p < 100 + CYusouCmdDialog::kPersonMax + 1; ++p) {
        Officer(p, district, 0).Abilities(50, 50, 50, 50);
    }
    RebuildAll();
    int32_t able = 0;
    quorfunc::GetEnableOrderPersonArray(pcCity(0), nullptr, able, 0, 0, 0);
    ASSERT_EQ(able, CCity::kStayerMax);
    SStrategyYusouCmdParam record{};
    record.pSourceCity = pcCity(0);
    record.pTargetCity = pcCity(eFirstDestination());
    CYusouCmdDialog dialog;
    dialog.SetParam(record);
    EXPECT_EQ(dialog.nGetCandidateNum(), CYusouCmdDialog::kPersonMax);
}

// The officers' list (L2) opens on the command set with the transport's related tab first.
TEST_F(YusouDialogTest, TheOfficersListOpensWithTheTransportsColumns) {
    m_Screen.Start(kDialogGroups);
    {
        SStrategyYusouCmdParam record{};
        record.pSourceCity = pcCity(0);
        record.pTargetCity = pcCity(eFirstDestination());
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), 542, 479, 7);
        CYusouCmdDialog dialog;
        dialog.Initialize(param);
        dialog.SetParam(record);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.Open();
        ASSERT_GT(dialog.nGetCandidateNum(), 0);
        const officer_list_tabs::SSeen seen = officer_list_tabs::Seen([&] { dialog.ShowInfoList(); });
        EXPECT_TRUE(officer_list_tabs::bOnRelatedTab(seen, 15));
        dialog.Close();
    }
    SParamPerson::ResetTabSets();
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The destination list opens with the nearest city first: its rows in order of the transport time
// from the source (cities of equal time in city order), whatever the cities' numbers; closing it ends
// the command. Every city of the realm with soldiers is a source once; some list leaves city order.
TEST_F(YusouDialogTest, TheDestinationsNearestFirst) {
    static std::vector<std::pair<int32_t, int32_t>> s_Rows;  // (time, city) of each row
    static const CCity* s_pSource = nullptr;
    // Route costs counted in single turns, so that the destinations' times differ.
    SetParam(49, 1);
    list_run_log::SetListAnswer([](const list_run_log::SListCall& call, int32_t* result) {
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            const auto* city = static_cast<const CCity*>(call.pRows[i].pGetData());
            s_Rows.emplace_back(city_util::nGetYusouNeedTurn(s_pSource, city), city->eGetNumber());
        }
        *result = list_run_log::nAnswerList(call, -1);
        return true;
    });
    m_Screen.Start(kDialogGroups);
    int32_t lists = 0;
    int32_t reordered = 0;
    for (int32_t c = 0; c < 40; ++c) {
        s_pSource = pcCity(c);
        if (s_pSource == nullptr || s_pSource->nGetSoldier() <= 0) {
            continue;
        }
        s_Rows.clear();
        CStrategyYusouCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<ECity>(c));
        if (s_Rows.empty()) {
            continue;
        }
        ++lists;
        std::vector<std::pair<int32_t, int32_t>> expected = s_Rows;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(s_Rows, expected) << "from city " << c;
        std::vector<std::pair<int32_t, int32_t>> byCity = s_Rows;
        std::sort(byCity.begin(), byCity.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
        reordered += s_Rows != byCity ? 1 : 0;
    }
    list_run_log::SetListAnswer(nullptr);
    EXPECT_GE(lists, 2);
    EXPECT_GE(reordered, 1) << "every list lay in city order already";
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
}

// The transport dialog from city 0 to the first city it reaches, its first officer chosen and every
// amount at its maximum: the rows, the officer list, and the goods panels with their table lines (the
// value cells' plates, the grid line under each caption and goods line, the rules between the columns).
TEST_F(YusouDialogTest, TheTransportDialogPicture) {
    const ECity other = eFirstDestination();
    ASSERT_GE(other, 0);
    CCommandGlScreen::OwnGroups own = CCommandGlScreen::DialogGroups();
    own.push_back({50, 401, 577, 579, {}});
    own.push_back({71, 395, 688, 690, {}});
    own.push_back({72, 416, 691, 693, {}});
    CCommandGlScreen screen;
    screen.Start(own);
    {
        SQuorDialogParam param = MakeParam(screen.pHeap(), 542, 479, 7);
        SStrategyYusouCmdParam record{};
        record.pSourceCity = pcCity(0);
        record.pTargetCity = pcCity(other);
        CYusouCmdDialog dialog;
        dialog.Initialize(param);
        dialog.SetParam(record);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        ASSERT_GT(dialog.nGetCandidateNum(), 0);
        dialog.pGetRows()[0].SetSelected(true);
        dialog.MaximizeAllBusshi();
        EXPECT_NE(dialog.pcGetPerson(), nullptr);
        EXPECT_TRUE(picture_golden::MatchesGolden("yusou_dialog", screen.Picture()));
        dialog.Close();
        dialog.bRemoveFromManager();
    }
    screen.Stop();
}

}  // namespace yusou_dialog_test
