// The research command's officer dialog: a proposed pair of research officers, either of whom the
// player exchanges through an officer list, with the cost, the gold left, the research period and the
// pair's average ability.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/lists/list_ctrl.h"
#include "ui/widgets/nar_button.h"

class CCity;
class CForce;
class CImageSprite;
class CKeyGuideHelper;
class CParamView2;
class CPerson;
class CQuorSurface;
class CTechnology;

// An officer place: the officer's name and his value of the technology's first ability; refused with
// 11047 when there is nobody to exchange him with.
class CBushouSelectionWidget : public CQuorStrNarButton {
public:
    static constexpr int32_t kWidth = 168;
    static constexpr int32_t kHeight = 236;

    ~CBushouSelectionWidget() override;
    void Destroy() override;
    bool bCreate(uint32_t id, uint32_t priority, const CNPOINT& position, int32_t pushable, CView* parent,
                 ovra::IMemoryAllocator* allocator);
    // Nothing for a null officer; else the card redrawn: frame, portrait, name plate and name, the
    // technology's first ability with his value (colour 2 once it reaches necessary + parameter 34) and
    // the mark of the facility his present work is at. A technology that asks for no ability leaves
    // the value line empty rather than a bare 0.
    void SetBushou(CPerson* officer, CTechnology* technology, int32_t necessary);
    CPerson* pcGetBushou() const { return m_pPerson; }
    int32_t nGetValue() const { return m_nValue; }
    int32_t nGetValueColour() const { return m_nColour; }
    // The value line as drawn ("" when the technology asks for no ability).
    const char* pszGetValueLine() const { return m_szValueLine; }
    // The kind of the facility of his present work; -1 for none.
    int32_t nGetWorkKind() const { return m_nWorkKind; }
    CQuorSurface* pcGetPicture() const { return m_pcSurface; }

private:
    ovra::IMemoryAllocator* pGetParamAllocatorOf() const { return m_pAllocatorOwn; }

    CPerson* m_pPerson = nullptr;
    CQuorSurface* m_pcSurface = nullptr;
    ovra::IMemoryAllocator* m_pAllocatorOwn = nullptr;
    int32_t m_nValue = 0;
    int32_t m_nColour = 0;
    int32_t m_nWorkKind = -1;
    char m_szValueLine[64] = {};
};

class CStrategyKenkyuuSelectBushouCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kCandidateMax = 1300;
    static constexpr int32_t kRowNum = 8;

    CStrategyKenkyuuSelectBushouCmdDialog() = default;
    ~CStrategyKenkyuuSelectBushouCmdDialog() override;

    void SetCity(CCity* city) { m_pCity = city; }
    void SetTechnology(CTechnology* technology) { m_pTechnology = technology; }
    // The two places' officers into officers[0..1] and the pair's turns; false at the first empty place.
    bool bGetParam(CPerson** officers, int32_t& turns) const;
    // The turns, average and facility rows for the present pair.
    void SetBushouInfo();
    // False when the other place holds the officer.
    bool bIsFreeBushou(EPerson officer, int32_t place) const;
    // The two-of-N officer list over the candidates; its two choices fill the places.
    void ShowInfoList();

    void Open() override;
    void Close() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void UpdateAll() override {}
    int32_t on_l2_up(EVENT_DATA* event) override;

    // ---- what tests read ----
    int32_t nGetCandidateCount() const { return m_nCandidate; }
    int32_t nGetTurns() const { return m_nTurns; }
    int32_t nGetCost() const { return m_nCost; }
    CPerson* pcGetPlace(int32_t place) const;
    const CBushouSelectionWidget* pcGetPlaceWidget(int32_t place) const {
        return place >= 0 && place < 2 ? m_apcPlace[place] : nullptr;
    }
    int32_t nGetNecessary() const { return m_nNecessary; }
    // The background with the panel; whether the hint of a pair reaching the need was drawn on it.
    CImageSprite* pcGetBackSprite() const { return m_pcBack; }
    bool isReachedHintShown() const { return m_nReachedShown != 0; }
    // The text a row shows on its right side (field 0) or in its appended field (field 1), as last set.
    const char* strGetRowText(int32_t row, int32_t field) const;
    // The font colour of a row's right side.
    int32_t nGetRowColour(int32_t row) const;
    // The key guide of the officer list's key.
    const CKeyGuideHelper* pcGetKeyGuide() const { return m_pcKeyGuide; }
    const CParamView2* pcGetRow(int32_t row) const { return row >= 0 && row < kRowNum ? m_apcRow[row] : nullptr; }

private:
    void CreatePart();
    void DestroyPart();
    // The candidates ordered for place's list: the first ability descending, then number.
    int32_t nListCandidates(int32_t place, EPerson* out) const;
    void ChooseForPlace(int32_t place);
    // The officer of a place, kept by the dialog past the widgets' life.
    void PutBushou(int32_t place, CPerson* officer);
    // A row's right side (field 0) or appended field (field 1) shows text (null: empty) and keeps it.
    void SetRowText(int32_t row, int32_t field, const char* text);
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }

    CCity* m_pCity = nullptr;
    CTechnology* m_pTechnology = nullptr;
    CForce* m_pForce = nullptr;
    EPerson m_aeCandidate[kCandidateMax] = {};
    int32_t m_nCandidate = 0;
    int32_t m_nTurns = 0;
    int32_t m_nLevel = 0;
    int32_t m_nCost = 0;
    int32_t m_nNecessary = 0;
    CBushouSelectionWidget* m_apcPlace[2] = {};
    CPerson* m_apPair[2] = {};
    CParamView2* m_apcRow[kRowNum] = {};
    CImageSprite* m_pcBack = nullptr;
    CKeyGuideHelper* m_pcKeyGuide = nullptr;
    static constexpr uint32_t kRowTextBytes = 64;
    char m_aszRowText[kRowNum][2][kRowTextBytes] = {};
    int32_t m_nReachedShown = 0;
    int32_t m_nPartsLoaded = 0;
    CListCtrl m_ListCtrl;
};
