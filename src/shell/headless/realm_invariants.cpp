// The realm's invariants over the game data's tables.
#include "shell/headless/realm_invariants.h"

#include "gamedata/game_data.h"

namespace realm_invariants {

namespace {

// Checks the game data's tables against fixed rules and gathers each breach as one line of text.
// RealmProblems runs the checks one after another on a shared list; they read the tables through
// const pointers, append to that list and go on after a breach, so one call reports everything it
// finds. Single values go through the range check here, while the list checks count how often an
// officer or force appears, or compare a location code with the place that names its holder. The
// location code is what ties officers to armies and action units.
void CheckRange(std::vector<std::string>& out, const char* what, const char* owner, int32_t number, int32_t value,
                int32_t max) {
    if (value < 0 || value > max) {
        out.push_back(std::string(what) + " of " + owner + " " + std::to_string(number) + " is " +
                      std::to_string(value) + " (0.." + std::to_string(max) + ")");
    }
}

// A district for which pcValid gives null is skipped, so its gold and food are not judged.
void CheckDistricts(std::vector<std::string>& out) {
    for (int32_t d = 0; d < CDistrict::kDistrictNum; ++d) {
        const CDistrict* district = pcValid(cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d)));
        if (district != nullptr) {
            CheckRange(out, "gold", "district", d, district->nGetGold(), kGoldFoodMax);
            CheckRange(out, "food", "district", d, district->nGetFood(), kGoldFoodMax);
        }
    }
}

// The status each stayer list holds, in list order, and the lists' names.
constexpr int32_t kListMibun[CCity::STAYERS_TYPE_NUM] = {kMibunGeneki, kMibunHoryo, kMibunZaiya, kMibunMihakken};
// Indexed by list type like the statuses above; both arrays have to keep the order of
// ESTAYERSTYPE, or officers would be compared with the wrong status.
constexpr const char* kListNames[CCity::STAYERS_TYPE_NUM] = {"serving", "prisoner", "free", "undiscovered"};

void CheckCities(std::vector<std::string>& out) {
    // One counter per officer, kept across all cities and lists, so that an officer listed in two
    // different cities is found too.
    std::vector<int32_t> listed(CPerson::kPersonNum, 0);
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* city = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        if (city == nullptr) {
            continue;
        }
        CheckRange(out, "soldiers", "city", c, city->nGetSoldier(), kSoldierMax);
        CheckRange(out, "wounded", "city", c, city->nGetWoundSoldier(), kSoldierMax);
        CheckRange(out, "security", "city", c, city->nGetSecurity(), kSecurityMax);
        for (int32_t arm = 0; arm < CCity::kHeisouNum; ++arm) {
            int32_t most = 0;
            // The call returns the stock and writes the arm's capacity to most, so the upper limit
            // can differ by city and arm.
            const int32_t held = city->nGetHeisouNum(static_cast<EHeisou>(arm), nullptr, nullptr, &most);
            CheckRange(out, ("stock of arm " + std::to_string(arm)).c_str(), "city", c, held, most);
        }
        for (int32_t t = 0; t < CCity::STAYERS_TYPE_NUM; ++t) {
            const auto type = static_cast<CCity::ESTAYERSTYPE>(t);
            for (int32_t i = 0; i < city->nGetStayerNum(type); ++i) {
                const CPerson* stayer = city->pcGetStayer(type, i);
                // An empty entry becomes -1, which the bounds test below keeps away from the
                // counters.
                const int32_t p = stayer != nullptr ? static_cast<int32_t>(stayer->eGetNumber()) : -1;
                // Compared through the list's index: an officer in the second list must have
                // kMibunHoryo, and any other status is reported under the name "prisoner".
                if (stayer != nullptr && stayer->eGetMibun() != kListMibun[t]) {
                    out.push_back("officer " + std::to_string(p) + " stands in the " + kListNames[t] + " list of city " +
                                  std::to_string(c) + " with status " + std::to_string(stayer->eGetMibun()));
                }
                // The bounds are tested before the counter is touched. Comparing with exactly 2
                // reports an officer once: with three entries the counter goes 1, 2, 3 and only
                // the second adds a line. Two entries in the same list count as well.
                if (p >= 0 && p < CPerson::kPersonNum && ++listed[static_cast<size_t>(p)] == 2) {
                    out.push_back("officer " + std::to_string(p) + " stands in two stayer lists");
                }
            }
        }
    }
}

