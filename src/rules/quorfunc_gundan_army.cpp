// Field armies coming home: their soldiers, siege weapons and captured arms join a city, their
// officers return, and the action units left behind by the sortie are restored or dissolved.
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/record_walk.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_gundan.h"
#include "rules/realm_lookup.h"

namespace quorfunc {

namespace {

// Takes returning armies apart one by one and hands their contents to cities. GunzeiEnterCity sets
// the order: troops and captured weapons are added to a city first, because sending the officers
// home zeroes the soldiers of their units. ShutsujinFlagOpe follows, since it checks which
// officers are back in the home city. Officers bound for another city then leave any restored
// action unit and move on, and the army record is cleared last because the earlier steps read from
// it.
constexpr uint32_t kUnitPersonSlots = 5;
// The officers an army brings home: the leaders of its ten units and its strategist.
constexpr int32_t kArmyOfficerMax = static_cast<int32_t>(CGunzei::kButaiSlots) + 1;

using realm_lookup::pcValidPerson;

// Adds two amounts and drops what exceeds the cap: 999,000 and 5,000 give 999,999. The captured
// weapons use the same cap.
int32_t nCapSoldier(int32_t a, int32_t b) { return FuncMin(CCity::kSoldierMax, a + b); }

// Step 1 of an army's return: its soldiers, wounded, rams and catapults join the city.
void AddArmyTroops(CCity& city, const CGunzei& army) {
    // The city's figure is read again for the second addition, so the two build on each other. A
    // city of 10,000 that receives 2,000 and then 8,000 ends with 20,000.
    city.SetSoldier(nCapSoldier(city.nGetSoldier(), army.nGetYobihei()));
    city.SetSoldier(nCapSoldier(city.nGetSoldier(), army.CalcTotalSoldier()));
    city.SetWoundSoldier(nCapSoldier(city.nGetWoundSoldier(), army.nGetWounded()));
    city.SetWoundSoldier(nCapSoldier(city.nGetWoundSoldier(), army.CalcTotalWoundSoldier()));
    // Kinds 0 and 1 of the city's stock are the rams and catapults, which have a cap of their own.
    // Kinds 2 to 6 are filled by HeisouReturnToCity.
    city.SetShousha(
        FuncMin(CCity::kSiegeMax, city.nGetHeisouNum(static_cast<EHeisou>(0)) + army.CalcShoushaButaiNum()));
    city.SetTouseki(
        FuncMin(CCity::kSiegeMax, city.nGetHeisouNum(static_cast<EHeisou>(1)) + army.CalcTousekiButaiNum()));
}

// Steps 3 and 4: the unit leaders and the strategist go home to H; returns how many were noted.
int32_t nSendOfficersHome(CGunzei& army, ECity home, int32_t mibunArg, EPerson (&noted)[kArmyOfficerMax]) {
    int32_t count = 0;
    for (uint32_t i = 0; i < CGunzei::kButaiSlots; ++i) {
        CButai* unit = pcBound(cGetButaiElement()->pcGetButai(army.eGetButai(i)));
        const CPerson* leader = unit != nullptr ? pcValidPerson(unit->eGetCommander()) : nullptr;
        // A unit without a valid leader is passed over whole, so its soldiers are not zeroed here.
        // They were already included in whatever total the army gave.
        if (leader == nullptr) {
            continue;
        }
        const EPerson number = leader->eGetNumber();
        noted[count++] = number;
        ChangeMibun(number, leader->eGetMibun(), static_cast<ELocation>(home), mibunArg);
        // Zeroed after the city has received the troops; doing this earlier would take them out of
        // the totals that AddArmyTroops reads.
        unit->SetHeiryoku(0);
        unit->pGetRecord()->Set<SButaiSaveData::kWounded>(0);
    }
    const EPerson strategist = army.eGetStrategist();
    // The strategist leads no unit through this role, so he is handled apart from the loop. Even
    // without a record he is noted, and the status passed on is then none.
    if (strategist >= 0 && strategist < CPerson::kPersonNum) {
        noted[count++] = strategist;
        const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(strategist));
        ChangeMibun(strategist, person != nullptr ? person->eGetMibun() : static_cast<EMibun>(kNoIndex),
                    static_cast<ELocation>(home), mibunArg);
    }
    return count;
}

}  // namespace

