// The officer columns of kinship and feelings: affinity, the blood-relation group's head, father and
// mother, the spouses, the sworn-brother group, and the officers he favours and hates.
#include "gamedata/game_data.h"
#include "params/param_order.h"
#include "params/param_person.h"
#include "params/param_person_detail.h"
#include "params/param_text.h"

using param_person_detail::pcOf;
using param_person_detail::pcPersonNumbered;
using param_person_detail::pcRowOf;

namespace {

// Parents in this range never show or sort as someone's father or mother.
constexpr int32_t kHiddenParentFirst = 1410;
constexpr int32_t kHiddenParentLast = 1499;

const char* strRelatedName(int32_t n)
{
    const CPerson* related = pcPersonNumbered(n);
    return related != nullptr ? related->strGetFullName() : kParamEmptyText;
}

int32_t nRelatedNumber(int32_t n)
{
    return pcPersonNumbered(n) != nullptr ? n : -1;
}

// The related-officer order on the officers two rows name: rows without him last in both directions,
// the rest by their full-name readings.
int32_t nCompareRelated(int32_t na, int32_t nb, bool descending)
{
    const CPerson* ra = pcPersonNumbered(na);
    const CPerson* rb = pcPersonNumbered(nb);
    const char* ta = ra != nullptr ? ra->strGetFullNameRuby() : nullptr;
    const char* tb = rb != nullptr ? rb->strGetFullNameRuby() : nullptr;
    return descending ? param_order::nObjectReadingDesc(ta, tb) : param_order::nObjectReading(ta, tb);
}

// The father or mother f of an officer as the columns show him: -1 when f names nobody, when the
// officer is hidden by the achievement test, and for a hidden parent.
int32_t nShownParent(const CPerson* person, int32_t f)
{
    if (pcPersonNumbered(f) == nullptr || param_person_detail::IsHidden(person)) {
        return -1;
    }
    return f >= kHiddenParentFirst && f <= kHiddenParentLast ? -1 : f;
}

// The spouse slots, favoured-officer slots or hated-officer slots that are not empty.
template <class Getter>
int32_t nFilledSlots(const CPerson* person, uint32_t slots, Getter getter)
{
    int32_t count = 0;
    for (uint32_t i = 0; i < slots; ++i) {
        count += (person->*getter)(i) != -1 ? 1 : 0;
    }
    return count;
}

int32_t nSpouses(const CPerson* person)
{
    return nFilledSlots(person, CPerson::kMateNum, &CPerson::eGetMatePerson);
}

// The spouse-count order, whose 1 and 0 the list's stable merge reads as "second row first" and
// "keep": ascending, more spouses first; descending, fewer spouses first and none last; equal counts
// by the first spouse's reading.
int32_t nCompareSpouses(const CSelData* a, const CSelData* b, bool descending)
{
    const CPerson* pa = pcRowOf(a);
    const CPerson* pb = pcRowOf(b);
    const int32_t na = nSpouses(pa);
    const int32_t nb = nSpouses(pb);
    if (na == nb) {
        return nCompareRelated(pa->eGetMatePerson(0), pb->eGetMatePerson(0), descending);
    }
    if (!descending) {
        return na < nb ? 1 : 0;
    }
    if (na == 0) {
        return 1;
    }
    if (nb == 0) {
        return 0;
    }
    return nb < na ? 1 : 0;
}

// The full-name reading of a row's eldest sworn brother; null when there is none.
const char* strSwornRuby(const CSelData* row)
{
    const CPerson* sworn = pcPersonNumbered(pcRowOf(row)->nGetBrotherInLaw());
    return sworn != nullptr ? sworn->strGetFullNameRuby() : nullptr;
}

// A flag of the officer: 1 or 0 as the test says; -1 for a missing officer.
template <class Test>
int32_t nPersonFlag(void* object, Test test)
{
    const CPerson* person = pcOf(object);
    if (person == nullptr) {
        return -1;
    }
    return test(*person) ? 1 : 0;
}

}  // namespace

