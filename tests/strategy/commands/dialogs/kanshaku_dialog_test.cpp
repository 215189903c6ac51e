// The rank dialog over the player's force: its bookkeeping (rows of changed ranks, their count and
// order, the automatic promotion), every way out restoring the opening ranks, a player's session
// committed (a transcript golden), the table's picture, and the dismissal dialog at its limit.
#include "strategy/commands/dialogs/kanshaku_cmd_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "command_dialog_fixture.h"
#include "officer_list_tabs.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "params/param_rank.h"
#include "strategy/commands/dialogs/kanshaku_kainin_dialog.h"
#include "strategy/commands/dialogs/kanshaku_render.h"
#include "support/text_golden.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"

namespace kanshaku_dialog_test {

using namespace command_dialog_fixture;
using namespace ai_realm_fixture::realm;

// The player's force manages districts 0 and 1: officers 11 to 18 serve in its cities.
constexpr int32_t kDistrict = kPlayerDistrict;
constexpr int32_t kOfficers[] = {kPlayerRuler, 12, 13, 14, 15, 16, 17, 18};
constexpr std::initializer_list<int32_t> kRankGroups = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                                        24, 26, 53, 95, 293, 295};

class KanshakuDialogTest : public CCommandDialogTest {
protected:
    void SetUp() override {
        CCommandDialogTest::SetUp();
        // Rank 0 the sovereign's (grade 12); ranks 1..81 below it, grade 10 falling by one every ten
        // ranks, their kinds running military, civil, both.
        Rank(0, 12, CRank::kKindBoth, true);
        for (int32_t r = 1; r < CRank::kRankNum; ++r) {
            Rank(r, 10 - (r - 1) / 10, 1 + (r - 1) % 3);
        }
        Person(kPlayerSovereign).Rank(0);
        SetParam(296, 5);
    }
    static void Rank(int32_t r, int32_t grade, int32_t kind, bool sovereign = false) {
        SRankSaveData* rec = g_GameData.cGetRankElement()->pGetRecord(static_cast<uint32_t>(r));
        rec->Set<SRankSaveData::kNumber>(r);
        char name[8];
        std::snprintf(name, sizeof(name), "R%02d", r);
        std::copy(name, name + 4, rec->pbyGet<SRankSaveData::kName>());
        rec->Set<SRankSaveData::kIkai>(grade);
        rec->Set<SRankSaveData::kKind>(kind);
        rec->Set<SRankSaveData::kSovereign>(sovereign ? 1 : 0);
    }
    static const CRank* pcRank(int32_t r) { return g_GameData.cGetRankElement()->pcGetRank(static_cast<ERank>(r)); }
    static std::vector<int32_t> Ranks() {
        std::vector<int32_t> out;
        for (const int32_t p : kOfficers) {
            out.push_back(pcPerson(p)->eGetRank());
        }
        return out;
    }
    static std::unique_ptr<CKanshakuCmdDialog> pDialog() {
        auto dialog = std::make_unique<CKanshakuCmdDialog>();
        dialog->SetDistrict(static_cast<EDistrict>(kDistrict));
        return dialog;
    }
    // The dialog of the district opened in its frame, decide and cancel shown, over heap.
    static std::unique_ptr<CKanshakuCmdDialog> pOpened(ovra::IMemoryAllocator* heap) {
        std::unique_ptr<CKanshakuCmdDialog> dialog = pDialog();
        SQuorDialogParam param = MakeParam(heap, 512, 449, 19);
        dialog->Initialize(param);
        dialog->m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog->Open();
        return dialog;
    }
    // Four holders of low ranks, the dialog opened over heap, its automatic promotion pushed and
    // officer 14's rank withdrawn: four rows.
    std::unique_ptr<CKanshakuCmdDialog> pPromotedAndWithdrawn(ovra::IMemoryAllocator* heap) {
        Person(12).Rank(38).Chuusei(70);
        Person(13).Rank(37).Chuusei(70);
        Person(14).Rank(39).Chuusei(70);
        Person(15).Rank(50).Chuusei(70);
        std::unique_ptr<CKanshakuCmdDialog> dialog = pOpened(heap);
        dialog->AutoPromotion();
        dialog->SetNewRank(pcPerson(14), nullptr);
        dialog->UpdateAll();
        return dialog;
    }
    std::string m_strScript =
        "wait 2\npress A\nwait 2\npress RIGHT\nwait 1\npress RIGHT\nwait 1\npress A\nwait 6\npress A\nwait 6\n"
        "press A\nwait 6\npress X\nwait 6\npress RIGHT\nwait 2\npress A\nwait 6\npress A\nwait 2\npress X\n"
        "wait 6\npress X\nwait 6\n";
    void RunCommand(const std::string& script) {
        m_Screen.Play(script, [&] {
            CStrategyKanshakuCmdCtrl::DoCommand(m_Screen.pHeap(), nullptr, static_cast<EDistrict>(kDistrict));
            return 0;
        });
        m_Screen.Note("closed");
    }
};

