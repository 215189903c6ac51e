// The help dialog: where it opens for a topic (list, return row, key-guide line, page indicator), the
// history ring and its bounds, scripted runs on the stepped frames (a heading opened and left with the
// cursor back on its row; the explanation paged by the shoulder buttons, a link followed from the list
// and the help closed by the cancel key, everything given back), the explanation list scrolling its
// owner, and a hovered link followed only while its text is shown.
#include "text/help_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "help_messages.h"
#include "support/content_messages.h"
#include "support/screen/meeting_areas.h"
#include "text/help_ctrl.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/quor_str_button.h"

namespace help_dlg_test {

// Topic 285 is explained by message 20289, with two links and enough lines for two pages.
std::string Source()
{
    std::string source = "section 1\nmessage 7150: at the contents\nmessage 7204: X contents\nsection 4\n";
    source += "message 20289: battle {link 1}first link{/link} and {link 2}second{/link}";
    for (int32_t i = 0; i < 20; ++i) {
        source += "\\nline";
    }
    return source + "\n";
}

class HelpDlgTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        m_Messages.Start(Source());
        m_uiHeapBefore = m_Heap.GetUsedSize();
    }
    void TearDown() override
    {
        m_Messages.Stop();
        ModalScriptFixture::TearDown();
    }

    // Opens help as the help command does, without the modal wait; its parameters.
    SQuorDialogParam OpenHelp(CHelpDlg& help)
    {
        SQuorDialogParam param = CHelpDlg::MakeParam(&m_Heap);
        help.Initialize(param);
        help.Open();
        return param;
    }
    static CHelpDlg* Help() { return dynamic_cast<CHelpDlg*>(g_WindowSystem.pGetModalView()); }
    static std::vector<uint32_t> Rows(const CHelpDlg& help)
    {
        std::vector<uint32_t> rows;
        for (int32_t i = 0; i < help.nGetIndexRowCount(); ++i) {
            rows.push_back(help.rGetIndexRow(i).dwWord3);
        }
        return rows;
    }
    static std::vector<uint32_t> Children(int32_t node)
    {
        EHelpId children[HELP_ID_NUM];
        const int32_t n = nGetHelpChildren(node, children, HELP_ID_NUM);
        return std::vector<uint32_t>(children, children + n);
    }

    help_messages::CHelpMessages m_Messages;
    SScrollSpriteRenderBaseData m_aRows[CHelpDlg::kExpRowMax] = {};
};

TEST_F(HelpDlgTest, ItOpensOnTheTopicsListOrItsLinks)
{
    const std::vector<uint32_t> links = {static_cast<uint32_t>(eGetHelpLinkTarget(1)),
                                         static_cast<uint32_t>(eGetHelpLinkTarget(2))};
    const struct {
        int32_t nTopic;
        int32_t nGroup, nCurrent;
        std::vector<uint32_t> rows;
        uint32_t uiGuide;
        const char* pszPage;
    } cases[] = {
        {0, 0, 0, Children(0), 7150, "\x87\x5F   1/1"},
        {600, 0, 0, Children(0), 7150, "\x87\x5F   1/1"},
        {285, 250, 285, links, 7204, "\x87\x5F   1/2"},
        {4, 1, 4, Children(1), 7204, "\x87\x5F   1/1"},
    };
    ASSERT_EQ(Children(0).size(), 10u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nTopic);
        bool seen = false;
        const Action look = [&] {
            CHelpDlg* help = Help();
            ASSERT_NE(help, nullptr);
            seen = true;
            EXPECT_EQ(help->eGetGroup(), c.nGroup);
            EXPECT_EQ(help->eGetTopic(), c.nCurrent);
            EXPECT_EQ(Rows(*help), c.rows);
            EXPECT_EQ(help->uiGetKeyGuideMessage(), c.uiGuide);
            EXPECT_STREQ(help->pszGetPageText(), c.pszPage);
            EXPECT_EQ(help->nGetLogCount(), 1);
            EXPECT_EQ(help->pcGetIndexList()->uiGetCursor(), 0u);
            EXPECT_EQ(g_WindowSystem.pGetFocusView(), help->pcGetIndexList());
            EXPECT_NE(pcGetVersionSprite(), nullptr);
            EXPECT_EQ(CView::bNoStickEmulate, 0);
            ASSERT_NE(help->pcGetImage(CHelpDlg::kExpImage), nullptr);
        };
        CView::bNoStickEmulate = 1;
        Run("wait 3\npress B\nwait 2\n", [&] {
            CHelpCtrl::DoCommand(&m_Heap, static_cast<EHelpId>(c.nTopic), nullptr, 0);
            return 0;
        }, {{2, look}});
        EXPECT_TRUE(seen);
        EXPECT_EQ(CView::bNoStickEmulate, 1);
        EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
        EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
    }
    CView::bNoStickEmulate = 0;
    // X at the contents: sound 5 and not handled.
    CHelpDlg root(static_cast<EHelpId>(0));
    EXPECT_EQ(root.on_ru_up(nullptr), 0);
    EXPECT_EQ(Sounds().back(), 5);
}

