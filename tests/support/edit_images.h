// Builders of the player's edit files as the program writes them, for the tests that apply them: the
// edited officers (current and older layout), the edited tactics and the made items.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "edit/creation/edit_person.h"
#include "edit/mode/tactics_edit_manager.h"
#include "gamedata/game_data.h"

namespace edit_images {

using Bytes = std::vector<uint8_t>;

// Edited-officer record n with its number, the defaults and no edit, as a fresh table holds it.
inline SEditPersonSaveData DefaultEditRecord(uint32_t n)
{
    SEditPersonSaveData r{};
    r.Set<SEditPersonSaveData::kPerson>(static_cast<int32_t>(n));
    CEditPerson handle;
    handle.Initialize(SEditPersonInit{&r});
    handle.InvalidateEditPerson();
    return r;
}

// "BushouDataUx.vqx": 1,300 default records, each passed through edit (which may flag it edited).
inline Bytes EditPersonFile(const std::function<void(uint32_t n, SEditPersonSaveData& r)>& edit)
{
    Bytes bytes(CEditPersonElement::kImageBytes);
    for (uint32_t n = 0; n < CEditPersonElement::kEditPersonNum; ++n) {
        SEditPersonSaveData r = DefaultEditRecord(n);
        edit(n, r);
        std::memcpy(bytes.data() + n * sizeof(r), r.aby, sizeof(r));
    }
    return bytes;
}

// The base edition's "BushouData.vqx": one word per officer, flagged with face for the pairs given.
inline Bytes OldEditPersonFile(const std::vector<std::pair<uint32_t, int32_t>>& faces)
{
    Bytes bytes(CEditPersonElement::kOldFileBytes);
    for (const auto& [n, face] : faces) {
        uint8_t* word = bytes.data() + n * 4;
        SetRawField(word, CEditPersonElement::kOldEdited, 1);
        SetRawField(word, CEditPersonElement::kOldFace, face);
    }
    return bytes;
}

// "TacticsDataUx.vqx": the game's tactics 0..254 as they stand, each passed through edit.
inline Bytes TacticsFile(const std::function<void(uint32_t i, STacticsSaveData& r)>& edit)
{
    Bytes bytes(CTacticsEditManager::kEditTacticsBytes);
    for (uint32_t i = 0; i < CTacticsEditManager::kEditTacticsNum; ++i) {
        STacticsSaveData r{};
        if (const CTactics* game = g_GameData.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(i))) {
            game->CopySaveData(r);
        } else {
            r.Set<STacticsSaveData::kNumber>(static_cast<int32_t>(i));
        }
        edit(i, r);
        std::memcpy(bytes.data() + i * sizeof(r), r.aby, sizeof(r));
    }
    return bytes;
}

// "ItemDataUx.vqx": the made items of the game data as they stand (the 8,800-byte image at the head
// of the 26,800-byte block).
inline Bytes MadeItemFile()
{
    Bytes bytes(26800);
    g_GameData.SaveMakeItemData(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return bytes;
}

// "EditDataUx.vqx": the made officers of the game data as they stand.
inline Bytes MadePersonFile()
{
    Bytes bytes(637200);
    g_GameData.SaveMakePersonData(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return bytes;
}

}  // namespace edit_images
