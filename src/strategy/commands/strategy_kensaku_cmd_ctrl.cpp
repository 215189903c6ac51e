// The proposal command's commit: the chosen proposal is paid for, drawn against its chance and, by
// its kind, lengthens the active plan, strengthens it or carries out its effect.
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"

#include <cstdint>
#include <initializer_list>

#include "core/lowlib/func_min_max.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "rules/force_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"
#include "strategy/commands/command_commit_journal.h"
#include "text/msg_args.h"
#include "text/person_mes.h"

namespace {

// The proposer's report of a lengthened, resp. strengthened plan, and of a failure of each.
constexpr uint32_t kMsgKensakuEnchou = 10428;
constexpr uint32_t kMsgKensakuEnchouFailed = 10430;
constexpr uint32_t kMsgKensakuKyouka = 10432;
constexpr uint32_t kMsgKensakuKyoukaFailed = 10434;
constexpr int32_t kSeKensakuSuccess = 22;
constexpr int32_t kSeKensakuFailure = 25;
constexpr int32_t kSeKensakuCancelType = 3;
// The longest a plan runs, in months.
constexpr int32_t kKensakuCounterMax = 12;
// The bound of the success draw: 0..100.
constexpr int32_t kKensakuDrawMax = 100;

using PFN_KENSAKU_EFFECT = void (*)(CPerson*, CDistrict*, int32_t, int32_t);

// The effect a proposal of the plan's own kind carries out, by plan number; null for none.
PFN_KENSAKU_EFFECT pfnKensakuEffect(int32_t plan) {
    // Plan numbers 10 to 19 and those above 24 reach the default. PostProcess then has no handler
    // to call, although the proposal has already been paid for.
    switch (plan) {
    case 0:
        return &CStrategyKensakuCmdCtrl::PostProsessEnkakuTansaku;
    case 1:
        return &CStrategyKensakuCmdCtrl::PostProsessTeigiriTouyou;
    case 2:
        return &CStrategyKensakuCmdCtrl::PostProsessToshiHakai;
    case 3:
        return &CStrategyKensakuCmdCtrl::PostProsessShoheiKaifuku;
    case 4:
        return &CStrategyKensakuCmdCtrl::PostProsessYusouHyourou;
    case 5:
        return &CStrategyKensakuCmdCtrl::PostProsessHyourouKounyuu;
    case 6:
        return &CStrategyKensakuCmdCtrl::PostProsessHeikougeki;
    case 7:
        return &CStrategyKensakuCmdCtrl::PostProsessShinsyouSaidai;
    case 8:
        return &CStrategyKensakuCmdCtrl::PostProsessChiryokuSeijiKyouka;
    case 9:
        return &CStrategyKensakuCmdCtrl::PostProsessChuuseiJoushou;
    case 20:
        return &CStrategyKensakuCmdCtrl::PostProsessHeiShougai;
    case 21:
        return &CStrategyKensakuCmdCtrl::PostProsessBougyoKaifuku;
    case 22:
        return &CStrategyKensakuCmdCtrl::PostProsessTekiheiToubou;
    case 23:
        return &CStrategyKensakuCmdCtrl::PostProsessSeisanJyakutai;
    case 24:
        return &CStrategyKensakuCmdCtrl::PostProsessShisetsuHakai;
    default:
        return nullptr;
    }
}

// The proposer tells the player the outcome: his line (the ruler as the second officer) with its sound.
void KensakuReport(const CPerson* proposer, const CForce& force, bool success, uint32_t successMsg,
                   uint32_t failureMsg) {
    // The sound and the text follow the same success flag, so a caller passes both message numbers
    // and leaves the choice to this helper.
    sndmgrPlaySE(static_cast<eSE_ID>(success ? kSeKensakuSuccess : kSeKensakuFailure), false,
                 static_cast<eSE_CANCEL_TYPE>(kSeKensakuCancelType));
    CMsgArgs args(success ? successMsg : failureMsg);
    args.SetBase(0, proposer);
    args.SetBase(1, realm_lookup::pcValidPerson(force.eGetSovereign()));
    PersonMes(proposer, CreateMessage(args), 1, 0);
}

}  // namespace

// The choice of -1 matters beyond tidiness: PostProcess refuses to act on it, so a freshly cleared
// record cannot commit a proposal until one has been selected.
void SStrategyKensakuCmdParam::init() {
    nSeed = -1;
    nSelect = -1;
    for (int32_t i = 0; i < kEntryNum; ++i) {
        aePerson[i] = static_cast<EPerson>(-1);
        aeKind[i] = KENSAKU_KIND_NONE;
        anPoint[i] = 0;
        anProb[i] = 0;
        anPower[i] = 0;
    }
    nNum = 0;
}

