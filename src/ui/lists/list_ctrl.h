// The list control: the one entry through which screens show records in a list. Its settings (flags,
// costs, checks, messages, the card filter's choices), the state of one list run (the navigation
// levels with their kinds, rows and positions, the pane shown next and the command the last view
// left), the sub-lists of related records it builds for a level, and the modal run itself (a least
// form until the list framework exists: it takes its answers from a script that tests set and records
// every opening).
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/data_kind.h"
#include "params/list_param.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/widget_enums.h"

class CImageListBase;
class CListBox;
class CSelData;
class CView;
namespace ovra {
class IMemoryAllocator;
class CMemoryAllocator;
}  // namespace ovra

// The data kinds a list run knows (the record kinds of its levels); kListDataNone for none.
inline constexpr EDataKind kListDataNone = static_cast<EDataKind>(0xFFFFFFFFu);
inline constexpr EDataKind kListDataButai = static_cast<EDataKind>(24);
inline constexpr EDataKind kListDataCity = static_cast<EDataKind>(28);
inline constexpr EDataKind kListDataDistrict = static_cast<EDataKind>(35);
inline constexpr EDataKind kListDataForce = static_cast<EDataKind>(43);
inline constexpr EDataKind kListDataHeika = static_cast<EDataKind>(52);
inline constexpr EDataKind kListDataHouse = static_cast<EDataKind>(54);
inline constexpr EDataKind kListDataHisaku = static_cast<EDataKind>(58);
inline constexpr EDataKind kListDataItem = static_cast<EDataKind>(61);
inline constexpr EDataKind kListDataKingdom = static_cast<EDataKind>(66);
inline constexpr EDataKind kListDataNetHistory = static_cast<EDataKind>(74);
inline constexpr EDataKind kListDataNetUserCard = static_cast<EDataKind>(76);
inline constexpr EDataKind kListDataPerson = static_cast<EDataKind>(78);
inline constexpr EDataKind kListDataRank = static_cast<EDataKind>(81);
inline constexpr EDataKind kListDataResult = static_cast<EDataKind>(82);
inline constexpr EDataKind kListDataSkill = static_cast<EDataKind>(91);
inline constexpr EDataKind kListDataTactics = static_cast<EDataKind>(92);
inline constexpr EDataKind kListDataTechnology = static_cast<EDataKind>(98);
inline constexpr EDataKind kListDataPetition = static_cast<EDataKind>(107);
inline constexpr EDataKind kListDataCityTech = static_cast<EDataKind>(120);
inline constexpr EDataKind kListDataForeignerForce = static_cast<EDataKind>(186);
inline constexpr EDataKind kListDataCityTechEntity = static_cast<EDataKind>(193);
inline constexpr EDataKind kListDataKizuna = static_cast<EDataKind>(260);

// The view a list run shows.
enum E_LISTTYPE : int32_t {
    LISTTYPE_NORMAL = 0,           // a list; L2 switches to the kind's middle map
    LISTTYPE_MIDDLEMAP = 1,        // the kind's middle map
    LISTTYPE_SOVEREIGN_MAP = 2,    // the sovereigns' middle map
    LISTTYPE_LIST_SOVEREIGN = 3,   // a list; L2 switches to the sovereigns' middle map
    LISTTYPE_DETAIL = 4,           // the detail pane of one row
    LISTTYPE_EDIT = 5,             // the edit pane of one row
};
// The navigation request a list, map or pane leaves in the active list control.
enum E_LISTCMD : int32_t {
    LISTCMD_NONE = -1,
    LISTCMD_DECIDE = 0,
    LISTCMD_CANCEL = 1,
    LISTCMD_SUB_LIST = 2,          // the related records of the shown row, of the next kind
    LISTCMD_BACK = 3,              // back to the detail pane of the level below
    LISTCMD_SHOW_LIST = 4,
    LISTCMD_SHOW_MAP = 5,
    LISTCMD_SHOW_SOVEREIGN_MAP = 6,
    LISTCMD_OPEN_DETAIL = 7,
    LISTCMD_CLOSE_DETAIL = 8,
    LISTCMD_DECIDE_REPORT = 9,     // decide, and report it through the run's result pointer
    LISTCMD_OPEN_EDIT = 10,
    LISTCMD_CLOSE_EDIT = 11,
    LISTCMD_CITY_TECH = 12,        // the city-technology pane of the control's city-technology button
    LISTCMD_BACK_TO_LIST = 13,     // back to the list of the level below
};
// How rows are chosen.
enum ELBMode : int32_t {
    LBMODE_NORMAL = 0,         // single choice: pushing a line decides it
    LBMODE_MULTI = 1,          // lines toggle (also by dragging); the decide key confirms
    LBMODE_SINGLE_DECIDE = 2,  // as 0 for pushes, with a decide button and its own key guide
    LBMODE_JUMP = 3,           // a push decides with the open-detail command, the positions kept
    LBMODE_JUMP_EDIT = 4,      // a push decides with the open-edit command, the positions kept
    LBMODE_VIEW = 5,           // view only: clicks do not choose
};
// What cancelling the list does.
enum ECancel : int32_t {
    CANCEL_CLOSE = 1,  // the player may close the list without a choice
    CANCEL_NONE = 3,   // the list cannot be cancelled
};