// A changed rank makes a row with the opening rank and the loyalty after; giving the officer his
// opening rank again removes it; the rows stay in new-rank order, withdrawn ranks first; the counts
// and the decide button follow.
TEST_F(KanshakuDialogTest, RowsFollowTheChangedRanks) {
    Person(12).Rank(5);
    Person(13).Chuusei(60);
    auto dialog = pDialog();
    EXPECT_EQ(dialog->nGetRowCount(), 0);
    dialog->SetNewRank(pcPerson(13), pcRank(3));
    dialog->SetNewRank(pcPerson(14), pcRank(40));
    dialog->SetNewRank(pcPerson(12), nullptr);
    dialog->UpdateAll();
    ASSERT_EQ(dialog->nGetRowCount(), 3);
    EXPECT_EQ(dialog->rGetRow(0).pPerson, pcPerson(12));
    EXPECT_EQ(dialog->rGetRow(1).pPerson, pcPerson(13));
    EXPECT_EQ(dialog->rGetRow(2).pPerson, pcPerson(14));
    EXPECT_EQ(dialog->rGetRow(0).pSavedRank, pcRank(5));
    EXPECT_EQ(dialog->rGetRow(1).nChuuseiAfter, 60 + 10 * 5);
    EXPECT_EQ(dialog->nGetPromotionCount(), 2);
    EXPECT_EQ(dialog->nGetDemotionCount(), 1);
    EXPECT_EQ(dialog->uiGetRefusal(CKanshakuCmdDialog::kButtonNum), 0u);
    EXPECT_EQ(pcPerson(13)->eGetRank(), 3) << "the preview is in the record";
    dialog->SetNewRank(pcPerson(13), nullptr);
    dialog->SetNewRank(pcPerson(12), pcRank(5));
    dialog->SetNewRank(pcPerson(14), nullptr);
    dialog->UpdateAll();
    EXPECT_EQ(dialog->nGetRowCount(), 0);
    EXPECT_EQ(dialog->uiGetRefusal(CKanshakuCmdDialog::kButtonNum), 10647u);
    EXPECT_EQ(dialog->nGetHolderCount(), 1);
}

// However ranks move, the rows are exactly the officers whose rank differs from the opening one, never
// more than twice the 82 ranks; reset brings back every opening rank with an empty table.
TEST_F(KanshakuDialogTest, RowsNeverOutnumberTheChangedOfficers) {
    // 200 more serving officers in city 0.
    for (int32_t p = 100; p < 300; ++p) {
        Officer(p, kDistrict, 0).Abilities(40 + p % 50, 40, 40, 40);
    }
    for (int32_t r = 1; r < 60; ++r) {
        Person(100 + r).Rank(r);
    }
    Rebuild();
    auto dialog = pDialog();
    std::vector<int32_t> opening(300, -1);
    for (int32_t p = 100; p < 300; ++p) {
        opening[static_cast<size_t>(p)] = pcPerson(p)->eGetRank();
    }
    EXPECT_GE(dialog->nGetCandidateCount(), 200);
    const auto differing = [&] {
        int32_t n = 0;
        for (int32_t q = 100; q < 300; ++q) {
            n += pcPerson(q)->eGetRank() != opening[static_cast<size_t>(q)] ? 1 : 0;
        }
        return n;
    };
    // Every holder loses his rank, then every rank goes to an officer who had none: 59 + 81 rows.
    dialog->DismissAll();
    for (int32_t r = 1; r < CRank::kRankNum; ++r) {
        dialog->SetNewRank(pcPerson(200 + r), pcRank(r));
    }
    EXPECT_EQ(dialog->nGetRowCount(), differing());
    EXPECT_EQ(dialog->nGetRowCount(), 59 + 81);
    uint32_t seed = 12345;
    for (int32_t step = 0; step < 3000; ++step) {
        seed = seed * 1103515245u + 12345u;
        const int32_t p = 100 + static_cast<int32_t>((seed >> 8) % 200);
        const int32_t r = static_cast<int32_t>((seed >> 20) % 83) - 1;
        // Only a free rank is given, as the buttons do.
        bool held = false;
        for (int32_t q = 100; q < 300 && r > 0; ++q) {
            held = held || pcPerson(q)->eGetRank() == r;
        }
        if (r == 0 || held) {
            continue;
        }
        dialog->SetNewRank(pcPerson(p), r < 0 ? nullptr : pcRank(r));
        ASSERT_EQ(dialog->nGetRowCount(), differing()) << "step " << step;
        ASSERT_LE(dialog->nGetRowCount(), 2 * CRank::kRankNum);
    }
    dialog->DismissAll();
    EXPECT_EQ(dialog->nGetHolderCount(), 0);
    dialog->Reset();
    EXPECT_EQ(dialog->nGetRowCount(), 0);
    for (int32_t q = 100; q < 300; ++q) {
        EXPECT_EQ(pcPerson(q)->eGetRank(), opening[static_cast<size_t>(q)]);
    }
}

