// The after-battle result dialog's figures and handlers: survival rates and training points of a
// campaign battle, the first-clear bonus, the columns, the officer lists and the confirmation's commit.
#include "modes/campaign/after_battle_dialog.h"

#include <new>

#include "battle/scene/btl_record.h"
#include "battle/scene/campaign_config.h"
#include "core/lowlib/func_min_max.h"
#include "core/memory/memory_allocator_if.h"
#include "gamedata/adjust_param.h"
#include "gamedata/campaign_stage.h"
#include "gamedata/game_data.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_mission_info_win.h"
#include "sound/sound_manager.h"
#include "ui/widgets/inp_event.h"

namespace {

// The rate of a stage's rank 1..5, of stage 0; the first-clear bonus likewise.
constexpr int32_t kParamRateRank1 = 1427;
constexpr int32_t kParamRateStage0 = 1454;
constexpr int32_t kParamBonusRank1 = 1449;
constexpr int32_t kParamBonusStage0 = 1448;
// The points of the player's survival, of the enemy's losses, of the remaining time; the base and
// the share of the survival points in it.
constexpr int32_t kParamSurvivalPoint = 1382;
constexpr int32_t kParamLossPoint = 1383;
constexpr int32_t kParamTimePoint = 1384;
constexpr int32_t kParamBase = 1460;
constexpr int32_t kParamSurvivalShare = 1461;
constexpr int32_t kRankMin = 1;
constexpr int32_t kRankMax = 5;
constexpr int32_t kMissionNum = 3;
constexpr int32_t kSeDecide = 1;
// The mission window's words.
constexpr uint32_t kMissionWinPriority = 0x1000;
constexpr uint32_t kMissionWinLayer = 0x58000;

// Army record j.
const SAfterBattleDlgGroup& Group(const SAfterBattleDlgParam& p, int32_t j) { return p.asGroup[j]; }

// The stage being played, when record 0 and its stage record exist and its rank is 1..5.
const CCampaignStage* pcRankedStage(const CCampaignData*& data)
{
    // data is an output as well: it is filled before the stage is checked, so it can be set when
    // null comes back. A non-null stage guarantees a non-null data, which is why the callers test
    // the stage before they touch data.
    data = CCampaignDataManager::pcGetCampaignData(0);
    if (data == nullptr) {
        return nullptr;
    }
    const CCampaignStage* stage = pcBound(cGetCampaignStageElement()->pcGetCampaignStage(data->eGetStage()));
    if (stage == nullptr || stage->nGetGrade() < kRankMin || stage->nGetGrade() > kRankMax) {
        return nullptr;
    }
    return stage;
}

// Remaining troops in percent of the initial troops, truncated, at least 1 while any are left.
int32_t nSurvival(const SAfterBattleDlgGroup& g)
{
    // The callers skip an army with nDeparture 0, which would divide by zero here. 499 of 500
    // gives 99.8 and so 99; 1 of 500 gives 0.2, truncated to 0 and raised to 1, so 0 means that
    // nobody is left.
    const float rate = static_cast<float>(g.nStanding) / static_cast<float>(g.nDeparture) * 100.0f;
    const int32_t survival = static_cast<int32_t>(rate);
    return survival == 0 && g.nStanding > 0 ? 1 : survival;
}

}  // namespace

// The record is copied, but its officer lists are pointers into the caller's arrays, which must
// outlive the dialog. Even list slots set the prisoners' flag and odd ones the killed flag; a null
// array or a count of 0 sets neither, and the L and R handlers and key guides depend on these two
// flags.
CAfterBattleDialog::CAfterBattleDialog(const SAfterBattleDlgParam& param, bool campaign)
    : m_Param(param), m_bCampaign(campaign)
{
    SetResult(-1);
    for (int32_t k = 0; k < SAfterBattleDlgParam::kListNum; ++k) {
        const SAfterBattleDlgList& list = m_Param.asList[k];
        if (list.pePerson != nullptr && list.nNum > 0) {
            (k % 2 == 0 ? m_bPrisoners : m_bKilled) = true;
        }
    }
}

CAfterBattleDialog::~CAfterBattleDialog() = default;

// The result depends on who is shown as well as on the record. With side 1 shown and not
// reinforced, record 2 gets column 0 and record 3 none; once that side is reinforced they get 2
// and 3. The opponent's records 0 and 1 then get 1 and none, or 4 and 5.
int32_t CAfterBattleDialog::nGetPutIndex(int32_t record) const
{
    const int32_t side = record / 2;
    const bool player = side == m_Param.nShownSide;
    if (record < 0 || record >= kRecordNum) {
        return -1;
    }
    if (m_Param.anReinforced[side] == 0) {
        return record % 2 == 0 ? (player ? 0 : 1) : -1;
    }
    const bool second = record % 2 != 0;
    return player ? (second ? 3 : 2) : (second ? 5 : 4);
}

