// Which officers the scenario's events keep for a force, which officers can take a new order, the
// officer lists of cities and districts built from that, and the active-duty lists of cities.
#include <climits>

#include "gamedata/game_data.h"
#include "rules/quorfunc.h"

namespace {

// The historical-event setting under which the events keep no officers.
constexpr int32_t kHistoryEventOff = 1;

// An officer the scenario's events need, and the forces he is kept for.
struct SEventProtect {
    // -1 marks the end of the table.
    int16_t nPerson;
    int8_t nForce;   // -1: every force
    // A second force he is kept for, equal to nForce where there is only one: {405, 6, 1} keeps
    // officer 405 for forces 6 and 1, {194, 1, 1} keeps 194 for force 1 alone.
    int8_t nForce2;
};

// The search stops at the entry with person -1, so new entries go before it. Their order does not
// change the answer.
constexpr SEventProtect kEventProtect[] = {
    {194, 1, 1},   {251, 1, 1},   {165, 2, 2},   {442, 2, 2},   {807, 1, 1},   {405, 6, 1},   {222, 0, 0},
    {116, 2, 2},   {67, 1, 1},    {273, 1, 1},   {83, 2, 2},    {298, 0, 0},   {79, 2, 2},    {196, 1, 0},
    {267, 2, 2},   {107, 2, 2},   {210, 2, 2},   {150, 6, 6},   {413, 6, 6},   {60, 0, 0},    {54, 0, 0},
    {826, 1, 1},   {14, 7, 7},    {11, 7, 7},    {201, 7, 7},   {102, 7, 7},   {422, 0, 0},   {174, 0, 0},
    {87, 7, 7},    {354, 7, 7},   {223, 10, 10}, {228, 1, 1},   {237, 2, 8},   {17, 5, 5},    {399, 5, 5},
    {398, 5, 5},   {437, 30, 5},  {125, 6, 6},   {65, 5, 5},    {302, 2, 2},   {217, 0, 0},   {189, 5, 5},
    {224, 29, 5},  {418, 29, 29}, {12, 29, 29},  {10, 29, 29},  {312, 29, 29}, {138, 29, 29}, {417, 4, 4},
    {-1, 0, 0},
};
// Adding or removing an entry means changing this number too.
static_assert(sizeof(kEventProtect) / sizeof(kEventProtect[0]) == 50, "49 entries and the end mark");

// One unsigned comparison covers both ends, because a value below first wraps to a huge number.
// With first 100 and count 10, 99 is out, 100 to 109 are in and 110 is out.
bool isInRange(int32_t v, int32_t first, int32_t count) {
    return static_cast<uint32_t>(v - first) < static_cast<uint32_t>(count);
}

}  // namespace

