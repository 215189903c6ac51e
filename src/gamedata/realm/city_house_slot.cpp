// The city's questions about the houses in its slots (houses city x 12 + k).
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"

namespace {
// The skill number of a skill record: bits 31..26 of its first word.
constexpr SRawField kSkillNumber = RawBits(0, 31, 26);

// The filters of the kind counts: the worker's skill, finished houses only, working houses only.
bool IsPassHouseFilter(const CHouse& house, int32_t finished, int32_t working, const CSkill* skill) {
    // With a skill given, a house without a worker fails; a null skill switches this test off.
    if (skill != nullptr) {
        const CPerson* worker = house.pGetWorker();
        if (worker == nullptr || !worker->IsGetSkills(static_cast<ESkill>(skill->pGetRecord()->nGet<kSkillNumber>()))) {
            return false;
        }
    }
    if (finished != 0 && (house.IsAkichi() || house.nGetStatus() == HOUSE_STATUS_BUILDING)) {
        return false;
    }
    // A unit of -1 means that no work action is assigned. The status is not looked at here, so a
    // house being built can pass unless finished is set as well.
    if (working != 0 && (house.IsAkichi() || house.eGetWorkActionUnit() == -1)) {
        return false;
    }
    return true;
}
// Calls f with each house of the city's slots in slot order, as a walk of pcGetHouseSlot from slot 0
// would meet them, the city's bounds read once.
template <class F>
void ForEachHouseSlot(const CCity& city, F f) {
    // The clamp keeps k below the city's stride in the house table, so the walk cannot run into
    // the houses of the next city.
    const int32_t slots = FuncMinMax(0, city.nGetHouseSlotNum(), CCity::kHouseSlotMax);
    const ECity number = city.eGetNumber();
    // The unsigned comparison turns away negative city numbers together with those from 40 on.
    if (static_cast<uint32_t>(number) >= 40u) {
        return;
    }
    const CHouseElement* houses = cGetHouseElement();
    for (int32_t k = 0; k < slots; ++k) {
        const CHouse* house = houses->pcGetHouse(static_cast<EHouse>(number * CCity::kHouseSlotMax + k));
        if (house == nullptr) {
            // A missing house ends the walk instead of being skipped, because the loops over
            // pcGetHouseSlot also stop at their first null.
            return;
        }
        f(*house);
    }
}
}  // namespace

// Null doubles as the end mark of the loops in this class, which count k up until they get it.
// With 8 slots, k = 7 is the last one looked up and k = 8 ends the loop. A negative k becomes a
// large unsigned value and gives null too.
CHouse* CCity::pcGetHouseSlot(int32_t k) const {
    const int32_t slots = FuncMinMax(0, nGetHouseSlotNum(), kHouseSlotMax);
    const ECity city = eGetNumber();
    if (static_cast<uint32_t>(k) >= static_cast<uint32_t>(slots) || static_cast<uint32_t>(city) >= 40u) {
        return nullptr;
    }
    return cGetHouseElement()->pcGetHouse(static_cast<EHouse>(city * kHouseSlotMax + k));
}

// Empty lots are left out in either mode; finishedOnly only decides whether houses under
// construction count.
int32_t CCity::nGetHouseNum(int32_t finishedOnly) const {
    int32_t count = 0;
    for (int32_t k = 0; const CHouse* house = pcGetHouseSlot(k); ++k) {
        if (!house->IsAkichi() && (finishedOnly == 0 || house->nGetStatus() != HOUSE_STATUS_BUILDING)) {
            ++count;
        }
    }
    return count;
}

bool CCity::bIsAkichi() const { return nGetAkichiNum() > 0; }

int32_t CCity::nGetAkichiNum() const {
    int32_t count = 0;
    for (int32_t k = 0; const CHouse* house = pcGetHouseSlot(k); ++k) {
        if (house->IsAkichi()) {
            ++count;
        }
    }
    return count;
}

// A house counts only if it is below its maximum level, is not being built and has no construction
// counter left to run.
int32_t CCity::nGetZouchikableNum() const {
    int32_t count = 0;
    for (int32_t k = 0; const CHouse* house = pcGetHouseSlot(k); ++k) {
        if (!house->IsAkichi() && !house->IsMaxLevel() && house->nGetStatus() != HOUSE_STATUS_BUILDING &&
            house->nGetConstructCounter() <= 0) {
            ++count;
        }
    }
    return count;
}

