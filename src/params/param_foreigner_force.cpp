// The foreign-force columns: name and reading, sovereign, districts, stocks, officers and treasures,
// the request placed with the force, the tribe's counter and friendship, the envoy's term, the
// sovereigns' affinity, the army in the field, territory, local officers, state, colour, validity and
// number; with the reference force and city.
#include "params/param_foreigner_force.h"

#include "gamedata/foreigner.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/kingdom.h"
#include "gamedata/record_table.h"
#include "params/param_order.h"
#include "params/param_text.h"
#include "rules/foreigner_util.h"
#include "rules/quorfunc.h"
#include "text/str_enum_text.h"

// Answers the columns of a foreign force, as a rule through an i_ method for the value and a str_
// method for the text, with less_ comparators where rows are ordered by a reading. Values are read
// at each call from the force's record and from the tribe, kingdom, officer, city or army reached
// through it. pcForce and pcCity are shared state that sets the viewpoint: friendship, affinity,
// state and the envoy's term depend on them, so they must be set before those columns are read or
// sorted.
CForce* SParamForeignerForce::pcForce = nullptr;
// The city from which the envoy's term is reckoned; while it is null, i_gaikou_cmd_term answers
// -1.
CCity* SParamForeignerForce::pcCity = nullptr;

LIST_TAB_PARAM* SParamForeignerForce::pUseDealingsTabs()
{
    // The dealings set goes first and the single related record second; the result is handed back
    // as it is.
    return pUseTabOverFirst(pGetTabSet(kTabSetDealings), pGetTabSet(kTabRecordRelated));
}

namespace {

// "%s軍": the kingdom's name followed by "army"; "全都市", the territory of foreign force 0.
constexpr char kForeignerKingdomFormat[] = "%s\x8c\x52";
constexpr char kForeignerAllCities[] = "\x91\x53\x93\x73\x8e\x73";
// The foreign force whose territory is every city.
constexpr int32_t kForeignerForceEverywhere = 0;
// The foreign-force states: requests possible, raid being prepared, raiding, no request possible.
constexpr int32_t kForeignerStateRequest = 0;
// Given to a force that is on the request list but whose IsEnableAttackRequest answers false.
constexpr int32_t kForeignerStatePreparing = 1;
// Outranks the other states, because i_state looks for a raiding army before anything else.
constexpr int32_t kForeignerStateRaiding = 2;
// Also the answer when no reference force is set, since there is then no request list to consult.
constexpr int32_t kForeignerStateNoRequest = 3;
// The size of the list i_state hands to nCalcRequestAttackFForce, and the limit when it reads the
// list back.
constexpr int32_t kForeignerRequestMax = 6;
// The number of army records i_state walks, 0 to 5.
constexpr int32_t kForeignerArmyNum = 6;

// An unchecked cast: the object must be a foreign force, and null stays null for the caller to
// test.
const CForeignerForce* pcForeignerForceOf(void* object)
{
    return static_cast<const CForeignerForce*>(object);
}

// Needs a force; i_name tests for null before it calls this.
int32_t nForeignerForceNumber(void* object)
{
    return static_cast<int32_t>(pcForeignerForceOf(object)->eGetNumber());
}

// Null stands both for no object and for a tribe number that does not resolve. The counter,
// friendship, territory and local-officer columns rest on this one test.
const CForeigner* pcForeignerTribeOf(void* object)
{
    if (object == nullptr) {
        return nullptr;
    }
    return pcBound(cGetForeignerElement()->pcGetForeigner(pcForeignerForceOf(object)->eGetForeigner()));
}

// Needs an object. The result can be null when the kingdom does not resolve or when it has no
// record, and i_kingdom turns both into -1.
const SKingdomSaveData* pKingdomRecordOf(void* object)
{
    const CKingdom* kingdom = cGetKingdomElement()->pcGetKingdom(pcForeignerForceOf(object)->eGetKingdom());
    return kingdom != nullptr ? kingdom->pGetRecord() : nullptr;
}

// Takes a stored officer number as it is; one that does not resolve comes back as null, which
// callers test.
const CPerson* pcForeignerPerson(EPerson p)
{
    return pcBound(cGetPersonElement()->pcGetPerson(p));
}

const CCity* pcForeignerCity(ECity c)
{
    return pcBound(cGetCityElement()->pcGetCity(c));
}

// Finds the army by the force's number through foreigner_util. The army columns start here, so a
// force with no army in the field and a missing object look the same to them.
const CForeignerGunzei* pcArmyInTheField(void* object)
{
    return object != nullptr ? foreigner_util::pcGetForeignerGunzei(pcForeignerForceOf(object)->eGetNumber()) : nullptr;
}

// Two steps can fail, no army or no city for it, and either one gives null.
const CCity* pcArmyCity(void* object)
{
    const CForeignerGunzei* army = pcArmyInTheField(object);
    return army != nullptr ? pcForeignerCity(army->eGetCity()) : nullptr;
}

// Reads the object at once, so it needs one. The comparators reach it through strForeignerRowRuby,
// which tests the object first.
const CForce* pcMissionClient(void* object)
{
    return pcBound(cGetForceElement()->pcGetForce(pcForeignerForceOf(object)->eGetMissionClient()));
}

// Like pcMissionClient, this needs an object; null means the stored city number does not resolve.
const CCity* pcMissionTarget(void* object)
{
    return pcForeignerCity(pcForeignerForceOf(object)->eGetMissionCity());
}

// The reading of a row's object through get; null (the empty reading) without an object or record.
template <class TRecord>
const char* strForeignerRowRuby(const CSelData* row, const TRecord* (*get)(void*))
{
    void* object = row->pGetData();
    // The object is tested here because getters such as pcMissionClient and pcMissionTarget do not
    // test it themselves.
    const TRecord* record = object != nullptr ? get(object) : nullptr;
    return record != nullptr ? record->strGetRuby() : nullptr;
}

const char* strForeignerText(const char* text)
{
    // A null text is replaced by an empty one before it reaches strWord.
    return param_text::strWord(text != nullptr ? text : "");
}

int32_t nForeignerNumberOrNone(bool found, int32_t number)
{
    // The number argument is evaluated before the call, even when found is false, so callers must
    // guard their own dereference and pass a filler. With found false and a filler of 0 the result
    // is -1, which keeps "none" apart from record 0.
    return found ? number : -1;
}

}  // namespace

