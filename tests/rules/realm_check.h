// Test support: one consistency check of the realm's derived lists against the records, to be run
// after every change a test makes; it returns the problems found as readable lines.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/foreigner_city.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "shell/headless/realm_invariants.h"

namespace realm_test {

namespace realm_check_detail {

// The names are indexed by list type, not by officer status, and must stay in the order of the
// city's list types, because the checks pass their loop index straight in. The unsigned cast turns
// a negative type into a huge number, so the one comparison covers both ends.
inline const char* pszStayerList(int32_t type) {
    static const char* const kNames[] = {"active-duty", "prisoner", "free", "undiscovered"};
    return static_cast<uint32_t>(type) < 4 ? kNames[type] : "?";
}

inline std::string strOfficer(int32_t p) {
    const CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p));
    // Callers pass numbers taken from other records, such as an army's leader, which may name
    // nobody. The text must still be built then, since that is the very problem being reported.
    if (person == nullptr) {
        return "officer " + std::to_string(p) + " (no record)";
    }
    return "officer " + std::to_string(p) + " (status " + std::to_string(person->eGetMibun()) + ", location " +
           std::to_string(person->eGetLocation()) + ", district " + std::to_string(person->eGetDistrict()) + ")";
}

// The city list an officer of this status stands in; -1 for statuses that stand in none.
inline int32_t nStayerTypeOf(int32_t mibun) {
    // Both the check and ListStayersAsLoaded go through this mapping, so the lists are filled and
    // judged by the same rule. A status added here changes both.
    switch (mibun) {
    case kMibunMihakken:
        return CCity::STAYERS_MIHAKKEN;
    case kMibunZaiya:
        return CCity::STAYERS_ZAIYA;
    case kMibunGeneki:
        return CCity::STAYERS_GENEKI;
    case kMibunHoryo:
        return CCity::STAYERS_HORYO;
    default:
        return -1;
    }
}

