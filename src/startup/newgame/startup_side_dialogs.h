// Two start-up dialogs that no screen opens, on the command-dialog base: the force selection on the
// start-up country map with a summary of the chosen force beside it, and the plain scenario list,
// whose scenario reading finds nothing, so that it offers no row and can only be cancelled.
#pragma once

#include <cstdint>

#include "startup/newgame/startup_map.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/sprite_kinds.h"

class CParamView2;
class CQuorStrButton;
struct SScenarioHeader;

class CStartupForceSelectDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kRowNum = 6;
    static constexpr int32_t kKeyGuideMessage = 7116;
    static constexpr int32_t kNoForceMessage = 5199;
    static constexpr uint32_t kMapPriority = 0xffff000;

    CStartupForceSelectDialog() = default;
    ~CStartupForceSelectDialog() override;

    // The base's Initialize; the dialog's allocator is the parameters'.
    void Initialize(SQuorDialogParam& param) override;
    using CStrategyBaseCmdDialog2::DoModal;

    int32_t on_lu_rdown(EVENT_DATA* event) override;
    int32_t on_ld_rdown(EVENT_DATA* event) override;
    int32_t on_ll_rdown(EVENT_DATA* event) override;
    int32_t on_lr_rdown(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void CreateButton() override;
    void DeleteButton() override { CStrategyBaseCmdDialog2::DeleteButton(); }
    void UpdateAll() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;

    void UpdateButton();
    void UpdateForce();

    // The force whose city was last pressed in (-1: none).
    int32_t nGetChosenForce() const { return m_nChosenForce; }
    CStartupMap& rGetMap() { return m_Map; }
    // The value texts the summary shows.
    const char* pszGetValue(int32_t row) const { return row >= 0 && row < kRowNum ? m_aszValue[row] : ""; }

private:
    void CreateParam();
    void CreateMap();
    void DeleteMap();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nChosenForce = -1;
    CParamView2* m_apcRow[kRowNum] = {};
    CStartupMap m_Map;
    CFontSprite m_Caption;
    int32_t m_nFocusForce = -1;
    char m_aszValue[kRowNum][64] = {};
};

class CStartupScenarioSelectDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kRowPart = 303;
    static constexpr int32_t kRowWidth = 180;
    static constexpr int32_t kRowStep = 48;

    CStartupScenarioSelectDialog() = default;
    ~CStartupScenarioSelectDialog() override;

    void Initialize(SQuorDialogParam& param) override;
    using CStrategyBaseCmdDialog2::DoModal;

    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    void UpdateAll() override { UpdateButton(); }
    void EnterDecideButton() override;
    void EnterCancelButton() override;

    // Reads nothing: the list stays empty.
    void ReadScenario() {}
    void UpdateButton();

    int32_t nGetCount() const { return m_nCount; }
    int32_t nGetChosenScenario() const { return m_nChosen; }

private:
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CGroupButton m_Group;
    CQuorStrButton* m_pcRows = nullptr;
    SScenarioHeader* m_pHeaders = nullptr;
    int32_t m_nCount = -1;
    int32_t m_nChosen = -1;
    int32_t m_nSpare = -1;
    bool m_bGroupMade = false;
};