// Automatic promotion hands the ranks down in rank order to the holders of a fitting kind; with
// nothing to move it is not pushable.
TEST_F(KanshakuDialogTest, AutomaticPromotionMovesHoldersUp) {
    // Rank r's kind is 1 + (r - 1) mod 3: 1 military, 2 civil, 3 both.
    Person(12).Rank(8);  // civil
    Person(13).Rank(7);  // military
    Person(14).Rank(9);  // both
    auto dialog = pDialog();
    dialog->UpdateAll();
    EXPECT_TRUE(dialog->isAutoPromoPushable());
    dialog->AutoPromotion();
    EXPECT_EQ(pcPerson(13)->eGetRank(), 1);  // the first military rank, to the first military holder
    EXPECT_EQ(pcPerson(12)->eGetRank(), 2);  // the first civil rank, passing over the military one
    EXPECT_EQ(pcPerson(14)->eGetRank(), 3);  // the first rank of both kinds
    EXPECT_EQ(dialog->nGetRowCount(), 3);
    EXPECT_FALSE(dialog->isAutoPromoPushable());
}

// Cancel and a wait ended by the pump (as at the program's end) leave every officer with his opening
// rank and commit nothing.
TEST_F(KanshakuDialogTest, EveryExitButDecideRestoresTheOpeningRanks) {
    Person(12).Rank(7);
    Person(13).Rank(8);
    Person(14).Rank(11);
    const std::vector<int32_t> opening = Ranks();
    m_Screen.Start(kRankGroups);
    // Automatic promotion, then B.
    int32_t rows = 0;
    m_Screen.EveryFrame([&] {
        if (auto* dialog = dynamic_cast<CKanshakuCmdDialog*>(g_WindowSystem.pGetModalView()); dialog != nullptr) {
            rows = std::max(rows, dialog->nGetRowCount());
        }
    });
    RunCommand("wait 2\npress A\nwait 2\npress B\nwait 2\n");
    EXPECT_EQ(rows, 3) << m_Screen.strLog();
    EXPECT_EQ(Ranks(), opening);
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    // Automatic promotion, then the wait ends from outside.
    bool previewed = false;
    m_Screen.EveryFrame([&] {
        if (auto* dialog = dynamic_cast<CKanshakuCmdDialog*>(g_WindowSystem.pGetModalView());
            dialog != nullptr && dialog->nGetRowCount() > 0) {
            previewed = true;
            CInpEvent::s_bCancel = 1;
        }
    });
    RunCommand("wait 2\npress A\nwait 6\n");
    m_Screen.EveryFrame(nullptr);
    EXPECT_TRUE(previewed);
    EXPECT_EQ(Ranks(), opening);
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
}

