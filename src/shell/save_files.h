// What each job of the save-and-load service reads or writes: the file names and exact sizes, the
// routine that builds a write's image and the one that takes a read's bytes, the slot headers of the
// slot list, the global system-data image, and the card-mode server data's on-file form.
#pragma once
#include <cstdint>

#include "core/lowlib/raw_field.h"
#include "gamedata/system_data.h"
#include "online/core/net_srv_data.h"
#include "shell/save_load.h"

struct SSaveHeader;

// The save folders: the program's own in its save area, and the base edition's (read only).
inline constexpr const char* kSaveDirName = "QuorUx";
inline constexpr const char* kBaseSaveDirName = "Quor";
// The game slots' file names: "SaveDatUx_NN.vqx", NN the slot with two digits.
inline constexpr const char* kSaveSlotFileStem = "SaveDatUx";

// Bytes of the game slot file, and of its header: the header job reads a file of the slot file's
// size whole, so that the slot list can judge its body, and of any other size only its header.
inline constexpr uint32_t kSaveGameImageBytes = 1298516;
inline constexpr uint32_t kSaveHeaderBytes = 208;

// One mode's file and routines.
struct SSaveFileSpec {
    E_SAVELOAD_MODE eMode;
    // The file name in its folder; null for the game slots (named by slot).
    const char* pcFileName;
    // The exact size of the file (the header job: its buffer, the most it reads).
    uint32_t uiSize;
    bool bWrite;
    // Read from the base edition's save area.
    bool bBaseEdition;
    // One-second pauses: after an open that failed, after the loader, after the commit.
    bool bWaitAfterFailedOpen;
    bool bWaitAfterLoad;
    bool bWaitAfterCommit;
    // Writes: fills the whole buffer of size bytes with the image; false when it cannot.
    bool (*pBuild)(uint8_t* buffer, uint32_t size);
    // Reads: takes the size bytes read; false when it refuses them (the job then has no SLFLAG_READ).
    // Null for the header job, whose bytes stay in the buffer.
    bool (*pLoad)(const uint8_t* buffer, uint32_t size);
};

// The spec of a mode 0..20; null otherwise.
const SSaveFileSpec* pGetSaveFileSpec(E_SAVELOAD_MODE mode);
// The path inside the save area ("QuorUx/SdataUx.vqx", "QuorUx/SaveDatUx_03.vqx", "Quor/Sdata.vqx")
// into out; false, out emptied, for a mode without a file, a game slot outside 0..14, or a path that
// does not fit whole.
bool bFormatSaveFilePath(E_SAVELOAD_MODE mode, int32_t slot, char* out, uint32_t size);

// The slot list's work on a header job's bytes: the header descrambled into header; true when the
// slot holds a valid save: the header passes the check (title identifier and version) and the bytes
// are a whole slot file, intact as it was saved (the size and byte sum its header records). Size
// below the header's: false, header untouched.
bool bReadSlotHeader(const uint8_t* bytes, uint32_t size, SSaveHeader* header);

// The card-mode server data's on-file form: the same 34,552 bytes as the data itself.
struct SNetCsSrvDataForWiiUSave : TRawRecord<_SNetCsSrvData::kBytes> {};
static_assert(sizeof(SNetCsSrvDataForWiiUSave) == 34552);
void ConvertToWiiUSaveData(SNetCsSrvDataForWiiUSave* dst, const _SNetCsSrvData* src);
void ConvertFromWiiUSaveData(_SNetCsSrvData* dst, const SNetCsSrvDataForWiiUSave* src);