void CStrategyKensakuCmdCtrl::PostProcess(SStrategyKensakuCmdParam& param) {
    constexpr int32_t n = SStrategyKensakuCmdParam::kEntryNum;
    // One slot per word of the record: city, seed and choice, then n officers, the count, and four
    // columns of n for kind, cost, chance and power. With n at 3 that is 3 + 3 + 1 + 12 = 19. A
    // new field in the record needs a larger array and its own append below.
    int32_t fields[3 + n + 1 + 4 * n];
    uint32_t count = 0;
    fields[count++] = param.eCity;
    fields[count++] = param.nSeed;
    fields[count++] = param.nSelect;
    for (int32_t i = 0; i < n; ++i) {
        fields[count++] = param.aePerson[i];
    }
    fields[count++] = param.nNum;
    for (int32_t i = 0; i < n; ++i) {
        fields[count++] = param.aeKind[i];
    }
    // The three numeric columns are written whole, one after another, not interleaved by proposal;
    // this keeps the journal in the order of the record's fields.
    for (const int32_t* column : {param.anPoint, param.anProb, param.anPower}) {
        for (int32_t i = 0; i < n; ++i) {
            fields[count++] = column[i];
        }
    }
    // Journalled before the checks, so a request that is turned away below still leaves its entry.
    g_CommitJournal.Append("CStrategyKensakuCmdCtrl::PostProcess", fields, count);

    // The unsigned comparison rejects both ends at once: -1 becomes 4294967295 and fails just as 3
    // does. It must stay ahead of the array accesses that use the choice as their index.
    if (static_cast<uint32_t>(param.nSelect) >= static_cast<uint32_t>(n)) {
        return;
    }
    const int32_t select = param.nSelect;
    const CCity* city = realm_lookup::pcBoundCity(param.eCity);
    CForce* force = city != nullptr ? realm_lookup::pcValidForce(city->eGetForce()) : nullptr;
    // The plan is resolved through the force, so a non-null plan also proves that the force
    // exists; the test below need not name it.
    const CHisaku* plan = force != nullptr ? pcValid(cGetHisakuElement()->pcGetHisaku(force->eGetHisakuActive())) : nullptr;
    CPerson* proposer = realm_lookup::pcValidPerson(param.aePerson[select]);
    CDistrict* district = city != nullptr ? realm_lookup::pcValidDistrict(city->eGetDistrict()) : nullptr;
    if (plan == nullptr || proposer == nullptr || district == nullptr) {
        return;
    }

    const bool toUser = district->IsUserDistrict();
    // The flag and the payment come before the draw, so a failed proposal uses up both the attempt
    // and the points.
    force->SetHisakuSearched(true);
    const int64_t left = static_cast<int64_t>(force->nGetHisakuPoint()) - param.anPoint[select];
    // A cost above the points held leaves zero: 30 points less 50 gives -20, stored as 0.
    force->SetHisakuPoint(static_cast<int32_t>(FuncMinMax<int64_t>(0, left, CForce::kHisakuPointMax)));
    // The comparison is strict: a chance of 60 succeeds on a draw of 59 and fails on 60, and a
    // chance of 0 never succeeds. The draw is keyed by the proposer's number.
    const bool success = param.anProb[select] > quorfunc::RandI(kKensakuDrawMax, proposer->eGetNumber(), 0, 0, 0);

    switch (param.aeKind[select]) {
    case KENSAKU_KIND_NORMAL:
        if (success) {
            const int64_t counter = static_cast<int64_t>(force->nGetHisakuCounter()) + param.anPower[select];
            // The extension is capped after the addition, so 10 months plus 4 ends at 12, not 14.
            force->SetHisakuCounter(static_cast<int32_t>(FuncMinMax<int64_t>(0, counter, kKensakuCounterMax)));
        }
        if (toUser) {
            KensakuReport(proposer, *force, success, kMsgKensakuEnchou, kMsgKensakuEnchouFailed);
        }
        break;
    case KENSAKU_KIND_EXTRA:
        if (success) {
            // The flag alone is not enough: the attack plan tables have to be rebuilt with it, the
            // same pair of steps that BoostPlanKensaku performs in the effect handlers.
            force->SetHisakuBoost(true);
            force_util::MakeAllAttackHisakuData();
        }
        if (toUser) {
            KensakuReport(proposer, *force, success, kMsgKensakuKyouka, kMsgKensakuKyoukaFailed);
        }
        break;
    case KENSAKU_KIND_HISAKU:
        // The handler runs on failure as well, because it also speaks the failure line; it must
        // test the success flag itself before changing anything. The report is left to it, which
        // is why KensakuReport is not called for this kind.
        if (PFN_KENSAKU_EFFECT effect = pfnKensakuEffect(plan->eGetIndex())) {
            effect(proposer, district, success ? 1 : 0, toUser ? 1 : 0);
        }
        break;
    default:
        break;
    }
}