// The content's guides name the keys as the dialog answers them: B steps back to the topic before
// (and leaves only where there is none), minus closes the dialog, and away from the contents X (the
// upper face button) takes the dialog to them; Y does nothing in the dialog.
TEST_F(HelpDlgTest, TheGuidesNameTheKeysAsTheDialogAnswersThem)
{
    namespace key_mark = content_messages::key_mark;
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    for (const uint32_t number : {7150u, 7204u}) {
        const CMsgArgs guide(number);
        const std::string shown = content.strShown(&guide);
        EXPECT_NE(shown.find(std::string(key_mark::kB) + "Back"), std::string::npos) << number << ": " << shown;
        EXPECT_NE(shown.find(std::string(key_mark::kMinus) + "Close"), std::string::npos) << number << ": " << shown;
        EXPECT_EQ(shown.find(key_mark::kY), std::string::npos) << number << ": " << shown;
        EXPECT_EQ(shown.find(std::string(key_mark::kX) + "Contents") != std::string::npos, number == 7204u)
            << number << ": " << shown;
    }
    CHelpDlg help(static_cast<EHelpId>(4));
    OpenHelp(help);
    ASSERT_EQ(help.uiGetKeyGuideMessage(), 7204u);
    EXPECT_EQ(help.on_ru_up(nullptr), 1);
    EXPECT_EQ(help.eGetTopic(), 0);
    EXPECT_EQ(help.uiGetKeyGuideMessage(), 7150u);
    help.Close();
}

// Every piece stands where the dialog view places it on the screen: the previous topic's row and the
// index list in the index frame, the row above the list without touching it, the title in its plate,
// the page indicator and the explanation's surface in the dialog's frame.
TEST_F(HelpDlgTest, EveryPieceStandsInItsFrameOnTheScreen)
{
    using meeting_areas::rgOnScreen;
    CHelpDlg help(static_cast<EHelpId>(285));
    OpenHelp(help);
    ASSERT_NE(help.pcGetPrevRow(), nullptr);
    ASSERT_NE(help.pcGetTitle(), nullptr);
    ASSERT_NE(help.pcGetPageGuide(), nullptr);
    for (int32_t i = 0; i < CHelpDlg::kImageCount; ++i) {
        ASSERT_NE(help.pcGetImage(i), nullptr) << i;
    }
    const CREGION frame = rgOnScreen(*help.pcGetImage(0));
    const CREGION index = rgOnScreen(*help.pcGetImage(4));
    const CREGION plate = rgOnScreen(*help.pcGetImage(1));
    const CREGION prevRow = rgOnScreen(*help.pcGetPrevRow());
    const CREGION list = rgOnScreen(*help.pcGetIndexList());
    const struct {
        const char* pszInner;
        CREGION rgInner;
        const char* pszOuter;
        CREGION rgOuter;
    } cases[] = {
        {"the previous topic's row", prevRow, "the index frame", index},
        {"the index list", list, "the index frame", index},
        {"the title", rgOnScreen(*help.pcGetTitle()), "the title plate", plate},
        {"the page indicator", rgOnScreen(*help.pcGetPageGuide()), "the dialog's frame", frame},
        {"the explanation", rgOnScreen(*help.pcGetImage(CHelpDlg::kExpImage)), "the dialog's frame", frame},
    };
    for (const auto& c : cases) {
        const CREGION& in = c.rgInner;
        const CREGION& out = c.rgOuter;
        EXPECT_TRUE(in.x >= out.x && in.y >= out.y && in.x + in.width <= out.x + out.width &&
                    in.y + in.height <= out.y + out.height)
            << c.pszInner << " " << meeting_areas::strRegion(in) << " out of " << c.pszOuter << " "
            << meeting_areas::strRegion(out);
    }
    EXPECT_EQ(meeting_areas::MeetingPairs({{"the previous topic's row", prevRow}, {"the index list", list}}),
              std::vector<std::string>{});
    help.Close();
}

