// The training cards on the gl backend: six cards in their grid (frame, title, entries by success
// rate, a skill already learned shown as such), the pad moving within a row and between the rows, a
// card refused and a card chosen with the officer's question, and everything the dialog made given
// back; the cards' texts as a transcript golden and the dialog as a picture golden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batteki_life_fixture.h"
#include "promotion_parts_support.h"
#include "gamedata/stand_in_journal.h"
#include "modes/promotion/batteki_training_select.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "shell/headless/sjis_text.h"
#include "support/text_golden.h"
#include "text/mes_win.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"

namespace promotion_test {

namespace {

// The gl screen with the groups the dialog and its cards load: the sample's buttons, frames, cursor
// frames and separator line (50), and its promotion groups: the card frame (245), the title bar (248)
// and the dialog's background (65).
class CCardsGlScreen : public widget_gl_fixture::WidgetGlFixture {
public:
    void TestBody() override {}
    void Start() {
        WidgetGlFixture::SetUp();
        WritePromotionParts(m_Resources);
        StartScreen({22, 23, 24, 26, 38, 50, 53, 79, 83, 225, 226, 227, 228, 229, 235, 276, 293, 295}, {});
    }
    void Stop() { WidgetGlFixture::TearDown(); }
    ovra::IMemoryAllocator* pHeap() { return &m_Heap; }
    uint32_t uiHeapUsed() const { return m_Heap.GetUsedSize(); }
    plat::SGx2Frame Picture() {
        Frame();
        return HalfSize(Frame());
    }
};

// A push of card i as its group sends it.
void Push(CSelectBattekiTrainingDialog& dialog, int32_t i) {
    SEventRecord record{};
    record.nType = SEventRecord::kTypePush;
    record.uiId = dialog.pcGetCard(i)->uiGetId();
    dialog.EventHandle(record);
}

int32_t nFocusedCard(const CSelectBattekiTrainingDialog& dialog) {
    for (int32_t i = 0; i < CSelectBattekiTrainingDialog::kCardNum; ++i) {
        if (dialog.pcGetCard(i) != nullptr && g_WindowSystem.pGetFocusView() == dialog.pcGetCard(i)) {
            return i;
        }
    }
    return -1;
}

}  // namespace

class CBattekiCardsTest : public CBattekiLifeTest {};

TEST_F(CBattekiCardsTest, SixCardsChosenWithTheOfficersQuestion) {
    // Two trainings of each group; a skill the officer has, one he lacks, rates in any order.
    PutTraining(0, 0, {{0, 3, -1, 40}, {1, 2, -1, 80}});
    PutTraining(1, 0, {{2, 4, -1, 55}, {3, 1, -1, 65}, {0, 1, -1, 10}});
    PutTraining(2, 1, {{4, 0, 5, 30}, {1, 3, -1, 70}});
    PutTraining(3, 1, {{4, 0, 6, 45}, {3, 2, -1, 90}, {2, 2, -1, 20}, {0, 2, -1, 5}});
    PutTraining(4, 2, {{3, 5, -1, 35}});
    PutTraining(5, 2, {{1, 4, -1, 60}, {4, 0, 7, 25}});
    Person(kOfficer).Skill(5, 1);
    for (const int32_t skill : {5, 6, 7}) {
        uint8_t* name = g_GameData.cGetSkillElement()->pGetRecord(static_cast<uint32_t>(skill))->pbyGet<SSkillSaveData::kName>();
        name[0] = 'S';
        name[1] = static_cast<uint8_t>('0' + skill);
    }
    CCardsGlScreen screen;
    screen.Start();
    const uint32_t before = screen.uiHeapUsed();
    {
        CSelectBattekiTrainingDialog dialog;
        dialog.Setup(screen.pHeap(), 0);
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        std::string text;
        std::vector<int32_t> trainings;
        for (int32_t i = 0; i < CSelectBattekiTrainingDialog::kCardNum; ++i) {
            const CBattekiTrainingButton* card = dialog.pcGetCard(i);
            ASSERT_NE(card, nullptr) << i;
            const CREGION area = card->rcGetArea();
            text += "card " + std::to_string(i) + " training " + std::to_string(card->eGetTraining()) + " at " +
                    std::to_string(area.x) + "," + std::to_string(area.y) + " " + std::to_string(area.width) + "x" +
                    std::to_string(area.height) + ":";
            for (uint32_t t = 0; t < card->uiGetTextNum(); ++t) {
                text += " [" + headless_text::strSjisToUtf8(card->strGetText(t)) + "]";
            }
            text += "\n";
            trainings.push_back(card->eGetTraining());
        }
        // The pad: right wraps within the row, down reaches the other row's card of the column.
        const std::pair<E_PADINFODIR, const char*> moves[] = {{PADINFODIR_RIGHT, "right"}, {PADINFODIR_RIGHT, "right"},
                                                             {PADINFODIR_RIGHT, "right"}, {PADINFODIR_DOWN, "down"},
                                                             {PADINFODIR_LEFT, "left"},   {PADINFODIR_UP, "up"}};
        text += "focus " + std::to_string(nFocusedCard(dialog));
        for (const auto& [dir, name] : moves) {
            dialog.ChangeFocus(dir, 0);
            text += std::string(", ") + name + " " + std::to_string(nFocusedCard(dialog));
        }
        text += "\n";
        EXPECT_TRUE(text_golden::MatchesGolden(QUOR_PROMOTION_GOLDEN_DIR "/training_cards.txt", text));

        // ZL: the information window on the sovereign's city, the focus taken meanwhile and given back.
        CView* focus = g_WindowSystem.pGetFocusView();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(nPressZl(dialog), 0);
        EXPECT_EQ(g_CityInfoSeen.nRuns, 1);
        EXPECT_EQ(g_CityInfoSeen.nCity, kCity);
        EXPECT_TRUE(g_CityInfoSeen.bFocusTaken);
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), focus);
        ExpectTheDialogsFogHeldAroundTheWindow(Darkening());

