// The officer columns' shared rules (event officers, the achievement test, the column context) and
// the identity columns: names, readings and courtesy names, sex, years, death reason, age, face,
// number, validity, the new-officer and edited-officer flags and the biography.
#include "params/param_person.h"

#include "core/lowlib/ring_string_buffer.h"
#include "core/lowlib/sjis_string.h"
#include "edit/creation/person_edit_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city_kinds.h"
#include "gamedata/scenario_kind.h"
#include "params/param_arms.h"
#include "params/param_order.h"
#include "params/param_person_detail.h"
#include "params/param_text.h"
#include "rules/person_util.h"
#include "shell/game_system.h"
#include "text/str_enum_text.h"
#include "ui/lists/list_ctrl.h"

using param_person_detail::pcOf;
using param_person_detail::pcRowOf;

namespace {

using S = SPersonSaveData;

// Event officers: status 6, or these numbers.
constexpr int32_t kEventPersonFirst = 1300;
constexpr int32_t kEventPersonLast = 1349;
// Registered new officers.
constexpr int32_t kNewPersonFirst = 1000;
// Both ends of the range count, so 1299 is the last new officer and 1300 is already the first
// event officer.
constexpr int32_t kNewPersonLast = 1299;
// Officers that can have an edited-officer record.
constexpr int32_t kEditPersonEnd = 1300;

// Both bounds are inclusive: with 1000 and 1299 the numbers 1000 and 1299 pass, 999 and 1300 fail.
bool IsIn(int32_t n, int32_t first, int32_t last)
{
    return n >= first && n <= last;
}

const char* strNumber(int32_t value)
{
    return SParam::ParamStr(value, 0);
}

// The number of an officer handle; -1 for none.
int32_t nNumberOf(const CPerson* person)
{
    return person != nullptr ? static_cast<int32_t>(person->eGetNumber()) : -1;
}

// The family name and the given name as the record holds them (the full-name reading is the only
// reading either has).
const char* strSeiName(const CPerson* person)
{
    // The field's length goes with its bytes, so the two must name the same field. The handle is
    // read untested: callers need an officer.
    return strGetRecordText(person->pGetRecord()->pbyGet<S::kSeiName>(), S::kSeiName.uiLength);
}
const char* strMeiName(const CPerson* person)
{
    return strGetRecordText(person->pGetRecord()->pbyGet<S::kMeiName>(), S::kMeiName.uiLength);
}

// The courtesy-reading order of two rows: rows without an officer last, the readings (empty ones
// where the collation puts them) ascending.
int32_t nCompareAzaRuby(const CSelData* a, const CSelData* b)
{
    const CPerson* pa = pcRowOf(a);
    const CPerson* pb = pcRowOf(b);
    // A row without an officer passes null, which the object order puts last. An officer with an
    // empty reading passes that empty text and is collated with the others, so the two cases must
    // not be merged into one value.
    return param_order::nObjectReading(pa != nullptr ? pa->strGetAzaRuby() : nullptr,
                                       pb != nullptr ? pb->strGetAzaRuby() : nullptr);
}

// The full-name reading of a row's officer; null for a row without one (the reading order takes it
// as empty).
const char* strRowRuby(const CSelData* row)
{
    const CPerson* person = pcRowOf(row);
    return person != nullptr ? person->strGetFullNameRuby() : nullptr;
}

// The current scenario: its number in the scenario header.
EScenario eCurrentScenario()
{
    return static_cast<EScenario>(g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>());
}

}  // namespace

// ---- the shared rules ----

CPerson* SParamPerson::pTouyouPerson = nullptr;
CHouseDesign* SParamPerson::pTouyouHouseDesign = nullptr;
CCity* SParamPerson::pYobiyoseCity = nullptr;
int32_t SParamPerson::bZetsudou = 0;
SStrategyShutsujinCmdParam* SParamPerson::pShutsujinParam = nullptr;
SStrategyToubatsuCmdParam* SParamPerson::pToubatsuParam = nullptr;
int32_t SParamPerson::bGaikouSeiji = 0;

// Returns the context to its starting state, in which the columns show their none values. The
// pointers are only dropped, nothing they refer to is freed, and the temporary flags are left as
// they are.
void SParamPerson::ResetColumnContext()
{
    pTouyouPerson = nullptr;
    pTouyouHouseDesign = nullptr;
    pYobiyoseCity = nullptr;
    bZetsudou = 0;
    pShutsujinParam = nullptr;
    pToubatsuParam = nullptr;
    bGaikouSeiji = 0;
    // Value initialisation clears the whole record in one step: pointers null, numbers, flags and
    // contents 0. A field added to the record is covered without a change here.
    sHoryoGaikou = {};
}