// ---- name and reading (columns 0 and 1): the kingdom's, ordered by the reading ----

const char* SParamForeignerForce::str_name(void* object)
{
    return object != nullptr ? strForeignerText(pcForeignerForceOf(object)->strGetName()) : kParamEmptyText;
}
int32_t SParamForeignerForce::i_name(void* object)
{
    // The value is the force's number; the order of the column comes from less_name instead.
    return object != nullptr ? nForeignerForceNumber(object) : SParam::i_none(object);
}
int32_t SParamForeignerForce::less_name(const CSelData* a, const CSelData* b)
{
    // Either row may lack an object, so each side is tested on its own and a missing one is passed
    // on as null.
    void* fa = a->pGetData();
    void* fb = b->pGetData();
    return param_order::nReading(fa != nullptr ? pcForeignerForceOf(fa)->strGetRuby() : nullptr,
                                 fb != nullptr ? pcForeignerForceOf(fb)->strGetRuby() : nullptr);
}

const char* SParamForeignerForce::str_rubi(void* object)
{
    return object != nullptr ? strForeignerText(pcForeignerForceOf(object)->strGetRuby()) : kParamEmptyText;
}
int32_t SParamForeignerForce::i_rubi(void* object)
{
    // Name and reading describe the same force, so they share one value.
    return i_name(object);
}

// ---- the sovereign (column 2), by the full-name reading ----

namespace {

const CPerson* pcForeignerSovereignOf(void* object)
{
    // Null when there is no force or its sovereign's number does not resolve; the text, value and
    // comparator all depend on this.
    return object != nullptr ? pcForeignerPerson(pcForeignerForceOf(object)->eGetSovereign()) : nullptr;
}

const char* strForeignerSovereignRuby(const CSelData* row)
{
    const CPerson* sovereign = pcForeignerSovereignOf(row->pGetData());
    // The key is the full-name reading, not the full name that the column shows.
    return sovereign != nullptr ? sovereign->strGetFullNameRuby() : nullptr;
}

}  // namespace

const char* SParamForeignerForce::str_sovereign(void* object)
{
    const CPerson* sovereign = pcForeignerSovereignOf(object);
    return sovereign != nullptr ? sovereign->strGetFullName() : kParamEmptyText;
}
int32_t SParamForeignerForce::i_sovereign(void* object)
{
    const CPerson* sovereign = pcForeignerSovereignOf(object);
    // The second test protects the dereference, since both arguments are evaluated whether or not
    // there is a sovereign.
    return nForeignerNumberOrNone(sovereign != nullptr, sovereign != nullptr ? sovereign->eGetNumber() : 0);
}
int32_t SParamForeignerForce::less_sovereign(const CSelData* a, const CSelData* b)
{
    return param_order::nReading(strForeignerSovereignRuby(a), strForeignerSovereignRuby(b));
}