// Works in two directions. The first two loops walk the city and foreign city lists, compare each
// entry with the officer's record and note where he was found. The last loop walks the officers
// and looks up those notes, which finds the ones no list holds.
inline void CheckPeopleAndCities(std::vector<std::string>& out) {
    CGameData& gd = g_GameData;
    CPersonElement* persons = gd.cGetPersonElement();
    // Where each officer is listed: (kind, number, list) with kind 0 a city, 1 a foreign city.
    std::map<int32_t, std::vector<std::string>> listed;
    // Holds one entry per officer, so a later list overwrites an earlier one. Somebody in two
    // lists can therefore be reported twice: as standing in both, and as missing from the right
    // one if that was read first.
    std::map<int32_t, std::pair<int32_t, int32_t>> cityEntry;  // officer -> (city, type)
    std::map<int32_t, int32_t> foreignEntry;                   // officer -> foreign city

    for (int32_t c = 0; c < CPerson::kLocationCityNum; ++c) {
        const CCity* city = gd.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        if (city == nullptr) {
            continue;
        }
        for (int32_t t = 0; t < CCity::STAYERS_TYPE_NUM; ++t) {
            const auto type = static_cast<CCity::ESTAYERSTYPE>(t);
            const int32_t count = city->nGetStayerNum(type);
            CPerson* const* list = city->ppcGetStayerList(type);
            const std::string where = "city " + std::to_string(c) + " " + pszStayerList(t) + " list";
            // Must come before any access to the list, because the count is used as an index just
            // below. A count equal to kStayerMax passes, so even a full list needs one more entry
            // behind the last.
            if (count < 0 || count > CCity::kStayerMax) {
                out.push_back(where + ": count " + std::to_string(count) + " out of range");
                continue;
            }
            // A list ends with an empty entry directly after its counted ones. With a count of 3,
            // entries 0 to 2 are filled and entry 3 is null.
            if (list[count] != nullptr) {
                out.push_back(where + ": entry after the last is not empty");
            }
            for (int32_t i = 0; i < count; ++i) {
                const CPerson* person = list[i];
                // Lists are packed to the front, so a gap is a problem in itself. The walk goes on
                // behind it to judge the remaining entries.
                if (person == nullptr) {
                    out.push_back(where + ": empty entry " + std::to_string(i) + " before the last");
                    continue;
                }
                const int32_t p = person->eGetNumber();
                listed[p].push_back(where);
                cityEntry[p] = {c, t};
                // Statuses that belong in no list map to -1, which equals no list type, so a dead
                // officer left in a list is reported here too.
                if (nStayerTypeOf(person->eGetMibun()) != t) {
                    out.push_back(where + " holds " + strOfficer(p) + ", whose status belongs elsewhere");
                }
                // The city is the one the officer's location leads to, also by way of a unit or an
                // army. An officer in an action unit of city 9 belongs in the list of city 9.
                if (person->eGetLocationCity() != c) {
                    out.push_back(where + " holds " + strOfficer(p) + ", who stands in city " +
                                  std::to_string(person->eGetLocationCity()));
                }
            }
        }
    }
    for (int32_t fc = 0; fc < CPerson::kForeignerNum; ++fc) {
        const CForeignerCity* city = gd.cGetForeignerCityElement()->pcGetForeignerCity(static_cast<EForeignerCity>(fc));
        if (city == nullptr) {
            continue;
        }
        const std::string where = "foreign city " + std::to_string(fc) + " list";
        for (int32_t i = 0; i < city->nGetStayerNum(); ++i) {
            const CPerson* person = city->pcGetStayer(i);
            if (person == nullptr) {
                out.push_back(where + ": empty entry " + std::to_string(i) + " before the last");
                continue;
            }
            const int32_t p = person->eGetNumber();
            listed[p].push_back(where);
            foreignEntry[p] = fc;
            // A foreign city has a single list and it is for serving officers only, so there is no
            // list type to compare, just this status.
            if (!person->IsGeneki()) {
                out.push_back(where + " holds " + strOfficer(p) + ", who is not serving");
            }
            if (person->eGetLocationForeignerCity() != fc) {
                out.push_back(where + " holds " + strOfficer(p) + ", who stands in foreign city " +
                              std::to_string(person->eGetLocationForeignerCity()));
            }
        }
    }

    for (const auto& [p, lists] : listed) {
        // Each entry adds one name, so an officer entered twice in the same list is caught as
        // well; the line then shows that list's name twice.
        if (lists.size() > 1) {
            std::string line = strOfficer(p) + " stands in " + std::to_string(lists.size()) + " lists:";
            for (const std::string& l : lists) {
                line += " [" + l + "]";
            }
            out.push_back(line);
        }
    }

    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        const CPerson* person = persons->pcGetPerson(static_cast<EPerson>(p));
        // Records without valid data are skipped, as their fields say nothing about where an
        // officer ought to be.
        if (person == nullptr || !person->IsDataValid()) {
            continue;
        }
        const int32_t mibun = person->eGetMibun();
        if (mibun == kMibunShibou && person->eGetLocation() != -1) {
            out.push_back(strOfficer(p) + " is dead but has a location");
        }
        const int32_t type = nStayerTypeOf(mibun);
        const int32_t city = person->eGetLocationCity();
        // Only an officer with both a listed status and a city is expected in a city list. One who
        // has no city is left to the foreign city test further down.
        if (type != -1 && city != -1) {
            const auto it = cityEntry.find(p);
            // City and list type have to match together. A prisoner in city 6 needs the entry {6,
            // STAYERS_HORYO}; standing in the list of free officers of city 6 is not enough.
            if (it == cityEntry.end() || it->second != std::make_pair(city, type)) {
                out.push_back(strOfficer(p) + " is missing from the " + pszStayerList(type) + " list of city " +
                              std::to_string(city));
            }
        }
        const int32_t foreign = person->eGetLocationForeignerCity();
        // The number is tested against both ends before it is used, since an officer who is
        // nowhere has no foreign city either. Only serving officers are demanded, in line with
        // what a foreign city's list may hold.
        if (mibun == kMibunGeneki && city == -1 && foreign >= 0 && foreign < CPerson::kForeignerNum) {
            const auto it = foreignEntry.find(p);
            if (it == foreignEntry.end() || it->second != foreign) {
                out.push_back(strOfficer(p) + " is missing from the list of foreign city " + std::to_string(foreign));
            }
        }
    }
}

