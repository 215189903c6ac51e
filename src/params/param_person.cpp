// The officer columns of the parameter catalogue that the rules read.
#include "params/param_person.h"

#include <algorithm>

#include "gamedata/game_data.h"

int32_t SParamPerson::i_age_msg(const CPerson* person) {
    if (person == nullptr) {
        return 0;
    }
    return g_GameData.nGetCurrentYear() - person->nGetBirthYear() + 1;
}

int32_t SParamPerson::i_chuusei(const CPerson* person) {
    return person != nullptr ? std::min(person->nGetChuuseiBase(), 100) : 0;
}