// ---- districts, stocks, officers, treasures (columns 3 to 7) ----

const char* SParamForeignerForce::str_foreigner_district(void* object)
{
    return SParam::ParamStr(i_foreigner_district(object), 0);
}
int32_t SParamForeignerForce::i_foreigner_district(void* object)
{
    // Read straight from the force, so the object must be given, unlike in the gold and food
    // columns below.
    return pcForeignerForceOf(object)->nGetManagingDistrictNum();
}

const char* SParamForeignerForce::str_money(void* object)
{
    return SParam::ParamStr(i_money(object), 0);
}
int32_t SParamForeignerForce::i_money(void* object)
{
    // Without a force the value is -1, and str_money prints it as a number rather than leaving the
    // text blank.
    return object != nullptr ? pcForeignerForceOf(object)->nGetGoldTotal() : -1;
}

const char* SParamForeignerForce::str_food(void* object)
{
    return SParam::ParamStr(i_food(object), 0);
}
int32_t SParamForeignerForce::i_food(void* object)
{
    // Same rule as for gold: -1 for no force, whereas a force without food can answer 0.
    return object != nullptr ? pcForeignerForceOf(object)->nGetFoodTotal() : -1;
}

const char* SParamForeignerForce::str_personnum(void* object)
{
    return SParam::ParamStr(i_personnum(object), 0);
}
int32_t SParamForeignerForce::i_personnum(void* object)
{
    return pcForeignerForceOf(object)->CalcTotalPersonNum();
}

const char* SParamForeignerForce::str_item_num(void* object)
{
    return SParam::ParamStr(i_item_num(object), 0);
}
// The treasures whose owners serve this foreign force on active duty.
int32_t SParamForeignerForce::i_item_num(void* object)
{
    // Taken once before the walk; each owner's foreign force is compared with it.
    const EForeignerForce number = pcForeignerForceOf(object)->eGetNumber();
    int32_t count = 0;
    for (int32_t i = 0; i < CItem::kItemNum; ++i) {
        const CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(i)));
        // An item that does not resolve, or whose owner number does not, leaves the owner null and
        // is passed over.
        const CPerson* owner = item != nullptr ? pcForeignerPerson(item->eGetOwner()) : nullptr;
        // The walk is over items, not officers, so an officer of this force who owns three
        // treasures adds three. One who is not on active duty adds none.
        if (owner != nullptr && owner->eGetForeignerForce() == number && owner->IsGeneki()) {
            ++count;
        }
    }
    return count;
}

// ---- the request placed with the force (columns 8 and 9) ----

const char* SParamForeignerForce::str_missionclient(void* object)
{
    const CForce* client = pcMissionClient(object);
    // Blank when no client force resolves, which is how a force without a request appears.
    return client != nullptr ? strForeignerText(client->strGetName()) : kParamEmptyText;
}
int32_t SParamForeignerForce::i_missionclient(void* object)
{
    const CForce* client = pcMissionClient(object);
    // The number is that of the client force, not of the foreign force in the row.
    return nForeignerNumberOrNone(client != nullptr, client != nullptr ? client->eGetNumber() : 0);
}
int32_t SParamForeignerForce::less_missionclient_acend(const CSelData* a, const CSelData* b)
{
    // The key is the client's reading; rows without a client pass null.
    return param_order::nReading(strForeignerRowRuby(a, &pcMissionClient),
                                 strForeignerRowRuby(b, &pcMissionClient));
}
int32_t SParamForeignerForce::less_missionclient_decend(const CSelData* a, const CSelData* b)
{
    // Uses the same keys as the ascending comparator, handed to nReadingDesc in the same order a,
    // b. Swapping the arguments as well would turn the order round again.
    return param_order::nReadingDesc(strForeignerRowRuby(a, &pcMissionClient),
                                     strForeignerRowRuby(b, &pcMissionClient));
}

