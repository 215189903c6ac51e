// The promoted officer's training choice: each turn before his expedition, while he has had fewer than
// three, the adviser announces it and the player picks one of up to six eligible trainings from a
// dialog of training cards; the choice goes into his next training slot and is carried out the next
// turn.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/data_index.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/widgets/quor_button.h"

class CBattekiTraining;
class CForce;
class CGroupButton;
class CQuorSurface;
struct SBattekiTrainingTypeParam;
namespace ovra {
class IMemoryAllocator;
}

// The kind of a training entry that teaches a skill (0..3 raise leadership, war, politics,
// intelligence).
inline constexpr int32_t kBattekiTrainingSkillKind = 4;

// The choice: the promotion record and the chosen training (-1 none).
struct SBattekiTrainingParam {
    int32_t eBattekiPerson = -1;
    int32_t eTraining = -1;
};

// One card's creation: its id, priority, parent, allocator and training.
struct SBattekiTrainingViewParam {
    uint32_t uiId = 0;
    uint32_t uiPriority = 0;
    CField* pParent = nullptr;
    ovra::IMemoryAllocator* pAllocator = nullptr;
    int32_t eTraining = -1;
};

class CSelectBattekiTrainingCtrl {
public:
    // The player's force with a promoted officer not on an expedition who has had fewer than three
    // trainings.
    static bool IsDoCommand(const CForce* force);
    // Runs the card dialog and stores the choice; nothing is opened when no training is eligible.
    static void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* work);
    // The choice into the record's next training slot.
    static void PostProcess(const SBattekiTrainingParam& param);
};

// A training card: the frame, the title with the training's name and its four entries sorted by
// success rate, each with its ability and value or its skill, and the success rate (or "修得済" for
// a skill the officer has).
class CBattekiTrainingButton : public CQuorButton {
public:
    static constexpr int32_t kWidth = 240;
    static constexpr int32_t kHeight = 160;
    static constexpr int32_t kStateNum = 6;

    ~CBattekiTrainingButton() override;
    void Create(const SBattekiTrainingViewParam& param);
    void Destroy() override;

    int32_t eGetTraining() const { return m_Param.eTraining; }
    // The texts the card shows, in order (the title, then each row's texts), for transcripts.
    uint32_t uiGetTextNum() const { return m_uiTextNum; }
    const char* strGetText(uint32_t i) const { return i < m_uiTextNum ? m_aszText[i] : ""; }

private:
    static constexpr uint32_t kTextMax = 16;
    static constexpr uint32_t kTextBytes = 40;

    void CreateSurface();
    void DrawText(CQuorSurface* surface);
    void DrawExplainAndProbability(CQuorSurface* surface, const SBattekiTrainingTypeParam& entry, int32_t row);
    void NoteText(const char* text);
    void ClearSurfaces();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    SBattekiTrainingViewParam m_Param{};
    CQuorSurface* m_apcState[kStateNum] = {};
    char m_aszText[kTextMax][kTextBytes] = {};
    uint32_t m_uiTextNum = 0;
};

class CSelectBattekiTrainingDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr int32_t kCardNum = 6;
    static constexpr uint32_t kCardIdFirst = 0x5000;

    CSelectBattekiTrainingDialog() = default;
    ~CSelectBattekiTrainingDialog() override;
    CSelectBattekiTrainingDialog(const CSelectBattekiTrainingDialog&) = delete;
    CSelectBattekiTrainingDialog& operator=(const CSelectBattekiTrainingDialog&) = delete;

    // The dialog's frame over work (caption 64, help 119, the decide button) for promotion record.
    void Setup(ovra::IMemoryAllocator* work, int32_t record);
    void SetParam(const SBattekiTrainingParam& param) { m_Param = param; }
    const SBattekiTrainingParam& GetParam() const { return m_Param; }

    // The run; 0 without a player (the headless reader) or memory: nobody can choose then.
    int32_t DoModal(CView* parent) override;
    void SetVisible(int32_t visible) override;
    int32_t on_rl_up(EVENT_DATA* event) override;
    // ZL: the city information window on the sovereign's city.
    int32_t on_l2_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void DrawNarration(const char* text) override;
    void Open() override;
    void Close() override;
    void CreateButton() override;
    void EnterDecideButton() override;
    void EnterCancelButton() override {}

    // The eligible trainings, in number order, for the promoted officer (see the selection rules).
    static void PickUpTrainingKind(int32_t* list, int32_t& n);
    // Up to six of them: two from group C (else B), two from B (else A), two from A, each by a keyed
    // draw, then shuffled by the record number.
    static void SelectTrainingKind(int32_t* list, int32_t& n);

    CBattekiTrainingButton* pcGetCard(int32_t i) const { return i >= 0 && i < kCardNum ? m_apcCard[i] : nullptr; }

private:
    void SetPadInfo();
    void DestroyButton();

    CBattekiTrainingButton* m_apcCard[kCardNum] = {};
    SBattekiTrainingParam m_Param{};
    CGroupButton* m_pcGroup = nullptr;
    int32_t m_nChosen = -1;
};
