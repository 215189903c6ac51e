// The card mode's dated events, read from the online configuration in Tokyo time: the five
// collaborations (their unlock and page flags and edit faces in the system data, one avatar part a
// day while one runs), the early-player faces, and the weekly campaign rotation of 22 steps.
#pragma once

#include <cstdint>

class CGameSystemData;

namespace net_util {

inline constexpr int32_t kCollaboNum = 5;  // also "none" from eGetCurrentCollabo

// Whether the network time is at or after collaboration c's start; false without a network time.
bool IsCollaboCollaboStarted(int32_t c);
// The first collaboration running now (start <= now < end); kCollaboNum when none.
int32_t eGetCurrentCollabo();
// Sets the system data's unlock and page flags of the started collaborations; true when any was set.
bool bUpdateCollaboFlag();
// Unlocks collaboration c's edit faces; true when any was newly unlocked, false for c >= 5.
bool SetEditFaceID(int32_t c);
// SetEditFaceID for each started collaboration; the result for the last started one.
bool bUpdateEditFaceID();
// The early-player faces and the collaborations the block holds, into the system data; the result
// for collaboration 4.
bool bUpdatePrivilegeSystemData();
// Whether a new avatar day (from 05:00 Tokyo time) has begun since the block's avatar time.
bool bCheckGetCollaboAvatar();
// Whether every avatar part of collaboration c is owned; false for c >= 5.
bool bAllGetCollaboAvatar(int32_t c);
// The block's avatar time := now in Tokyo time less 5 hours.
void SetCollaboAvatarTime();
// Gives one avatar part of collaboration c not yet owned (n is not read).
void GetCollaboAvatar(int32_t c, int32_t n);
// One avatar part of the running collaboration on a new day; true when one was given.
bool bUpdateCollaboAvatar();
// The campaign rotation step of this week into the work area, announced once; true when announced.
bool bUpdateCampVersion();

// What the events change and say outside the card data: the main game's system data (null: none yet)
// and a numbered message shown as a narration. Installed at start-up; without them no flag is set
// and nothing is shown.
struct SCollaboServices {
    CGameSystemData* (*pfnSystemData)();
    void (*pfnNarrate)(uint32_t message);
};
void SetCollaboServices(const SCollaboServices* services);

}  // namespace net_util
