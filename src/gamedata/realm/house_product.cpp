// Houses: the effective level, the product of a house, what a workshop can make, and the cost and
// duration of an extension.
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_boost.h"
#include "rules/quorfunc.h"

namespace {
constexpr int32_t kParamLevelDown = 807;
constexpr int32_t kHisakuLevelDown = 24;
constexpr int32_t kTechSiege = 9;  // the siege engines: battering rams from level 1, catapults from 3
// The arrays given to IsProduceable need this many entries.
constexpr int32_t kHeisouNum = 7;

}  // namespace

// The effective level, 0 without a design. Plan 24 lowers it but never below 1: level 3 less 4
// gives 1. The stored design stays as it is, and the extension cost and duration below use that
// stored design.
int32_t CHouse::nGetLevel() const {
    const CHouseDesign* design = pGetDesign();
    if (design == nullptr) {
        return 0;
    }
    int32_t level = design->nGetLevel();
    const CForce* force = pGetForce();
    if (force != nullptr && force->bBoostHisakuTarget(static_cast<EHisaku>(kHisakuLevelDown))) {
        level -= nAdjustParam(kParamLevelDown);
        if (level < 1) {
            level = 1;
        }
    }
    return level;
}

// The design of the same kind at the effective level. Kind 2 at level 4 is 2 x 5 + 3 = 13; lowered
// by one level it becomes 12.
EHouseDesign CHouse::eGetRevisedDesign() const {
    const CHouseDesign* design = pGetDesign();
    if (design == nullptr) {
        return eGetDesign();
    }
    const int32_t revised = nGetHouseDesignNumber(design->eGetKind(), nGetLevel());
    return cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(revised)) != nullptr
               ? static_cast<EHouseDesign>(revised)
               : eGetDesign();
}

// The offset is applied to the revised design, not the stored one. A missing city, an unknown
// design or another production type gives 0, so 0 does not tell these cases apart.
int32_t CHouse::CalcHousePruducts(EProductionType type, int32_t finishedOnly, const int32_t* designOffset) const {
    int32_t number = eGetRevisedDesign();
    if (designOffset != nullptr) {
        number += *designOffset;
    }
    // Tested after the offset, so a sum of -1 is read as design 0.
    if (number == -1) {
        number = 0;
    }
    if (finishedOnly != 0 && IsBuilding()) {
        return 0;
    }
    const CHouseDesign* design = cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(number));
    if (design == nullptr || design->eGetProductionType() != type || pGetCity() == nullptr) {
        return 0;
    }
    return design->CalcHouseKindProduct(type, eGetCity());
}

// Both arrays are optional and are reset before the early returns, so they never keep old
// contents. A reason of -1 means the force, design or city was missing.
void CHouse::IsProduceable(int32_t& count, int32_t* producible, int32_t* reason) const {
    for (int32_t k = 0; k < kHeisouNum; ++k) {
        if (producible != nullptr) {
            producible[k] = 0;
        }
        if (reason != nullptr) {
            reason[k] = -1;
        }
    }
    count = 0;
    const CForce* force = pGetForce();
    const CHouseDesign* design = pGetDesign();
    CCity* city = pGetCity();
    if (force == nullptr || design == nullptr || city == nullptr) {
        return;
    }
    if (design->eGetKind() != HOUSE_DESIGN_KIND_KOUBOU || nGetStatus() == HOUSE_STATUS_BUILDING) {
        // Reason 0 here goes with producible 0 and count 0, so a caller cannot take reason 0 alone
        // as permission to produce.
        for (int32_t k = 0; k < kHeisouNum && reason != nullptr; ++k) {
            reason[k] = 0;
        }
        return;
    }
    int32_t orderable = 0;
    quorfunc::GetEnableOrderPersonArray(city, nullptr, orderable, 0, 0, 0);
    const int32_t siege = force->nGetTechnologyLevel(kTechSiege);
    for (int32_t k = 0; k < kHeisouNum; ++k) {
        const EHeisou arm = static_cast<EHeisou>(k);
        ECityTech need = static_cast<ECityTech>(-1);
        int32_t capacity = 0;
        const int32_t stock = city->nGetHeisouNum(arm, &need, nullptr, &capacity);
        int32_t why = 0;
        // The first failed test gives the reason: 1 siege technology too low, 2 city technology
        // missing, 3 stock at capacity, 4 nobody to take the order. A need of -1 asks for no city
        // technology.
        if ((k == 0 && siege <= 0) || (k == 1 && siege < 3)) {
            why = 1;
        } else if (need != -1 && !city->IsCityTechEnabled(need)) {
            why = 2;
        } else if (stock >= capacity) {
            why = 3;
        } else if (orderable == 0) {
            why = 4;
        }
        if (reason != nullptr) {
            reason[k] = why;
        }
        if (why == 0) {
            if (producible != nullptr) {
                producible[k] = 1;
            }
            ++count;
        }
    }
}

int32_t CHouse::nGetToushiCost() const {
    const CHouseDesign* design = pGetDesign();
    const CForce* force = pGetForce();
    if (design == nullptr || force == nullptr || design->IsMaxLevel()) {
        return -1;
    }
    // Levels of a kind are consecutive, so + 1 is the next level. The IsMaxLevel test above
    // matters: design 4 is level 5 of kind 0, and 5 already belongs to kind 1.
    const CHouseDesign* next = cGetHouseDesignElement()->pcGetHouseDesign(static_cast<EHouseDesign>(eGetDesign() + 1));
    if (next == nullptr) {
        return -1;
    }
    const int32_t t13 = force->nGetTechnologyLevel(CHouseDesign::kTechConstruction);
    const int32_t base = next->nGetKensetsuCostBase();
    // Without the technology even the base percentage is not taken off. At level 2 with parameters
    // of 5 and 10 the discount is 20 percent, so 1,000 becomes 800 before the construction plan is
    // applied.
    int32_t cost = t13 < 1 ? base * 100
                           : base * (100 - (t13 * nAdjustParam(CHouseDesign::kParamCostPerTech) +
                                            nAdjustParam(CHouseDesign::kParamCostTechBase)));
    cost /= 100;
    return nApplyConstructionPlan(cost, force);
}

int32_t CHouse::nGetToushiSpan() const {
    const CHouseDesign* design = pGetDesign();
    const CForce* force = pGetForce();
    if (design == nullptr || force == nullptr || design->IsMaxLevel()) {
        return -1;
    }
    const int32_t level = design->nGetLevel();
    const CCity* city = pGetCity();
    const int32_t a = (city != nullptr && city->IsBuildMaxLevelHouseKind(design->eGetKind())) ? 1 : 0;
    // The technology must reach the level being built, so extending a level 3 house needs
    // technology level 4.
    const int32_t b = force->nGetTechnologyLevel(CHouseDesign::kTechConstruction) >= level + 1 ? 1 : 0;
    const int32_t c = force->eGetHisakuActive() == CHouseDesign::kHisakuConstruction ? 1 : 0;
    // Level 3 starts from 4 months and each condition saves one, down to 1. Level 1 with all three
    // would give -1, which the minimum raises to 1.
    const int32_t months = level + 1 - a - b - c;
    return months < 1 ? 1 : months;
}
