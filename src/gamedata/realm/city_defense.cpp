// The city's two defence sets: getters that honour the stage fields, clamping setters, the maxima
// with the fortification and formation bonuses, the defence percentages and the recovery rules.
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"

namespace {
// Nominal values of one element of each kind, the denominators of the defence percentage.
constexpr int64_t kNominalGate = 800;
// The four nominal values match the bases 800, 1200, 300 and 100 in the maximum functions further
// down, so full elements with no bonus and no larger parameter come out at exactly 100 percent.
// Changing one side alone shifts that.
constexpr int64_t kNominalBarrier = 1200;
constexpr int64_t kNominalKyoukaJin = 100;
constexpr int64_t kNominalHeihouJin = 300;

// The largest value the packed barrier and Heihou-jin fields can hold.
constexpr int32_t kBarrierFieldMax = 4095;
constexpr int32_t kHeihouJinFieldMax = 1023;
// -1 stays -1; any other value is held to 0..max.
int32_t nClampDefense(int32_t value, int32_t max) { return value == -1 ? -1 : FuncMinMax(0, value, FuncMax(0, max)); }

// Saturates instead of wrapping, so an oversized percentage becomes INT32_MAX rather than a
// negative number that would read like the -1 for "no elements".
int32_t nClampToInt(int64_t value) {
    return static_cast<int32_t>(FuncMinMax<int64_t>(INT32_MIN, value, INT32_MAX));
}

// Counts and sums of the existing elements of both sets.
struct SDefenseTally {
    int64_t g = 0, b = 0, k = 0, h = 0;  // counts
    int64_t G = 0, B = 0, K = 0, H = 0;  // sums
    // Looks at counts, not sums: a city whose elements all stand at 0 is not empty, which lets the
    // percentages tell 0 from -1.
    bool isEmpty() const { return g + b + k + h == 0; }
    // Each existing element adds its nominal value whatever its current strength. Two gates and
    // one barrier give 2 * 800 + 1200 = 2800.
    int64_t nGetNominal() const {
        return kNominalGate * g + kNominalBarrier * b + kNominalKyoukaJin * k + kNominalHeihouJin * h;
    }
};

// A negative value means the element does not exist and leaves both totals alone. A value of 0
// still raises the count, so a broken element pulls the percentage down.
void Tally(int32_t value, int64_t& count, int64_t& sum) {
    if (value >= 0) {
        ++count;
        sum += value;
    }
}

// Reads through the getters rather than the record, so a set whose stage is -1 adds nothing, even
// if values are still stored for it. Both sets share the same totals.
SDefenseTally TallyDefense(const CCity& city) {
    SDefenseTally t;
    for (uint32_t n = 0; n < CCity::kGateNum; ++n) {
        Tally(city.nGetGateDefense(n), t.g, t.G);
        Tally(city.nGetGateDefense2(n), t.g, t.G);
    }
    Tally(city.nGetBarrierDefense(), t.b, t.B);
    Tally(city.nGetBarrierDefense2(), t.b, t.B);
    for (uint32_t n = 0; n < CCity::kKyoukaJinNum; ++n) {
        Tally(city.nGetKyoukaJinDef(n), t.k, t.K);
        Tally(city.nGetKyoukaJinDef2(n), t.k, t.K);
    }
    Tally(city.nGetHeihouJinDef(), t.h, t.H);
    Tally(city.nGetHeihouJinDef2(), t.h, t.H);
    return t;
}
}  // namespace

// Getters.

int32_t CCity::nGetGateDefense(uint32_t n) const {
    // An index out of range gives 0, not the -1 of an absent element, and is tested before the
    // stage.
    if (n >= kGateNum) {
        return 0;
    }
    // The stage overrides the stored value without changing it. The first set follows nGetStage()
    // and the second nGetStage2(), so one can be absent while the other exists.
    return nGetStage() == -1 ? -1 : m_pRecord->nGetAt<SCitySaveData::kGate>(n);
}

int32_t CCity::nGetGateDefense2(uint32_t n) const {
    if (n >= kGateNum) {
        return 0;
    }
    return nGetStage2() == -1 ? -1 : m_pRecord->nGetAt<SCitySaveData::kGate2>(n);
}

int32_t CCity::nGetBarrierDefense() const {
    return nGetStage() == -1 ? -1 : m_pRecord->nGet<SCitySaveData::kBarrier>();
}

