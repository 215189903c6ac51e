// The officers' temporary flags that a dialog fills before it opens an officer list, and the two
// columns that show them: 111 "派遣済" and 154 "選択済".
#include <array>

#include "params/param_person.h"
#include "params/param_person_detail.h"
#include "params/param_text.h"
#include "gamedata/person.h"

using param_person_detail::pcOf;

namespace {

constexpr uint32_t kTmpFlagNum = 1500;

constinit std::array<int32_t, kTmpFlagNum> s_anTmpFlag = {};

bool IsTmpFlagPerson(EPerson n)
{
    return static_cast<uint32_t>(n) < kTmpFlagNum;
}

// The flag of a row's officer; -1 for a row without one.
int32_t nTmpFlagOf(void* object)
{
    const CPerson* person = pcOf(object);
    return person != nullptr ? SParamPerson::bGetTmpFlag(person->eGetNumber()) : -1;
}

// "○" for a flag other than 0; the empty text for 0 and for a row without officer.
const char* strTmpFlagOf(void* object)
{
    const int32_t flag = nTmpFlagOf(object);
    return flag != -1 ? param_text::strCircle(flag) : kParamEmptyText;
}

}  // namespace

int32_t SParamPerson::bGetTmpFlag(EPerson n)
{
    return IsTmpFlagPerson(n) ? s_anTmpFlag[n] : 0;
}

void SParamPerson::SetTmpFlag(EPerson n, int32_t value)
{
    if (IsTmpFlagPerson(n)) {
        s_anTmpFlag[n] = value;
    }
}

void SParamPerson::ClearTmpFlag()
{
    s_anTmpFlag.fill(0);
}

const char* SParamPerson::str_hakenzumi(void* object)
{
    return strTmpFlagOf(object);
}
int32_t SParamPerson::i_hakenzumi(void* object)
{
    return nTmpFlagOf(object);
}

const char* SParamPerson::str_selected(void* object)
{
    return strTmpFlagOf(object);
}
int32_t SParamPerson::i_selected(void* object)
{
    return nTmpFlagOf(object);
}
