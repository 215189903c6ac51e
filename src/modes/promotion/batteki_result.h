// The promoted officer's sheet: one dialog for the result of a training or of an expedition event, his
// information, the troop-arm and tactic review at the expedition's end and his final result. It works
// out the ability increase of the occasion when it opens; a training's caller applies it afterwards.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/dialogs/strategy_cmd_dialog.h"

class CBattekiPersonHisakuView;
class CBattekiTrainingResultView;
class CImageSprite;
class CMarkerView;
class CParamView2;
class CPerson;
class CPersonParamRadarChart;
class CQuorStrButton;
struct SBattekiExpeditionGrowth;

enum EBattekiResultKind : int32_t {
    BATTEKI_RESULT_TRAINING = 0,
    BATTEKI_RESULT_EXPEDITION = 1,
    BATTEKI_RESULT_INFO = 2,
    BATTEKI_RESULT_REVIEW = 3,
    BATTEKI_RESULT_FINAL = 4,
};

// The increase the sheet works out: the four abilities (leadership, war, intelligence, politics), the
// tactics, the new-skill flags and the secret plans acquired (-1 none, plans packed to the front).
struct SBattekiResultIncreaseParam {
    int32_t anAbility[4] = {0, 0, 0, 0};
    int32_t aeTactics[6] = {-1, -1, -1, -1, -1, -1};
    int32_t anNewSkill[20] = {};
    int32_t aeHisaku[3] = {-1, -1, -1};
};

// The caller's input: the promotion record, the training (-1 none), the expedition event (-1 none)
// and the success flags of the training's entries in the order sorted by success rate.
struct SBattekiResultInput {
    int32_t eBattekiPerson = -1;
    int32_t eTraining = -1;
    int32_t eExpedition = -1;
    int32_t anSuccess[4] = {};
};

class CBattekiResultDialog : public CStrategyBaseCmdDialog2 {
public:
    static constexpr uint32_t kHelpTopic = 432;
    // The review's key guide: the review has no way back, so it names no B.
    static constexpr uint32_t kKeyGuideReview = 7147;
    static constexpr int32_t kPhaseDone = 4;
    static constexpr int32_t kSkillNum = 20;
    static constexpr int32_t kOverlayMax = 4;
    // The rows: name, leadership, war, intelligence, politics, tactic explanation, troop arm, salary.
    static constexpr int32_t kRowNum = 8;
    static constexpr int32_t kRowAbility = 1;

    CBattekiResultDialog();
    ~CBattekiResultDialog() override;
    CBattekiResultDialog(const CBattekiResultDialog&) = delete;
    CBattekiResultDialog& operator=(const CBattekiResultDialog&) = delete;

    void SetKind(EBattekiResultKind kind) { m_eKind = kind; }
    EBattekiResultKind eGetKind() const { return m_eKind; }
    void SetCaption(uint32_t caption) { m_uiCaption = caption; }
    void SetInput(const SBattekiResultInput& input) { m_Input = input; }
    void SetGrowth(const SBattekiExpeditionGrowth* growth) { m_pGrowth = growth; }
    // The dialog's frame over the allocator (the promotion screens' one when null) for the kind.
    void Setup(ovra::IMemoryAllocator* allocator);
    // Works out the increase of kinds 0, 1 and 4 (recorded as "CBattekiResultDialog::DoModal" and
    // "CBattekiResultDialog::Increase") and runs the sheet for the player; without a player (the
    // headless reader) or memory the sheet closes at once.
    int32_t DoModal() override;
    using CStrategyBaseCmdDialog2::DoModal;
    const SBattekiResultIncreaseParam& GetIncrease() const { return m_Increase; }

    // Kind 4: the base abilities less the starting values kept in the record; with a growth record:
    // its abilities, skills, tactics and plans; kind 0: each succeeded entry's value up to 100 less the
    // ability before the training, and its skill.
    void CalcParamUp();
    // Runs the presentation to its end (100-second steps).
    void SkipEffect();

    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_se_up(EVENT_DATA* event) override;
    int32_t on_l2_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    void UpdateAll() override {}
    void EnterDecideButton() override;
    void EnterCancelButton() override;