// Compares the districts' prisoner lists with the officers, first from list to record and then
// from record to list. These lists are separate from the city lists: a prisoner standing in a city
// has to be in both.
inline void CheckPrisoners(std::vector<std::string>& out) {
    CGameData& gd = g_GameData;
    std::map<int32_t, int32_t> listedIn;  // officer -> district
    for (int32_t d = 0; d < 40; ++d) {
        const CDistrict* district = gd.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d));
        if (district == nullptr) {
            continue;
        }
        const std::string where = "district " + std::to_string(d) + " prisoner list";
        for (int32_t i = 0; i < district->nGetPrisonerNum(); ++i) {
            const int32_t p = district->eGetPrisoner(i);
            // The list stores officer numbers rather than pointers, so each one has to be resolved
            // and may turn out to name nobody.
            const CPerson* person = gd.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p));
            if (person == nullptr) {
                out.push_back(where + " holds " + std::to_string(p) + ", who is no officer");
                continue;
            }
            // Also catches an officer entered twice in one district's list; the line then names
            // the same district twice.
            if (listedIn.count(p) != 0) {
                out.push_back(strOfficer(p) + " stands in the prisoner lists of districts " +
                              std::to_string(listedIn[p]) + " and " + std::to_string(d));
            }
            listedIn[p] = d;
            if (!person->IsHoryo()) {
                out.push_back(where + " holds " + strOfficer(p) + ", who is not a prisoner");
            }
            // The district in a prisoner's record must be the one whose list holds him.
            if (person->eGetDistrict() != d) {
                out.push_back(where + " holds " + strOfficer(p) + " of another district");
            }
        }
    }
    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        const CPerson* person = gd.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p));
        if (person == nullptr || !person->IsDataValid() || !person->IsHoryo()) {
            continue;
        }
        const CDistrict* district = gd.cGetDistrictElement()->pcGetDistrict(person->eGetDistrict());
        // A prisoner whose district has no valid record is not demanded anywhere. Being in any
        // list satisfies this test, because an entry in the wrong district was already reported by
        // the first loop.
        if (district != nullptr && district->IsDataValid() && listedIn.count(p) == 0) {
            out.push_back(strOfficer(p) + " is missing from the prisoner list of his district");
        }
    }
}

