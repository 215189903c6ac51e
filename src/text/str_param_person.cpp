// The names of an officer's abilities and values.
#include "text/str_param_person.h"

namespace {

constexpr const char* kParamPersonName[] = {
    "\x93\x9d\x97\xa6",  // leadership
    "\x95\x90\x97\xcd",  // war
    "\x92\x6d\x97\xcd",  // intelligence
    "\x90\xad\x8e\xa1",  // politics
    "\x92\x89\x90\xbd",  // loyalty
    "\x96\xa3\x97\xcd",  // charm
    "\x95\xba\x89\xc8",  // troop arm
    "\x90\xed\x96\x40",  // tactic
};
constexpr uint32_t kParamPersonNum = sizeof(kParamPersonName) / sizeof(kParamPersonName[0]);

}  // namespace

namespace str {

const char* strGetParamPerson(EParamPerson k)
{
    const uint32_t i = static_cast<uint32_t>(k);
    return i < kParamPersonNum ? kParamPersonName[i] : "";
}

}  // namespace str
