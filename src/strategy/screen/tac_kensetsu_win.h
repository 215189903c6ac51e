// The construction window of the city view: the eight facility kinds as their level-1 designs in an
// image list ordered by base cost, a panel of the values that bear on building (fame, gold, food,
// soldiers, the research shortening of the tactics institutes, the secret-plan points of the plot
// offices) and a narration of why the focused design cannot be chosen. It records the design pushed
// or the cancel; the city view polls it and runs the construction itself.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/view.h"
#include "ui/lists/sel_data.h"

class CCity;
class CField;
class CForce;
class CHouse;
class CHouseDesign;
class CHouseDesignImageListCtrl;
class CQuorSurface;
class CTextAreaBase;

namespace ovra {
class IMemoryAllocator;
}

class CTacKensetsuWin : public CView {
public:
    static constexpr int32_t kRowCapacity = 1300;
    static constexpr int32_t kKindNum = 8;
    static constexpr int32_t kMsgCannotPay = 10481;
    static constexpr int32_t kMsgBuilt = 10482;
    static constexpr int32_t kHelpTopic = 131;

    // Nothing created; no designs chosen (-1), open and drawing the panel.
    CTacKensetsuWin();
    ~CTacKensetsuWin() override;
    CTacKensetsuWin(const CTacKensetsuWin&) = delete;
    CTacKensetsuWin& operator=(const CTacKensetsuWin&) = delete;

    using CView::Create;

    // Builds the window for a building slot of city; false, with nothing built, when the city's force
    // or district does not exist.
    bool Create(uint32_t id, uint32_t priority, CHouse* house, CCity* city, CField* parent,
                ovra::IMemoryAllocator* allocator);
    // The image list as a child, both sprites, then the window.
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // Re-targets the open window to another slot of the same city (rule B for the rows).
    void ResetOpen(CHouse* house);
    // 1 while the window runs; 0 once the player decided or cancelled.
    int32_t bUpdate() const { return m_bOpen; }
    // The panel is redrawn only while on is non-zero (no redraw here).
    void SetDrawInfo(int32_t on) { m_bDrawInfo = on; }
    // Back to open after a result the city view did not act on (rule B, kind order).
    void KeepOpen();
    // A cancel from the city view: no decision and no request left, so that the window's close
    // commits nothing.
    void ClearResult()
    {
        m_bDecided = 0;
        m_nRequest1 = 0;
        m_nRequest2 = 0;
    }
    void Destroy() override;

