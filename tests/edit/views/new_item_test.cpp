// The made items' screens over the widget screen with scripted input: the new-item menu walked from
// create to decide (its transcript against tests/edit/golden/new_item_create.txt, QUOR_UPDATE_GOLDEN=1
// rewrites it), the commands by the count of made items, a cancelled creation that leaves every table
// as it was, the delete with its question, the decide rule, the kind picker's grid and its cancel,
// the effect classes and the effect dialog's value, the kind-and-effect page, and a reading stored in
// half-width katakana. The picture chooser, which needs the image cache, is tested on the gl backend
// (new_item_gl_test.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "edit/creation/edit_item_kind_win.h"
#include "edit/creation/item_edit_manager.h"
#include "edit/creation/item_edit_view.h"
#include "edit/creation/item_effect_dialog.h"
#include "edit/creation/item_kind_effect_edit_view.h"
#include "edit/creation/new_item_edit_dlg.h"
#include "edit/creation/new_item_menu.h"
#include "gamedata/game_data.h"
#include "gamedata/game_data_fixture.h"
#include "gamedata/item.h"
#include "gamedata/item_biography.h"
#include "gamedata/make_item.h"
#include "shell/headless/sjis_text.h"
#include "support/text_golden.h"
#include "text/help_dlg.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/font_select_view.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/radio_button_view.h"
#include "ui/dialogs/slider_view.h"
#include "platform/swkbd/swkbd.h"
#include "ui/framework/cafe_swkbd_manager.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"

namespace new_item_test {

using SI = SItemSaveData;
constexpr int32_t kFirst = CItem::kTourokuFirst;

class NewItemTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        m_nBudget = 600;
        plat::SwkbdReset();
        ASSERT_EQ(CCafeSwkbdManager::bInitInstance(), 1);
        g_GameData.Initialize();
        // The made items' records carry their numbers, as a loaded scenario's do.
        for (int32_t n = kFirst; n <= CItem::kTourokuLast; ++n) {
            Item(n)->pGetRecord()->Set<SI::kNumber>(n);
            Item(n)->InvalidateItem();
            Slot(n - kFirst)->InvalidateMakeItem();
        }
        // The keyboard answers the forms the scripts open.
        m_EveryFrame = [] { CCafeSwkbdManager::pGetInstance()->Update(); };
        yes_no_script::Clear();
        s_Answers.clear();
        s_Calls.clear();
        list_run_log::SetListAnswer(&Answer);
        g_ItemEditManager.SetEditItem(static_cast<EItem>(kFirst));
    }
    void TearDown() override
    {
        list_run_log::SetListAnswer(nullptr);
        yes_no_script::Clear();
        g_ItemEditManager.SetEditItem(static_cast<EItem>(-1));
        CCafeSwkbdManager::TermInstance();
        plat::SwkbdReset();
        std::destroy_at(&g_GameData);
        std::construct_at(&g_GameData);
        ModalScriptFixture::TearDown();
    }
    static CItem* Item(int32_t n) { return cGetItemElement()->pcGetItem(static_cast<EItem>(n)); }
    static CMakeItem* Slot(int32_t s) { return cGetMakeItemElement()->pcGetMakeItem(static_cast<EMakeItem>(s)); }
    // Made item slot s in use, named and read.
    static CItem* Made(int32_t s, const char* name = "\x96\xbc\x93\x81", const char* reading = "\xd2\xb2")
    {
        CItem* item = Item(kFirst + s);
        SI* r = item->pGetRecord();
        std::memset(r->aby + SI::kName.uiOffset, 0, SI::kName.uiLength);
        std::memset(r->aby + SI::kYomi.uiOffset, 0, SI::kYomi.uiLength);
        std::memcpy(r->aby + SI::kName.uiOffset, name, std::strlen(name));
        std::memcpy(r->aby + SI::kYomi.uiOffset, reading, std::strlen(reading));
        return item;
    }
    // What a create or delete keeps or restores: items 250..299, the 50 slots and their biographies.
    static std::string Tables()
    {
        std::string bytes;
        for (int32_t n = kFirst; n <= CItem::kTourokuLast; ++n) {
            const SI* r = Item(n)->pGetRecord();
            bytes.append(reinterpret_cast<const char*>(r->aby), sizeof(r->aby));
            const CMakeItem* slot = Slot(n - kFirst);
            bytes.append(reinterpret_cast<const char*>(slot->pGetRecord()->aby), sizeof(slot->pGetRecord()->aby));
            if (const CItemBiography* b = slot->pcGetItemBiographyDataConst()) {
                bytes.append(reinterpret_cast<const char*>(b->pGetRecord()->aby), sizeof(b->pGetRecord()->aby));
            }
        }
        return bytes;
    }
    std::string Script(const char* name)
    {
        std::ifstream file(std::string(QUOR_EDIT_SCRIPT_DIR) + "/" + name);
        EXPECT_TRUE(file.good()) << name;
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The lists answered in their place: each a raw result and the rows it selects.
    struct SListAnswer {
        int32_t nResult;
        std::vector<int32_t> anSelect;
    };
    static bool Answer(const list_run_log::SListCall& call, int32_t* result)
    {
        s_Calls.push_back(call);
        std::vector<bool> selected;
        for (uint32_t i = 0; i < call.uiCount; ++i) {
            selected.push_back(call.pRows[i].isSelected());
        }
        s_Selected.push_back(selected);
        SListAnswer answer{-1, {}};
        if (!s_Answers.empty()) {
            answer = s_Answers.front();
            s_Answers.pop_front();
        }
        if (answer.nResult >= 0 && static_cast<uint32_t>(answer.nResult) < call.uiCount && answer.anSelect.empty()) {
            *result = list_run_log::nAnswerList(call, answer.nResult);
            return true;
        }
        for (int32_t row : answer.anSelect) {
            call.pRows[row].SetSelected(true);
        }
        if (CListCtrl* ctrl = CListManager::pGetActiveListCtrl()) {
            ctrl->SetListCmd(answer.nResult == -1 ? LISTCMD_CANCEL : LISTCMD_DECIDE);
        }
        *result = answer.nResult;
        return true;
    }
    static inline std::deque<SListAnswer> s_Answers;
    static inline std::vector<list_run_log::SListCall> s_Calls;
    static inline std::vector<std::vector<bool>> s_Selected;
};

