// The traveller's services: which one he brings to his city, whether it can be given now, and the
// giving with its speeches, blinks, sounds and effects.
#include <algorithm>
#include <cstdint>

#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/technology.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_mibun.h"
#include "rules/realm_lookup.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/turn_realm_report.h"
#include "strategy/turn/turn_traveler_visit.h"
#include "text/msg_args.h"
#include "text/still_mes.h"

namespace traveler_visit_event {

// These numbers match the entries of traveler_visit::kTravelers. eGetTravelerEventType switches on
// them, so an officer with another number brings no service even when he stands in a city.
constexpr int32_t kTraveler1300 = 1300;
constexpr int32_t kTraveler1301 = 1301;
constexpr int32_t kTraveler1306 = 1306;
// The draws that choose between an item and a technology, and between the life services.
constexpr int32_t kItemChance1300 = 35;
constexpr int32_t kItemChance1301 = 30;
// Traveller 1306 splits a single draw of 0..99 into three bands: 0..49 foretells, 50..74 gives an
// item, 75..99 teaches a technology.
constexpr int32_t kForetellBelow1306 = 50;
constexpr int32_t kTechnologyFrom1306 = 75;
// How near his death an officer must be for each life service, in years.
constexpr int32_t kProlongYears = 2;
// Both windows are inclusive and reach back without limit: in year 200 a window of 10 takes death
// years up to 210, those already past among them.
constexpr int32_t kForetellYears = 10;
// The years a life is prolonged by (plus a draw of 0..2), and the death-year field's range.
constexpr int32_t kProlongBase = 5;
// Passed to RandI as its inclusive upper bound, so a life gains 5, 6 or 7 years.
constexpr int32_t kProlongDraw = 2;
constexpr int32_t kDeathYearMin = -300;
constexpr int32_t kDeathYearMax = 353;
constexpr int32_t kHealthWounded = 1;
constexpr int32_t kHealthIll = 2;
constexpr int32_t kTechnologyLevelMax = 5;

constexpr int32_t kSoundService = 22;
constexpr int32_t kBlinkKind = 3;
// The still window kind of the items' pictures.
constexpr int32_t kStillKindItem = 2;
constexpr uint32_t kMsgCureSpeech = 10069;
constexpr uint32_t kMsgCureNarration = 10070;
constexpr uint32_t kMsgHealSpeech = 10071;
constexpr uint32_t kMsgHealNarration = 10072;
constexpr uint32_t kMsgForetellSpeech = 10073;
constexpr uint32_t kMsgProlongSpeech = 10074;
constexpr uint32_t kMsgProlongNarration = 10075;
constexpr uint32_t kMsgRepairSpeech = 10076;
constexpr uint32_t kMsgRepairNarration = 10077;
constexpr uint32_t kMsgItemSpeech = 10078;
constexpr uint32_t kMsgItemStill = 10079;
constexpr uint32_t kMsgTechnologySpeech = 10080;
constexpr uint32_t kMsgTechnologyNarration = 10081;

// Both life services depend on this: eGetTravelerEventType asks it before prolonging,
// bTaravelerEventExecutable before foretelling. Foretell and Prolong themselves do not ask again.
bool IsLifespanOn() {
    return g_GameData.pGetGameBlock()->nGet<SGameBlock::kLifespan>() != SGameBlock::kLifespanNoDeath;
}

// Only these two health values count. Cure writes 0, which takes the officer out of the patients.
bool IsUnwell(const CPerson& person) {
    const int32_t health = person.nGetHealth();
    return health == kHealthWounded || health == kHealthIll;
}

// The city's serving officers who are wounded or ill, in list order, into out; their count.
int32_t nGatherPatients(const CCity& city, CPerson* (&out)[CCity::kStayerMax]) {
    int32_t n = 0;
    const int32_t stayers = city.nGetStayerNum(CCity::STAYERS_GENEKI);
    // The second bound keeps the writes inside out, which holds kStayerMax entries.
    for (int32_t i = 0; i < stayers && n < CCity::kStayerMax; ++i) {
        CPerson* person = pcValid(city.pcGetStayer(CCity::STAYERS_GENEKI, i));
        if (person != nullptr && IsUnwell(*person)) {
            out[n++] = person;
        }
    }
    return n;
}

// The same test as nGatherPatients, stopping at the first hit. The two must stay alike: if this
// one accepted an officer the other rejects, the cure would be chosen and offered, and then find
// nobody.
bool HasPatient(const CCity& city) {
    const int32_t stayers = city.nGetStayerNum(CCity::STAYERS_GENEKI);
    for (int32_t i = 0; i < stayers; ++i) {
        const CPerson* person = pcValid(city.pcGetStayer(CCity::STAYERS_GENEKI, i));
        if (person != nullptr && IsUnwell(*person)) {
            return true;
        }
    }
    return false;
}

// A present defence (above 0) below the integer half of its maximum.
bool IsRun(int32_t value, int32_t max) { return value > 0 && value < max / 2; }

// Any gate of either set, either barrier or either formation defence run down.
bool IsDefenceRunDown(const CCity& city) {
    // Both gate sets are measured against one maximum. With a maximum of 301 the half is 150: a
    // gate at 149 is run down, while one at 150 or at 0 is not.
    const int32_t gateMax = city.CalcMaxGateDef();
    for (uint32_t n = 0; n < CCity::kGateNum; ++n) {
        if (IsRun(city.nGetGateDefense(n), gateMax) || IsRun(city.nGetGateDefense2(n), gateMax)) {
            return true;
        }
    }
    const int32_t barrierMax = city.CalcMaxBarrierDef();
    const int32_t formationMax = city.CalcMaxHeihouJinDef();
    return IsRun(city.nGetBarrierDefense(), barrierMax) || IsRun(city.nGetBarrierDefense2(), barrierMax) ||
           IsRun(city.nGetHeihouJinDef(), formationMax) || IsRun(city.nGetHeihouJinDef2(), formationMax);
}

// What a service shows and who it concerns: the traveller, the player's ruler and the city.
struct SServiceScene {
    // The pointers are borrowed and none is null: ExecuteTravelerEvent checks the city and the
    // ruler before it fills the scene, and a city is found only for a traveller that exists. The
    // services use them without further checks.
    CPerson* pTraveler;
    CPerson* pRuler;
    CCity* pCity;
};

// The message with the traveller as officer 0, the second officer (when there is one) as officer 1
// and the city.
CMsgArgs ServiceArgs(uint32_t message, const CPerson* traveller, const CPerson* second, const CCity* city) {
    CMsgArgs args(message);
    // The numbering runs separately for each kind of record, so officer 0 and city 0 do not
    // displace each other. Callers add an item or a technology as number 0 in the same way.
    args.SetBase(0, traveller);
    if (second != nullptr) {
        args.SetBase(1, second);
    }
    args.SetBase(0, city);
    return args;
}

void Blink(const CCity& city) {
    // Without a force map the blink is left out and the service goes on.
    if (CForceMap* map = pGetForceMap()) {
        map->BlinkCity(city.eGetNumber(), kBlinkKind, 1);
    }
}

// The traveller's speech to the ruler, the blink, the sound and the narration that the services to
// the city and its officers share; the officer served (null for none) is officer 2 of the speech and
// officer 1 of the narration.
void ShowService(const SServiceScene& s, uint32_t speech, uint32_t narration, const CPerson* patient) {
    CMsgArgs said = ServiceArgs(speech, s.pTraveler, s.pRuler, s.pCity);
    if (patient != nullptr) {
        said.SetBase(2, patient);
    }
    turn_realm::Speak(s.pTraveler, said);
    Blink(*s.pCity);
    turn_realm::PlaySE(kSoundService);
    // With a null patient ServiceArgs leaves officer 1 unset, so the healing and repair narrations
    // have only the traveller and the city to name.
    turn_realm::Narrate(ServiceArgs(narration, s.pTraveler, patient, s.pCity));
}

bool Cure(const SServiceScene& s) {
    CPerson* patients[CCity::kStayerMax];
    const int32_t n = nGatherPatients(*s.pCity, patients);
    // The return has to come before the draw, whose upper bound n - 1 would be -1 for an empty
    // list.
    if (n == 0) {
        return false;
    }
    CPerson* patient = patients[quorfunc::RandI(n - 1, s.pTraveler->eGetNumber(), 0, 0, 0)];
    ShowService(s, kMsgCureSpeech, kMsgCureNarration, patient);
    // The record changes only after the speech and the narration, so the officer is still unwell
    // while they are shown.
    patient->SetHealth(0);
    return true;
}

bool Heal(const SServiceScene& s) {
    ShowService(s, kMsgHealSpeech, kMsgHealNarration, nullptr);
    // What does not fit under the ceiling stays wounded.
    const int64_t all = int64_t{s.pCity->nGetSoldier()} + s.pCity->nGetWoundSoldier();
    // Both setters work from the total taken beforehand, so the first cannot disturb the second.
    // If the ceiling were 100, 80 soldiers and 30 wounded would become 100 and 10. The sum is
    // 64-bit so that it cannot overflow.
    s.pCity->SetSoldier(static_cast<int32_t>(std::min<int64_t>(CCity::kSoldierMax, all)));
    s.pCity->SetWoundSoldier(static_cast<int32_t>(std::max<int64_t>(0, all - CCity::kSoldierMax)));
    return true;
}

// Changes no record and shows neither blink nor narration, yet it counts as a service given and so
// starts the pause.
bool Foretell(const SServiceScene& s) {
    const CPerson* person = pGetJumyouPerson(s.pTraveler, s.pCity, kForetellYears, 0);
    if (person == nullptr) {
        return false;
    }
    CMsgArgs said = ServiceArgs(kMsgForetellSpeech, s.pTraveler, s.pRuler, s.pCity);
    said.SetBase(2, person);
    // The same figure that pGetJumyouPerson compared with its limit, so the year told lies within
    // the window.
    said.SetNum(0, person->CalcDeathYear());
    turn_realm::Speak(s.pTraveler, said);
    return true;
}

bool Prolong(const SServiceScene& s) {
    CPerson* person = pGetJumyouPerson(s.pTraveler, s.pCity, kProlongYears, 0);
    if (person == nullptr) {
        return false;
    }
    ShowService(s, kMsgProlongSpeech, kMsgProlongNarration, person);
    const int32_t years = kProlongBase + quorfunc::RandI(kProlongDraw, s.pTraveler->eGetNumber(), 0, 0, 0);
    // The years go onto the stored base year, although the officer was picked by CalcDeathYear.
    // Adding them to the calculated year would write any difference between the two into the
    // record. The result is held to the field's range: 350 + 7 is stored as 353.
    person->pGetRecord()->SetMinMax<SPersonSaveData::kDeathYear, kDeathYearMin, kDeathYearMax>(
        person->nGetDeathYearBase() + years);
    return true;
}

bool Repair(const SServiceScene& s) {
    ShowService(s, kMsgRepairSpeech, kMsgRepairNarration, nullptr);
    s.pCity->RecoverAllDefence();
    return true;
}

bool GiveItem(const SServiceScene& s, const CForce& force) {
    // The 0 asks for the full sorted choice, where bTaravelerEventExecutable only tested that
    // something exists. Each search makes its own special roll, so the result is checked again
    // here.
    CItem* item = pGetJuyoItem(s.pTraveler, s.pCity, 0);
    if (item == nullptr) {
        return false;
    }
    CMsgArgs said = ServiceArgs(kMsgItemSpeech, s.pTraveler, s.pRuler, s.pCity);
    said.SetBase(0, item);
    turn_realm::Speak(s.pTraveler, said);
    turn_realm::PlaySE(kSoundService);
    CMsgArgs shown = ServiceArgs(kMsgItemStill, s.pTraveler, s.pRuler, s.pCity);
    shown.SetBase(0, item);
    StillMes(kStillKindItem, item->nGetStill(), CreateMessage(shown), 1, 0);
    // The item goes to the force, with -1 in place of an officer.
    quorfunc::ChangeItemLocation(item->eGetNumber(), force.eGetNumber(), static_cast<EPerson>(-1), 0);
    return true;
}

bool TeachTechnology(const SServiceScene& s, CForce& force) {
    const CTechnology* tech = pGetJuyoTechnology(s.pTraveler, s.pCity, 0);
    if (tech == nullptr) {
        return false;
    }
    CMsgArgs said = ServiceArgs(kMsgTechnologySpeech, s.pTraveler, s.pRuler, s.pCity);
    said.SetBase(0, tech);
    turn_realm::Speak(s.pTraveler, said);
    turn_realm::PlaySE(kSoundService);
    CMsgArgs told = ServiceArgs(kMsgTechnologyNarration, s.pTraveler, s.pRuler, s.pCity);
    told.SetBase(0, tech);
    turn_realm::Narrate(told);
    const int32_t t = tech->eGetIndex();
    // IsTeachable lets through only levels below both the force's maximum and half of it plus 1:
    // with a maximum of 5, levels 0 to 2, so a lesson leads to 3 at most. The cap guards the write
    // itself.
    force.SetTechnologyLevel(t, std::min(kTechnologyLevelMax, force.nGetTechnologyLevelBase(t) + 1));
    return true;
}

}  // namespace traveler_visit_event