int32_t CCity::nGetBarrierDefense2() const {
    return nGetStage2() == -1 ? -1 : m_pRecord->nGet<SCitySaveData::kBarrier2>();
}

int32_t CCity::nGetHeihouJinDef() const {
    return nGetStage() == -1 ? -1 : m_pRecord->nGet<SCitySaveData::kHeihouJin>();
}

int32_t CCity::nGetHeihouJinDef2() const {
    return nGetStage2() == -1 ? -1 : m_pRecord->nGet<SCitySaveData::kHeihouJin2>();
}

int32_t CCity::nGetKyoukaJinDef(uint32_t n) const {
    if (n >= kKyoukaJinNum) {
        return 0;
    }
    return nGetStage() == -1 ? -1 : m_pRecord->nGetAt<SCitySaveData::kKyoukaJin>(n);
}

int32_t CCity::nGetKyoukaJinDef2(uint32_t n) const {
    if (n >= kKyoukaJinNum) {
        return 0;
    }
    return nGetStage2() == -1 ? -1 : m_pRecord->nGetAt<SCitySaveData::kKyoukaJin2>(n);
}

// Setters.

void CCity::SetGateDefense(uint32_t n, int32_t v) {
    if (n < kGateNum) {
        // The maximum is worked out afresh on each call. With a maximum of 800, 900 is stored as
        // 800 and -5 as 0, while -1 is kept as the mark of an absent element. The stage is not
        // consulted, so a value set while it is -1 is stored but still reads back as -1.
        m_pRecord->SetAt<SCitySaveData::kGate>(n, nClampDefense(v, CalcMaxGateDef()));
    }
}

void CCity::SetGateDefense2(uint32_t n, int32_t v) {
    if (n < kGateNum) {
        m_pRecord->SetAt<SCitySaveData::kGate2>(n, nClampDefense(v, CalcMaxGateDef()));
    }
}

void CCity::SetBarrierDefense(int32_t v) {
    // Bonuses or parameter 851 can lift the maximum above what the packed field holds, so the
    // lower limit wins: a maximum of 5000 stores at most 4095.
    m_pRecord->Set<SCitySaveData::kBarrier>(nClampDefense(v, FuncMin(CalcMaxBarrierDef(), kBarrierFieldMax)));
}

void CCity::SetBarrierDefense2(int32_t v) {
    m_pRecord->Set<SCitySaveData::kBarrier2>(nClampDefense(v, FuncMin(CalcMaxBarrierDef(), kBarrierFieldMax)));
}

void CCity::SetHeihouJinDef(int32_t v) {
    // Same double limit as for the barrier, here with 1023 as the field's ceiling.
    m_pRecord->Set<SCitySaveData::kHeihouJin>(nClampDefense(v, FuncMin(CalcMaxHeihouJinDef(), kHeihouJinFieldMax)));
}

void CCity::SetHeihouJinDef2(int32_t v) {
    m_pRecord->Set<SCitySaveData::kHeihouJin2>(nClampDefense(v, FuncMin(CalcMaxHeihouJinDef(), kHeihouJinFieldMax)));
}

void CCity::SetKyoukaJinDef(uint32_t n, int32_t v) {
    if (n < kKyoukaJinNum) {
        m_pRecord->SetAt<SCitySaveData::kKyoukaJin>(n, nClampDefense(v, CalcMaxKyoukaJinDef()));
    }
}

void CCity::SetKyoukaJinDef2(uint32_t n, int32_t v) {
    if (n < kKyoukaJinNum) {
        m_pRecord->SetAt<SCitySaveData::kKyoukaJin2>(n, nClampDefense(v, CalcMaxKyoukaJinDef()));
    }
}

// Bonuses and maxima.

namespace {

// The technologies 0..63 in a city's slots, one bit each. A technology works in a city only when it
// is in one of its slots.
uint64_t uiHeldTechs(const CCity& city) {
    uint64_t held = 0;
    for (uint32_t n = 0; n < static_cast<uint32_t>(CCity::kCityTechSlotNum); ++n) {
        const uint32_t tech = static_cast<uint32_t>(city.eGetCityTech(n));
        // The range test keeps the shift defined. A negative slot value turns into a huge unsigned
        // number in the cast above and is dropped by the same test; a technology held twice just
        // sets its bit again.
        held |= tech < 64u ? uint64_t{1} << tech : 0u;
    }
    return held;
}

// What the defence bonuses ask of a city and its neighbours, each city's slots read once for every
// technology asked of it and each question about the enemy neighbours answered once.
class CDefenseTechs {
public:
    // Keeps a reference to the city and a snapshot of its slots, so the object must not outlive
    // the city or be kept across a slot change. The callers here build one for a single
    // calculation.
    explicit CDefenseTechs(const CCity& city) : m_rCity(city), m_uiHeld(uiHeldTechs(city)) {}