    int32_t nGetPhase() const { return m_nPhase; }
    CParamView2* pcGetRow(int32_t row) const { return row >= 0 && row < kRowNum ? m_apcRow[row] : nullptr; }
    // The text of a row's value, appended increase or caption as last set, for transcripts.
    const char* strGetRowText(int32_t row) const { return row >= 0 && row < kRowNum ? m_aszRowText[row] : ""; }
    const char* strGetIncreaseText(int32_t ability) const {
        return ability >= 0 && ability < 4 ? m_aszIncrease[ability] : "";
    }
    CMarkerView* pcGetSkillMarker(int32_t skill) const {
        return skill >= 0 && skill < kSkillNum ? m_apcSkill[skill] : nullptr;
    }
    CMarkerView* pcGetOverlay(int32_t n) const { return n >= 0 && n < kOverlayMax ? m_apcOverlay[n] : nullptr; }
    CPersonParamRadarChart* pcGetRadar() const { return m_pcRadar; }
    // The icon before the officer's name, tinted with his force's colour.
    CImageSprite* pcGetIcon() const { return m_apcSprite[1]; }
    CBattekiTrainingResultView* pcGetResult() const { return m_pcResult; }
    CBattekiPersonHisakuView* pcGetHisakuView() const { return m_pcHisaku; }
    CQuorStrButton* pcGetKindButton(int32_t i) const { return i >= 0 && i < 2 ? m_apcKindButton[i] : nullptr; }

private:
    void CreateParam();
    void CreateSprite();
    void CreateMarker();
    void CreateHisakuView();
    void CreateRadar();
    void CreateResult();
    void UpdateParam();
    void UpdatePerson();
    bool bUpdateWait();
    bool bUpdateParamIn();
    bool bUpdateWaitBeforeGetSkill();
    bool bUpdateGetSkill();
    void DeleteResult();
    void DeleteHisakuView();
    void DeleteRadar();
    void DeleteMarker();
    void DeleteSprite();
    void DeleteParam();
    // Runs a nested dialog with the cursor, focus and narration bar saved around it.
    template <typename TRun>
    void RunNested(TRun run);
    void SetRowText(int32_t row, const char* text, bool caption);
    void SetIncreaseText(int32_t ability, const char* text);
    bool isPresentation() const { return m_eKind == BATTEKI_RESULT_TRAINING || m_eKind == BATTEKI_RESULT_EXPEDITION; }

    CParamView2* m_apcRow[kRowNum] = {};
    CQuorStrButton* m_apcKindButton[2] = {};
    CImageSprite* m_apcSprite[4] = {};
    CMarkerView* m_apcMarker[3] = {};
    CMarkerView* m_apcSkill[kSkillNum] = {};
    CMarkerView* m_apcOverlay[kOverlayMax] = {};
    CREGION m_arcOverlay[kOverlayMax];
    EPerson m_ePerson = static_cast<EPerson>(-1);
    CPerson* m_pcPerson = nullptr;
    CBattekiTrainingResultView* m_pcResult = nullptr;
    CPersonParamRadarChart* m_pcRadar = nullptr;
    SBattekiResultInput m_Input{};
    const SBattekiExpeditionGrowth* m_pGrowth = nullptr;
    SBattekiResultIncreaseParam m_Increase{};
    int32_t m_nPhase = 0;
    uint32_t m_uiTime = 0;
    bool m_bStarted = false;
    EBattekiResultKind m_eKind = static_cast<EBattekiResultKind>(-1);
    CBattekiPersonHisakuView* m_pcHisaku = nullptr;
    uint32_t m_uiCaption = 0;
    char m_aszRowText[kRowNum][96] = {};
    char m_aszIncrease[4][16] = {};
};