// ---- affinity and family (columns 30 to 33, 39, 88, 89) ----

const char* SParamPerson::str_affinity(void* object)
{
    return SParam::ParamStr(i_affinity(object), 0);
}
int32_t SParamPerson::i_affinity(void* object)
{
    return pcOf(object)->nGetAffinity();
}

const char* SParamPerson::str_bloodrelation(void* object)
{
    return strRelatedName(pcOf(object)->nGetBloodRelation());
}
int32_t SParamPerson::i_bloodrelation(void* object)
{
    return nRelatedNumber(pcOf(object)->nGetBloodRelation());
}
int32_t SParamPerson::less_bloodrelation_acend(const CSelData* a, const CSelData* b)
{
    return nCompareRelated(pcRowOf(a)->nGetBloodRelation(), pcRowOf(b)->nGetBloodRelation(), false);
}
int32_t SParamPerson::less_bloodrelation_decend(const CSelData* a, const CSelData* b)
{
    return nCompareRelated(pcRowOf(a)->nGetBloodRelation(), pcRowOf(b)->nGetBloodRelation(), true);
}

const char* SParamPerson::str_father(void* object)
{
    return strRelatedName(i_father(object));
}
int32_t SParamPerson::i_father(void* object)
{
    const CPerson* person = pcOf(object);
    return nShownParent(person, person->eGetFather());
}

const char* SParamPerson::str_mother(void* object)
{
    return strRelatedName(i_mother(object));
}
int32_t SParamPerson::i_mother(void* object)
{
    const CPerson* person = pcOf(object);
    return nShownParent(person, person->eGetMother());
}

// The eldest sworn brother sorts by the reading order: an empty reading counts as none.
const char* SParamPerson::str_brotherinlaw(void* object)
{
    return strRelatedName(pcOf(object)->nGetBrotherInLaw());
}
int32_t SParamPerson::i_brotherinlaw(void* object)
{
    return nRelatedNumber(pcOf(object)->nGetBrotherInLaw());
}
int32_t SParamPerson::less_brotherinlaw_acend(const CSelData* a, const CSelData* b)
{
    return param_order::nReading(strSwornRuby(a), strSwornRuby(b));
}
int32_t SParamPerson::less_brotherinlaw_decend(const CSelData* a, const CSelData* b)
{
    return param_order::nReadingDesc(strSwornRuby(a), strSwornRuby(b));
}

const char* SParamPerson::str_eldestbrotherinlaw(void* object)
{
    return param_text::strExist(i_eldestbrotherinlaw(object));
}
int32_t SParamPerson::i_eldestbrotherinlaw(void* object)
{
    return nPersonFlag(object, [](const CPerson& p) { return p.nGetBrotherInLaw() == p.eGetNumber(); });
}

const char* SParamPerson::str_isbrotherinlaw(void* object)
{
    return param_text::strExist(i_isbrotherinlaw(object));
}
int32_t SParamPerson::i_isbrotherinlaw(void* object)
{
    return nPersonFlag(object, [](const CPerson& p) { return p.nGetBrotherInLaw() != -1; });
}

// ---- spouses (columns 34 to 38, 90) ----

const char* SParamPerson::str_mateperson_num(void* object)
{
    return SParam::ParamStr(i_mateperson_num(object), 0);
}
int32_t SParamPerson::i_mateperson_num(void* object)
{
    return nSpouses(pcOf(object));
}

const char* SParamPerson::str_ismateperson(void* object)
{
    return param_text::strExist(i_ismateperson(object));
}
int32_t SParamPerson::i_ismateperson(void* object)
{
    return nPersonFlag(object, [](const CPerson& p) { return nSpouses(&p) > 0; });
}