// The history keeps the last 200 moves (the opening one is lost after 200 more); steps back stop at the
// oldest, and a move after steps back drops the moves ahead of it.
TEST_F(HelpDlgTest, TheHistoryKeepsTheLastTwoHundredMoves)
{
    const struct {
        int32_t nMoves, nBack;
        int32_t nCount, nPosition, nOldestTopic;
        bool bCanPrev, bCanNext;
    } cases[] = {
        {0, 0, 1, 0, 3, false, false},
        {5, 2, 6, 3, 3, true, true},
        {199, 0, 200, 199, 3, true, false},
        {200, 0, 200, 199, 0, true, false},
        {250, 300, 200, 0, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nMoves);
        CHelpDlg help(static_cast<EHelpId>(3));
        EXPECT_EQ(help.eGetGroup(), 2);
        SQuorDialogParam param = CHelpDlg::MakeParam(&m_Heap);
        help.Initialize(param);
        SEventRecord contents{};
        contents.nType = SEventRecord::kTypePush;
        contents.uiId = param.uiDialogId + CHelpDlg::kContentsId;
        for (int32_t k = 0; k < c.nMoves; ++k) {
            help.EventHandle(contents);
        }
        for (int32_t k = 0; k < c.nBack; ++k) {
            help.PrevBacklog();
        }
        EXPECT_EQ(help.nGetLogCount(), c.nCount);
        EXPECT_EQ(help.nGetLogPosition(), c.nPosition);
        EXPECT_EQ(help.rGetLog(0).eTopic, c.nOldestTopic);
        EXPECT_EQ(help.CanPrevBacklog(), c.bCanPrev);
        EXPECT_EQ(help.CanNextBacklog(), c.bCanNext);
        if (c.nBack > 0) {
            help.EventHandle(contents);
            EXPECT_EQ(help.nGetLogCount(), c.nPosition + 2);
            EXPECT_FALSE(help.CanNextBacklog());
        }
    }
}