int32_t CAfterBattleDialog::nGetRemainSeconds()
{
    // A battle past its limit gives 0 instead of a negative time; 12,999 left gives 12, the
    // fraction being dropped.
    return FuncMax(0, CBtlRecord::nGetBattleTimeLimit() - CBtlRecord::nGetBattleTime()) / 1000;
}

// The results are kept in members which the total, the figures and the confirmation read later, so
// this has to run before them. They are cleared first, so an early return leaves zeros and no
// values of an earlier showing.
void CAfterBattleDialog::CalcIkuseiPoint()
{
    for (int32_t j = 0; j < kRecordNum; ++j) {
        m_anSurvival[j] = 0;
        m_anPoint[j] = 0;
    }
    m_nTimePoint = 0;
    const CCampaignData* data = nullptr;
    const CCampaignStage* stage = pcRankedStage(data);
    if (!m_bCampaign || stage == nullptr) {
        return;
    }
    // Stage 0 has its own rate whatever its rank; otherwise the ranks lie in consecutive
    // parameters, so rank 3 reads kParamRateRank1 + 2.
    const int32_t rate = data->eGetStage() == 0 ? nAdjustParam(kParamRateStage0)
                                                : nAdjustParam(kParamRateRank1 + stage->nGetGrade() - kRankMin);
    // The integer divisions truncate at each step, so their order is part of the result. With 90
    // seconds, a parameter of 50 and a rate of 120: 4500 / 100 = 45, then 5400 / 100 = 54.
    m_nTimePoint = nGetRemainSeconds() * nAdjustParam(kParamTimePoint) / 100 * rate / 100;
    const int32_t base = rate * nAdjustParam(kParamBase) / 100;
    const int32_t playerSide = m_Param.nShownSide == 0 ? 0 : 1;
    const int32_t players[2] = {eGetLeftForce(), eGetLeftSubForce()};
    const int32_t enemies[2] = {eGetRightForce(), eGetRightSubForce()};
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t j = players[k];
        // A skipped army keeps survival 0 and points 0, without even the base points.
        if ((k == 1 && m_Param.anReinforced[playerSide] == 0) || Group(m_Param, j).nDeparture == 0) {
            continue;
        }
        m_anSurvival[j] = nSurvival(Group(m_Param, j));
        // With a survival parameter of 200, 75 percent left and a rate of 120 this gives 150, then
        // 180; a share of 50 adds 90 to the base.
        const int32_t points = nAdjustParam(kParamSurvivalPoint) * m_anSurvival[j] / 100 * rate / 100;
        m_anPoint[j] = base + points * nAdjustParam(kParamSurvivalShare) / 100;
    }
    for (int32_t k = 0; k < 2; ++k) {
        const int32_t j = enemies[k];
        if ((k == 1 && m_Param.anReinforced[1 - playerSide] == 0) || Group(m_Param, j).nDeparture == 0) {
            continue;
        }
        m_anSurvival[j] = nSurvival(Group(m_Param, j));
        // The enemy earns points for the player by what it lost: a parameter of 300 with 40
        // percent left gives 180, and 216 at a rate of 120. An untouched army gives 0.
        m_anPoint[j] = nAdjustParam(kParamLossPoint) * (100 - m_anSurvival[j]) / 100 * rate / 100;
    }
    // A defeat takes the time points and the points of the player's own armies, but those for the
    // enemy's losses stay. The survival rates stay too, as they are still displayed.
    if (m_Param.anWinner[playerSide] == 0) {
        m_nTimePoint = 0;
        m_anPoint[players[0]] = 0;
        m_anPoint[players[1]] = 0;
    }
}

int32_t CAfterBattleDialog::nGetSurvivalRate(int32_t record) const
{
    return record >= 0 && record < kRecordNum ? m_anSurvival[record] : 0;
}

int32_t CAfterBattleDialog::nGetIkuseiPoint(int32_t record) const
{
    return record >= 0 && record < kRecordNum ? m_anPoint[record] : 0;
}

int32_t CAfterBattleDialog::nGetTotalIkuseiPoint() const
{
    int32_t total = m_nTimePoint;
    for (const int32_t points : m_anPoint) {
        total += points;
    }
    return total;
}