class CListCtrl {
public:
    // The navigation levels of one run, the filter rows of the card list's cost selection and the
    // columns of its disabled-entry table, the room of each message.
    static constexpr int32_t kLevelMax = 256;
    static constexpr int32_t kLimitRowNum = 9;
    static constexpr int32_t kLimitColumnNum = 16;
    static constexpr uint32_t kMsgBytes = 128;

    // The control's flags, each 0 or 1.
    enum EFlag : int32_t {
        FLAG_KIRIKAE = 0,            // the player may switch between the list and the middle map
        FLAG_NOT_DRAW_BG,            // lists and list windows draw no background of their own
        FLAG_NOT_CREATE_CAPTION,     // the list box draws no caption
        FLAG_NOT_CREATE_ALL_CHECK,   // the list box has no select-all check nor its key guide
        FLAG_CAPTION_BY_KIND,        // the run pushes each kind's caption around its panes
        FLAG_JISSEKI,                // the achievements' record mode
        FLAG_KEEP_POSITIONS,         // one-shot: the next run keeps the saved scroll and cursor rows
        FLAG_HISAKU_HATSUDOU,        // secret-plan lists open as the activation list
        FLAG_PERSON_EDIT_HISAKU,     // secret-plan lists open as the officer editor's
        FLAG_CITY_EDIT_CITY_TECH,    // city-technology lists open as the city editor's
        FLAG_SHOKI,                  // initial values
        FLAG_POSITIONAL_COPY_BACK,   // a decide copies the rows back by position, not by record
        FLAG_ENABLE_LAST_CHOOSE,     // the data list's index buttons may take the last choice
        FLAG_VISIBLE_PERSON_HISAKU,  // the officers' secret-plan columns show every plan openly
        FLAG_COST_LIMIT,             // the cost-selection dialog on L2, its choices kept at the end
        FLAG_HEAVY_CHECK_ALL_SELECT, // read by the list box's select-all and key guide
        FLAG_CAMPAIGN_IKUSEI,        // campaign training mode
        FLAG_CAMPAIGN_PERSON,        // officer lists open as the campaign officer list
        FLAG_CHANGED,                // the officer and tactics editors restored data
        FLAG_SINGLE_SELECT_ONCE,     // the next list of the run opens once for a single choice
        FLAG_NUM,
    };

    CListCtrl();

    // The run's start: next kind none, keep positions off, no list command, level 0, the nine limit
    // indices -1, the shown rows, pane modes and exchange words 0, every level's kind none.
    void Initialize();