CCity* traveler_visit::pcGetTravelerCity(const CPerson* traveller) {
    // A city returned here implies a traveller that is not null. The functions below rely on this
    // and test only the city.
    return traveller != nullptr ? realm_lookup::pcBoundCity(traveller->eGetLocationCity()) : nullptr;
}

eTravelerEventType eGetTravelerEventType(CPerson* traveller) {
    using namespace traveler_visit_event;
    const CCity* city = traveler_visit::pcGetTravelerCity(traveller);
    if (city == nullptr) {
        return TRAVELER_EVENT_NONE;
    }
    const int32_t who = traveller->eGetNumber();
    switch (who) {
    case kTraveler1300:
        // Needs come before gifts: patients first, then wounded soldiers, and the draw is made
        // only when there are neither.
        if (HasPatient(*city)) {
            return TRAVELER_EVENT_CURE;
        }
        if (city->nGetWoundSoldier() > 0) {
            return TRAVELER_EVENT_HEAL;
        }
        return quorfunc::RandI(99, who, 0, 0, 0) < kItemChance1300 ? TRAVELER_EVENT_ITEM : TRAVELER_EVENT_TECHNOLOGY;
    case kTraveler1301:
        if (IsDefenceRunDown(*city)) {
            return TRAVELER_EVENT_REPAIR;
        }
        return quorfunc::RandI(99, who, 0, 0, 0) < kItemChance1301 ? TRAVELER_EVENT_ITEM : TRAVELER_EVENT_TECHNOLOGY;
    case kTraveler1306: {
        // The 1 stops the search at the first officer found, since only his existence matters
        // here. Prolong searches again with 0 to draw one of them.
        if (IsLifespanOn() && pGetJumyouPerson(traveller, city, kProlongYears, 1) != nullptr) {
            return TRAVELER_EVENT_PROLONG;
        }
        const int32_t r = quorfunc::RandI(99, who, 0, 0, 0);
        if (r < kForetellBelow1306) {
            return TRAVELER_EVENT_FORETELL;
        }
        return r >= kTechnologyFrom1306 ? TRAVELER_EVENT_TECHNOLOGY : TRAVELER_EVENT_ITEM;
    }
    default:
        return TRAVELER_EVENT_NONE;
    }
}

