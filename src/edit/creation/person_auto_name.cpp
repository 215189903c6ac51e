// The automatic naming of a new officer from the generated-name list.
#include "edit/creation/person_auto_name.h"

#include <cstdio>
#include <cstring>

#include "edit/creation/person_edit_util.h"
#include "edit/creation/person_reading.h"
#include "gamedata/game_data.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"

namespace person_auto_name {

using S = SPersonSaveData;
using N = SMakeNameSaveData;

constexpr uint32_t kNameNum = CMakeNameElement::kCapacity;

// The text of a list entry's field, terminated.
struct SText {
    char sz[N::kRuby.uiLength + 1];
};
SText Text(const N& entry, SRawBytes field)
{
    SText out{};
    std::memcpy(out.sz, entry.aby + field.uiOffset, field.uiLength);
    return out;
}

// The officer whose record this is: its place in the officer table, else its number field.
EPerson eSelf(const S& record)
{
    const CPersonElement* persons = cGetPersonElement();
    const S* first = persons->pGetRecord(0);
    const S* last = persons->pGetRecord(CPersonElement::kCapacity - 1);
    if (first != nullptr && last != nullptr && &record >= first && &record <= last) {
        return static_cast<EPerson>(&record - first);
    }
    return static_cast<EPerson>(record.nGet<S::kNumber>());
}

}  // namespace person_auto_name

bool CPersonAutoName::bSetAutoName(SPersonSaveData& record)
{
    using namespace person_auto_name;
    const CMakeNameElement* names = cGetMakeNameElement();
    const int32_t sex = record.nGet<S::kSex>();
    uint16_t families[kNameNum];
    uint16_t givens[kNameNum];
    int32_t familyNum = 0;
    int32_t givenNum = 0;
    for (uint32_t i = 0; i < kNameNum; ++i) {
        const N* r = names->pGetRecord(i);
        if (r == nullptr || r->pbyGet<N::kName>()[0] == 0) {
            continue;
        }
        if (r->isSet<N::kFamily>()) {
            families[familyNum++] = static_cast<uint16_t>(i);
        }
        const bool sexFits = sex == 0 ? r->isSet<N::kGivenMale>() : (sex == 1 ? r->isSet<N::kGivenFemale>() : true);
        if (r->isSet<N::kGiven>() && sexFits) {
            givens[givenNum++] = static_cast<uint16_t>(i);
        }
    }
    if (familyNum == 0 || givenNum == 0) {
        return false;
    }
    const int32_t time = static_cast<int32_t>(uiOSGetTimeMs32());
    const EPerson self = eSelf(record);
    SText family{};
    SText given{};
    const N* familyEntry = nullptr;
    const N* givenEntry = nullptr;
    for (int32_t attempt = 0; attempt <= kTryNum; ++attempt) {
        // Each draw takes its number as a key: draws within one millisecond would otherwise all give
        // the same pair, and the retries could never get past a name already taken.
        familyEntry = names->pGetRecord(families[quorfunc::RandI(familyNum - 1, 0, time, attempt, 0)]);
        givenEntry = names->pGetRecord(givens[quorfunc::RandI(givenNum - 1, 1, time, attempt, 0)]);
        family = Text(*familyEntry, N::kName);
        given = Text(*givenEntry, N::kName);
        if (PERSON_EDIT_UTIL::bCompareNameWithOtherPerson(self, family.sz, given.sz)) {
            break;
        }
    }
    person_reading::PutField(record.pbyGet<S::kSeiName>(), S::kSeiName.uiLength, family.sz);
    person_reading::PutField(record.pbyGet<S::kMeiName>(), S::kMeiName.uiLength, given.sz);
    char ruby[2 * N::kRuby.uiLength + 1];
    std::snprintf(ruby, sizeof(ruby), "%s%s", Text(*familyEntry, N::kRuby).sz, Text(*givenEntry, N::kRuby).sz);
    person_reading::PutField(record.pbyGet<S::kRuby>(), S::kRuby.uiLength, ruby);
    return true;
}