// Checks each item's place and status, then follows each officer's chain back to the items. Both
// passes are needed: the first finds an item its owner does not hold, the second finds a chain
// holding an item that names somebody else.
inline void CheckItems(std::vector<std::string>& out) {
    CGameData& gd = g_GameData;
    for (int32_t i = 0; i < static_cast<int32_t>(CItemElement::kCapacity); ++i) {
        const CItem* item = gd.cGetItemElement()->pcGetItem(static_cast<EItem>(i));
        if (item == nullptr || !item->IsDataValid()) {
            continue;
        }
        const std::string what = "item " + std::to_string(i) + " (status " + std::to_string(item->eGetStatus()) +
                                  ", force " + std::to_string(item->eGetForce()) + ", owner " +
                                  std::to_string(item->eGetOwner()) + ", city " + std::to_string(item->eGetCity()) + ")";
        const int32_t owner = item->eGetOwner();
        if (owner != -1) {
            const CPerson* person = gd.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(owner));
            if (person == nullptr) {
                out.push_back(what + ": its owner is no officer");
                continue;
            }
            bool chained = false;
            // The chain starts in the officer's record and runs on through the items themselves.
            // The comparison is by address, so the very record from the item table must be linked
            // in.
            for (const CItem* k = person->pcGetItemTop(); k != nullptr && !chained; k = k->pcGetNext()) {
                chained = k == item;
            }
            if (!chained) {
                out.push_back(what + ": missing from its owner's item chain");
            }
            // An owner excludes the other two places: an item in an officer's hands has -1 for
            // both force and city.
            if (item->eGetForce() != -1 || item->eGetCity() != -1) {
                out.push_back(what + ": held by an officer but also names a force or city");
            }
            const int32_t mibun = person->eGetMibun();
            // Stays -1 for owners of any other status, for example a dead one, and then no item
            // status is demanded.
            int32_t expected = -1;
            if (mibun == kMibunMitoujou || mibun == kMibunMihakken) {
                expected = ITEM_STATUS_HIDDEN;
            } else if (mibun == kMibunZaiya || mibun == kMibunGeneki || mibun == kMibunHoryo) {
                expected = ITEM_STATUS_HELD;
            }
            if (expected != -1 && item->eGetStatus() != expected) {
                out.push_back(what + ": status does not agree with its owner, " + strOfficer(owner));
            }
            // Owned items end here. The rules below are for items without owner and would read the
            // missing force as an error.
            continue;
        }
        // Without an owner the status decides which place must be named. Hidden in city 4 means
        // city 4 and force -1; kept by force 2 means force 2 and city -1; any other status wants
        // -1 for both.
        switch (item->eGetStatus()) {
        case ITEM_STATUS_HIDDEN:
            if (item->eGetCity() < 0 || item->eGetForce() != -1) {
                out.push_back(what + ": hidden without a city, or with a force");
            }
            break;
        case ITEM_STATUS_HELD:
            if (item->eGetForce() < 0 || item->eGetCity() != -1) {
                out.push_back(what + ": held by nobody, or also hidden in a city");
            }
            break;
        default:
            if (item->eGetForce() != -1 || item->eGetCity() != -1) {
                out.push_back(what + ": lost but still names a force or city");
            }
            break;
        }
    }
    // Every item in an officer's chain names him as owner.
    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        const CPerson* person = gd.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p));
        int32_t guard = 0;
        for (const CItem* k = person != nullptr ? person->pcGetItemTop() : nullptr; k != nullptr; k = k->pcGetNext()) {
            // A chain cannot hold more different items than the table has, so one step beyond that
            // number proves that it runs in a circle. Without the limit such a chain would keep
            // the test from ending.
            if (++guard > static_cast<int32_t>(CItemElement::kCapacity)) {
                out.push_back(strOfficer(p) + ": item chain does not end");
                break;
            }
            if (k->eGetOwner() != p) {
                out.push_back(strOfficer(p) + ": item chain holds item " + std::to_string(k->eGetNumber()) +
                              " of owner " + std::to_string(k->eGetOwner()));
            }
        }
    }
}

