// The research command's technology dialog: the force's 22 technologies as a board of buttons in three
// groups (military, political, the force's own special one), each telling its level and what stops it;
// pushing an open technology chooses it.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "rules/quorfunc_domestic.h"
#include "strategy/turn/cmd_params.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/widgets/nar_button.h"

class CCity;
class CFontSprite;
class CForce;
class CImageSprite;
class CParamView2;
class CQuorSurface;
class CTechnology;

// A technology's button: its picture drawn once (frame by kind, level pips, the troop-arm, ability and
// cost markers, the name, the short explanation with its arrows; a darkened copy for the disabled
// states), shown open, refused with the reason of its availability code (11041 at the maximum, 11042
// too few able officers, 11043 too few research facilities, 11044 too little gold), or hidden for a
// technology closed to the force.
class CTechnoButton : public CQuorStrNarButton {
public:
    // The board lays the buttons 214 apart across and 70 down, so that neighbours share two pixels of
    // their see-through margins; the plates, three pixels in from each side, stand four apart.
    static constexpr int32_t kWidth = 216;
    static constexpr int32_t kHeight = 72;

    ~CTechnoButton() override;
    void Destroy() override;
    void Create(CTechnology* technology, CForce* force, CCity* city, EResultExpAvailTechno code, uint32_t id,
                uint32_t priority, const CNPOINT& position, int32_t visible, CView* parent,
                ovra::IMemoryAllocator* allocator);
    EResultExpAvailTechno eGetCode() const { return m_eCode; }
    int32_t nGetVisible() const { return m_nVisible; }
    // The refusal its disabled state narrates (0: open or hidden).
    uint32_t uiGetRefusal() const { return m_uiRefusal; }
    // The picture of the normal states (0) and of the disabled ones (1); null where not drawn.
    CQuorSurface* pcGetPicture(int32_t which) const { return which >= 0 && which < 2 ? m_apcSurface[which] : nullptr; }
    // How many markers the marker row shows (troop arm, abilities, cost) and how many level pips are
    // filled of how many.
    int32_t nGetMarkerCount() const { return m_nMarkers; }
    int32_t nGetPipCount() const { return m_nPips; }
    int32_t nGetFilledPipCount() const { return m_nFilledPips; }

private:
    void Draw(CTechnology* technology, CForce* force, CCity* city, ovra::IMemoryAllocator* allocator);
    void DrawExplanation(CQuorSurface* surface, const char* text);

    CQuorSurface* m_apcSurface[2] = {};
    int32_t m_nMarkers = 0;
    int32_t m_nPips = 0;
    int32_t m_nFilledPips = 0;
    EResultExpAvailTechno m_eCode = RESULT_EXP_AVAIL_TECHNO_NO_MAX;
    int32_t m_nVisible = 0;
    uint32_t m_uiRefusal = 0;
};

class CStrategyKenkyuuCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kTechnologyNum = 22;
    static constexpr int32_t kSpecialFirst = 17;

    CStrategyKenkyuuCmdDialog() = default;
    ~CStrategyKenkyuuCmdDialog() override;

    // The city and the technology chosen by an earlier pass (its button gets the first focus).
    void SetCity(CCity* city) { m_pCity = city; }
    void SetTechnology(CTechnology* technology) { m_pTechnology = technology; }
    // City, technology, turns 0 and the city's two research facilities (-1 for a missing one); false
    // at a null city or technology.
    bool bGetParam(SStrategyKenkyuuCmdParam& param) const;

    void Open() override;
    void Close() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void UpdateAll() override {}

    // ---- what tests read ----
    CTechnoButton* pcGetButton(int32_t t) const { return t >= 0 && t < kTechnologyNum ? m_apcButton[t] : nullptr; }
    bool hasSpecial() const { return m_nSpecial != 0; }
    int32_t nGetFocusIndex() const { return m_nFocus; }
    CTechnology* pcGetTechnology() const { return m_pTechnology; }
    // The background with the panels and the divider, and the hint line; null before Open.
    CImageSprite* pcGetBackSprite() const { return m_pcBack; }
    CFontSprite* pcGetHint() const { return m_pcHint; }
    // Title row 0 (gold), 1 and 2 (the groups), 3 (the special place).
    const CParamView2* pcGetRow(int32_t row) const { return row >= 0 && row < 4 ? m_apcRow[row] : nullptr; }

private:
    void CreateTechnoButton();
    void CreatePart();
    void DestroyTechnoButton();
    void DestroyPart();
    void LinkPads();
    CView* pcSpecialButton() const;
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }

    CCity* m_pCity = nullptr;
    CTechnology* m_pTechnology = nullptr;
    int32_t m_nFocus = 0;
    int32_t m_nSpecial = 0;
    int32_t m_nPartsLoaded = 0;
    CTechnoButton* m_apcButton[kTechnologyNum] = {};
    CParamView2* m_apcRow[4] = {};
    CImageSprite* m_pcBack = nullptr;
    CFontSprite* m_pcHint = nullptr;
};
