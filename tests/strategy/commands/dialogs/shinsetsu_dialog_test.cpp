// The corps dialog driven by scripted pad input over the realm. Founding: a session that chooses city
// 1 under its mayor 14 and founds the corps with the default division and the governor's report (a
// transcript golden); cancel and an ending of the program during the wait each leave every district
// and city record as it was; the decide button's reasons and the designated target's fallback. Policy:
// cancel asks 11037 only after a change and undoes it; the permission dialog writes every flag on
// decide; the production policy's rows named by the arms. The goods' step guide naming ZL and ZR.
// And the founding dialog's picture.
#include "strategy/commands/dialogs/shinsetsu_cmd_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "command_dialog_fixture.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc_city_graph.h"
#include "strategy/commands/dialogs/gundan_houshin_cmd_dialog.h"
#include "strategy/commands/strategy_houshin_cmd_ctrl.h"
#include "support/key_marks.h"
#include "support/screen/light_pixels.h"
#include "support/text_golden.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/nar_button.h"

namespace shinsetsu_dialog_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

constexpr int32_t kMayor = 14;
constexpr int32_t kNewCity = 1;
constexpr int32_t kTemporary = 5;  // the first free district slot

// The 40 district and 40 city records, byte for byte.
struct SRecords {
    SDistrictSaveData aDistrict[40];
    SCitySaveData aCity[40];
    static SRecords Take() {
        SRecords r;
        for (uint32_t i = 0; i < 40; ++i) {
            r.aDistrict[i] = *g_GameData.cGetDistrictElement()->pGetRecord(i);
            r.aCity[i] = *g_GameData.cGetCityElement()->pGetRecord(i);
        }
        return r;
    }
    bool operator==(const SRecords& o) const {
        return std::memcmp(aDistrict, o.aDistrict, sizeof(aDistrict)) == 0 &&
               std::memcmp(aCity, o.aCity, sizeof(aCity)) == 0;
    }
};

class ShinsetsuDialogTest : public CCommandDialogTest {
protected:
    void SetUp() override {
        CCommandDialogTest::SetUp();
        pcCity(kNewCity)->SetTaishu(static_cast<EPerson>(kMayor));
        quorfunc::CalcCityCostData();
    }
    static CShinsetsuCmdDialog* pcOpen() { return dynamic_cast<CShinsetsuCmdDialog*>(g_WindowSystem.pGetModalView()); }
    void RunFounding(const std::string& script) {
        m_Screen.EveryFrame([this] { NoteDialog(); });
        m_Screen.Play(script, [&] {
            CStrategyShinsetsuCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<EForce>(kPlayer));
            return 0;
        });
        m_Screen.EveryFrame(nullptr);
        m_Screen.Note("closed");
    }
    // A line whenever the open dialog's choice, governor, goods or decide button change.
    void NoteDialog() {
        const CShinsetsuCmdDialog* dialog = pcOpen();
        if (dialog == nullptr || dialog->pcGetDistrict() == nullptr) {
            return;
        }
        const CDistrict* d = dialog->pcGetDistrict();
        const CQuorStrNarButton* decide = dialog->pcGetDecide();
        const std::string line =
            "dialog: district " + std::to_string(d->eGetNumber()) + " cities " + std::to_string(dialog->nGetChosenNum()) +
            " governor " + std::to_string(d->eGetRuler()) + ", gold " + std::to_string(dialog->nGetSovGold()) + "/" +
            std::to_string(dialog->nGetGold()) + " food " + std::to_string(dialog->nGetSovFood()) + "/" +
            std::to_string(dialog->nGetFood()) + ", plans " + std::to_string(d->eGetPlan()) + "/" +
            std::to_string(d->eGetTransPlan()) + ", decide " +
            (decide != nullptr && decide->isPushable() ? "on" : "off");
        if (line != m_strLast) {
            m_Screen.Note(line);
            m_strLast = line;
        }
    }
    // The founding dialog of the player's force, its decide and cancel shown, opened over heap.
    static void OpenFounding(CShinsetsuCmdDialog& dialog, ovra::IMemoryAllocator* heap) {
        Open(dialog, heap, CShinsetsuCmdDialog::MODE_SHINSETSU);
    }
    // The dialog of the player's force in a mode (founding or policy, under its caption), its decide and
    // cancel shown, opened over heap.
    static void Open(CShinsetsuCmdDialog& dialog, ovra::IMemoryAllocator* heap, CShinsetsuCmdDialog::EMode mode) {
        dialog.SetMode(mode);
        SQuorDialogParam param = MakeParam(heap, 512, 462, mode == CShinsetsuCmdDialog::MODE_SHINSETSU ? 23 : 24);
        dialog.Initialize(param);
        dialog.SetForce(static_cast<EForce>(kPlayer));
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.Open();
    }
    std::string m_strLast;
};