// Checks that units and armies agree with their officers about who is where. Action units are
// handed to the shared invariants, which add to the same list of problems. Armies are walked here,
// and a last loop starts from the officers' locations.
inline void CheckUnitsAndArmies(std::vector<std::string>& out) {
    CGameData& gd = g_GameData;
    CPersonElement* persons = gd.cGetPersonElement();
    realm_invariants::CheckActionUnits(out);
    for (int32_t g = 0; g < static_cast<int32_t>(CGunzeiElement::kCapacity); ++g) {
        const CGunzei* army = gd.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g));
        if (army == nullptr || !army->IsUsed()) {
            continue;
        }
        // A location is one number that also tells the kind of place. For army 7 it is
        // kLocationGunzeiFirst + 7, and the leader and all commanders must carry exactly this
        // value.
        const int32_t code = CPerson::kLocationGunzeiFirst + g;
        const CPerson* leader = persons->pcGetPerson(army->eGetLeader());
        if (leader == nullptr || leader->eGetLocation() != code) {
            out.push_back("army " + std::to_string(g) + " is led by " + strOfficer(army->eGetLeader()) +
                          ", who is not located in it");
        }
        for (uint32_t i = 0; i < CGunzei::kButaiSlots; ++i) {
            const int32_t b = army->eGetButai(i);
            // An empty slot is passed over and does not end the walk, so troop units may stand
            // behind a gap.
            if (b == -1) {
                continue;
            }
            const CButai* butai = gd.cGetButaiElement()->pcGetButai(static_cast<EButai>(b));
            if (butai == nullptr) {
                out.push_back("army " + std::to_string(g) + " names troop unit " + std::to_string(b) + ", which is missing");
                continue;
            }
            // The link runs both ways: the army's slot names the troop unit, and the troop unit
            // names the army.
            if (butai->eGetGunzei() != g) {
                out.push_back("army " + std::to_string(g) + " names troop unit " + std::to_string(b) + " of army " +
                              std::to_string(butai->eGetGunzei()));
            }
            const CPerson* commander = persons->pcGetPerson(butai->eGetCommander());
            if (commander == nullptr || commander->eGetLocation() != code) {
                out.push_back("army " + std::to_string(g) + " troop unit " + std::to_string(b) + " is commanded by " +
                              strOfficer(butai->eGetCommander()) + ", who is not located in the army");
            }
        }
    }
    // Every officer located in a unit or an army is one of its members.
    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        const CPerson* person = persons->pcGetPerson(static_cast<EPerson>(p));
        if (person == nullptr || !person->IsDataValid()) {
            continue;
        }
        const int32_t code = person->eGetLocation();
        // The first code belongs to the range and first plus number does not, so the next kind of
        // place may begin right there.
        if (code >= CPerson::kLocationActionUnitFirst &&
            code < CPerson::kLocationActionUnitFirst + CPerson::kLocationActionUnitNum) {
            const CActionUnit* unit = person->pGetLocationActionUnit();
            bool member = false;
            // A unit whose command is -1 is not in use, so its slots are not read even if one
            // still has the officer's number. He is then reported, just as for a unit that cannot
            // be found.
            for (uint32_t s = 0; unit != nullptr && unit->eGetCommand() != -1 && s < CActionUnit::kPersonSlots; ++s) {
                member = member || unit->eGetPerson(s) == p;
            }
            if (!member) {
                out.push_back(strOfficer(p) + " is located in an action unit that does not name him");
            }
        } else if (code >= CPerson::kLocationGunzeiFirst &&
                   code < CPerson::kLocationGunzeiFirst + CPerson::kLocationGunzeiNum) {
            const CGunzei* army = person->pGetLocationGunzei();
            // From this side only the army being in use is asked. Whether the leader and the
            // commanders are located in it was tested in the army loop above.
            if (army == nullptr || !army->IsUsed()) {
                out.push_back(strOfficer(p) + " is located in an army that is not in the field");
            }
        }
    }
}