// The order of the conditions matters: data may be null until the stage is known to exist. The
// clear flag is read from the campaign record at each call, so the answer follows the record's
// present state.
int32_t CAfterBattleDialog::nGetShokaiBonus() const
{
    const int32_t playerSide = m_Param.nShownSide == 0 ? 0 : 1;
    const CCampaignData* data = nullptr;
    const CCampaignStage* stage = pcRankedStage(data);
    if (!m_bCampaign || m_Param.anWinner[playerSide] == 0 || stage == nullptr || data->IsGetClear(data->eGetStage())) {
        return -1;
    }
    return data->eGetStage() == 0 ? nAdjustParam(kParamBonusStage0)
                                  : nAdjustParam(kParamBonusRank1 + stage->nGetGrade() - kRankMin);
}

int32_t CAfterBattleDialog::on_rr_up(EVENT_DATA* /*event*/)
{
    sndmgrPlaySE(static_cast<eSE_ID>(kSeDecide), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    if (!m_bCampaign || data == nullptr) {
        EnterDecideButton();
        return 0;
    }
    // Both values are taken before the record is changed below. The total comes from the members
    // CalcIkuseiPoint filled when the dialog opened.
    const int32_t total = nGetTotalIkuseiPoint();
    const int32_t bonus = nGetShokaiBonus();
    const ECampaignStage stage = data->eGetStage();
    // The cap applies to each addition: with 40 points of room and a total of 100 the record stops
    // at the maximum and the bonus then adds nothing.
    data->SetIkuseiPoint(FuncMin(CCampaignData::kIkuseiPointMax, data->nGetIkuseiPoint() + total));
    if (bonus > 0) {
        data->SetIkuseiPoint(FuncMin(CCampaignData::kIkuseiPointMax, data->nGetIkuseiPoint() + bonus));
    }
    // The high score compares the total without the first-clear bonus; an equal score leaves the
    // record as it is.
    if (data->nGetHighScore(stage) < total) {
        data->SetHighScore(stage, total);
    }
    if (data->nGetBattleResult() == 1) {
        const CCampaignConfig* config = pcGetCampaignConfig();
        int32_t fresh[kMissionNum] = {};
        bool any = false;
        for (int32_t m = 0; m < kMissionNum; ++m) {
            // A mission is new when this battle's configuration has it set and the record does not
            // yet show it as cleared for the stage; one cleared before is neither set nor
            // announced again.
            if (!data->IsGetMissionClear(stage, m) && config->nGetMission(m) != 0) {
                data->SetMissionGet(m, 1);
                fresh[m] = 1;
                any = true;
            }
        }
        ovra::IMemoryAllocator* allocator = pGetParamAllocator();
        void* block = any && allocator != nullptr
                          ? allocator->Alloc(sizeof(CCampaignMissionInfoWin), ovra::MakeAllocInfo(ovra::kAllocTagGame))
                          : nullptr;
        // Without memory for the window the missions are committed all the same.
        if (block != nullptr) {
            // The window is built in the allocator's block, so its destructor is called by hand
            // before the block goes back to the same allocator.
            CCampaignMissionInfoWin* window = new (block) CCampaignMissionInfoWin();
            window->Initialize(SCampaignMissionInfoWinParam{allocator, 0, kMissionWinPriority, kMissionWinLayer, stage,
                                                            {fresh[0], fresh[1], fresh[2]}});
            window->DoModal();
            window->~CCampaignMissionInfoWin();
            allocator->Free(block);
        }
    }
    // The dialog closes last, after the commit and the modal mission window.
    EnterDecideButton();
    return 0;
}

int32_t CAfterBattleDialog::on_ru_up(EVENT_DATA* /*event*/) { return 0; }

int32_t CAfterBattleDialog::on_l1_up(EVENT_DATA* /*event*/)
{
    // Leaving for a list commits nothing: points and missions wait for the confirmation. Without
    // prisoners the press is ignored, without a sound.
    if (m_bPrisoners) {
        sndmgrPlaySE(static_cast<eSE_ID>(kSeDecide), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
        CloseWith(kResultPrisoners);
    }
    return 0;
}

int32_t CAfterBattleDialog::on_r1_up(EVENT_DATA* /*event*/)
{
    if (m_bKilled) {
        sndmgrPlaySE(static_cast<eSE_ID>(kSeDecide), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
        CloseWith(kResultKilled);
    }
    return 0;
}

void CAfterBattleDialog::EnterDecideButton() { CloseWith(kResultDecided); }

void CAfterBattleDialog::CloseWith(int32_t result)
{
    // The three ways out meet here, so each stores its result and also clears the shared input
    // value.
    SetResult(result);
    CInpEvent::s_dwValue = 0;
}
