// The edit-mode main menu of the strategy screen: five buttons that open the officer, city, force,
// district and item lists in the list control's edit mode, where choosing a row runs that record's
// editor; the strategy screen is redrawn after each list. Cancel is the only way out.
#pragma once

#include <cstdint>

#include "ui/framework/window.h"

namespace ovra {
class IMemoryAllocator;
}
class CListCtrl;
class CQuorStrButton;
class CQuorSurface;
class CSelData;
class CTacMainBase;

struct SEditUxMainDlgParam {
    ovra::IMemoryAllocator* pAllocator = nullptr;
    ovra::IMemoryAllocator* pAllocator2 = nullptr;
    CTacMainBase* pTacMain = nullptr;
    uint32_t uiId = 0x1000;
    uint32_t uiPriority = 0x50000;
};

class CEditUxMainDlg : public CWindow {
public:
    enum E_BTN : int32_t { BTN_PERSON = 0, BTN_CITY = 1, BTN_FORCE = 2, BTN_DISTRICT = 3, BTN_ITEM = 4, BTN_NUM = 5 };
    static constexpr int32_t kWidth = 294;
    static constexpr int32_t kHeight = 301;

    CEditUxMainDlg() = default;
    ~CEditUxMainDlg() override;
    CEditUxMainDlg(const CEditUxMainDlg&) = delete;
    CEditUxMainDlg& operator=(const CEditUxMainDlg&) = delete;

    // The parameters kept, the region centred on the screen, the five lists prepared.
    void Initialize(const SEditUxMainDlgParam& param);
    void Open() override;
    void Close() override;
    void DoModal();
    void EventHandle(SEventRecord& record) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // Button i's list run (its rows, caption and list type); the menu hidden meanwhile by the caller.
    void RunList(int32_t i);
    // The rows of button i's list into rows (room for 1,500); their count.
    static uint32_t uiMakeRows(int32_t i, CSelData* rows);

    const CREGION& rcGetRegion() const { return m_rgWindow; }
    CQuorStrButton* pcGetButton(int32_t i) const { return i >= 0 && i < BTN_NUM ? m_apcButton[i] : nullptr; }

private:
    void CreateButton();
    void DeleteButton();

    SEditUxMainDlgParam m_Param;
    CREGION m_rgWindow;
    CQuorSurface* m_pcBackground = nullptr;
    CQuorStrButton* m_apcButton[BTN_NUM] = {};
    CView* m_pcPrevModal = nullptr;
    bool m_bOpen = false;
};

// The list control of button i (kept for the whole run); null for an index of 5 or more.
CListCtrl* pcGetEditUxListCtrl(CEditUxMainDlg::E_BTN i);
// Builds the menu with {allocator, allocator2, tacMain, 0x1000, 0x50000}, runs it and destroys it.
void EditUxMain(CTacMainBase* tacMain, ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2);