    // The city's own IsCityTechEnabled(tech).
    bool bOwn(int32_t tech) const { return bEnabled(m_rCity, m_uiHeld, tech); }

    // A neighbour holding technology 28 or 29 whose force regards the city's force as an enemy.
    bool bEnemyNeighbourWith(int32_t tech) {
        // Only two answers are cached, and any technology other than 29 lands in the entry for 28,
        // so ask only about 28 and 29. The reference lets the search result be written straight
        // back.
        int8_t& known = m_anEnemyWith[tech == 29 ? 1 : 0];
        if (known < 0) {
            known = bFindEnemyNeighbourWith(tech) ? 1 : 0;
        }
        return known != 0;
    }

private:
    static bool bEnabled(const CCity& city, uint64_t held, int32_t tech) {
        // Being in a slot is necessary but not enough; IsCityTechEnabled has the final say.
        // Testing the bit first spares that call for technologies not held. The shift needs tech
        // within 0..63.
        return ((held >> tech) & 1u) != 0 && city.IsCityTechEnabled(static_cast<ECityTech>(tech));
    }
    bool bFindEnemyNeighbourWith(int32_t tech) {
        const EForce own = m_rCity.eGetForce();
        for (uint32_t n = 0; n < static_cast<uint32_t>(CCity::kNearbyNum); ++n) {
            const CCity* near = cGetCityElement()->pcGetCity(m_rCity.eGetNearbyCity(n));
            // A neighbour slot that yields no city is skipped, not treated as the end of the list.
            if (near == nullptr) {
                continue;
            }
            // The slots of a neighbour are read on first need and kept, so a search for 28 after
            // one for 29 reuses them.
            if (!m_abNearRead[n]) {
                m_auiNearHeld[n] = uiHeldTechs(*near);
                m_abNearRead[n] = true;
            }
            if (!bEnabled(*near, m_auiNearHeld[n], tech)) {
                continue;
            }
            const CForce* other = cGetForceElement()->pcGetForce(near->eGetForce());
            // The neighbour's force is asked about the city's force, not the other way round. One
            // match is enough, since the bonus does not grow with the number of such neighbours.
            if (other != nullptr && other->IsEnemy(own)) {
                return true;
            }
        }
        return false;
    }

    const CCity& m_rCity;
    const uint64_t m_uiHeld;
    // A separate flag is needed because a mask of 0 is a valid result for a neighbour with no
    // technologies.
    bool m_abNearRead[CCity::kNearbyNum] = {};
    uint64_t m_auiNearHeld[CCity::kNearbyNum] = {};
    int8_t m_anEnemyWith[2] = {-1, -1};  // technology 28, 29; -1 until asked
};

// The fortification bonus: technology 17 or else 16 of the city's own, the siege technologies 29
// (while parameter 861 counts) or else 28 of an enemy neighbour.
int32_t nChikujouBonus(const CCity& city, CDefenseTechs& techs) {
    const CForce* force = cGetForceElement()->pcGetForce(city.eGetForce());
    // Without a valid force the bonus is 0 even if the technologies are present, and the maxima
    // then rest on their bases and parameters alone.
    if (force == nullptr || !force->IsDataValid()) {
        return 0;
    }
    int32_t bonus = 0;
    // Technology 17 replaces 16 rather than adding to it: a city with both gets parameter 859
    // only.
    if (techs.bOwn(17)) {
        bonus = nAdjustParam(859);
    } else if (techs.bOwn(16)) {
        bonus = nAdjustParam(858);
    }
    const int32_t p861 = nAdjustParam(861);
    // A parameter 861 of 0 skips the search for 29 and lets 28 count instead. Otherwise 29 returns
    // at once, so 860 and 861 are never added together. With 17 of its own and an enemy neighbour
    // holding 29, a city gets 859 + 861.
    if (p861 != 0 && techs.bEnemyNeighbourWith(29)) {
        return bonus + p861;
    }
    if (techs.bEnemyNeighbourWith(28)) {
        return bonus + nAdjustParam(860);
    }
    return bonus;
}

// The formation bonus: technology 17 of the city's own, technology 29 of an enemy neighbour.
int32_t nFujinBonus(const CCity& city, CDefenseTechs& techs) {
    const CForce* force = cGetForceElement()->pcGetForce(city.eGetForce());
    if (force == nullptr || !force->IsDataValid()) {
        return 0;
    }
    // Unlike the fortification bonus, neither 16 nor 28 stands in when 17 or 29 is missing.
    const int32_t bonus = techs.bOwn(17) ? nAdjustParam(863) : 0;
    if (techs.bEnemyNeighbourWith(29)) {
        return bonus + nAdjustParam(865);
    }
    return bonus;
}

}  // namespace

