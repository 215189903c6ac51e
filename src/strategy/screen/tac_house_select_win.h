// The city view's house selection window: the houses of the city offered for an assignment, a
// construction or an extension as a row of pictures in map order, a panel of the city's and the
// force's figures, a narration of why the focused house cannot be chosen, and the extension of several
// houses from a list. The chosen house goes back to the city view through its result fields.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/view.h"
#include "ui/lists/sel_data.h"

class CCity;
class CTextArea;
class CDistrict;
class CField;
class CForce;
class CHouse;
class CHouseSelectImageListCtrl;
class CQuorSurface;
class CStrategyBaseCmdCtrl;

namespace ovra {
class IMemoryAllocator;
}

// What the house selection is for.
enum E_HOUSE_SELECT_TYPE : int32_t { HOUSE_SELECT_HAIZOKU = 0, HOUSE_SELECT_KENSETSU = 1, HOUSE_SELECT_ZOUCHIKU = 2 };

class CTacHouseSelectWin : public CView {
public:
    static constexpr int32_t kSlotMax = 12;
    static constexpr int32_t kHouseNum = 480;
    static constexpr int32_t kListCaption = 72;
    static constexpr int32_t kMsgZouchikuConfirm = 10493;

    // What the panel last drew, for tests.
    struct SPanel {
        int32_t nKeiryakufuSum = 0;
        int32_t nKeiryakufuCap = 0;
        int32_t nGihoujoSum = 0;
    };

    CTacHouseSelectWin();
    ~CTacHouseSelectWin() override;
    CTacHouseSelectWin(const CTacHouseSelectWin&) = delete;
    CTacHouseSelectWin& operator=(const CTacHouseSelectWin&) = delete;

    using CView::Create;

    // Builds the window; false, with nothing built, when the city's force or district is missing.
    bool Create(uint32_t id, uint32_t priority, int32_t type, int32_t startSlot, int32_t houseCount,
                CHouse* const* houses, CCity* city, CField* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void SetVisible(int32_t visible) override;
    virtual void Open();
    virtual void Close();

    void ResetOpen(CHouse* house);
    void KeepOpen();
    bool bUpdate() const { return m_bOpen != 0; }
    // Whether any house of the city can be extended now within the district's gold.
    bool IsAbleToZouchiku() const;
    void DrawOneNarSprite(const char* text);
    void DrawSubInfoSprite(CCity* city);
    // The panel's texts for city through text (the panel's surface in DrawSubInfoSprite): labels in
    // colour 20 centred in their cells, values in colour 21.
    void DrawSubInfoText(CTextArea& text, CCity* city);
    void UpdateImageList();
    // The extension of several houses chosen from a list, committed here.
    void ZouchikuByList();
    void ZouchikuByListCommand();
    void Help();

    void EventHandle(SEventRecord& record) override;
    void OnMouseRightUp(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_se_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_r2_up(EVENT_DATA* event) override;

    // ---- rules ----

    // Whether the selection type lists a house (a null house never).
    static bool bListed(int32_t type, const CHouse* house);
    // Whether a house can be chosen for the type in a district that is (own) or is not the player's.
    static bool bSelectable(int32_t type, bool own, CHouse* house, CCity* city);
    // The controller whose refusal text tells why a house cannot be chosen for the type.
    static CStrategyBaseCmdCtrl* pcRefusingCtrl(int32_t type, const CHouse* house);
    // The slots 0..11 in map order of the first count slots' screen positions: left to right, the
    // upper first where x is equal; the slots past count stay in place.
    static void SortMapOrder(const CNPOINT* positions, int32_t count, int32_t (&order)[kSlotMax]);
    // The house extension candidates of a city (by house index, at most 480) within gold.
    static int32_t nZouchikuCandidates(const CCity* city, int32_t gold, CHouse** out);

    // ---- read by the city view and tests ----

    int32_t isDecided() const { return m_bDecided; }
    int32_t isClose() const { return m_bClose; }
    int32_t nGetType() const { return m_nType; }
    int32_t nGetChosenSlot() const { return m_nChosen; }
    int32_t nGetRowNum() const { return m_nRowNum; }
    CSelData& rRow(int32_t i) { return m_acRow[i]; }
    const int32_t* pnGetMapOrder() const { return m_anMapOrder; }
    int32_t nGetHeaderMsg() const { return m_nHeaderMsg; }
    const char* strGetNarration() const { return m_szNarration; }
    const SPanel& rGetPanel() const { return m_Panel; }
    CHouseSelectImageListCtrl* pcGetImageList() const { return m_pImageList; }

private:
    CForce* pcForce() const;
    CDistrict* pcDistrict() const;
    int32_t nSlotOfHouse(const CHouse* house) const;
    // Every row's selectable flag by the rule, its selection taken off; the pictures redrawn.
    void ApplyRule();

    uint32_t m_uPriority = 0;
    CQuorSurface* m_pBaseSurface = nullptr;
    CQuorSurface* m_pNarSurface = nullptr;
    CQuorSprite m_cNarSprite;
    CQuorSurface* m_pSubInfoSurface = nullptr;
    CQuorSprite m_cSubInfoSprite;
    CHouseSelectImageListCtrl* m_pImageList = nullptr;
    int32_t m_nRowNum = 0;
    CSelData m_acRow[kSlotMax];
    CCity* m_pCity = nullptr;
    CView* m_pPrevFocus = nullptr;
    int32_t m_bOpen = 1;
    int32_t m_bDecided = 0;
    int32_t m_bClose = 0;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nType = -1;
    int32_t m_nHouseNum = 0;
    CHouse* const* m_ppHouse = nullptr;
    int32_t m_nChosen = -1;
    int32_t m_anMapOrder[kSlotMax] = {};
    bool m_bOwn = false;
    int32_t m_nHeaderMsg = -1;
    char m_szNarration[256] = {};
    SPanel m_Panel;
    bool m_abLoaded[3] = {};
};