// The screen the focus is on: the new-item menu with its count, the new-item dialog with its decide rule
// and phase, or another.
std::string ScreenOf(const CView* focus)
{
    for (const CView* view = focus; view != nullptr; view = view->pcGetParentView()) {
        if (const auto* menu = dynamic_cast<const CNewItemMenuDialog*>(view)) {
            return std::string("menu ") + menu->pszGetCountText();
        }
        if (const auto* dialog = dynamic_cast<const CNewItemEditDlg*>(view)) {
            return "dialog, decide allowed " + std::to_string(dialog->nGetDecideAllowed()) + ", phase " +
                   std::to_string(dialog->eGetPhase());
        }
    }
    return "none";
}

TEST_F(NewItemTest, TheMenuWalkCreatesAnItemAndCountsIt)
{
    std::string screen;
    std::string name;
    m_EveryFrame = [&] {
        CCafeSwkbdManager::pGetInstance()->Update();
        ClearJournal();
        const std::string now = ScreenOf(g_WindowSystem.pGetFocusView());
        if (now != screen) {
            screen = now;
            Log("screen " + screen);
        }
        const std::string typed = headless_text::strSjisToUtf8(Item(kFirst)->strGetName()) + " / " +
                                  headless_text::strSjisToUtf8(Item(kFirst)->strGetYomi());
        if (typed != name) {
            name = typed;
            Log("item 250: " + name);
        }
    };
    Run(Script("new_item_menu.txt"), [&] {
        ITEM_EDIT_UTIL::MakeItemMenu(&m_Heap, nullptr);
        return 0;
    });
    Log("menu left, made " + std::to_string(CNewItemMenuDialog::nCountMadeItem()));
    EXPECT_EQ(CNewItemMenuDialog::nCountMadeItem(), 1);
    EXPECT_TRUE(Slot(0)->IsDataValid());
    EXPECT_STREQ(Item(kFirst)->strGetYomi(), "\xd2\xb2\xc4\xb3");
    EXPECT_TRUE(text_golden::MatchesGolden(QUOR_EDIT_GOLDEN_DIR "/new_item_create.txt", m_strLog));
}

