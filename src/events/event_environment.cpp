// The event environment: script variables and strings, resets, the operand lookups, and the
// situation holder's matcher.
#include "events/event_environment.h"

#include <cstring>
#include <new>

#include "core/lowlib/int_math.h"
#include "core/lowlib/sjis_string.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"

namespace {

// The reserved codes of the lookups: a bank of nine variables and the player's own record.
struct SCodeBank {
    int32_t nRecords;    // 0 .. nRecords - 1: that record
    int32_t nBankFirst;  // nBankFirst .. nBankFirst + 8: a variable
    int32_t nVariable;   // the variable of nBankFirst
};

constexpr int32_t kBankSize = 9;

// The record of a code inside the records or the bank; -2 when the code is neither.
int32_t nLookupBank(const CEventEnvironment& env, const SCodeBank& bank, int32_t code) {
    // Record codes are tested before the bank, so a code that lay in both ranges would name the
    // record.
    if (code >= 0 && code < bank.nRecords) {
        return code;
    }
    if (code >= bank.nBankFirst && code < bank.nBankFirst + kBankSize) {
        // The variable's value goes back unchecked. City code 119 is the third of its bank (119 -
        // 117 = 2) and reads variable 90 + 2 = 92, whatever a script has stored there, -1
        // included.
        return env.GetVariable(static_cast<EEventScriptVariable>(bank.nVariable + code - bank.nBankFirst));
    }
    // A bank variable may hold -1, so "not a code of this bank" needs a value of its own. If the
    // variable itself holds -2, the callers go on to their special codes, match none of them and
    // return -1.
    return -2;
}

constexpr int32_t kPersonNum = CPerson::kPersonNum;
constexpr int32_t kPersonBankCodes = 26;  // 1500-1525: variables 64-89
constexpr int32_t kCodeUserSovereign = 1526;
constexpr int32_t kCodeUser = 126;
// Force and district codes from here on carry an officer code added to 128: 130 is officer 2, 1628
// is officer code 1500 (the officer in variable 64) and 1654 is the sovereign of the player's
// force.
constexpr int32_t kCodeOfPerson = 128;

// The troop field of the first city that exists and is held by a force; 0 when none.
int32_t nFirstHeldCitySoldiers() {
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* city = cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        // Cities are tried in number order, so the result can change when a lower-numbered city
        // gains or loses its owner, not just when soldiers are added.
        if (city != nullptr && city->eGetForce() != -1) {
            return city->pGetRecord()->nGet<SCitySaveData::kSoldier>();
        }
    }
    return 0;
}

const CPerson* pcPersonOf(int32_t index) {
    // The index may come straight from a script variable, so it is checked here before it reaches
    // the officer table.
    return index >= 0 && index < kPersonNum ? cGetPersonElement()->pcGetPerson(static_cast<EPerson>(index)) : nullptr;
}

}  // namespace

CEventEnvironment::~CEventEnvironment() = default;

// The named cases are worked out anew on every read, from the game data, the held situation or the
// main container. A value stored under one of those numbers with SetVariable stays in the array
// but is never returned from there.
int32_t CEventEnvironment::GetVariable(EEventScriptVariable n) const {
    const SGameBlock* block = g_GameData.pGetGameBlock();
    switch (n) {
        case EV_VAR_ZERO:
            return 0;
        case EV_VAR_RANDOM:
            return ushRand();
        case EV_VAR_KEYED_RANDOM:
            return quorfunc::RandI(100, block->nGet<SGameBlock::kTurn>(), nFirstHeldCitySoldiers(), 0, 0);
        case EV_VAR_YEAR:
            return g_GameData.nGetCurrentYear();
        case EV_VAR_MONTH:
            // The game counts months from 0 and scripts from 1.
            return g_GameData.eGetCurrentMonth() + 1;
        case EV_VAR_SCENARIO:
            return g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>();
        case EV_VAR_HISTORY_EVENT_MODE:
            // The shifts keep the low two bits and extend their sign, so stored 0 and 1 read as 0
            // and 1, 2 as -2 and 3 as -1.
            return static_cast<int32_t>(static_cast<uint32_t>(block->nGet<SGameBlock::kHistoryEventMode>()) << 30) >> 30;
        case EV_VAR_EMPEROR:
            return block->nGet<SGameBlock::kEmperor>();
        case EV_VAR_SIT_RANK:
            return GetSituation().eGetRank();
        case EV_VAR_SIT_FORCE:
            return GetSituation().eGetForce();
        case EV_VAR_SIT_PERSON:
            return GetSituation().eGetPerson();
        case EV_VAR_CONTAINER_COUNT:
            return m_Container.nGetCount();
        case EV_VAR_CONTAINER_SELECT:
            return m_Container.nGetSelect();
        default:
            // A script can pass a variable number it has computed, so numbers outside the array
            // read as 0 instead of indexing past it.
            return n > 0 && n < EV_VAR_NUM ? m_anVariable[n] : 0;
    }
}

