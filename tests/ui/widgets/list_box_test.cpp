// The list box: its creation data's range rules, the button states each mode and setting makes and
// where DrawBG places them, the chosen line kept with the selection, the decide state following the
// selection's limits and the checks, the narration, the key guide's rows and the settings word kept;
// then its input: cursor and column moves, the decisions by mode, cancel, decide, switch, sort and
// select all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/game_system_data.h"
#include "list_ctrl_fixture.h"
#include "shell/game_system.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/dialogs/quor_dialog.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/nar_button.h"

namespace {

using list_ctrl_fixture::ListCtrlFixture;

// A kind the list may switch to the map from.
constexpr uint32_t kCityKind = 28;

// The constructor corrects values that fall outside the list when the data is built, so the box
// can start from a top line and a chosen line that lie inside the list, or from 0.
TEST(ListBoxData, RangeRulesAndLineHeightDefault)
{
    // The first row of fields is what goes into the constructor and the want fields are what must
    // be stored. An index equal to the count is already outside: with 10 lines a top of 10 becomes
    // 0, while a chosen line of 9 is kept.
    struct Case {
        uint32_t count, top, height, chosen;
        uint32_t wantTop, wantHeight, wantChosen;
    };
    const Case cases[] = {
        {10, 3, 40, 5, 3, 40, 5},                 // inside the list: kept
        {10, 10, 0, 9, 0, 32, 9},                 // top at the count: 0; height 0: 32
        {10, 4, 32, 0xFFFFFFFFu, 4, 32, 0},       // chosen -1 (unsigned): 0
        {0, 0, 32, 0, 0, 32, 0},                  // an empty list
        {5, 0xFFFFFFFFu, 1, 5, 0, 1, 0},          // both beyond: 0
    };
    for (const Case& c : cases) {
        // The arguments run count, minimum, maximum, top line, first item, header offset, line
        // height, chosen line. The fixed values 1, 2, 7 and 9 differ from one another, so two
        // arguments stored in each other's field would show up in the checks below.
        const SListBoxData data(c.count, 1, 2, c.top, 7, 9, c.height, c.chosen);
        EXPECT_EQ(data.uiLineCount, c.count);
        EXPECT_EQ(data.uiMinSelect, 1u);
        EXPECT_EQ(data.uiMaxSelect, 2u);
        EXPECT_EQ(data.uiTopLine, c.wantTop) << c.count << " " << c.top;
        EXPECT_EQ(data.uiFirstItem, 7u);
        EXPECT_EQ(data.uiHeaderOffset, 9u);
        EXPECT_EQ(data.uiLineHeight, c.wantHeight);
        EXPECT_EQ(data.uiChosenLine, c.wantChosen) << c.count << " " << c.chosen;
    }
}

// Lets a test decide whether the box counts as a result list without needing a real result source
// behind it.
class CTestListBox : public CListBox {
public:
    using CListBox::CListBox;
    // Has to be set before Create, as MakeBox does, so that whatever is worked out during creation
    // already sees the test's answer.
    bool m_bResult = false;
    bool IsResultList() const override { return m_bResult; }
};

// Shared base of the box tests. It owns the boxes a test makes and clears the narration bar on
// both sides of a test, because the bar is reached through a global accessor and its texts would
// otherwise pass from one test to the next.
class ListBoxTest : public ListCtrlFixture {
protected:
    void SetUp() override
    {
        ListCtrlFixture::SetUp();
        Bar()->SetOneNarration(nullptr);
        Bar()->SetKeyGuide(nullptr);
        // The key guide test reads created messages by index from 0, so the list has to start
        // empty.
        ClearCreatedMessages();
    }
    void TearDown() override
    {
        // Boxes a test has already destroyed are still in the vector and get a second Destroy
        // here, so Destroy must stay harmless when repeated. A test that leaves early through an
        // ASSERT also relies on this loop for its cleanup.
        for (auto& box : m_Boxes) {
            box->Destroy();
        }
        // The boxes hold a pointer to m_Source and were created on m_Heap, so they go before the
        // base fixture takes its own state down.
        m_Boxes.clear();
        Bar()->SetOneNarration(nullptr);
        Bar()->SetKeyGuide(nullptr);
        // A box puts the bar up when it draws a key guide, so the bar is taken out of the manager
        // here rather than left up for the next test.
        Bar()->bRemoveFromManager();
        // Giving a box the focus marks the pointer as over a list.
        CListWindow::SetMouseOverList(0);
        ListCtrlFixture::TearDown();
    }
    static COneNarrationViewManager* Bar() { return pGetOneNarrationViewManager(); }

    // Makes a box over m_Source and returns a plain pointer that the fixture owns. The pointer
    // stays valid after Destroy and until TearDown, also when more boxes are made, since the
    // vector moves the unique_ptr and not the box. The line count and the limits are read from
    // m_Source at this call, so a test sets up the source and the control first.
    CTestListBox* MakeBox(ELBMode mode, ECancel cancel = CANCEL_CLOSE, int32_t drawCaption = 1, int32_t width = 1280,
                          bool result = false)
    {
        m_Boxes.push_back(std::make_unique<CTestListBox>(&m_Source));
        CTestListBox* box = m_Boxes.back().get();
        box->m_bResult = result;
        // Top line, first item and header offset start at 0 and lines are 32 high. The chosen line
        // is passed as 0xFFFFFFFF, which the data's range rule turns into 0.
        const SListBoxData data(m_Source.m_uiLines, m_Source.m_uiMinSelect, m_Source.m_uiMaxSelect, 0, 0, 0, 32,
                                0xFFFFFFFFu);
        // EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand
        // in a function that returns a pointer.
        EXPECT_TRUE(box->Create(&m_Heap, CREGION(0, 0, width, 720), CREGION(kListX, kListY, 620, 320), data, 0x1000,
                                mode, nullptr, cancel, drawCaption));
        return box;
    }
    // The case tables hold kinds as plain numbers; the cast to the enum is kept in this one place.
    void SetKind(uint32_t kind) { m_Ctrl.SetNowDataKindForTests(static_cast<EDataKind>(kind)); }

