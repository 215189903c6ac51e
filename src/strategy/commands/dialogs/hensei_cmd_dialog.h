// The corps-reorganisation dialog: the middle map in its reorganisation mode with a tab per corps slot
// (the corps' name and its area colour); the player picks a slot and gives it cities on the map, or
// merges a corps into it by giving away the corps' seat city. The dialog edits only its assignment
// record; the command commits it after decide.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/middle_map_dialog.h"
#include "strategy/commands/strategy_hensei_cmd_ctrl.h"

class CGroupButton;
class CImageSprite;
class CPerson;
class CQuorStrNarButton;

class CHenseiCmdDialog : public CMiddleMapDialog {
public:
    static constexpr int32_t kSlotNum = SDistHenseiData::kSlotNum;
    static constexpr uint32_t kTabIdBase = 0x804100;
    // The dialog's region: the map with the tab row beneath it.
    static constexpr CREGION kRegion{0, 0, 1024, 482};

    CHenseiCmdDialog() = default;
    ~CHenseiCmdDialog() override;

    // The frame initialised and the assignment record built from the force of city.
    virtual void Initialize(SQuorDialogParam& param, ECity city);
    using CMiddleMapDialog::Initialize;
    // Every slot emptied, then one per managed district of force in order (stopping at a district
    // without a governor) with its governor's city; count receives the slots filled.
    void RegisterDistToHenseiData(int32_t& count, EForce force, CPerson* sovereign);
    // Each city of force gets the slot of its district (both halves), every other city -1.
    void SetHenseiArrangeData(EForce force, int32_t count);
    bool GetParam(SStrategyHenseiCmdParam& record) const;
    void ChangeActiveDist(int32_t slot);
    bool isHenseiDataUpdated() const { return CStrategyHenseiCmdCtrl::isChanged(m_Data); }
    void UpdateDecideButton();
    void UpdateMap();
    void UpdateSelData() {}
    virtual void UpdateButton();

    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    void UpdateAll() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    int32_t on_l1_rdown(EVENT_DATA* event) override;
    int32_t on_r1_rdown(EVENT_DATA* event) override;

    // ---- what tests read ----
    const SDistHenseiData& rGetData() const { return m_Data; }
    SDistHenseiData& rGetData() { return m_Data; }
    CQuorStrNarButton* pcGetTab(int32_t slot) const { return SDistHenseiData::isSlot(slot) ? m_apcTab[slot] : nullptr; }
    // The sprites around the tab row: its frame, its switch-button base and the L and R arrows.
    static constexpr int32_t kSpriteNum = 4;
    const CImageSprite* pcGetRowSprite(int32_t i) const { return i >= 0 && i < kSpriteNum ? m_apcRowSprite[i] : nullptr; }

private:
    void SetTabLabel(int32_t slot);
    // The frame and the switch-button base at priority, made before the tabs of that priority so that
    // they lie under them, and the arrows beside the row.
    void CreateRowSprites(uint32_t priority);
    void MoveActiveTab(int32_t direction);

    CGroupButton* m_pcTabGroup = nullptr;
    CQuorStrNarButton* m_apcTab[kSlotNum] = {};
    CImageSprite* m_apcChip[kSlotNum] = {};
    CImageSprite* m_apcRowSprite[kSpriteNum] = {};
    char m_aszLabel[kSlotNum][48] = {};
    ECity m_eLastInfo = static_cast<ECity>(-1);
    int32_t m_nPartsLoaded = 0;
    SDistHenseiData m_Data{};
};