namespace quorfunc {

// The event setting is tested first, so with the events off even officer -1 gets false; otherwise
// -1 gets true for any force. Officer 437 is kept for forces 30 and 5, and a query with force 1
// falls through to false.
bool IsEventProtectPerson(EPerson p, EForce f) {
    if (g_GameData.pGetGameBlock()->nGet<SGameBlock::kHistoryEventMode>() == kHistoryEventOff) {
        return false;
    }
    if (p == -1) {
        return true;
    }
    for (const SEventProtect& entry : kEventProtect) {
        if (entry.nPerson == -1) {
            break;
        }
        if (entry.nPerson == p && (entry.nForce == -1 || entry.nForce == f || entry.nForce2 == f)) {
            return true;
        }
    }
    return false;
}

// Tests run from location to task: an officer in an army is refused, one in no action unit is
// accepted, and the rest depend on the unit's command. The flags have opposite senses:
// allowKenkyuu admits when non-zero, the two refuse flags exclude when non-zero.
bool IsEnableOrderPerson(const CPerson* p, int32_t allowKenkyuu, int32_t refuseTansakuTouyou, int32_t refuseSeizou) {
    if (p == nullptr) {
        return false;
    }
    const int32_t where = p->eGetLocation();
    if (isInRange(where, CPerson::kLocationGunzeiFirst, CPerson::kLocationGunzeiNum)) {
        return false;
    }
    const CActionUnit* unit = p->pGetLocationActionUnit();
    if (unit == nullptr) {
        return true;
    }
    const int32_t command = unit->eGetCommand();
    if (command == kQuorCmdKenkyuu && allowKenkyuu == 0) {
        return false;
    }
    // A range test on the command numbers, so every command numbered between these two is refused
    // whatever the flags say. Renumbering the commands changes who can take orders.
    if (command >= kQuorCmdGaikou && command <= kQuorCmdKikan) {
        return false;
    }
    if ((command == kQuorCmdTansaku || command == kQuorCmdTouyou) && refuseTansakuTouyou != 0) {
        return false;
    }
    return !(command == kQuorCmdSeizou && refuseSeizou != 0);
}

void GetEnableOrderPersonArray(CCity* city, EPerson* out, int32_t& count, int32_t allowKenkyuu,
                               int32_t refuseTansakuTouyou, int32_t refuseSeizou) {
    // No limit is applied here, so a non-null out needs room for every officer of the city who
    // passes the test.
    GetEnableOrderPersonArray(city, out, INT32_MAX, count, allowKenkyuu, refuseTansakuTouyou, refuseSeizou);
}

void GetEnableOrderPersonArray(CCity* city, EPerson* out, int32_t capacity, int32_t& count, int32_t allowKenkyuu,
                               int32_t refuseTansakuTouyou, int32_t refuseSeizou) {
    count = 0;
    if (city == nullptr) {
        return;
    }
    // The count is kept here and stored once: stored through the reference at every officer, it
    // would be read back after every write to out.
    int32_t found = 0;
    CPerson* const* stayers = city->ppcGetStayerList(CCity::STAYERS_GENEKI);
    // The list ends at a null pointer. The capacity is checked before each write, and it limits
    // the count even when out is null; a capacity of 0 gives a count of 0.
    for (int32_t i = 0; stayers[i] != nullptr && found < capacity; ++i) {
        if (!IsEnableOrderPerson(stayers[i], allowKenkyuu, refuseTansakuTouyou, refuseSeizou)) {
            continue;
        }
        if (out != nullptr) {
            out[found] = stayers[i]->eGetNumber();
        }
        ++found;
    }
    count = found;
}

// In the whole-list branch an officer is counted only when there is somewhere to write him: callers
// that only count use the orderable branch.
void GetDistrictPersonArray(CDistrict* d, EPerson* out, int32_t& count, int32_t type, int32_t orderable) {
    count = 0;
    if (d == nullptr) {
        return;
    }
    // A type outside the list types, negative ones included, falls back to the active-duty list.
    const bool known = static_cast<uint32_t>(type) < static_cast<uint32_t>(CCity::STAYERS_TYPE_NUM);
    const CCity::ESTAYERSTYPE list = known ? static_cast<CCity::ESTAYERSTYPE>(type) : CCity::STAYERS_GENEKI;
    for (int32_t i = 0; i < d->nGetManagingCityNum(); ++i) {
        CCity* city = d->pcGetManagingCity(i);
        if (city == nullptr) {
            continue;
        }
        // This branch ignores type: GetEnableOrderPersonArray reads the active-duty list. The zero
        // flags leave out officers on research but do not refuse searching, recruiting or
        // manufacturing ones.
        if (orderable != 0) {
            int32_t found = 0;
            // The callee resets its count to 0, so each city needs its own; passing count itself
            // would lose the earlier cities. After a city with 3 officers, the next one writes
            // from out + 3, and 2 more make the count 5.
            GetEnableOrderPersonArray(city, out != nullptr ? out + count : nullptr, found, 0, 0, 0);
            count += found;
            continue;
        }
        CPerson* const* stayers = city->ppcGetStayerList(list);
        for (int32_t k = 0; stayers[k] != nullptr; ++k) {
            if (out != nullptr) {
                out[count] = stayers[k]->eGetNumber();
                ++count;
            }
        }
    }
}

// Additions come before removals, so an officer in both arrays is put on the list and then taken
// off. Either array may be null, and entries of -1 are skipped.
void UpdateGenekiList(ECity c, const EPerson* added, int32_t nAdded, const EPerson* removed, int32_t nRemoved,
                      int32_t keepGovernor) {
    CCity* city = cGetCityElement()->pcGetCity(c);
    if (city == nullptr) {
        return;
    }
    bool anyAdded = false;
    for (int32_t i = 0; added != nullptr && i < nAdded; ++i) {
        if (added[i] != -1) {
            city->AddStayer(CCity::STAYERS_GENEKI, added[i]);
            anyAdded = true;
        }
    }
    bool governorRemoved = false;
    // Read before the removals, so they are compared with the governor in office at that point. A
    // city whose governor is -1 cannot match, since removals of -1 are skipped.
    const EPerson governor = city->eGetTaishu();
    for (int32_t i = 0; removed != nullptr && i < nRemoved; ++i) {
        if (removed[i] != -1) {
            city->RemoveStayer(CCity::STAYERS_GENEKI, removed[i], 0);
            governorRemoved = governorRemoved || removed[i] == governor;
        }
    }
    // Runs after both loops so that ChangeTaishu sees the finished list. Any addition calls for
    // it, but a removal only when the governor himself leaves: taking off officer 12 while 40
    // governs changes nothing here.
    if (keepGovernor == 0 && (anyAdded || governorRemoved)) {
        ChangeTaishu(c);
    }
}

// The address of the parameter serves as a one-element array for the length of the call; with p -1
// the list is left as it is.
void UpdateGenekiListAdd(ECity c, EPerson p, int32_t keepGovernor) {
    UpdateGenekiList(c, &p, 1, nullptr, 0, keepGovernor);
}

void UpdateGenekiListRemove(ECity c, EPerson p, int32_t keepGovernor) {
    UpdateGenekiList(c, nullptr, 0, &p, 1, keepGovernor);
}

// Works like the version for ordinary cities, with the same order and the same skipping of -1, but
// does not go on to a governor change, hence no keepGovernor parameter.
void UpdateGenekiList(EForeignerCity c, const EPerson* added, int32_t nAdded, const EPerson* removed,
                      int32_t nRemoved) {
    CForeignerCity* city = cGetForeignerCityElement()->pcGetForeignerCity(c);
    if (city == nullptr) {
        return;
    }
    for (int32_t i = 0; added != nullptr && i < nAdded; ++i) {
        if (added[i] != -1) {
            city->AddStayer(CCity::STAYERS_GENEKI, added[i]);
        }
    }
    for (int32_t i = 0; removed != nullptr && i < nRemoved; ++i) {
        if (removed[i] != -1) {
            city->RemoveStayer(CCity::STAYERS_GENEKI, removed[i], 0);
        }
    }
}

void UpdateGenekiListAdd(EForeignerCity c, EPerson p) { UpdateGenekiList(c, &p, 1, nullptr, 0); }

void UpdateGenekiListRemove(EForeignerCity c, EPerson p) { UpdateGenekiList(c, nullptr, 0, &p, 1); }

}  // namespace quorfunc