int32_t IsEventPerson(const CPerson* person)
{
    // Null has to leave here, since both tests below read through the handle.
    if (person == nullptr) {
        return 0;
    }
    // Either test is enough: an officer numbered 20 with status 6 is an event officer, and so is
    // number 1300 whatever his status, while 1299 needs the status.
    return person->eGetMibun() == kMibunOutOfPlay || IsIn(person->eGetNumber(), kEventPersonFirst, kEventPersonLast)
               ? 1
               : 0;
}

namespace param_person_detail {

// The staff officer's bonus hands this result straight to i_sangunkouka, which takes a null as no
// grade.
const CPerson* pcPersonNumbered(int32_t n)
{
    return pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
}

const CHeika* pcHeikaOf(EHeika heika)
{
    return param_arms::pcHeika(heika);
}

// Needs an officer, but the result may be null when the tactic does not resolve; the tactic
// columns test for it and show the empty text.
const CTactics* pcTacticsOf(const CPerson* person)
{
    return param_arms::pcTactics(person->eGetTactics());
}

bool IsHidden(const CPerson* person)
{
    // The list is tested first, so outside an achievements list the answer is false without the
    // officer being read. Inside one, an officer is hidden until his own flag is set, and the
    // handle must not be null.
    return CListManager::IsListCtrlJisseki() != 0 && !pGetGame()->IsFlagBushou(person->eGetNumber());
}

EAbilityShow eAbilityShow(const CPerson* person)
{
    // The event test comes before the hidden test, so an event officer shows the none text even in
    // an achievements list where his flag is not set.
    if (IsEventPerson(person) != 0) {
        return ABILITY_EVENT;
    }
    return IsHidden(person) ? ABILITY_HIDDEN : ABILITY_SHOWN;
}

// Meant for the two states without a number: the none text for an event officer, the empty text
// for a hidden one.
const char* strAbilityNone(EAbilityShow show)
{
    return show == ABILITY_EVENT ? kParamNoneText : kParamEmptyText;
}

// Callers work out the datum before the state is looked at; for an event or hidden officer it is
// ignored, so its value does not matter then.
const char* strAbilityNumber(EAbilityShow show, int32_t datum)
{
    return show == ABILITY_SHOWN ? strNumber(datum) : strAbilityNone(show);
}

}  // namespace param_person_detail

// ---- names and readings (columns 0 to 9, 113) ----

const char* SParamPerson::str_name(void* object)
{
    const CPerson* person = pcOf(object);
    return person != nullptr ? person->strGetFullName() : kParamEmptyText;
}
// The name columns give the officer's number as their value, not anything taken from the text; an
// order by text comes from the less functions.
int32_t SParamPerson::i_name(void* object)
{
    return nNumberOf(pcOf(object));
}

const char* SParamPerson::t_rubi(const CSelData* row)
{
    return strRowRuby(row);
}
int32_t SParamPerson::less_rubi_acend(const CSelData* a, const CSelData* b)
{
    return param_order::nReading(t_rubi(a), t_rubi(b));
}
int32_t SParamPerson::less_rubi_decend(const CSelData* a, const CSelData* b)
{
    // The descending order is a function of its own, not the ascending one with its rows swapped:
    // swapping would bring the empty readings to the top, while here they stay last both ways.
    return param_order::nReadingDesc(t_rubi(a), t_rubi(b));
}

const char* SParamPerson::str_rubi(void* object)
{
    return pcOf(object)->strGetFullNameRuby();
}
int32_t SParamPerson::i_rubi(void* object)
{
    return nNumberOf(pcOf(object));
}

const char* SParamPerson::str_seiname(void* object)
{
    return strSeiName(pcOf(object));
}
int32_t SParamPerson::i_seiname(void* object)
{
    return nNumberOf(pcOf(object));
}

const char* SParamPerson::str_meiname(void* object)
{
    return strMeiName(pcOf(object));
}
int32_t SParamPerson::i_meiname(void* object)
{
    return nNumberOf(pcOf(object));
}

const char* SParamPerson::str_azaname(void* object)
{
    const char* aza = pcOf(object)->strGetAza();
    // An empty courtesy name is recognised by its first byte and replaced by the catalogue's empty
    // text, so the cell is not handed a bare empty string.
    return aza[0] != '\0' ? aza : kParamEmptyText;
}
int32_t SParamPerson::i_azaname(void* object)
{
    return nNumberOf(pcOf(object));
}
int32_t SParamPerson::less_azaname(const CSelData* a, const CSelData* b)
{
    return nCompareAzaRuby(a, b);
}

