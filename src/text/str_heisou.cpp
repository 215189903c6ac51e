// The names of the troop arms.
#include "text/str_heisou.h"

#include <cstdint>

namespace {

constexpr const char* kHeisouName[] = {
    "\x8f\xd5\x8e\xd4",  // ram
    "\x93\x8a\x90\xce",  // catapult
    "\x8f\x64\x91\x95",  // heavy armour
    "\x91\xe5\x8f\x82",  // great shield
    "\x8c\xd5\x8a\x5a",  // tiger armour
    "\x90\xed\x8e\xd4",  // chariot
    "\x98\x41\x9c\x57",  // repeating crossbow
};
constexpr uint32_t kHeisouNameNum = sizeof(kHeisouName) / sizeof(kHeisouName[0]);

}  // namespace

namespace str {

const char* strGetHeisou(EHeisou arm)
{
    const uint32_t i = static_cast<uint32_t>(arm);
    return i < kHeisouNameNum ? kHeisouName[i] : "";
}

}  // namespace str