// The commands by the count: with none made, change and delete are refused; with 50, create; the count
// against 50. A refused command's push chooses nothing.
TEST_F(NewItemTest, TheMenusCommandsFollowTheMadeCount)
{
    const struct {
        int32_t nMade;
        const char* pszCount;
        bool abPushable[3];
    } cases[] = {{0, "  0/ 50", {true, false, false}}, {1, "  1/ 50", {true, true, true}}, {50, " 50/ 50", {false, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nMade);
        for (int32_t s = 0; s < 50; ++s) {
            if (s < c.nMade) {
                Made(s);
            } else {
                Item(kFirst + s)->InvalidateItem();
            }
        }
        CNewItemMenuDialog menu;
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        param.rgRequest = CREGION(0, 0, screen.x, screen.y);
        param.uiDialogId = 0x1000;
        menu.Initialize(param);
        bool pushable[3] = {};
        CREGION buttons[3];
        CREGION emblems[3];
        CREGION count;
        int32_t countValueEnd = 0;
        int32_t chosen = -2;
        const int32_t result = Run("wait 40\n", [&] { return menu.DoModal(nullptr); },
                                   {{30,
                                     [&] {
                                         for (int32_t i = 0; i < 3; ++i) {
                                             pushable[i] = static_cast<CQuorStrNarButton*>(menu.pcGetButton(i))->isPushable();
                                             buttons[i] = menu.pcGetButton(i)->rcGetArea();
                                             emblems[i] = menu.pcGetEmblem(i)->rcGetArea();
                                         }
                                         count = menu.pcGetCountRow()->rcGetArea();
                                         const CParamView2::SSlot& value =
                                             menu.pcGetCountRow()->rGetSlot(CParamView2::SPRITE_RIGHT);
                                         countValueEnd = value.x + value.nWidth;
                                         // A push of the first refused command, or of create when none is.
                                         int32_t target = 0;
                                         for (int32_t i = 2; i >= 0; --i) {
                                             target = !c.abPushable[i] ? i : target;
                                         }
                                         SEventRecord push{};
                                         push.nType = SEventRecord::kTypePush;
                                         push.uiId = menu.pcGetButton(target)->uiGetId();
                                         menu.EventHandle(push);
                                         chosen = menu.nGetSelect();
                                     }},
                                    {35, [] { CInpEvent::s_bCancel = 1; }}});
        static_cast<void>(result);
        EXPECT_STREQ(menu.pszGetCountText(), c.pszCount);
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(pushable[i], c.abPushable[i]) << "command " << i;
        }
        // The buttons stand 150 apart, each clear of the next, its emblem under its middle.
        for (int32_t i = 0; i < 3; ++i) {
            if (i > 0) {
                EXPECT_EQ(buttons[i].x - buttons[i - 1].x, CNewItemMenuDialog::kButtonPitch);
                EXPECT_LE(buttons[i - 1].x + buttons[i - 1].width, buttons[i].x) << "button " << i - 1 << " meets " << i;
            }
            const int32_t middle = buttons[i].x + buttons[i].width / 2;
            EXPECT_LE(std::abs(emblems[i].x + emblems[i].width / 2 - middle), 2) << "emblem " << i;
        }
        // The count row over the row of buttons, its value inside it.
        EXPECT_EQ(count.x, buttons[0].x);
        EXPECT_LE(count.x + count.width, buttons[2].x + buttons[2].width);
        EXPECT_LE(countValueEnd, count.width);
        const bool allPushable = c.abPushable[0] && c.abPushable[1] && c.abPushable[2];
        EXPECT_EQ(chosen, allPushable ? 0 : static_cast<int32_t>(CNewItemMenuDialog::COMMAND_NONE));
    }
}

