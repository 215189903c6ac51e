// An officer's strongest ability, the talk type of a voice type and the biography text of any
// officer.
#include "rules/person_util.h"

#include "gamedata/biography_source.h"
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
    const SBiographySource source = BiographySourceOf(static_cast<uint32_t>(p->eGetNumber()));
    switch (source.eKind) {
    case SBiographySource::MESSAGE:
    case SBiographySource::MADE_MESSAGE:
        return strMessageAbout(source.uiNumber, p);
    case SBiographySource::RECORD: {
        const EPersonBiography record = static_cast<EPersonBiography>(source.uiNumber);
        const CPersonBiography* biography = cGetPersonBiographyElement()->pcGetPersonBiography(record);
        return biography != nullptr ? biography->strGetText() : "";
    }
    case SBiographySource::NONE:
        break;
    }
    return "";
}

bool bHasParent(const CPerson* person, EPerson q) { return person->eGetFather() == q || person->eGetMother() == q; }

}  // namespace person_util