        // The stick pressed left: the officer's sheet (kind 2 of record 0) between sounds 2 and 3.
        g_StandInJournal.Clear();
        mes_win_reader::SetActive(true);
        EXPECT_EQ(dialog.on_rl_up(nullptr), 0);
        mes_win_reader::SetActive(false);
        std::vector<std::string> calls;
        for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
            const SStandInCall* call = g_StandInJournal.pGetCall(i);
            const std::string name = call->pszName;
            if (name == "sndmgrPlaySE" || name == "CBattekiResultDialog::DoModal") {
                calls.push_back(name + " " + std::to_string(call->anArg[0]) + " " + std::to_string(call->anArg[1]));
            }
        }
        EXPECT_EQ(calls, (std::vector<std::string>{"sndmgrPlaySE 2 0", "CBattekiResultDialog::DoModal 2 0",
                                                   "sndmgrPlaySE 3 0"}));
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PROMOTION_GOLDEN_DIR, "training_cards", screen.Picture()));

        // The decide button is hidden and refuses; a card refused at the question is not chosen, a card
        // agreed to decides with the officer's words.
        ASSERT_NE(dialog.pcGetDecide(), nullptr);
        EXPECT_FALSE(dialog.pcGetDecide()->isPushable());
        mes_transcript::Clear();
        yes_no_script::PushAnswer(false);
        Push(dialog, 1);
        EXPECT_EQ(dialog.GetParam().eTraining, -1);
        EXPECT_EQ(dialog.nGetResult(), 0);
        yes_no_script::PushAnswer(true);
        Push(dialog, 4);
        EXPECT_EQ(dialog.GetParam().eTraining, trainings[4]);
        EXPECT_EQ(dialog.nGetResult(), 1);
        EXPECT_EQ(Messages(), (std::vector<int32_t>{11144, 11144, 11145}));
        dialog.Close();
        dialog.bRemoveFromManager();
        CSelectBattekiTrainingCtrl::PostProcess(dialog.GetParam());
        EXPECT_EQ(pcLife()->eGetTraining(0), trainings[4]);
    }
    EXPECT_EQ(screen.uiHeapUsed(), before);
    screen.Stop();
}

}  // namespace promotion_test