// A creation cancelled at the dialog (its question answered yes) leaves items, slots and biographies
// byte for byte; one decided takes the first free slot, with a made item before it.
TEST_F(NewItemTest, ACancelledCreationRestoresEveryTableAndADecidedOneTakesTheFirstFreeSlot)
{
    Made(0);
    const std::string before = Tables();
    yes_no_script::PushAnswer(true);
    bool decided = true;
    Run("wait 30\npress B\nwait 30\n", [&] { return decided = ITEM_EDIT_UTIL::MakeItemCreate(&m_Heap, nullptr); });
    EXPECT_FALSE(decided);
    EXPECT_EQ(Tables(), before);
    // A no keeps the dialog open; then the name and reading typed and decided.
    yes_no_script::PushAnswer(false);
    Run("wait 30\npress B\nwait 20\npress DOWN\nwait 5\nkeyboard \"\xe5\x89\xa3\" ok\npress A\nwait 10\npress DOWN\n"
        "wait 5\nkeyboard \"\xe3\x81\x91\xe3\x82\x93\" ok\npress A\nwait 10\npress X\nwait 20\n",
        [&] { return decided = ITEM_EDIT_UTIL::MakeItemCreate(&m_Heap, nullptr); });
    EXPECT_TRUE(decided);
    EXPECT_EQ(g_ItemEditManager.eGetEditItem(), static_cast<EItem>(kFirst + 1));
    EXPECT_TRUE(Slot(1)->IsDataValid());
    EXPECT_STREQ(Item(kFirst + 1)->strGetName(), "\x8c\x95");
    // けん stored as two half-width bytes.
    EXPECT_STREQ(Item(kFirst + 1)->strGetYomi(), "\xb9\xdd");
    // The fresh values stand where nothing was edited.
    EXPECT_EQ(Item(kFirst + 1)->eGetEffectTitle(), ITEM_EFFECT_SURE_RETREAT);
    EXPECT_EQ(Item(kFirst + 1)->eGetOwner(), static_cast<EPerson>(-1));
}

// SELECT in the new-item dialog opens its help page with the dialog hidden; closing the help shows the
// dialog again, on its main page.
TEST_F(NewItemTest, SelectShowsTheHelpWithTheDialogHidden)
{
    std::vector<std::string> seen;
    const CNewItemEditDlg* dialog = nullptr;
    m_EveryFrame = [&] {
        CCafeSwkbdManager::pGetInstance()->Update();
        bool help = false;
        for (const CView* view = g_WindowSystem.pGetFocusView(); view != nullptr; view = view->pcGetParentView()) {
            help = help || dynamic_cast<const CHelpDlg*>(view) != nullptr;
            if (const auto* found = dynamic_cast<const CNewItemEditDlg*>(view)) {
                dialog = found;
            }
        }
        std::string now = help ? "help" : "dialog";
        if (dialog != nullptr) {
            now += dialog->isVisible() ? ", dialog shown" : ", dialog hidden";
        }
        if (seen.empty() || seen.back() != now) {
            seen.push_back(now);
        }
    };
    yes_no_script::PushAnswer(true);
    Run("wait 30\npress MINUS\nwait 30\npress B\nwait 30\npress B\nwait 30\n",
        [&] { return ITEM_EDIT_UTIL::MakeItemCreate(&m_Heap, nullptr); });
    EXPECT_EQ(seen, (std::vector<std::string>{"dialog, dialog shown", "help, dialog hidden", "dialog, dialog shown"}));
}

// Change and delete do nothing without a made item; a delete asks, a no shows the list again with the
// rows as left, a yes clears both chosen items, their slots and biographies and every reference to
// them, and leaves the others.
TEST_F(NewItemTest, TheDeleteAsksAndClearsTheChosenItemsAndTheirReferences)
{
    ITEM_EDIT_UTIL::MakeItemEdit(&m_Heap, nullptr);
    ITEM_EDIT_UTIL::MakeItemDelete(&m_Heap, nullptr);
    EXPECT_TRUE(s_Calls.empty());
    Made(0);
    Made(1);
    Made(2);
    Slot(3)->SetReference(static_cast<EItem>(kFirst + 1));
    Slot(4)->SetReference(static_cast<EItem>(kFirst + 2));
    std::memcpy(Slot(1)->pcGetItemBiographyData()->pGetRecord()->aby + 2, "abc", 3);
    s_Answers = {{0, {1, 2}}, {0, {1, 2}}};
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    ITEM_EDIT_UTIL::MakeItemDelete(&m_Heap, nullptr);
    ASSERT_EQ(s_Calls.size(), 2u);
    EXPECT_EQ(s_Selected[1], (std::vector<bool>{false, true, true})) << "the list again after no";
    EXPECT_TRUE(Item(kFirst)->IsDataValid());
    EXPECT_FALSE(Item(kFirst + 1)->IsDataValid());
    EXPECT_FALSE(Item(kFirst + 2)->IsDataValid());
    EXPECT_FALSE(Slot(1)->IsDataValid());
    EXPECT_EQ(Slot(1)->pcGetItemBiographyDataConst()->pGetRecord()->aby[2], 0);
    EXPECT_EQ(Slot(3)->eGetReference(), static_cast<EItem>(-1));
    EXPECT_EQ(Slot(4)->eGetReference(), static_cast<EItem>(-1));
}

