// The save service's files: the table of names, exact sizes, image builders and loaders per mode, the
// slot header's reading for the slot list, and the card-mode server data's on-file form (a plain copy).
#include "shell/save_files.h"

#include <cstdio>
#include <cstring>

#include "edit/creation/person_edit_manager.h"
#include "edit/mode/tactics_edit_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/save_header.h"
#include "gamedata/scrambler.h"
#include "modes/campaign/campaign_data.h"
#include "shell/game_image_load.h"

// The one system data image in memory: the system save writes it out, and both the normal load and
// the base edition's import fill it, so whichever of the two runs last decides what the next save
// stores.
SSystemData g_SystemData;

namespace {

// ---- Game slots ----

bool bBuildGame(uint8_t* buffer, uint32_t size) { return g_GameData.SaveSaveDataToMemory(buffer, size) != 0; }

// The verdict is passed on, so an image refused here ends the job with SLFLAG_FAILED even though
// every byte was read.
bool bLoadGame(const uint8_t* buffer, uint32_t size) { return bLoadGameImageFromSave(buffer, size); }

// ---- System data ----

bool bBuildSystem(uint8_t* buffer, uint32_t size)
{
    // Save is given no length, so the room in the buffer has to be checked before the call.
    if (size < sizeof(SSystemData)) {
        return false;
    }
    g_SystemData.Save(buffer);
    return true;
}

bool bLoadSystem(const uint8_t* buffer, uint32_t size) { return g_SystemData.bLoad(buffer, size); }

// The import has its own reader although its file has the same 1368 bytes as the program's own;
// the size cannot tell the two apart, only the mode does.
bool bLoadSystemImport(const uint8_t* buffer, uint32_t size) { return g_SystemData.bLoadOriginal(buffer, size); }

// ---- Made officers and items; edited officers and tactics ----

bool bBuildMadePerson(uint8_t* buffer, uint32_t size) { return g_GameData.SaveMakePersonData(buffer, size) != 0; }

// The loaders whose result the service does not judge take their bytes as they are.
bool bLoadMadePerson(const uint8_t* buffer, uint32_t size)
{
    // No result is looked at, so once the file was read whole the job always ends with
    // SLFLAG_READ.
    g_GameData.LoadMakePersonData(buffer, size);
    return true;
}

bool bLoadOriginalMadePerson(const uint8_t* buffer, uint32_t size)
{
    g_GameData.LoadOriginalMakePersonData(buffer, size);
    return true;
}

bool bBuildEditPerson(uint8_t* buffer, uint32_t size) { return g_PersonEditManager.SaveEditPerson(buffer, size) != 0; }

// The edit keepers take nothing without their table or from a short image: refused.
bool bLoadEditPerson(const uint8_t* buffer, uint32_t size)
{
    return g_PersonEditManager.LoadEditPerson(buffer, size) != 0;
}

// Takes the import's image of 5200 bytes, where bLoadEditPerson is handed 234000; the two loaders
// cannot stand in for each other.
bool bLoadOldEditPerson(const uint8_t* buffer, uint32_t size)
{
    return g_PersonEditManager.LoadOldEditPerson(buffer, size) != 0;
}

bool bBuildItem(uint8_t* buffer, uint32_t size) { return g_GameData.SaveMakeItemData(buffer, size) != 0; }

bool bLoadItem(const uint8_t* buffer, uint32_t size)
{
    g_GameData.LoadMakeItemData(buffer, size);
    return true;
}

bool bBuildTactics(uint8_t* buffer, uint32_t size) { return g_TacticsEditManager.SaveEditTactics(buffer, size) != 0; }

bool bLoadTactics(const uint8_t* buffer, uint32_t size)
{
    // A refusal still goes through the pause after the loader that this mode's row asks for, and
    // the job fails only then.
    return g_TacticsEditManager.LoadEditTactics(buffer, size) != 0;
}

// ---- Card-mode server data ----

bool bBuildCard(uint8_t* buffer, uint32_t size)
{
    if (size < sizeof(SNetCsSrvDataForWiiUSave)) {
        return false;
    }
    // Static keeps the 34,552 bytes off the stack. The block is shared by all calls, so this
    // builder must not run twice at once; the service's single job at a time keeps to that.
    static SNetCsSrvDataForWiiUSave s_OnFile;
    ConvertToWiiUSaveData(&s_OnFile, &pGetNetSrvData()->GetData());
    std::memcpy(buffer, s_OnFile.aby, sizeof(s_OnFile.aby));
    return true;
}

// Serves both the program's own card file and the base edition's import, which have the same size
// and form.
bool bLoadCard(const uint8_t* buffer, uint32_t size)
{
    if (size < sizeof(SNetCsSrvDataForWiiUSave)) {
        return false;
    }
    static SNetCsSrvDataForWiiUSave s_OnFile;
    static _SNetCsSrvData s_Card;
    std::memcpy(s_OnFile.aby, buffer, sizeof(s_OnFile.aby));
    ConvertFromWiiUSaveData(&s_Card, &s_OnFile);
    // A damaged block is refused whole: nothing of it reaches the current data.
    if (!bCheckSrvData(&s_Card)) {
        return false;
    }
    // Must stay after the check: the current data is replaced in one step, from a block that has
    // already passed.
    pGetNetSrvData()->SetData(s_Card);
    return true;
}

// ---- Campaign ----

bool bBuildCampaign(uint8_t* buffer, uint32_t size)
{
    // Like every builder, this runs inside Initialize before the file is opened for writing, so a
    // false here fails the job and leaves the file already on disk as it was.
    return CCampaignDataManager::SaveCampaignData(buffer, size) != 0;
}

bool bLoadCampaign(const uint8_t* buffer, uint32_t size)
{
    return CCampaignDataManager::LoadCampaignData(buffer, size) != 0;
}

// Columns: mode, file, size, write, base edition, pause after a failed open / the loader / the commit,
// builder, loader.
constexpr SSaveFileSpec kSpecs[] = {
    {SLMODE_GAME_SAVE, nullptr, kSaveGameImageBytes, true, false, false, false, false, bBuildGame, nullptr},
    {SLMODE_GAME_LOAD, nullptr, kSaveGameImageBytes, false, false, false, false, false, nullptr, bLoadGame},
    {SLMODE_SYSTEM_SAVE, "SdataUx.vqx", 1368, true, false, false, false, true, bBuildSystem, nullptr},
    {SLMODE_SYSTEM_LOAD, "SdataUx.vqx", 1368, false, false, false, false, false, nullptr, bLoadSystem},
    {SLMODE_MADE_OFFICER_SAVE, "EditDataUx.vqx", 637200, true, false, false, false, true, bBuildMadePerson, nullptr},
    {SLMODE_MADE_OFFICER_LOAD, "EditDataUx.vqx", 637200, false, false, true, true, false, nullptr, bLoadMadePerson},
    {SLMODE_CARD_SAVE, "NetCSSrvUx.vqx", 34552, true, false, false, false, false, bBuildCard, nullptr},
    {SLMODE_CARD_LOAD, "NetCSSrvUx.vqx", 34552, false, false, false, false, false, nullptr, bLoadCard},
    {SLMODE_EDITED_OFFICER_SAVE, "BushouDataUx.vqx", 234000, true, false, false, false, true, bBuildEditPerson,
     nullptr},
    {SLMODE_EDITED_OFFICER_LOAD, "BushouDataUx.vqx", 234000, false, false, true, true, false, nullptr, bLoadEditPerson},
    {SLMODE_GAME_HEADER, nullptr, kSaveGameImageBytes, false, false, false, false, false, nullptr, nullptr},
    {SLMODE_ITEM_SAVE, "ItemDataUx.vqx", 26800, true, false, false, false, true, bBuildItem, nullptr},
    {SLMODE_ITEM_LOAD, "ItemDataUx.vqx", 26800, false, false, true, true, false, nullptr, bLoadItem},
    {SLMODE_TACTICS_SAVE, "TacticsDataUx.vqx", 41820, true, false, false, false, true, bBuildTactics, nullptr},
    {SLMODE_TACTICS_LOAD, "TacticsDataUx.vqx", 41820, false, false, true, true, false, nullptr, bLoadTactics},
    {SLMODE_IMPORT_SYSTEM, "Sdata.vqx", 1368, false, true, false, false, false, nullptr, bLoadSystemImport},
    {SLMODE_IMPORT_EDITED_OFFICER, "BushouData.vqx", 5200, false, true, false, true, false, nullptr,
     bLoadOldEditPerson},
    {SLMODE_IMPORT_MADE_OFFICER, "EditData.vqx", 595200, false, true, false, true, false, nullptr,
     bLoadOriginalMadePerson},
    {SLMODE_IMPORT_CARD, "NetCSSrv.vqx", 34552, false, true, false, false, false, nullptr, bLoadCard},
    {SLMODE_CAMPAIGN_SAVE, "CampaignUx.vqx", 7624, true, false, false, false, true, bBuildCampaign, nullptr},
    {SLMODE_CAMPAIGN_LOAD, "CampaignUx.vqx", 7624, false, false, true, true, false, nullptr, bLoadCampaign},
};
// The array takes its length from its rows, so a mode added without a row stops the build here
// instead of being read past the end.
static_assert(sizeof(kSpecs) / sizeof(kSpecs[0]) == SLMODE_NONE, "one spec per mode");

// Evaluated at compile time: row i must carry mode i. The count alone would miss two swapped rows,
// which would send one mode to the other's file and loader.
constexpr bool bSpecsInModeOrder()
{
    for (uint32_t i = 0; i < SLMODE_NONE; ++i) {
        if (kSpecs[i].eMode != static_cast<E_SAVELOAD_MODE>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(bSpecsInModeOrder(), "the specs are indexed by mode");

}  // namespace

const SSaveFileSpec* pGetSaveFileSpec(E_SAVELOAD_MODE mode)
{
    // SLMODE_NONE is 21, one past the last row, and so gives null; Initialize turns that into a
    // failed job.
    return mode < SLMODE_NONE ? &kSpecs[mode] : nullptr;
}

bool bFormatSaveFilePath(E_SAVELOAD_MODE mode, int32_t slot, char* out, uint32_t size)
{
    if (out == nullptr || size == 0) {
        return false;
    }
    // Emptied before anything can fail, so each later return of false leaves an empty string. The
    // size test has to come first, since even this one byte needs room.
    out[0] = '\0';
    const SSaveFileSpec* spec = pGetSaveFileSpec(mode);
    if (spec == nullptr) {
        return false;
    }
    int written = 0;
    if (spec->pcFileName == nullptr) {
        // Initialize has already turned a negative slot into 0, so this lower bound matters to
        // other callers. Modes with a file name of their own never look at slot.
        if (slot < 0 || slot >= CSaveLoad::kSlotNum) {
            return false;
        }
        written =
            std::snprintf(out, size, "%s/%s_%02u.vqx", kSaveDirName, kSaveSlotFileStem, static_cast<unsigned>(slot));
    } else {
        written =
            std::snprintf(out, size, "%s/%s", spec->bBaseEdition ? kBaseSaveDirName : kSaveDirName, spec->pcFileName);
    }
    // snprintf returns the length without the terminator, so a result equal to size is already cut
    // short. "QuorUx/SaveDatUx_03.vqx" has 23 characters: a buffer of 23 is refused, one of 24
    // takes it.
    if (written < 0 || static_cast<uint32_t>(written) >= size) {
        out[0] = '\0';
        return false;
    }
    return true;
}

bool bReadSlotHeader(const uint8_t* bytes, uint32_t size, SSaveHeader* header)
{
    if (bytes == nullptr || header == nullptr || size < sizeof(SSaveHeader)) {
        return false;
    }
    // The header is descrambled in the caller's copy, because the intactness check below needs the
    // image still as it was read.
    std::memcpy(header->aby, bytes, sizeof(header->aby));
    DecodeMemoryKeepSize(kSaveImageKey, header->aby, sizeof(header->aby));
    // By now header is filled, and it stays so when this gives false; GetSaveHeaders counts on
    // that to keep a failed slot's header without setting its bit. The size is compared before the
    // body is examined: for a file of any other length the job read only 208 bytes, which end here
    // as false.
    return CheckSaveHeader(*header, true) && size == kSaveGameImageBytes && CGameData::bIsSaveImageIntact(bytes, size);
}

void ConvertToWiiUSaveData(SNetCsSrvDataForWiiUSave* dst, const _SNetCsSrvData* src)
{
    if (dst != nullptr && src != nullptr) {
        // The length comes from the destination, so the copy cannot run past it. With either
        // pointer null nothing is written and the caller is not told.
        std::memcpy(dst->aby, src->aby, sizeof(dst->aby));
    }
}

void ConvertFromWiiUSaveData(_SNetCsSrvData* dst, const SNetCsSrvDataForWiiUSave* src)
{
    if (dst != nullptr && src != nullptr) {
        std::memcpy(dst->aby, src->aby, sizeof(dst->aby));
    }
}