// From the contents: down and A open the second row heading (return row first, its kana headings
// after); B comes back with the cursor on the row that was left; B at the opening move closes.
TEST_F(HelpDlgTest, AHeadingIsOpenedAndLeftWithTheCursorBackOnItsRow)
{
    const uint32_t second = Children(0)[1];
    std::vector<std::string> seen;
    const auto note = [&](const char* what) {
        return [&, what] {
            const CHelpDlg* help = Help();
            ASSERT_NE(help, nullptr);
            std::string line = std::string(what) + " group " + std::to_string(help->eGetGroup()) + " topic " +
                               std::to_string(help->eGetTopic()) + " log " + std::to_string(help->nGetLogPosition()) +
                               "/" + std::to_string(help->nGetLogCount()) + " cursor " +
                               std::to_string(help->pcGetIndexList()->uiGetCursor()) + " rows";
            for (uint32_t row : Rows(*help)) {
                line += " " + std::to_string(row);
            }
            seen.push_back(line);
        };
    };
    std::string heading = "opened group " + std::to_string(second) + " topic " + std::to_string(second) +
                          " log 1/2 cursor 0 rows " + std::to_string(kHelpReturnRow);
    for (uint32_t row : Children(static_cast<int32_t>(second))) {
        heading += " " + std::to_string(row);
    }
    std::string contents = " rows";
    for (uint32_t row : Children(0)) {
        contents += " " + std::to_string(row);
    }
    Run("wait 2\npress DOWN\nwait 3\npress A\nwait 3\npress B\nwait 3\npress B\nwait 2\n", [&] {
        CHelpCtrl::DoCommand(&m_Heap, static_cast<EHelpId>(0), nullptr, 0);
        return 0;
    }, {{13, note("opened")}, {17, note("back")}});
    EXPECT_EQ(seen, (std::vector<std::string>{heading, "back group 0 topic 0 log 0/2 cursor 1" + contents}));
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// On a topic with links: R pages the explanation down once (sound 2) and no further, L back up; A on
// the first link row shows the linked topic as a new move; B steps back onto the link's row, and B
// at the opening move closes.
TEST_F(HelpDlgTest, TheExplanationPagesAndALinkIsFollowedFromTheList)
{
    const int32_t target = eGetHelpLinkTarget(1);
    std::vector<std::string> seen;
    const auto note = [&](const char* what) {
        return [&, what] {
            const CHelpDlg* help = Help();
            ASSERT_NE(help, nullptr);
            seen.push_back(std::string(what) + " topic " + std::to_string(help->eGetTopic()) + " log " +
                           std::to_string(help->nGetLogPosition()) + "/" + std::to_string(help->nGetLogCount()) +
                           " offset " + std::to_string(help->rGetLinkText().nGetScrollOffset()) + " page " +
                           std::string(help->pszGetPageText() + 2) + " cursor " +
                           std::to_string(help->pcGetIndexList()->uiGetCursor()));
        };
    };
    Run("wait 2\npress R\nwait 2\npress R\nwait 2\npress L\nwait 2\npress A\nwait 3\npress B\nwait 3\n"
        "press B\nwait 2\n",
        [&] {
            CHelpCtrl::DoCommand(&m_Heap, static_cast<EHelpId>(285), nullptr, 0);
            return 0;
        },
        {{6, note("down")}, {10, note("again")}, {14, note("up")}, {19, note("link")}, {24, note("back")}});
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "down topic 285 log 0/1 offset 288 page    2/2 cursor 0",
                        "again topic 285 log 0/1 offset 288 page    2/2 cursor 0",
                        "up topic 285 log 0/1 offset 0 page    1/2 cursor 0",
                        "link topic " + std::to_string(target) + " log 1/2 offset 0 page    1/1 cursor 0",
                        "back topic 285 log 0/2 offset 0 page    1/2 cursor 0",
                    }));
    std::vector<int32_t> sounds = Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 2), 2);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// The explanation list scrolls its owner's explanation to its top line, 24 pixels a line; choosing
