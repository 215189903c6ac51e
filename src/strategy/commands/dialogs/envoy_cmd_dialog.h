// What the two envoy dialogs share (to another force, to a foreign tribe): the target list shown by
// the targets' leaders, the envoy candidates of the command's city (the most politic first), their two
// officer image lists and information lists, the views, the choice read from the lists, the decide
// button's refusals, and the question before a front-line city is left with fewer than two officers.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/dialogs/param_view2.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/layout_helper.h"

class CCity;
class CForce;
class CImageListCtrl;
class CKeyGuideHelper;
class CPerson;
class CQuorStrNarButton;

class CEnvoyCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kTargetMax = 40;
    static constexpr int32_t kPersonMax = 1300;
    static constexpr int32_t kViewMax = 9;
    // The list buttons' ids after the dialog's: the targets on the map, the targets' list, the
    // candidates' list.
    static constexpr uint32_t kTargetMapId = 1;
    static constexpr uint32_t kTargetListId = 2;
    static constexpr uint32_t kPersonListId = 3;

    // What a dialog of the two sets apart: its views (labels and regions), the envoy list's height,
    // the key-guide message, and the target list's data kind.
    struct SEnvoyLayout {
        int32_t nViewNum;
        const char* const* ppLabel;
        const CParamView2::SLayoutParamBase* pRegion;
        int32_t nPersonHeight;
        uint32_t uiKeyGuide;
        int32_t nTargetKind;
    };

    ~CEnvoyCmdDialog() override;

    // The allocator the information lists open with (null: the dialog's).
    void SetListAllocator(ovra::IMemoryAllocator* allocator) { m_pListAllocator = allocator; }

    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    void UpdateAll() override { UpdateAll(1); }
    // The target and envoy read from the lists' first selected rows, the views filled, the decide
    // button refused with 5001 (no envoy) or 5004 (no target); refresh redraws both lists' buttons.
    void UpdateAll(int32_t refresh);
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void EnterCancelButton() override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;
    // The information list of the focused image list (sound effect 1): the targets (their own kind's
    // list or map, as the target list was last left; the rows turned from leaders to targets and
    // back) or the candidates (data kind 78).
    void ShowInfoList();

    // ---- what tests read and drive ----
    int32_t nGetTargetNum() const { return m_nTarget; }
    EPerson eGetTargetLeader(int32_t i) const { return i >= 0 && i < m_nTarget ? m_aeTargetLeader[i] : kNoPerson; }
    CSelData* pGetTargetRows() { return m_aTargetRows; }
    int32_t nGetCandidateNum() const { return m_nPerson; }
    EPerson eGetCandidate(int32_t i) const { return i >= 0 && i < m_nPerson ? m_aePerson[i] : kNoPerson; }
    CSelData* pGetPersonRows() { return m_aPersonRows; }
    const CPerson* pcGetEnvoy() const { return m_pcEnvoy; }
    const char* strGetViewValue(int32_t i) const { return i >= 0 && i < kViewMax ? m_aszValue[i] : ""; }
    const CParamView2* pcGetView(int32_t i) const { return i >= 0 && i < m_Layout.nViewNum ? m_apcView[i] : nullptr; }
    CImageListCtrl* pcGetTargetList() const { return m_pcTargetList; }
    CImageListCtrl* pcGetPersonList() const { return m_pcPersonList; }
    // List button i (0 the targets' map, 1 the targets' list, 2 the candidates' list).
    CQuorStrNarButton* pcGetListButton(int32_t i) const { return i >= 0 && i < 3 ? m_apcListButton[i] : nullptr; }

protected:
    explicit CEnvoyCmdDialog(const SEnvoyLayout& layout);

    // The command's city, its force and its officers who can take orders, sorted by politics then
    // number; false (nothing more to gather) when it has none.
    bool bSetCityBase(ECity city);
    // One target more, shown by its leader (nothing past kTargetMax).
    void AddTargetLeader(EPerson leader);
    // The target of row (-1: none chosen) taken as the dialog's choice.
    virtual void ReadTarget(int32_t row) = 0;
    // The target of row as its information list shows it.
    virtual void* pTargetRecord(int32_t row) const = 0;
    virtual bool bHasTarget() const = 0;
    // The views from the choice.
    virtual void FillViews() = 0;
    // Runs after the dialog opened and showed its views.
    virtual void AfterOpen() {}
    // Before the target lists open: the tab set they open on, with what its columns read made ready.
    virtual LIST_TAB_PARAM* pPrepareTargetTabs() = 0;
    // The target kind's list columns told the command's city and the own force (the travel term and
    // affinity columns read them); with set false only the force is cleared.
    virtual void TellListColumns(bool set) = 0;

    // 10297 asked when the envoy of the directly ruled district would leave a front-line command city
    // with fewer than two officers who can take orders; false when the player answers no.
    bool bConfirmFrontLine() const;
    void SetViewValue(int32_t i, const char* text, bool highlight = false);
    void SetViewNumber(int32_t i, int32_t value);
    // The envoy's full name and his politics for diplomacy, highlighted under his force's boost.
    void FillEnvoyViews(int32_t nameView, int32_t politicsView);

    ECity m_eCity = static_cast<ECity>(-1);
    CCity* m_pcCity = nullptr;
    CForce* m_pcForce = nullptr;
    CPerson* m_pcEnvoy = nullptr;

private:
    static constexpr uint32_t kValueBytes = 64;

    void CreateParam();
    void DeleteParam();
    void CreateSprite();
    void DeleteSprite();
    void CreateImageList();
    void DeleteImageList();
    void RenderBackGround();
    // The targets in their kind's list run of type, the rows turned into the targets and back.
    void OpenTargetList(E_LISTTYPE type);
    // The candidates' list, any one of them chosen.
    void OpenCandidateList();
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }
    ovra::IMemoryAllocator* pListAllocator() const { return m_pListAllocator != nullptr ? m_pListAllocator : pAllocator(); }

    SEnvoyLayout m_Layout;
    CParamView2* m_apcView[kViewMax] = {};
    char m_aszValue[kViewMax][kValueBytes] = {};
    CImageListCtrl* m_pcTargetList = nullptr;
    CImageListCtrl* m_pcPersonList = nullptr;
    CListCtrl m_TargetListCtrl;
    CListCtrl m_PersonListCtrl;
    EPerson m_aeTargetLeader[kTargetMax] = {};
    int32_t m_nTarget = 0;
    CSelData m_aTargetRows[kTargetMax];
    EPerson m_aePerson[kPersonMax] = {};
    int32_t m_nPerson = 0;
    CSelData m_aPersonRows[kPersonMax];
    CKeyGuideHelper* m_apcGuide[2] = {};
    CQuorStrNarButton* m_apcListButton[3] = {};
    int32_t m_nBalloons = 0;
    int32_t m_nGroupLoaded = 0;
    ovra::IMemoryAllocator* m_pListAllocator = nullptr;
    LayoutHelper::SLayout m_TargetLayout{24, 55, 780, 136};
    LayoutHelper::SLayout m_PersonLayout{24, 255, 780, 158};
};