// The player's session: automatic promotion, one individual appointment from the rank and officer
// lists, a dismissal, then decide: the commit changes the ranks the table showed.
TEST_F(KanshakuDialogTest, APlayersSessionCommitsTheTable) {
    // Civil, military and both-kind ranks of grade 7.
    Person(12).Rank(38).Chuusei(70);
    Person(13).Rank(37).Chuusei(70);
    Person(14).Rank(39).Chuusei(70);
    m_Screen.Start(kRankGroups);
    std::string last;
    m_Screen.EveryFrame([&] {
        const CView* modal = g_WindowSystem.pGetModalView();
        std::string now = modal != nullptr ? screen_test::strClassOf(*modal) : "-";
        if (auto* dialog = dynamic_cast<const CKanshakuCmdDialog*>(modal); dialog != nullptr) {
            now += ": rows " + std::to_string(dialog->nGetRowCount()) + ", up " +
                   std::to_string(dialog->nGetPromotionCount()) + ", down " +
                   std::to_string(dialog->nGetDemotionCount()) + ", page " + (dialog->strGetKeyGuide() + 2);
        }
        if (now != last) {
            m_Screen.Note(now);
            last = now;
        }
    });
    const std::vector<int32_t> before = Ranks();
    RunCommand(m_strScript);
    m_Screen.EveryFrame(nullptr);
    m_Screen.Note(strTold());
    m_Screen.Note(strJournal());
    const std::vector<int32_t> after = Ranks();
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i] != before[i]) {
            m_Screen.Note("officer " + std::to_string(kOfficers[i]) + ": rank " + std::to_string(before[i]) + " -> " +
                          std::to_string(after[i]) + ", loyalty " +
                          std::to_string(pcPerson(kOfficers[i])->nGetChuuseiBase()));
        }
    }
    EXPECT_TRUE(text_golden::MatchesGolden(strGolden("kanshaku_session"), m_Screen.strLog()));
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The dialog after an automatic promotion and a withdrawal, through the gl backend: the six buttons,
// the counts, the headings and the table's four rows with their arrows.
TEST_F(KanshakuDialogTest, ThePicture) {
    CCommandGlScreen screen;
    screen.Start();
    {
        std::unique_ptr<CKanshakuCmdDialog> dialog = pPromotedAndWithdrawn(screen.pHeap());
        EXPECT_EQ(dialog->nGetRowCount(), 4);
        EXPECT_TRUE(picture_golden::MatchesGolden("kanshaku_dialog", screen.Picture()));
        dialog->EnterCancelButton();
        dialog->Close();
        EXPECT_EQ(pcPerson(14)->eGetRank(), 39);
    }
    screen.Stop();
}

// The same dialog in the player's set: every plate and button holds a place of its own (the
// promotions' count beside the demotions', the buttons right of the caption plate, the headings above
// the table), and each row's arrow before the new rank is a mark the row shows round, not a plate.
TEST_F(KanshakuDialogTest, ThePlayersDialogKeepsItsPlatesApartAndMarksTheRowsWithArrows) {
    using meeting_areas::SNamedArea;
    CPlayerGlScreen screen;
    screen.Start();
    {
        std::unique_ptr<CKanshakuCmdDialog> dialog = pPromotedAndWithdrawn(screen.pHeap());
        ASSERT_EQ(dialog->nGetRowCount(), 4);
        std::vector<SNamedArea> areas;
        for (int32_t v = 0; v < CKanshakuCmdDialog::kViewNum; ++v) {
            ASSERT_NE(dialog->pcGetView(v), nullptr) << v;
            areas.push_back({"view " + std::to_string(v), rgOnScreen(*dialog->pcGetView(v))});
        }
        for (int32_t b = 0; b < CKanshakuCmdDialog::kButtonNum; ++b) {
            ASSERT_NE(dialog->pcGetButton(b), nullptr) << b;
            areas.push_back({"button " + std::to_string(b), rgOnScreen(*dialog->pcGetButton(b))});
        }
        ASSERT_NE(dialog->pcGetTable(), nullptr);
        const CREGION table = rgOnScreen(*dialog->pcGetTable());
        areas.push_back({"table", table});
        ASSERT_NE(dialog->pcGetKeyGuide(), nullptr);
        const CREGION guide = dialog->pcGetKeyGuide()->rcGetArea();
        const CNPOINT base = dialog->ptGetAreaPosAbs();
        areas.push_back({"key guide", CREGION(base.x + guide.x, base.y + guide.y, guide.width, guide.height)});
        EXPECT_EQ(meeting_areas::MeetingPairs(areas), std::vector<std::string>{});
        // Each row's arrow (20 x 20 at 206, 5 in the row): its corner shows the row's ground (as a
        // pixel left of it does), its middle the mark.
        const plat::SGx2Frame frame = screen.Frame();
        const auto pixel = [&frame](int32_t x, int32_t y) {
            const uint8_t* p = &frame.Pixels[(static_cast<size_t>(y) * frame.uiWidth + static_cast<size_t>(x)) * 4];
            return uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
        };
        for (int32_t row = 0; row < 4; ++row) {
            const int32_t x = table.x + 206;
            const int32_t y = table.y + 30 * row + 5;
            EXPECT_EQ(pixel(x, y), pixel(x - 3, y)) << "row " << row << ": the arrow's corner hides the row";
            EXPECT_NE(pixel(x + 10, y + 10), pixel(x - 3, y)) << "row " << row << ": no arrow in the middle";
        }
        EXPECT_TRUE(picture_golden::MatchesGolden("kanshaku_dialog_player", screen.Picture()));
        dialog->EnterCancelButton();
        dialog->Close();
    }
    screen.Stop();
}