// Family name followed by courtesy name; an officer without a courtesy name gets his full name
// instead of the family name alone.
const char* SParamPerson::str_aza_seimei(void* object)
{
    const CPerson* person = pcOf(object);
    const char* aza = person->strGetAza();
    if (aza[0] == '\0') {
        return person->strGetFullName();
    }
    // Both parts are appended, so the buffer has to start as an empty text and hold kBufferSize
    // bytes. The returned pointer leads into this buffer, not into the officer's record.
    char* text = param_text::pszJoinBuffer();
    szStrCat_s(text, CRingStringBuffer::kBufferSize, strSeiName(person));
    szStrCat_s(text, CRingStringBuffer::kBufferSize, aza);
    return text;
}
int32_t SParamPerson::i_aza_seimei(void* object)
{
    return nNumberOf(pcOf(object));
}
int32_t SParamPerson::less_aza_seimei(const CSelData* a, const CSelData* b)
{
    return nCompareAzaRuby(a, b);
}

const char* SParamPerson::str_aza_mei(void* object)
{
    const CPerson* person = pcOf(object);
    const char* aza = person->strGetAza();
    // The given name stands in for a missing courtesy name, while the sort below still goes by the
    // courtesy reading.
    return aza[0] != '\0' ? aza : strMeiName(person);
}
int32_t SParamPerson::i_aza_mei(void* object)
{
    return nNumberOf(pcOf(object));
}
int32_t SParamPerson::less_aza_mei(const CSelData* a, const CSelData* b)
{
    return nCompareAzaRuby(a, b);
}

// Shown as the courtesy name, or the full name without one; sorted by the courtesy reading (empty
// without a courtesy name) all the same.
const char* SParamPerson::str_aza_or_seimei(void* object)
{
    const CPerson* person = pcOf(object);
    const char* aza = person->strGetAza();
    return aza[0] != '\0' ? aza : person->strGetFullName();
}
int32_t SParamPerson::i_aza_or_seimei(void* object)
{
    return nNumberOf(pcOf(object));
}
int32_t SParamPerson::less_aza_or_seimei(const CSelData* a, const CSelData* b)
{
    return nCompareAzaRuby(a, b);
}

const char* SParamPerson::str_seirubi(void* object)
{
    return pcOf(object)->strGetFullNameRuby();
}
int32_t SParamPerson::i_seirubi(void* object)
{
    return nNumberOf(pcOf(object));
}

const char* SParamPerson::str_meirubi(void* object)
{
    return pcOf(object)->strGetFullNameRuby();
}
int32_t SParamPerson::i_meirubi(void* object)
{
    return nNumberOf(pcOf(object));
}

const char* SParamPerson::str_azarubi(void* object)
{
    // The reading is passed on as it is, even when empty, unlike the courtesy name itself.
    return pcOf(object)->strGetAzaRuby();
}
int32_t SParamPerson::i_azarubi(void* object)
{
    return nNumberOf(pcOf(object));
}
int32_t SParamPerson::less_azarubi(const CSelData* a, const CSelData* b)
{
    return nCompareAzaRuby(a, b);
}

// ---- sex, years and death (columns 10 to 14, 82 to 84) ----

const char* SParamPerson::str_sex(void* object)
{
    const CPerson* person = pcOf(object);
    // The hidden test alone decides here, not the ability rule, so an event officer's sex is still
    // shown.
    return param_person_detail::IsHidden(person) ? kParamEmptyText
                                                 : str::strGetSex(static_cast<ESex>(person->nGetSex()));
}
int32_t SParamPerson::i_sex(void* object)
{
    const CPerson* person = pcOf(object);
    // -1 keeps a hidden officer apart from 0 (male) and 1 (female), so that sorting does not give
    // away what the text withholds.
    return param_person_detail::IsHidden(person) ? -1 : person->nGetSex();
}

const char* SParamPerson::str_debutyear(void* object)
{
    // The year texts are made from the value functions, so what is shown and what is sorted cannot
    // drift apart.
    return strNumber(i_debutyear(object));
}
int32_t SParamPerson::i_debutyear(void* object)
{
    return pcOf(object)->nGetDebutYear();
}

const char* SParamPerson::str_birthyear(void* object)
{
    return strNumber(i_birthyear(object));
}
int32_t SParamPerson::i_birthyear(void* object)
{
    return pcOf(object)->nGetBirthYear();
}

const char* SParamPerson::str_deathyear(void* object)
{
    return strNumber(i_deathyear(object));
}
int32_t SParamPerson::i_deathyear(void* object)
{
    return pcOf(object)->nGetDeathYearBase();
}

const char* SParamPerson::str_deathreason(void* object)
{
    // Reason 0 is the one reason with a text; any other leaves the cell empty. The value function
    // still returns the stored reason, so rows with empty cells can differ in the sort.
    return i_deathreason(object) == 0 ? str::strGetDeathReason(static_cast<EDeathReason>(0)) : kParamEmptyText;
}
int32_t SParamPerson::i_deathreason(void* object)
{
    return pcOf(object)->nGetDeathReason();
}

