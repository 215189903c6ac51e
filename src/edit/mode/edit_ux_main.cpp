// The edit-mode main menu: its window and buttons, the five list controls kept for the run, the rows
// of each list and the redraw of the strategy screen after a list.
#include "edit/mode/edit_ux_main.h"

#include "edit/creation/edit_view_parts.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "params/param_district.h"
#include "params/param_force.h"
#include "params/param_item.h"
#include "params/param_person.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"
#include "strategy/screen/info_win.h"
#include "strategy/screen/tac_main_base.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/widget_alloc.h"

namespace edit_ux_main {

using D = CEditUxMainDlg;

// Row room shared by the five lists, of which only one is filled at a time. The officers need the
// most: numbers 0 to 1297 give at most 1298 rows, against 300 for the items and 40 for the others.
// A higher limit below must still fit here.
constexpr uint32_t kRowMax = 1500;
constexpr int32_t kPersonLast = 1297;
constexpr int32_t kRealmNum = 40;
constexpr int32_t kItemNum = 300;
// Lifts a list above the menu: with the default priority 0x50000 a list opens at 0x51000, while
// the menu's buttons sit at 0x50001.
constexpr uint32_t kListPriorityOffset = 0x1000;
constexpr int32_t kButtonPart = 303;
// 武将編集 都市編集 勢力編集 軍団編集 名品編集
constexpr const char* kLabels[D::BTN_NUM] = {"\x95\x90\x8f\xab\x95\xd2\x8f\x57", "\x93\x73\x8e\x73\x95\xd2\x8f\x57",
                                             "\x90\xa8\x97\xcd\x95\xd2\x8f\x57", "\x8c\x52\x92\x63\x95\xd2\x8f\x57",
                                             "\x96\xbc\x95\x69\x95\xd2\x8f\x57"};
// Indexed by E_BTN, as are kLabels, kCaptions and kMapFirst; a new or moved button has to be
// changed in all four tables.
constexpr EDataKind kKinds[D::BTN_NUM] = {kListDataPerson, kListDataCity, kListDataForce, kListDataDistrict,
                                          kListDataItem};
constexpr int32_t kCaptions[D::BTN_NUM] = {143, 142, 140, 141, 144};
// The item catalogue's set of the item editor's list.
constexpr int32_t kItemTabSet = 2;
// The map of all cities opens first for the city, force and district lists.
constexpr bool kMapFirst[D::BTN_NUM] = {false, true, true, true, false};

// These outlive each menu object, so a pointer from pcGetEditUxListCtrl stays good after the menu
// closes. Initialize sets their flags again for each menu.
CListCtrl s_aList[D::BTN_NUM];
// RunList refills this from the start for each list, so only the first count rows belong to the
// current list and those of the previous one are overwritten.
CSelData s_aRows[kRowMax];

}  // namespace edit_ux_main

// A negative index gives null as well.
CListCtrl* pcGetEditUxListCtrl(CEditUxMainDlg::E_BTN i)
{
    return i >= 0 && i < CEditUxMainDlg::BTN_NUM ? &edit_ux_main::s_aList[i] : nullptr;
}

// Does nothing after DoModal, which has already closed the window; it matters when Open was called
// on its own.
CEditUxMainDlg::~CEditUxMainDlg() { Close(); }

void CEditUxMainDlg::Initialize(const SEditUxMainDlgParam& param)
{
    using namespace edit_ux_main;
    m_Param = param;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // Integer halves: a 1280 by 720 screen gives the corner (493, 209).
    m_rgWindow = CREGION((screen.x - kWidth) / 2, (screen.y - kHeight) / 2, kWidth, kHeight);
    for (int32_t i = 0; i < BTN_NUM; ++i) {
        CListCtrl& list = s_aList[i];
        list.SetFlag(CListCtrl::FLAG_ENABLE_LAST_CHOOSE, 1);
        list.SetFlag(CListCtrl::FLAG_KIRIKAE, kMapFirst[i] ? 1 : 0);
        if (kMapFirst[i]) {
            // Each new menu starts these three lists on the map again; within one menu, RunList
            // goes by the type the control reports.
            list.SetLastListType(LISTTYPE_MIDDLEMAP);
        }
    }
    s_aList[BTN_PERSON].SetFlag(CListCtrl::FLAG_VISIBLE_PERSON_HISAKU, 1);
}