// Every spouse who resolves, in slot order, each appended to the text so far behind two spaces (the
// text never grows past its buffer).
const char* SParamPerson::str_mateperson_all(void* object)
{
    const CPerson* person = pcOf(object);
    char* text = param_text::pszJoinBuffer();
    for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
        if (const CPerson* spouse = pcPersonNumbered(person->eGetMatePerson(i)); spouse != nullptr) {
            param_text::AppendJoined(text, spouse->strGetFullName());
        }
    }
    return text;
}
int32_t SParamPerson::i_mateperson_all(void* object)
{
    return i_mateperson_1(object) + i_mateperson_2(object) + i_mateperson_3(object);
}
int32_t SParamPerson::less_mateperson_all_acend(const CSelData* a, const CSelData* b)
{
    return nCompareSpouses(a, b, false);
}
int32_t SParamPerson::less_mateperson_all_decend(const CSelData* a, const CSelData* b)
{
    return nCompareSpouses(a, b, true);
}

// ---- slot columns: one officer of a slot array each ----

// Column of the officer in slot `slot` of the getter's slot array (spouses, favoured and hated
// officers), sorted by the related-officer order.
#define QUOR_RELATED_SLOT_COLUMN(stem, getter, slot)                                  \
    const char* SParamPerson::str_##stem(void* object)                               \
    {                                                                                 \
        return strRelatedName(pcOf(object)->getter(slot));                            \
    }                                                                                 \
    int32_t SParamPerson::i_##stem(void* object)                                     \
    {                                                                                 \
        return nRelatedNumber(pcOf(object)->getter(slot));                            \
    }                                                                                 \
    int32_t SParamPerson::less_##stem##_acend(const CSelData* a, const CSelData* b)  \
    {                                                                                 \
        return nCompareRelated(pcRowOf(a)->getter(slot), pcRowOf(b)->getter(slot), false); \
    }                                                                                 \
    int32_t SParamPerson::less_##stem##_decend(const CSelData* a, const CSelData* b) \
    {                                                                                 \
        return nCompareRelated(pcRowOf(a)->getter(slot), pcRowOf(b)->getter(slot), true); \
    }

QUOR_RELATED_SLOT_COLUMN(mateperson_1, eGetMatePerson, 0)
QUOR_RELATED_SLOT_COLUMN(mateperson_2, eGetMatePerson, 1)
QUOR_RELATED_SLOT_COLUMN(mateperson_3, eGetMatePerson, 2)
QUOR_RELATED_SLOT_COLUMN(favorites_1, eGetFavorites, 0)
QUOR_RELATED_SLOT_COLUMN(favorites_2, eGetFavorites, 1)
QUOR_RELATED_SLOT_COLUMN(favorites_3, eGetFavorites, 2)
QUOR_RELATED_SLOT_COLUMN(favorites_4, eGetFavorites, 3)
QUOR_RELATED_SLOT_COLUMN(favorites_5, eGetFavorites, 4)
QUOR_RELATED_SLOT_COLUMN(hates_1, eGetHates, 0)
QUOR_RELATED_SLOT_COLUMN(hates_2, eGetHates, 1)
QUOR_RELATED_SLOT_COLUMN(hates_3, eGetHates, 2)
QUOR_RELATED_SLOT_COLUMN(hates_4, eGetHates, 3)
QUOR_RELATED_SLOT_COLUMN(hates_5, eGetHates, 4)

#undef QUOR_RELATED_SLOT_COLUMN

// ---- favoured and hated officers' counts (columns 40, 46) ----

const char* SParamPerson::str_favorites_num(void* object)
{
    return SParam::ParamStr(i_favorites_num(object), 0);
}
int32_t SParamPerson::i_favorites_num(void* object)
{
    return nFilledSlots(pcOf(object), CPerson::kFavoriteNum, &CPerson::eGetFavorites);
}

const char* SParamPerson::str_hates_num(void* object)
{
    return SParam::ParamStr(i_hates_num(object), 0);
}
int32_t SParamPerson::i_hates_num(void* object)
{
    return nFilledSlots(pcOf(object), CPerson::kFavoriteNum, &CPerson::eGetHates);
}