// the row of the current topic again records no move.
TEST_F(HelpDlgTest, TheExplanationListScrollsItsOwnerAndTheCurrentRowIsNoMove)
{
    CHelpDlg help(static_cast<EHelpId>(285));
    const SQuorDialogParam param = OpenHelp(help);
    ASSERT_GT(help.nGetExpRowCount(), 20);
    {
        SScrollViewData data{static_cast<uint32_t>(CHelpDlg::kExpRowMax), kHelpExpLineRegion, m_aRows};
        CRenderScrollSpriteHelpExp renderer;
        renderer.Create(&m_Heap);
        CScrollViewHelpExp list(&help);
        list.Create(0x3000, 0x80001, CREGION(396, 60, 524, 288), data, &renderer, nullptr, &m_Heap);
        list.ChangeParam(static_cast<uint32_t>(help.nGetExpRowCount()), 3, 0);
        list.Render(1);
        EXPECT_EQ(help.rGetLinkText().nGetScrollOffset(), 3 * 24);
        EXPECT_STREQ(help.pszGetPageText(), "\x87\x5F   1/2");
        list.ChangeParam(static_cast<uint32_t>(help.nGetExpRowCount()), 12, 0);
        list.Render(1);
        EXPECT_EQ(help.rGetLinkText().nGetScrollOffset(), 12 * 24);
        EXPECT_STREQ(help.pszGetPageText(), "\x87\x5F   2/2");
        list.Destroy();
        renderer.Destroy();
    }
    // The index list's first row is the first link; choosing it moves, choosing it again does not.
    SEventRecord choose{};
    choose.nType = SEventRecord::kTypePush;
    choose.uiId = param.uiDialogId + CHelpDlg::kIndexListId;
    help.pcGetIndexList()->SetSelectedIndex(0);
    help.EventHandle(choose);
    EXPECT_EQ(help.eGetTopic(), eGetHelpLinkTarget(1));
    EXPECT_EQ(help.nGetLogCount(), 2);
    help.pcGetIndexList()->SetSelectedIndex(static_cast<int32_t>(CScrollView::kNone));
    help.EventHandle(choose);
    EXPECT_EQ(help.nGetLogCount(), 2);
    // The linked topic has no explanation: the list shows its heading's children, its own row among them.
    int32_t row = 0;
    while (row < help.nGetIndexRowCount() && help.rGetIndexRow(row).dwWord3 != static_cast<uint32_t>(help.eGetTopic())) {
        ++row;
    }
    ASSERT_LT(row, help.nGetIndexRowCount());
    help.pcGetIndexList()->SetSelectedIndex(row);
    help.EventHandle(choose);
    EXPECT_EQ(help.eGetTopic(), eGetHelpLinkTarget(1));
    EXPECT_EQ(help.nGetLogCount(), 2);
    help.Close();
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// A pointer over a link hovers it and the follow command opens its target; a hovered link does not
// outlive its explanation: after a move the follow command finds nothing to follow.
TEST_F(HelpDlgTest, AHoveredLinkIsFollowedOnlyWhileItsTextIsShown)
{
    for (const bool moveFirst : {false, true}) {
        SCOPED_TRACE(moveFirst);
        CHelpDlg help(static_cast<EHelpId>(285));
        const SQuorDialogParam param = OpenHelp(help);
        const CLinkTextNode* link = nullptr;
        for (uint32_t i = 0; i < help.rGetLinkText().uiGetNodeCount() && link == nullptr; ++i) {
            const CLinkTextNode* node = help.rGetLinkText().pcGetNode(i);
            link = node->eGetType() == CLinkTextNode::TYPE_LINK ? node : nullptr;
        }
        ASSERT_NE(link, nullptr);
        SEventRecord move{};
        move.nType = SEventRecord::kTypeMouseMove;
        move.rgRegion = CREGION(link->rcGetRegion().x + 2, link->rcGetRegion().y + 2, 0, 0);
        help.EventHandle(move);
        EXPECT_EQ(help.pcGetHovered(), link);
        SEventRecord push{};
        push.nType = SEventRecord::kTypePush;
        if (moveFirst) {
            push.uiId = param.uiDialogId + CHelpDlg::kContentsId;
            help.EventHandle(push);
            EXPECT_EQ(help.pcGetHovered(), nullptr);
        }
        const int32_t moves = help.nGetLogCount();
        push.uiId = param.uiDialogId + CHelpDlg::kFollowLinkId;
        help.EventHandle(push);
        EXPECT_EQ(help.eGetTopic(), moveFirst ? 0 : eGetHelpLinkTarget(1));
        EXPECT_EQ(help.nGetLogCount(), moveFirst ? moves : moves + 1);
        help.Close();
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// A step back to a long heading list puts the cursor on the row left and shows the last page of rows
// when that row is near the end: the kana heading 4's 16 topics after the return row, row 15 left, rows 8 to 16
// shown.
TEST_F(HelpDlgTest, AStepBackShowsTheRowLeftNearTheEndOfALongList)
{
    CHelpDlg help(static_cast<EHelpId>(0));
    const SQuorDialogParam param = OpenHelp(help);
    SEventRecord choose{};
    choose.nType = SEventRecord::kTypePush;
    choose.uiId = param.uiDialogId + CHelpDlg::kIndexListId;
    const auto chooseValue = [&](uint32_t value) {
        const std::vector<uint32_t> rows = Rows(help);
        const auto at = std::find(rows.begin(), rows.end(), value);
        ASSERT_NE(at, rows.end()) << value;
        help.pcGetIndexList()->SetSelectedIndex(static_cast<int32_t>(at - rows.begin()));
        help.EventHandle(choose);
    };
    chooseValue(1);
    chooseValue(4);
    ASSERT_EQ(help.nGetIndexRowCount(), 17);
    EXPECT_EQ(help.rGetIndexRow(0).dwWord3, kHelpReturnRow);
    const uint32_t left = help.rGetIndexRow(15).dwWord3;
    chooseValue(left);
    EXPECT_EQ(help.eGetTopic(), static_cast<int32_t>(left));
    help.on_rd_up(nullptr);
    EXPECT_EQ(help.eGetGroup(), 4);
    EXPECT_EQ(help.eGetTopic(), 4);
    EXPECT_EQ(help.pcGetIndexList()->uiGetCursor(), 15u);
    EXPECT_EQ(help.pcGetIndexList()->uiGetTopLine(), 8u);
    help.Close();
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// The contents, back and forward buttons follow what the history allows, and the pointer over the
// back or forward button shows its tool-tip at the button; the contents button has none.
TEST_F(HelpDlgTest, TheStringButtonsFollowTheHistoryAndShowTheirToolTips)
{
    CHelpDlg help(static_cast<EHelpId>(285));
    const SQuorDialogParam param = OpenHelp(help);
    help.CreateStrButton();
    const auto pushable = [&] {
        std::vector<bool> states;
        for (int32_t i = 0; i < CHelpDlg::kButtonCount; ++i) {
            const CQuorStrButton* button = help.pcGetButton(i);
            EXPECT_NE(button, nullptr);
            if (button != nullptr) {
                EXPECT_EQ(button->uiGetId(), param.uiDialogId + CHelpDlg::kContentsId + static_cast<uint32_t>(i));
                states.push_back((button->dwGetFlag() & CButton::kFlagPushable) != 0);
            }
        }
        return states;
    };
    help.UpdateUI(0);
    EXPECT_EQ(pushable(), (std::vector<bool>{true, false, false}));
    SEventRecord push{};
    push.nType = SEventRecord::kTypePush;
    push.uiId = param.uiDialogId + CHelpDlg::kContentsId;
    help.EventHandle(push);
    EXPECT_EQ(help.eGetTopic(), 0);
    EXPECT_EQ(pushable(), (std::vector<bool>{false, true, false}));
    push.uiId = param.uiDialogId + CHelpDlg::kBackId;
    help.EventHandle(push);
    EXPECT_EQ(help.eGetTopic(), 285);
    EXPECT_EQ(pushable(), (std::vector<bool>{true, false, true}));

    const struct {
        uint32_t uiButton;
        const char* pszText;  // null: no tool-tip
    } cases[] = {{0, nullptr}, {1, "\x96\xDF\x82\xE9"}, {2, "\x90\x69\x82\xDE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiButton);
        CBalloonInfo* balloon = pGetBalloonInfo();
        balloon->Hide();
        SEventRecord move{};
        move.nType = SEventRecord::kTypeMouseMove;
        move.uiId = param.uiDialogId + CHelpDlg::kContentsId + c.uiButton;
        help.EventHandle(move);
        EXPECT_EQ(balloon->isVisible(), c.pszText != nullptr);
        if (c.pszText != nullptr) {
            EXPECT_STREQ(balloon->pszGetString(), c.pszText);
            EXPECT_EQ(balloon->nGetType(), 31) << "shown as the balloon's text";
            const CQuorStrButton* button = help.pcGetButton(static_cast<int32_t>(c.uiButton));
            EXPECT_EQ(balloon->rcGetTargetRegion().x, button->ptGetAreaPosAbs().x);
            EXPECT_EQ(balloon->rcGetTargetRegion().width, 70);
        }
        balloon->Hide();
    }
    help.Close();
    EXPECT_EQ(help.pcGetButton(0), nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

}  // namespace help_dlg_test