int32_t CCity::CalcChikujouBonusPenalty() const {
    // A new object for each call means the neighbours may be searched again each time; code that
    // needs several maxima should go through GetDefenseMaxima.
    CDefenseTechs techs(*this);
    return nChikujouBonus(*this, techs);
}

int32_t CCity::CalcFujinBonusPenalty() const {
    CDefenseTechs techs(*this);
    return nFujinBonus(*this, techs);
}

namespace {
// Each kind's maximum from the bonus it takes: the fortification bonus for gates and barriers, the
// formation bonus for the two formations.
int32_t nMaxGateDef(int32_t chikujou) { return FuncMax(800 + chikujou, nAdjustParam(850)); }
// The parameter is a floor under the base plus bonus, not an addition. With parameter 851 at 1300,
// a bonus of 50 gives 1300 and a bonus of 200 gives 1400.
int32_t nMaxBarrierDef(int32_t chikujou) { return FuncMax(1200 + chikujou, nAdjustParam(851)); }
int32_t nMaxHeihouJinDef(int32_t fujin) { return FuncMax(300 + fujin, nAdjustParam(852)); }
int32_t nMaxKyoukaJinDef(int32_t fujin) { return FuncMax(100 + fujin, nAdjustParam(853)); }

// The four maxima, each bonus worked out once for all of them.
struct SDefenseMaxima {
    int32_t nGate, nBarrier, nHeihouJin, nKyoukaJin;
};
SDefenseMaxima GetDefenseMaxima(const CCity& city) {
    CDefenseTechs techs(city);
    // Both bonuses share one techs object, so an answer about technology 29 found for the first is
    // reused by the second.
    const int32_t chikujou = nChikujouBonus(city, techs);
    const int32_t fujin = nFujinBonus(city, techs);
    // Filled by position, so the order must follow the struct, where Heihou-jin comes before
    // Kyouka-jin.
    return {nMaxGateDef(chikujou), nMaxBarrierDef(chikujou), nMaxHeihouJinDef(fujin), nMaxKyoukaJinDef(fujin)};
}
}  // namespace

int32_t CCity::CalcMaxGateDef() const { return nMaxGateDef(CalcChikujouBonusPenalty()); }

int32_t CCity::CalcMaxBarrierDef() const { return nMaxBarrierDef(CalcChikujouBonusPenalty()); }

int32_t CCity::CalcMaxHeihouJinDef() const { return nMaxHeihouJinDef(CalcFujinBonusPenalty()); }

int32_t CCity::CalcMaxKyoukaJinDef() const { return nMaxKyoukaJinDef(CalcFujinBonusPenalty()); }

// Percentages.

int32_t CCity::nCalcDefense() const {
    const SDefenseTally t = TallyDefense(*this);
    // -1 means that no element exists in either set, while 0 below means that elements exist but
    // have no strength left.
    if (t.isEmpty()) {
        return -1;
    }
    const int64_t sum = t.G + t.B + t.K + t.H;
    if (sum < 1) {
        return 0;
    }
    // A gate at 400 and a barrier at 600 give 1000 * 100 / 2000 = 50. A remainder of 5 would
    // divide down to 0 and is lifted to 1, so 0 is kept for no strength at all. Values raised by
    // bonuses can exceed 100.
    return nClampToInt(FuncMax<int64_t>(1, sum * 100 / FuncMax<int64_t>(t.nGetNominal(), 1)));
}

