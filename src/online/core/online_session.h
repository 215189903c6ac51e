// The online session the manager holds from the first matching step to the end of the room's
// clean-up. Least form until the session is built: no session object is ever made, so none of these
// is reached in the program; each answers what an empty session would.
#pragma once

#include <cstdint>

class COnlineSession {
public:
    void SetPlayerInfo(int32_t /*slot*/, int32_t /*a*/, int32_t /*b*/) {}
    int32_t GetLocalSlot() const { return -1; }
    void StartSession() {}
    bool IsSessionLocked() const { return false; }
    void LockSession() {}
    bool isLockPending() const { return false; }
    void Terminate() {}
};
