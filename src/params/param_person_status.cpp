// The officer columns of status, allegiance and placement: salary, rank and court grade, status and
// offices with the status order, voice and speech, righteousness, loyalty (as shown and as stored),
// years of service, district, location, facility, the done flag, the refused force, health and
// natural rank, force or foreign force with the force order, kingdom and city, and the status, office
// and tribe flags.
#include <cstdint>

#include "core/lowlib/printf_core.h"
#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"
#include "params/param_force.h"
#include "params/param_order.h"
#include "params/param_person.h"
#include "params/param_person_detail.h"
#include "params/param_text.h"
#include "rules/person_util.h"
#include "rules/quorfunc.h"
#include "text/str_enum_text.h"

using param_person_detail::pcOf;
using param_person_detail::pcRowOf;

namespace {

// The office texts of the status column: "君主", "都督", "太守".
constexpr char kOfficeSovereign[] = "\x8c\x4e\x8e\xe5";
constexpr char kOfficeDistrictRuler[] = "\x93\x73\x93\xc2";
constexpr char kOfficeCityMayor[] = "\x91\xbe\x8e\xe7";
// A blood relation to the sovereign of at least this is close kin: no salary, no loyalty shown.
constexpr int32_t kCloseRelation = 2;
// The largest loyalty shown.
constexpr int32_t kShownChuuseiMax = 100;

const char* strStatusNumber(int32_t value)
{
    return SParam::ParamStr(value, 0);
}

// The number, or the none text for -1.
const char* strNumberOrNone(int32_t value)
{
    return value == -1 ? kParamNoneText : strStatusNumber(value);
}

// The officer's rank, district, force, foreign force and facility; null when they do not resolve.
const CRank* pcRankOf(const CPerson* person)
{
    return pcBound(cGetRankElement()->pcGetRank(person->eGetRank()));
}
const CDistrict* pcDistrictOfPerson(const CPerson* person)
{
    return pcBound(cGetDistrictElement()->pcGetDistrict(person->eGetDistrict()));
}
const CForce* pcForceOfPerson(const CPerson* person)
{
    return pcBound(cGetForceElement()->pcGetForce(person->eGetForce()));
}
const CForeignerForce* pcForeignerForceOfPerson(const CPerson* person)
{
    return pcBound(cGetForeignerForceElement()->pcGetForeignerForce(person->eGetForeignerForce()));
}
const CHouse* pcHouseOfPerson(const CPerson* person)
{
    return pcBound(cGetHouseElement()->pcGetHouse(person->eGetHouse()));
}
const CForce* pcRefusedForce(const CPerson* person)
{
    return pcBound(cGetForceElement()->pcGetForce(person->eGetRefusalForce()));
}

// The related-record order: rows without their record after all others in both directions, the
// others by the key order, which is asked only for two rows that both have one.
template <class KeyOrder>
int32_t nCompareRelatedRecord(bool hasA, bool hasB, KeyOrder keyOrder)
{
    if (!hasA) {
        return hasB ? 1 : 0;
    }
    return hasB ? keyOrder() : -1;
}

// The status order: the first of eight tests whose results differ decides, weighted 128 down to 1;
// descending lists sovereigns first, then district rulers, city governors, serving officers,
// prisoners, free officers, undiscovered and not yet appeared officers, and last the others.
int32_t nCompareStatus(const CPerson* a, const CPerson* b, bool descending)
{
    struct STest {
        bool (CPerson::*pfnTest)() const;
        int32_t nWeight;
    };
    static constexpr STest kTests[] = {
        {&CPerson::IsSovereign, 128}, {&CPerson::IsDistrictRuler, 64}, {&CPerson::IsCityMayor, 32},
        {&CPerson::IsGeneki, 16},     {&CPerson::IsHoryo, 8},          {&CPerson::IsZaiya, 4},
        {&CPerson::IsMihakken, 2},    {&CPerson::IsMitoujou, 1},
    };
    for (const STest& test : kTests) {
        const int32_t ra = (a->*test.pfnTest)() ? 1 : 0;
        const int32_t rb = (b->*test.pfnTest)() ? 1 : 0;
        if (ra != rb) {
            return (descending ? rb - ra : ra - rb) * test.nWeight;
        }
    }
    return 0;
}

// The force order: officers of forces before officers of foreign forces ascending (after them
// descending); otherwise by the reading of the force, else of the foreign force, empty readings last.
int32_t nCompareForce(const CSelData* a, const CSelData* b, bool descending)
{
    const CForce* fa = pcForceOfPerson(pcRowOf(a));
    const CForce* fb = pcForceOfPerson(pcRowOf(b));
    const CForeignerForce* ga = pcForeignerForceOfPerson(pcRowOf(a));
    const CForeignerForce* gb = pcForeignerForceOfPerson(pcRowOf(b));
    if (ga != nullptr && fb != nullptr) {
        return descending ? -1 : 1;
    }
    if (fa != nullptr && gb != nullptr) {
        return descending ? 1 : -1;
    }
    const char* ra = fa != nullptr ? fa->strGetRuby() : (ga != nullptr ? ga->strGetRuby() : nullptr);
    const char* rb = fb != nullptr ? fb->strGetRuby() : (gb != nullptr ? gb->strGetRuby() : nullptr);
    return descending ? param_order::nReadingDesc(ra, rb) : param_order::nReading(ra, rb);
}

// The reading order on a record each row's officer names (empty readings last).
template <class TRecord, const TRecord* (*Related)(const CPerson*)>
int32_t nComparePersonRelatedReading(const CSelData* a, const CSelData* b, bool descending)
{
    return param_order::nRecordReading(Related(pcRowOf(a)), Related(pcRowOf(b)), descending);
}

// The rank's name and own number (columns 28 and 95); the empty text and -1 without the officer or
// the rank.
const char* strRankName(const CPerson* person)
{
    const CRank* rank = person != nullptr ? pcRankOf(person) : nullptr;
    return rank != nullptr ? rank->strGetName() : kParamEmptyText;
}
int32_t nRankNumber(const CPerson* person)
{
    const CRank* rank = person != nullptr ? pcRankOf(person) : nullptr;
    return rank != nullptr ? static_cast<int32_t>(rank->eGetIndex()) : -1;
}

// A flag column's value that takes a missing officer: 1 or 0 as the test says; -1 without him.
template <class Test>
int32_t nFlagOrNone(void* object, Test test)
{
    const CPerson* person = pcOf(object);
    return person != nullptr ? (test(*person) ? 1 : 0) : -1;
}

}  // namespace

