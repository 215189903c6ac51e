// The strategy screen's sub-commands 17-30 by button index: each one's controller test, its command and
// the argument both take (the current city, the player's sovereign city, district or force), and its
// controller's latest refusal text.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

namespace ovra {
class IMemoryAllocator;
}

namespace tac_sub_cmd {

inline constexpr int32_t kIndexShutsujin = 17;
inline constexpr int32_t kIndexToubatsu = 18;
inline constexpr int32_t kIndexYusou = 19;
inline constexpr int32_t kIndexGaikou = 22;
inline constexpr int32_t kIndexIminzoku = 23;
inline constexpr int32_t kIndexFirst = 17;
inline constexpr int32_t kIndexLast = 30;

// What a controller is asked for.
enum EArgument : int32_t { ARG_CITY = 0, ARG_SOVEREIGN_CITY, ARG_USER_DISTRICT, ARG_USER_FORCE };

struct SSubCommand {
    EArgument eArgument;
    // The controller's IsDoCommand for the argument.
    bool (*pfnIsDo)(int32_t argument);
    // Its DoCommand with the screen's allocator and work heap.
    void (*pfnDo)(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* work, int32_t argument);
    // The controller's latest refusal text (never null).
    const char* (*pfnRefusal)();
};

// The sub-command of button index 17-30; null outside.
const SSubCommand* pcGetSubCommand(int32_t index);
// The argument of command for the screen's current city.
int32_t nSubCommandArgument(const SSubCommand& command, ECity city);
// The search command's dialog for the sovereign city.
void RunKensakuDialog(ovra::IMemoryAllocator* allocator, ECity sovereign);

}  // namespace tac_sub_cmd
