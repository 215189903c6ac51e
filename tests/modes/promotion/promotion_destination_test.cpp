// The expedition's destination dialog on the gl backend: the six province buttons in their two rows,
// composed from their pictures (a button whose province has no picture keeps none and still takes a
// push), the pad over the wrapping grid from the upper left, a refused and an agreed destination with
// the officer's question, the shortcuts, everything the dialog made given back; the whole start played
// by input, the officer going to the chosen province; the dialog over the farewell's background as a
// picture golden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batteki_life_fixture.h"
#include "support/keeping_heap.h"
#include "promotion_parts_support.h"
#include "content_builder/sample_promotion_pictures.h"
#include "gamedata/stand_in_journal.h"
#include "modes/promotion/batteki_bg.h"
#include "modes/promotion/batteki_expedition_dialog.h"
#include "modes/promotion/batteki_expedition_start.h"
#include "modes/promotion/batteki_turn.h"
#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "scripted_run.h"
#include "text/mes_win.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"

namespace promotion_test {

namespace {

constexpr int32_t kPictureGroup = 282;

// The gl screen with the farewell's background still and the groups the dialog loads: the sample's buttons and frames (not its cursor
// frame, whose filled middle would cover the buttons' pictures), its separator (50), its promotion
// groups (the button frame, 245, and the dialog frame, 65) and archives of the test's own for the
// province pictures (282: provinces 0..4; province 5 has none); the pad.
class CDestinationGlScreen : public widget_gl_fixture::WidgetGlFixture {
public:
    void TestBody() override {}
    void Start() {
        WidgetGlFixture::SetUp();
        m_Resources[content_builder::kPromotionStillFarewell] =
            content_builder::PromotionStillPixels(content_builder::kPromotionStillFarewell);
        WritePromotionParts(m_Resources);
        StartScreen({22, 23, 24, 26, 38, 50, 53, 79, 83, 225, 226, 227, 228, 229, 235, 293, 295},
                    {{kPictureGroup, 1854, 1534, 1538, std::vector<content_builder::SIdCodedPartSize>(5, {77, 35})}});
        vpad_script::Clear();
        vpad_script::SetConnected(true);
        ASSERT_TRUE(CCafePadManager::bInitInstance());
        batteki::SetAllocator(&m_Heap);
    }
    void Stop() {
        batteki::SetAllocator(nullptr);
        g_WindowSystem.SetFocusView(nullptr, 1);
        CCafePadManager::TermInstance();
        vpad_script::Clear();
        WidgetGlFixture::TearDown();
    }
    ovra::IMemoryAllocator* pHeap() { return &m_Heap; }
    uint32_t uiHeapUsed() const { return m_Heap.GetUsedSize(); }
    static plat::SGx2Frame Picture() {
        Frame();
        return HalfSize(Frame());
    }
};

// A push of province's button as its group sends it.
void Push(CBattekiExpeditionStartStartCmdDialog& dialog, int32_t province) {
    SEventRecord record{};
    record.nType = SEventRecord::kTypePush;
    record.uiId = dialog.pcGetButton(province)->uiGetId();
    dialog.EventHandle(record);
}

}  // namespace

class CBattekiDestinationTest : public CBattekiLifeTest {
protected:
    void SetUp() override {
        CBattekiLifeTest::SetUp();
        for (uint32_t k = 0; k < 3; ++k) {
            pcLife()->SetTraining(k, static_cast<int32_t>(k) + 1);
        }
        m_Screen.Start();
    }
    void TearDown() override {
        m_Screen.Stop();
        CBattekiLifeTest::TearDown();
    }
    CDestinationGlScreen m_Screen;
};

TEST_F(CBattekiDestinationTest, SixProvincesOnAWrappingGridAndTheOfficersQuestion) {
    const uint32_t before = m_Screen.uiHeapUsed();
    {
        // The farewell's background behind the dialog, as the start puts it up.
        ASSERT_TRUE(batteki::rGetEventBg().bPut(content_builder::kPromotionStillFarewell));
        CBattekiExpeditionStartStartCmdDialog dialog;
        dialog.Setup(m_Screen.pHeap(), pcPlayer());
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        ASSERT_NE(dialog.pcGetSprite(), nullptr);
        // Provinces 0..2 from the right in the upper row, 3..5 in the lower; province 5 has no picture
        // and so no state pictures, yet it is there to be pushed.
        for (int32_t p = 0; p < CBattekiExpeditionStartStartCmdDialog::kProvinceNum; ++p) {
            const CExpeditionSelectButton* button = dialog.pcGetButton(p);
            ASSERT_NE(button, nullptr) << p;
            const CREGION area = button->rcGetArea();
            EXPECT_EQ(area.x, CBattekiExpeditionStartStartCmdDialog::ptButton(p).x) << p;
            EXPECT_EQ(area.y, p < 3 ? 16 : 252) << p;
            EXPECT_EQ(area.width, CExpeditionSelectButton::kWidth);
            EXPECT_EQ(area.height, CExpeditionSelectButton::kHeight);
            EXPECT_EQ(button->isPictured(), p != 5) << p;
            EXPECT_TRUE(button->isPushable()) << p;
        }
        EXPECT_LT(dialog.pcGetButton(2)->rcGetArea().x, dialog.pcGetButton(1)->rcGetArea().x);
        EXPECT_LT(dialog.pcGetButton(1)->rcGetArea().x, dialog.pcGetButton(0)->rcGetArea().x);
        ASSERT_NE(dialog.pcGetDecide(), nullptr);
        EXPECT_FALSE(dialog.pcGetDecide()->isPushable());
        EXPECT_FALSE(dialog.pcGetDecide()->isVisible());

        // The pad: from the upper left, left wraps to the upper right, up and down reach the other row.
        std::vector<int32_t> walk{dialog.nGetFocusedProvince()};
        for (const E_PADINFODIR dir : {PADINFODIR_LEFT, PADINFODIR_LEFT, PADINFODIR_DOWN, PADINFODIR_RIGHT,
                                       PADINFODIR_RIGHT, PADINFODIR_DOWN, PADINFODIR_UP, PADINFODIR_UP}) {
            dialog.ChangeFocus(dir, 0);
            walk.push_back(dialog.nGetFocusedProvince());
        }
        EXPECT_EQ(walk, (std::vector<int32_t>{2, 0, 1, 4, 3, 5, 2, 5, 2}));

        // ZL: the information window on the sovereign's city, the focus given back.
        CView* focus = g_WindowSystem.pGetFocusView();
        EXPECT_EQ(nPressZl(dialog), 0);
        EXPECT_EQ(g_CityInfoSeen.nRuns, 1);
        EXPECT_EQ(g_CityInfoSeen.nCity, kCity);
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), focus);
        ExpectTheDialogsFogHeldAroundTheWindow(Darkening());
        // The stick pressed left: the officer's sheet between sounds 2 and 3.
        g_StandInJournal.Clear();
        mes_win_reader::SetActive(true);
        EXPECT_EQ(dialog.on_rl_up(nullptr), 0);
        mes_win_reader::SetActive(false);
        std::vector<std::string> calls;
        for (uint32_t i = 0; i < g_StandInJournal.uiGetCount(); ++i) {
            const SStandInCall* call = g_StandInJournal.pGetCall(i);
            const std::string name = call->pszName;
            if (name == "sndmgrPlaySE" || name == "CBattekiResultDialog::DoModal") {
                calls.push_back(name + " " + std::to_string(call->anArg[0]));
            }
        }
        EXPECT_EQ(calls, (std::vector<std::string>{"sndmgrPlaySE 2", "CBattekiResultDialog::DoModal 2",
                                                   "sndmgrPlaySE 3"}));
        EXPECT_TRUE(picture_golden::MatchesGolden(QUOR_PROMOTION_GOLDEN_DIR, "expedition_destination",
                                                  m_Screen.Picture()));

