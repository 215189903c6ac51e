// The card acquisition dialog on the screen: no decide before a direction is chosen and none while the
// presentation runs, no cancel at all, the chosen tile's way to the centre, the cards dealt and
// opened, the end by itself; the decide buttons on the bottom plate; the rank stars (none on stage 0);
// its key guides; everything it made given back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gamedata/campaign_stage.h"
#include "gamedata/game_data.h"
#include "modes/campaign/campaign_card_get_cmd_dialog.h"
#include "modes/campaign/campaign_data.h"
#include "platform/kernel/os_time.h"
#include "rules/realm_fixture.h"
#include "text/msg_args.h"
#include "support/campaign_data_scope.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_info.h"
#include "ui/panes/card_get_direction_view.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/nar_button.h"

namespace campaign_card_get_test {

using D = CCampaignCardGetCmdDialog;

class CCardScreen : public modal_script_fixture::ModalScriptFixture {
public:
    void TestBody() override {}
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    ovra::IMemoryAllocator* pHeap() { return &m_Heap; }
    uint32_t uiHeapUsed() const { return m_Heap.GetUsedSize(); }
    using ModalScriptFixture::Run;
    using ModalScriptFixture::m_EveryFrame;
    using ModalScriptFixture::m_nBudget;
};

class CampaignCardGetTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        CRealmTest::SetUp();
        g_GameData.cGetCampaignStageElement()->Bind();
        for (uint32_t s = 0; s < 3; ++s) {
            g_GameData.cGetCampaignStageElement()->pGetRecord(s)->Set<SCampaignStageSaveData::kGrade>(3);
        }
        m_Campaign.emplace(false);
        for (const int32_t p : {20, 21, 22}) {
            Person(p).Name("Ka", "Do").Abilities(50, 50, 50, 50);
        }
        m_Screen.Start();
        m_uiHeapBefore = m_Screen.uiHeapUsed();
    }
    void TearDown() override
    {
        m_Screen.Stop();
        m_Campaign.reset();
        CRealmTest::TearDown();
    }
    static D* Dialog() { return dynamic_cast<D*>(g_WindowSystem.pGetModalView()); }
    static SStrategyCampaignCardGetCmdParam Cards(int32_t stage)
    {
        SStrategyCampaignCardGetCmdParam param;
        param.bPreset = 1;
        param.eStage = static_cast<ECampaignStage>(stage);
        param.nCount = 3;
        param.aePerson[0] = static_cast<EPerson>(20);
        param.aePerson[1] = static_cast<EPerson>(21);
        param.aePerson[2] = static_cast<EPerson>(22);
        return param;
    }

    std::optional<CCampaignDataScope> m_Campaign;
    CCardScreen m_Screen;
    uint32_t m_uiHeapBefore = 0;
};

