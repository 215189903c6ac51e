// The sovereign's rank promotion at the end of his force's turn: the province titles first, then the
// high ranks by fame, then the next grade among the ranks the rulers of the realm hold.
#include <algorithm>

#include "events/event_situation.h"
#include "gamedata/adjust_param.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_growth.h"
#include "rules/realm_lookup.h"
#include "strategy/turn/turn_bonus.h"
#include "strategy/turn/turn_bonus_walk.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

using realm_lookup::pcValidForce;
using realm_lookup::pcValidPerson;
using quorfunc::kRankShuuboku;
using quorfunc::kRankShuushishi;

constexpr int32_t kNoKanshaku = -1;
constexpr ERank kRankTop = static_cast<ERank>(0);      // the highest rank; a few rulers at most hold it
constexpr ERank kRankSecond = static_cast<ERank>(1);
constexpr ERank kRankThird = static_cast<ERank>(2);
constexpr int32_t kKanshakuThirdGrade = 9;           // the grade from which rank 2 may be reached
constexpr int32_t kKanshakuTopHolderMax = 2;         // rank 0 while at most two rulers hold it
constexpr EForce kKanshakuEmperorForce = static_cast<EForce>(28);
constexpr EItem kKanshakuSeal = static_cast<EItem>(178);
constexpr EPerson kKanshakuBarredRuler = static_cast<EPerson>(417);
constexpr int32_t kParamKanshakuMeisei = 437;
constexpr int32_t kKanshakuLoyalty = 100;
constexpr int32_t kKanshakuSoldiers = 30'000;
constexpr int32_t kKanshakuSe = 21;
constexpr uint32_t kMsgKanshakuKind1 = 10101;
constexpr uint32_t kMsgKanshakuKind2 = 10102;
// Message kinds of a promotion: 0 the top rank under an emperor, 1 another rank under an emperor,
// 2 any rank without an emperor.
constexpr int32_t kKanshakuKindTop = 0;
constexpr int32_t kKanshakuKindEmperor = 1;
constexpr int32_t kKanshakuKindNoEmperor = 2;

const CRank* pcKanshakuRank(int32_t rank) { return pcBound(cGetRankElement()->pcGetRank(static_cast<ERank>(rank))); }

// A rank's grade; 0 for a missing rank record.
int32_t nKanshakuGrade(int32_t rank) {
    const CRank* record = pcKanshakuRank(rank);
    return record != nullptr ? record->nGetIkai() : 0;
}

EPerson eKanshakuEmperor() { return static_cast<EPerson>(g_GameData.pGetGameBlock()->nGet<SGameBlock::kEmperor>()); }

// The next grade: the first eligible rank that no ruler holds, else the first eligible one; -1 with
// none. stop is set when the top rank is eligible by grade and fame but its seal does not exist.
int32_t nNextGradeRank(const CForce& force, const CPerson& ruler, int32_t fame, int32_t grade, bool& stop) {
    int32_t holders[CRank::kRankNum] = {};
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        const CForce* other = pcValidForce(static_cast<EForce>(f));
        const CPerson* otherRuler = other != nullptr ? pcValidPerson(other->eGetSovereign()) : nullptr;
        const int32_t rank = otherRuler != nullptr ? otherRuler->eGetRank() : kNoKanshaku;
        if (static_cast<uint32_t>(rank) < static_cast<uint32_t>(CRank::kRankNum)) {
            ++holders[rank];
        }
    }
    if (grade < nKanshakuGrade(kRankShuuboku)) {
        return kNoKanshaku;
    }
    int32_t firstEligible = kNoKanshaku;
    for (int32_t k = 0; k < CRank::kRankNum; ++k) {
        const CRank* record = pcKanshakuRank(k);
        if (record == nullptr) {
            continue;
        }
        const int32_t r = record->eGetIndex();
        if (r == kRankSecond || r == kRankThird || record->nGetIkai() != grade + 1 || record->nGetMeisei() > fame) {
            continue;
        }
        if (r == kRankTop) {
            const CItem* seal = pcValid(cGetItemElement()->pcGetItem(kKanshakuSeal));
            if (seal == nullptr) {
                stop = true;
                return kNoKanshaku;
            }
            if (holders[kRankTop] > kKanshakuTopHolderMax) {
                continue;
            }
            if (eKanshakuEmperor() != -1) {
                const CCity* city = pcBound(cGetCityElement()->pcGetCity(quorfunc::eGetEmperorShozokuCity()));
                if (city == nullptr || city->eGetForce() != force.eGetNumber() || !seal->IsInForceItem(force.eGetNumber()) ||
                    ruler.eGetNumber() == kKanshakuBarredRuler) {
                    continue;
                }
            }
        }
        const bool held = static_cast<uint32_t>(r) < static_cast<uint32_t>(CRank::kRankNum) && holders[r] > 0;
        if (!held) {
            return r;
        }
        if (firstEligible == kNoKanshaku) {
            firstEligible = r;
        }
    }
    return firstEligible;
}

