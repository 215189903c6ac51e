// The captured rulers: for each ruler taken in the battle or the fallen city, his captor (or, when the
// captor stands nowhere, an officer of the captor's army from the unit table) decides at once whether
// to execute or release him: the player through the treatment dialog, the computer by a rate from the
// ruler's nature or the game level, doubled by hatred and halved by favour.
#include <cstdint>
#include <iterator>

#include "core/system/cafe_system.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_block.h"
#include "gamedata/item.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gundan.h"
#include "rules/quorfunc_mibun.h"
#include "rules/quorfunc_recruit.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "strategy/commands/strategy_touyou_cmd_ctrl.h"
#include "strategy/turn/turn_after_battle_sovereign.h"
#include "strategy/turn/turn_battle_lookup.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"
#include "text/text_copy.h"

namespace {

constexpr int32_t kMsgSovereignCaught = 5416;
constexpr int32_t kMsgSovereignPleads = 5419;
constexpr int32_t kMsgSovereignExecutedLine = 5420;
constexpr int32_t kMsgSovereignReleasedLine = 5421;
constexpr int32_t kMsgSovereignExecuted = 5422;
constexpr int32_t kMsgSovereignReleased = 5423;
constexpr int32_t kSovereignVoiceCaught = 3;
constexpr int32_t kSovereignVoiceExecuted = 8;
constexpr int32_t kSovereignVoiceReleased = 9;
constexpr int32_t kSovereignSeExecution = 136;
constexpr uint32_t kSovereignExecutionPauseMs = 1000;
constexpr int32_t kSovereignDraw = 99;
// Execution rates (percent) by the ruler's nature rank, and by the game level for a ruler of the
// player's force or of none.
constexpr int32_t kSovereignRateByRank[] = {30, 20, 10, 0};
constexpr int32_t kSovereignRateByLevel[] = {10, 40, 80};

int32_t nSovereignRate(const int32_t* table, int32_t size, int32_t index) {
    return index >= 0 && index < size ? table[index] : 0;
}

// The officer's force or foreign force, when in use.
CForce* pcSovereignForce(const CPerson& person) { return pcBtlForce(person.eGetForce()); }
CForeignerForce* pcSovereignForeignForce(const CPerson& person) {
    return pcValid(cGetForeignerForceElement()->pcGetForeignerForce(person.eGetForeignerForce()));
}
bool HasSovereignAllegiance(const CPerson& person) {
    return pcSovereignForce(person) != nullptr || pcSovereignForeignForce(person) != nullptr;
}
bool IsSovereignInCity(const CPerson& person) { return person.eGetLocationCity() != kNoIndex; }
bool IsSovereignPlayers(const CPerson& person) {
    const CForce* force = pcSovereignForce(person);
    return force != nullptr && force->IsPlayers();
}

// The captor: the listed officer when he stands in a city; otherwise, over the rows of the unit table
// taken before the settlement that hold him, the first officer of the row who does (the last such
// row decides). Null when there is none.
CPerson* pcSovereignCaptor(EPerson listed, const TBattleUnitRow* unitTable) {
    CPerson* captor = pcBtlPerson(listed);
    if (captor != nullptr && IsSovereignInCity(*captor)) {
        return captor;
    }
    captor = nullptr;
    if (unitTable == nullptr || listed == kNoPerson) {
        return nullptr;
    }
    for (int32_t row = 0; row < kBattleUnitTableRows; ++row) {
        bool holds = false;
        for (int32_t slot = 0; slot < kBattleUnitTableSlots; ++slot) {
            holds = holds || unitTable[row][slot] == listed;
        }
        for (int32_t slot = 0; holds && slot < kBattleUnitTableSlots; ++slot) {
            CPerson* officer = pcBtlPerson(unitTable[row][slot]);
            if (officer != nullptr && IsSovereignInCity(*officer)) {
                captor = officer;
                break;
            }
        }
    }
    return captor;
}

void GiveSovereignItems(EPerson ruler, EForce force) {
    for (int32_t i = 0; i < CItem::kItemNum; ++i) {
        const CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(i)));
        if (item != nullptr && item->eGetOwner() == ruler) {
            quorfunc::ChangeItemLocation(static_cast<EItem>(i), force, kNoPerson, 0);
        }
    }
}