void CheckOfficers(std::vector<std::string>& out) {
    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        const CPerson* person = pcValid(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        if (person == nullptr) {
            continue;
        }
        CheckRange(out, "loyalty", "officer", p, person->nGetChuuseiBase(), kLoyaltyMax);
        CheckRange(out, "stipend", "officer", p, person->nGetHouroku(), kStipendMax);
        // Only the code's form is judged here; whether the officer is where an army or action unit
        // expects him is left to CheckArmyOfficers and CheckActionUnits.
        if (!bValidLocation(person->eGetLocation())) {
            out.push_back("location of officer " + std::to_string(p) + " is " +
                          std::to_string(static_cast<int32_t>(person->eGetLocation())));
        }
    }
}

void CheckForceOrder(std::vector<std::string>& out) {
    // How many positions each force holds. The first loop fills it, the second compares it with
    // whether the force exists.
    int32_t listed[CForce::kForceNum] = {};
    for (uint32_t i = 0; i < SGameBlock::kForceOrderNum; ++i) {
        const int32_t f = g_GameData.eGetForceOrder(i);
        if (f == -1) {
            continue;
        }
        // Reported and left out of the count, since the value would index outside the array.
        if (f < 0 || f >= CForce::kForceNum) {
            out.push_back("force order position " + std::to_string(i) + " holds " + std::to_string(f));
            continue;
        }
        ++listed[f];
    }
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        const bool exists = pcValid(cGetForceElement()->pcGetForce(static_cast<EForce>(f))) != nullptr;
        // A force that ends during the month keeps its place until the order is rebuilt.
        if (exists ? listed[f] != 1 : listed[f] > 1) {
            // An existing force counted 0 or 2 times gets a line. A missing one may be counted 0
            // or 1 times and gets a line from 2 on.
            out.push_back(std::string(exists ? "existing" : "missing") + " force " + std::to_string(f) +
                          " stands in the force order " + std::to_string(listed[f]) + " times");
        }
    }
}

// Every unit of an army in use is led by an officer who stands in that army.
void CheckArmyOfficers(std::vector<std::string>& out, const CGunzei& army) {
    // The location code of everyone in this army: army 3 is kLocationGunzeiFirst + 3.
    const int32_t here = CPerson::kLocationGunzeiFirst + static_cast<int32_t>(army.eGetNumber());
    for (uint32_t slot = 0; slot < CGunzei::kButaiSlots; ++slot) {
        const int32_t unit = army.eGetButai(slot);
        if (unit == -1) {
            continue;
        }
        const CButai* butai = pcBound(cGetButaiElement()->pcGetButai(static_cast<EButai>(unit)));
        const CPerson* officer =
            butai != nullptr ? pcBound(cGetPersonElement()->pcGetPerson(butai->eGetCommander())) : nullptr;
        // A unit that cannot be found, or one without an officer, counts as broken too. The line
        // names the unit because there may be no officer to name.
        if (officer == nullptr || officer->eGetLocation() != here) {
            out.push_back("army " + std::to_string(static_cast<int32_t>(army.eGetNumber())) +
                          ": the officer of unit " + std::to_string(unit) + " does not stand in it");
        }
    }
}