void CEventEnvironment::SetVariable(EEventScriptVariable n, int32_t value) {
    if (n < 0 || n >= EV_VAR_NUM) {
        return;
    }
    if (n == EV_VAR_CONTAINER_SELECT) {
        // Reads of this variable go to the container, so the selection has to be handed over; the
        // array copy below would not be seen by GetVariable.
        m_Container.SetSelect(value);
    }
    m_anVariable[n] = value;
}

const char* CEventEnvironment::GetString(EEventScriptString n) const {
    return n >= 0 && n < EV_STRING_NUM ? m_aszString[n] : "";
}

void CEventEnvironment::SetString(EEventScriptString n, const char* text) {
    if (n >= 0 && n < EV_STRING_NUM) {
        // A null text empties the string. The limit leaves the last of the 256 bytes out of the
        // copied text.
        szStrNCpy(m_aszString[n], text != nullptr ? text : "", kStringBytes - 1);
    }
}

// The backup container, the voice number, the elected officers and the value that
// ResetHiClassVariable clears are left as they are.
void CEventEnvironment::ResetVariable() {
    m_Container.Reset();
    for (auto& text : m_aszString) {
        text[0] = '\0';
    }
    ResetTimeCounter();
    ResetLocalVariable();
    ResetAxisData();
}

void CEventEnvironment::ResetLocalVariable() {
    for (int32_t n = EV_VAR_LOCAL_FIRST; n <= EV_VAR_LOCAL_LAST; ++n) {
        m_anVariable[n] = 0;
    }
}

// The 32-bit millisecond count wraps after about 49.7 days, so elapsed time has to be taken as an
// unsigned difference.
void CEventEnvironment::ResetTimeCounter() { m_uiTimeCounter = uiOSGetTimeMs32(); }

void CEventEnvironment::ResetAxisData() {
    m_eAxisLeader = -1;
    std::memset(m_auiAxisMember, 0, sizeof m_auiAxisMember);
}

// Calls add up: each one may replace the leader and can set one more member flag, but none clears
// a flag. ResetAxisData has to run before a new axis is put together, or the old members remain in
// it.
void CEventEnvironment::SetAxis(EForce leader, EForce member) {
    if (leader != -1) {
        m_eAxisLeader = leader;
    }
    if (member >= 0 && member < kForceNum) {
        m_auiAxisMember[member] = 1;
    }
}

void CEventEnvironment::GetAxisData(EForce& leader, int32_t* members) const {
    leader = static_cast<EForce>(m_eAxisLeader);
    if (members != nullptr) {
        // The caller's array needs room for all 40 forces, as every entry is written. A null array
        // asks for the leader alone.
        for (int32_t f = 0; f < kForceNum; ++f) {
            members[f] = static_cast<int32_t>(m_auiAxisMember[f]);
        }
    }
}

void CEventEnvironment::SetSit2EvLocalVariable() {
    const CEventSituation& situation = GetSituation();
    for (uint32_t w = CEventSituation::kWordValueFirst; w <= CEventSituation::kWordValueLast; ++w) {
        // Word 6 goes to variable 17 and word 14 to variable 25. These are copies, so a situation
        // set later shows in them only after another call, while variables 8-10 follow it at once.
        m_anVariable[EV_VAR_SIT_LOCAL_FIRST + w - CEventSituation::kWordValueFirst] = situation.nGetWord(w);
    }
}

int32_t CEventEnvironment::GetPersonIndex(int32_t code) const {
    if (code >= 0 && code < kPersonNum) {
        return code;
    }
    // Codes 1500-1525 map to variables 64-89, so 1503 reads variable 67. The value is returned as
    // stored and need not be a valid officer number.
    if (code >= kPersonNum && code < kPersonNum + kPersonBankCodes) {
        return GetVariable(static_cast<EEventScriptVariable>(EV_VAR_PERSON_BANK + code - kPersonNum));
    }
    if (code == kCodeUserSovereign) {
        const CForce* force = quorfunc::pGetUserForce();
        return force != nullptr ? force->eGetSovereign() : -1;
    }
    return -1;
}

int32_t CEventEnvironment::GetCityIndex(int32_t code) const {
    const int32_t found = nLookupBank(*this, {CCity::kCityNum, 117, EV_VAR_CITY_BANK}, code);
    if (found != -2) {
        return found;
    }
    if (code == kCodeUser) {
        const CForce* force = quorfunc::pGetUserForce();
        // The player's city is where the sovereign of the player's force is at the moment, so it
        // moves with that officer. Without a force or a valid sovereign the answer is -1.
        const CPerson* sovereign = force != nullptr ? pcPersonOf(force->eGetSovereign()) : nullptr;
        return sovereign != nullptr ? sovereign->eGetLocationCity() : -1;
    }
    return -1;
}