bool CCity::IsBuildHouseKind(EHouseDesignKind kind) const {
    for (int32_t k = 0; const CHouse* house = pcGetHouseSlot(k); ++k) {
        if (house->eGetKind() == kind && (house->IsWorking() || house->nGetStatus() == HOUSE_STATUS_COMPLETED)) {
            return true;
        }
    }
    return false;
}

// Looks for an assigned work action, where IsBuildHouseKind asks for a working or completed house.
bool CCity::IsWorkHouseKind(EHouseDesignKind kind) const {
    for (int32_t k = 0; const CHouse* house = pcGetHouseSlot(k); ++k) {
        if (!house->IsAkichi() && house->eGetKind() == kind && house->eGetWorkActionUnit() != -1) {
            return true;
        }
    }
    return false;
}

// All conditions must hold for the same house: a completed house of low level and an unfinished
// one at maximum level do not add up to a match.
bool CCity::IsBuildMaxLevelHouseKind(EHouseDesignKind kind) const {
    for (int32_t k = 0; const CHouse* house = pcGetHouseSlot(k); ++k) {
        if (house->eGetKind() == kind && (house->IsWorking() || house->nGetStatus() == HOUSE_STATUS_COMPLETED) &&
            house->IsMaxLevel()) {
            return true;
        }
    }
    return false;
}

int32_t CCity::nGetHouseDesignKindNum(EHouseDesignKind kind, int32_t finished, int32_t working,
                                      const CSkill* skill) const {
    int32_t count = 0;
    for (int32_t k = 0; const CHouse* house = pcGetHouseSlot(k); ++k) {
        if (house->eGetKind() == kind && IsPassHouseFilter(*house, finished, working, skill)) {
            ++count;
        }
    }
    return count;
}

// Levels add up across houses, so two houses of levels 3 and 4 meet a technique's requirement of
// 7. bHousesReach passes finished = 1 to leave out houses still being built.
int32_t CCity::nGetHouseDesignKindLv(EHouseDesignKind kind, int32_t finished, int32_t working,
                                     const CSkill* skill) const {
    int32_t sum = 0;
    ForEachHouseSlot(*this, [&](const CHouse& house) {
        if (house.eGetKind() == kind && IsPassHouseFilter(house, finished, working, skill)) {
            sum += house.nGetLevel();
        }
    });
    return sum;
}

// The first pass finds the highest design level inside minLv..maxLv, the second collects every
// house that ties at it. Design levels 2, 5 and 5 with the range 1..9 give 2 and both numbers of
// the fives; with the range 1..4 they give 1. A kind of -1 accepts any kind. A non-null out needs
// room for all ties, up to kHouseSlotMax entries.
int32_t CCity::nGetHouseDesignKindLvMax(EHouseDesignKind kind, EHouse* out, int32_t minLv, int32_t maxLv) const {
    auto isCandidate = [&](const CHouse& house) {
        const int32_t level = house.nGetDesignLevel();
        return (kind == -1 || house.eGetKind() == kind) && minLv <= level && level <= maxLv;
    };
    int32_t best = 0;
    for (int32_t k = 0; const CHouse* house = pcGetHouseSlot(k); ++k) {
        if (isCandidate(*house)) {
            best = FuncMax(best, house->nGetDesignLevel());
        }
    }
    int32_t count = 0;
    for (int32_t k = 0; const CHouse* house = pcGetHouseSlot(k); ++k) {
        // The candidate test is repeated because best stays 0 when nothing matched, and a house of
        // design level 0 outside the range would otherwise count.
        if (isCandidate(*house) && house->nGetDesignLevel() == best) {
            if (out != nullptr) {
                out[count] = house->eGetNumber();
            }
            ++count;
        }
    }
    return count;
}

int32_t CCity::nGetHouseDesignLevelSum(int32_t finishedOnly) const {
    int32_t sum = 0;
    // Empty lots are not filtered out here, so whatever design level they report enters the sum.
    ForEachHouseSlot(*this, [&](const CHouse& house) {
        if (finishedOnly == 0 || house.nGetStatus() != HOUSE_STATUS_BUILDING) {
            sum += house.nGetDesignLevel();
        }
    });
    return sum;
}
