// An officer's strongest ability, the talk type of a voice type and the biography text of any
// officer.
#include "rules/person_util.h"

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/person_biography.h"
#include "text/msg_args.h"

namespace {

// The talk type of each voice type 0..44.
constexpr int32_t kVoiceToTalk[] = {
    0, 1,  2,  3, 4, 5, 6, 7,  8, 9,  10, 11, 12, 13,                 // 0..13
    8, 14, 15, 3, 0, 2, 7, 6,  16, 5, 1,  0,  7,  6,  6, 8,           // 14..29
    7, 9,  3,  2, 9, 8, 3, 3,  9,  3, 1,  3,  1,  1,  4,              // 30..44
};
static_assert(sizeof(kVoiceToTalk) / sizeof(kVoiceToTalk[0]) == 45);

// Biographies written for the promoted officers 750..785 lie in records 150..185.
constexpr uint32_t kBiographyPersonOffset = 600;
// The message that writes the biography of a made officer from his record.
constexpr uint32_t kMakePersonBiographyMessage = 15751;
constexpr uint32_t kShinsanPerson = 1297;

bool IsIn(uint32_t n, uint32_t first, uint32_t last) { return n >= first && n <= last; }

// A biography message, made about its officer: the numbering gives some officers the same message
// (officers 841..899 and 900..958 share messages 20776..20834, as do 834..883 and 1300..1349, and
// 965..999 and 1150..1184), and the officer is how such a message tells them apart.
const char* strMessageAbout(uint32_t number, const CPerson* p) {
    CMsgArgs args(number);
    args.SetBase(0, p);
    return CreateMessage(args);
}

}  // namespace

namespace person_util {

bool bGetMaxParamPerson(const CPerson* p, EParamPerson& k, int32_t& v) {
    if (p == nullptr) {
        return false;
    }
    // The first of the largest: a later ability wins only when strictly greater.
    int32_t best = 0;
    int32_t bestValue = p->nGetNouryoku(static_cast<EParamPerson>(0));
    for (int32_t i = 1; i < CPerson::kAbilityNum; ++i) {
        const int32_t value = p->nGetNouryoku(static_cast<EParamPerson>(i));
        if (value > bestValue) {
            best = i;
            bestValue = value;
        }
    }
    k = static_cast<EParamPerson>(best);
    v = bestValue;
    return true;
}

EParamPerson eGetMaxParamPerson(const CPerson* p) {
    EParamPerson k = static_cast<EParamPerson>(0);
    int32_t v = 0;
    bGetMaxParamPerson(p, k, v);
    return k;
}

ETalkType eVoice2Talk(EVoiceType v) {
    const uint32_t i = static_cast<uint32_t>(v);
    return static_cast<ETalkType>(i < sizeof(kVoiceToTalk) / sizeof(kVoiceToTalk[0]) ? kVoiceToTalk[i] : 0);
}

const char* strGetBiography(const CPerson* p) {
    if (p == nullptr) {
        return "";
    }
    const uint32_t n = static_cast<uint32_t>(p->eGetNumber());
    if (n < 750) {
        return strMessageAbout(15000 + n, p);
    }
    if (IsIn(n, 800, 899)) {
        return strMessageAbout(19935 + n, p);
    }
    if (IsIn(n, 1300, 1349)) {
        return strMessageAbout(19469 + n, p);
    }
    if (IsIn(n, 1471, 1499)) {
        return strMessageAbout(19520 + n, p);
    }
    if (IsIn(n, 750, 785)) {
        const EPersonBiography record = static_cast<EPersonBiography>(n - kBiographyPersonOffset);
        const CPersonBiography* biography = cGetPersonBiographyElement()->pcGetPersonBiography(record);
        return biography != nullptr ? biography->strGetText() : "";
    }
    if (IsIn(n, 900, 999)) {
        return strMessageAbout(19876 + n, p);
    }
    if (n == kShinsanPerson) {
        return strMessageAbout(kMakePersonBiographyMessage, p);
    }
    if (IsIn(n, 1150, 1299)) {
        return strMessageAbout(19691 + n, p);
    }
    if (IsIn(n, 1000, 1149)) {
        return strMessageAbout(kMakePersonBiographyMessage, p);
    }
    return "";
}

bool bHasParent(const CPerson* person, EPerson q) { return person->eGetFather() == q || person->eGetMother() == q; }

}  // namespace person_util