const char* SParamPerson::str_byoushi(void* object)
{
    return param_text::strExist(i_byoushi(object));
}
int32_t SParamPerson::i_byoushi(void* object)
{
    // The same reason 0 that the death-reason column names, turned into a yes or no.
    return pcOf(object)->nGetDeathReason() == 0 ? 1 : 0;
}

const char* SParamPerson::str_male(void* object)
{
    return param_text::strExist(i_male(object));
}
int32_t SParamPerson::i_male(void* object)
{
    return pcOf(object)->nGetSex() == 0 ? 1 : 0;
}

const char* SParamPerson::str_female(void* object)
{
    return param_text::strExist(i_female(object));
}
int32_t SParamPerson::i_female(void* object)
{
    return pcOf(object)->nGetSex() == 1 ? 1 : 0;
}

// ---- age (columns 65 and 112) ----

const char* SParamPerson::str_age(void* object)
{
    const int32_t age = i_age(object);
    // The value function reports every missing age as -1, so this test covers both the scenario
    // rule and an officer not yet born.
    return age < 1 ? kParamNoneText : strNumber(age);
}
int32_t SParamPerson::i_age(void* object)
{
    // Without lifespans a virtual scenario's officers have no age.
    if (g_GameData.pGetGameBlock()->nGet<SGameBlock::kLifespan>() == SGameBlock::kLifespanNoDeath &&
        IsVirtualScenario(eCurrentScenario()) != 0) {
        // Both conditions must hold: with lifespans in force, or in a scenario that is not
        // virtual, the age is calculated as usual.
        return -1;
    }
    // The birth year counts as age 1: born in 180, an officer is 21 in 200. Born in 200 he is 1 in
    // that year; born in 201 the sum is 0, which becomes -1 below.
    const int32_t age = g_GameData.nGetCurrentYear() - pcOf(object)->nGetBirthYear() + 1;
    return age > 0 ? age : -1;
}

const char* SParamPerson::str_age_msg(void* object)
{
    const int32_t age = i_age_msg(object);
    // The value may be 0 or any negative number here, so the test is for below 1 and not for -1.
    return age < 1 ? kParamNoneText : strNumber(age);
}
int32_t SParamPerson::i_age_msg(void* object)
{
    const CPerson* person = pcOf(object);
    // Unlike i_age this takes null, ignores the scenario rule and does not hold the result to -1:
    // with a birth year of 205 the year 200 gives -4. A caller must treat everything below 1 as no
    // age.
    return person != nullptr ? g_GameData.nGetCurrentYear() - person->nGetBirthYear() + 1 : -1;
}

// ---- biography, face, number and flags (columns 68, 86, 102, 115, 148, 150) ----

const char* SParamPerson::str_retsuden(void* object)
{
    return person_util::strGetBiography(pcOf(object));
}
int32_t SParamPerson::i_retsuden(void* object)
{
    return nNumberOf(pcOf(object));
}

const char* SParamPerson::str_face(void* object)
{
    return strNumber(i_face(object));
}
int32_t SParamPerson::i_face(void* object)
{
    return pcOf(object)->nGetFace();
}

const char* SParamPerson::str_shinbushou(void* object)
{
    return param_text::strCircle(i_shinbushou(object));
}
int32_t SParamPerson::i_shinbushou(void* object)
{
    // The number alone decides: 1000 to 1299 gives 1, whether or not the record holds valid data.
    return IsIn(pcOf(object)->eGetNumber(), kNewPersonFirst, kNewPersonLast) ? 1 : 0;
}

const char* SParamPerson::str_edit(void* object)
{
    return param_text::strCircle(i_edit(object));
}
int32_t SParamPerson::i_edit(void* object)
{
    const int32_t number = nNumberOf(pcOf(object));
    // The range is tested before the number becomes an edited-officer number. A null handle
    // arrives as -1 and leaves here, as do event officers from 1300 on, while new officers up to
    // 1299 go on to the lookup.
    if (number < 0 || number >= kEditPersonEnd) {
        return 0;
    }
    const CEditPerson* edit = pcBound(g_PersonEditManager.pcGetEditPerson(static_cast<EEditPerson>(number)));
    // Finding a record is not enough: it must also hold valid data before the officer counts as
    // edited.
    return edit != nullptr && edit->IsDataValid() ? 1 : 0;
}

const char* SParamPerson::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamPerson::i_valid(void* object)
{
    return pcOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamPerson::str_index(void* object)
{
    return strNumber(i_index(object));
}
int32_t SParamPerson::i_index(void* object)
{
    // The officer's own number, not his place in the list, so it stays the same however the list
    // is sorted.
    return nNumberOf(pcOf(object));
}