int32_t CEventEnvironment::GetForceIndex(int32_t code) const {
    const int32_t found = nLookupBank(*this, {kForceNum, 117, EV_VAR_FORCE_BANK}, code);
    if (found != -2) {
        return found;
    }
    if (code == kCodeUser) {
        const CForce* force = quorfunc::pGetUserForce();
        return force != nullptr ? force->eGetNumber() : -1;
    }
    if (code >= kCodeOfPerson) {
        // The rest of the code goes through GetPersonIndex, so officer variables and the player's
        // sovereign work here too. An unresolved officer comes back as -1, which pcPersonOf turns
        // into null.
        const CPerson* person = pcPersonOf(GetPersonIndex(code - kCodeOfPerson));
        return person != nullptr ? person->eGetForce() : -1;
    }
    return -1;
}

// Takes the same code layout as GetForceIndex, but 126 means the player's own district and an
// officer code gives the district in that officer's record.
int32_t CEventEnvironment::GetDistrictIndex(int32_t code) const {
    const int32_t found = nLookupBank(*this, {kForceNum, 117, EV_VAR_DISTRICT_BANK}, code);
    if (found != -2) {
        return found;
    }
    if (code == kCodeUser) {
        const CDistrict* district = quorfunc::pGetUserDistrict();
        return district != nullptr ? district->eGetNumber() : -1;
    }
    if (code >= kCodeOfPerson) {
        const CPerson* person = pcPersonOf(GetPersonIndex(code - kCodeOfPerson));
        return person != nullptr ? person->pGetRecord()->nGet<SPersonSaveData::kDistrict>() : -1;
    }
    return -1;
}

int32_t CEventEnvironment::GetItemIndex(int32_t code) const {
    // Items have more records, so their bank starts higher: 504 reads variable 119, and 300-501
    // give -1. There are no codes for the player or an officer.
    const int32_t found = nLookupBank(*this, {300, 502, EV_VAR_ITEM_BANK}, code);
    return found != -2 ? found : -1;
}

int32_t CEventEnvironment::GetKingdomIndex(int32_t code) const {
    // This bank starts at 118, one later than that of cities, so 126 is its last code (variable
    // 143) and does not stand for the player.
    const int32_t found = nLookupBank(*this, {43, 118, EV_VAR_KINGDOM_BANK}, code);
    return found != -2 ? found : -1;
}

int32_t CEventEnvironment::GetRankIndex(int32_t code) const {
    // As with kingdoms, codes 118-126 are the bank, here variables 126-134.
    const int32_t found = nLookupBank(*this, {82, 118, EV_VAR_RANK_BANK}, code);
    return found != -2 ? found : -1;
}

EPerson CEventEnvironment::GetElectedBushou(EElectedBushouCategory category, EElectedBushouType type) const {
    if (category < 0 || category >= ELECTED_BUSHOU_CATEGORY_NUM || type < 0 || type >= ELECTED_BUSHOU_TYPE_NUM) {
        return static_cast<EPerson>(-1);
    }
    // The table is laid out by category, three types to each: category 1, type 2 is entry 5, the
    // last.
    return static_cast<EPerson>(m_aeElected[static_cast<int32_t>(category) * static_cast<int32_t>(ELECTED_BUSHOU_TYPE_NUM) + type]);
}

CEventSituationHolder::~CEventSituationHolder() = default;

const uint8_t* CEventSituationHolder::psIsMatchSituation(const EventFileHeader::SEventTriggerHeader* record) const {
    if (record == nullptr) {
        return nullptr;
    }
    // The choice rests on the kind of the held situation alone; nothing in the record is compared.
    // SetSituation therefore has to come before this call.
    switch (m_Situation.eGetKind()) {
        case EVENT_TRIGGER_TURN_START:
        case EVENT_TRIGGER_GAME_CLEAR:
        case EVENT_TRIGGER_SETTLEMENT:
        case EVENT_TRIGGER_KIND_4:
        case EVENT_TRIGGER_DIRECT:
        case EVENT_TRIGGER_PRISONERS:
        case EVENT_TRIGGER_RANK:
        case EVENT_TRIGGER_EXPEDITION:
            // The result points into the caller's record and is valid only as long as that memory
            // is.
            return reinterpret_cast<const uint8_t*>(record) + EventFileHeader::kTriggerHeaderBytes;
        default:
            return nullptr;
    }
}