// Decide and cancel do nothing before a direction is chosen; the third tile chosen and decided runs the
// states in order (no state 8) to the cards, whose two confirms open them; the dialog then ends by
// itself with its decide. Stage 2 of rank 3 shows three stars. Once the other tiles have faded, the chosen tile stands at the centre. The decide button is
// centred on the bottom plate, and the presentation's own decide stands on it.
TEST_F(CampaignCardGetTest, TheDirectionLeadsToTheCardsAndTheDialogEndsByItself)
{
    std::string states;
    int32_t last = -1;
    int32_t stars = -1;
    bool pushableBefore = true;
    bool centred = false;
    bool othersFaded = false;
    m_Screen.m_nBudget = 400;
    m_Screen.m_EveryFrame = [&] {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(33));
        D* dialog = Dialog();
        if (dialog == nullptr) {
            return;
        }
        if (dialog->nGetState() != last) {
            last = dialog->nGetState();
            states += std::to_string(last) + " ";
            // Between the move and the picture's fade the chosen tile waits at the centre, the others
            // faded out.
            if (last == 4) {
                const CQuorNarButton* chosen = dialog->pcGetDirection(2);
                centred = chosen != nullptr && chosen->isVisible() && chosen->rcGetArea().x == D::kCentre.x &&
                          chosen->rcGetArea().y == D::kCentre.y;
                othersFaded = true;
                for (const int32_t i : {0, 1, 3}) {
                    const CQuorNarButton* tile = dialog->pcGetDirection(i);
                    othersFaded = othersFaded && tile != nullptr && tile->pcGetBaseSprite() != nullptr &&
                                  tile->pcGetBaseSprite()->byGetAlpha() == 0;
                }
            }
        }
        // The player confirms the presentation whenever it waits for him.
        CCardGetDirectionView* view = dialog->pcGetView();
        if (view != nullptr && (view->nGetState() == 4 || view->nGetState() == 8)) {
            view->EnterDecideButton();
        }
    };
    const bool decided = m_Screen.Run("wait 300\n", [&] {
        return D::bRun(m_Screen.pHeap(), m_Screen.pHeap(), Cards(2));
    }, {{3, [&] {
        D* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        stars = dialog->nGetStarsShown();
        EXPECT_NE(dialog->pcGetTitlePlate(), nullptr);
        EXPECT_NE(dialog->pcGetDifficulty(), nullptr);
        ASSERT_NE(dialog->pcGetDirectionGroup(), nullptr);
        EXPECT_EQ(dialog->pcGetDirectionGroup()->GetNum(), D::kDirectionNum);
        EXPECT_EQ(dialog->pcGetDirectionGroup()->pcGetSelected(), nullptr);
        pushableBefore = dialog->pcGetDecide()->isPushable() != 0;
        for (int32_t i = 0; i < D::kDirectionNum; ++i) {
            const CQuorNarButton* tile = dialog->pcGetDirection(i);
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->rcGetArea().x, D::rgGetDirection(i).x);
        }
        // The decide button centred on the bottom plate of the dialog's view, and the presentation's
        // own decide over it.
        // The tiles' group lies over the whole of the dialog's view.
        const CNPOINT inner = dialog->pcGetDirectionGroup()->ptGetAreaPosAbs();
        const CNPOINT decide = dialog->pcGetDecide()->ptGetAreaPosAbs();
        EXPECT_EQ(decide.x - inner.x, (1024 - dialog->pcGetDecide()->rcGetArea().width) / 2);
        EXPECT_EQ(decide.y - inner.y, 425);
        ASSERT_NE(dialog->pcGetView(), nullptr);
        ASSERT_NE(dialog->pcGetView()->pcGetDecide(), nullptr);
        const CNPOINT shown = dialog->pcGetView()->pcGetDecide()->ptGetAreaPosAbs();
        EXPECT_EQ(shown.x, decide.x);
        EXPECT_EQ(shown.y, decide.y);
        dialog->EnterCancelButton();
        dialog->EnterDecideButton();
        EXPECT_EQ(dialog->nGetState(), 0);
        SEventRecord push{};
        push.nType = SEventRecord::kTypePush;
        push.uiId = D::kButtonIdFirst + 2;
        CView* focus = g_WindowSystem.pGetFocusView();
        dialog->EventHandle(push);
        EXPECT_EQ(dialog->nGetChosen(), 2);
        EXPECT_EQ(dialog->pcGetDirectionGroup()->pcGetSelected(), dialog->pcGetDirection(2));
        EXPECT_NE(dialog->pcGetDecide()->isPushable(), 0);
        // The focus stays where the player put it: the pad goes down to the decide button.
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), focus);
        // The decide button of kind 6, its label and its sound.
        EXPECT_STREQ(dialog->pcGetDecide()->pszGetString(), CQuorDialog::pszDecideText(static_cast<CQuorDialog::E_DECIDEBTN>(6)));
        SEventRecord decidePush{};
        decidePush.nType = SEventRecord::kTypePush;
        decidePush.uiId = dialog->pcGetDecide()->uiGetId();
        dialog->EventHandle(decidePush);
        EXPECT_EQ(dialog->nGetState(), 1);
        // The group still sees the events once the presentation runs; the chosen tile stays.
        push.uiId = D::kButtonIdFirst + 0;
        dialog->EventHandle(push);
        EXPECT_EQ(dialog->pcGetDirectionGroup()->pcGetSelected(), dialog->pcGetDirection(0));
        EXPECT_EQ(dialog->nGetChosen(), 2);
        dialog->EnterCancelButton();
    }}});
    m_Screen.m_EveryFrame = nullptr;
    EXPECT_TRUE(decided);
    EXPECT_FALSE(pushableBefore);
    EXPECT_TRUE(centred);
    EXPECT_TRUE(othersFaded);
    EXPECT_EQ(stars, 3);
    // State 10 ends the dialog in the frame it is reached.
    EXPECT_EQ(states, "0 1 2 3 4 5 6 7 9 ");
    // The cards' portraits stay in the portrait cache; everything else is given back.
    if (quorframebuffer* faces = GetQuorFrameBuffer()) {
        faces->ClearKaoCach(static_cast<enDiffSize>(quorframebuffer::kClearAll));
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
}

