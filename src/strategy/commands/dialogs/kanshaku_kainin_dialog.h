// The dismissal dialog of the rank dialog: an officer image list of the offered rank holders, of whom
// the player chooses any number to lose their rank.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/sel_data.h"

class CImageListCtrl;
class CKeyGuideHelper;
class CParamView2;

class CKanshakuKaininDialog : public CStrategyBaseCmdDialog2 {
public:
    // As many officers as a rank command's record holds; the rows are sized to them.
    static constexpr int32_t kPersonMax = 1500;

    CKanshakuKaininDialog() = default;
    ~CKanshakuKaininDialog() override;
    CKanshakuKaininDialog(const CKanshakuKaininDialog&) = delete;
    CKanshakuKaininDialog& operator=(const CKanshakuKaininDialog&) = delete;

    // The officers offered (count held to 0..1,500); one row each, none chosen.
    void SetPerson(const EPerson* officers, int32_t count);
    // The chosen officers (the selected rows in list order) and their count.
    const EPerson* pGetChoicePerson(int32_t& count) const {
        count = m_nChoice;
        return m_aeChoice;
    }
    int32_t nGetOfferedCount() const { return m_nOffered; }
    // Row i selected or not (as the image list would), then UpdateAll; for the dialog's own input too.
    void SelectRow(int32_t i, bool selected);
    void ShowInfoList();
    void SwitchAllSelect();
    const char* strGetKeyGuide() const { return m_pszKeyGuide; }

    void Open() override;
    void Close() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    void UpdateAll() override;
    void CreateButton() override { CQuorDialog::CreateButton(); }
    void DeleteButton() override { CQuorDialog::DeleteButton(); }
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    int32_t on_st_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    int32_t on_r3_up(EVENT_DATA* event) override;

private:
    void CreateParam();
    void CreateSprite();
    void DeleteSprite();
    void DeleteParam();
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }

    EPerson m_aeOffered[kPersonMax] = {};
    int32_t m_nOffered = 0;
    EPerson m_aeChoice[kPersonMax] = {};
    int32_t m_nChoice = 0;
    CSelData m_aRows[kPersonMax];
    int32_t m_nRows = 0;
    int32_t m_nBalloons = 0;
    const char* m_pszKeyGuide = "";
    CImageListCtrl* m_pcImageList = nullptr;
    CParamView2* m_pcView = nullptr;
    CKeyGuideHelper* m_pcKeyGuide = nullptr;
    CListCtrl m_ListCtrl;
};
