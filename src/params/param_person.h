// The officer columns of the parameter catalogue that the rules read (least form until the
// catalogue's officer columns exist).
#pragma once

#include <cstdint>

class CPerson;

struct SParamPerson {
    // The officer's age as the messages use it: current year - birth year + 1; 0 for null.
    static int32_t i_age_msg(const CPerson* person);
    // The officer's loyalty as shown: his loyalty held to 100; 0 for null.
    static int32_t i_chuusei(const CPerson* person);
    // The officer's biography text (officer: a CPerson). Least form until the catalogue's biography
    // column exists: an empty text; the call is recorded ("SParamPerson::str_retsuden", officer
    // number, -1 for null).
    static const char* str_retsuden(void* officer);
};
