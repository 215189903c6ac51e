// What the item and prisoner negotiation dialogs share: one object of the giving side chosen from an
// image list of candidates as a demand or a tribute, with the impression and success prospect the
// proposal would have with the object under the cursor, its particulars in rows, and the full data
// list on L2.
#pragma once

#include <cstdint>

#include "strategy/diplomacy/gaikou_horyo_cmd_param.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/layout_helper.h"

class CForce;
class CImageListCtrl;
class CImageSprite;
class CKeyGuideHelper;
class CParamView2;
class CPerson;

class CGaikouSelectCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    // The row array the opener fills, and the most rows a dialog shows.
    static constexpr uint32_t kRowCapacity = 1300;
    static constexpr int32_t kRowMax = 8;
    // The rows both dialogs share: the impression, the prospect and the object's name.
    enum ERow : int32_t { ROW_SHINSHOU = 0, ROW_MIKOMI = 1, ROW_NAME = 2 };
    // The key guide of the dialog and the refusal without a candidate.
    static constexpr int32_t kMsgKeyGuide = 7195;
    static constexpr int32_t kMsgNoCandidate = 10938;

    ~CGaikouSelectCmdDialog() override;

    // The rows the opener fills (object, selectable, and selected for the one the term holds already)
    // before SetParam: kRowCapacity of them.
    CSelData* pGetRows() { return m_aRows; }
    // Copies the record (nothing else).
    void SetParam(const SStrategyGaikouHoryoCmdParam& record) { m_Record = record; }
    // Copies it out (after a decision the chosen object in eResult and in the demand's or the
    // tribute's value); true.
    bool GetParam(SStrategyGaikouHoryoCmdParam& record) const;

    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    // The rows and the decide button follow the candidate.
    void UpdateAll() override;
    void SetVisible(int32_t visible) override;
    // A view of the image list taking the focus makes the object of its row the candidate.
    void EventHandle(SEventRecord& record) override;
    // A: decides while the decide button can be pushed.
    int32_t on_rr_up(EVENT_DATA* event) override;
    // +: the balloons of the image list's buttons shown or hidden.
    int32_t on_st_up(EVENT_DATA* event) override;
    // L2: the full data list of the candidates.
    int32_t on_l2_up(EVENT_DATA* event) override;
    void EnterDecideButton() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // The object under the image list's cursor; null without one.
    void* pGetCandidate() const { return m_nCandidate >= 0 ? m_aRows[m_nCandidate].pGetData() : nullptr; }
    int32_t nGetCandidateRow() const { return m_nCandidate; }
    CImageListCtrl* pcGetImageList() const { return m_pcImageList; }
    CParamView2* pcGetRow(int32_t row) const { return row >= 0 && row < kRowMax ? m_apcRow[row] : nullptr; }

    // How the item and prisoner dialogs differ.
    struct SKind {
        int32_t nRows;
        const char* const* apszCaptions;              // rows 2 and on
        const CREGION* argRegions;                    // rows 2 and on
        EDataKind eListKind;                          // the full data list's kind
        int32_t anTabSet[3];                          // a demand, a tribute beside one, a tribute alone
        uint32_t uiCapacity;                          // the image list's rows
    };
protected:
    explicit CGaikouSelectCmdDialog(const SKind& kind) : m_Kind(kind) {}

    // The image list over the rows at area (null when it cannot be made).
    virtual CImageListCtrl* pNewImageList(const CREGION& area, uint32_t count) = 0;
    // The separator under the rows and the lines of the dialog's background.
    virtual void CreateSeparator() = 0;
    // The candidate's number (an item or an officer), -1 for none.
    virtual int32_t nObjectNumber(const void* object) const = 0;
    // The text of row (2 and on) for the candidate; the empty-candidate text is "－－" for the name
    // and "－" for the others.
    virtual const char* strParticular(int32_t row, void* object) const = 0;
    // The catalogue's tab set of that number for the full data list.
    virtual LIST_TAB_PARAM* pGetTabSet(int32_t set) const = 0;
    // The catalogue's negotiation context of the full data list.
    virtual void SetListContext(int32_t shinshou, CForce* a, CForce* b, CPerson* envoy) = 0;
    // The context forgotten when the list closes.
    virtual void EndListContext() {}
    // A separator line of UI parts 577-579 (group 50) into the dialog's background at y below its base.
    void DrawBaseLine(int32_t y);

    CImageSprite* m_pcSeparator = nullptr;
    SStrategyGaikouHoryoCmdParam m_Record{};
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }

private:
    void CreateParam();
    void CreateImageList();
    void UpdateParam();
    void UpdateDecideButton();
    void DeleteParam();
    void DeleteImageList();
    void DeleteSprite();
    bool bDemand() const { return m_Record.bYoukyuu != 0; }

    SKind m_Kind;
    CKeyGuideHelper* m_pcKeyGuide = nullptr;
    CParamView2* m_apcRow[kRowMax] = {};
    CImageListCtrl* m_pcImageList = nullptr;
    CListCtrl m_ListCtrl;
    uint32_t m_uiCount = 0;
    CSelData m_aRows[kRowCapacity];
    int32_t m_nCandidate = -1;
    int32_t m_nBalloons = 0;  // the image list's balloons are shown
    LayoutHelper::SLayout m_ListLayout{24, 133, 976, 136};
};