        // A destination refused at the question stays the destination and the dialog goes on; the
        // one agreed to decides with the officer's and the ruler's words.
        mes_transcript::Clear();
        yes_no_script::PushAnswer(false);
        Push(dialog, 3);
        EXPECT_EQ(dialog.eGetDestination(), 3);
        EXPECT_EQ(dialog.nGetResult(), 0);
        yes_no_script::PushAnswer(true);
        Push(dialog, 5);
        EXPECT_EQ(dialog.nGetResult(), 1);
        SBattekiExpeditionStartStartCmdParam param;
        EXPECT_TRUE(dialog.bGetParam(param));
        EXPECT_EQ(param.eProvince, 5);
        EXPECT_EQ(Transcript(), (std::vector<std::string>{"question -1 #11222 p0=750 = no",
                                                          "question -1 #11222 p0=750 = yes",
                                                          "speech 750 #11223 p0=750 p1=5",
                                                          "speech 5 #11224 p0=5 p1=750"}));
        dialog.Close();
        dialog.bRemoveFromManager();
        batteki::rGetEventBg().Take();
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), before);
}

// Closing the dialog gives every button's state pictures back once and touches none of them after:
// the pictures handed to a button are given back by the button itself.
TEST_F(CBattekiDestinationTest, ClosingGivesTheStatePicturesBackWithoutTouchingThemAfter) {
    const uint32_t before = m_Screen.uiHeapUsed();
    CKeepingHeap heap(*m_Screen.pHeap());
    {
        ASSERT_TRUE(batteki::rGetEventBg().bPut(content_builder::kPromotionStillFarewell));
        CBattekiExpeditionStartStartCmdDialog dialog;
        dialog.Setup(&heap, pcPlayer());
        ASSERT_TRUE(dialog.bAddToManager());
        dialog.Open();
        ASSERT_NE(dialog.pcGetButton(0), nullptr);
        ASSERT_TRUE(dialog.pcGetButton(0)->isPictured());
        dialog.Close();
        EXPECT_GT(heap.uiKept(), 0u);
        EXPECT_EQ(heap.uiWrittenAfterFree(), 0u);
        dialog.bRemoveFromManager();
        batteki::rGetEventBg().Take();
    }
    EXPECT_EQ(heap.uiWrittenAfterFree(), 0u);
    heap.ReleaseKept();
    EXPECT_EQ(m_Screen.uiHeapUsed(), before);
}