// Compares two views of each army, whether it is in use and which unit slots are filled, and looks
// at the officers only when the two agree.
void CheckArmies(std::vector<std::string>& out) {
    for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
        const CGunzei* army = pcBound(cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(g)));
        if (army == nullptr) {
            continue;
        }
        bool anyUnit = false;
        bool leaderAmongUnits = false;
        for (uint32_t slot = 0; slot < CGunzei::kButaiSlots; ++slot) {
            const int32_t unit = army->eGetButai(slot);
            anyUnit = anyUnit || unit != -1;
            // The leader is a unit's number, not an officer's, so it is compared with the slots
            // directly. Empty slots are left out because a leader of -1 would otherwise match
            // them.
            leaderAmongUnits = leaderAmongUnits || (unit != -1 && unit == army->eGetLeader());
        }
        // The branches exclude each other, so an army whose use and units disagree gives one line
        // here and no further ones about its leader or officers.
        if (army->IsUsed() != anyUnit) {
            out.push_back("army " + std::to_string(g) + (anyUnit ? " holds units without a commander"
                                                                 : " has a commander and no unit"));
        } else if (army->IsUsed() && !leaderAmongUnits) {
            out.push_back("army " + std::to_string(g) + ": its commander leads none of its units");
        } else if (army->IsUsed()) {
            CheckArmyOfficers(out, *army);
        }
        // Outside the branches on purpose of coverage: an army not in use must keep these ranges
        // as well.
        CheckRange(out, "reserve", "army", g, army->nGetYobihei(), kSoldierMax);
        CheckRange(out, "wounded", "army", g, army->nGetWounded(), kSoldierMax);
    }
}

}  // namespace

// Every officer an action unit names stands in that unit. A unit waiting on a sortie (flag B) keeps
// naming its officer while he is away with the army and takes him back when the army returns.
void CheckActionUnits(std::vector<std::string>& out) {
    for (int32_t u = 0; u < CActionUnit::kActionUnitNum; ++u) {
        const CActionUnit* unit = pcBound(cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u)));
        // A unit with no command is idle, and the officers in its slots are not checked.
        if (unit == nullptr || unit->eGetCommand() == -1) {
            continue;
        }
        for (uint32_t slot = 0; slot < CActionUnit::kPersonSlots; ++slot) {
            const int32_t p = unit->eGetPerson(slot);
            if (p == -1) {
                continue;
            }
            const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
            const CGunzei* army = person != nullptr ? person->pGetLocationGunzei() : nullptr;
            // All three parts are needed: without flag B, or with an army no longer in use, the
            // officer has to be back in the unit.
            const bool awayOnSortie = unit->IsFlagB() && army != nullptr && army->IsUsed();
            // For unit 5 the expected code is kLocationActionUnitFirst + 5. An officer number that
            // leads to no person is reported whether or not the unit waits on a sortie.
            if (person == nullptr ||
                (!awayOnSortie && person->eGetLocation() != CPerson::kLocationActionUnitFirst + u)) {
                out.push_back("action unit " + std::to_string(u) + " names officer " + std::to_string(p) +
                              ", who is not located in it");
            }
        }
    }
}

bool bValidLocation(int32_t code) {
    // The upper end is excluded: with first 100 and count 10, codes 100 to 109 pass and 110 does
    // not. Codes between two ranges are invalid.
    const auto within = [code](int32_t first, int32_t count) { return code >= first && code < first + count; };
    return code == -1 || within(0, CPerson::kLocationCityNum) ||
           within(CPerson::kLocationForeignerCityFirst, CPerson::kForeignerNum) ||
           within(CPerson::kLocationActionUnitFirst, CPerson::kLocationActionUnitNum) ||
           within(CPerson::kLocationGunzeiFirst, CPerson::kLocationGunzeiNum) ||
           within(CPerson::kLocationForeignerGunzeiFirst, CPerson::kForeignerNum);
}

// The order of the calls is the order of the lines, and each check walks its table by rising
// index, so equal data gives equal lists.
std::vector<std::string> RealmProblems() {
    std::vector<std::string> out;
    CheckDistricts(out);
    CheckCities(out);
    CheckOfficers(out);
    CheckForceOrder(out);
    CheckArmies(out);
    CheckActionUnits(out);
    return out;
}

}  // namespace realm_invariants