void GunzeiEnterCity(const EGunzei* armies, int32_t count, int32_t mibunArg, ECity city) {
    if (armies == nullptr) {
        return;
    }
    for (int32_t a = 0; a < count; ++a) {
        CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(armies[a]));
        if (army == nullptr) {
            continue;
        }
        const ECity home = army->eGetCity();
        const CCity* homeCity = pcBound(cGetCityElement()->pcGetCity(home));
        // An army without a home city is skipped entirely: nothing is handed over and its record
        // is not cleared.
        if (homeCity == nullptr) {
            continue;
        }
        // The troops go to the named city or home; the officers move on only to a named city.
        const ECity targetNumber = city == kNoIndex ? home : city;
        if (CCity* receiver = pcBound(cGetCityElement()->pcGetCity(targetNumber))) {
            AddArmyTroops(*receiver, *army);
        }
        // Looked up from the caller's city and not from targetNumber, so that -1 leaves it null.
        // The weapons then go to the army's home city, and both steps that move officers onwards
        // are skipped.
        const CCity* target = pcBound(cGetCityElement()->pcGetCity(city));
        HeisouReturnToCity(cGetCityElement()->pcGetCity(city), army);

        EPerson noted[kArmyOfficerMax];
        const int32_t n = nSendOfficersHome(*army, home, mibunArg, noted);
        army->SetLeader(static_cast<EPerson>(kNoIndex));
        // Runs once the officers have been sent home, because it decides by the home city's active
        // list whether an action unit is complete again.
        ShutsujinFlagOpe(home);

        // The call above may just have put these officers back into their action units. Before
        // they go on to another city, such a unit is broken up and its members, including those
        // who stayed behind, are placed in the home city. A second officer of the same unit then
        // finds no unit and is skipped.
        if (target != nullptr && targetNumber != home) {
            for (int32_t i = 0; i < n; ++i) {
                const CPerson* person = pcValidPerson(noted[i]);
                CActionUnit* unit = person != nullptr ? person->pGetLocationActionUnit() : nullptr;
                if (unit == nullptr) {
                    continue;
                }
                for (uint32_t s = 0; s < kUnitPersonSlots; ++s) {
                    if (CPerson* member = pcValidPerson(unit->eGetPerson(s))) {
                        member->SetLocationCity(home);
                    }
                }
                unit->DisappearUnit();
            }
        }
        if (target != nullptr) {
            for (int32_t i = 0; i < n; ++i) {
                const CPerson* person = pcValidPerson(noted[i]);
                if (person == nullptr) {
                    continue;
                }
                // Within one district a change of place is enough. When the districts differ, the
                // officer has to change district together with his location. The caller's mibunArg
                // was used for the way home; this second leg passes 0.
                if (target->eGetDistrict() == homeCity->eGetDistrict()) {
                    ChangeMibun(noted[i], person->eGetMibun(), static_cast<ELocation>(targetNumber), 0);
                } else {
                    ChangeBushouDistrict(noted[i], target->eGetDistrict(), static_cast<ELocation>(targetNumber),
                                         person->eGetMibun(), 0, 0, 0, static_cast<EForeignerDistrict>(kNoIndex));
                }
            }
        }
        army->ClearGunzei();
    }
}

void HeisouReturnToCity(CCity* city, CGunzei* army) {
    if (army == nullptr || army->pGetRecord() == nullptr) {
        return;
    }
    CCity* receiver = city != nullptr ? city : pcBound(cGetCityElement()->pcGetCity(army->eGetCity()));
    if (receiver == nullptr || receiver->pGetRecord() == nullptr) {
        return;
    }
    // Reads the stock of one kind and adds the captured number under the cap. The kind read and
    // the setter that receives the result must belong to the same weapon in the lines below.
    auto add = [receiver](int32_t arm, int32_t captured) {
        return nCapSoldier(receiver->nGetHeisouNum(static_cast<EHeisou>(arm)), captured);
    };
    receiver->SetJuusou(add(2, army->nGetKakutokuJuusou()));
    receiver->SetOotate(add(3, army->nGetKakutokuOotate()));
    receiver->SetKogai(add(4, army->nGetKakutokuKogai()));
    receiver->SetSensha(add(5, army->nGetKakutokuSensha()));
    receiver->SetRendo(add(6, army->nGetKakutokuRendo()));
}

void ShutsujinFlagOpe(ECity city) {
    const CCity* handle = pcBound(cGetCityElement()->pcGetCity(city));
    if (handle == nullptr) {
        return;
    }
    // The units are gathered first and handled after the walk, so none is dissolved while the
    // records are still being read. The array has room for every action unit.
    EActionUnit collected[CActionUnit::kActionUnitNum];
    int32_t count = 0;
    CActionUnitElement* units = cGetActionUnitElement();
    // The sortie flag first, read straight from every record: few units carry it, and the three
    // tests only read the record.
    ForEachRecord(*units, static_cast<uint32_t>(CActionUnit::kActionUnitNum), [&](uint32_t u, const SActionUnitSaveData& record) {
        if (!isFieldSetInPlace<SActionUnitSaveData::kFlagB>(record)) {
            return;
        }
        CActionUnit* unit = pcBound(units->pcGetActionUnit(static_cast<EActionUnit>(u)));
        if (unit != nullptr && unit->eGetCity() == city && unit->eGetCommand() != kNoIndex) {
            // Clearing the flag as the unit is collected means a later call does not take up the
            // same sortie again. Flagged units of other cities keep theirs.
            unit->pGetRecord()->Set<SActionUnitSaveData::kFlagB>(0);
            collected[count++] = static_cast<EActionUnit>(u);
        }
    });
    for (int32_t i = 0; i < count; ++i) {
        CActionUnit* unit = cGetActionUnitElement()->pcGetActionUnit(collected[i]);
        bool brokeUp = false;
        // Looks for one valid member who is missing from the city's active list and stops at the
        // first. Empty slots do not count as missing.
        for (uint32_t s = 0; s < kUnitPersonSlots && !brokeUp; ++s) {
            const CPerson* person = pcValidPerson(unit->eGetPerson(s));
            brokeUp = person != nullptr && !handle->IsInGenekiList(person->eGetNumber());
        }
        // A second pass is needed because the verdict depends on all slots. If two of three
        // members are back, those two are placed in the city, the absent one is left alone and the
        // unit is dissolved. If all three are back, those still serving the city's force return to
        // the unit.
        for (uint32_t s = 0; s < kUnitPersonSlots; ++s) {
            CPerson* person = pcValidPerson(unit->eGetPerson(s));
            if (person == nullptr) {
                continue;
            }
            if (brokeUp && handle->IsInGenekiList(person->eGetNumber())) {
                person->SetLocationCity(city);
            } else if (!brokeUp && person->eGetForce() == handle->eGetForce()) {
                person->SetLocationActionUnit(collected[i]);
            }
        }
        if (brokeUp) {
            unit->DisappearUnit();
        }
    }
}

}  // namespace quorfunc