    // The dimming screen effect begins and ends.
    virtual void Open();
    virtual void Close();
    void SetVisible(int32_t visible) override;
    void OnMouseRightUp(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_se_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;

    void Help();
    // The panel's values of city and its force.
    void CalcValue(CCity* city);
    // Draws the panel (city and force values only; house and design do not change it).
    void DrawSubInfoSprite(CCity* city, CHouse* house, EHouseDesign design);
    // The panel into a surface through a text area of the caller's.
    void DrawSubInfoInto(CQuorSurface* surface, CTextAreaBase& text, CCity* city);
    // The narration frame with text (null: empty).
    void DrawOneNarSprite(const char* text);
    // The rows refilled in kind order with rule B.
    void UpdateImageList();
    // The panel's region.
    CREGION rgCalcPut() const;

    // Ascending base cost (0 when either design is missing); a and b point to design pointers.
    static int32_t nHouseDesignCostCompare(void* context, const void* a, const void* b);
    // Whether a design row is enabled: its cost for the force is within the gold, or it is the slot's
    // own kind. Rule A (creation, focus) then disables the own kind of a finished building without a
    // running extension; rule B (re-target, keep-open) disables the own kind of a slot under
    // construction or finished.
    static bool bRowEnabled(int32_t cost, int32_t gold, int32_t designKind, int32_t slotKind, int32_t slotStatus,
                            int32_t extensionSpan, bool ruleB);
    // The plot-office level sum past which the gain stops growing: p705 / p704, p705 of 0 counting as
    // 1 and p704 of 0 (or missing) as 1.
    static int32_t nCalcKeiryakufuLvCap(int32_t p704, int32_t p705);

    // ---- read by the city view and tests ----
    int32_t isDecided() const { return m_bDecided; }
    EHouseDesign eGetChosenDesign() const { return m_eChosenDesign; }
    int32_t nGetRequest1() const { return m_nRequest1; }
    int32_t nGetRequest2() const { return m_nRequest2; }
    int32_t nGetRowNum() const { return m_nRowNum; }
    const CSelData& rGetRow(int32_t i) const { return m_acRow[i]; }
    CSelData& rRow(int32_t i) { return m_acRow[i]; }
    EHouseDesign eGetShownDesign() const { return m_eShownDesign; }
    int32_t isDrawInfo() const { return m_bDrawInfo; }
    int32_t nGetMeisei() const { return m_nMeisei; }
    int32_t nGetGold() const { return m_nGold; }
    int32_t nGetFood() const { return m_nFood; }
    int32_t nGetCitySoldier() const { return m_nCitySoldier; }
    int32_t nGetGihoujoLvSum() const { return m_nGihoujoLvSum; }
    int32_t nGetShortenTurn() const { return m_nShortenTurn; }
    int32_t nGetNextShortenNeedLv() const { return m_nNextShortenNeedLv; }
    int32_t nGetHisakuPointUp() const { return m_nHisakuPointUp; }
    int32_t nGetKeiryakufuLvSum() const { return m_nKeiryakufuLvSum; }
    int32_t nGetKeiryakufuLvCap() const { return m_nKeiryakufuLvCap; }
    CHouseDesignImageListCtrl* pcGetImageList() const { return m_pImageList; }
    CQuorSurface* pcGetBaseSurface() const { return m_pBaseSurface; }
    CQuorSurface* pcGetSubInfoSurface() const { return m_pSubInfoSurface; }
    CQuorSurface* pcGetNarSurface() const { return m_pNarSurface; }
    int32_t nGetPanelDrawCount() const { return m_nPanelDrawCount; }

private:
    // The force and district of the window's city (null when either is missing).
    CForce* pcForce() const;
    int32_t nDistrictGold() const;
    // Rows' enable flags by a rule, selections cleared.
    void ApplyRule(bool ruleB);
    // The image list's buttons redrawn from the rows.
    void RefreshList();
    // The information balloon's house slot set and rebuilt.
    void SetBalloonHouse(CHouse* house);
    void FocusRow(int32_t row);

    uint32_t m_uPriority = 0;
    CQuorSurface* m_pBaseSurface = nullptr;
    CQuorSurface* m_pNarSurface = nullptr;
    CQuorSprite m_cNarSprite;
    CQuorSurface* m_pSubInfoSurface = nullptr;
    CQuorSprite m_cSubInfoSprite;
    CHouseDesignImageListCtrl* m_pImageList = nullptr;
    int32_t m_nRowNum = 0;
    CSelData m_acRow[kRowCapacity];
    EHouseDesign m_eOpenDesign = static_cast<EHouseDesign>(-1);
    EHouseDesign m_eChosenDesign = static_cast<EHouseDesign>(-1);
    EHouseDesign m_eShownDesign = static_cast<EHouseDesign>(-1);
    CCity* m_pCity = nullptr;
    CHouse* m_pHouse = nullptr;
    CView* m_pPrevFocus = nullptr;
    int32_t m_bOpen = 1;
    int32_t m_bDecided = 0;
    int32_t m_nRequest1 = 0;
    int32_t m_nRequest2 = 0;
    int32_t m_bDrawInfo = 1;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nMeisei = 0;
    int32_t m_nGold = 0;
    int32_t m_nFood = 0;
    int32_t m_nCitySoldier = 0;
    int32_t m_nGihoujoLvSum = 0;
    int32_t m_nShortenTurn = 0;
    int32_t m_nNextShortenNeedLv = 0;
    int32_t m_nHisakuPointUp = 0;
    int32_t m_nKeiryakufuLvSum = 0;
    int32_t m_nKeiryakufuLvCap = 0;
    int32_t m_nPanelDrawCount = 0;
    // Which of the part groups 82, 282 and 244 the window loaded.
    bool m_abGroupLoaded[3] = {};
};
