// Skill utilities (skill_util): the display name of a skill.
#pragma once

#include "gamedata/data_index.h"

namespace skill_util {

// The skill record's name for skills 0..19; null for any other number and for a missing record.
const char* strGetSkillName(ESkill s);

}  // namespace skill_util
