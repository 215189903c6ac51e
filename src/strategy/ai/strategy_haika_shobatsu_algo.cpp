// The punishment-of-subordinates decision: when a computer district's money runs short it lets go
// officers it can spare (in an emergency every officer not earning money in a market), those the
// sovereign values least first, after taking back their items into the force's store.
#include "gamedata/realm/house_design.h"
#include "strategy/ai/strategy_haika_shobatsu_algo.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/force_cities.h"
#include "gamedata/realm/house.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "strategy/commands/strategy_houbi_cmd_ctrl.h"
#include "strategy/commands/strategy_shobatsu_cmd_ctrl.h"

// File-local helpers, named for the library's unity batches.
namespace ai_haika_shobatsu {

// Picks the officers a computer district lets go when its gold runs short, and commits their
// dismissal. Update joins the steps with &&, so one that answers false ends the run without a
// dismissal. They share one officer array and its count: bCheckExecute fills it, bDecideShobatsu
// narrows it and sets balance and toGo, and bLoopPerson sorts it and cuts it to those who go. A
// negative balance is the amount still to be made up, and toGo is the most who may leave.
constexpr int32_t kParamWakeTurn = 109;
// A blood relation of this value or more keeps an officer off the list.
constexpr int32_t kCloseKin = 2;
constexpr int32_t kGoldShare = 10;
// Values of the protection key.
constexpr int32_t kProtectFavorite = 4;
// Lower than kProtectFavorite, so in the ascending sort these officers come before the favourites,
// who go last of all.
constexpr int32_t kProtectEvent = 2;

// The officer works in a market.
bool bWorksInIchiba(const CPerson& person) {
    // An officer for whom no house is found counts as not working in a market.
    const CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(person.eGetHouse()));
    return house != nullptr && house->eGetKind() == HOUSE_DESIGN_KIND_ICHIBA;
}

// The value of the protection key for an officer (a CPerson): 4 for a favourite of his sovereign,
// else 2 when the scenario's events protect him for his force, else 0.
int32_t ProtectPersonValue(const void* p) {
    // The sort hook passes an untyped pointer, so this may only be used where the sorted records
    // are CPerson.
    const CPerson* person = static_cast<const CPerson*>(p);
    if (person == nullptr || person->pGetRecord() == nullptr) {
        return 0;
    }
    const CPerson* sovereign = realm_lookup::pcValidPerson(person->eGetSovereign());
    // Tested first, so an officer protected on both grounds gets 4 and not 2.
    if (sovereign != nullptr && sovereign->IsFavorite(person->eGetNumber())) {
        return kProtectFavorite;
    }
    return quorfunc::IsEventProtectPerson(person->eGetNumber(), person->eGetForce()) ? kProtectEvent : 0;
}

}  // namespace ai_haika_shobatsu

// Compacts the list in place, which works because kept never runs ahead of i. With a limit of 60 a
// best ability of 59 may stay listed and 60 may not. Entries past the returned count are
// leftovers.
int32_t nDecideShobatsuSub(const CPerson* sovereign, EPerson* persons, int32_t count, int32_t limit) {
    if (sovereign == nullptr || sovereign->pGetRecord() == nullptr || persons == nullptr) {
        return 0;
    }
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(persons[i]);
        if (person == nullptr) {
            break;
        }
        const EPerson p = person->eGetNumber();
        if (!sovereign->IsFavorite(p) && person->nGet4ParamBGMax() < limit &&
            !quorfunc::IsEventProtectPerson(p, person->eGetForce())) {
            persons[kept++] = p;
        }
    }
    return kept;
}

void CStrategyHaikaShobatsuAlgo::Update(CTacMainBase* screen) {
    static_cast<void>(screen);
    CForce* force = m_pDistrict != nullptr ? m_pDistrict->pGetForce() : nullptr;
    if (force == nullptr) {
        return;
    }
    EPerson persons[kListMax];
    std::fill(std::begin(persons), std::end(persons), static_cast<EPerson>(-1));
    int32_t count = 0;
    int32_t balance = 0;
    int32_t toGo = 0;
    // Must start at 0, because the ordinary path of bDecideShobatsu does not write it.
    int32_t emergency = 0;
    int32_t month = 0;
    if (bCheckExecute(persons, count, force, month) &&
        bDecideShobatsu(persons, count, month, balance, toGo, emergency) &&
        bLoopPerson(persons, count, balance, toGo, force, emergency)) {
        ExecuteShobatsu(persons, count, force);
    }
}

bool CStrategyHaikaShobatsuAlgo::bCheckExecute(EPerson* persons, int32_t& count, CForce* force, int32_t& month) {
    using namespace ai_haika_shobatsu;
    count = 0;
    if (force == nullptr || m_pDistrict->IsPlayers() || !bCheckWakeTurn(nAdjustParam(kParamWakeTurn)) ||
        !bCheckDifficulty() || !bCheckNaturalRank()) {
        return false;
    }
    // Money trouble: the gold's tenth does not cover both the month's balance and the shortage.
    const int64_t share = m_pDistrict->nGetGold() / kGoldShare;
    month = m_pDistrict->CalcMoneyIncomeAndExpenditure();
    // With 5000 gold the share is 500. A month of -400 leaves 100 and a shortage of 450 leaves 50,
    // so there is no trouble and the run ends. A month of -500 leaves exactly 0, which already
    // counts as trouble.
    if (share + month > 0 && share - m_pDistrict->nCalcGoldShortage(nullptr) > 0) {
        return false;
    }
    const CPerson* ruler = realm_lookup::pcValidPerson(force->eGetSovereign());
    if (ruler == nullptr) {
        return false;
    }
    const EPerson r = ruler->eGetNumber();
    ForEachManagingStayer(*force, CCity::STAYERS_GENEKI, [&](const CPerson& person) {
        const EPerson p = person.eGetNumber();
        if (p != r && quorfunc::CalcBloodRelation(r, p, 0) < kCloseKin) {
            bAppendPerson(persons, count, kListMax, p);
        }
    });
    return count > 0;
}

