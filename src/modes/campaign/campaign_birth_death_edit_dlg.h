// The training screen's birth and death dialog: the officer editor's birth-year and life-span view in
// a full-screen frame with only the cancel button, handing back a birth year and a death year.
#pragma once

#include <cstdint>

#include "ui/dialogs/strategy_cmd_dialog.h"

class CBirthDeathEditView;

class CCampaignBirthDeathEditDlg : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kHelpTopic = 224;
    static constexpr uint32_t kViewIdOffset = 0x5000;
    static constexpr uint32_t kMsgKeyGuide = 7116;
    static constexpr int32_t kViewWidth = 724;
    static constexpr int32_t kViewHeight = 440;

    CCampaignBirthDeathEditDlg(int32_t birth, int32_t death);
    ~CCampaignBirthDeathEditDlg() override;

    // The view's years into the two results (death = birth + span - 1).
    void SetData();
    void PostOpen();

    void SetVisible(int32_t visible) override { CQuorDialog::SetVisible(visible); }
    int32_t on_ru_up(EVENT_DATA* /*event*/) override { return 1; }
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void EnterCancelButton() override;

    int32_t nGetBirthYear() const { return m_nBirth; }
    int32_t nGetDeathYear() const { return m_nDeath; }
    CBirthDeathEditView* pcGetView() const { return m_pcView; }

private:
    void DeleteBirthDeathEditView();

    int32_t m_nBirth;
    int32_t m_nDeath;
    CBirthDeathEditView* m_pcView = nullptr;
};
