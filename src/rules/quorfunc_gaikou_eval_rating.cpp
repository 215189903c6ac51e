// Diplomacy evaluation: the fame deviation and the force rating, the envoy's negotiation count and
// eloquence bonus, the prospect grade of a success rate, and the items a force holds.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/record_walk.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gaikou_eval.h"
#include "rules/quorfunc_gaikou_eval_param.h"

namespace quorfunc {

namespace gaikou_eval {

CPerson* pcGetRuler(const CForce* force) {
    return force != nullptr ? cGetPersonElement()->pcGetPerson(force->eGetSovereign()) : nullptr;
}

EForce eForceOf(const CForce* force) { return force != nullptr ? force->eGetNumber() : static_cast<EForce>(-1); }

}  // namespace gaikou_eval

using namespace gaikou_eval;

namespace {

// The valid forces' fame: their number, its mean and its mean deviation from the mean, and each
// one's fame by its number.
struct SFameSpread {
    int32_t nForces;
    int32_t nMean;
    int32_t nSpread;
    bool abValid[CForce::kForceNum];
    int32_t anFame[CForce::kForceNum];
};

SFameSpread FameSpread() {
    SFameSpread spread{};
    int32_t sum = 0;
    for (int32_t i = 0; i < CForce::kForceNum; ++i) {
        const CForce* other = pcValidForce(static_cast<EForce>(i));
        if (other != nullptr) {
            spread.abValid[i] = true;
            spread.anFame[i] = other->CalcMeisei();
            sum += spread.anFame[i];
            ++spread.nForces;
        }
    }
    if (spread.nForces == 0) {
        return spread;
    }
    spread.nMean = sum / spread.nForces;
    int32_t deviation = 0;
    for (int32_t i = 0; i < CForce::kForceNum; ++i) {
        if (spread.abValid[i]) {
            const int32_t fame = spread.anFame[i];
            deviation += fame >= spread.nMean ? fame - spread.nMean : spread.nMean - fame;
        }
    }
    spread.nSpread = deviation / spread.nForces;
    return spread;
}

// The fame of a force of the table (valid or not): the spread's when it counted it.
int32_t nFameOf(const CForce& force, const SFameSpread& spread) {
    const uint32_t n = static_cast<uint32_t>(force.eGetNumber());
    return n < static_cast<uint32_t>(CForce::kForceNum) && spread.abValid[n] && pcValidForce(force.eGetNumber()) == &force
               ? spread.anFame[n]
               : force.CalcMeisei();
}

// The fame deviation of a force of the table (valid or not) against the spread.
int32_t nFameDeviation(const CForce& force, const SFameSpread& spread) {
    if (spread.nForces == 0) {
        return 0;
    }
    if (spread.nSpread == 0) {
        return 50;
    }
    return FuncMinMax(25, (nFameOf(force, spread) - spread.nMean) * 10 / spread.nSpread + 50, 75);
}

}  // namespace

int32_t CalcMeiseiHensachi(EForce f) {
    // Any slot of the table is measured, an empty one too: when no force exists at all the result is
    // 0, which only a slot that is not a force can reach.
    const CForce* force = pcBound(cGetForceElement()->pcGetForce(f));
    return force != nullptr ? nFameDeviation(*force, FameSpread()) : 25;
}

void CalcMeiseiHensachiPair(EForce a, EForce b, int32_t& fameA, int32_t& fameB) {
    const CForce* forceA = pcBound(cGetForceElement()->pcGetForce(a));
    const CForce* forceB = pcBound(cGetForceElement()->pcGetForce(b));
    const SFameSpread spread = forceA != nullptr || forceB != nullptr ? FameSpread() : SFameSpread{};
    fameA = forceA != nullptr ? nFameDeviation(*forceA, spread) : 25;
    fameB = forceB != nullptr ? nFameDeviation(*forceB, spread) : 25;
}

namespace {

// The parts of the force rating that need no search of the officers: the ruler's nature rank, 3
// while fewer than three forces exist, 3 for the player's force.
int32_t nRatingWithoutOfficers(const CForce& force, const CPerson& ruler) {
    const int32_t r1 = ruler.nGetNatureRank();
    // Only whether three forces exist counts: the count stops at the third.
    int32_t valid = 0;
    for (int32_t i = 0; i < CForce::kForceNum && valid < 3; ++i) {
        const CForce* other = pcValidForce(static_cast<EForce>(i));
        valid += other != nullptr ? 1 : 0;
    }
    const int32_t r3 = valid < 3 ? 3 : 0;
    const int32_t r4 = force.IsPlayers() ? 3 : 0;
    return FuncMax(r1, FuncMax(r3, r4));
}

// The nature rank of the first serving officer of force f who holds the rank that counts; 0 without
// one. It is never above the highest nature rank, the most the rest of the rating can reach.
static_assert(SPersonSaveData::kNatureRank.bSigned &&
                  (1 << (SPersonSaveData::kNatureRank.uiGetWidth() - 1)) - 1 == CPerson::kNatureRankS,
              "the nature rank field holds at most the highest nature rank");
// The rank and the status fields side by side in one word: an officer holds the rank that counts
// and serves exactly when the two read together as the rank's bits followed by the status's.
constexpr SRawField kRankField = SPersonSaveData::kRank;
constexpr SRawField kMibunField = SPersonSaveData::kMibun;
static_assert(kRankField.uiOffset == kMibunField.uiOffset && kRankField.byBytes == kMibunField.byBytes &&
                  kRankField.byLow == kMibunField.byHigh + 1,
              "the rank lies just above the status in one word");
constexpr SRawField kRankAndMibun = RawBits(kRankField.uiOffset, kRankField.byHigh, kMibunField.byLow);
constexpr uint32_t kRankedServing =
    ((static_cast<uint32_t>(kRankKakuzuke) << kMibunField.uiGetWidth()) |
     (static_cast<uint32_t>(kMibunGeneki) & ((1u << kMibunField.uiGetWidth()) - 1u))) &
    ((1u << kRankAndMibun.uiGetWidth()) - 1u);
static_assert(kRankKakuzuke >= 0 && kRankKakuzuke < (1 << (kRankField.uiGetWidth() - 1)) && kMibunGeneki >= 0 &&
                  kMibunGeneki < (1 << (kMibunField.uiGetWidth() - 1)),
              "both values are held by their fields as they are");

int32_t nRankedOfficerRating(EForce f) {
    const CPersonElement* persons = cGetPersonElement();
    const CPerson* holder = nullptr;
    // The rank and the status tested together in every record's own bytes; the handle of a match
    // alone.
    nFindRecord(*persons, static_cast<uint32_t>(CPerson::kSearchPersonNum), [&](uint32_t p, const SPersonSaveData& record) {
        if (!isFieldEqualInPlace<kRankAndMibun, static_cast<int32_t>(kRankedServing)>(record)) {
            return false;
        }
        const CPerson* person = pcBound(persons->pcGetPerson(static_cast<EPerson>(p)));
        holder = person != nullptr && person->eGetForce() == f ? person : nullptr;
        return holder != nullptr;
    });
    return holder != nullptr ? holder->nGetNatureRank() : 0;
}

}  // namespace

int32_t HanteiSeiryokuKakudsuke(EForce f) {
    const CForce* force = pcValidForce(f);
    const CPerson* ruler = pcGetRuler(force);
    if (ruler == nullptr) {
        return 0;
    }
    // The officers are searched only when the rest falls short of the highest rank.
    const int32_t rest = nRatingWithoutOfficers(*force, *ruler);
    return rest >= CPerson::kNatureRankS ? rest : FuncMax(nRankedOfficerRating(f), rest);
}

bool IsSeiryokuKakudsukeAtLeast(EForce f, int32_t level) {
    const CForce* force = pcValidForce(f);
    const CPerson* ruler = pcGetRuler(force);
    if (ruler == nullptr) {
        return 0 >= level;
    }
    // The rating is the greatest of its parts: the officers are searched only when the others fall
    // short and their rank, at most the highest, could reach the level.
    return nRatingWithoutOfficers(*force, *ruler) >= level ||
           (level <= CPerson::kNatureRankS && nRankedOfficerRating(f) >= level);
}

ESeikouMikomi eGetSeikouMikomi(int32_t rate) {
    if (rate == -1 || rate == 0) {
        return SEIKOU_MIKOMI_NONE;
    }
    if (rate < 20) {
        return SEIKOU_MIKOMI_LOW;
    }
    if (rate < 40) {
        return SEIKOU_MIKOMI_SOMEWHAT_LOW;
    }
    if (rate < 60) {
        return SEIKOU_MIKOMI_EVEN;
    }
    if (rate < 80) {
        return SEIKOU_MIKOMI_SOMEWHAT_HIGH;
    }
    if (rate >= 100) {
        return SEIKOU_MIKOMI_CERTAIN;
    }
    return SEIKOU_MIKOMI_HIGH;
}

int32_t CalcSaidaiKousyouCount(const CPerson* envoy) {
    if (envoy == nullptr) {
        return 0;
    }
    return envoy->IsGetSkills(kSkillBenzetsu) ? 2 : 1;
}

int32_t GatherForceItem(EForce f, EItem* out) {
    int32_t count = 0;
    for (int32_t i = 0; i < kForceItemMax; ++i) {
        const CItem* item = cGetItemElement()->pcGetItem(static_cast<EItem>(i));
        if (item != nullptr && item->eGetForce() == f) {
            if (out != nullptr) {
                out[count] = static_cast<EItem>(i);
            }
            ++count;
        }
    }
    return count;
}

int32_t nGetBenzetsuBonus(int32_t value) {
    if (value < 1) {
        return P(kParamBenzetsuLow);
    }
    return FuncMax(value * P(kParamBenzetsuRate) / 100, 1);
}

}  // namespace quorfunc
