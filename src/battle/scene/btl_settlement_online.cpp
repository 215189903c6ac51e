// The online battle's report: the match record filled from the battle (each side's card slots,
// reserves, headquarters figures, plan and fort holding; the winner, stage, time left and whether the
// computer finished it), the statistics, the end-of-match message and the wait for the service's
// confirmation, with the computer match that closes a match the service does not confirm.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_settlement.h"
#include "battle/scene/net_entry_history.h"
#include "online/core/match_requests.h"
#include "online/core/mimic_battle_requests.h"
#include "online/scenes/connect_anime.h"
#include "platform/kernel/os_byte_order.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "ui/widgets/sub_command_window.h"

namespace {

// Card slots of a side's record and their layout.
constexpr int32_t kHistoryCardNum = 6;
constexpr uint32_t kCardBytes = 16;
constexpr uint32_t kCardAttacks = 0;
constexpr uint32_t kCardRouts = 8;
constexpr uint32_t kCardAnnihilations = 9;
constexpr uint32_t kCardTactics = 10;
constexpr uint32_t kCardSoldiers = 12;
// The side's words.
constexpr uint32_t kSideAccount = _SNetHistorySide2::kAccount;
constexpr uint32_t kSideReserveEnd = 104;
constexpr uint32_t kSideHeadQuartersDamage = 108;
constexpr uint32_t kSidePlan = 112;
constexpr uint32_t kSideHeadQuartersFirst = 114;
constexpr uint32_t kSideHeadQuartersSecond = 115;
constexpr uint32_t kSideFortRate = 116;
// The result's bytes (offsets into the record's tail, after both sides).
constexpr uint32_t kResultWinner = _SNetEntryHistory::kWinner.uiOffset;
constexpr uint32_t kResultClearedFrom = 21;
constexpr uint32_t kResultClearedBytes = 21;
constexpr uint32_t kResultStage = _SNetEntryHistory::kEntryByte.uiOffset;
constexpr uint32_t kResultSeconds = _SNetEntryHistory::kEntryValue.uiOffset;
constexpr uint32_t kResultComputerFinished = _SNetEntryHistory::kDefaultWin.uiOffset;
// Statistics slots: a match, a match whose peer was lost, a local plan (+ its number).
constexpr int32_t kStatisticMatch = 38;
constexpr int32_t kStatisticPeerLost = 36;
constexpr int32_t kStatisticPlanBase = 53;
// The online type once the computer took over.
constexpr int32_t kReportOnlineTypeComputer = 3;
// Messages and timings of the confirmation.
constexpr uint32_t kMessageWaitConfirm = 6539;
constexpr uint32_t kMessageNotConfirmed = 6530;
constexpr uint32_t kMessageChoice = 6686;
constexpr uint32_t kMessageChoiceComputer = 6687;
constexpr uint32_t kMessageChoiceGiveUp = 6688;
constexpr uint32_t kMessageRequestFailed = 6589;
constexpr int32_t kReportSoundCancel = 25;
constexpr uint32_t kConfirmEveryMs = 3'000;
constexpr uint32_t kConfirmGiveUpMs = 60'000;

void ReportStoreSigned(uint8_t* p, uint32_t bytes, int32_t value) { StoreBigEndian(p, bytes, static_cast<uint32_t>(value)); }

int32_t nReportUnitSoldiers(int32_t slot)
{
    const CUnitFormation* unit = g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(slot) : nullptr;
    return unit != nullptr && unit->isCreated() ? unit->nGetHeiryoku() : 0;
}

// The battle's figures into each side's record; the plan the local player used, or -1.
int32_t nFillSides(_SNetEntryHistory& history, const CBtlSceneManager& scene)
{
    int32_t localPlan = -1;
    for (int32_t s = 0; s < btl::kSideNum; ++s) {
        uint8_t* side = history.aSide[s].aby;
        const int32_t cards = std::min(kHistoryCardNum, CBtlRecord::nGetIndexMax());
        for (int32_t k = 0; k < cards; ++k) {
            const SBtlRecord* row = CBtlRecord::psGetBtlRecord(s, k);
            if (row == nullptr || row->ePerson == -1) {
                continue;
            }
            uint8_t* card = side + static_cast<uint32_t>(k) * kCardBytes;
            ReportStoreSigned(card + kCardSoldiers, 4, nReportUnitSoldiers(s * btl::kUnitSlotsPerSide + k));
            ReportStoreSigned(card + kCardAttacks, 4, row->nAttackCount);
            card[kCardRouts] = row->byDebacle;
            card[kCardAnnihilations] = row->byAnnihilate;
            card[kCardTactics] = row->byTactics;
        }
        ReportStoreSigned(side + kSideReserveEnd, 4, scene.nGetYobihei(s));
        side[kSideFortRate] = static_cast<uint8_t>(CBtlRecord::nGetRateHoldForts(s));
        const EHisaku plan = CBtlRecord::eGetEffectedHisaku(s);
        ReportStoreSigned(side + kSidePlan, 2, plan);
        if (plan != -1 && s == CBtlSceneManager::eGetPlayerSide()) {
            localPlan = plan;
        }
        const SBtlRecord* hq = CBtlRecord::psGetHeadQuartersRecord(s);
        ReportStoreSigned(side + kSideHeadQuartersDamage, 4, hq != nullptr ? hq->nDamageCount : 0);
        side[kSideHeadQuartersFirst] = hq != nullptr ? hq->byDebacle : 0;
        side[kSideHeadQuartersSecond] = hq != nullptr ? hq->byAnnihilate : 0;
    }
    return localPlan;
}

void ReportNarrateMessage(uint32_t message) { Narration(CreateMessage(CMsgArgs(message)), nullptr, 1, 0); }

// The match the service did not confirm within the minute: the player closes it as a computer match
// (true when both requests succeed) or gives it up (false).
bool bCloseAsComputerMatch(CBtlSceneManager& scene)
{
    sndmgrPlaySE(static_cast<eSE_ID>(kReportSoundCancel), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    ReportNarrateMessage(kMessageNotConfirmed);
    const std::string answers[2] = {CreateMessage(CMsgArgs(kMessageChoiceComputer)),
                                    CreateMessage(CMsgArgs(kMessageChoiceGiveUp))};
    const char* const texts[2] = {answers[0].c_str(), answers[1].c_str()};
    CMenuData menu;
    MakeNormalMenuData(menu, texts, 2, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       CMenuData::kMaxVisibleLines);
    const std::string question = CreateMessage(CMsgArgs(kMessageChoice));
    if (dwNarration(menu, question.c_str(), nullptr) != 0) {
        return false;
    }
    const bool started = bRequestStartCpuMatch(1);
    if (started) {
        scene.SetOnlineType0(kReportOnlineTypeComputer);
    }
    if (!started || !bRequestEndCpuMatch(nGetUserMatchWord(), 1)) {
        ReportNarrateMessage(kMessageRequestFailed);
        return false;
    }
    return true;
}

// Waits for the service's confirmation of the reported match, asking every three seconds.
bool bWaitConfirmation(CBtlSceneManager& scene)
{
    if (isEndUserMatchConfirmed()) {
        return true;
    }
    // The waiting message stays up while the frames run.
    Narration(CreateMessage(CMsgArgs(kMessageWaitConfirm)), nullptr, 0, 0);
    const uint32_t start = CBtlSceneManager::uiGetClockMs();
    uint32_t asked = start;
    bool confirmed = false;
    while (!confirmed) {
        const uint32_t now = CBtlSceneManager::uiGetClockMs();
        if (static_cast<int32_t>(now - start) > static_cast<int32_t>(kConfirmGiveUpMs)) {
            return bCloseAsComputerMatch(scene);
        }
        if (static_cast<int32_t>(now - asked) >= static_cast<int32_t>(kConfirmEveryMs)) {
            asked = now;
            if (!bRequestEndUserMatchConfirm(1)) {
                return false;
            }
        }
        confirmed = isEndUserMatchConfirmed();
        if (!confirmed) {
            DefaultRenderScene();
        }
    }
    return true;
}

}  // namespace

bool bEndBattle_OnlineSendResult(_SNetEntryHistory* history)
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || !scene->isOnline(0) || history == nullptr) {
        return true;
    }
    const int32_t localPlan = nFillSides(*history, *scene);
    uint8_t* result = history->abyResult;
    const bool won0 = scene->nGetWinner(0) != 0;
    const bool won1 = scene->nGetWinner(1) != 0;
    const uint8_t* winnerAccount = won0 && !won1   ? history->aSide[0].aby + kSideAccount
                                   : won1 && !won0 ? history->aSide[1].aby + kSideAccount
                                                   : nullptr;
    StoreBigEndian(result + kResultWinner, 4, winnerAccount != nullptr ? uiLoadBigEndian(winnerAccount, 4) : 0);
    std::memset(result + kResultClearedFrom, 0, kResultClearedBytes);
    result[kResultStage] = static_cast<uint8_t>(scene->uiGetStageID());
    ReportStoreSigned(result + kResultSeconds, 2, scene->nGetRemainingTime() / 1000);
    const bool peerLost = scene->eGetOnlineType(0) == kReportOnlineTypeComputer;
    result[kResultComputerFinished] = peerLost ? 1 : 0;

    OpenConnectAnime();
    bool written = bWriteStatisticsData(kStatisticMatch, history);
    written = written && (!peerLost || bWriteStatisticsData(kStatisticPeerLost, history));
    written = written && (localPlan < 0 || bWriteStatisticsData(kStatisticPlanBase + localPlan, history));
    CloseConnectAnime();
    if (!written) {
        return false;
    }
    uint8_t message[8 + _SNetEntryHistory::kBytes] = {};
    std::memcpy(message, result + kResultWinner, 4);
    std::memcpy(message + 8, history, _SNetEntryHistory::kBytes);
    if (!bRequestEndUserMatch(message, sizeof(message), 1)) {
        return false;
    }
    return bWaitConfirmation(*scene);
}