// The decide rule over the name and reading.
TEST_F(NewItemTest, TheDecideRuleNamesWhatIsMissingOrWrong)
{
    CItemEditView view;
    view.Create(0x3000, 0x10000, CREGION(0, 0, CItemEditView::kWidth, CItemEditView::kHeight), nullptr, &m_Heap);
    const struct {
        const char* pszWhat;
        const char* pszName;
        const char* pszReading;
        bool bAllowed;
        uint32_t uiMessage;
    } cases[] = {
        {"whole", "\x96\xbc\x93\x81", "\xd2\xb2", true, 0},
        {"no name", "", "\xd2\xb2", false, CItemEditView::kMsgEmpty},
        {"no reading", "\x96\xbc\x93\x81", "", false, CItemEditView::kMsgEmpty},
        {"a half-width letter", "\x96\xbc" "A", "\xd2\xb2", false, CItemEditView::kMsgBadText},
        {"a full-width space", "\x96\xbc\x81\x40\x93\x81", "\xd2\xb2", false, CItemEditView::kMsgBadText},
        {"a reading in full width", "\x96\xbc\x93\x81", "\x83\x81", false, CItemEditView::kMsgBadText},
        {"six full-width characters", "\x96\xbc\x93\x81\x96\xbc\x93\x81\x96\xbc\x93\x81", "\xd2", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Made(0, c.pszName, c.pszReading);
        EXPECT_EQ(view.UpdateDecideButton(), c.bAllowed);
        EXPECT_EQ(view.pcGetButton(CItemEditView::BUTTON_DECIDE)->isPushable(), c.bAllowed);
        EXPECT_EQ(view.uiGetDecideMessage(), c.uiMessage);
    }
    view.Destroy();
}

// A reading typed in hiragana is stored in half-width katakana, a voiced kana as its kana and mark
// (ばら as three bytes), and the keyboard is opened on it again widened to full width.
TEST_F(NewItemTest, AReadingIsStoredHalfWidthAndWidenedForTheKeyboardAgain)
{
    Made(0, "\x96\xbc\x93\x81", "");
    CItemEditView view;
    view.Create(0x3000, 0x10000, CREGION(0, 0, CItemEditView::kWidth, CItemEditView::kHeight), nullptr, &m_Heap);
    // The answer waits for the form, which opens before the first frame.
    plat::SwkbdScriptAnswer(u"\u3070\u3089", true, 0);
    Run("wait 5\n", [&] {
        view.InputString(CItemEditView::BUTTON_READING);
        return 0;
    });
    EXPECT_STREQ(Item(kFirst)->strGetYomi(), "\xca\xde\xd7");
    EXPECT_STREQ(view.pszGetRowText(1), "\xca\xde\xd7");
    EXPECT_STREQ(CItemEditView::Hankaku2Zenkaku(Item(kFirst)->strGetYomi()), "\x83\x6f\x83\x89");
    // Cancelled, the keyboard leaves the reading as it was.
    plat::SwkbdScriptAnswer(u"\u3042", false, 0);
    Run("wait 5\n", [&] {
        view.InputString(CItemEditView::BUTTON_READING);
        return 0;
    });
    EXPECT_STREQ(Item(kFirst)->strGetYomi(), "\xca\xde\xd7");
    view.Destroy();
}

// The skill list leaves the item the selected row's skill, decided or cancelled (none when no row is
// selected); the owner list gives the chosen officer, and a cancel keeps the owner; R3 clears each.
TEST_F(NewItemTest, TheSkillAndOwnerListsAndTheirClears)
{
    CItem* item = Made(0);
    gd_test::SetPerson(g_GameData, 7, 3, -1, -1, "\x92\xa3", "\x8e\x9c");
    gd_test::SetPerson(g_GameData, 9, 3, -1, -1, "\x8a\x83", "\x8e\x9c");
    CNewItemEditDlg dialog;
    int32_t skillAfterDecide = -2;
    int32_t skillAfterCancel = -2;
    int32_t ownerAfterChoice = -2;
    int32_t ownerAfterCancel = -2;
    size_t candidates = 0;
    s_Answers = {{0, {4}}, {-1, {}}};
    yes_no_script::PushAnswer(true);
    Run("wait 80\npress B\nwait 20\n", [&] { return dialog.nRun(&m_Heap, CNewItemEditDlg::kListCaption, nullptr); },
        {{10,
          [&] {
              dialog.SelectSkills();
              skillAfterDecide = static_cast<int32_t>(item->eGetSkill());
              // Cancelled with the rows as they came: the current skill's row still selected.
              dialog.SelectSkills();
              skillAfterCancel = static_cast<int32_t>(item->eGetSkill());
              s_Answers = {{1, {}}, {-1, {}}};
              dialog.SelectPerson();
              candidates = s_Calls.back().uiCount;
              ownerAfterChoice = static_cast<int32_t>(item->eGetOwner());
              dialog.SelectPerson();
              ownerAfterCancel = static_cast<int32_t>(item->eGetOwner());
              dialog.pcGetItemView()->ClearSkill();
              dialog.pcGetItemView()->ClearPerson();
          }}});
    EXPECT_EQ(skillAfterDecide, 4);
    EXPECT_EQ(skillAfterCancel, 4);
    EXPECT_EQ(candidates, 2u) << "the named officers";
    EXPECT_EQ(ownerAfterChoice, 9);
    EXPECT_EQ(ownerAfterCancel, 9);
    EXPECT_EQ(item->eGetSkill(), static_cast<ESkill>(-1));
    EXPECT_EQ(item->eGetOwner(), static_cast<EPerson>(-1));
}

// The picker's grid: up from the top row to the last row that has the column, down from a column's
// last plate to the top, left and right round their row; the moves that wrap are marked.
TEST_F(NewItemTest, TheKindPickersGridWrapsAndItsCancelKeepsTheKind)
{
    using W = CEditItemKindWin;
    const struct {
        int32_t nFrom;
        W::E_MOVE eMove;
        int32_t nTo;
        bool bWrap;
    } moves[] = {{2, W::MOVE_UP, 17, true},     {0, W::MOVE_UP, 20, true},     {7, W::MOVE_UP, 2, false},
                 {17, W::MOVE_DOWN, 2, true},   {20, W::MOVE_DOWN, 0, true},   {15, W::MOVE_DOWN, 20, false},
                 {20, W::MOVE_LEFT, 21, true},  {0, W::MOVE_LEFT, 4, true},    {6, W::MOVE_LEFT, 5, false},
                 {21, W::MOVE_RIGHT, 20, true}, {4, W::MOVE_RIGHT, 0, true},   {13, W::MOVE_RIGHT, 14, false}};
    for (const auto& m : moves) {
        SCOPED_TRACE(std::to_string(m.nFrom) + " " + std::to_string(m.eMove));
        EXPECT_EQ(W::nMove(m.nFrom, m.eMove), m.nTo);
        EXPECT_EQ(W::isWrap(m.nFrom, m.eMove), m.bWrap);
    }
    const struct {
        const char* pszWhat;
        const char* pszScript;
        int32_t nKind;
    } runs[] = {{"cancelled", "wait 10\npress RIGHT\nwait 5\npress B\nwait 5\n", 3},
                // From 3: right to 4, right round the row to 0, down to 5.
                {"decided two right and one down", "wait 10\npress RIGHT\nwait 5\npress RIGHT\nwait 5\npress DOWN\nwait 5\npress A\nwait 5\n", 5}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.pszWhat);
        SEditItemKindWinParam param;
        param.pAllocator = &m_Heap;
        param.nKind = 3;
        W picker;
        picker.Initialize(param);
        EXPECT_EQ(Run(r.pszScript, [&] { return picker.DoModal(); }), 1);
        EXPECT_EQ(picker.rGetParam().nKind, r.nKind);
    }
}