// The key guide names no B, since B never leaves the dialog: the dialog shows its own guide while it
// waits for a direction and another once its cards are open, in that order, and B (the pad's, through
// the dialog) changes nothing in either.
TEST_F(CampaignCardGetTest, ItsKeyGuidesLeaveOutTheBThatDoesNothing)
{
    std::vector<uint32_t> guides;
    std::vector<std::string> afterB;
    uint32_t seen = 0;
    bool backInOpenCards = false;
    m_Screen.m_nBudget = 400;
    m_Screen.m_EveryFrame = [&] {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(33));
        for (; const SCreatedMessage* m = pGetCreatedMessage(seen); ++seen) {
            const uint32_t n = m->args.uiGetMessageNumber();
            if (n >= 7115 && n <= 7330) {
                guides.push_back(n);
            }
        }
        D* dialog = Dialog();
        CCardGetDirectionView* view = dialog != nullptr ? dialog->pcGetView() : nullptr;
        if (view == nullptr) {
            return;
        }
        // The open cards wait a frame for the dialog to see them (and switch its guide), then B, then the
        // confirm.
        if (view->nGetState() == 8 && !backInOpenCards) {
            backInOpenCards = true;
            return;
        }
        if (view->nGetState() == 8) {
            dialog->on_rd_up(nullptr);
            afterB.push_back(std::to_string(dialog->nGetState()) + " " + std::to_string(view->nGetState()) +
                             (Dialog() == dialog ? " open" : " gone"));
        }
        if (view->nGetState() == 4 || view->nGetState() == 8) {
            view->EnterDecideButton();
        }
    };
    ClearCreatedMessages();
    const bool decided = m_Screen.Run("wait 300\n", [&] {
        return D::bRun(m_Screen.pHeap(), m_Screen.pHeap(), Cards(2));
    }, {{3, [&] {
        D* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        dialog->on_rd_up(nullptr);
        afterB.push_back(std::to_string(dialog->nGetState()) + (Dialog() == dialog ? " open" : " gone"));
        SEventRecord push{};
        push.nType = SEventRecord::kTypePush;
        push.uiId = D::kButtonIdFirst + 1;
        dialog->EventHandle(push);
        dialog->EnterDecideButton();
    }}});
    m_Screen.m_EveryFrame = nullptr;
    EXPECT_TRUE(decided);
    EXPECT_EQ(guides, (std::vector<uint32_t>{D::kKeyGuideChoose, D::kKeyGuideCards}));
    EXPECT_EQ(afterB, (std::vector<std::string>{"0 open", "9 8 open"}));
    if (quorframebuffer* faces = GetQuorFrameBuffer()) {
        faces->ClearKaoCach(static_cast<enDiffSize>(quorframebuffer::kClearAll));
    }
    EXPECT_EQ(m_Screen.uiHeapUsed(), m_uiHeapBefore);
}

// Closing releases the dialog's focus frame, which would otherwise stay with the frame's callbacks
// until the dialog is destroyed.
TEST_F(CampaignCardGetTest, CloseReleasesTheFocus)
{
    D dialog;
    SQuorDialogParam frame = D::MakeFrame(m_Screen.pHeap());
    dialog.Initialize(frame);
    dialog.m_dwButtonFlags |= CQuorDialog::kDecide;
    dialog.SetParam(Cards(1));
    dialog.Open();
    dialog.InitializeFocus(const_cast<CQuorNarButton*>(dialog.pcGetDirection(0)), nullptr, 1);
    ASSERT_NE(dialog.pcGetFocusCallback(), nullptr);
    dialog.Close();
    EXPECT_EQ(dialog.pcGetFocusCallback(), nullptr);
    if (quorframebuffer* faces = GetQuorFrameBuffer()) {
        faces->ClearKaoCach(static_cast<enDiffSize>(quorframebuffer::kClearAll));
    }
}

// Stage 0 shows no stars whatever its rank.
TEST_F(CampaignCardGetTest, StageZeroShowsNoStars)
{
    int32_t stars = -1;
    m_Screen.Run("wait 10\n", [&] { return D::bRun(m_Screen.pHeap(), m_Screen.pHeap(), Cards(0)); },
                 {{3, [&] {
                     stars = Dialog()->nGetStarsShown();
                     CInpEvent::s_bCancel = 1;
                 }}});
    EXPECT_EQ(stars, 0);
    if (quorframebuffer* faces = GetQuorFrameBuffer()) {
        faces->ClearKaoCach(static_cast<enDiffSize>(quorframebuffer::kClearAll));
    }
}

}  // namespace campaign_card_get_test