// The rank the ruler is promoted to, -1 for none (stop set when the promotion must not go on).
int32_t nChooseKanshaku(const CForce& force, const CPerson& ruler, bool& stop) {
    if (quorfunc::IsGettableShuushishi(&force)) {
        return kRankShuushishi;
    }
    if (quorfunc::IsGettableShuuboku(&force)) {
        return kRankShuuboku;
    }
    const int32_t fame = force.CalcMeisei();
    const int32_t rank = ruler.eGetRank();
    const int32_t grade = nKanshakuGrade(rank);
    if (rank == kRankThird) {
        const CRank* second = pcKanshakuRank(kRankSecond);
        if (second == nullptr) {
            stop = true;
            return kNoKanshaku;
        }
        if (fame >= second->nGetMeisei()) {
            return kRankSecond;
        }
    } else if (rank != kRankSecond) {
        const CRank* third = pcKanshakuRank(kRankThird);
        if (third == nullptr) {
            stop = true;
            return kNoKanshaku;
        }
        if (fame >= third->nGetMeisei() && grade == kKanshakuThirdGrade) {
            return kRankThird;
        }
    }
    return nNextGradeRank(force, ruler, fame, grade, stop);
}

}  // namespace

void ExecuteGetKanshaku(const CForce* force) {
    if (force == nullptr) {
        return;
    }
    CPerson* ruler = pcValidPerson(force->eGetSovereign());
    if (ruler == nullptr || pcKanshakuRank(kRankShuushishi) == nullptr || pcKanshakuRank(kRankShuuboku) == nullptr) {
        return;
    }
    const EPerson emperor = eKanshakuEmperor();
    const bool emperorSet = pcValidPerson(emperor) != nullptr;
    if ((force->eGetNumber() == kKanshakuEmperorForce && emperorSet) || ruler->eGetRank() == kRankTop) {
        return;
    }
    bool stop = false;
    const int32_t rank = nChooseKanshaku(*force, *ruler, stop);
    if (stop || rank == kNoKanshaku) {
        return;
    }
    const int32_t kind = emperor == -1 ? kKanshakuKindNoEmperor : (rank == kRankTop ? kKanshakuKindTop : kKanshakuKindEmperor);
    bool presented = false;
    if (force->IsPlayers() || rank == kRankTop) {
        presented = EventPullTrigger(event_situation::Rank(force->eGetNumber(), static_cast<ERank>(rank), kind));
    }
    if (kind == kKanshakuKindTop) {
        g_GameData.pGetGameBlock()->Set<SGameBlock::kEmperor>(-1);
        cGetForceElement()->pcGetForce(force->eGetNumber())->ChangeMeisei(nAdjustParam(kParamKanshakuMeisei), 0);
    }
    if (rank == kRankTop || rank == kRankSecond || rank == kRankThird) {
        turn_bonus::ForEachServingOfficer(*force, [](CPerson& person) {
            if (person.nGetChuuseiBase() < kKanshakuLoyalty) {
                person.SetChuusei(kKanshakuLoyalty);
            }
        });
        if (CCity* city = ruler->pGetLocationCity(); city != nullptr) {
            city->SetSoldier(std::min(CCity::kSoldierMax, city->nGetSoldier() + kKanshakuSoldiers));
        }
    }
    ruler->ChangeRank(static_cast<ERank>(rank), 0);
    if (presented) {
        return;
    }
    turn_bonus::PlayBonusSE(kKanshakuSe);
    if (kind == kKanshakuKindTop) {
        return;
    }
    CMsgArgs args(kind == kKanshakuKindEmperor ? kMsgKanshakuKind1 : kMsgKanshakuKind2);
    args.SetBase(0, ruler);
    Narration(CreateMessage(args), nullptr, 1, 0);
}