const char* SParamForeignerForce::str_missiontarget(void* object)
{
    const CCity* city = pcMissionTarget(object);
    return city != nullptr ? param_text::strFormatted("%s", city->strGetName()) : kParamEmptyText;
}
int32_t SParamForeignerForce::i_missiontarget(void* object)
{
    const CCity* city = pcMissionTarget(object);
    // The value is the target city's number, or -1 when no city is set or it does not resolve.
    return nForeignerNumberOrNone(city != nullptr, city != nullptr ? city->eGetNumber() : 0);
}
int32_t SParamForeignerForce::less_missiontarget_acend(const CSelData* a, const CSelData* b)
{
    // Ordered by the city's reading; strForeignerRowRuby covers rows without an object or target.
    return param_order::nReading(strForeignerRowRuby(a, &pcMissionTarget),
                                 strForeignerRowRuby(b, &pcMissionTarget));
}
int32_t SParamForeignerForce::less_missiontarget_decend(const CSelData* a, const CSelData* b)
{
    return param_order::nReadingDesc(strForeignerRowRuby(a, &pcMissionTarget),
                                     strForeignerRowRuby(b, &pcMissionTarget));
}

// ---- the tribe's counter and friendship (columns 10 and 11) ----

const char* SParamForeignerForce::str_counter(void* object)
{
    return SParam::ParamStr(i_counter(object), 0);
}
int32_t SParamForeignerForce::i_counter(void* object)
{
    const CForeigner* tribe = pcForeignerTribeOf(object);
    // The counter belongs to the tribe, so it is reached through the tribe and not kept in the
    // force's own record.
    return tribe != nullptr ? tribe->nGetCounter() : -1;
}

// The empty text for a force whose tribe does not resolve; else the value, -1 without a force to look
// from.
const char* SParamForeignerForce::str_friendship(void* object)
{
    return pcForeignerTribeOf(object) != nullptr ? SParam::ParamStr(i_friendship(object), 0) : kParamEmptyText;
}
// The tribe's friendship for the reference force, else for the player's force; -1 without either, and
// for a force whose tribe does not resolve.
int32_t SParamForeignerForce::i_friendship(void* object)
{
    // Friendship falls back to the player's force when no reference force is set. Affinity and
    // state have no such fallback.
    const CForce* force = pcForce != nullptr ? pcForce : quorfunc::pGetUserForce();
    const CForeigner* tribe = pcForeignerTribeOf(object);
    if (force == nullptr || tribe == nullptr) {
        return -1;
    }
    // The tribe keeps a friendship value per force, looked up by the force's number.
    return tribe->nGetFriendship(force->eGetNumber());
}

// ---- the kingdom label (column 12) ----

const char* SParamForeignerForce::str_kingdom(void* object)
{
    if (object == nullptr) {
        return kParamEmptyText;
    }
    // The label is built from the force's own name, while i_kingdom goes through the kingdom
    // record. The text can therefore be shown while the value is -1.
    return param_text::strFormatted(kForeignerKingdomFormat, pcForeignerForceOf(object)->strGetName());
}
int32_t SParamForeignerForce::i_kingdom(void* object)
{
    const SKingdomSaveData* kingdom = object != nullptr ? pKingdomRecordOf(object) : nullptr;
    return kingdom != nullptr ? kingdom->nGet<SKingdomSaveData::kNumber>() : -1;
}

// ---- the envoy's term and the sovereigns' affinity (columns 13 and 14) ----

const char* SParamForeignerForce::str_gaikou_cmd_term(void* object)
{
    return SParam::ParamStr(i_gaikou_cmd_term(object), 0);
}
// The turns an envoy from the reference city needs to reach the foreign force; -1 without that city.
int32_t SParamForeignerForce::i_gaikou_cmd_term(void* object)
{
    // Both ends of the journey are needed, the foreign force and the reference city.
    if (object == nullptr || pcCity == nullptr) {
        return -1;
    }
    return pcForeignerForceOf(object)->nCalcGaikouMoveTerm(pcCity->eGetNumber());
}

const char* SParamForeignerForce::str_affinity(void* object)
{
    const int32_t affinity = i_affinity(object);
    // Only -1 gives a blank; an affinity of 0 is a real value and is turned into its word.
    return affinity != -1 ? param_text::strWord(str::strGetAffiny(affinity)) : kParamEmptyText;
}
int32_t SParamForeignerForce::i_affinity(void* object)
{
    if (object == nullptr || pcForce == nullptr) {
        return -1;
    }
    // Affinity is worked out between the two sovereigns, so it follows the rulers and not the
    // forces.
    return quorfunc::CalcAffinity(pcForeignerForceOf(object)->eGetSovereign(), pcForce->eGetSovereign());
}