    // Shows the count rows as a modal list and returns once the player has chosen between minChoice and
    // maxChoice rows: the chosen rows carry their chosen flag (every other row's flag is cleared).
    // Returns the index of the first chosen row, -1 when the list was cancelled (no row chosen).
    // While it runs the control is the list manager's active control; it leaves none active.
    // Least form until the list framework exists: the next scripted answer; without one a list that
    // may be cancelled is cancelled and one that may not takes its first selectable row.
    int32_t nOpen(E_LISTTYPE type, EDataKind kind, CSelData* rows, uint32_t count, int32_t minChoice,
                  int32_t maxChoice, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority,
                  ECancel cancel, ovra::IMemoryAllocator* allocator, ovra::CMemoryAllocator* workAllocator,
                  int32_t startRow, int32_t startPaneMode, int32_t* result, int32_t startExchange);

    // The related records of parent (of kind from) as rows of kind to, allocated from the run
    // allocator (the engine's allocator when the run has none) into rows; their count. A pair without
    // a sub-list, a parent without related records or a failed allocation gives 0 rows and leaves rows
    // as it was. A sub-list of officers holds at most 1,500 rows.
    uint32_t unCreateLimitData(CSelData*& rows, void* parent, EDataKind from, EDataKind to);
    // One row: the city of the control's city-technology button; none when that city does not exist.
    uint32_t unCreateLimitDataCityTech(CSelData*& rows, void* unused);

    // Opens the next list on record: keep positions on, every saved scroll row cleared, and when a
    // row holds record (the first such row) its index becomes level 1's scroll and cursor row.
    void SetScrollH(const CSelData* rows, uint32_t count, const void* record);

    // The current level's entry (level - 1; entry 0 while the level is below 1).
    int32_t nGetNowScrollH() const { return m_anScrollH[nNowLevelIndex()]; }
    void SetNowScrollH(int32_t row) { m_anScrollH[nNowLevelIndex()] = row; }
    int32_t nGetNowCursorPos() const { return m_anCursorPos[nNowLevelIndex()]; }
    void SetNowCursorPos(int32_t row) { m_anCursorPos[nNowLevelIndex()] = row; }
    int32_t nGetNowSelectIndex() const { return m_anSelectIndex[nNowLevelIndex()]; }
    void SetNowSelectIndex(int32_t index) { m_anSelectIndex[nNowLevelIndex()] = index; }
    EDataKind eGetNowDataKind() const { return m_aeLevelKind[nNowLevelIndex()]; }

    // The messages the list box shows: copied into 128 bytes, a longer text cut at the last whole
    // character that fits; null gives the empty text.
    void SetEnableMsg(const char* text);
    void SetSelMaxMsg(const char* text);
    const char* strGetEnableMsg() const { return m_szEnableMsg; }
    const char* strGetSelMaxMsg() const { return m_szSelMaxMsg; }

    // Switching is set and the current kind is a city, district, force, city technology, foreign
    // force or one of the kinds 188 and 190.
    bool IsKirikae() const;

    // A decide check for officer lists: false when the list box, its decide button or its data list
    // is missing; false, with message 5005 as the decide button's disabled text, while no row is
    // selected; true otherwise. Least form until the list box exists: no list box can be handed in,
    // so it answers false (a box given anyway is recorded, "CListCtrl::IsEnablePersonListDecide").
    static int32_t IsEnablePersonListDecide(CListBox* box);

    // ---- settings ----

    int32_t IsFlag(EFlag flag) const { return m_anFlag[flag]; }
    // Stores 1 for any value other than 0.
    void SetFlag(EFlag flag, int32_t on) { m_anFlag[flag] = on != 0 ? 1 : 0; }
    int32_t IsCostLimit() const { return IsFlag(FLAG_COST_LIMIT); }
    void SetCostLimitFlag(int32_t on) { SetFlag(FLAG_COST_LIMIT, on); }