// Ties each city's building slots to the building records, and each building's worker back to the
// building. Building numbers are worked out from city and slot, so there is no stored list to
// compare with.
inline void CheckBuildings(std::vector<std::string>& out) {
    CGameData& gd = g_GameData;
    std::map<int32_t, int32_t> slotOf;  // house number -> the city whose slot names it
    for (int32_t c = 0; c < CPerson::kLocationCityNum; ++c) {
        const CCity* city = gd.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        if (city == nullptr) {
            continue;
        }
        const int32_t slots = city->nGetHouseSlotNum();
        // More slots than the limit would run into the next city's numbers: with 12 to a city,
        // slot 12 of city 2 would be number 36, the first building of city 3.
        if (slots < 0 || slots > CCity::kHouseSlotMax) {
            out.push_back("city " + std::to_string(c) + " has " + std::to_string(slots) + " building slots");
            continue;
        }
        for (int32_t k = 0; k < slots; ++k) {
            // Slot 3 of city 2 is building 2 x 12 + 3 = 27, and dividing 27 by 12 leads back to
            // city 2.
            const int32_t h = c * CCity::kHouseSlotMax + k;
            const CHouse* house = gd.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(h));
            const std::string where = "city " + std::to_string(c) + " building slot " + std::to_string(k);
            if (house == nullptr) {
                out.push_back(where + ": building " + std::to_string(h) + " is missing");
                continue;
            }
            // This is the number stored in the record, which may differ from the h it was found
            // under. If record 27 stored 40, then 40 / 12 = 3 would show it as a building of city
            // 3.
            const int32_t number = house->eGetNumber();
            if (number / CHouse::kHousePerCity != c) {
                out.push_back(where + " names building " + std::to_string(number) + " of city " +
                              std::to_string(number / CHouse::kHousePerCity));
            }
            // Looks for two records storing the same number. The earlier city is kept in slotOf so
            // that the line can name both.
            if (slotOf.count(number) != 0) {
                out.push_back("building " + std::to_string(number) + " is named by the slots of cities " +
                              std::to_string(slotOf[number]) + " and " + std::to_string(c));
            }
            slotOf[number] = c;
            const int32_t w = house->eGetWorker();
            if (w == -1) {
                continue;
            }
            const CPerson* worker = gd.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(w));
            // The worker's record is compared with h, the position in the table, and not with the
            // stored number.
            if (worker == nullptr || worker->eGetHouse() != h) {
                out.push_back(where + ": building " + std::to_string(h) + " is worked by " + strOfficer(w) +
                              ", who works elsewhere");
            }
        }
    }
}

// Looks at allegiance, where CheckUnitsAndArmies looks at location: an officer can be in the right
// army and still serve the wrong district. Armies not in use are skipped, as their district and
// city need not mean anything.
inline void CheckArmyOwners(std::vector<std::string>& out) {
    CGameData& gd = g_GameData;
    CPersonElement* persons = gd.cGetPersonElement();
    for (int32_t g = 0; g < static_cast<int32_t>(CGunzeiElement::kCapacity); ++g) {
        const CGunzei* army = gd.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g));
        if (army == nullptr || !army->IsUsed()) {
            continue;
        }
        const std::string what = "army " + std::to_string(g) + " (district " + std::to_string(army->eGetDistrict()) +
                                 ", city " + std::to_string(army->eGetCity()) + ")";
        const int32_t d = army->eGetDistrict();
        const CDistrict* district = gd.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d));
        // The check goes on after this line, because the tests below compare district numbers only
        // and do not need the district's record.
        if (district == nullptr || !district->IsDataValid()) {
            out.push_back(what + ": its district does not exist");
        }
        if (gd.cGetCityElement()->pcGetCity(army->eGetCity()) == nullptr) {
            out.push_back(what + ": its home city does not exist");
        }
        const CPerson* leader = persons->pcGetPerson(army->eGetLeader());
        // A leader without a record is passed over here, since CheckUnitsAndArmies already reports
        // him.
        if (leader != nullptr && leader->eGetDistrict() != d) {
            out.push_back(what + ": its leader " + strOfficer(army->eGetLeader()) + " serves another district");
        }
        for (uint32_t i = 0; i < CGunzei::kButaiSlots; ++i) {
            const CButai* butai = gd.cGetButaiElement()->pcGetButai(army->eGetButai(i));
            // A troop unit that cannot be found gives no commander and is passed over. If the army
            // names one that is missing, or one without a commander, CheckUnitsAndArmies has the
            // line for it.
            const CPerson* commander = butai != nullptr ? persons->pcGetPerson(butai->eGetCommander()) : nullptr;
            if (commander != nullptr && commander->eGetDistrict() != d) {
                out.push_back(what + ": troop unit " + std::to_string(army->eGetButai(i)) + " is commanded by " +
                              strOfficer(butai->eGetCommander()) + " of another district");
            }
        }
    }
}

