// The recruitment dialog: one officer shown whole (portrait, names, age, where he is and would serve,
// desired salary, abilities, troop arm, tactics, health, skills and secret plans) for the turn's
// recruitment, confirmation, prisoner, treatment and campaign questions, with the player's answer
// kept in its record.
#pragma once

#include <cstdint>

#include "strategy/commands/strategy_touyou_cmd_ctrl.h"
#include "ui/dialogs/strategy_cmd_dialog.h"

class CDistrict;
class CFontSprite;
class CImageSprite;
class CMarkerView;
class CParamView2;
class CPerson;
class CQuorStrNarButton;

class CTouyouCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    // The mode flags: each entry sets its own.
    static constexpr uint32_t kModeConfirm = 0x1;
    static constexpr uint32_t kModeRecruit = 0x2;
    static constexpr uint32_t kModePrisoner = 0x4;
    static constexpr uint32_t kModeTreat = 0x8;
    static constexpr uint32_t kModeCampaign = 0x10;
    static constexpr int32_t kRowNum = 12;
    static constexpr int32_t kMarkerNum = 22;
    static constexpr int32_t kSkillNum = 20;
    // The extra button's id after the dialog's id.
    static constexpr uint32_t kExtraIdOffset = 1000000;
    // The salary shortfall and the decline questions.
    static constexpr uint32_t kMsgShortfall = 10141;
    static constexpr uint32_t kMsgDecline = 10143;

    CTouyouCmdDialog() = default;
    ~CTouyouCmdDialog() override;
    CTouyouCmdDialog(const CTouyouCmdDialog&) = delete;
    CTouyouCmdDialog& operator=(const CTouyouCmdDialog&) = delete;

    // Copies the record; the two officers, the own officer's force and district (null without him).
    void SetParam(const SStrategyTouyouCmdParam& param);
    // The record as the answer left it; true.
    bool GetParam(SStrategyTouyouCmdParam& out) const;
    void SetMode(uint32_t mode) { m_uiMode = mode; }
    uint32_t uiGetMode() const { return m_uiMode; }
    // The decline question (message 10143 naming the officer); true for yes.
    bool bYesNoCancelDlg() const;

    void Open() override;
    void Close() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;
    void CreateButton() override;
    void DeleteButton() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void UpdateAll() override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;

    // ---- what tests read ----
    CParamView2* pcGetRow(int32_t row) const { return row >= 0 && row < kRowNum ? m_apcRow[row] : nullptr; }
    CMarkerView* pcGetMarker(int32_t n) const { return n >= 0 && n < kMarkerNum ? m_apcMarker[n] : nullptr; }
    CQuorStrNarButton* pcGetExtra() const { return m_pcExtra; }
    CImageSprite* pcGetPortrait() const { return m_pcPortrait; }
    CFontSprite* pcGetNameText(int32_t n) const { return n >= 0 && n < 2 ? m_apcText[n] : nullptr; }
    // The salary shown in row 4: the desired salary, or -1 for the dash.
    int32_t nGetShownSalary() const { return m_nShownSalary; }

private:
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }
    bool bMode(uint32_t mode) const { return (m_uiMode & mode) != 0; }
    int32_t nDecideKind() const { return static_cast<int32_t>(m_eDecideKind); }
    // The desired salary toward the own officer's force; 0 without one.
    int32_t nWishToOwnForce() const;
    void CampaignTutorial();
    void CreateMarker();
    void CreateParam();
    void CreateText();
    void CreateSprite();
    void InitPerson();
    void UpdateButton();
    void UpdateVisible();
    void DeleteSprite();
    void DeleteText();
    void DeleteParam();
    void DeleteMarker();

    SStrategyTouyouCmdParam m_Param{};
    CPerson* m_pcOwn = nullptr;
    CPerson* m_pcTarget = nullptr;
    int32_t m_eOwnForce = -1;
    CDistrict* m_pcOwnDistrict = nullptr;
    uint32_t m_uiMode = 0;
    int32_t m_nShownSalary = -1;
    CMarkerView* m_apcMarker[kMarkerNum] = {};
    CParamView2* m_apcRow[kRowNum] = {};
    CFontSprite* m_apcText[2] = {};
    CImageSprite* m_pcPortrait = nullptr;
    CQuorStrNarButton* m_pcExtra = nullptr;
};