    // The word every detail and edit pane receives (cleared by each run).
    int32_t nGetPaneModeWord() const { return m_nPaneModeWord; }
    void SetPaneModeWord(int32_t word) { m_nPaneModeWord = word; }
    // The district a result list is about and the force a secret-plan activation list is about.
    EDistrict eGetDistrict() const { return m_eDistrict; }
    void SetDistrict(EDistrict district) { m_eDistrict = district; }
    EForce eGetForce() const { return m_eForce; }
    void SetForce(EForce force) { m_eForce = force; }
    // The city whose technology button the list box shows; -1 none.
    ECity eGetCityTechButton() const { return m_eCityTechButton; }
    void SetCityTechButton(ECity city) { m_eCityTechButton = city; }
    int32_t eGetMapBalloonType() const { return m_nMapBalloonType; }
    void SetMapBalloonType(int32_t type) { m_nMapBalloonType = type; }
    // The kind of the list box's third button; -1 none.
    int32_t eGetThirdBtn() const { return m_nThirdBtn; }
    void SetThirdBtn(int32_t kind) { m_nThirdBtn = kind; }
    // The UI-part resource of the list's background (153; 154 for the battle screens).
    int32_t nGetBGResID() const { return m_nBGResID; }
    void SetBGResID(int32_t id) { m_nBGResID = id; }
    int32_t eGetNetCardType() const { return m_nNetCardType; }
    void SetNetCardType(int32_t type) { m_nNetCardType = type; }
    // The cost already spent and the cost limit of house and user-card lists.
    int32_t nGetNowCost() const { return m_nNowCost; }
    void SetNowCost(int32_t cost) { m_nNowCost = cost; }
    int32_t nGetMaxCost() const { return m_nMaxCost; }
    void SetMaxCost(int32_t cost) { m_nMaxCost = cost; }
    // A word a pane keeps across list and map switches within one run.
    int32_t nGetPaneMemory() const { return m_nPaneMemory; }
    void SetPaneMemory(int32_t word) { m_nPaneMemory = word; }

    PFN_LISTBOX_CHECK pcGetDecideCheckFunc() const { return m_pfnDecideCheck; }
    PFN_LISTBOX_CHECK pcGetCancelCheckFunc() const { return m_pfnCancelCheck; }
    PFN_LISTBOX_CHECK pcGetThirdCheckFunc() const { return m_pfnThirdCheck; }
    void SetCheckFuncs(PFN_LISTBOX_CHECK decide, PFN_LISTBOX_CHECK cancel, PFN_LISTBOX_CHECK third);
    PFN_MAP_BUTTON_CREATE pcGetMapButtonCreateFunc() const { return m_pfnMapButtonCreate; }
    void* pvGetMapButtonCreateParam() const { return m_pvMapButtonCreateParam; }
    void SetMapButtonCreateFunc(PFN_MAP_BUTTON_CREATE creator, void* param);

    // The picture list shown with the list; null none.
    CImageListBase* pGetImageList() const { return m_pImageList; }
    void SetImageList(CImageListBase* list) { m_pImageList = list; }

    // The card filter's choice of filter row 0..8 (-1 none); other rows read -1 and are not written.
    int32_t nGetLimitIndex(int32_t row) const;
    void SetLimitIndex(int32_t row, int32_t index);
    // Whether entry (row 0..8, column 0..15) of the cost-selection dialog is shown disabled; any
    // other entry reads 0 and is not written.
    int32_t IsLimitDisable(int32_t row, int32_t column) const;
    void SetLimitDisableFlag(int32_t row, int32_t column, int32_t on);

    // ---- the run ----

    // The allocator of the run's row arrays.
    ovra::IMemoryAllocator* pGetRunAllocator() const { return m_pRunAllocator; }
    void SetRunAllocator(ovra::IMemoryAllocator* allocator) { m_pRunAllocator = allocator; }
    // The levels on the navigation stack; 1 is the caller's own list.
    int32_t nGetLevel() const { return m_nLevel; }
    // Tests stand a control at a level of its navigation, as a run does while its sub-lists are open.
    void SetLevelForTests(int32_t level) { m_nLevel = level; }
    void SetNowDataKindForTests(EDataKind kind) { m_aeLevelKind[nNowLevelIndex()] = kind; }
    E_LISTCMD eGetListCmd() const { return m_eListCmd; }
    void SetListCmd(E_LISTCMD cmd) { m_eListCmd = cmd; }
    // The kind of the sub-list a pane asks for.
    EDataKind eGetNextKind() const { return m_eNextKind; }
    void SetNextKind(EDataKind kind) { m_eNextKind = kind; }
    E_LISTTYPE eGetPaneType() const { return m_ePaneType; }
    // The last list or map type the run showed; an owner sets the view its first run opens on.
    E_LISTTYPE eGetLastListType() const { return m_eLastListType; }
    void SetLastListType(E_LISTTYPE type) { m_eLastListType = type; }

private:
    int32_t nNowLevelIndex() const { return m_nLevel >= 1 && m_nLevel <= kLevelMax ? m_nLevel - 1 : 0; }
    static bool IsLimitEntry(int32_t row, int32_t column);