// ---- salary, rank and status (columns 27 to 29, 95, 114) ----

const char* SParamPerson::str_houroku(void* object)
{
    return strNumberOrNone(i_houroku(object));
}
int32_t SParamPerson::i_houroku(void* object)
{
    int32_t salary = 0;
    return pcOf(object)->bCalcHouroku(salary, 0) ? salary : -1;
}

const char* SParamPerson::str_rank(void* object)
{
    return strRankName(pcOf(object));
}
int32_t SParamPerson::i_rank(void* object)
{
    return nRankNumber(pcOf(object));
}

const char* SParamPerson::str_title(void* object)
{
    return strRankName(pcOf(object));
}
int32_t SParamPerson::i_title(void* object)
{
    return nRankNumber(pcOf(object));
}

const char* SParamPerson::str_ikai(void* object)
{
    const CRank* rank = pcRankOf(pcOf(object));
    return rank != nullptr ? strStatusNumber(rank->nGetIkai()) : kParamEmptyText;
}
int32_t SParamPerson::i_ikai(void* object)
{
    const CRank* rank = pcRankOf(pcOf(object));
    return rank != nullptr ? rank->nGetIkai() : 0;
}

// A serving sovereign, district ruler or city governor shows his office; otherwise free, serving and
// captive officers show their status, the others the none text (or nothing for a status outside).
const char* SParamPerson::str_mibun(void* object)
{
    const CPerson* person = pcOf(object);
    if (person->IsGeneki()) {
        if (person->IsSovereign()) {
            return kOfficeSovereign;
        }
        if (person->IsDistrictRuler()) {
            return kOfficeDistrictRuler;
        }
        if (person->IsCityMayor()) {
            return kOfficeCityMayor;
        }
    }
    const int32_t status = person->eGetMibun();
    switch (status) {
    case kMibunZaiya:
    case kMibunGeneki:
    case kMibunHoryo:
        return str::strGetMibun(static_cast<EMibun>(status));
    case kMibunMitoujou:
    case kMibunMihakken:
    case kMibunShibou:
    case kMibunOutOfPlay:
        return kParamNoneText;
    default:
        return kParamEmptyText;
    }
}
int32_t SParamPerson::i_mibun(void* object)
{
    return pcOf(object)->eGetMibun();
}
int32_t SParamPerson::less_mibun_acend(const CSelData* a, const CSelData* b)
{
    return nCompareStatus(pcRowOf(a), pcRowOf(b), false);
}
int32_t SParamPerson::less_mibun_decend(const CSelData* a, const CSelData* b)
{
    return nCompareStatus(pcRowOf(a), pcRowOf(b), true);
}

// ---- speech, voice, emblem and righteousness (columns 52 to 55) ----