void CEditUxMainDlg::Open()
{
    // A second pass would store this menu as its own previous modal view, and Close would then
    // hand the modal state back to the window it is closing.
    if (m_bOpen) {
        return;
    }
    m_bOpen = true;
    CreateFramedWindowBase(*this, m_pcBackground, m_Param.uiId, m_Param.uiPriority, m_rgWindow,
                           pWidgetAllocator(m_Param.pAllocator));
    SetVisible(1);
    m_pcPrevModal = g_WindowSystem.SetModalView(this);
    CreateButton();
    CWindow::Open();
    CView* row[BTN_NUM] = {};
    int32_t count = 0;
    // Buttons that could not be made are skipped, so the pad ring has no gaps: without button 2
    // the ring is 0, 1, 3, 4 with a count of 4.
    for (CQuorStrButton* button : m_apcButton) {
        if (button != nullptr) {
            row[count++] = button;
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        AddPadInfoLoopArray(row[i], i, row, count, 1);
    }
    if (m_apcButton[0] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcButton[0], 0);
    }
}

void CEditUxMainDlg::Close()
{
    if (!m_bOpen) {
        return;
    }
    // Cleared before the teardown, so that a Close reached again from inside it returns at once.
    m_bOpen = false;
    g_WindowSystem.SetModalView(m_pcPrevModal);
    m_pcPrevModal = nullptr;
    CWindow::Close();
    // The pad nodes were built on the buttons, so they go while the buttons still exist.
    AllDeletePadNode();
    DeleteButton();
    DropFramedWindowBase(*this, m_pcBackground);
    CView::Destroy();
}

// The window exists only around the event loop. on_rd_up raises the cancel flag to leave it;
// running a list does not.
void CEditUxMainDlg::DoModal()
{
    Open();
    g_InpEvent.dwInpEvent(1);
    Close();
}

void CEditUxMainDlg::CreateButton()
{
    using namespace edit_ux_main;
    ovra::IMemoryAllocator* a = pWidgetAllocator(m_Param.pAllocator);
    LayoutHelper::LoadHanyouBtnParts(1);
    for (int32_t i = 0; i < BTN_NUM; ++i) {
        auto* button = pNewWidgetObject<CQuorStrButton>(a);
        if (button == nullptr) {
            continue;
        }
        // Ids follow the index even when an earlier button is missing: from 0x1000 the officers
        // get 0x1001 and the items 0x1005. EventHandle finds the pushed button by this id. The
        // tops run from 52 to 212 in steps of 40.
        button->Create(m_Param.uiId + static_cast<uint32_t>(i) + 1, m_Param.uiPriority + 1,
                       CREGION(37, 52 + 40 * i, 220, 36), this, a);
        LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(kButtonPart));
        button->SetString(kLabels[i], nullptr, TEXT_LOCATE_CENTER);
        AddView(button);
        m_apcButton[i] = button;
    }
}

void CEditUxMainDlg::DeleteButton()
{
    bool any = false;
    // Looked up before DropViews works on the array; with no button held, the shared button parts
    // are left alone.
    for (CQuorStrButton* button : m_apcButton) {
        any = any || button != nullptr;
    }
    edit_view_parts::DropViews(m_apcButton, pWidgetAllocator(m_Param.pAllocator));
    if (any) {
        LayoutHelper::LoadHanyouBtnParts(0);
    }
}

bool CEditUxMainDlg::bAddToManager()
{
    edit_view_parts::AddChildViews(*this, m_apcButton);
    return CWindow::bAddToManager();
}

bool CEditUxMainDlg::bRemoveFromManager()
{
    DeleteButton();
    return CWindow::bRemoveFromManager();
}

void CEditUxMainDlg::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypeDeactivate) {
        return;
    }
    if (record.nType == SEventRecord::kTypeRightUp) {
        // The handler ignores its argument, so null will do.
        on_rd_up(nullptr);
        return;
    }
    if (record.nType != SEventRecord::kTypePush) {
        return;
    }
    for (int32_t i = 0; i < BTN_NUM; ++i) {
        CQuorStrButton* button = m_apcButton[i];
        if (button == nullptr || !button->isPushable() || button->uiGetId() != record.uiId) {
            continue;
        }
        // RunList does not hide the menu itself. The strategy screen is redrawn while the menu is
        // still hidden, because an editor run from the list may have changed what it shows;
        // without pTacMain the redraw is skipped.
        SetVisible(0);
        RunList(i);
        if (m_Param.pTacMain != nullptr) {
            m_Param.pTacMain->DrawAll();
            m_Param.pTacMain->UpdateUI();
        }
        SetVisible(1);
        return;
    }
}

int32_t CEditUxMainDlg::on_rd_up(EVENT_DATA* /*event*/)
{
    edit_view_parts::PlaySe(3);
    CInpEvent::s_bCancel = 1;
    return 1;
}

