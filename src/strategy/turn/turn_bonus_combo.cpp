// The officer combo of the player's seat district: two officers who form a combo and work two
// facilities of one kind in a city produce a bonus by the facilities' kind.
#include <algorithm>

#include "battle/scene/combo_util.h"
#include "gamedata/adjust_param.h"
#include "rules/quorfunc.h"
#include "shell/game_system.h"
#include "strategy/turn/turn_bonus.h"
#include "strategy/turn/turn_bonus_walk.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"

namespace {

constexpr int32_t kComboChanceMax = 100;   // the draw gives 0..100
constexpr int32_t kComboChanceBelow = 10;  // a combo pays when the draw is below 10
constexpr int32_t kComboPairMax = 66;      // pairs among the 12 facility slots of a city
constexpr int32_t kParamComboPause = 688;
constexpr int32_t kComboMonthMax = 32767;
constexpr uint32_t kMsgComboFirst = 11376;
constexpr uint32_t kMsgComboSecond = 11377;

// One entry of the combo pair list.
struct SComboPerson {
    EPerson eFirst = static_cast<EPerson>(-1);
    EPerson eSecond = static_cast<EPerson>(-1);
    ECombo eCombo = static_cast<ECombo>(-1);
};

// The bonus of a facility kind: the ability averaged, the parameters of base and factor, what rises
// and the narration.
enum class EComboGain { Gold, Food, Soldier, Security, HisakuPoint };
struct SComboBonus {
    int32_t nKind;
    int32_t nAbility;  // 0 leadership, 1 war, 2 intelligence, 3 politics
    int32_t nParamBase;
    int32_t nParamFactor;
    EComboGain eGain;
    uint32_t uiMessage;
};
constexpr SComboBonus kComboBonus[] = {
    {0, 3, 690, 833, EComboGain::Gold, 11378},    {1, 3, 691, 834, EComboGain::Food, 11379},
    {2, 0, 692, 835, EComboGain::Soldier, 11380}, {7, 1, 693, 836, EComboGain::Security, 11381},
    {4, 2, 694, 837, EComboGain::HisakuPoint, 11382},
};

CHouse* pcComboHouse(const CCity& city, int32_t slot) {
    return pcBound(cGetHouseElement()->pcGetHouse(static_cast<EHouse>(city.eGetNumber() * CHouse::kHousePerCity + slot)));
}

// Whether facility i may open a pair: complete or being extended, of a kind that pairs (not 3, 5 or
// 6) of which the city has two at level 1 or more, with a design and a unit working it.
bool bComboFirstHouse(const CCity& city, const CHouse& house) {
    const bool standing = house.nGetConstructCounter() > 0 || (!house.IsAkichi() && house.nGetStatus() == HOUSE_STATUS_COMPLETED);
    const EHouseDesignKind kind = house.eGetKind();
    if (!standing || kind == 3 || kind == 5 || kind == 6) {
        return false;
    }
    return city.nGetHouseDesignKindNum(kind, 1, 0, nullptr) >= 2 && !house.IsAkichi() && house.eGetWorkActionUnit() != -1;
}

// Calls visit(first officer, second officer) for every facility pair of the city in slot order until
// visit answers true; true when it did.
template <class TVisit>
bool bForEachComboPair(const CCity& city, TVisit visit) {
    const int32_t slots = std::min(city.nGetHouseSlotNum(), CHouse::kHousePerCity);
    for (int32_t i = 0; i < slots - 1; ++i) {
        const CHouse* first = pcComboHouse(city, i);
        if (first == nullptr || !bComboFirstHouse(city, *first)) {
            continue;
        }
        for (int32_t j = i + 1; j < slots; ++j) {
            const CHouse* second = pcComboHouse(city, j);
            if (second != nullptr && second->eGetKind() == first->eGetKind() && !second->IsAkichi() &&
                second->eGetWorkActionUnit() != -1 && visit(first->eGetWorker(), second->eGetWorker())) {
                return true;
            }
        }
    }
    return false;
}

// The combo's record has class 0 and effect 0..2 (a good combo that the turn may pay for).
bool bComboRecordPasses(ECombo combo) {
    if (combo == -1) {
        return false;
    }
    const CCombo* record = pcBound(cGetComboElement()->pcGetCombo(combo));
    return record != nullptr && record->pGetRecord()->nGet<SComboSaveData::kKind>() == 0 &&
           static_cast<uint32_t>(record->pGetRecord()->nGet<SComboSaveData::kTacticsB>()) <= 2;
}

// The combo of a pair when it passes the record test, else -1.
ECombo eComboPaying(EPerson a, EPerson b) {
    const ECombo combo = ComboUtil::eGetCombo(a, b);
    return bComboRecordPasses(combo) ? combo : static_cast<ECombo>(-1);
}

// The existence test: a unique combo that passes the record test, or (without a unique combo) one of
// the five friendly relations.
bool bComboExists(EPerson a, EPerson b) {
    if (ComboUtil::isActiveComboUnique(a, b)) {
        return bComboRecordPasses(ComboUtil::eGetCombo(a, b));
    }
    return ComboUtil::isActiveComboKyoudai(a, b) || ComboUtil::isActiveComboGikyoudai(a, b) ||
           ComboUtil::isActiveComboOyako(a, b) || ComboUtil::isActiveComboHaiguusha(a, b) ||
           ComboUtil::isActiveComboShinai(a, b);
}

int32_t nComboAbility(const CPerson& person, int32_t ability) {
    switch (ability) {
    case 0:
        return person.nGetTousotsu();
    case 1:
        return person.nGetBuryoku();
    case 2:
        return person.nGetChiryoku();
    default:
        return person.nGetSeiji();
    }
}

// The kind of the first facility of the city that the officer works; -1 when he works none there.
int32_t nComboWorkKind(const CCity& city, EPerson person) {
    const int32_t slots = std::min(city.nGetHouseSlotNum(), CHouse::kHousePerCity);
    for (int32_t s = 0; s < slots; ++s) {
        const CHouse* house = pcComboHouse(city, s);
        if (house != nullptr && house->eGetWorker() == person) {
            return house->eGetKind();
        }
    }
    return -1;
}

// Credits the bonus of the first officer's facility kind and narrates it.
void PayComboBonus(CDistrict& district, CCity& city, const CPerson& first, const CPerson& second) {
    const int32_t kind = nComboWorkKind(city, first.eGetNumber());
    for (const SComboBonus& bonus : kComboBonus) {
        if (bonus.nKind != kind) {
            continue;
        }
        const int32_t average = (nComboAbility(first, bonus.nAbility) + nComboAbility(second, bonus.nAbility)) / 2;
        const int32_t amount = nAdjustParam(bonus.nParamBase) + nAdjustParam(bonus.nParamFactor) * average / 100;
        switch (bonus.eGain) {
        case EComboGain::Gold:
            district.SetGold(std::min(CDistrict::kGoldMax, district.nGetGold() + amount));
            break;
        case EComboGain::Food:
            district.SetFood(std::min(CDistrict::kGoldMax, district.nGetFood() + amount));
            break;
        case EComboGain::Soldier:
            city.SetSoldier(std::min(CCity::kSoldierMax, city.nGetSoldier() + amount));
            break;
        case EComboGain::Security:
            city.SetSecurity(std::min(CCity::kSecurityMax, city.nGetSecurity() + amount));
            break;
        case EComboGain::HisakuPoint:
            if (CForce* force = district.pGetForce(); force != nullptr) {
                force->SetHisakuPoint(force->nGetHisakuPoint() + amount);
            }
            break;
        }
        CMsgArgs args(bonus.uiMessage);
        args.SetBase(0, &first);
        args.SetBase(1, &second);
        args.SetNum(0, amount);
        Narration(CreateMessage(args), nullptr, 1, 0);
        return;
    }
}

void SayCombo(const CPerson& speaker, const CPerson& other, uint32_t message) {
    CMsgArgs args(message);
    args.SetBase(0, &speaker);
    args.SetBase(1, &other);
    PersonMes(&speaker, CreateMessage(args), 1, 0);
}

}  // namespace

