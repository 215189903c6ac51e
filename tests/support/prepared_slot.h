// Prepared save slots: a game slot the program saved, loaded into the game data, with named fields
// of its records changed (or the game's own rules run over it) and saved back as the game would save
// that data, so that a whole-program test can start from a state the sample game does not reach
// early. Everything not edited keeps its bytes (the save header too); the image is sealed again with
// its size and byte sum, so that the program's load takes it as intact.
//
// The caller provides what the game data's scenario load needs (the engine file system over the
// content the program played, as scn_test::ContentFixture sets it up): the counted tables' counts
// come from that scenario, and the image is refused when they are not those it was saved with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "core/lowlib/raw_field.h"
#include "gamedata/game_data.h"
#include "gamedata/image_piece.h"
#include "gamedata/save_header.h"
#include "shell/game_system.h"

namespace prepared_slot {

// One field of one record of the game data's tables, and the value it is given.
struct SFieldEdit {
    uint8_t* pbyRecord;  // the record's bytes in its table (the tables never move)
    SRawField field;
    int32_t nValue;
};

// Record n of a table of the game data, or null past its end.
template <class TTable>
uint8_t* pbyRecord(TTable* table, uint32_t n)
{
    auto* record = table != nullptr ? table->pGetRecord(n) : nullptr;
    return record != nullptr ? record->aby : nullptr;
}

inline std::vector<uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The scenario a save image was saved under; -1 for bytes shorter than its header.
inline int32_t nSavedScenario(const std::vector<uint8_t>& image)
{
    if (image.size() < CGameData::kScenarioHeaderOffset) {
        return -1;
    }
    SSaveHeader header;
    uiLoadImagePiece(&header, image.data() + CGameData::kSaveHeaderOffset, sizeof(header));
    return header.nGet<SSaveHeader::kScenario>();
}

// Loads a slot file's bytes into the game data under the scenario it was saved with, as the game's
// load does (its records only: the derived data wait for CGameData::Initialize). Empty on success;
// else what failed.
inline std::string strLoad(std::vector<uint8_t>& image, const std::string& name)
{
    const int32_t scenario = nSavedScenario(image);
    if (scenario < 0) {
        return "no save image in " + name;
    }
    // The game's own load: the base scenario, then the saved one over it.
    if (!pGetGame()->LoadScenario(static_cast<EScenario>(scenario))) {
        return "scenario " + std::to_string(scenario) + " cannot be loaded from the content";
    }
    const uint32_t length = static_cast<uint32_t>(image.size());
    const ESaveImageCheck check = g_GameData.eCheckSaveImage(image.data(), length);
    if (check != ESaveImageCheck::OK || !g_GameData.LoadSaveDataFromMemory(image.data(), length)) {
        return "the image in " + name + " is refused (check " + std::to_string(static_cast<int32_t>(check)) + ")";
    }
    return {};
}

// Loads the slot file at in into the game data under the scenario it was saved with, runs change
// over the loaded records (empty when it succeeded, else what failed), and writes the slot file to out
// (which may be in). Empty on success; else what failed, with out not written.
inline std::string strPrepare(const std::filesystem::path& in, const std::filesystem::path& out,
                              const std::function<std::string()>& change)
{
    std::vector<uint8_t> image = ReadFile(in);
    if (const std::string failed = strLoad(image, in.string()); !failed.empty()) {
        return failed;
    }
    const uint32_t length = static_cast<uint32_t>(image.size());
    if (const std::string failed = change(); !failed.empty()) {
        return failed;
    }
    // The pieces after the save header, as the game writes them, and the seal over them.
    uiSaveImagePiece(image.data() + CGameData::kScenarioHeaderOffset, g_GameData.pGetScenarioHeader(),
                     sizeof(SScenarioHeader));
    uiSaveImagePiece(image.data() + CGameData::kGameBlockOffset, g_GameData.pGetGameBlock(), sizeof(SGameBlock));
    const uint32_t end = g_GameData.SaveAllSaveDataToMemory(image.data(), CGameData::kTableBlocksOffset, length);
    if (end == 0) {
        return "the tables do not fit the image";
    }
    CGameData::SealSaveImage(image.data(), end);
    if (g_GameData.eCheckSaveImage(image.data(), length) != ESaveImageCheck::OK) {
        return "the prepared image does not pass the load's check";
    }
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return file.good() ? std::string() : "cannot write " + out.string();
}

// As above, with every field of edits set.
inline std::string strPrepare(const std::filesystem::path& in, const std::filesystem::path& out,
                              std::span<const SFieldEdit> edits)
{
    return strPrepare(in, out, [edits]() -> std::string {
        for (const SFieldEdit& edit : edits) {
            if (edit.pbyRecord == nullptr) {
                return "an edit names no record";
            }
            SetRawField(edit.pbyRecord, edit.field, edit.nValue);
            if (nGetRawField(edit.pbyRecord, edit.field) != edit.nValue) {
                return "a field cannot hold " + std::to_string(edit.nValue);
            }
        }
        return {};
    });
}

}  // namespace prepared_slot
