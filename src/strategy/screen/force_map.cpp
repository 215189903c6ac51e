// The force map's city icon levels, scripted until the force map is drawn.
#include "strategy/screen/force_map.h"

namespace {

constexpr int32_t kCityNum = 40;
constexpr int32_t kScriptMax = 16;

struct SCityScript {
    int32_t anLevel[kScriptMax];
    int32_t nCount;
    int32_t nNext;
};

SCityScript s_aScript[kCityNum] = {};

}  // namespace

int32_t CForceMap::nGetCityIconLevel(ECity city) {
    if (static_cast<uint32_t>(city) >= static_cast<uint32_t>(kCityNum)) {
        return 0;
    }
    SCityScript& script = s_aScript[city];
    if (script.nCount == 0) {
        return 0;
    }
    const int32_t level = script.anLevel[script.nNext];
    if (script.nNext + 1 < script.nCount) {
        ++script.nNext;
    }
    return level;
}

namespace force_map_script {

void PushCityIconLevel(ECity city, int32_t level) {
    if (static_cast<uint32_t>(city) >= static_cast<uint32_t>(kCityNum)) {
        return;
    }
    SCityScript& script = s_aScript[city];
    if (script.nCount < kScriptMax) {
        script.anLevel[script.nCount++] = level;
    }
}

void Clear() {
    for (SCityScript& script : s_aScript) {
        script = SCityScript{};
    }
}

}  // namespace force_map_script