const char* SParamPerson::str_talktype(void* object)
{
    return str::strGetTalkType(static_cast<ETalkType>(i_talktype(object)));
}
int32_t SParamPerson::i_talktype(void* object)
{
    return person_util::eVoice2Talk(static_cast<EVoiceType>(pcOf(object)->nGetVoiceType()));
}

const char* SParamPerson::str_voicetype(void* object)
{
    return str::strGetVoiceType(static_cast<EVoiceType>(i_voicetype(object)));
}
int32_t SParamPerson::i_voicetype(void* object)
{
    return pcOf(object)->nGetVoiceType();
}

const char* SParamPerson::str_emblem(void* /*object*/)
{
    return kParamEmptyText;
}
int32_t SParamPerson::i_emblem(void* /*object*/)
{
    return -1;
}

// Shown one higher than stored.
const char* SParamPerson::str_giri(void* object)
{
    return strStatusNumber(i_giri(object) + 1);
}
int32_t SParamPerson::i_giri(void* object)
{
    return pcOf(object)->nGetGiri();
}

// ---- loyalty and service (columns 56, 57, 149) ----

const char* SParamPerson::str_chuusei(void* object)
{
    return strNumberOrNone(i_chuusei(object));
}
// No loyalty is shown for an officer without a force, for its sovereign and for his close relatives;
// the others' loyalty is held to 100.
int32_t SParamPerson::i_chuusei(void* object)
{
    const CPerson* person = pcOf(object);
    if (person == nullptr || person->eGetForce() == -1 || person->IsSovereign() ||
        quorfunc::CalcBloodRelationSovereign(person->eGetNumber()) >= kCloseRelation) {
        return -1;
    }
    const int32_t loyalty = person->nGetChuuseiBase();
    return loyalty < kShownChuuseiMax ? loyalty : kShownChuuseiMax;
}

const char* SParamPerson::str_chuusei_base(void* object)
{
    return strStatusNumber(i_chuusei_base(object));
}
int32_t SParamPerson::i_chuusei_base(void* object)
{
    return pcOf(object)->nGetChuuseiBase();
}

const char* SParamPerson::str_shikannen(void* object)
{
    return strNumberOrNone(i_shikannen(object));
}
int32_t SParamPerson::i_shikannen(void* object)
{
    return pcOf(object)->CalcShikanYear();
}

// ---- district, location, facility, done flag (columns 58 to 61, 93, 97) ----

const char* SParamPerson::str_district(void* object)
{
    const CDistrict* district = pcDistrictOfPerson(pcOf(object));
    const char* name = district != nullptr ? district->strGetName() : nullptr;
    return name != nullptr ? name : kParamEmptyText;
}
int32_t SParamPerson::i_district(void* object)
{
    const CDistrict* district = pcDistrictOfPerson(pcOf(object));
    return district != nullptr ? static_cast<int32_t>(district->eGetNumber()) : -1;
}
int32_t SParamPerson::less_district_acend(const CSelData* a, const CSelData* b)
{
    return nComparePersonRelatedReading<CDistrict, &pcDistrictOfPerson>(a, b, false);
}
int32_t SParamPerson::less_district_decend(const CSelData* a, const CSelData* b)
{
    return nComparePersonRelatedReading<CDistrict, &pcDistrictOfPerson>(a, b, true);
}

// The city he stands in, through his action unit or army; the value is the stored location code.
const char* SParamPerson::str_location(void* object)
{
    const CCity* city = pcOf(object)->pGetLocationCity();
    return city != nullptr ? city->strGetName() : kParamEmptyText;
}
int32_t SParamPerson::i_location(void* object)
{
    return pcOf(object)->eGetLocation();
}

const char* SParamPerson::str_city(void* object)
{
    const CPerson* person = pcOf(object);
    const CCity* city = person != nullptr ? person->pGetLocationCity() : nullptr;
    return city != nullptr ? city->strGetName() : kParamEmptyText;
}
int32_t SParamPerson::i_city(void* object)
{
    const CPerson* person = pcOf(object);
    const CCity* city = person != nullptr ? person->pGetLocationCity() : nullptr;
    return city != nullptr ? static_cast<int32_t>(city->eGetNumber()) : -1;
}

const char* SParamPerson::str_locationbutai(void* object)
{
    return param_text::strExist(i_locationbutai(object));
}
// With one of the 42 armies.
int32_t SParamPerson::i_locationbutai(void* object)
{
    return nFlagOrNone(object, [](const CPerson& p) {
        const int32_t code = p.eGetLocation();
        return code >= CPerson::kLocationGunzeiFirst && code < CPerson::kLocationGunzeiFirst + CPerson::kLocationGunzeiNum;
    });
}

