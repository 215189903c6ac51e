// The promoted officer's sheet: one dialog for the result of a training or of an expedition event, his
// information, the troop-arm and tactic review at the expedition's end and his final result. It works
// out the ability increase of the occasion when it opens; a training's caller applies it afterwards.
#pragma once

#include <cstdint>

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

class CBattekiResultDialog {
public:
    static constexpr uint32_t kHelpTopic = 432;

    void SetKind(EBattekiResultKind kind) { m_eKind = kind; }
    void SetCaption(uint32_t caption) { m_uiCaption = caption; }
    void SetInput(const SBattekiResultInput& input) { m_Input = input; }
    void SetGrowth(const SBattekiExpeditionGrowth* growth) { m_pGrowth = growth; }
    // Works out the increase of kinds 0, 1 and 4 (see CalcParamUp) and runs the sheet. Least form until
    // the sheet's screen exists: records "CBattekiResultDialog::DoModal" (kind, record, training,
    // event) and "CBattekiResultDialog::Increase" (the four ability increases) and closes at once.
    int32_t DoModal();
    const SBattekiResultIncreaseParam& GetIncrease() const { return m_Increase; }

    // Kind 4: the base abilities less the starting values kept in the record; with a growth record:
    // its abilities, skills, tactics and plans; kind 0: each succeeded entry's value up to 100 less the
    // ability before the training, and its skill.
    void CalcParamUp();

private:
    EBattekiResultKind m_eKind = static_cast<EBattekiResultKind>(-1);
    uint32_t m_uiCaption = 0;
    SBattekiResultInput m_Input{};
    const SBattekiExpeditionGrowth* m_pGrowth = nullptr;
    SBattekiResultIncreaseParam m_Increase{};
};