// ---- the army in the field (columns 15 to 18) ----

const char* SParamForeignerForce::str_gunzei(void* object)
{
    const CForeignerGunzei* army = pcArmyInTheField(object);
    // Blank while the force has no army in the field.
    return army != nullptr ? strForeignerText(army->strGetName()) : kParamEmptyText;
}
int32_t SParamForeignerForce::i_gunzei(void* object)
{
    const CForeignerGunzei* army = pcArmyInTheField(object);
    // The value is the army's number, not that of the force it belongs to.
    return nForeignerNumberOrNone(army != nullptr, army != nullptr ? army->eGetNumber() : 0);
}

const char* SParamForeignerForce::str_gunzei_shozai(void* object)
{
    const CCity* city = pcArmyCity(object);
    return city != nullptr ? city->strGetName() : kParamEmptyText;
}
int32_t SParamForeignerForce::i_gunzei_shozai(void* object)
{
    const CCity* city = pcArmyCity(object);
    // The number of the city the army is at, with -1 for no army as well as for no city.
    return nForeignerNumberOrNone(city != nullptr, city != nullptr ? city->eGetNumber() : 0);
}
int32_t SParamForeignerForce::less_gunzei_shozai_acend(const CSelData* a, const CSelData* b)
{
    // Sorts by the reading of the army's city; a force without an army has a null key.
    return param_order::nReading(strForeignerRowRuby(a, &pcArmyCity),
                                 strForeignerRowRuby(b, &pcArmyCity));
}
int32_t SParamForeignerForce::less_gunzei_shozai_decend(const CSelData* a, const CSelData* b)
{
    return param_order::nReadingDesc(strForeignerRowRuby(a, &pcArmyCity),
                                     strForeignerRowRuby(b, &pcArmyCity));
}

const char* SParamForeignerForce::str_gunzei_soldier(void* object)
{
    const int32_t soldier = i_gunzei_soldier(object);
    // The test is on the army and not on the value, so an army with 0 soldiers prints "0" while a
    // force without an army shows a blank.
    return pcArmyInTheField(object) != nullptr ? SParam::ParamStr(soldier, 0) : kParamEmptyText;
}
int32_t SParamForeignerForce::i_gunzei_soldier(void* object)
{
    const CForeignerGunzei* army = pcArmyInTheField(object);
    return army != nullptr ? army->nGetSoldier() : -1;
}

const char* SParamForeignerForce::str_gunzei_butai(void* object)
{
    const int32_t units = i_gunzei_butai(object);
    // Blank for want of an army, as with the soldiers; a unit count of 0 is still printed.
    return pcArmyInTheField(object) != nullptr ? SParam::ParamStr(units, 0) : kParamEmptyText;
}
int32_t SParamForeignerForce::i_gunzei_butai(void* object)
{
    const CForeignerGunzei* army = pcArmyInTheField(object);
    return army != nullptr ? army->CalcButaiNum() : -1;
}

// ---- territory and local officers (columns 19 and 21), colour (20) ----

// The names of the tribe's cities, one space apart; "全都市" for foreign force 0. Only names that fit
// whole go in.
const char* SParamForeignerForce::str_territory(void* object)
{
    const CForeigner* tribe = pcForeignerTribeOf(object);
    if (tribe == nullptr) {
        return kParamEmptyText;
    }
    // Comes after the tribe test, so force 0 also shows a blank if its tribe does not resolve.
    if (nForeignerForceNumber(object) == kForeignerForceEverywhere) {
        return kForeignerAllCities;
    }
    char* text = param_text::pszJoinBuffer();
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* city = pcForeignerCity(static_cast<ECity>(c));
        // The city must resolve because its name is read next. i_territory counts on IsCity alone
        // and has no such need.
        if (city != nullptr && tribe->IsCity(static_cast<ECity>(c))) {
            param_text::AppendWholeWithSpace(text, city->strGetName());
        }
    }
    // Each name is appended with a space after it, so the joined text ends in one too many: "A B "
    // becomes "A B".
    return param_text::strDropLastSpace(text);
}
int32_t SParamForeignerForce::i_territory(void* object)
{
    const CForeigner* tribe = pcForeignerTribeOf(object);
    int32_t count = 0;
    // The tribe is tested in the loop condition, so without a tribe the loop does not start and
    // the count is 0, not -1. Force 0 gets no special case here: its value is what IsCity yields.
    for (int32_t c = 0; tribe != nullptr && c < CCity::kCityNum; ++c) {
        count += tribe->IsCity(static_cast<ECity>(c)) ? 1 : 0;
    }
    return count;
}

