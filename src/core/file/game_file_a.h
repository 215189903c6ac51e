// The resource-reading variant of the game file: its caller can force loading-screen pumping, and
// its main-thread waits raise the read-wait flag so that the frame pump skips view updates.
#pragma once
#include <cstdint>

#include "core/file/game_file.h"

class CAFile : public CFile {
public:
    CAFile() = default;
    ~CAFile() override = default;

    using CFile::bOpenToRead;
    using CFile::bRead;

    // Opens name under "/vol/content/" for reading. Waits pump loading frames when isAsyncRead() or
    // pump is set. On the main thread the open is waited for with the read-wait flag raised; elsewhere
    // it is synchronous. An open file is closed first; a failed open leaves the object closed.
    virtual bool bOpenToRead(const char* name, int32_t mode, EFileDir dir, int32_t pump, int32_t installFlag,
                             int32_t extra);
    // CFile::bRead with the wait mode above; the read-wait flag is raised only on the main thread.
    virtual bool bRead(void* buffer, uint32_t size, uint32_t* bytesRead, int32_t pump) const;
    // For a read of this file answered from memory: the wait pass that bRead with pump takes for its
    // request on the stepped clock (on the main thread a posted request takes one pass before its
    // status is read), so that the game's time and the frames pumped go as if the file had been
    // read; none when nobody watches and no input script plays (g_CoreHooks.pfnIsUnseen), where
    // nothing counts those frames. False when the pass ended the file system, or there is none (the
    // read then fails, as bRead's would).
    static bool bTakeAnsweredReadPass(int32_t pump);
    // Whether bTakeAnsweredReadPass would answer true now without a pass.
    static bool bAnsweredReadPassFree();
    // The wait pass alone that bRead with pump takes for its request on the stepped clock, watched or
    // not: one on the main thread, none elsewhere or off the stepped clock. False when the pass ended
    // the file system (the read then fails, as bRead's would).
    static bool bTakeReadsPass(int32_t pump);
};
