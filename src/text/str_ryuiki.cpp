// The names of the river basins.
#include "text/str_ryuiki.h"

namespace {

constexpr const char* kRyuikiName[] = {
    "\x97\xc9\x90\x85\x81\x45\x94\x47\x90\x85\x97\xac\x88\xe6",  // Liao and Ru
    "\x9f\xcd\x90\x85\x97\xac\x88\xe6",                          // Wei
    "\x89\xa9\x89\xcd\x89\xba\x97\xac\x88\xe6",                  // lower Yellow River
    "\x92\xb7\x8d\x5d\x8f\xe3\x97\xac\x88\xe6",                  // upper Long River
    "\x92\xb7\x8d\x5d\x92\x86\x97\xac\x88\xe6",                  // middle Long River
    "\x92\xb7\x8d\x5d\x89\xba\x97\xac\x88\xe6",                  // lower Long River
    "\x9f\xcc\x89\xcd\x97\xac\x88\xe6",                          // Huai
    "\x8a\xbf\x90\x85\x97\xac\x88\xe6",                          // Han
};
constexpr uint32_t kRyuikiNameNum = sizeof(kRyuikiName) / sizeof(kRyuikiName[0]);

}  // namespace

namespace str {

const char* strGetRyuikiName(int32_t basin) {
    const uint32_t i = static_cast<uint32_t>(basin);
    return kRyuikiName[i < kRyuikiNameNum ? i : 0];
}

}  // namespace str
