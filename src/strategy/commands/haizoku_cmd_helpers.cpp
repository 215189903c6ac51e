// The texts of broken-off facility work and the candidates' order for a facility.
#include "strategy/commands/haizoku_cmd_helpers.h"

#include <iterator>

#include "core/lowlib/sjis_string.h"
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/technology.h"
#include "rules/sort_func.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"

namespace haizoku_cmd {

namespace {

constexpr uint32_t kMsgCancelKenkyuu = 10578;
constexpr uint32_t kMsgCancelHisakuKaihatsu = 10580;
constexpr uint32_t kMsgCancelSeizou = 10581;
constexpr uint32_t kMsgKahiKenkyuu = 10573;
constexpr uint32_t kMsgKahiHisakuKaihatsu = 10575;
constexpr uint32_t kMsgKahiSeizou = 10576;

// Skills 0..8, 18 and 19 weigh in the candidates' order; the others weigh 0.
constexpr int32_t kSkillWeights[] = {2, 2, 1, 1, 2, 1, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2};
// Exclusive bound for indexing kSkillWeights, which has exactly this many entries. Raising it
// without extending the table would let the range checks pass an index beyond its end.
constexpr int32_t kSkillLimit = 20;

// The ability sort keys of abilities 0..6.
constexpr E_PERSONSORT kAbilityKeys[] = {PERSONSORT_TOUSOTSU, PERSONSORT_BURYOKU, PERSONSORT_CHIRYOKU,
                                         PERSONSORT_SEIJI,    PERSONSORT_CHUUSEI, PERSONSORT_NONE_25,
                                         PERSONSORT_HEIKA};

// The message of a work kind for the city narration (cancel) or the officer's question (kahi); 0
// for work that is not reported.
uint32_t uiWorkMessage(const CActionUnit& unit, bool question) {
    // Zero doubles as the signal that nothing is to be written; bWriteWorkMessage gives up on it.
    // A new kind of work needs its pair of numbers here and its own case in SetWorkArgs, or its
    // target is taken for an arm there.
    switch (unit.eGetCommand()) {
    case kQuorCmdHisakuKaihatsu:
        return question ? kMsgKahiHisakuKaihatsu : kMsgCancelHisakuKaihatsu;
    case kQuorCmdKenkyuu:
        return question ? kMsgKahiKenkyuu : kMsgCancelKenkyuu;
    case kQuorCmdSeizou:
        return question ? kMsgKahiSeizou : kMsgCancelSeizou;
    default:
        return 0;
    }
}

// The work's object (plan, technology) or the arm's name in its slots.
void SetWorkArgs(CMsgArgs& args, const CActionUnit& unit) {
    const int32_t target = unit.nGetTarget();
    switch (unit.eGetCommand()) {
    case kQuorCmdHisakuKaihatsu:
        args.SetBase(0, cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(target)));
        break;
    case kQuorCmdKenkyuu:
        args.SetBase(0, cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(target)));
        break;
    // Only production gets this far, because bWriteWorkMessage has already returned for commands
    // without a message number. That is why target can be read as an arm.
    default:
        args.SetNum(0, target);  // the arm, for a text that names it in its own words
        args.SetStr(0, str::strGetHeisou(static_cast<EHeisou>(target)));
        break;
    }
}

bool bWriteWorkMessage(char* out, uint32_t size, const CObject* subject, const CActionUnit* unit, bool question) {
    // size is unsigned, so a zero would wrap to a huge length in the size - 1 of the copy below.
    if (out == nullptr || size == 0 || unit == nullptr) {
        return false;
    }
    const uint32_t number = uiWorkMessage(*unit, question);
    if (number == 0) {
        return false;
    }
    CMsgArgs args(number);
    args.SetBase(0, subject);
    SetWorkArgs(args, *unit);
    const char* text = CreateMessage(args);
    // When no text comes back, out receives an empty string and the result is still true, so true
    // does not prove that there are words to show.
    szStrNCpy(out, text != nullptr ? text : "", size - 1);
    return true;
}

}  // namespace

bool GetCancelMsg(char* out, uint32_t size, const CCity* city, const CActionUnit* unit) {
    return bWriteWorkMessage(out, size, city, unit, false);
}

bool GetCancelKahiMsg(char* out, uint32_t size, const CPerson* officer, const CActionUnit* unit) {
    return bWriteWorkMessage(out, size, officer, unit, true);
}

int32_t nSkillWeight(int32_t skill) {
    return skill >= 0 && skill < kSkillLimit ? kSkillWeights[skill] : 0;
}

// Works in two passes: the first stores a skill weight for each officer, the second sorts with a
// key list that includes that stored value. The weights must therefore be written before either
// sort call.
bool SortPerson(int32_t ability, EPerson* officers, int32_t count, const CHouseDesign* design, EPerson worker) {
    if (officers == nullptr || count <= 0) {
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(officers[i]));
        if (person == nullptr) {
            continue;
        }
        int32_t weight = 0;
        // Without a design the loop does not run and the weight stays 0. It is still stored, so a
        // value left by an earlier sort cannot affect this one. For a design with skills 0 and 18,
        // an officer who has both gets 2 + 1 = 3, and one who has only skill 18 gets 1.
        for (uint32_t k = 0; design != nullptr && k < 2; ++k) {
            const int32_t skill = design->eGetSkill(k);
            if (skill >= 0 && skill < kSkillLimit && person->IsGetSkills(static_cast<ESkill>(skill))) {
                weight += kSkillWeights[skill];
            }
        }
        sort_func::SetPersonTmpData(officers[i], weight);
    }
    // Keys in order of precedence, paired by index with the ascending flags; a change to one array
    // needs the same change in the other. Only the officer number ascends, as the final tie-break.
    E_PERSONSORT keys[] = {PERSONSORT_IS_REF_PERSON, PERSONSORT_SEIJI, PERSONSORT_TMP_DATA, PERSONSORT_NUMBER};
    const int32_t ascending[] = {0, 0, 0, 1};
    // Replaces the politics default in the second key; an ability of -1 or 7 leaves it in place.
    if (ability >= 0 && ability < static_cast<int32_t>(std::size(kAbilityKeys))) {
        keys[1] = kAbilityKeys[ability];
    }
    if (worker != -1) {
        return sort_func::bPersonSort(officers, static_cast<uint32_t>(count), keys, ascending, 4, worker, nullptr,
                                      nullptr);
    }
    // With no worker to put first, both arrays are entered one element later and the count drops
    // to 3, which removes the worker key and keeps keys and flags aligned.
    return sort_func::bPersonSort(officers, static_cast<uint32_t>(count), keys + 1, ascending + 1, 3,
                                  static_cast<EPerson>(-1), nullptr, nullptr);
}

}  // namespace haizoku_cmd