// The start played by input: the farewell, the dialog from the upper left, down and right to
// province 4, its push agreed to; the officer goes to province 4's one city and the start is
// chronicled with it.
TEST_F(CBattekiDestinationTest, TheStartPlayedByInputSendsTheOfficer) {
    AddCity(3, 0);
    g_GameData.cGetCityElement()->pGetRecord(3)->Set<SCitySaveData::kProvince>(4);
    yes_no_script::PushAnswer(true);
    CNotesHeard notes;
    const uint32_t before = m_Screen.uiHeapUsed();
    CScriptedRun run("wait 2\npress DOWN\nwait 2\npress RIGHT\nwait 2\npress A\n", 300);
    run([&] {
        StartBattekiExpedition(pcPlayer());
        return 0;
    });
    EXPECT_EQ(pcLife()->nGetStartTurn(), g_GameData.nGetCurrentTurn());
    EXPECT_EQ(pcOfficer()->eGetLocationCity(), 3);
    EXPECT_EQ(Messages(), (std::vector<int32_t>{11211, 11212, 11222, 11223, 11224}));
    EXPECT_EQ(notes.m_Lines, (std::vector<std::string>{"batteki expedition start officer=750 province=4"}));
    EXPECT_EQ(m_Screen.uiHeapUsed(), before);
}

}  // namespace promotion_test
