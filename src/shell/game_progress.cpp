// The progress check at the title: the extra scenario opened by a first unification, the ancient
// officers granted for each unified scenario, and those granted once every rewarded scenario is
// unified.
#include "gamedata/game_data.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "shell/game_system.h"
#include "shell/game_system_save.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

// The reward of unifying a scenario: the two ancient officers it unlocks. The table's order is the
// order in which the check visits the scenarios.
struct SScenarioReward {
    int32_t nScenario;
    int32_t nPersonA;
    int32_t nPersonB;
};
constexpr SScenarioReward kScenarioRewards[] = {
    {8, 1172, 1177},  {7, 1227, 1228},  {11, 1188, 1181}, {1, 1174, 1169},  {2, 1183, 1167},
    {9, 1190, 1168},  {3, 1178, 1187},  {20, 1166, 1229}, {4, 1230, 1170},  {5, 1179, 1180},
    {21, 1182, 1189}, {6, 1173, 1184},  {10, 1165, 1171},
};

// The messages that announce a scenario's reward: scenarios 1, 20 and 21, and 2..11 by scenario.
constexpr int32_t kRewardMsgScenario1 = 5161;
constexpr int32_t kRewardMsgScenario20 = 5165;
constexpr int32_t kRewardMsgScenario21 = 5168;
constexpr int32_t kRewardMsgFirst = 2;
constexpr int32_t kRewardMsgs[] = {5162, 5164, 5166, 5167, 5169, 5159, 5158, 5163, 5170, 5160};  // 2..11
constexpr int32_t kNoMessage = -1;

// The extra scenario opens once any of scenarios 1..21 is unified, announced by this message.
constexpr int32_t kEtcOpenFirst = 1;
constexpr int32_t kEtcOpenLast = 21;
constexpr int32_t kMsgEtcScenarioOpen = 5144;

// The ancient officers granted once every rewarded scenario is unified, and their message.
constexpr int32_t kAllClearPersons[] = {1175, 1225, 1176, 1185};
constexpr int32_t kMsgAllClear = 5171;

// The sound of a reward.
constexpr int32_t kSeReward = 23;

int32_t nRewardMessage(int32_t scenario)
{
    switch (scenario) {
    case 1:
        return kRewardMsgScenario1;
    case 20:
        return kRewardMsgScenario20;
    case 21:
        return kRewardMsgScenario21;
    default:
        break;
    }
    const int32_t index = scenario - kRewardMsgFirst;
    if (index >= 0 && index < static_cast<int32_t>(sizeof(kRewardMsgs) / sizeof(kRewardMsgs[0]))) {
        return kRewardMsgs[index];
    }
    return kNoMessage;
}

// Officer p's record when it exists in the game data; null otherwise.
const CPerson* pcPersonRecord(int32_t p)
{
    return pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
}

void PlayRewardSound()
{
    sndmgrPlaySE(static_cast<eSE_ID>(kSeReward), false, static_cast<eSE_CANCEL_TYPE>(quorfunc::kSeCancelType));
}

}  // namespace

bool CGame::bGetScenarioClearGohoubi(EScenario s, EPerson a, EPerson b)
{
    if (IsFlagInishie(a) && IsFlagInishie(b)) {
        return false;
    }
    SetFlagInishie(a, 1);
    SetFlagInishie(b, 1);
    const CPerson* personA = pcPersonRecord(a);
    const CPerson* personB = pcPersonRecord(b);
    if (personA == nullptr || personB == nullptr) {
        return false;
    }
    PlayRewardSound();
    const int32_t message = nRewardMessage(s);
    if (message == kNoMessage) {
        return false;
    }
    CMsgArgs args(static_cast<uint32_t>(message));
    args.SetBase(0, personA);
    args.SetBase(1, personB);
    Narration(CreateMessage(args), nullptr, 1, 0);
    return true;
}

void CGame::CheckEtcFlags()
{
    bool changed = false;
    bool allUnified = true;

    if (!IsEtcScenarioFlag()) {
        for (int32_t s = kEtcOpenFirst; s <= kEtcOpenLast; ++s) {
            if (IsFlagTouitsu(s)) {
                Narration(CreateMessage(CMsgArgs(kMsgEtcScenarioOpen)), nullptr, 1, 0);
                SetEtcScenarioFlag(1);
                changed = true;
                break;
            }
        }
    }

    for (const SScenarioReward& reward : kScenarioRewards) {
        if (!IsFlagTouitsu(reward.nScenario)) {
            allUnified = false;
            continue;
        }
        if (bGetScenarioClearGohoubi(static_cast<EScenario>(reward.nScenario), static_cast<EPerson>(reward.nPersonA),
                                     static_cast<EPerson>(reward.nPersonB))) {
            changed = true;
        }
    }

    bool allGranted = true;
    for (const int32_t p : kAllClearPersons) {
        allGranted = allGranted && IsFlagInishie(static_cast<EPerson>(p));
    }
    if (allUnified && !allGranted) {
        const CPerson* persons[sizeof(kAllClearPersons) / sizeof(kAllClearPersons[0])] = {};
        bool allExist = true;
        for (uint32_t i = 0; i < sizeof(kAllClearPersons) / sizeof(kAllClearPersons[0]); ++i) {
            SetFlagInishie(static_cast<EPerson>(kAllClearPersons[i]), 1);
            persons[i] = pcPersonRecord(kAllClearPersons[i]);
            allExist = allExist && persons[i] != nullptr;
        }
        if (!allExist) {
            return;
        }
        PlayRewardSound();
        CMsgArgs args(kMsgAllClear);
        for (uint32_t i = 0; i < sizeof(persons) / sizeof(persons[0]); ++i) {
            args.SetBase(static_cast<int32_t>(i), persons[i]);
        }
        Narration(CreateMessage(args), nullptr, 1, 0);
        GameSystemSave(0);
        m_nTouitsuFlag = 0;
        return;
    }

    if (changed || m_nTouitsuFlag != 0) {
        GameSystemSave(0);
    }
    m_nTouitsuFlag = 0;
}