// Fills rows from index 0 without a bounds check, so the caller must bring room for the largest
// list. An unknown index gives 0 rows.
uint32_t CEditUxMainDlg::uiMakeRows(int32_t i, CSelData* rows)
{
    using namespace edit_ux_main;
    uint32_t count = 0;
    switch (i) {
    case BTN_PERSON:
        for (int32_t n = 0; n <= kPersonLast; ++n) {
            CPerson* p = pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
            // One of the three states is enough; an officer in none of them is not listed.
            if (p != nullptr && (p->IsZaiya() || p->IsGeneki() || p->IsHoryo())) {
                rows[count++] = CSelData(p);
            }
        }
        sort_func::bParamSort(rows, count, SParamPerson::GetListParam, 1, 1);
        break;
    // Not sorted: the cities stay in number order.
    case BTN_CITY:
        for (int32_t n = 0; n < kRealmNum; ++n) {
            if (CCity* c = pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(n)))) {
                rows[count++] = CSelData(c);
            }
        }
        break;
    case BTN_FORCE:
        for (int32_t n = 0; n < kRealmNum; ++n) {
            if (CForce* f = pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(n)))) {
                rows[count++] = CSelData(f);
            }
        }
        sort_func::bParamSort(rows, count, SParamForce::GetListParam, 46, 0);
        break;
    case BTN_DISTRICT:
        for (int32_t n = 0; n < kRealmNum; ++n) {
            if (CDistrict* d = pcValid(cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(n)))) {
                rows[count++] = CSelData(d);
            }
        }
        sort_func::bParamSort(rows, count, SParamDistrict::GetListParam, 23, 0);
        break;
    case BTN_ITEM: {
        // bItemSort orders item numbers, not rows, so the numbers are gathered and sorted first
        // and the rows built from them afterwards.
        EItem items[kItemNum];
        uint32_t found = 0;
        for (int32_t n = 0; n < kItemNum; ++n) {
            const CItem* item = pcValid(cGetItemElement()->pcGetItem(static_cast<EItem>(n)));
            if (item != nullptr && static_cast<int32_t>(item->eGetStatus()) != 2) {
                items[found++] = static_cast<EItem>(n);
            }
        }
        // Keys and orders are read in pairs; the 2 passed to bItemSort is their length.
        constexpr E_ITEMSORT kKeys[2] = {ITEMSORT_KIND, ITEMSORT_NUMBER};
        constexpr int32_t kOrder[2] = {1, 1};
        sort_func::bItemSort(items, found, kKeys, kOrder, 2, static_cast<EItem>(-1));
        for (uint32_t k = 0; k < found; ++k) {
            rows[count++] = CSelData(cGetItemElement()->pcGetItem(items[k]));
        }
        break;
    }
    default:
        break;
    }
    return count;
}

void CEditUxMainDlg::RunList(int32_t i)
{
    using namespace edit_ux_main;
    if (i < 0 || i >= BTN_NUM) {
        return;
    }
    // Done before the rows are made and the list opened, so both find the force data prepared.
    // Without a player's force the control keeps the force it had.
    if (i == BTN_FORCE) {
        if (const CForce* user = quorfunc::pGetUserForce()) {
            s_aList[i].SetForce(user->eGetNumber());
        }
        SParamForce::CreateForceHisakuData(0);
    }
    const uint32_t count = uiMakeRows(i, s_aRows);
    CListCtrl& list = s_aList[i];
    // The map needs both the table's consent and the control's last type; the officer and item
    // lists therefore open as normal lists whatever was last used.
    const E_LISTTYPE type =
        kMapFirst[i] && list.eGetLastListType() == LISTTYPE_MIDDLEMAP ? LISTTYPE_MIDDLEMAP : LISTTYPE_NORMAL;
    const auto caption = static_cast<E_DLGCAPTION>(kCaptions[i]);
    ovra::IMemoryAllocator* a = pWidgetAllocator(m_Param.pAllocator);
    // The work allocator falls back to the first one when no second was given.
    ovra::IMemoryAllocator* a2 = m_Param.pAllocator2 != nullptr ? m_Param.pAllocator2 : a;
    auto* work = const_cast<ovra::CMemoryAllocator*>(a2->AsCMemoryAllocator());
    // Each list on its kind's standard tab set; the treasures on the set of the item editor's list.
    LIST_TAB_PARAM* tabs = nullptr;
    CListCtrl::SetTabParam(kKinds[i], &tabs, kKinds[i]);
    if (i == BTN_ITEM) {
        tabs = SParamItem::pGetTabSet(kItemTabSet);
    }
    // The caption is added for the time of this one list; it must be removed after nOpen with the
    // same value.
    CListManager::AddCaption(caption);
    static_cast<void>(list.nOpen(type, kKinds[i], s_aRows, count, 0, 1, LBMODE_JUMP_EDIT, this, tabs,
                                 m_Param.uiPriority + kListPriorityOffset, CANCEL_CLOSE, a, work, -1, 0, nullptr, 0));
    CListManager::RemoveCaption(caption);
}

void EditUxMain(CTacMainBase* tacMain, ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2)
{
    CEditUxMainDlg menu;
    SEditUxMainDlgParam param;
    param.pAllocator = allocator;
    param.pAllocator2 = allocator2;
    param.pTacMain = tacMain;
    menu.Initialize(param);
    menu.DoModal();
}