bool bTaravelerEventExecutable(eTravelerEventType type, CPerson* traveller) {
    using namespace traveler_visit_event;
    const CCity* city = traveler_visit::pcGetTravelerCity(traveller);
    if (city == nullptr) {
        return false;
    }
    switch (type) {
    case TRAVELER_EVENT_FORETELL:
        return IsLifespanOn() && pGetJumyouPerson(traveller, city, kForetellYears, 1) != nullptr;
    case TRAVELER_EVENT_ITEM:
        // An item is offered only where a technology could be taught too.
        return pGetJuyoItem(traveller, city, 1) != nullptr && pGetJuyoTechnology(traveller, city, 1) != nullptr;
    case TRAVELER_EVENT_TECHNOLOGY:
        return pGetJuyoTechnology(traveller, city, 1) != nullptr;
    // These four were chosen by eGetTravelerEventType because the need was there, so the need is
    // not tested again. The type passed in should come from that function for the same traveller.
    case TRAVELER_EVENT_CURE:
    case TRAVELER_EVENT_HEAL:
    case TRAVELER_EVENT_PROLONG:
    case TRAVELER_EVENT_REPAIR:
        return true;
    default:
        return false;
    }
}

void ExecuteTravelerEvent(eTravelerEventType type, CPerson* traveller) {
    using namespace traveler_visit_event;
    CCity* city = traveler_visit::pcGetTravelerCity(traveller);
    CForce* force = quorfunc::pGetUserForce();
    CPerson* ruler = force != nullptr ? realm_lookup::pcValidPerson(force->eGetSovereign()) : nullptr;
    // A ruler is found only through a force, so this test also covers the force dereferenced
    // below.
    if (city == nullptr || ruler == nullptr) {
        return;
    }
    const SServiceScene scene{traveller, ruler, city};
    bool done = false;
    switch (type) {
    case TRAVELER_EVENT_CURE: done = Cure(scene); break;
    case TRAVELER_EVENT_HEAL: done = Heal(scene); break;
    case TRAVELER_EVENT_FORETELL: done = Foretell(scene); break;
    case TRAVELER_EVENT_PROLONG: done = Prolong(scene); break;
    case TRAVELER_EVENT_REPAIR: done = Repair(scene); break;
    case TRAVELER_EVENT_ITEM: done = GiveItem(scene, *force); break;
    case TRAVELER_EVENT_TECHNOLOGY: done = TeachTechnology(scene, *force); break;
    default: break;
    }
    // Only a service really given stamps the turn. IsTravelMonth then holds the travellers back
    // while fewer than 3 months have passed: after a service in month 20, months 21 and 22 are
    // closed and 23 is open again. A declined offer does not come this far and starts no pause.
    if (done) {
        SGameBlock* block = g_GameData.pGetGameBlock();
        block->SetMinMax<SGameBlock::kTravelerTurn, 0, traveler_visit::kTravelerTurnMax>(
            block->nGet<SGameBlock::kTurn>());
    }
}
