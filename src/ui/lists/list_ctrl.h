// The list control: the one entry through which screens show records in a list. Its settings (flags,
// costs, checks, messages, the card filter's choices), the state of one list run (the navigation
// levels with their kinds, rows and positions, the pane shown next and the command the last view
// left), the sub-lists of related records it builds for a level, the modal run itself over the data
// lists, middle maps, detail and edit panes, and the card filter of the cost-limited lists.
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
// The kinds of the list manager's middle-map target that are not record kinds: kind 18 with the
// target 1 keeps the city balloon away (the sovereign selection), kind 50 with a force colours the
// cities for that new force.
inline constexpr EDataKind kMiddleMapTargetNoBalloon = static_cast<EDataKind>(18);
inline constexpr EDataKind kMiddleMapTargetNewForce = static_cast<EDataKind>(50);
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

// The display priority of a list opened over a standard dialog or over the strategy map: at 0 a list's
// ground, panel and caption lie under the map and only its rows are drawn over it, unreadable.
inline constexpr uint32_t kListPriorityOverDialog = 0x58000;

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

    // Runs one list run: shows the rows as a list, a middle map, a detail or an edit pane (type), lets
    // the player walk to related records and back, and ends on a decide or a cancel. Returns the index
    // of the last chosen row of the caller's rows (their flags copied back), the view's own answer when
    // a decide chose none, -1 on a cancel. While it runs the control is the list manager's active one;
    // it leaves none active. startRow, startPaneMode and startExchange seed level 1 unless negative;
    // result receives 1 when the run ends with the decide-and-report command.
    int32_t nOpen(E_LISTTYPE type, EDataKind kind, CSelData* rows, uint32_t count, int32_t minChoice,
                  int32_t maxChoice, ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority,
                  ECancel cancel, ovra::IMemoryAllocator* allocator, ovra::CMemoryAllocator* workAllocator,
                  int32_t startRow, int32_t startPaneMode, int32_t* result, int32_t startExchange);

    // The kind's data list (the exchange word handed to it through the list manager); -1 for a kind
    // without a list.
    int32_t nOpenList(EDataKind kind, CSelData* rows, uint32_t count, int32_t minChoice, int32_t maxChoice,
                      ELBMode mode, CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel,
                      ovra::IMemoryAllocator* allocator, int32_t unused, int32_t exchange);
    // The kind's middle map; -1 for a kind without one.
    int32_t nOpenMiddleMap(EDataKind kind, CSelData* rows, uint32_t count, int32_t minChoice, int32_t maxChoice,
                           ELBMode mode, CView* parent, uint32_t priority, ECancel cancel,
                           ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* paneAllocator);
    // The detail pane of row (its exit choice turned into the list command and next kind); -1 without a
    // command for a row not below the count or a kind without a pane.
    int32_t nOpenDetail(int32_t row, EDataKind kind, CSelData* rows, uint32_t count, CView* parent,
                        ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* paneAllocator, int32_t paneMode);
    // The edit pane of row, then the close-edit command; -1 (the tactic editor: its tactic) and no
    // command for a row not below the count or a kind without an editor.
    int32_t nOpenEdit(int32_t row, EDataKind kind, CSelData* rows, uint32_t count, CView* parent,
                      ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* paneAllocator);
    // Replaces tabs with the kind's standard tab set (officers reached from a foreign force: theirs);
    // other kinds keep tabs.
    static void SetTabParam(EDataKind kind, LIST_TAB_PARAM** tabs, EDataKind from);
    // The kind's caption pushed (add non-zero) or removed on the list manager; nothing for a kind
    // without one.
    static void AddRemoveCaption(EDataKind kind, int32_t add);
    static void AddRemoveCaption(E_DLGCAPTION caption, int32_t add);
    // The caption of a kind; -1 none.
    static E_DLGCAPTION eKindCaption(EDataKind kind);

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
    // selected; true otherwise.
    static int32_t IsEnablePersonListDecide(CListBox* box);
    // The same rule with another message for the decide button's disabled text.
    static int32_t nIsEnableDecideWithSelection(CListBox* box, uint32_t message);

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
    // The city shuffle its map form showed last (0: none), kept while the run shows its list form.
    int32_t nGetShuffleNo() const { return m_nShuffleNo; }
    void SetShuffleNo(int32_t number) { m_nShuffleNo = number; }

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

    // ---- the card filter of the cost-limited card lists ----

    // How ExcludeLimitCollide treats chosen rows: filtered like the others, always kept, always dropped.
    enum SelectedHandling : int32_t {
        SELECTED_FILTER = 0,
        SELECTED_KEEP = 1,
        SELECTED_DROP = 2,
    };
    // The cost limit on, the filter cleared and the disabled entries of the filter dialog taken from
    // the cards: an entry no card has is disabled (index 0, "all", never is).
    void ValidateLimit(const CSelData* cards, int32_t count);
    // The rows of cards that pass the filter in force, in order, copied whole into passed (room for
    // count rows); passedCount their number. Rows without a card are skipped.
    void ExcludeLimitCollide(const CSelData* cards, int32_t count, CSelData* passed, int32_t& passedCount,
                             SelectedHandling handling) const;
    // The chosen flags of from onto the rows of to that hold the same card; from must be an ordered
    // subsequence of to (the rows of from left once to is walked through are not copied).
    void SyncSelectedState(const CSelData* from, int32_t fromCount, CSelData* to, int32_t toCount) const;
    // The filter words of the list manager's card filter set to 0 (no condition).
    void SetNoLimit();
    // The last cost-limited list ended without a filter request (all three words -1).
    bool IsEndLimitList() const;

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
    int32_t m_nShuffleNo = 0;
    // Captions a city's technology shortcut pushed during the pane just shown.
    int32_t m_nShortcutCaptions = 0;
};