// The effects with a value are 0..3 and 6; the effect dialog opens on the item's effect, its slider
// 1..15 enabled only for an effect with a value; a change of class resets the value to 15.
TEST_F(NewItemTest, TheEffectClassesAndTheEffectDialogsValue)
{
    for (int32_t e = -1; e <= 7; ++e) {
        EXPECT_EQ(CItemKindEffectEditView::eGetEffectType(e), e >= 0 && (e <= 3 || e == 6) ? 0 : 1) << e;
    }
    const struct {
        const char* pszWhat;
        int32_t nEffect;
        int32_t nValue;
        const char* pszScript;
        int32_t nOpenedEnabled;
        uint32_t uiOpenedValue;
        int32_t nEffectAfter;
        int32_t nValueAfter;
    } cases[] = {
        // A fresh item: a sure retreat, its value beyond the slider.
        {"fresh, decided", 4, 500, "wait 10\npress A\nwait 5\n", 0, 15, 4, 15},
        // Leadership 10: one left is war (same class, the value stays), decided.
        {"same class", 0, 10, "wait 10\npress RIGHT\nwait 5\npress A\nwait 5\n", 1, 10, 1, 10},
        // Politics 10 to a sure retreat: the value back to 15.
        {"other class", 3, 10, "wait 10\npress RIGHT\nwait 5\npress A\nwait 5\n", 1, 10, 4, 15},
        // Life 7 to none, the last choice: stored as none.
        {"to none", 6, 7, "wait 10\npress RIGHT\nwait 5\npress A\nwait 5\n", 1, 7, -1, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        CItem* item = Made(0);
        item->pGetRecord()->Set<SI::kEffectTitle>(c.nEffect);
        item->pGetRecord()->Set<SI::kEffectValue>(c.nValue);
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        param.rgRequest = CREGION(0, 0, CItemEffectDialog::kWidth, CItemEffectDialog::kHeight);
        CItemEffectDialog dialog;
        dialog.Initialize(param);
        dialog.m_dwMin = 0;
        dialog.m_dwMax = 100;
        dialog.m_dwValue = static_cast<uint32_t>(c.nValue);
        dialog.m_nBaseValueMax = 10;
        dialog.m_dwBaseValue = 1;
        dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
        dialog.SetItem(item);
        int32_t enabled = -1;
        uint32_t value = 0;
        const int32_t result = Run(c.pszScript, [&] { return dialog.DoModal(); },
                                   {{3, [&] {
                                         enabled = dialog.pcGetEffectSlider()->isEnable() ? 1 : 0;
                                         value = dialog.pcGetEffectSlider()->dwGetValue();
                                     }}});
        EXPECT_EQ(result, 1);
        EXPECT_EQ(enabled, c.nOpenedEnabled);
        EXPECT_EQ(value, c.uiOpenedValue);
        EXPECT_EQ(dialog.nGetEffect(), c.nEffectAfter);
        EXPECT_EQ(dialog.nGetValue(), c.nValueAfter);
    }
}

// The kind-and-effect page: the effect button of the item's effect (none for an effect not offered),
// the value reset to 15 when it opens, decide writes all four values, back nothing.
TEST_F(NewItemTest, TheKindAndEffectPageWritesOnDecideOnly)
{
    const struct {
        int32_t nEffect;
        int32_t nButton;
    } cases[] = {{6, 5}, {-1, 6}, {5, 6}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nEffect);
        CItem* item = Made(0);
        item->pGetRecord()->Set<SI::kEffectTitle>(c.nEffect);
        item->pGetRecord()->Set<SI::kEffectValue>(300);
        item->pGetRecord()->Set<SI::kKind>(21);
        CItemKindEffectEditView page;
        page.Create(0x3000, 0x10000, CREGION(0, 0, CItemKindEffectEditView::kWidth, CItemKindEffectEditView::kHeight),
                    nullptr, &m_Heap);
        EXPECT_EQ(page.pcGetEffectGroup()->m_nSelected, c.nButton);
        EXPECT_EQ(page.pcGetKindGroup()->m_nSelected, 21);
        EXPECT_EQ(page.nGetValue(), 15);
        EXPECT_EQ(page.pcGetSlider(CItemKindEffectEditView::SLIDER_VALUE)->isEnable(),
                  CItemKindEffectEditView::eGetEffectType(c.nEffect) == 0);
        SEventRecord push{};
        push.nType = SEventRecord::kTypePush;
        push.uiId = page.pcGetButton(CItemKindEffectEditView::BUTTON_BACK)->uiGetId();
        page.EventHandle(push);
        EXPECT_TRUE(page.isClosed());
        EXPECT_EQ(item->nGetEffectValue(), 300) << "back writes nothing";
        push.uiId = page.pcGetButton(CItemKindEffectEditView::BUTTON_DECIDE)->uiGetId();
        page.EventHandle(push);
        EXPECT_EQ(item->nGetEffectValue(), 15);
        EXPECT_EQ(static_cast<int32_t>(item->eGetKind()), 21);
        const int32_t stored = c.nButton == 6 ? -1 : c.nEffect;
        EXPECT_EQ(item->pGetRecord()->nGet<SI::kEffectTitle>(), stored);
        page.Destroy();
    }
}

}  // namespace new_item_test