// Applies the same pattern on two levels, cities in districts and then districts in forces: each
// list entry must point back to the holder of the list, no entry may come twice, and whatever
// names a holder must be in his list.
inline void CheckDistrictsAndForces(std::vector<std::string>& out) {
    CGameData& gd = g_GameData;
    for (int32_t d = 0; d < 40; ++d) {
        const CDistrict* district = gd.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d));
        if (district == nullptr) {
            continue;
        }
        const std::string where = "district " + std::to_string(d) + " city list";
        // Collects the cities found in this list; it serves both the search for repeats and the
        // search for missing cities below.
        std::vector<int32_t> seen;
        for (int32_t i = 0; i < district->nGetManagingCityNum(); ++i) {
            const CCity* city = district->pcGetManagingCity(i);
            if (city == nullptr) {
                out.push_back(where + ": empty entry " + std::to_string(i));
                continue;
            }
            const int32_t c = city->eGetNumber();
            if (std::find(seen.begin(), seen.end(), c) != seen.end()) {
                out.push_back(where + " holds city " + std::to_string(c) + " twice");
            }
            seen.push_back(c);
            if (city->eGetDistrict() != d) {
                out.push_back(where + " holds city " + std::to_string(c) + " of district " +
                              std::to_string(city->eGetDistrict()));
            }
        }
        // The entries of a district without valid data were still judged above, so cities left in
        // its list are noticed. Only the demand that its list be complete is dropped.
        if (!district->IsDataValid()) {
            continue;
        }
        for (int32_t c = 0; c < CPerson::kLocationCityNum; ++c) {
            const CCity* city = gd.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
            // Starts from the city's record: a city that names district d has to be among those
            // seen in its list.
            if (city != nullptr && city->eGetDistrict() == d && std::find(seen.begin(), seen.end(), c) == seen.end()) {
                out.push_back("city " + std::to_string(c) + " is missing from " + where);
            }
        }
    }
    for (int32_t f = 0; f < 40; ++f) {
        const CForce* force = gd.cGetForceElement()->pcGetForce(static_cast<EForce>(f));
        if (force == nullptr) {
            continue;
        }
        const std::string where = "force " + std::to_string(f) + " district list";
        int32_t count = 0;
        // The force hands out its array together with the count, and only entries below that count
        // are read.
        CDistrict* const* list = force->pGetManagingDistrictsArray(&count);
        // Keeps the order of the list, which matters for the test of the first entry at the end.
        std::vector<int32_t> seen;
        for (int32_t i = 0; i < count; ++i) {
            if (list[i] == nullptr) {
                out.push_back(where + ": empty entry " + std::to_string(i));
                continue;
            }
            const int32_t d = list[i]->eGetNumber();
            if (std::find(seen.begin(), seen.end(), d) != seen.end()) {
                out.push_back(where + " holds district " + std::to_string(d) + " twice");
            }
            seen.push_back(d);
            if (list[i]->eGetForce() != f) {
                out.push_back(where + " holds district " + std::to_string(d) + " of force " +
                              std::to_string(list[i]->eGetForce()));
            }
        }
        if (!force->IsDataValid()) {
            continue;
        }
        for (int32_t d = 0; d < 40; ++d) {
            const CDistrict* district = gd.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d));
            // A force lists at most four districts, so once four are seen a further one is not
            // missed. With three of four listed the fourth is reported; with four of five listed
            // nothing is.
            if (district != nullptr && district->eGetForce() == f && seen.size() < 4 &&
                std::find(seen.begin(), seen.end(), d) == seen.end()) {
                out.push_back("district " + std::to_string(d) + " is missing from " + where);
            }
        }
        const int32_t top = force->eGetSovereignDistrict();
        // The search comes before front() for a reason: it can only succeed when the list has an
        // entry, and front() of an empty vector is undefined. A sovereign's district that is not
        // in the list at all is no matter for this line.
        if (top != -1 && std::find(seen.begin(), seen.end(), top) != seen.end() && seen.front() != top) {
            out.push_back(where + " does not begin with the sovereign's district " + std::to_string(top));
        }
    }
}

}  // namespace realm_check_detail

