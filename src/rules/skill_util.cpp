// The display name of a skill.
#include "rules/skill_util.h"

#include "gamedata/game_data.h"
#include "gamedata/skill.h"

namespace {

constexpr uint32_t kSkillNum = 20;

}  // namespace

namespace skill_util {

const char* strGetSkillName(ESkill s) {
    if (static_cast<uint32_t>(s) >= kSkillNum) {
        return nullptr;
    }
    const CSkill* skill = cGetSkillElement()->pcGetSkill(s);
    return skill != nullptr ? skill->strGetName() : nullptr;
}

}  // namespace skill_util
