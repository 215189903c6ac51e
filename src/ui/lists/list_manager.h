// The list manager: the one global keeper of list state beyond a single list. The active list
// control and the reads and writes of its settings that the views inside a list run make (with the
// defaults they get while no control is active), the dialog caption stack, the record the middle map
// centres on, the card filter's words, the city-switch view, the sortie dialogs' combo officers, the
// list window under a held press and the data lists' last-chosen tab.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/data_kind.h"
#include "ui/widgets/widget_enums.h"

class CListCtrl;
class CListCtrlWin;
class CListBox;
class CSelData;
enum E_LISTCMD : int32_t;

// A check of the list box's decide, cancel or third button: the button is enabled while it answers
// non-zero.
using PFN_LISTBOX_CHECK = int32_t (*)(CListBox* box);
// Called by the middle map for each city button it makes: the creator's parameter, the button and
// the city's index.
using PFN_MAP_BUTTON_CREATE = void (*)(void* param, void* button, int32_t city);

class CListManager {
public:
    static constexpr uint32_t kCaptionMax = 32;
    static constexpr uint32_t kComboPersonMax = 6;
    static constexpr uint32_t kCardFilterNum = 9;

    // The control whose run is under way; null while none is.
    static void SetActiveListCtrl(CListCtrl* ctrl);
    static CListCtrl* pGetActiveListCtrl();

    // ---- the active control's settings; without one each read gives its default and each write
    // does nothing ----

    // Leave a navigation request or the kind of the next sub-list; false without an active control.
    // Each command asked to be stored is logged in the stand-in journal with whether it was.
    static bool bSetListCtrlCmd(E_LISTCMD cmd);
    static E_LISTCMD eGetListCtrlCmd();  // -1
    static bool bSetListCtrlNextKind(EDataKind kind);
    static int32_t nGetListCtrlKindNum();  // the level; 0
    static EDataKind eGetListCtrlNowDataKind();  // none
    static int32_t nGetListCtrlNowScrollH();  // 0
    static void SetListCtrlNowScrollH(int32_t row);
    static int32_t nGetListCtrlNowCursorPos();  // 0
    static void SetListCtrlNowCursorPos(int32_t row);
    static int32_t nGetListCtrlNowSelectIndex();  // 0
    static void SetListCtrlNowSelectIndex(int32_t index);
    // The flags; 0.
    static int32_t IsListCtrlKirikae();
    static int32_t IsListCtrlNotDrawBG();
    static int32_t IsListCtrlNotCreateAllCheck();
    static int32_t IsListCtrlNotCreateCaption();
    static int32_t IsListCtrlJisseki();
    static int32_t IsListCtrlShoki();
    static int32_t IsListCtrlEnableLastChoose();
    static int32_t IsListCtrlVisiblePersonHisaku();
    static int32_t IsListCtrlHeavyCheckAllSelect();
    static int32_t IsListCtrlCampaignIkusei();
    static int32_t IsListCtrlCampaignPerson();
    static int32_t IsListCtrlCostLimit();
    static int32_t IsListCtrlHisakuHatsudou();
    // The words; -1.
    static ECity eGetListCtrlCityTechButton();
    static void SetListCtrlCityTechButton(ECity city);
    static int32_t eGetListCtrlThirdBtn();
    static EDistrict eGetListCtrlDistrict();
    static EForce eGetListCtrlForce();
    static int32_t eGetListCtrlNetCardType();
    static int32_t eGetListCtrlMapBalloonType();
    static int32_t nGetListCtrlBGResID();  // 153
    static int32_t nGetListCtrlNowCost();  // 0
    static int32_t nGetListCtrlMaxCost();  // 0
    // The card filter's choice of row 0..8 (other rows -1 and not written); -1.
    static int32_t nGetListCtrlLimitIndex(int32_t row);
    static void SetListCtrlLimitIndex(int32_t row, int32_t index);
    // Entry (row 0..8, column 0..15) of the disabled-entry table (others 0 and not written); 0.
    static void SetListCtrlLimitDisableFlag(int32_t row, int32_t column, int32_t on);
    static int32_t IsListCtrlLimitDisable(int32_t row, int32_t column);
    // The checks, the map-button creator and its parameter; null.
    static PFN_LISTBOX_CHECK pcGetListCtrlDecideCheckFunc();
    static PFN_LISTBOX_CHECK pcGetListCtrlCancelCheckFunc();
    static PFN_LISTBOX_CHECK pcGetListCtrlThirdCheckFunc();
    static PFN_MAP_BUTTON_CREATE pcGetListCtrlMapButtonCreateFunc();
    static void* pvGetListCtrlMapButtonCreateParam();
    // The two messages; the shared empty text.
    static const char* strGetListCtrlEnableMsg();
    static const char* strGetListCtrlSelMaxMsg();

    // ---- the caption stack ----

    // Pushes a caption; ignored when the stack is full.
    static void AddCaption(E_DLGCAPTION caption);
    // Removes the topmost entry of that caption, moving the ones above it down; nothing when it is
    // not on the stack.
    static void RemoveCaption(E_DLGCAPTION caption);
    static uint32_t uiGetCaptionNum();
    // The caption on top; -1 when the stack is empty.
    static E_DLGCAPTION eGetTopCaption();
    // Empties the stack.
    static void ClearCaptions();

    // ---- values independent of any control ----

    // The first row whose selected flag is set; null when none is.
    static CSelData* pGetSelectedData(CSelData* rows, uint32_t count);
    // Appends an officer to the combo array (beyond six ignored); empties it.
    static void SetComboPerson(EPerson person);
    static void ClearComboPerson();
    static uint32_t uiGetComboPersonNum();
    // Entry i of the combo array; -1 past the six.
    static EPerson eGetComboPerson(uint32_t i);
    // The record the middle map centres on and its kind (a city while a city list switches to the map).
    static void SetMiddleMapTarget(void* record, EDataKind kind);
    static void* pGetMiddleMapTarget();
    static EDataKind eGetMiddleMapTargetKind();
    // The word passed between a run and its data list.
    static int32_t nGetListExchange();
    static void SetListExchange(int32_t word);
    // The limit indices of the last cost-limited list; the card filter reads the first three. Word i
    // of 0..8; 0 past them.
    static int32_t nGetCardFilterWord(uint32_t i);
    static void SetCardFilterWords(const int32_t (&words)[kCardFilterNum]);
    // 1 when the city-switch list last ended on the middle map, 0 when as a list.
    static int32_t nGetCitySwitchView();
    static void SetCitySwitchView(int32_t view);
    // The list window under a held pointer press; null none.
    static CListCtrlWin* pGetPressedListWin();
    static void SetPressedListWin(CListCtrlWin* win);
    // The data lists' last-chosen tab.
    static int32_t nGetLastChooseTab();
    static void SetLastChooseTab(int32_t tab);
};

// Puts the whole list manager back as the program starts with it (no active control, empty caption
// stack and combo array, no middle-map target, the words cleared, the city-switch view 1, the
// last-chosen tab 0). For tests; the game never calls it.
void ResetListManagerForTests();