int32_t CCity::nCalcMaxDefense() const {
    const SDefenseTally t = TallyDefense(*this);
    if (t.isEmpty()) {
        return -1;
    }
    // Fetched only after the empty test, which spares the neighbour search for a city without
    // defences.
    const SDefenseMaxima m = GetDefenseMaxima(*this);
    const int64_t max = t.g * m.nGate + t.b * m.nBarrier + t.k * m.nKyoukaJin + t.h * m.nHeihouJin;
    if (max < 1) {
        return 0;
    }
    // Uses the same nominal divisor as nCalcDefense, so the two can be compared directly. A single
    // gate with a maximum of 1000 gives 1000 * 100 / 800 = 125.
    return nClampToInt(FuncMax<int64_t>(1, max * 100 / FuncMax<int64_t>(t.nGetNominal(), 1)));
}

int32_t CCity::nGetMinDefense() const {
    // Starting from the maximum means that a city with no existing gate returns that maximum, not
    // -1. Barriers and formations play no part.
    int32_t lowest = CalcMaxGateDef();
    for (uint32_t n = 0; n < kGateNum; ++n) {
        for (const int32_t gate : {nGetGateDefense(n), nGetGateDefense2(n)}) {
            // Absent gates are passed over, but a gate at 0 counts and makes the result 0.
            if (gate >= 0 && gate < lowest) {
                lowest = gate;
            }
        }
    }
    return lowest;
}

// Changes to every element.

void CCity::AddDefense(int32_t amount) {
    const SDefenseMaxima m = GetDefenseMaxima(*this);
    // Holds the sum to the maximum: 750 plus 100 with a maximum of 800 gives 800.
    auto raised = [amount](int32_t value, int32_t max) { return FuncMin(max, value + amount); };
    for (uint32_t n = 0; n < kGateNum; ++n) {
        // Elements at 0 are raised too, which RecoverAllDefence does not do; absent ones are left
        // absent.
        if (const int32_t v = nGetGateDefense(n); v >= 0) {
            SetGateDefense(n, raised(v, m.nGate));
        }
        if (const int32_t v = nGetGateDefense2(n); v >= 0) {
            SetGateDefense2(n, raised(v, m.nGate));
        }
    }
    if (const int32_t v = nGetBarrierDefense(); v >= 0) {
        // The setter applies its own limits again, so the field ceiling of 4095 holds here even
        // when nBarrier is larger.
        SetBarrierDefense(raised(v, m.nBarrier));
    }
    if (const int32_t v = nGetBarrierDefense2(); v >= 0) {
        SetBarrierDefense2(raised(v, m.nBarrier));
    }
    if (const int32_t v = nGetHeihouJinDef(); v >= 0) {
        SetHeihouJinDef(raised(v, m.nHeihouJin));
    }
    if (const int32_t v = nGetHeihouJinDef2(); v >= 0) {
        SetHeihouJinDef2(raised(v, m.nHeihouJin));
    }
    for (uint32_t n = 0; n < kKyoukaJinNum; ++n) {
        if (const int32_t v = nGetKyoukaJinDef(n); v >= 0) {
            SetKyoukaJinDef(n, raised(v, m.nKyoukaJin));
        }
        if (const int32_t v = nGetKyoukaJinDef2(n); v >= 0) {
            SetKyoukaJinDef2(n, raised(v, m.nKyoukaJin));
        }
    }
}

void CCity::RecoverAllDefence() {
    const SDefenseMaxima m = GetDefenseMaxima(*this);
    for (uint32_t n = 0; n < kGateNum; ++n) {
        // Only elements with some strength left are refilled. One at 0 stays at 0 and an absent
        // one stays absent, so the number of standing elements does not change.
        if (nGetGateDefense(n) > 0) {
            SetGateDefense(n, m.nGate);
        }
        if (nGetGateDefense2(n) > 0) {
            SetGateDefense2(n, m.nGate);
        }
    }
    if (nGetBarrierDefense() > 0) {
        SetBarrierDefense(m.nBarrier);
    }
    if (nGetBarrierDefense2() > 0) {
        SetBarrierDefense2(m.nBarrier);
    }
    if (nGetHeihouJinDef() > 0) {
        // The full maximum can be passed as it is, because the setter cuts it to the field's 1023.
        SetHeihouJinDef(m.nHeihouJin);
    }
    if (nGetHeihouJinDef2() > 0) {
        SetHeihouJinDef2(m.nHeihouJin);
    }
    for (uint32_t n = 0; n < kKyoukaJinNum; ++n) {
        if (nGetKyoukaJinDef(n) > 0) {
            SetKyoukaJinDef(n, m.nKyoukaJin);
        }
        if (nGetKyoukaJinDef2(n) > 0) {
            SetKyoukaJinDef2(n, m.nKyoukaJin);
        }
    }
}