void DoComboStrategy(const CDistrict* district) {
    if (district == nullptr || !district->IsUserDistrict()) {
        return;
    }
    const int32_t cityNum = std::min(district->nGetManagingCityNum(), static_cast<int32_t>(CCity::kCityNum));
    bool exists = false;
    for (int32_t c = 0; c < cityNum && !exists; ++c) {
        if (const CCity* city = district->pcGetManagingCity(c); city != nullptr) {
            exists = bForEachComboPair(*city, [](EPerson a, EPerson b) { return bComboExists(a, b); });
        }
    }
    if (!exists) {
        return;
    }
    SGameBlock* block = g_GameData.pGetGameBlock();
    const int32_t elapsed = turn_bonus::nElapsedMonths();
    if (block->nGet<SGameBlock::kLastComboMonth>() + nAdjustParam(kParamComboPause) >= elapsed) {
        return;
    }
    if (quorfunc::RandI(kComboChanceMax, district->eGetSovereign(), 0, 0, 0) >= kComboChanceBelow) {
        return;
    }
    CCity* cities[CCity::kCityNum];
    int32_t n = 0;
    for (int32_t c = 0; c < cityNum; ++c) {
        CCity* city = district->pcGetManagingCity(c);
        if (city != nullptr && bForEachComboPair(*city, [](EPerson a, EPerson b) { return eComboPaying(a, b) != -1; })) {
            cities[n++] = city;
        }
    }
    if (n == 0) {
        return;
    }
    const int32_t gold = district->nGetGold();
    CCity& city = *cities[quorfunc::RandI(n - 1, n, gold, 0, 0)];
    SComboPerson pairs[kComboPairMax];
    int32_t m = 0;
    bForEachComboPair(city, [&](EPerson a, EPerson b) {
        if (const ECombo combo = eComboPaying(a, b); combo != -1 && m < kComboPairMax) {
            pairs[m++] = SComboPerson{a, b, combo};
        }
        return false;
    });
    if (m == 0) {
        return;
    }
    SComboPerson pair = pairs[quorfunc::RandI(m - 1, m, gold, 0, 0)];
    if (quorfunc::RandI(1, n, m, gold, 0) == 0) {
        std::swap(pair.eFirst, pair.eSecond);
    }
    const CPerson* first = pcBound(cGetPersonElement()->pcGetPerson(pair.eFirst));
    const CPerson* second = pcBound(cGetPersonElement()->pcGetPerson(pair.eSecond));
    if (first == nullptr || second == nullptr) {
        return;
    }
    SayCombo(*first, *second, kMsgComboFirst);
    SayCombo(*second, *first, kMsgComboSecond);
    // The district's records change through the table's handle; the step receives it read-only.
    CDistrict* writable = cGetDistrictElement()->pcGetDistrict(district->eGetNumber());
    PayComboBonus(*writable, city, *first, *second);
    if (ComboUtil::isUniqueCombo(pair.eCombo)) {
        pGetGame()->SetComboActivated(pair.eCombo);
    }
    block->SetMinMax<SGameBlock::kLastComboMonth, 0, kComboMonthMax>(elapsed);
}
