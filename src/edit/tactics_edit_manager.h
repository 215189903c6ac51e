// The keeper of the player's edited tactics.
#pragma once
#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

class CTacticsEditManager {
public:
    // Applies the player's edited tactics to the game data, with working memory from heap. Least form
    // until the tactics editor exists: records the call ("CTacticsEditManager::StartupEditTactics").
    static void StartupEditTactics(ovra::IMemoryAllocator* heap);

    // The edited tactics as their save file holds them: 255 records of 164 bytes, copied as they are.
    static constexpr uint32_t kEditTacticsBytes = 255 * 164;
    // Writes the records into out (size bytes); the bytes written, 0 when out is null or too short.
    // Least form: the buffer is left as given (no tactic edited yet); recorded
    // ("CTacticsEditManager::SaveEditTactics").
    static uint32_t SaveEditTactics(uint8_t* out, uint32_t size);
    // Takes the records from in (size bytes); the bytes taken, 0 when there is no record area, in is
    // null or too short. Least form: recorded ("CTacticsEditManager::LoadEditTactics"); a failure
    // scripted in the stand-in journal takes nothing.
    static uint32_t LoadEditTactics(const uint8_t* in, uint32_t size);
};