const char* SParamPerson::str_house(void* object)
{
    const CHouse* house = pcHouseOfPerson(pcOf(object));
    return house != nullptr ? param_text::strCopied(house->strGetDesignName()) : kParamEmptyText;
}
int32_t SParamPerson::i_house(void* object)
{
    const CHouse* house = pcHouseOfPerson(pcOf(object));
    return house != nullptr ? static_cast<int32_t>(house->eGetNumber()) : -1;
}
// By the facilities' design numbers; officers without a facility last in both directions.
int32_t SParamPerson::less_house_acend(const CSelData* a, const CSelData* b)
{
    const CHouse* ha = pcHouseOfPerson(pcRowOf(a));
    const CHouse* hb = pcHouseOfPerson(pcRowOf(b));
    return nCompareRelatedRecord(ha != nullptr, hb != nullptr,
                                 [&] { return param_order::nCompare(ha->eGetDesign(), hb->eGetDesign()); });
}
int32_t SParamPerson::less_house_decend(const CSelData* a, const CSelData* b)
{
    const CHouse* ha = pcHouseOfPerson(pcRowOf(a));
    const CHouse* hb = pcHouseOfPerson(pcRowOf(b));
    return nCompareRelatedRecord(ha != nullptr, hb != nullptr,
                                 [&] { return param_order::nCompare(hb->eGetDesign(), ha->eGetDesign()); });
}

const char* SParamPerson::str_doneflag(void* object)
{
    return param_text::strExist(i_doneflag(object));
}
int32_t SParamPerson::i_doneflag(void* object)
{
    return pcOf(object)->IsDone() ? 1 : 0;
}

// ---- the refused force, health and natural rank (columns 62 to 64) ----

// The force's name and the refusal counter; the counter alone when the force does not resolve.
const char* SParamPerson::str_refusalforce(void* object)
{
    const CPerson* person = pcOf(object);
    const CForce* force = pcRefusedForce(person);
    char* buffer = g_RingStringBuffer.strGetBuffer();
    if (force != nullptr) {
        SNprintf(buffer, CRingStringBuffer::kBufferSize, "%s%d", force->strGetName(), person->nGetRefusalForceCounter());
    } else {
        SNprintf(buffer, CRingStringBuffer::kBufferSize, "%d", person->nGetRefusalForceCounter());
    }
    return buffer;
}
int32_t SParamPerson::i_refusalforce(void* object)
{
    const CForce* force = pcRefusedForce(pcOf(object));
    return force != nullptr ? static_cast<int32_t>(force->eGetNumber()) : -1;
}
// By the refused forces' readings; officers refusing no force last in both directions.
int32_t SParamPerson::less_refusalforce_acend(const CSelData* a, const CSelData* b)
{
    return param_order::nRecordObjectReading(pcRefusedForce(pcRowOf(a)), pcRefusedForce(pcRowOf(b)), false);
}
int32_t SParamPerson::less_refusalforce_decend(const CSelData* a, const CSelData* b)
{
    return param_order::nRecordObjectReading(pcRefusedForce(pcRowOf(a)), pcRefusedForce(pcRowOf(b)), true);
}

const char* SParamPerson::str_health(void* object)
{
    const int32_t health = i_health(object);
    return health == 0 ? kParamEmptyText : str::strGetHealth(static_cast<EHealth>(health));
}
int32_t SParamPerson::i_health(void* object)
{
    return pcOf(object)->nGetHealth();
}

const char* SParamPerson::str_naturerank(void* object)
{
    return str::strGetNaturalRank(static_cast<ENaturalRank>(i_naturerank(object)));
}
int32_t SParamPerson::i_naturerank(void* object)
{
    return pcOf(object)->nGetNatureRank();
}

// ---- force, foreign force and kingdom (columns 69, 91, 96, 155) ----

const char* SParamPerson::str_force(void* object)
{
    const CPerson* person = pcOf(object);
    if (const CForce* force = pcForceOfPerson(person)) {
        return force->strGetName();
    }
    const CForeignerForce* foreign = pcForeignerForceOfPerson(person);
    return foreign != nullptr ? foreign->strGetName() : kParamEmptyText;
}
int32_t SParamPerson::i_force(void* object)
{
    const CPerson* person = pcOf(object);
    if (const CForce* force = pcForceOfPerson(person)) {
        return force->eGetNumber();
    }
    const CForeignerForce* foreign = pcForeignerForceOfPerson(person);
    return foreign != nullptr ? static_cast<int32_t>(foreign->eGetNumber()) : -1;
}
int32_t SParamPerson::less_force_acend(const CSelData* a, const CSelData* b)
{
    return nCompareForce(a, b, false);
}
int32_t SParamPerson::less_force_decend(const CSelData* a, const CSelData* b)
{
    return nCompareForce(a, b, true);
}