// Every disagreement between the records and the lists kept about them, one readable line each
// (empty when the realm is consistent):
// - officers: a dead officer has no location; an officer of status undiscovered, free, serving or
//   prisoner who stands in a city (directly, in an action unit or in an army) is in that city's list
//   of his status, a serving officer in a foreign city in that foreign city's list; each list entry
//   agrees with the officer's status and place; nobody stands in two lists; lists are front-packed;
// - prisoners: every prisoner of an existing district is in its prisoner list, and the lists hold only
//   prisoners of their own district, each once;
// - items: a held item sits in its owner's item chain, names no force or city, and its status follows
//   the owner's (not yet appeared or undiscovered: hidden; free, serving or prisoner: held); items
//   without owner are hidden in a city, kept by a force, or lost with neither;
// - action units and armies name officers located in them, and officers located in a unit or army
//   belong to one in use;
// - buildings: each city has 0..12 building slots; slot k of city c names building c x 12 + k, whose
//   record belongs to that city, no building is named twice, and a building's worker works in it;
// - armies in use: their district exists, their home city exists, and their leader and the
//   commanders of their troop units serve that district;
// - districts list exactly their cities, forces their districts (at most four, the sovereign's first).
inline std::vector<std::string> CheckRealm() {
    std::vector<std::string> out;
    // All checks append to the one vector and none of them stops those that follow, so a single
    // wrong field can produce several lines. An officer moved without his lists, for example, may
    // show up under people and again under armies.
    realm_check_detail::CheckPeopleAndCities(out);
    realm_check_detail::CheckPrisoners(out);
    realm_check_detail::CheckItems(out);
    realm_check_detail::CheckUnitsAndArmies(out);
    realm_check_detail::CheckBuildings(out);
    realm_check_detail::CheckArmyOwners(out);
    realm_check_detail::CheckDistrictsAndForces(out);
    return out;
}

// Lists the staying officers of every city and foreign city afresh from the officers' records, as a
// loaded game has them (call after realm_test::CRealmTest::Rebuild, which lists only officers whose
// location is a city code): an officer standing in a city directly, through his action unit or his
// army goes to that city's list of his status; a serving officer standing in a foreign city goes to
// that foreign city's list.
inline void ListStayersAsLoaded() {
    CGameData& gd = g_GameData;
    // Both kinds of city are emptied before anybody is added. Otherwise the officers Rebuild had
    // already listed would be entered a second time.
    for (int32_t c = 0; c < CPerson::kLocationCityNum; ++c) {
        if (CCity* city = gd.cGetCityElement()->pcGetCity(static_cast<ECity>(c))) {
            city->ResetAllStayers();
        }
    }
    for (int32_t fc = 0; fc < CPerson::kForeignerNum; ++fc) {
        if (CForeignerCity* city = gd.cGetForeignerCityElement()->pcGetForeignerCity(static_cast<EForeignerCity>(fc))) {
            city->ResetAllStayers();
        }
    }
    // Officers are added in rising number, which sets the order within each list.
    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        const CPerson* person = gd.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p));
        if (person == nullptr || !person->IsDataValid()) {
            continue;
        }
        const int32_t type = realm_check_detail::nStayerTypeOf(person->eGetMibun());
        // The city is resolved from the location, so officers in action units and armies are
        // included. The cast is allowed only because type was tested not to be -1.
        if (CCity* city = person->pGetLocationCity(); city != nullptr && type != -1) {
            city->AddStayer(static_cast<CCity::ESTAYERSTYPE>(type), static_cast<EPerson>(p));
        } else if (person->IsGeneki()) {
            if (CForeignerCity* foreign = gd.cGetForeignerCityElement()->pcGetForeignerCity(person->eGetLocationForeignerCity())) {
                foreign->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(p));
            }
        }
    }
}

// For gtest: EXPECT_REALM_CONSISTENT() << "after ..."; prints every problem found.
#define EXPECT_REALM_CONSISTENT()                                                    \
    for (const std::string& realm_problem_ : ::realm_test::CheckRealm()) ADD_FAILURE() << realm_problem_

}  // namespace realm_test
