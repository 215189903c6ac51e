// The skill columns: name and reading, the long and short explanation, validity, number and the
// campaign's training points of learning the skill.
#include "gamedata/skill.h"
#include "modes/campaign/campaign_data_util.h"
#include "params/param_order.h"
#include "params/param_skill.h"
#include "params/param_text.h"

namespace {

// The cast is unchecked: the object must really be a skill, and apart from the training-point
// columns nothing here tests it for null.
const CSkill* pcSkillOf(void* object)
{
    return static_cast<const CSkill*>(object);
}

// Name, reading and both explanations have no numeric value of their own, so their i_ methods all
// return this number.
int32_t nSkillNumber(void* object)
{
    return pcSkillOf(object)->eGetNumber();
}

}  // namespace

const char* SParamSkill::str_name(void* object)
{
    return pcSkillOf(object)->strGetName();
}
int32_t SParamSkill::i_name(void* object)
{
    return nSkillNumber(object);
}

const char* SParamSkill::str_rubi(void* object)
{
    return pcSkillOf(object)->strGetRuby();
}
int32_t SParamSkill::i_rubi(void* object)
{
    return nSkillNumber(object);
}
// Compares the two skills' readings, not the numbers i_rubi returns; it receives list rows, so
// each object is first taken out with pGetData.
int32_t SParamSkill::less_rubi(const CSelData* a, const CSelData* b)
{
    return param_order::nRecordObjectReading(pcSkillOf(a->pGetData()), pcSkillOf(b->pGetData()), false);
}

const char* SParamSkill::str_explanation(void* object)
{
    return pcSkillOf(object)->strGetExplanation();
}
int32_t SParamSkill::i_explanation(void* object)
{
    return nSkillNumber(object);
}

const char* SParamSkill::str_short_explanation(void* object)
{
    return pcSkillOf(object)->strGetShortExplanation();
}
int32_t SParamSkill::i_short_explanation(void* object)
{
    return nSkillNumber(object);
}

// The word is made from i_valid, so text and value cannot disagree.
const char* SParamSkill::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamSkill::i_valid(void* object)
{
    return pcSkillOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamSkill::str_index(void* object)
{
    return SParam::ParamStr(i_index(object), 0);
}
int32_t SParamSkill::i_index(void* object)
{
    return nSkillNumber(object);
}

// Skill 18 cannot be learned: -1 points, shown as such.
const char* SParamSkill::str_ikusei_point(void* object)
{
    // The test is on the object, not on the points: a missing object and skill 18 both have the
    // value -1, but only the missing object gives the empty text.
    return object != nullptr ? SParam::ParamStr(i_ikusei_point(object), 0) : kParamEmptyText;
}
int32_t SParamSkill::i_ikusei_point(void* object)
{
    // The null test comes first because reading the skill's number would dereference the object.
    return object != nullptr ? CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(pcSkillOf(object)->eGetNumber()) : -1;
}
