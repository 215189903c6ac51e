// An officer's pay: the salary he draws, the salary he wants, the treatment he feels, and the
// loyalty he starts a service with.
#include "core/lowlib/func_min_max.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "rules/quorfunc.h"

namespace {
// Computes pay from tuning parameters, which are looked up by number at each use. The wished
// salary is the core: CalcTaiguu compares it with the salary drawn to tell how he feels treated.
// Starting loyalty is separate and rests on kinship, affinity and earlier loyalty.
constexpr int32_t kParamWishBase = 291;
constexpr int32_t kParamWishPerYear = 292;
constexpr int32_t kParamWishPerCity = 293;
constexpr int32_t kParamWishDivisor = 294;
constexpr int32_t kParamSalaryStep = 295;
constexpr int32_t kParamWishMax = 297;

// Close kin of the sovereign (and the sovereign himself) draw no salary.
constexpr int32_t kUnpaidRelation = 2;

const CForce* pcForce(EForce f) { return cGetForceElement()->pcGetForce(f); }

EPerson eSovereignOf(const CForce* force) {
    return force != nullptr ? force->eGetSovereign() : static_cast<EPerson>(-1);
}

// Whether he is paid by his own force: not its sovereign, nor his close kin.
bool IsPaidByOwnForce(const CPerson& p) {
    const CForce* force = pcForce(p.eGetForce());
    if (force != nullptr && force->eGetSovereign() == p.eGetNumber()) {
        return false;
    }
    return quorfunc::CalcBloodRelation(p.eGetNumber(), eSovereignOf(force), 0) < kUnpaidRelation;
}

}  // namespace

// The salary is zeroed first, so a caller that ignores the result still reads 0 for an unpaid
// officer.
bool CPerson::bCalcHouroku(int32_t& salary, int32_t /*unused*/) const {
    salary = 0;
    if (!IsGeneki() || !IsPaidByOwnForce(*this)) {
        return false;
    }
    salary = nGetHouroku();
    return true;
}

// An f of -1 means his own force. The result tells whether he would be paid; a nonzero always
// yields a wish even for unpaid kin, while the result stays false.
bool CPerson::CalcKibouHouroku(int32_t& wish, EForce f, int32_t always) const {
    const EForce own = eGetForce();
    const CForce* ownForce = pcForce(own);
    bool paid = false;
    if (f != -1) {
        // A number naming no force counts as a force without a sovereign.
        paid = quorfunc::CalcBloodRelation(eGetNumber(), eSovereignOf(pcForce(f)), 1) < kUnpaidRelation;
    } else {
        paid = IsPaidByOwnForce(*this);
    }

    const int32_t best = nGet4ParamBaseMax();
    const int32_t cities = ownForce != nullptr ? ownForce->CalcTotalCityNum() : 1;
    const int32_t perCity = cities * nAdjustParam(kParamWishPerCity);
    int32_t term = 0;
    if (ownForce != nullptr && (f == -1 || f == own)) {
        // In his own force the term grows with service up to the city cap; another force gets the
        // full cap at once. With 5 years at 4 each and a cap of 30, that is 20 / 10 = 2 against 30
        // / 10 = 3.
        term = FuncMin(CalcShikanYear() * nAdjustParam(kParamWishPerYear), perCity) / 10;
    } else {
        term = perCity / 10;
    }
    int32_t value = FuncMax(1, (nAdjustParam(kParamWishBase) + term) * best / FuncMax(nAdjustParam(kParamWishDivisor), 1));
    // The quotient is cut to a whole number before it is multiplied, so the wish is a multiple of
    // the step until capped: (20 + 2) * 80 / 100 gives 17, and a step of 10 makes 170.
    value = value * ((paid || always != 0) ? 1 : 0) * nAdjustParam(kParamSalaryStep);
    wish = FuncMin(value, nAdjustParam(kParamWishMax));
    return paid;
}

// Returns 2 when underpaid, 1 when content, 0 when overpaid and -1 when the question does not
// apply. The gap is counted in whole steps: wish 170, salary 145 and step 10 give 2.
int32_t CPerson::CalcTaiguu(int32_t& steps) const {
    int32_t wish = 0;
    const bool paid = CalcKibouHouroku(wish, static_cast<EForce>(-1), 0);
    steps = 0;
    if (pcForce(eGetForce()) == nullptr || !IsGeneki() || !paid) {
        return -1;
    }
    const int32_t salary = nGetHouroku();
    const int32_t step = FuncMax(nAdjustParam(kParamSalaryStep), 1);
    if (salary < wish) {
        steps = (wish - salary) / step;
        return 2;
    }
    if (salary == wish) {
        return 1;
    }
    steps = (salary - wish) / step;
    return 0;
}

void CPerson::InitializeChuusei(EDistrict d) {
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(d);
    if (district == nullptr) {
        return;
    }
    const CForce* force = pcForce(district->eGetForce());
    if (force == nullptr) {
        return;
    }
    const CPerson* sovereign = cGetPersonElement()->pcGetPerson(force->eGetSovereign());
    if (sovereign == nullptr) {
        return;
    }
    const EPerson sov = sovereign->eGetNumber();
    // Any kinship above 0 suffices here, a lower bar than the one that ends pay.
    if (IsFavorite(sov) || quorfunc::CalcBloodRelation(eGetNumber(), sov, 1) > 0) {
        SetChuusei(100);
        return;
    }
    const int32_t distance = quorfunc::CalcAffinityDefference(nGetAffinity(), sovereign->nGetAffinity());
    // Distance 0 gives 100, 30 gives 90 and 75 gives 75.
    const int32_t byAffinity = (75 - distance) / 3 + 75;
    const int32_t kept = FuncMin(nGetChuuseiBase(), eGetDistrict() != -1 ? 100 : 0);
    // Half the old loyalty plus 50 is a floor: 80 keeps 90. Without a district the old loyalty
    // counts as 0 at most.
    SetChuusei(FuncMax(byAffinity, (kept + 1) / 2 + 50));
}
