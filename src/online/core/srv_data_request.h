// The card mode's server data life cycle: the card-mode start-up (the local block loaded, or a new
// player's block built with its starter cards and what a stored block carries over), the choice of
// the newer of the two save files, the download of a stored block, the write that makes a change
// permanent (saved, and uploaded when asked), the booking of an abandoned match, and the start-up's
// flags and unlocks. Everything outside the block (the save service, the frame pump, the platform
// clock, the online account, the data store) is reached through one port, which the program's form
// takes from the shell and the online layer and a test replaces.
#pragma once

#include <cstdint>

#include "online/core/np_id.h"

struct _SNetCsSrvData;

// The card data's jobs of the save service.
enum ESrvDataFile : int32_t {
    SRV_DATA_SAVE = 6,         // the edition's file "QuorUx/NetCSSrvUx.vqx", written
    SRV_DATA_LOAD = 7,         // the same file, read
    SRV_DATA_LOAD_BASE = 18,   // the base edition's "Quor/NetCSSrv.vqx", read only
};

// What the life cycle needs of the world around the block.
struct SSrvDataPort {
    // Runs one job of the save service to its end, pumping frames: true when it succeeded (written,
    // or read and accepted by the validator); *found (reads; may be null) whether the file was there.
    bool (*pfnRunJob)(ESrvDataFile job, bool* found);
    // One frame of the program (the online layer polls in it).
    void (*pfnPump)();
    // The platform clock in milliseconds.
    int64_t (*pfnNowMs)();
    // The player is signed in and the online manager knows the own principal id (into *id).
    bool (*pfnOwnId)(uint32_t* id);
    // Saves the system data (the forfeit-void flag and the unlocked faces live there).
    void (*pfnSaveSystemData)();
    // The system data's forfeit-void flag, and its face unlocks.
    bool (*pfnIsForfeitVoid)();
    void (*pfnSetForfeitVoid)(bool on);
    bool (*pfnIsFaceUnlocked)(int32_t face);
    void (*pfnUnlockFace)(int32_t face);
    // The data store, as the card-data keeper has it (CCafeNet's transfer).
    bool (*pfnTryUpload)(const void* data, uint32_t size);
    bool (*pfnUpdateUpload)();
    void (*pfnFinishUpload)();
    bool (*pfnTryDownload)(void* buffer, uint32_t size, uint32_t principalId);
    bool (*pfnUpdateDownload)();
    void (*pfnFinishDownload)();
    int32_t (*pfnProcessState)();
};

// The port the program runs with (the shell's save service and frame pump, the platform clock, the
// online manager and the card-data keeper).
const SSrvDataPort& rGetProgramSrvDataPort();
// The port in use (null: the program's); tests install their own.
void SetSrvDataPort(const SSrvDataPort* port);
// The port in use: the one installed, else the program's. Every card request that waits pumps its frame.
const SSrvDataPort& rGetSrvDataPort();

// Transfers and writes wait at most this long; a write lasts at least the floor.
inline constexpr int64_t kSrvDataTransferLimitMs = 10000;
inline constexpr int64_t kSrvDataWriteFloorMs = 1000;

// The card-mode start-up: the delivered common data, the local block (a forfeit booked when a match
// was left running), or a new player's block with what a stored block carries over, saved and
// uploaded; then the early-player flag, the collaborations' privileges, the platform bit and the
// early-bonus faces. True when the data is ready and the own id is known; false at the first step
// that fails (a damaged save file with no valid one beside it is such a step: nothing is built over
// it).
bool bRequestGetInitData(int32_t wait);
// Loads the block from the save files: the edition's and the base edition's, the newer by last save
// time (equal: the edition's); a file the validator refuses is not taken (error-log line) and the
// other chosen. *found whether a block was loaded. False without the work data, signed out, without
// the own id, or when a file was there but none could be taken.
bool bLoadSrvData(int32_t* found);
// Downloads the own block into the current block, or the block of id into block. False signed out,
// without the own id, when the download is refused, takes more than 10,000 ms or ends without
// success (the destination then as it was); *found whether stored data existed.
bool bReadSrvData(int32_t* found);
bool bReadSrvData(_SNetCsSrvData* block, const SceNpId& id, int32_t* found);
// A new player's block into the current block; true.
bool bSetDefaultSrvData();
// The edition's additions to a new block: history times moved on by nine hours, the later plan and
// part flags, the early-player flag, the save and avatar times cleared, campaign version 255,
// collaborations 0. False for a null block.
bool bSetDefaultSrvDataUx(_SNetCsSrvData* block);
// Main deck := user cards 3, 1, 5, 6, 7, 8.
void SetStarterDeck();
// The starter cards of configuration entries 321-328 (ids 1-8), the starter deck, the early bonus
// (carried over, or by date up to the deadline of entries 86-88), the parts and secret plans that
// are always available. False when a card cannot be added.
bool bSetStarter(int32_t carry);
// Makes the block permanent: the last save time (Tokyo time) when the network time can be read, the
// edition's file saved, uploaded when asked (refusal or more than 10,000 ms: false at once), at least
// 1,000 ms in all, the saved copy updated. True when the save reported no error and, if asked, the
// upload succeeded. False without the work data, signed out or without the own id.
bool bWriteSrvData(int32_t upload);
// Books a match the player abandoned (the match-in-progress flag found at start-up) as a forfeit
// loss unless the forfeit-void flag is set; clears both flags and saves locally.
bool bFuseiEndProcess();
// Sets the early-player flag up to the deadline of entries 395-399 (Tokyo time), saved and uploaded;
// false without network time or for a deadline that is no date.
bool bSetEarlyLimitedFlag();
// Platform bit 6; true.
bool bSetPlatForm();
// Unlocks the faces of the seven early-bonus cards when the bonus was given; true.
bool bSetUnlockFace();

// The starter deck and the early bonus's card kinds.
inline constexpr uint64_t kStarterDeck[6] = {3, 1, 5, 6, 7, 8};
inline constexpr int32_t kEarlyBonusCards[7] = {0, 1, 2, 3, 4, 590, 591};

// Books the end of a gain battle against a downloaded deck: the play points of configuration entry
// 4 spent and the card-draw flag cleared; false when the points do not suffice.
bool bRequestEndCpuGainBattle();

// The card-data keeper the transfer goes through.
#include "online/core/cafe_net.h"