    // Owns the boxes for the whole test, including those already destroyed.
    std::vector<std::unique_ptr<CTestListBox>> m_Boxes;
};

// Which button states a box makes, by mode and the active control's settings.
TEST_F(ListBoxTest, ButtonStatesFollowModeAndSettings)
{
    // One row sets the mode, the cancel state and the control's settings, and lists the button
    // states that must exist afterwards.
    struct Case {
        const char* name;
        ELBMode mode;
        ECancel cancel;
        // How many list kinds are open. At 2 the single-choice mode also gets the decide state,
        // which it lacks at 1.
        int32_t level;
        // -1 means no third button; 0 is already a valid kind and makes one.
        int32_t third;
        bool checkBox;
        // The check-all pair needs room for more than one line: with check boxes and a maximum of
        // 3 both states are made, with a maximum of 1 neither is.
        uint32_t max;
        int32_t notAllCheck;
        int32_t kirikae;
        int32_t cityTech;
        // Indexed by EButtonState: decide, cancel, third, the two check-all states, switch, city
        // tech. A new state in the enum shifts these columns or lengthens them.
        bool want[CListBox::BTN_COUNT];
    };
    const Case cases[] = {
        {"single", LBMODE_NORMAL, CANCEL_CLOSE, 1, -1, false, 1, 0, 0, -1, {0, 1, 0, 0, 0, 0, 0}},
        {"no cancel", LBMODE_NORMAL, CANCEL_NONE, 1, -1, false, 1, 0, 0, -1, {0, 0, 0, 0, 0, 0, 0}},
        {"multi", LBMODE_MULTI, CANCEL_CLOSE, 1, -1, false, 3, 0, 0, -1, {1, 1, 0, 0, 0, 0, 0}},
        {"single decide", LBMODE_SINGLE_DECIDE, CANCEL_CLOSE, 1, -1, false, 1, 0, 0, -1, {1, 1, 0, 0, 0, 0, 0}},
        {"two kinds deep", LBMODE_NORMAL, CANCEL_CLOSE, 2, -1, false, 1, 0, 0, -1, {1, 1, 0, 0, 0, 0, 0}},
        {"third", LBMODE_NORMAL, CANCEL_CLOSE, 1, 0, false, 1, 0, 0, -1, {0, 1, 1, 0, 0, 0, 0}},
        {"check all", LBMODE_MULTI, CANCEL_CLOSE, 1, -1, true, 3, 0, 0, -1, {1, 1, 0, 1, 1, 0, 0}},
        {"check all, max 1", LBMODE_MULTI, CANCEL_CLOSE, 1, -1, true, 1, 0, 0, -1, {1, 1, 0, 0, 0, 0, 0}},
        {"check all refused", LBMODE_MULTI, CANCEL_CLOSE, 1, -1, true, 3, 1, 0, -1, {1, 1, 0, 0, 0, 0, 0}},
        {"switch", LBMODE_NORMAL, CANCEL_CLOSE, 1, -1, false, 1, 0, 1, -1, {0, 1, 0, 0, 0, 1, 0}},
        {"city tech", LBMODE_NORMAL, CANCEL_CLOSE, 1, -1, false, 1, 0, 0, 4, {0, 1, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        // The rows share one control, so it is initialized before the setters; otherwise a third
        // button or a switch flag from an earlier row would add states to the next one.
        m_Ctrl.Initialize();
        m_Ctrl.SetLevelForTests(c.level);
        m_Ctrl.SetThirdBtn(c.third);
        m_Ctrl.SetFlag(CListCtrl::FLAG_NOT_CREATE_ALL_CHECK, c.notAllCheck);
        m_Ctrl.SetFlag(CListCtrl::FLAG_KIRIKAE, c.kirikae);
        m_Ctrl.SetCityTechButton(static_cast<ECity>(c.cityTech));
        // The switchable kind is set for every row, so the switch state in the "switch" row comes
        // from the flag: the other rows have the same kind and do not get it.
        SetKind(kCityKind);
        m_Source.m_bCheckBox = c.checkBox;
        m_Source.m_uiMaxSelect = c.max;
        CListBox* box = MakeBox(c.mode, c.cancel);
        for (int32_t i = 0; i < CListBox::BTN_COUNT; ++i) {
            EXPECT_EQ(box->pcGetButtonState(static_cast<CListBox::EButtonState>(i)) != nullptr, c.want[i])
                << c.name << " state " << i;
        }
        EXPECT_EQ(box->isCancelEnabled(), c.cancel != CANCEL_NONE ? 1 : 0) << c.name;
        EXPECT_EQ(box->isClickChooses(), 1) << c.name;
        // Destroy must also drop the button states, so that a lookup afterwards gives null and not
        // a pointer to a button that is gone.
        box->Destroy();
        for (int32_t i = 0; i < CListBox::BTN_COUNT; ++i) {
            EXPECT_EQ(box->pcGetButtonState(static_cast<CListBox::EButtonState>(i)), nullptr) << c.name;
        }
    }
    // In the view mode a click on a line must not choose it, unlike in the modes of the table
    // above.
    EXPECT_EQ(MakeBox(LBMODE_VIEW)->isClickChooses(), 0);
}

// The buttons' places against the button base, with and without a third button, cancel and decide.
TEST_F(ListBoxTest, ButtonRegionsSitOnTheButtonBase)
{
    // decideX and cancelX are offsets from the left of the button base.
    struct Case {
        const char* name;
        ELBMode mode;
        ECancel cancel;
        int32_t third;
        int32_t decideX, cancelX;
    };
    // Buttons sit 70 apart. Two stand at 107 and 177; one alone stands halfway between, at 142;
    // three stand at 72, 142 and 212. A region is worked out even for a button that is not made,
    // so the second row still expects cancel at 177 and the third row decide at 107.
    const Case cases[] = {
        {"decide and cancel", LBMODE_MULTI, CANCEL_CLOSE, -1, 107, 177},
        {"decide, no cancel", LBMODE_MULTI, CANCEL_NONE, -1, 142, 177},
        {"cancel alone", LBMODE_NORMAL, CANCEL_CLOSE, -1, 107, 142},
        {"three buttons", LBMODE_MULTI, CANCEL_CLOSE, 0, 142, 212},
    };
    for (const Case& c : cases) {
        m_Ctrl.SetThirdBtn(c.third);
        CListBox* box = MakeBox(c.mode, c.cancel);
        // The band starts 42 above the list and is 50 higher than it, so it ends 8 below the
        // list's last pixel row: -42 + 370 = 328 against a list height of 320.
        const CREGION band(0, kListY - 42, 1280, 320 + 50);
        // The base comes from the dialog's own function, so the test pins the offsets inside the
        // base and follows the dialog if its base moves.
        const CREGION base = CQuorDialog::rgGetButtonBase(band, static_cast<CQuorDialog::E_CAPTION_TYPE>(1));
        EXPECT_EQ(box->rcGetRegion(CListBox::RGN_BUTTON_BASE), base) << c.name;
        EXPECT_EQ(box->rcGetRegion(CListBox::RGN_DECIDE), CREGION(base.x + c.decideX, base.y + 7, 140, 56)) << c.name;
        EXPECT_EQ(box->rcGetRegion(CListBox::RGN_CANCEL), CREGION(base.x + c.cancelX, base.y + 7, 140, 56)) << c.name;
        // The third button's place and the extra area do not depend on the row: they are checked
        // at the same offsets whether or not a third button exists.
        EXPECT_EQ(box->rcGetRegion(CListBox::RGN_THIRD), CREGION(base.x + 72, base.y + 7, 140, 56)) << c.name;
        EXPECT_EQ(box->rcGetRegion(CListBox::RGN_EXTRA), CREGION(base.x + 242, base.y + 15, 484, 40)) << c.name;
        EXPECT_EQ(box->rcGetRegion(CListBox::RGN_CAPTION_BASE),
                  CQuorDialog::rgGetCaptionBase(band, static_cast<CQuorDialog::E_CAPTION_TYPE>(1)))
            << c.name;
        box->Destroy();
    }
}

// The band follows the campaign training lists and the bonds list; a result list takes the result
// bases; a caption flag of 0 still computes every region.
TEST_F(ListBoxTest, BandAndCaptionRegionsByListKind)
{
    // captionType and buttonType are separate because they can differ: the training and bonds
    // lists take caption type 3 but keep button type 1, while a result list takes 2 for both.
    struct Case {
        const char* name;
        int32_t training;
        uint32_t kind;
        bool result;
        CREGION band;
        int32_t captionType, buttonType;
    };
    // The training band starts 132 above the list and the bonds band 195 above it, yet both end 19
    // below it: -132 + 471 = 339 and -195 + 534 = 339. Moving the top therefore means changing the
    // height by the same amount. The bonds row also has the training flag set, so the kind has to
    // win over the plain training band.
    const Case cases[] = {
        {"plain", 0, 0, false, CREGION(0, kListY - 42, 1280, 370), 1, 1},
        {"result", 0, CListBox::kKindResult, true, CREGION(0, kListY - 42, 1280, 370), 2, 2},
        {"training", 1, 0, false, CREGION(0, kListY - 132, 1280, 320 + 151), 3, 1},
        {"bonds", 1, CListBox::kKindBonds, false, CREGION(0, kListY - 195, 1280, 320 + 214), 3, 1},
    };
    for (const Case& c : cases) {
        // Flag and kind are written in each row, also when they are 0, because nothing else resets
        // the control between these rows.
        m_Ctrl.SetFlag(CListCtrl::FLAG_CAMPAIGN_IKUSEI, c.training);
        SetKind(c.kind);
        CListBox* box = MakeBox(LBMODE_NORMAL, CANCEL_CLOSE, 0, 1280, c.result);
        const CREGION captionBase =
            CQuorDialog::rgGetCaptionBase(c.band, static_cast<CQuorDialog::E_CAPTION_TYPE>(c.captionType));
        EXPECT_EQ(box->rcGetRegion(CListBox::RGN_CAPTION_BASE), captionBase) << c.name;
        EXPECT_EQ(box->rcGetRegion(CListBox::RGN_BUTTON_BASE),
                  CQuorDialog::rgGetButtonBase(c.band, static_cast<CQuorDialog::E_CAPTION_TYPE>(c.buttonType)))
            << c.name;
        // The caption text is centred over the width of 1280, which puts it at x = 524, and its y
        // follows the caption base, so it moves up with the taller bands.
        EXPECT_EQ(box->rcGetRegion(CListBox::RGN_CAPTION_TEXT), CREGION((1280 - 232) / 2, captionBase.y + 17, 232, 40))
            << c.name;
        box->Destroy();
    }
}

// The chosen line after creation and after the selection changes.
TEST_F(ListBoxTest, ChosenLineFollowsTheSelection)
{
    // wantInit is the chosen line right after Create and wantUpdate the one after UpdateSelect, as
    // the two follow different rules.
    struct Case {
        const char* name;
        uint32_t min;
        std::vector<int> selected;
        int32_t wantInit, wantUpdate;
    };
    const Case cases[] = {
        {"minimum 0, nothing selected", 0, {}, 0, 0},
        {"minimum 0, line 6 selected", 0, {6}, 0, 6},
        {"minimum 1, nothing selected", 1, {}, -1, -1},
        {"minimum 1, lines 4 and 2", 1, {4, 2}, 2, 2},
    };
    m_Source.m_uiMaxSelect = 5;
    for (const Case& c : cases) {
        // The rows count on SetLines leaving no line selected, so it has to come before the
        // SetSelect calls.
        m_Source.SetLines(40);
        m_Source.m_uiMinSelect = c.min;
        for (int line : c.selected) {
            m_Source.SetSelect(static_cast<uint32_t>(line), 1);
        }
        CListBox* box = MakeBox(LBMODE_MULTI);
        EXPECT_EQ(box->nGetChosenLine(), c.wantInit) << c.name;
        box->UpdateSelect();
        EXPECT_EQ(box->nGetChosenLine(), c.wantUpdate) << c.name;
        box->Destroy();
    }
}

// The check functions below are plain functions that cannot see a test's locals, so their answers
// live in globals. These outlast a test, which is why a test that changes them sets them back to 1
// at its end.
int32_t g_nDecideAnswer = 1;
int32_t g_nCancelAnswer = 1;
int32_t g_nThirdAnswer = 1;
int32_t DecideCheck(CListBox* /*box*/) { return g_nDecideAnswer; }
int32_t CancelCheck(CListBox* /*box*/) { return g_nCancelAnswer; }
int32_t ThirdCheck(CListBox* /*box*/) { return g_nThirdAnswer; }

// The decide state is pushable only inside [minimum, maximum] and while its check allows; cancel and
// third follow their checks.
TEST_F(ListBoxTest, ButtonStatesFollowLimitsAndChecks)
{
    struct Case {
        const char* name;
        uint32_t count;
        int32_t decide, cancel, third;
        bool wantDecide, wantCancel, wantThird;
    };
    // Both limits are inclusive: with a minimum of 2 and a maximum of 4, counts 2 and 4 allow the
    // decision and 1 and 5 do not. A refusing check blocks its own button alone; in the last row
    // decide stays pushable.
    const Case cases[] = {
        {"below the minimum", 1, 1, 1, 1, false, true, true},
        {"at the minimum", 2, 1, 1, 1, true, true, true},
        {"at the maximum", 4, 1, 1, 1, true, true, true},
        {"above the maximum", 5, 1, 1, 1, false, true, true},
        {"decide check refuses", 3, 0, 1, 1, false, true, true},
        {"cancel and third refuse", 3, 1, 0, 0, true, false, false},
    };
    // A third kind has to be set before the box is made, or BTN_THIRD would be null and the lookup
    // in the loop would dereference it.
    m_Ctrl.SetThirdBtn(2);
    m_Ctrl.SetCheckFuncs(DecideCheck, CancelCheck, ThirdCheck);
    m_Source.m_uiMinSelect = 2;
    m_Source.m_uiMaxSelect = 4;
    // One box serves all the rows, so the states must be worked out again from the source and the
    // checks at each UpdateButton, not once at creation.
    CListBox* box = MakeBox(LBMODE_MULTI);
    for (const Case& c : cases) {
        m_Source.SetLines(40);
        for (uint32_t line = 0; line < c.count; ++line) {
            // Selects straight in the source, past the box, which is how the row with 5 lines gets
            // above the maximum of 4.
            m_Source.SetSelect(line, 1);
        }
        g_nDecideAnswer = c.decide;
        g_nCancelAnswer = c.cancel;
        g_nThirdAnswer = c.third;
        box->UpdateButton();
        EXPECT_EQ(box->pcGetButtonState(CListBox::BTN_DECIDE)->isPushable(), c.wantDecide) << c.name;
        EXPECT_EQ(box->pcGetButtonState(CListBox::BTN_CANCEL)->isPushable(), c.wantCancel) << c.name;
        EXPECT_EQ(box->pcGetButtonState(CListBox::BTN_THIRD)->isPushable(), c.wantThird) << c.name;
    }
    g_nDecideAnswer = g_nCancelAnswer = g_nThirdAnswer = 1;
}

// An empty narration shows the selection-full message once the maximum is reached, else the enable
// message; a text given is shown as it is.
TEST_F(ListBoxTest, NarrationShowsSelectionFullOrEnableMessage)
{
    m_Ctrl.SetEnableMsg("Choose up to two.");
    m_Ctrl.SetSelMaxMsg("No more can be chosen.");
    m_Source.m_uiMaxSelect = 2;
    CListBox* box = MakeBox(LBMODE_MULTI);
    // Shown by the creation itself: no narration has been drawn by the test yet. The messages and
    // the maximum therefore have to be set before MakeBox.
    EXPECT_STREQ(Bar()->pszGetOneNarration(), "Choose up to two.");
    m_Source.SetSelect(3, 1);
    m_Source.SetSelect(5, 1);
    // Two selected lines equal the maximum of 2. UpdateSelect redraws the narration, so a change
    // made directly in the source shows once it has run.
    box->UpdateSelect();
    EXPECT_STREQ(Bar()->pszGetOneNarration(), "No more can be chosen.");
    box->DrawNarration("Own text");
    EXPECT_STREQ(Bar()->pszGetOneNarration(), "Own text");
    // Without a selection-full message the enable message stands also at the maximum.
    m_Ctrl.SetSelMaxMsg(nullptr);
    box->DrawNarration("");
    EXPECT_STREQ(Bar()->pszGetOneNarration(), "Choose up to two.");
}

// An empty key guide keeps the one shown; the bar is put up at the box's priority.
TEST_F(ListBoxTest, EmptyKeyGuideKeepsThePreviousOne)
{
    ASSERT_TRUE(Bar()->Create(&m_Heap));
    CListBox* box = MakeBox(LBMODE_NORMAL);
    // Making the box may already have put the bar up, so it is taken down first; being in the
    // manager below then proves that DrawKeyGuide did it.
    Bar()->bRemoveFromManager();
    box->DrawKeyGuide("A: choose");
    EXPECT_TRUE(Bar()->isInManager());
    EXPECT_EQ(Bar()->GetPriority(), CListBox::kBarPriority);
    EXPECT_STREQ(Bar()->pszGetKeyGuide(), "A: choose");
    box->DrawKeyGuide("");
    EXPECT_STREQ(Bar()->pszGetKeyGuide(), "A: choose");
    box->Destroy();
    Bar()->Destroy();
}

// The key guide's message by the list's situation, first match first.
TEST_F(ListBoxTest, KeyGuideMessageBySituation)
{
    // want is the message number, picked by the first situation that fits; the fields before it
    // describe the situation.
    struct Case {
        const char* name;
        ELBMode mode;
        uint32_t kind;
        int32_t costLimit, notAllCheck, third, kirikae, training, hatsudou, heavy;
        bool checkBox;
        uint32_t min, max, selected;
        uint32_t want;
    };
    // Several rows set more than one condition on purpose to pin the order. The first has the cost
    // limit, third kind 1, the switch flag and check boxes together and still gives 7268; "jump"
    // and "single decide" have check boxes on and keep their own message. The "view, minimum 1,
    // activation" row shows that the view messages need a minimum of 0: with 1 it falls through to
    // 7253.
    const Case cases[] = {
        {"no opener kind", LBMODE_MULTI, CListBox::kKindNoOpener, 1, 0, 1, 1, 0, 0, 0, true, 0, 3, 0, 7268},
        {"cost, multi, no all check", LBMODE_MULTI, 0, 1, 1, -1, 0, 0, 0, 0, false, 0, 3, 0, 7262},
        {"cost, multi", LBMODE_MULTI, 0, 1, 0, -1, 0, 0, 0, 0, false, 0, 3, 0, 7261},
        {"cost, single", LBMODE_NORMAL, 0, 1, 0, -1, 0, 0, 0, 0, false, 0, 3, 0, 7146},
        {"third 1, below", LBMODE_MULTI, 0, 0, 0, 1, 0, 0, 0, 0, false, 0, 3, 1, 7140},
        {"third 1, full", LBMODE_MULTI, 0, 0, 0, 1, 0, 0, 0, 0, false, 0, 3, 3, 7141},
        {"switch, jump", LBMODE_JUMP, kCityKind, 0, 0, 0, 1, 0, 0, 0, true, 0, 3, 0, 7128},
        {"switch, check, below", LBMODE_MULTI, kCityKind, 0, 0, 0, 1, 0, 0, 0, true, 0, 3, 2, 7133},
        {"switch, check, full", LBMODE_MULTI, kCityKind, 0, 0, 0, 1, 0, 0, 0, true, 0, 3, 3, 7134},
        {"switch, city tech", LBMODE_NORMAL, CListBox::kKindCityTech, 0, 0, -1, 1, 0, 0, 0, false, 0, 1, 0, 7128},
        {"switch", LBMODE_NORMAL, kCityKind, 0, 0, -1, 1, 0, 0, 0, false, 0, 1, 0, 7130},
        {"jump, online cards", LBMODE_JUMP, CListBox::kKindOnlineCard, 0, 0, -1, 0, 0, 0, 0, false, 0, 1, 0, 7129},
        {"jump", LBMODE_JUMP, 0, 0, 0, -1, 0, 0, 0, 0, true, 0, 1, 0, 7281},
        {"single decide", LBMODE_SINGLE_DECIDE, 0, 0, 0, -1, 0, 0, 0, 0, true, 0, 1, 0, 7188},
        {"buildings, below", LBMODE_MULTI, CListBox::kKindBuilding, 0, 0, -1, 0, 0, 0, 0, true, 0, 3, 0, 7248},
        {"buildings, full", LBMODE_MULTI, CListBox::kKindBuilding, 0, 0, -1, 0, 0, 0, 0, true, 0, 3, 3, 7249},
        {"check, no all check", LBMODE_MULTI, 0, 0, 1, -1, 0, 0, 0, 0, true, 0, 3, 3, 7176},
        {"check, below", LBMODE_MULTI, 0, 0, 0, -1, 0, 0, 0, 0, true, 0, 3, 1, 7131},
        {"check, full", LBMODE_MULTI, 0, 0, 0, -1, 0, 0, 0, 0, true, 0, 3, 3, 7132},
        // With the heavy check-all the target is what select-all reaches: only line 0 is selectable.
        {"check, heavy, all taken", LBMODE_MULTI, 0, 0, 0, -1, 0, 0, 0, 1, true, 0, 3, 1, 7132},
        {"view, secret plans", LBMODE_VIEW, CListBox::kKindHisaku, 0, 0, -1, 0, 0, 0, 0, false, 0, 1, 0, 7254},
        {"view, training", LBMODE_VIEW, 0, 0, 0, -1, 0, 1, 0, 0, false, 0, 1, 0, 7129},
        {"view", LBMODE_VIEW, 0, 0, 0, -1, 0, 0, 0, 0, false, 0, 1, 0, 7127},
        {"view, minimum 1, activation", LBMODE_VIEW, 0, 0, 0, -1, 0, 0, 1, 0, false, 1, 1, 0, 7253},
        {"activation", LBMODE_NORMAL, 0, 0, 0, -1, 0, 0, 1, 0, false, 0, 1, 0, 7253},
        {"otherwise", LBMODE_NORMAL, 0, 0, 0, -1, 0, 0, 0, 0, false, 0, 1, 0, 7129},
    };
    for (const Case& c : cases) {
        m_Ctrl.Initialize();
        SetKind(c.kind);
        m_Ctrl.SetCostLimitFlag(c.costLimit);
        m_Ctrl.SetFlag(CListCtrl::FLAG_NOT_CREATE_ALL_CHECK, c.notAllCheck);
        m_Ctrl.SetThirdBtn(c.third);
        m_Ctrl.SetFlag(CListCtrl::FLAG_KIRIKAE, c.kirikae);
        m_Ctrl.SetFlag(CListCtrl::FLAG_CAMPAIGN_IKUSEI, c.training);
        m_Ctrl.SetFlag(CListCtrl::FLAG_HISAKU_HATSUDOU, c.hatsudou);
        m_Ctrl.SetFlag(CListCtrl::FLAG_HEAVY_CHECK_ALL_SELECT, c.heavy);
        m_Source.SetLines(40);
        m_Source.m_Selectable.assign(40, 0);
        // Makes the heavy row differ from "check, below": both have one line selected of a maximum
        // of 3, but with the heavy flag the goal is the one selectable line, so 1 of 1 is full and
        // gives 7132, while without it 1 of 3 gives 7131.
        m_Source.m_Selectable[0] = 1;
        m_Source.m_bCheckBox = c.checkBox;
        m_Source.m_uiMinSelect = c.min;
        m_Source.m_uiMaxSelect = c.max;
        for (uint32_t line = 0; line < c.selected; ++line) {
            m_Source.SetSelect(line, 1);
        }
        CListBox* box = MakeBox(c.mode);
        EXPECT_EQ(box->uiKeyGuideMessage(), c.want) << c.name;
        // Drops the messages that creation made, so that index 0 below is the one UpdateKeyGuide
        // builds.
        ClearCreatedMessages();
        box->UpdateKeyGuide();
        // An ASSERT, because the next line dereferences the message.
        ASSERT_NE(pGetCreatedMessage(0), nullptr) << c.name;
        EXPECT_EQ(pGetCreatedMessage(0)->args.uiGetMessageNumber(), c.want) << c.name;
        box->Destroy();
    }
    m_Source.m_Selectable.clear();
}

// The settings word is copied at creation and written back on release, whatever was stored meanwhile.
TEST_F(ListBoxTest, SettingsWordIsWrittenBack)
{
    // The settings belong to the game object and not to the fixture, so the value found here is
    // kept and put back at the end.
    CGameSystemData* settings = pGetGame()->pGetSystemData();
    const int32_t before = settings->nGet<CGameSystemData::kBattleSceneOption>();
    // Stored before the box is made, since creation is when the box takes its copy.
    settings->Set<CGameSystemData::kBattleSceneOption>(5);
    CListBox* box = MakeBox(LBMODE_NORMAL);
    EXPECT_EQ(box->nGetSavedSettingsWord(), 5);
    // A change made while the box is open is lost: Destroy puts the copied 5 over this 9.
    settings->Set<CGameSystemData::kBattleSceneOption>(9);
    box->Destroy();
    EXPECT_EQ(settings->nGet<CGameSystemData::kBattleSceneOption>(), 5);
    settings->Set<CGameSystemData::kBattleSceneOption>(before);
}

}  // namespace

namespace {

// Calls the box's input handlers directly, without running the event wait, and reads the outcome
// from the input event's static value and cancel flag and from the journal of sounds and list
// commands.
class ListBoxInputTest : public ListBoxTest {
protected:
    // Builds a pad event whose repeat word says which keys are being held; 0 stands for a fresh
    // press. The event keeps a pointer to the word, so the word is static and outlives this call.
    // There is one word for all events, so a second Pad call also changes an event made earlier.
    static EVENT_DATA Pad(uint32_t repeating)
    {
        static uint32_t s_dwRepeat;
        s_dwRepeat = repeating;
        EVENT_DATA event{};
        event.pdwRepeat = &s_dwRepeat;
        return event;
    }
    // Sends the push a line click sends. The record carries no line number: the box acts on its
    // cursor line, so a test sets the cursor first.
    static void PushLine(CListBox* box)
    {
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = CListBox::kLinePushId;
        box->EventHandle(record);
    }
    // Puts back the state of no answer given, value -1 and no cancel, and empties the journal. It
    // is called after MakeBox and just before the input under test, so that entries from the setup
    // do not count.
    void Reset()
    {
        CInpEvent::s_dwValue = -1;
        CInpEvent::s_bCancel = 0;
        g_StandInJournal.Clear();
    }
};

// Up and down: one line, a page while the third key is held, a wrap only on a fresh press.
TEST_F(ListBoxInputTest, CursorMovesWrapAndPage)
{
    struct Case {
        const char* name;
        uint32_t from;
        bool down;
        int32_t page;
        uint32_t repeat;
        uint32_t want;
    };
    // A page is 10 lines, as many as 32-high lines fit into a height of 320: 25 goes to 15 and 12
    // to 22. A page move stops at the ends instead of wrapping, so 3 goes to 0 and 35 to 39, even
    // on a fresh press. Single steps wrap at the ends on a fresh press and stay put when held.
    const Case cases[] = {
        {"up", 5, false, 0, 0, 4},
        {"down", 5, true, 0, 0, 6},
        {"up from 0, fresh: the last line", 0, false, 0, 0, 39},
        {"up from 0, held", 0, false, 0, CListBox::kRepeatUp, 0},
        {"down from the last, fresh: line 0", 39, true, 0, 0, 0},
        {"down from the last, held", 39, true, 0, CListBox::kRepeatDown, 39},
        {"held elsewhere still moves", 5, true, 0, CListBox::kRepeatDown, 6},
        {"page up from 3", 3, false, 1, 0, 0},
        {"page up from 25", 25, false, 1, 0, 15},
        {"page down from 35", 35, true, 1, 0, 39},
        {"page down from 12", 12, true, 1, 0, 22},
    };
    for (const Case& c : cases) {
        CListBox* box = MakeBox(LBMODE_NORMAL);
        box->SetCursorLineIndex(c.from);
        // Sets the page state directly; how the third key switches it is tested separately below.
        box->SetPageMove(c.page);
        EVENT_DATA event = Pad(c.repeat);
        if (c.down) {
            box->on_ld_rdown(&event);
        } else {
            box->on_lu_rdown(&event);
        }
        EXPECT_EQ(box->uiGetCursorLineIndex(), c.want) << c.name;
        box->Destroy();
    }
}

// The third key holds the page move unless it is the select-all key.
TEST_F(ListBoxInputTest, ThirdKeyHoldsThePageMove)
{
    CListBox* box = MakeBox(LBMODE_NORMAL);
    box->on_rl_down(nullptr);
    EXPECT_EQ(box->isPageMove(), 1);
    // Both ways the key can be released, the ignored one here and the normal one below, must end
    // the page move, or the cursor would keep jumping by pages.
    box->on_rl_ignore_up(nullptr);
    EXPECT_EQ(box->isPageMove(), 0);
    box->on_rl_down(nullptr);
    box->on_rl_up(nullptr);
    EXPECT_EQ(box->isPageMove(), 0);
    box->Destroy();
    // With third kind 1 the same key selects all, so pressing it must not start a page move.
    m_Ctrl.SetThirdBtn(1);
    box = MakeBox(LBMODE_NORMAL);
    box->on_rl_down(nullptr);
    EXPECT_EQ(box->isPageMove(), 0);
}

// A move inside the shown lines steps without a pan; onto the last shown line it pans the list.
TEST_F(ListBoxInputTest, CursorScrollsOnlyAtTheMargin)
{
    CListBox* box = MakeBox(LBMODE_NORMAL);
    CPanCallback* pan = box->pcGetPanCallback();
    ASSERT_NE(pan, nullptr);
    box->SetCursorLineIndex(3);
    Reset();
    EXPECT_TRUE(box->bOffsetCursor(4));
    EXPECT_EQ(Sounds(), std::vector<int32_t>{6});
    EXPECT_EQ(pan->eGetState(), CPanCallback::STATE_IDLE);
    box->SetCursorLineIndex(8);
    EXPECT_TRUE(box->bOffsetCursor(9));
    EXPECT_EQ(box->uiGetCursorLineIndex(), 9u);
    EXPECT_EQ(pan->eGetState(), CPanCallback::STATE_PANNING);
    // A move while the pan runs ends it instead.
    EXPECT_FALSE(box->bOffsetCursor(10));
    EXPECT_EQ(box->uiGetCursorLineIndex(), 9u);
    // Nothing for the cursor line itself or a line past the list.
    EXPECT_FALSE(box->bOffsetCursor(9));
    EXPECT_FALSE(box->bOffsetCursor(40));
}

// A push on a line by mode: the result, the list command and the positions kept.
TEST_F(ListBoxInputTest, LinePushDecidesByMode)
{
    struct Case {
        const char* name;
        ELBMode mode;
        std::vector<int32_t> commands;
        int32_t value;
        bool keepsPositions;
    };
    // The value 2 is the cursor line. Jump modes also store their positions in the control, so the
    // list can come back to the same place. The multiple-choice and view modes give no command and
    // leave the box open; the multiple choice still toggles the line.
    const Case cases[] = {
        {"single", LBMODE_NORMAL, {LISTCMD_DECIDE}, 2, false},
        {"single with decide", LBMODE_SINGLE_DECIDE, {LISTCMD_DECIDE}, 2, false},
        {"jump", LBMODE_JUMP, {LISTCMD_OPEN_DETAIL}, 2, true},
        {"jump to edit", LBMODE_JUMP_EDIT, {LISTCMD_OPEN_EDIT}, 2, true},
        {"multi toggles only", LBMODE_MULTI, {}, -1, false},
        {"view only", LBMODE_VIEW, {}, -1, false},
    };
    m_Source.m_uiMaxSelect = 3;
    for (const Case& c : cases) {
        m_Source.SetLines(40);
        // The control keeps positions across boxes, so they are set to 0 for each row; a 2 found
        // afterwards was written by this push.
        m_Ctrl.SetNowScrollH(0);
        m_Ctrl.SetNowCursorPos(0);
        CListBox* box = MakeBox(c.mode);
        box->SetCursorLineIndex(2);
        Reset();
        PushLine(box);
        EXPECT_EQ(Commands(), c.commands) << c.name;
        EXPECT_EQ(CInpEvent::s_dwValue, c.value) << c.name;
        EXPECT_EQ(CInpEvent::s_bCancel, 0) << c.name;
        EXPECT_EQ(box->isFinished(), c.commands.empty() ? 0 : 1) << c.name;
        EXPECT_EQ(m_Ctrl.nGetNowScrollH(), c.keepsPositions ? 2 : 0) << c.name;
        EXPECT_EQ(m_Ctrl.nGetNowCursorPos(), c.keepsPositions ? 2 : 0) << c.name;
        EXPECT_EQ(m_Source.IsSelected(2), c.mode != LBMODE_VIEW) << c.name;
        box->Destroy();
    }
}

// Cancel, by the cancel key or by a secondary click on the lines (which the list area hands to the
// box): back to the level below while more than one kind is open, else the cancel state decides.
TEST_F(ListBoxInputTest, CancelByLevelAndCancelState)
{
    struct Case {
        const char* name;
        int32_t level;
        ECancel cancel;
        std::vector<int32_t> commands;
        int32_t cancelled;
    };
    // With two kinds open the cancel state is not asked: CANCEL_NONE still goes back a level. With
    // one kind it decides, and CANCEL_NONE makes the input do nothing.
    const Case cases[] = {
        {"two kinds deep", 2, CANCEL_NONE, {LISTCMD_BACK}, 1},
        {"one kind, cancel allowed", 1, CANCEL_CLOSE, {LISTCMD_CANCEL}, 1},
        {"one kind, no cancel", 1, CANCEL_NONE, {}, 0},
    };
    for (const Case& c : cases) {
        for (const bool click : {false, true}) {
            m_Ctrl.SetLevelForTests(c.level);
            CListBox* box = MakeBox(LBMODE_NORMAL, c.cancel);
            box->SetCursorLineIndex(4);
            // A chosen line other than 0 or -1, so that the check below shows that going back
            // leaves it as it was.
            box->SetChosenLine(4);
            Reset();
            if (click) {
                EVENT_DATA event{};
                event.ptPos = CNPOINT(kListX + 50, kListY + 4 * 32 + 10);
                box->pcGetListArea()->OnMouseRightUp(&event);
            } else {
                box->on_rd_up(nullptr);
            }
            const std::string name = std::string(c.name) + (click ? ", secondary click" : ", cancel key");
            EXPECT_EQ(Commands(), c.commands) << name;
            EXPECT_EQ(CInpEvent::s_bCancel, c.cancelled) << name;
            EXPECT_EQ(CInpEvent::s_dwValue, -1) << name;
            if (c.level > 1) {
                EXPECT_EQ(box->nGetChosenLine(), 4) << name;
                EXPECT_EQ(Sounds(), std::vector<int32_t>{3}) << name;
            }
            box->Destroy();
        }
    }
}

// Decide needs the selection inside its limits and the check; the third kind 1 clears first.
TEST_F(ListBoxInputTest, DecideChecksTheSelection)
{
    struct Case {
        const char* name;
        ELBMode mode;
        uint32_t selected;
        int32_t third, training, check;
        int32_t sound;
        std::vector<int32_t> commands;
        int32_t value;
    };
    // Refusals sound 5 and give no command. An accepted decision returns the chosen line, here the
    // selected count less one: 3 lines give 2. In the last row the chosen line was 1, but the
    // selection is cleared first and the answer is 0. The view row is refused although its 2 lines
    // are inside the limits.
    const Case cases[] = {
        {"below the minimum", LBMODE_MULTI, 1, -1, 0, 1, 5, {}, -1},
        {"check refuses", LBMODE_MULTI, 2, -1, 0, 0, 5, {}, -1},
        {"accepted", LBMODE_MULTI, 3, -1, 0, 1, 1, {LISTCMD_DECIDE}, 2},
        {"jump mode sounds 3", LBMODE_JUMP, 2, -1, 0, 1, 3, {LISTCMD_DECIDE}, 1},
        {"view on a training list", LBMODE_VIEW, 2, -1, 1, 1, 5, {}, -1},
        {"third kind 1 clears", LBMODE_MULTI, 2, 1, 0, 1, 1, {LISTCMD_DECIDE}, 0},
    };
    m_Source.m_uiMinSelect = 2;
    m_Source.m_uiMaxSelect = 3;
    m_Ctrl.SetCheckFuncs(DecideCheck, nullptr, nullptr);
    for (const Case& c : cases) {
        m_Ctrl.SetThirdBtn(c.third);
        m_Ctrl.SetFlag(CListCtrl::FLAG_CAMPAIGN_IKUSEI, c.training);
        m_Source.SetLines(40);
        for (uint32_t line = 0; line < c.selected; ++line) {
            m_Source.SetSelect(line, 1);
        }
        g_nDecideAnswer = c.check;
        CListBox* box = MakeBox(c.mode);
        box->UpdateSelect();
        // Comes after UpdateSelect, which puts the chosen line on the first selected one; the
        // other way round the value set here would be overwritten by 0.
        box->SetChosenLine(static_cast<int32_t>(c.selected) - 1);
        Reset();
        box->on_ru_up(nullptr);
        EXPECT_EQ(Sounds(), std::vector<int32_t>{c.sound}) << c.name;
        EXPECT_EQ(Commands(), c.commands) << c.name;
        EXPECT_EQ(CInpEvent::s_dwValue, c.value) << c.name;
        EXPECT_EQ(m_Source.uiGetSelectNum(), c.third == 1 ? 0u : c.selected) << c.name;
        box->Destroy();
    }
    g_nDecideAnswer = 1;
}

// L2 on a switchable list ends it for the map; R2 sorts by the column cursor.
TEST_F(ListBoxInputTest, SwitchAndSort)
{
    m_Ctrl.SetFlag(CListCtrl::FLAG_KIRIKAE, 1);
    SetKind(kCityKind);
    CListBox* box = MakeBox(LBMODE_NORMAL);
    box->SetColumnCursor(2);
    // The sort runs before the switch, because the switch ends the list.
    box->on_r2_up(nullptr);
    ASSERT_EQ(m_Source.m_Sorts.size(), 1u);
    EXPECT_EQ(m_Source.m_Sorts[0].uiColumn, 2u);
    Reset();
    box->on_l2_up(nullptr);
    EXPECT_EQ(Commands(), std::vector<int32_t>{LISTCMD_SHOW_MAP});
    // Leaving for the map counts as a cancel: no value, the cancel flag set and no chosen line.
    // The list command is what tells it from an ordinary cancel.
    EXPECT_EQ(CInpEvent::s_dwValue, -1);
    EXPECT_EQ(CInpEvent::s_bCancel, 1);
    EXPECT_EQ(box->nGetChosenLine(), -1);
}

// Select all takes the first selectable lines up to the maximum; pressed again it clears all.
TEST_F(ListBoxInputTest, SelectAllToTheMaximumThenClear)
{
    m_Source.m_bCheckBox = true;
    m_Source.m_uiMaxSelect = 4;
    m_Source.m_Refused = {1};
    CListBox* box = MakeBox(LBMODE_MULTI);
    Reset();
    box->on_r3_up(nullptr);
    std::vector<int> want(40, 0);
    want[0] = want[2] = want[3] = want[4] = 1;
    EXPECT_EQ(m_Source.m_Selected, want);
    // The selection's update leaves the chosen line on the first selected line.
    EXPECT_EQ(box->nGetChosenLine(), 0);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{1});
    EXPECT_EQ(box->pcGetButtonState(CListBox::BTN_DECIDE)->isPushable(), true);
    Reset();
    // Called directly here and through the key handler above; both lead to the same toggle.
    box->AllSelect();
    EXPECT_EQ(m_Source.uiGetSelectNum(), 0u);
    EXPECT_EQ(box->nGetChosenLine(), 0);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{3});
    m_Source.m_Refused.clear();
}

// The column cursor: the check-box column stands first; a wrap needs a fresh press.
TEST_F(ListBoxInputTest, ColumnCursorOrderWithCheckBoxes)
{
    m_Source.m_bCheckBox = true;
    m_Source.m_uiMaxSelect = 3;
    CListBox* box = MakeBox(LBMODE_MULTI);
    // The check-box column has the index just past the item columns, although the cursor meets it
    // to the left of column 0. The order from left to right is therefore checkColumn, 0, 1 and so
    // on to checkColumn - 1.
    const uint32_t checkColumn = m_Source.uiGetItemTotal(0);
    struct Case {
        const char* name;
        uint32_t from;
        bool right;
        uint32_t repeat;
        uint32_t want;
    };
    const Case cases[] = {
        {"left from 0 reaches the check boxes", 0, false, 0, checkColumn},
        {"right from the check boxes to 0", checkColumn, true, 0, 0},
        {"left from the check boxes wraps", checkColumn, false, 0, checkColumn - 1},
        {"left from the check boxes held", checkColumn, false, CListBox::kRepeatLeft, checkColumn},
        {"right from the last wraps", checkColumn - 1, true, 0, checkColumn},
        {"right from the last held", checkColumn - 1, true, CListBox::kRepeatRight, checkColumn - 1},
        {"right", 1, true, 0, 2},
    };
    // The box is shared by the rows, so the column is set again before each press.
    for (const Case& c : cases) {
        box->SetColumnCursor(c.from);
        EVENT_DATA event = Pad(c.repeat);
        if (c.right) {
            box->on_lr_rdown(&event);
        } else {
            box->on_ll_rdown(&event);
        }
        EXPECT_EQ(box->uiGetColumnCursor(), c.want) << c.name;
    }
}

// A drag in the multiple-choice mode toggles each line the cursor crossed; the edge form toggles the
// line at the top or bottom edge; other modes and single-line sources leave the selection.
TEST_F(ListBoxInputTest, DragSelectionTogglesCrossedAndEdgeLines)
{
    struct Case {
        const char* name;
        ELBMode mode;
        uint32_t max;
        std::vector<int> selected;  // before
        std::vector<int> want;      // selected lines after a drag from line 1 to line 4
    };
    const Case cases[] = {
        {"multi", LBMODE_MULTI, 5, {}, {1, 2, 3}},
        {"multi, crossing a selected line", LBMODE_MULTI, 5, {2}, {1, 3}},
        {"single-line source", LBMODE_MULTI, 1, {}, {}},
        {"single mode", LBMODE_NORMAL, 5, {}, {}},
    };
    for (const Case& c : cases) {
        m_Source.SetLines(40);
        m_Source.m_uiMaxSelect = c.max;
        for (int line : c.selected) {
            m_Source.SetSelect(static_cast<uint32_t>(line), 1);
        }
        CListBox* box = MakeBox(c.mode);
        box->SetCursorLineIndex(1);
        box->TimerEventHandle(0);
        ASSERT_EQ(box->nGetDrawnCursorRow(), 1) << c.name;
        box->SetDragMode(1);
        box->SetCursorLineIndex(4);
        box->TimerEventHandle(0);
        std::vector<int> selected;
        for (uint32_t line = 0; line < 40; ++line) {
            if (m_Source.IsSelected(line)) {
                selected.push_back(static_cast<int>(line));
            }
        }
        EXPECT_EQ(selected, c.want) << c.name;
        if (!c.want.empty()) {
            EXPECT_EQ(box->nGetChosenLine(), c.want.front()) << c.name;
        }
        box->Destroy();
    }
    // The edges: the top line, then the line three slots above the ring's end.
    m_Source.SetLines(40);
    m_Source.m_uiMaxSelect = 5;
    CListBox* box = MakeBox(LBMODE_MULTI);
    // The argument 1 means the top edge and 0 the bottom one.
    box->UpdateDrag(1);
    EXPECT_TRUE(m_Source.IsSelected(0));
    box->UpdateDrag(0);
    // The list has not scrolled, so slot numbers and line numbers agree here and the slot can be
    // used as a line.
    const uint32_t bottom = static_cast<uint32_t>(box->nGetSlotCount() - 3);
    EXPECT_TRUE(m_Source.IsSelected(bottom));
    EXPECT_EQ(m_Source.uiGetSelectNum(), 2u);
    // A second call at the same edge switches the line off again, so the edge form toggles just as
    // the crossing form does.
    box->UpdateDrag(1);
    EXPECT_FALSE(m_Source.IsSelected(0));
}

}  // namespace