    ovra::IMemoryAllocator* m_pRunAllocator = nullptr;
    EDataKind m_aeLevelKind[kLevelMax];
    void* m_apParent[kLevelMax] = {};
    int32_t m_anShownRow[kLevelMax] = {};
    int32_t m_anPaneMode[kLevelMax] = {};
    int32_t m_anExchange[kLevelMax] = {};
    int32_t m_anOpenedAsList[kLevelMax] = {};
    int32_t m_anScrollH[kLevelMax] = {};
    int32_t m_anCursorPos[kLevelMax] = {};
    int32_t m_anSelectIndex[kLevelMax];
    EDataKind m_eNextKind = kListDataNone;
    int32_t m_nLevel = 0;
    E_LISTTYPE m_ePaneType = LISTTYPE_NORMAL;
    E_LISTCMD m_eListCmd = LISTCMD_NONE;
    E_LISTTYPE m_eLastListType = LISTTYPE_NORMAL;
    int32_t m_anFlag[FLAG_NUM] = {};
    int32_t m_nPaneModeWord = 0;
    EDistrict m_eDistrict = static_cast<EDistrict>(-1);
    EForce m_eForce = static_cast<EForce>(-1);
    ECity m_eCityTechButton = static_cast<ECity>(-1);
    int32_t m_nMapBalloonType = 0;
    int32_t m_nThirdBtn = -1;
    int32_t m_nBGResID = 153;
    int32_t m_nNetCardType = -1;
    int32_t m_nNowCost = 0;
    int32_t m_nMaxCost = 0;
    char m_szEnableMsg[kMsgBytes] = {};
    char m_szSelMaxMsg[kMsgBytes] = {};
    PFN_LISTBOX_CHECK m_pfnDecideCheck = nullptr;
    PFN_LISTBOX_CHECK m_pfnCancelCheck = nullptr;
    PFN_LISTBOX_CHECK m_pfnThirdCheck = nullptr;
    PFN_MAP_BUTTON_CREATE m_pfnMapButtonCreate = nullptr;
    void* m_pvMapButtonCreateParam = nullptr;
    int32_t m_anLimitIndex[kLimitRowNum];
    int32_t m_anLimitDisable[kLimitRowNum * kLimitColumnNum] = {};
    CImageListBase* m_pImageList = nullptr;
    int32_t m_nPaneMemory = 0;
};

// ---- the list's script and the record of openings, for tests ----

namespace list_ctrl_script {

// The answer of a later opening: the row to choose, or -1 to cancel. Answers are used in order.
void PushChoice(int32_t row);
// Forgets the answers not used yet and the recorded openings.
void Clear();

struct SOpenCall {
    E_LISTTYPE eType;
    EDataKind eKind;
    uint32_t uiCount;
    int32_t nMinChoice;
    int32_t nMaxChoice;
    ELBMode eMode;
    bool bHasParent;
    ECancel eCancel;
    bool bHasAllocator;
    bool bHasWorkAllocator;
    const LIST_TAB_PARAM* pcTabs;  // the tab record the list was opened on; null without one
    E_DLGCAPTION eCaption;  // the caption on top while the list was open
    int32_t nResult;
};
// Openings since the last Clear (kept or not).
uint32_t uiGetOpenCount();
// Opening i among the kept ones (the first 64), or null.
const SOpenCall* pGetOpenCall(uint32_t i);

}  // namespace list_ctrl_script
