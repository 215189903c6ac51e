// The facility design columns: name and reading, the cost and the cost for the design cost force,
// production, the related ability and skills (joined, packed and one by one), explanation, validity
// and number.
#include <cstdint>

#include "core/lowlib/ring_string_buffer.h"
#include "core/lowlib/sjis_string.h"
#include "gamedata/realm/house_design.h"
#include "params/param_house.h"
#include "params/param_text.h"
#include "text/str_enum_text.h"

const CForce* SParamHouseDesign::pcCostForce = nullptr;

namespace {

// "･": the half-width middle dot between the related skills' names.
constexpr char kSkillSeparator[] = "\xa5";
constexpr int32_t kSkillBits = 5;
constexpr int32_t kSkillMask = (1 << kSkillBits) - 1;

const CHouseDesign* pcDesignOf(void* object)
{
    return static_cast<const CHouseDesign*>(object);
}

// A cost above 0 as "%d", else the none text.
const char* strCost(int32_t cost)
{
    return cost > 0 ? SParam::ParamStr(cost, 0) : kParamNoneText;
}

// The name of related skill n; the empty text when it is -1.
const char* strSkill(void* object, uint32_t n)
{
    const ESkill skill = pcDesignOf(object)->eGetSkill(n);
    return skill != -1 ? str::strGetSkill(skill) : kParamEmptyText;
}

}  // namespace

// ---- name and reading (columns 0 and 1) ----

const char* SParamHouseDesign::str_name(void* object)
{
    return param_text::strCopied(pcDesignOf(object)->strGetName());
}
int32_t SParamHouseDesign::i_name(void* object)
{
    return pcDesignOf(object)->eGetNumber();
}
// Both columns compare the readings by the plain collation, empty readings included.
int32_t SParamHouseDesign::less_name(const CSelData* a, const CSelData* b)
{
    return nStrCmp(param_text::strCopied(pcDesignOf(a->pGetData())->strGetRuby()),
                   param_text::strCopied(pcDesignOf(b->pGetData())->strGetRuby()));
}

const char* SParamHouseDesign::str_rubi(void* object)
{
    return param_text::strCopied(pcDesignOf(object)->strGetRuby());
}
int32_t SParamHouseDesign::i_rubi(void* object)
{
    return pcDesignOf(object)->eGetNumber();
}

// ---- costs and production (columns 2 to 5) ----

const char* SParamHouseDesign::str_cost(void* object)
{
    return strCost(i_cost(object));
}
int32_t SParamHouseDesign::i_cost(void* object)
{
    return pcDesignOf(object)->nGetKensetsuCostBase();
}

const char* SParamHouseDesign::str_force_cost(void* object)
{
    return strCost(i_force_cost(object));
}
// Without a force the design's own cost.
int32_t SParamHouseDesign::i_force_cost(void* object)
{
    const CHouseDesign* design = pcDesignOf(object);
    return design != nullptr ? design->nGetKensetsuCost(pcCostForce) : -1;
}

const char* SParamHouseDesign::str_productincome(void* object)
{
    const int32_t amount = i_productincome(object);
    return amount > 0 ? SParam::ParamStr(amount, 0) : kParamEmptyText;
}
int32_t SParamHouseDesign::i_productincome(void* object)
{
    return pcDesignOf(object)->nGetProductValue();
}

// The technology a design needs is not recorded: the column stays empty.
const char* SParamHouseDesign::str_technology(void* /*object*/)
{
    return kParamEmptyText;
}
int32_t SParamHouseDesign::i_technology(void* /*object*/)
{
    return -1;
}

// ---- the related ability and skills (columns 6 to 9) ----

const char* SParamHouseDesign::str_param(void* object)
{
    const int32_t param = i_param(object);
    return param != -1 ? str::strGetParamPerson(static_cast<EParamPerson>(param)) : kParamEmptyText;
}
int32_t SParamHouseDesign::i_param(void* object)
{
    return pcDesignOf(object)->nGetKanrenParam();
}

const char* SParamHouseDesign::str_skills(void* object)
{
    char* buffer = param_text::pszJoinBuffer();
    for (uint32_t n = 0; n < 2; ++n) {
        if (pcDesignOf(object)->eGetSkill(n) == -1) {
            continue;
        }
        if (buffer[0] != '\0') {
            szStrCat_s(buffer, CRingStringBuffer::kBufferSize, kSkillSeparator);
        }
        szStrCat_s(buffer, CRingStringBuffer::kBufferSize, strSkill(object, n));
    }
    return buffer[0] != '\0' ? buffer : kParamEmptyText;
}
// The present skills packed: the first in bits 4..0, the second in bits 9..5; 0 for none.
int32_t SParamHouseDesign::i_skills(void* object)
{
    int32_t packed = 0;
    int32_t shift = 0;
    for (uint32_t n = 0; n < 2; ++n) {
        const ESkill skill = pcDesignOf(object)->eGetSkill(n);
        if (skill != -1) {
            packed |= (skill & kSkillMask) << shift;
            shift += kSkillBits;
        }
    }
    return packed;
}

const char* SParamHouseDesign::str_skill_1(void* object)
{
    return strSkill(object, 0);
}
int32_t SParamHouseDesign::i_skill_1(void* object)
{
    return pcDesignOf(object)->eGetSkill(0);
}

const char* SParamHouseDesign::str_skill_2(void* object)
{
    return strSkill(object, 1);
}
int32_t SParamHouseDesign::i_skill_2(void* object)
{
    return pcDesignOf(object)->eGetSkill(1);
}

// ---- explanation, validity and number (columns 10 to 12) ----

const char* SParamHouseDesign::str_explanation(void* object)
{
    return param_text::strCopied(pcDesignOf(object)->strGetExplanation());
}
int32_t SParamHouseDesign::i_explanation(void* object)
{
    return pcDesignOf(object)->eGetNumber();
}

const char* SParamHouseDesign::str_valid(void* object)
{
    return param_text::strExist(i_valid(object));
}
int32_t SParamHouseDesign::i_valid(void* object)
{
    return pcDesignOf(object)->IsDataValid() ? 1 : 0;
}

const char* SParamHouseDesign::str_index(void* object)
{
    return SParam::ParamStr(i_index(object), 0);
}
int32_t SParamHouseDesign::i_index(void* object)
{
    return pcDesignOf(object)->eGetNumber();
}
