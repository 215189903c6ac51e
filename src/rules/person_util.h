// Officer utilities shared by screens and rules (person_util): an officer's strongest ability, the
// talk type of a voice type, the biography text of any officer and his parents.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CPerson;
enum EParamPerson : int32_t;
// An officer's voice, and the way of talking it belongs to.
enum EVoiceType : int32_t;
enum ETalkType : int32_t;

namespace person_util {

// False for a null officer (k and v untouched); otherwise true, with k the selector of his largest
// effective ability and v its value (ties go to the earlier of leadership, war, intelligence,
// politics).
bool bGetMaxParamPerson(const CPerson* p, EParamPerson& k, int32_t& v);
// The selector of bGetMaxParamPerson; 0 for a null officer.
EParamPerson eGetMaxParamPerson(const CPerson* p);
// The talk type of voice type v; 0 for a voice type outside 0..44.
ETalkType eVoice2Talk(EVoiceType v);
// The biography text of officer p: a message text (made about p), a written biography, or the
// empty string.
const char* strGetBiography(const CPerson* p);
// Whether the officer's father or mother is q (a parent of -1 names nobody).
bool bHasParent(const CPerson* person, EPerson q);

}  // namespace person_util
