// The information window of the strategy game: four pages of buttons, each opening a list, a map or a
// pane about the realm as seen from the player's position, with a list control of its own per button
// that keeps the list's positions for the life of the program; and its small window for choosing which
// of a city's two battlefields to preview.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/nar_button.h"

class CCity;
class CDistrict;
class CForce;
class CImageSprite;
class CQuorSurface;
class CTacMainBase;

namespace ovra {
class CMemoryAllocator;
}

// The secret plans' temporary column data as force sees them: each plan's executing officer and
// points, and each guard plan's guarding officer and guard points (cleared for a missing force).
void FillInfoPlanRows(const CForce* force);

// The framed window's base the information and functions windows share: the frame of UI parts
// 1582-1590 (group 101) over the region's size into surface (made from allocator), then window placed
// over region with that surface as its base sprite's.
void CreateFramedWindowBase(CWindow& window, CQuorSurface*& surface, uint32_t id, uint32_t priority,
                            const CREGION& region, ovra::IMemoryAllocator* allocator);
// Its end at the window's closing: the base sprite left without a surface, then the surface
// destroyed and given back to its allocator, and forgotten.
void DropFramedWindowBase(CWindow& window, CQuorSurface*& surface);

struct SInfoWinParam {
    ovra::IMemoryAllocator* pAllocator = nullptr;
    ovra::CMemoryAllocator* pAllocator2 = nullptr;  // for the lists, panes and maps the window opens
    uint32_t uiId = 4096;
    uint32_t uiPriority = 0x58000;
};

class CInfoWin : public CWindow {
public:
    enum EINFO_MODE : int32_t {
        INFO_MODE_ALL = 0,    // the whole realm
        INFO_MODE_OWN = 1,    // the player's own force
        INFO_MODE_CITY = 2,   // the target city
        INFO_MODE_OTHER = 3,
        INFO_MODE_NUM = 4,
    };
    static constexpr int32_t kButtonNum = 25;
    static constexpr int32_t kWidth = 520;
    static constexpr int32_t kHeight = 490;
    static constexpr uint32_t kButtonIdBase = 0x1000;
    static constexpr uint32_t kTabIdBase = 0x2000;
    // Its keys: A opens the focused entry, B closes, L and R turn the pages, the cross keys choose.
    static constexpr uint32_t kKeyGuideMessage = 7161;
    static constexpr int32_t kRowMax = 1500;

    CInfoWin();
    ~CInfoWin() override;

    // Stores the record, centres the window on the screen and sets up the 25 list controls.
    void Initialize(const SInfoWinParam& param);
    void SetCity(ECity city);
    void SetTargetCity(ECity city);
    // The strategy screen under the window (null: none), redrawn after a battlefield preview.
    void SetScreen(CTacMainBase* screen) { m_pScreen = screen; }
    // Opens the window, waits until it is to end, closes it; the result word (0).
    int32_t DoModal();
    void Open() override;
    void Close() override;
    // The window and its arrows, which are sprites of their own: hidden while an action's list, map
    // or pane stands in its place.
    void SetVisible(int32_t visible) override;

    void EventHandle(SEventRecord& record) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_l1_up(EVENT_DATA* event) override;
    int32_t on_r1_up(EVENT_DATA* event) override;

    // The page's top button and button count; 0 and 1 while the current page is not a page.
    int32_t nGetTopBtn(EINFO_MODE mode) const;
    int32_t nGetModeBtnNum(EINFO_MODE mode) const;
    // Only the current page's buttons shown and enabled.
    void UpdatePage();
    // The focus on the new page's button in the row the focus had on the old page.
    void UpdateFocus(EINFO_MODE oldPage);
    // The buttons' enabled states by what the realm holds.
    void UpdateAll();
    // Steps to the previous (-1) or next (+1) page, keeping the focus row.
    void StepPage(int32_t step);
    // Hides the window, runs button i's action and shows the window again.
    void DoAction(int32_t button);