const char* SParamForeignerForce::str_force_color(void* object)
{
    return SParam::ParamStr(i_force_color(object), 0);
}
int32_t SParamForeignerForce::i_force_color(void* object)
{
    // Gives the colour as the force holds it; the force must be given.
    return pcForeignerForceOf(object)->nGetColor();
}

// The full names of the valid officers of the tribe's local-officer slots, one space apart; only names
// that fit whole go in.
const char* SParamForeignerForce::str_local_person(void* object)
{
    const CForeigner* tribe = pcForeignerTribeOf(object);
    if (tribe == nullptr) {
        return kParamEmptyText;
    }
    char* text = param_text::pszJoinBuffer();
    for (uint32_t slot = 0; slot < SForeignerSaveData::kLocalPersonNum; ++slot) {
        // A slot may hold a number that is no officer; the lookup then gives null and the slot is
        // skipped.
        const CPerson* person = pcForeignerPerson(tribe->eGetLocalPerson(slot));
        if (person != nullptr && person->IsDataValid()) {
            param_text::AppendWholeWithSpace(text, person->strGetFullName());
        }
    }
    return param_text::strDropLastSpace(text);
}
// The slots that hold an officer number, looked up or not.
int32_t SParamForeignerForce::i_local_person(void* object)
{
    const CForeigner* tribe = pcForeignerTribeOf(object);
    int32_t count = 0;
    for (uint32_t slot = 0; tribe != nullptr && slot < SForeignerSaveData::kLocalPersonNum; ++slot) {
        const int32_t person = tribe->eGetLocalPerson(slot);
        // Tests the range of the number and not the officer's record. With three slots filled and
        // one of the officers not valid, the value is 3 while str_local_person lists two names.
        count += person >= 0 && person < CPerson::kPersonNum ? 1 : 0;
    }
    return count;
}

// ---- the state (column 22): raiding, else as the reference force's request list has it ----

const char* SParamForeignerForce::str_state(void* object)
{
    return param_text::strWord(str::strGetForeignerState(i_state(object)));
}
int32_t SParamForeignerForce::i_state(void* object)
{
    const CForeignerForce* force = pcForeignerForceOf(object);
    // Raiding is looked for first and does not depend on the reference force.
    for (int32_t g = 0; g < kForeignerArmyNum; ++g) {
        const CForeignerGunzei* army =
            pcBound(cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(g)));
        // A record whose leader is -1 is passed over even if it names this force, so such a record
        // does not make the force count as raiding.
        if (army != nullptr && army->eGetLeader() != -1 && army->eGetForeignerForce() == force->eGetNumber()) {
            return kForeignerStateRaiding;
        }
    }
    if (pcForce == nullptr) {
        return kForeignerStateNoRequest;
    }
    // The list starts as zeros, which would read as force number 0, so the entries beyond the
    // returned count must not be looked at.
    EForeignerForce listed[kForeignerRequestMax] = {};
    const int32_t count = foreigner_util::nCalcRequestAttackFForce(pcForce->eGetNumber(), listed);
    for (int32_t i = 0; i < count && i < kForeignerRequestMax; ++i) {
        // Compares addresses, so the object must be the very record the element table hands out; a
        // copy with the same number would not match.
        if (cGetForeignerForceElement()->pcGetForeignerForce(listed[i]) == force) {
            // Being listed is not enough for a request: the force itself must also allow it,
            // otherwise it counts as preparing.
            return force->IsEnableAttackRequest() ? kForeignerStateRequest : kForeignerStatePreparing;
        }
    }
    // Reached when the reference force's list does not contain this force.
    return kForeignerStateNoRequest;
}

// ---- validity and number (columns 23 and 24) ----

const char* SParamForeignerForce::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamForeignerForce::i_valid(void* object)
{
    // Made 1 or 0 because str_valid passes the value on to strExist.
    return pcForeignerForceOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamForeignerForce::str_index(void* object)
{
    return SParam::ParamStr(i_index(object), 0);
}
int32_t SParamForeignerForce::i_index(void* object)
{
    // For a given force this equals i_name, but here the object must not be null.
    return nForeignerForceNumber(object);
}