void PlaySovereignVoice(CPerson& ruler, int32_t kind) {
    sndmgrPlaySentouVoice(&ruler, ruler.nGetVoiceType(), static_cast<E_SENTOU_VOICE>(kind));
}

void PlaySovereignExecutionSound() {
    sndmgrPlaySE(static_cast<eSE_ID>(kSovereignSeExecution), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
}

const char* strSovereignMessage(int32_t message, const CPerson* first, const CPerson* second) {
    CMsgArgs args(static_cast<uint32_t>(message));
    args.SetBase(0, first);
    if (second != nullptr) {
        args.SetBase(1, second);
    }
    return CreateMessage(args);
}

void ExecuteSovereign(CPerson& ruler, EForce captorForce) {
    const EPerson number = ruler.eGetNumber();
    GiveSovereignItems(number, captorForce);
    quorfunc::KillPerson(number, kNoPerson, 0, 0);
    quorfunc::CalcExsistBundan();
}

void ReleaseSovereign(const CPerson& ruler) {
    quorfunc::ReleaseHoryo(ruler.eGetNumber(), 0);
    quorfunc::CalcExsistBundan();
}

// The engine's default allocator, when the engine system runs.
ovra::IMemoryAllocator* pcSovereignDefaultAllocator() {
    const ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetAllocator() : nullptr;
}

// The player decides in the treatment dialog; an execution is followed by a second's pause.
void TreatSovereignByPlayer(CPerson& ruler, CPerson& captor, const CForce& captorForce) {
    CMesWin* window = pGetMesWin();
    window->Open(CMesWin::kPriorityFront, nullptr);
    window->Narration(strSovereignMessage(kMsgSovereignCaught, &ruler, nullptr), nullptr, 1, 0, 1);
    PlaySovereignVoice(ruler, kSovereignVoiceCaught);
    window->PersonMes(&ruler, strSovereignMessage(kMsgSovereignPleads, &ruler, nullptr), 1, 0, BUSTUP_POS_CENTRE, 1,
                      -1);
    window->Close();

    SStrategyTouyouCmdParam param{};
    param.pPerson = &captor;
    param.pTarget = &ruler;
    param.eHouse = static_cast<EHouse>(kNoIndex);
    const CCity* city = pcBtlCity(captor.eGetLocationCity());
    CopyText(param.szTargetCity, SStrategyTouyouCmdParam::kCityTextSize - 1, city != nullptr ? city->strGetName() : "");
    CopyText(param.szHouseCity, SStrategyTouyouCmdParam::kCityTextSize - 1, "-");
    // The dialog's answer: the ruler taken out of the record means his execution.
    CStrategyTouyouCmdCtrl::DoShoguu(pcSovereignDefaultAllocator(), param);

    window->Open(CMesWin::kPriorityFront, nullptr);
    if (param.pTarget == nullptr) {
        PlaySovereignVoice(ruler, kSovereignVoiceExecuted);
        window->PersonMes(&ruler, strSovereignMessage(kMsgSovereignExecutedLine, &ruler, nullptr), 1, 0,
                          BUSTUP_POS_CENTRE, 1, -1);
        PlaySovereignExecutionSound();
        const uint32_t start = uiOSGetTimeMs32();
        do {
            DefaultRenderScene();
            OSSleepTicks(OSMillisecondsToTicks(1));
        } while (uiOSGetTimeMs32() - start < kSovereignExecutionPauseMs);
        window->Close();
        ExecuteSovereign(ruler, captorForce.eGetNumber());
        return;
    }
    PlaySovereignVoice(ruler, kSovereignVoiceReleased);
    window->PersonMes(&ruler, strSovereignMessage(kMsgSovereignReleasedLine, &ruler, nullptr), 1, 0, BUSTUP_POS_CENTRE,
                      1, -1);
    window->Close();
    ReleaseSovereign(ruler);
}

// The computer decides: a ruler of a foreign tribe goes free, a tribe executes, a union member
// executes the one it must, otherwise the draw against the rate.
void TreatSovereignByComputer(CPerson& ruler, const CPerson& captor) {
    CForce* captorForce = pcSovereignForce(captor);
    const CForeignerForce* captorForeign = pcSovereignForeignForce(captor);
    const CForce* rulerForce = pcSovereignForce(ruler);
    const bool rulerPlayers = rulerForce != nullptr && rulerForce->IsPlayers();

    int32_t rate = 0;
    if (rulerForce != nullptr && !rulerPlayers) {
        rate = nSovereignRate(kSovereignRateByRank, static_cast<int32_t>(std::size(kSovereignRateByRank)),
                              ruler.nGetNatureRank());
    } else {
        rate = nSovereignRate(kSovereignRateByLevel, static_cast<int32_t>(std::size(kSovereignRateByLevel)),
                              g_GameData.pGetGameBlock()->nGet<SGameBlock::kGameLevel>());
    }
    const EPerson leaderNumber = captorForce != nullptr ? captorForce->eGetSovereign()
                                 : captorForeign != nullptr ? captorForeign->eGetSovereign()
                                                            : kNoPerson;
    CPerson* leader = pcBtlPerson(leaderNumber);
    const int32_t hate = leader != nullptr && leader->IsHate(ruler.eGetNumber()) ? 2 : 1;
    const int32_t favour = leader != nullptr && leader->IsFavorite(ruler.eGetNumber()) ? 2 : 1;
    rate = rate * hate / favour;

    bool execute = false;
    if (ruler.eGetForeignerDistrict() == kNoIndex) {
        if (captorForeign != nullptr ||
            (captorForce != nullptr && ruler.IsAbsoluteExecution(captorForce->eGetNumber()))) {
            execute = true;
        } else {
            const int32_t officers = captorForce != nullptr ? captorForce->CalcTotalPersonNum() : 0;
            execute = quorfunc::RandI(kSovereignDraw, ruler.eGetNumber(), officers, 0, 0) < rate;
        }
    }

    if (execute) {
        if (rulerPlayers) {
            PlaySovereignVoice(ruler, kSovereignVoiceExecuted);
            PersonMes(&ruler, strSovereignMessage(kMsgSovereignExecutedLine, &ruler, nullptr), 1, 0);
        }
        PlaySovereignExecutionSound();
        Narration(strSovereignMessage(kMsgSovereignExecuted, &ruler, leader), nullptr, 1, 0);
        ExecuteSovereign(ruler, captorForce != nullptr ? captorForce->eGetNumber() : static_cast<EForce>(kNoIndex));
        return;
    }
    if (rulerPlayers) {
        PlaySovereignVoice(ruler, kSovereignVoiceReleased);
        PersonMes(&ruler, strSovereignMessage(kMsgSovereignReleasedLine, &ruler, nullptr), 1, 0);
    }
    Narration(strSovereignMessage(kMsgSovereignReleased, &ruler, leader), nullptr, 1, 0);
    ReleaseSovereign(ruler);
}

}  // namespace

void AfterBattle_ProcessSovereign(EGunzei* /*armies*/, EPerson* capturedRulers, EPerson* captors,
                                  TBattleUnitRow* unitTable) {
    if (capturedRulers == nullptr) {
        return;
    }
    for (int32_t n = 0; n < kBattleArmyListNum; ++n) {
        if (capturedRulers[n] == kNoPerson) {
            continue;
        }
        CPerson* ruler = pcBtlPerson(capturedRulers[n]);
        if (ruler == nullptr || !HasSovereignAllegiance(*ruler)) {
            continue;
        }
        CPerson* captor = pcSovereignCaptor(captors != nullptr ? captors[n] : kNoPerson, unitTable);
        if (captor == nullptr || !HasSovereignAllegiance(*captor) ||
            (captor->eGetLocationCity() == kNoIndex && captor->eGetLocationForeignerCity() == kNoIndex)) {
            continue;
        }
        if (IsSovereignPlayers(*captor)) {
            TreatSovereignByPlayer(*ruler, *captor, *pcSovereignForce(*captor));
        } else {
            TreatSovereignByComputer(*ruler, *captor);
        }
    }
}