bool CStrategyHaikaShobatsuAlgo::bDecideShobatsu(EPerson* persons, int32_t& count, int32_t month, int32_t& balance,
                                                 int32_t& toGo, int32_t& emergency) {
    using namespace ai_haika_shobatsu;
    count = std::clamp(count, 0, kListMax);
    // Added in 64 bits and clamped before narrowing, so large sums cannot wrap around and change
    // sign.
    const int64_t money = static_cast<int64_t>(m_pDistrict->nGetGold()) + month;
    balance = static_cast<int32_t>(std::clamp<int64_t>(money, INT32_MIN, INT32_MAX));
    // Gold of 200 and a month of -500 give -300, an emergency. Abilities and favourites are not
    // tested on this path; protected officers are only sorted to the end by bLoopPerson, and go if
    // the balance is still negative when their turn comes.
    if (balance < 0) {
        int32_t idle = 0;
        for (int32_t i = 0; i < count; ++i) {
            const CPerson* person = realm_lookup::pcValidPerson(persons[i]);
            if (person != nullptr && !bWorksInIchiba(*person)) {
                persons[idle++] = persons[i];
            }
        }
        // When every listed officer works in a market nothing has been overwritten, and the
        // ordinary rules below decide on the full list.
        if (idle > 0) {
            count = idle;
            toGo = idle;
            emergency = 1;
            return true;
        }
    }
    int32_t slots = 0;
    int32_t wanted = 0;
    m_pDistrict->GetNumOfTekiseiBushoou(slots, wanted);
    // Twelve officers against 10 slots leave 2 to go; with no surplus the result is below 1 and
    // nobody is dismissed.
    toGo = m_pDistrict->CalcTotalPersonNum() - slots;
    // Replaces the gold and month sum from above: a shortage of 300 becomes a balance of -300.
    balance = -m_pDistrict->nCalcGoldShortage(nullptr);
    const CForce* force = m_pDistrict->pGetForce();
    const CPerson* sovereign = force != nullptr ? realm_lookup::pcValidPerson(force->eGetSovereign()) : nullptr;
    count = nDecideShobatsuSub(sovereign, persons, count, kAbilityLimit);
    return toGo >= 1 && balance < 0 && count > 0;
}

bool CStrategyHaikaShobatsuAlgo::bLoopPerson(EPerson* persons, int32_t& count, int32_t& balance, int32_t& toGo,
                                             CForce* force, int32_t emergency) {
    // Both lists follow the same rules; the flag is kept for the callers.
    static_cast<void>(emergency);
    if (force == nullptr) {
        return false;
    }
    count = std::clamp(count, 0, kListMax);
    // All keys ascend, so unprotected officers come first, among them those of least worth, and
    // the lower number settles ties.
    const E_PERSONSORT keys[3] = {PERSONSORT_HOOK, PERSONSORT_WORTH_FOR_HOUROKU, PERSONSORT_NUMBER};
    const int32_t ascending[3] = {1, 1, 1};
    // PERSONSORT_HOOK works through this shared pointer, so it must be set before the sort; it
    // stays set afterwards.
    sort_func::pfnSortPersonHook = ai_haika_shobatsu::ProtectPersonValue;
    sort_func::bPersonSort(persons, static_cast<uint32_t>(count), keys, ascending, 3, static_cast<EPerson>(-1), nullptr,
                           nullptr);

    int32_t kept = 0;
    // Stops as soon as either limit is met. With a balance of -300, toGo of 5 and nGetHouroku
    // values of 100, 200 and 50, the balance goes to -200 and then 0, so two officers go and the
    // third stays.
    for (int32_t i = 0; i < count && balance < 0 && toGo > 0; ++i) {
        CPerson* person = realm_lookup::pcValidPerson(persons[i]);
        if (person == nullptr) {
            return false;
        }
        const EPerson p = person->eGetNumber();
        // An officer who cannot take an order skips only the return of items; he is still listed
        // and counted below.
        if (quorfunc::IsEnableOrderPerson(person, 0, 0, 0)) {
            // The whole item table is searched by owner for each officer, and each item found goes
            // back in a command of its own.
            for (int32_t n = 0; n < CItem::kItemNum; ++n) {
                CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(n)));
                if (item == nullptr) {
                    return false;
                }
                if (!item->IsDataValid() || item->eGetOwner() != p) {
                    continue;
                }
                // Taken back through the reward command: nothing given, the item returned.
                SStrategyHoubiCmdParam param;
                param.pPerson = person;
                param.aTake[0].SetData(item);
                param.nTakeNum = 1;
                param.nForce = force->eGetNumber();
                CStrategyHoubiCmdCtrl::PostProcess(param);
            }
        }
        // kept advances together with i, so the officers to go are the first entries of the sorted
        // list.
        persons[kept++] = p;
        --toGo;
        balance += person->nGetHouroku();
    }
    count = kept;
    return kept > 0;
}

void CStrategyHaikaShobatsuAlgo::ExecuteShobatsu(const EPerson* persons, int32_t count, CForce* force) {
    const CPerson* ruler = force != nullptr ? realm_lookup::pcValidPerson(force->eGetSovereign()) : nullptr;
    if (ruler == nullptr) {
        return;
    }
    // The list must already be cut to those who go, since no officer is tested again here.
    CommitShobatsu(persons, count, SStrategyShobatsuCmdParam::kVerdictRelease, ruler->eGetLocationCity());
}