    EINFO_MODE eGetMode() const { return m_eMode; }
    const CCity* pcGetHomeCity() const { return m_pcHomeCity; }
    CQuorStrNarButton* pcGetButton(int32_t i) { return i >= 0 && i < kButtonNum ? &m_aButton[i] : nullptr; }
    CQuorStrButton* pcGetTab(int32_t i) { return i >= 0 && i < INFO_MODE_NUM ? &m_aTab[i] : nullptr; }
    // The left (0) and right (1) arrow beside the page tabs; null when it could not be made.
    const CImageSprite* pcGetArrow(int32_t side) const { return side == 0 || side == 1 ? m_apArrow[side] : nullptr; }
    // The enabling rule of button i for the window's cities.
    bool isButtonUsable(int32_t i) const;
    // Row i of the last action's rows.
    const CSelData& rGetRow(int32_t i) const { return m_aRows[i]; }
    // The list control button i keeps for the program's life.
    static CListCtrl& rGetListCtrl(int32_t button);
    // The tab labels: the target city's name, "-" without one, on page 2.
    const char* pszGetTabLabel(int32_t page) const;

private:
    void CreateButtons();
    void DeleteButtons();
    // The list run of button i over the rows gathered; the row returned.
    int32_t OpenList(int32_t button, E_LISTTYPE type, EDataKind kind, uint32_t count, ELBMode mode,
                     int32_t startRow = -1, int32_t paneMode = 0, CView* parent = nullptr, uint32_t priority = 0,
                     LIST_TAB_PARAM* tabs = nullptr);
    E_LISTTYPE eMapOrList(int32_t button) const;
    void RunAction(int32_t button);
    void SelectPage(EINFO_MODE page);

    SInfoWinParam m_Param;
    EINFO_MODE m_eMode = INFO_MODE_ALL;
    char m_szKeyGuide[128] = {};
    CQuorStrNarButton m_aButton[kButtonNum];
    CGroupButton m_Tabs;
    CQuorStrButton m_aTab[INFO_MODE_NUM];
    // The L and R arrows beside the page tabs.
    CImageSprite* m_apArrow[2] = {};
    CForce* m_pcHomeForce = nullptr;
    CDistrict* m_pcHomeDistrict = nullptr;
    CCity* m_pcHomeCity = nullptr;
    CCity* m_pcTargetCity = nullptr;
    CTacMainBase* m_pScreen = nullptr;
    CView* m_pcPrevModal = nullptr;
    CQuorSurface* m_pcBackground = nullptr;
    CREGION m_rgWindow;
    int32_t m_nResult = 0;
    bool m_bCreated = false;
    CSelData m_aRows[kRowMax];
};

// The window run modally on home city with no target city, its views from allocator and its lists'
// panes and maps from listHeap (the screens below this floor open it so, through their hook).
void RunCityInfoWin(ovra::IMemoryAllocator* allocator, ovra::CMemoryAllocator* listHeap, ECity city);

// The small window that chooses where a city's attackers come from before its battlefield preview.
class CInfoSubWin_BtlFieldConfirm : public CWindow {
public:
    static constexpr uint32_t kButtonIdBase = 0x3000;
    static constexpr int32_t kButtonNum = 3;
    static constexpr uint32_t kLabelSize = 64;

    CInfoSubWin_BtlFieldConfirm() = default;
    ~CInfoSubWin_BtlFieldConfirm() override;

    void Initialize(const SInfoWinParam& param, CCity* city);
    // The strategy screen under the window (null: none), redrawn after each preview.
    void SetScreen(CTacMainBase* screen) { m_pScreen = screen; }
    int32_t DoModal();
    // Previews the first (0) or second (1) battlefield; 2 ends the window.
    void ClickBtn_BtlField(int32_t button);
    void EventHandle(SEventRecord& record) override;
    int32_t on_rd_up(EVENT_DATA* event) override;

    // The first button's label: up to three neighbouring cities that are not invaders' cities; the
    // second's: up to three invaders' cities; the names joined by "･".
    static void MakeLabels(const CCity* city, char (&nearby)[kLabelSize], char (&invaders)[kLabelSize]);
    CQuorStrNarButton* pcGetButton(int32_t i) { return i >= 0 && i < kButtonNum ? &m_aButton[i] : nullptr; }
    const CParamView2& rGetTitle() const { return m_Title; }

private:
    SInfoWinParam m_Param;
    CParamView2 m_Title;
    CQuorStrNarButton m_aButton[kButtonNum];
    CView* m_pcPrevModal = nullptr;
    CREGION m_rgWindow;
    CCity* m_pcCity = nullptr;
    CTacMainBase* m_pScreen = nullptr;
    bool m_bOpen = false;
};