// The choose button's city list, city 1 chosen, decide: district 5 is founded for city 1 under its mayor
// with the shares shown (gold 10,000 over one city each: 5,000; food 50,000 by 8,000 of 28,000 soldiers:
// 14,285), all permissions allowed, and the governor reports to the sovereign.
TEST_F(ShinsetsuDialogTest, AFoundingSessionFoundsTheCorps) {
    m_Screen.Start(kDialogGroups);
    RunFounding("wait 2\npress A\nwait 8\npress A\nwait 4\npress X\nwait 4\npress X\nwait 4\n");
    ASSERT_EQ(g_CommitJournal.uiCountOf("CStrategyShinsetsuCmdCtrl::PostProcess"), 1u) << m_Screen.strLog();
    const CDistrict* corps = pcDistrict(kTemporary);
    ASSERT_TRUE(corps->IsDataValid());
    EXPECT_EQ(corps->eGetForce(), kPlayer);
    EXPECT_EQ(corps->eGetRuler(), kMayor);
    EXPECT_EQ(pcCity(kNewCity)->eGetDistrict(), kTemporary);
    EXPECT_EQ(corps->nGetGold(), 5000);
    EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetGold(), 5000);
    EXPECT_EQ(corps->nGetFood(), 14285);
    EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetFood(), 50000 - 14285);
    EXPECT_EQ(pcForce(kPlayer)->nGetManagingDistrictNum(), 3);
    m_Screen.Note(strTold());
    m_Screen.Note(strJournal());
    std::string permissions;
    for (uint32_t k = 0; k < 13; ++k) {
        permissions += std::to_string(corps->IsGetNaiseiPlan(k));
    }
    m_Screen.Note("district 5: force " + std::to_string(corps->eGetForce()) + " governor " +
                  std::to_string(corps->eGetRuler()) + " cities " + std::to_string(corps->nGetManagingCityNum()) +
                  " gold " + std::to_string(corps->nGetGold()) + " food " + std::to_string(corps->nGetFood()) +
                  " plans " + std::to_string(corps->eGetPlan()) + "/" + std::to_string(corps->eGetTransPlan()) +
                  " permissions " + permissions);
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("corps_shinsetsu"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// With city 1 chosen, B (cancel) and an end of the program during the wait (the wait left without any
// button) both leave every district and city record byte for byte as before, the slot free again.
TEST_F(ShinsetsuDialogTest, CancelAndProgramEndRestoreEveryRecord) {
    m_Screen.Start(kDialogGroups);
    const SRecords before = SRecords::Take();
    for (const bool end : {false, true}) {
        SCOPED_TRACE(end);
        bool chosen = false;
        m_Screen.EveryFrame([&] {
            const CShinsetsuCmdDialog* dialog = pcOpen();
            chosen = chosen || (dialog != nullptr && dialog->nGetChosenNum() == 1 &&
                                pcCity(kNewCity)->eGetDistrict() == kTemporary);
            if (end && chosen && dialog != nullptr) {
                CInpEvent::s_bCancel = 1;
            }
        });
        m_Screen.Play(end ? "wait 2\npress A\nwait 8\npress A\nwait 4\npress X\nwait 8\n"
                          : "wait 2\npress A\nwait 8\npress A\nwait 4\npress X\nwait 4\npress B\nwait 4\n",
                      [&] {
                          CStrategyShinsetsuCmdCtrl::DoCommand(m_Screen.pHeap(), nullptr, static_cast<EForce>(kPlayer));
                          return 0;
                      });
        m_Screen.EveryFrame(nullptr);
        EXPECT_TRUE(chosen) << m_Screen.strLog();
        EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
        EXPECT_TRUE(SRecords::Take() == before);
        EXPECT_EQ(pcDistrict(kPlayerDistrict)->nGetManagingCityNum(), 2);
        EXPECT_EQ(CStrategyShinsetsuCmdCtrl::eFindFreeDistrict(), kTemporary);
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The decide button: no city chosen (11020), a city without a mayor (11021), a city with one (on). A
// designated conquest of city 8 (made a neighbour of city 1) falls back to free conquest once city 1
// is no longer chosen.
TEST_F(ShinsetsuDialogTest, TheDecideButtonAndTheTargetFallback) {
    m_Screen.Start(kDialogGroups);
    Link(kNewCity, 8);
    quorfunc::CalcCityCostData();
    {
        CShinsetsuCmdDialog dialog;
        dialog.SetMode(CShinsetsuCmdDialog::MODE_SHINSETSU);
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), 512, 462, 23);
        dialog.Initialize(param);
        dialog.SetForce(static_cast<EForce>(kPlayer));
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.Open();
        ASSERT_EQ(dialog.nGetCityRowNum(), 1);
        ASSERT_NE(dialog.pcGetDecide(), nullptr);
        const auto reason = [&] {
            return std::string(dialog.pcGetDecide()->isPushable() ? "on" : dialog.pcGetDecide()->GetNarrationMsg());
        };
        EXPECT_EQ(reason(), strDialogMessage(11020));
        pcCity(kNewCity)->SetTaishu(static_cast<EPerson>(-1));
        dialog.pGetCityRows()[0].SetSelected(true);
        dialog.UpdateAll();
        EXPECT_EQ(reason(), strDialogMessage(11021));
        pcCity(kNewCity)->SetTaishu(static_cast<EPerson>(kMayor));
        dialog.UpdateAll();
        EXPECT_EQ(reason(), "on");

        ASSERT_EQ(dialog.nGetPlanRowNum(), 1);
        EXPECT_EQ(dialog.eGetPlanRowCity(0), 8);
        dialog.pcGetDistrict()->SetPlan(static_cast<EDistrictPlan>(1));
        dialog.pcGetDistrict()->SetPlanTarget(static_cast<ECity>(8));
        dialog.pGetCityRows()[0].SetSelected(false);
        dialog.UpdateAll();
        EXPECT_EQ(reason(), strDialogMessage(11020));
        EXPECT_EQ(dialog.pcGetDistrict()->eGetPlan(), 0);
        EXPECT_EQ(dialog.pcGetDistrict()->eGetPlanTarget(), -1);
        EXPECT_FALSE(dialog.pcGetPlanButton(1)->isPushable());
        dialog.Close();
    }
    EXPECT_EQ(pcCity(kNewCity)->eGetDistrict(), kPlayerDistrict);
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// Policy mode: B without a change asks nothing; a gold move asks 11037, "no" keeps the dialog with the
// move in the records, "yes" restores both districts; a move followed by the program's end restores
// them without a question.
TEST_F(ShinsetsuDialogTest, PolicyCancelAsksOnlyAfterAChange) {
    m_Screen.Start(kDialogGroups);
    const SRecords before = SRecords::Take();
    m_Screen.Play("wait 3\npress B\nwait 3\n", [&] {
        CStrategyHoushinCmdCtrl::DoCommand(m_Screen.pHeap(), nullptr, static_cast<EForce>(kPlayer));
        return 0;
    });
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    EXPECT_TRUE(SRecords::Take() == before);

    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    int32_t moved = -1;
    m_Screen.EveryFrame([&] {
        CShinsetsuCmdDialog* dialog = pcOpen();
        if (dialog != nullptr && moved < 0) {
            dialog->SetCorpsShare(0, dialog->nGetGold() + 1000);
            dialog->UpdateAll();
            moved = pcDistrict(kPlayerAiDistrict)->nGetGold();
        }
    });
    m_Screen.Play("wait 3\npress B\nwait 3\npress B\nwait 3\n", [&] {
        CStrategyHoushinCmdCtrl::DoCommand(m_Screen.pHeap(), nullptr, static_cast<EForce>(kPlayer));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    EXPECT_EQ(moved, 11000 + 1000);
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 11037);
    EXPECT_TRUE(SRecords::Take() == before);

    // The same move with the program ending during the wait: no question, the records restored.
    yes_no_script::Clear();
    moved = -1;
    m_Screen.EveryFrame([&] {
        CShinsetsuCmdDialog* dialog = pcOpen();
        if (dialog != nullptr && moved >= 0) {
            CInpEvent::s_bCancel = 1;
        } else if (dialog != nullptr) {
            dialog->SetCorpsShare(0, dialog->nGetGold() + 1000);
            dialog->UpdateAll();
            moved = pcDistrict(kPlayerAiDistrict)->nGetGold();
        }
    });
    m_Screen.Play("wait 6\n", [&] {
        CStrategyHoushinCmdCtrl::DoCommand(m_Screen.pHeap(), nullptr, static_cast<EForce>(kPlayer));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    EXPECT_EQ(moved, 11000 + 1000);
    EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
    EXPECT_TRUE(SRecords::Take() == before);
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The facility-policy dialog over district 1: cancel leaves the permissions; decide after turning the
// first selector to "not allowed" writes all six flags (the others as they were).
TEST_F(ShinsetsuDialogTest, ThePermissionDialogWritesEveryFlagOnDecide) {
    m_Screen.Start(kDialogGroups);
    CDistrict* district = pcDistrict(kPlayerAiDistrict);
    for (uint32_t k = 0; k < 13; ++k) {
        district->SetNaiseiPlan(k, k % 2);
    }
    for (const bool decide : {false, true}) {
        SCOPED_TRACE(decide);
        CGundanShisetsuHoushinCmdDialog dialog;
        SQuorDialogParam param = CGundanHoushinCmdDialog::MakeParam(m_Screen.pHeap());
        dialog.Initialize(param);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.ReadFrom(*district);
        const int32_t result = m_Screen.Play(decide ? "wait 2\npress LEFT\nwait 2\npress X\nwait 2\n"
                                                    : "wait 2\npress LEFT\nwait 2\npress B\nwait 2\n",
                                             [&] { return dialog.DoModal(); });
        if (result != 0) {
            dialog.WriteTo(*district);
        }
        EXPECT_EQ(result != 0, decide);
        EXPECT_EQ(district->IsGetNaiseiPlan(0), decide ? 1 : 0);
        for (const uint32_t k : {1u, 4u, 5u, 6u, 7u, 2u, 3u}) {
            EXPECT_EQ(district->IsGetNaiseiPlan(k), static_cast<int32_t>(k % 2)) << k;
        }
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The goods' step guide names the keys that step the amounts: ZL before its word and ZR after the step,
// from the first drawing of the sliders on.
TEST_F(ShinsetsuDialogTest, TheStepGuideNamesTheKeysThatStepTheAmounts) {
    m_Screen.Start(kDialogGroups);
    const std::string step = std::string(key_mark::kZL) + "\x93\xfc\x97\xcd\x92\x50\x88\xca";
    const std::string zr = key_mark::kZR;
    std::vector<std::string> guides;
    m_Screen.EveryFrame([&] { KeepDrawnTexts(step, guides); });
    m_Screen.Play("wait 2\npress A\nwait 8\npress A\nwait 4\npress X\nwait 4\npress X\nwait 4\n", [&] {
        CStrategyShinsetsuCmdCtrl::DoCommand(m_Screen.pHeap(), m_Screen.pHeap(), static_cast<EForce>(kPlayer));
        return 0;
    });
    m_Screen.EveryFrame(nullptr);
    ASSERT_FALSE(guides.empty()) << m_Screen.strLog();
    for (const std::string& guide : guides) {
        EXPECT_EQ(guide.rfind(step, 0), 0u) << guide;
        ASSERT_GE(guide.size(), zr.size());
        EXPECT_EQ(guide.substr(guide.size() - zr.size()), zr) << guide;
    }
}

// The production-policy dialog names its rows by the arms it makes: 衝車, 投石, 重装, 大盾, 虎鎧, 戦車 and
// 連弩, each drawn as it stands.
TEST_F(ShinsetsuDialogTest, TheProductionPolicyRowsNameTheArms) {
    m_Screen.Start(kDialogGroups);
    std::vector<std::string> drawn;
    m_Screen.EveryFrame([&] { KeepDrawnTexts("", drawn); });
    {
        CGundanSeizouHoushinCmdDialog dialog;
        SQuorDialogParam param = CGundanHoushinCmdDialog::MakeParam(m_Screen.pHeap());
        dialog.Initialize(param);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.ReadFrom(*pcDistrict(kPlayerAiDistrict));
        ClearDrawCalls();
        m_Screen.Play("wait 3\npress B\nwait 2\n", [&] { return dialog.DoModal(); });
    }
    m_Screen.EveryFrame(nullptr);
    for (const char* arm : {"\x8f\xd5\x8e\xd4", "\x93\x8a\x90\xce", "\x8f\x64\x91\x95", "\x91\xe5\x8f\x82",
                            "\x8c\xd5\x8a\x5a", "\x90\xed\x8e\xd4", "\x98\x41\x9c\x57"}) {
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), arm), drawn.end()) << arm;
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// Every plate of the dialog (the founding's and the policy's, laid out alike) holds a place of its own
// and is as high as its 20-dot letters need between the plate's rims (32): the home-affairs heading,
// 28 high, cut its letters' feet.
TEST_F(ShinsetsuDialogTest, EveryPlateStandsApartAndHoldsItsLetters) {
    using meeting_areas::SNamedArea;
    CCommandGlScreen screen;
    screen.Start();
    {
        CShinsetsuCmdDialog dialog;
        OpenFounding(dialog, screen.pHeap());
        std::vector<SNamedArea> areas;
        for (int32_t i = 0; i < CShinsetsuCmdDialog::kParamNum; ++i) {
            ASSERT_NE(dialog.pcGetParam(i), nullptr) << i;
            const CREGION area = rgOnScreen(*dialog.pcGetParam(i));
            EXPECT_GE(area.height, 32) << "view " << i;
            areas.push_back({"view " + std::to_string(i), area});
        }
        EXPECT_EQ(meeting_areas::MeetingPairs(areas), std::vector<std::string>{});
        dialog.Close();
    }
    screen.Stop();
}

// The founding dialog as the player sees it with city 1 chosen, through the gl backend.
TEST_F(ShinsetsuDialogTest, ThePicture) {
    CCommandGlScreen screen;
    screen.Start();
    {
        CShinsetsuCmdDialog dialog;
        OpenFounding(dialog, screen.pHeap());
        dialog.pGetCityRows()[0].SetSelected(true);
        dialog.UpdateAll();
        dialog.SetDefaultBusshi();
        dialog.UpdateAll();
        EXPECT_EQ(dialog.nGetChosenNum(), 1);
        EXPECT_TRUE(picture_golden::MatchesGolden("corps_shinsetsu_dialog", screen.Picture()));
        dialog.Close();
    }
    screen.Stop();
}

// The policy dialog as the player sees it, in the player's parts and the built content's letters: the
// sliders' step guides (L, R and ZL ... ZR) keep their key pictures and words inside their plates, clear
// of the plates' rims (the outer four pixels all round hold no light pixel), where a key picture had
// stood on the left rim and the words' feet on the lower one.
TEST_F(ShinsetsuDialogTest, ThePlayersPolicyDialogSetsTheStepGuidesInsideTheirPlates) {
    CPlayerGlScreen screen;
    screen.UseBuiltFonts();
    screen.Start({widget_parts_fixture::SampleGroupInProgramRow(249)});
    {
        CShinsetsuCmdDialog dialog;
        Open(dialog, screen.pHeap(), CShinsetsuCmdDialog::MODE_HOUSHIN);
        dialog.UpdateAll();
        const plat::SGx2Frame frame = screen.Frame();
        constexpr int32_t kRim = 4;
        constexpr light_pixels::SLightInk kLight{light_pixels::ELightTest::EVERY_CHANNEL_ABOVE, 150};
        for (int32_t i = 1; i < CShinsetsuCmdDialog::kGuideNum; ++i) {
            SCOPED_TRACE("guide " + std::to_string(i));
            ASSERT_NE(dialog.pcGetGuide(i), nullptr);
            const CREGION g = rgOnScreen(*dialog.pcGetGuide(i));
            EXPECT_GT(light_pixels::uiLightPixelsIn(frame, g, kLight), 100u) << "the guide is lettered";
            const CREGION rims[] = {{g.x, g.y, kRim, g.height},
                                    {g.x + g.width - kRim, g.y, kRim, g.height},
                                    {g.x, g.y, g.width, kRim},
                                    {g.x, g.y + g.height - kRim, g.width, kRim}};
            for (const CREGION& rim : rims) {
                EXPECT_EQ(light_pixels::uiLightPixelsIn(frame, rim, kLight), 0u) << meeting_areas::strRegion(rim);
            }
        }
        EXPECT_TRUE(picture_golden::MatchesGolden("corps_policy_dialog_player", screen.Picture()));
        dialog.Close();
    }
    screen.Stop();
}

}  // namespace shinsetsu_dialog_test
