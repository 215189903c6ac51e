// The keeper of the player's edited tactics: 255 edited records with the scenario copies they started
// from, their file image, the reflection of the 15 battle values into the game's tactics with clamps,
// the start-up step, and the tactic file's load and save with the tactic menu.
#pragma once
#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/tactics.h"

namespace ovra {
class IMemoryAllocator;
}

class CTacticsEditManager {
public:
    static constexpr uint32_t kEditTacticsNum = 255;
    // The edited tactics as their file holds them: 255 records of 164 bytes, copied as they are.
    static constexpr uint32_t kEditTacticsBytes = kEditTacticsNum * sizeof(STacticsSaveData);  // 41,820

    CTacticsEditManager() = default;
    virtual ~CTacticsEditManager() = default;
    CTacticsEditManager(const CTacticsEditManager&) = delete;
    CTacticsEditManager& operator=(const CTacticsEditManager&) = delete;

    // Makes the handles, the edited records and the scenario copies from heap (tag 40): each copy
    // and each edited record is the game's tactic of its number as it stands (a number the game's
    // table does not hold: a zeroed record of that number). False, the table absent, when heap is
    // null, the table exists already or an allocation fails.
    bool bCreateEditTactics(ovra::IMemoryAllocator* heap);
    // Frees the three arrays; nothing without heap.
    void DeleteEditTactics(ovra::IMemoryAllocator* heap);
    bool isCreated() const { return m_pcHandles != nullptr; }
    // Drops the arrays without freeing them: for a heap the program's end has taken away already.
    void Forget();
    // Whether the program's orderly end began (in frames a load or save pumped), which takes the heaps
    // away: the table is then dropped (Forget) and true is answered.
    bool bDroppedByTheEnd();

    // Edited tactic i; null for i of 255 or more and while the table is absent.
    CTactics* pcGetEditTactics(ETactics i);
    // The scenario copy of tactic i; null for i of 255 or more and while the table is absent.
    STacticsSaveData* pGetEditTacticsSaveDataScenario(ETactics i);

    // The file image: kEditTacticsBytes, or 0 with nothing moved while the table is absent or the
    // buffer is null or shorter (size: the bytes the save service hands over).
    uint32_t SaveEditTactics(uint8_t* out, uint32_t size) const;
    uint32_t LoadEditTactics(const uint8_t* in, uint32_t size);

    // Every edited record back to the game's current tactic / edited record i back to its scenario
    // copy.
    void ClearEditTactics();
    void RestoreEditTactics(uint32_t i);

    // The 15 battle values of edited into game, each clamped to its range; every other field of game
    // is kept. Nothing when either is missing.
    static void ReflectEditTactics(CTactics* game, const CTactics* edited);
    // The same for the game's tactic i.
    void ReflectEditTactics(ETactics i);
    // The same for tactics 0..254, while the table exists.
    void ReflectEditTactics();
    // The stored edits into a new game: creates the table from heap, loads the file, reflects and
    // deletes the table again.
    void StartupEditTactics(ovra::IMemoryAllocator* heap);

    // The game's whole tactic array kept and put back.
    void BackUp();
    void Restore();

private:
    CTacticsElement::SBackup m_Backup{};
    CTactics* m_pcHandles = nullptr;
    STacticsSaveData* m_pEdited = nullptr;
    STacticsSaveData* m_pScenario = nullptr;
};

// The one keeper.
extern CTacticsEditManager g_TacticsEditManager;

namespace TACTICS_EDIT_UTIL {

// Narrations: the tactic file saved / loaded.
inline constexpr uint32_t kMsgSave = 5347;
inline constexpr uint32_t kMsgLoad = 5348;

// The tactic file into the edited records; true when it was read and taken over. False, without a
// narration, when there is no save service.
bool bLoadEditTacticsData();
// The edited records to the tactic file; true when it was written.
bool bSaveEditTacticsData();

// Caption of the tactic menu's list; the narration of a save that failed.
inline constexpr int32_t kCaptionTactics = 163;
inline constexpr uint32_t kMsgSaveFailed = 7277;
// The tactic menu of the start-up editor menu: the base scenario reloaded with the stored edits laid
// over it, the list of listed tactics (a cost above 0; tactics 69 and 70 only while officers 1,298 and
// 1,299 are present) by tactic number with the edit column; a chosen row opens the tactic editor and
// the list again; once the list is left, the file is saved when the editor applied changes. Working
// memory from heap (null: the system's default allocator, as the start-up editor menu gives). False when the table or the rows cannot be made (nothing shown) and when the save
// failed, which is narrated before the table is freed.
bool TacticsMenu(ovra::IMemoryAllocator* heap);

}  // namespace TACTICS_EDIT_UTIL