const char* SParamPerson::str_belongforce(void* object)
{
    return param_text::strExist(i_belongforce(object));
}
int32_t SParamPerson::i_belongforce(void* object)
{
    return nFlagOrNone(object, [](const CPerson& p) { return p.eGetForce() != -1; });
}

const char* SParamPerson::str_foreigner_force(void* object)
{
    const CForeignerForce* foreign = pcForeignerForceOfPerson(pcOf(object));
    return foreign != nullptr ? foreign->strGetName() : kParamEmptyText;
}
int32_t SParamPerson::i_foreigner_force(void* object)
{
    const CForeignerForce* foreign = pcForeignerForceOfPerson(pcOf(object));
    return foreign != nullptr ? static_cast<int32_t>(foreign->eGetNumber()) : -1;
}
int32_t SParamPerson::less_foreigner_force_acend(const CSelData* a, const CSelData* b)
{
    return nComparePersonRelatedReading<CForeignerForce, &pcForeignerForceOfPerson>(a, b, false);
}
int32_t SParamPerson::less_foreigner_force_decend(const CSelData* a, const CSelData* b)
{
    return nComparePersonRelatedReading<CForeignerForce, &pcForeignerForceOfPerson>(a, b, true);
}

// The kingdom label of his force, as the force columns show it.
const char* SParamPerson::str_forcekingdom(void* object)
{
    const CForce* force = pcForceOfPerson(pcOf(object));
    return force != nullptr ? SParamForce::str_kingdom(const_cast<CForce*>(force)) : kParamEmptyText;
}
int32_t SParamPerson::i_forcekingdom(void* object)
{
    const CForce* force = pcForceOfPerson(pcOf(object));
    return force != nullptr ? SParamForce::i_kingdom(const_cast<CForce*>(force)) : -1;
}

// ---- status and office flags (columns 70 to 79), the event-officer flags (92, 94) ----

#define PARAM_PERSON_FLAG(stem, test)                              \
    const char* SParamPerson::str_##stem(void* object)            \
    {                                                              \
        return param_text::strExist(i_##stem(object));            \
    }                                                              \
    int32_t SParamPerson::i_##stem(void* object)                  \
    {                                                              \
        return pcOf(object)->test ? 1 : 0;                         \
    }

PARAM_PERSON_FLAG(user, IsPlayers())
PARAM_PERSON_FLAG(sovereign, IsSovereign())
PARAM_PERSON_FLAG(districtruler, IsDistrictRuler())
PARAM_PERSON_FLAG(citymayor, IsCityMayor())
PARAM_PERSON_FLAG(geneki, IsGeneki())
PARAM_PERSON_FLAG(zaiya, IsZaiya())
PARAM_PERSON_FLAG(mitoujou, IsMitoujou())
PARAM_PERSON_FLAG(mihakken, IsMihakken())
PARAM_PERSON_FLAG(horyo, IsHoryo())
PARAM_PERSON_FLAG(shibou, IsShibou())
// The tribes' flags, from the most significant bit of the field down.
PARAM_PERSON_FLAG(sanzoku_f, IsShikanForeigner(static_cast<EForeigner>(0)))
PARAM_PERSON_FLAG(nanban_f, IsShikanForeigner(static_cast<EForeigner>(1)))
PARAM_PERSON_FLAG(ugan_f, IsShikanForeigner(static_cast<EForeigner>(2)))
PARAM_PERSON_FLAG(kyoudo_f, IsShikanForeigner(static_cast<EForeigner>(3)))
PARAM_PERSON_FLAG(sanetsu_f, IsShikanForeigner(static_cast<EForeigner>(4)))
PARAM_PERSON_FLAG(teikyou_f, IsShikanForeigner(static_cast<EForeigner>(5)))

#undef PARAM_PERSON_FLAG

// Both show whether the officer is an event officer, as the game has them; -1 without an officer.
const char* SParamPerson::str_outlander(void* object)
{
    return param_text::strExist(i_outlander(object));
}
int32_t SParamPerson::i_outlander(void* object)
{
    const CPerson* person = pcOf(object);
    return person != nullptr ? IsEventPerson(person) : -1;
}

const char* SParamPerson::str_iscommonpeople(void* object)
{
    return param_text::strExist(i_iscommonpeople(object));
}
int32_t SParamPerson::i_iscommonpeople(void* object)
{
    return i_outlander(object);
}
