// The proposal dialog: the proposals gathered for the force's active plan as up to three cards (the
// proposer's face, name, intellect, prospect, cost and what the proposal does); the player picks an
// affordable card and decides.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"
#include "ui/dialogs/strategy_cmd_dialog.h"

class CCity;
class CForce;
class CGroupButton;
class CParamView2;
class CQuorNarButton;
class CQuorSurface;

class CKensakuCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kCardNum = SStrategyKensakuCmdParam::kEntryNum;
    static constexpr int32_t kStateNum = 6;
    static constexpr int32_t kCardWidth = 240;
    static constexpr int32_t kCardHeight = 322;
    static constexpr int32_t kRowNum = 3;
    // A card that costs more than the force holds, and Decide without a chosen card.
    static constexpr uint32_t kMsgTooDear = 10417;
    static constexpr uint32_t kMsgNoChoice = 10418;

    CKensakuCmdDialog() = default;
    ~CKensakuCmdDialog() override;
    CKensakuCmdDialog(const CKensakuCmdDialog&) = delete;
    CKensakuCmdDialog& operator=(const CKensakuCmdDialog&) = delete;

    // The proposals to show (the whole record; its choice is what Decide sets).
    void SetParam(const SStrategyKensakuCmdParam& param) { m_Param = param; }
    // The whole record with its choice; true.
    bool GetParam(SStrategyKensakuCmdParam& out) const;

    // The prospect symbol of a card's chance: "◎" from parameter 37, "○" from parameter 38, "×" below
    // parameter 39, "△" between.
    const char* strGetMikomi(int32_t card) const;
    // The text that explains a card's proposal (by its kind and, for the plan's own proposal, the
    // plan's number); null for none.
    const char* strGetExplanation(int32_t card) const;
    // The skill a kind of proposal stands for: the active plan's for kind 0, skill 18 for kind 1.
    bool bGetSkillByTokugi(EKensakuKind kind, ESkill& out) const;

    void Open() override;
    void Close() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void CreateButton() override;
    void DeleteButton() override;
    void UpdateAll() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override;

    // ---- what tests read ----
    CQuorNarButton* pcGetCard(int32_t card) const {
        return card >= 0 && card < kCardNum ? m_apcCard[card] : nullptr;
    }
    CParamView2* pcGetRow(int32_t row) const { return row >= 0 && row < kRowNum ? m_apcRow[row] : nullptr; }
    // The card the group holds chosen; -1 for none.
    int32_t nGetChosen() const;
    // What a row shows: field 0 its right side, field 1 + n its appended field n ("" for none).
    const char* strGetRowText(int32_t row, int32_t field) const {
        return row >= 0 && row < kRowNum && field >= 0 && field < kRowFieldNum ? m_aszRowText[row][field] : "";
    }

private:
    ovra::IMemoryAllocator* pAllocator() const { return pGetParamAllocator(); }
    int32_t nCardOfId(uint32_t id) const;
    void CreateSurface();
    void CreateKensakuButtonSurface(int32_t card);
    void SetSurfaceForEachState(int32_t card, CQuorSurface* composed);
    void DrawKensakuText(int32_t card, CQuorSurface* surface);
    void DrawKensakuTokugi(int32_t card, CQuorSurface* surface);
    void CreateParam();
    void UpdateKin();
    void UpdateButton();
    void AdjustButtonPos();
    void LinkPads();
    void DeleteParam();
    void DeleteSurface();
    // A row's right side (field 0) or appended field field - 1 shows text and keeps it.
    void SetRowText(int32_t row, int32_t field, const char* text);

    static constexpr int32_t kRowFieldNum = 4;
    static constexpr uint32_t kRowTextBytes = 64;

    SStrategyKensakuCmdParam m_Param{};
    CGroupButton* m_pcGroup = nullptr;
    CQuorNarButton* m_apcCard[kCardNum] = {};
    CQuorSurface* m_apcSurface[kCardNum][kStateNum] = {};
    CParamView2* m_apcRow[kRowNum] = {};
    char m_aszRowText[kRowNum][kRowFieldNum][kRowTextBytes] = {};
    CCity* m_pCity = nullptr;
    CForce* m_pForce = nullptr;
};