// The appointment's officer list (after a rank is chosen) opens on the command set with the
// appointment's related tab first.
TEST_F(KanshakuDialogTest, TheAppointmentsOfficerListOpensWithItsColumns) {
    Person(12).Rank(38).Chuusei(70);
    Person(13).Rank(37).Chuusei(70);
    m_Screen.Start(kRankGroups);
    static int32_t s_nRankLists = 0;
    s_nRankLists = 0;
    officer_list_tabs::rSeen() = officer_list_tabs::SSeen{};
    list_run_log::SetListAnswer([](const list_run_log::SListCall& call, int32_t* result) {
        if (call.eKind == static_cast<EDataKind>(78)) {
            return officer_list_tabs::bSee(call, result);
        }
        // The rank lists open on the rank catalogue's feature set, its columns shown.
        EXPECT_EQ(call.pTabs, SParamRank::pGetTabSet(SParamRank::kTabSetFeature));
        // The first rank list takes its first rank that may be chosen; the second ends the appointment.
        int32_t row = -1;
        for (uint32_t i = 0; s_nRankLists == 0 && row < 0 && i < call.uiCount; ++i) {
            row = call.pRows[i].isSelectable() ? static_cast<int32_t>(i) : -1;
        }
        ++s_nRankLists;
        *result = list_run_log::nAnswerList(call, row);
        return true;
    });
    {
        std::unique_ptr<CKanshakuCmdDialog> dialog = pOpened(m_Screen.pHeap());
        dialog->Appointment();
        dialog->EnterCancelButton();
        dialog->Close();
    }
    list_run_log::SetListAnswer(nullptr);
    EXPECT_GE(s_nRankLists, 2);
    EXPECT_TRUE(officer_list_tabs::bOnRelatedTab(officer_list_tabs::rSeen(), 23));
    SParamPerson::ResetTabSets();
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The dismissal's officer list opens on the command set with the dismissal's related tab first.
TEST_F(KanshakuDialogTest, TheDismissalListOpensWithItsColumns) {
    m_Screen.Start(kRankGroups);
    {
        const EPerson offered[] = {static_cast<EPerson>(12), static_cast<EPerson>(13)};
        CKanshakuKaininDialog dialog;
        dialog.SetPerson(offered, 2);
        SQuorDialogParam param = MakeParam(m_Screen.pHeap(), 512, 449, 19);
        dialog.Initialize(param);
        dialog.m_dwButtonFlags |= CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.Open();
        const officer_list_tabs::SSeen seen = officer_list_tabs::Seen([&] { dialog.ShowInfoList(); });
        EXPECT_TRUE(officer_list_tabs::bOnRelatedTab(seen, 24));
        dialog.Close();
    }
    SParamPerson::ResetTabSets();
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_Screen.uiHeapBefore());
}

// The dismissal dialog takes as many officers as a rank record holds, 1,500, without passing its rows.
TEST_F(KanshakuDialogTest, TheDismissalDialogHoldsAllItIsOffered) {
    std::vector<EPerson> offered;
    for (int32_t i = 0; i < 1600; ++i) {
        offered.push_back(static_cast<EPerson>(kOfficers[i % 8]));
    }
    auto dialog = std::make_unique<CKanshakuKaininDialog>();
    dialog->SetPerson(offered.data(), 1600);
    EXPECT_EQ(dialog->nGetOfferedCount(), CKanshakuKaininDialog::kPersonMax);
    dialog->SwitchAllSelect();
    int32_t chosen = 0;
    const EPerson* list = dialog->pGetChoicePerson(chosen);
    EXPECT_EQ(chosen, CKanshakuKaininDialog::kPersonMax);
    EXPECT_EQ(list[chosen - 1], offered[static_cast<size_t>(CKanshakuKaininDialog::kPersonMax - 1)]);
    EXPECT_STREQ(dialog->strGetKeyGuide(), "\x87\x60\x88\xea\x97\x97 \x87\x64\x91\x53\x89\xf0\x8f\x9c");
}

}  // namespace kanshaku_dialog_test
