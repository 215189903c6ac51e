// The game's file class over the engine file system: content-relative names, main-thread waits that
// keep the console responsive, and the full-path builder and wait pass they use.
#pragma once
#include <cstdint>

#include "core/fs/fs_types.h"

// The directory code of an open; every code names the content on this platform.
enum EFileDir : int32_t {
    FILE_DIR_CONTENT = 0,
};

// The handle value of a CFile with no file (not the engine's 0).
constexpr uint64_t kNoFileHandle = 0x00000000FFFFFFFFull;
// Bytes of the full-path buffer, and the prefix every game file name is put under.
constexpr uint32_t kFullPathSize = 256;
constexpr const char kContentPrefix[] = "/vol/content/";

// Writes "/vol/content/" + name into the calling thread's path buffer and returns it; null (and
// nothing written) when the result would not fit the 256-byte buffer (names of 243 bytes or more) or
// name is null. The install flag and the last argument do not change the path.
const char* strGetFullPathName(const char* name, int32_t installFlag, int32_t extra);

// One pass of a main-thread wait. pump non-zero (a loading display runs): one loading-screen update
// and one frame when more than 15 ms have passed since the last such frame, else nothing (the caller
// waits on its request until the next frame is due). pump zero: updates the error viewer, the pads and the HOME button, presents the system
// overlays and sleeps 16 ms when none is showing.
void UpdateWaitRead(int32_t pump);
// Platform ticks until a wait pass of this pump mode has a loading frame to pump (0 when one is due,
// and always 0 for pump zero, whose pass sleeps itself): the waiter may sleep that long on its request
// instead of spinning.
int64_t llWaitReadIdleTicks(int32_t pump);

// The read-wait flag: 1 while a main-thread file request waits; the frame pump skips its view updates
// while it is set.
extern int32_t g_nReadWaitFlag;

// The last-write time as one value that grows with time: year << 48 | month << 40 | day << 32 |
// hour << 24 | minute << 16 | second << 8; and back.
uint64_t PackFileTime(const ovra::S_FILE_TIME& time);
ovra::S_FILE_TIME UnpackFileTime(uint64_t value);

namespace ovra {
class CCafeFileSystem;
}

// A file of the game. Requests complete before the call returns: on the main thread they are issued
// asynchronously and waited for in UpdateWaitRead, on other threads synchronously. One object is used
// by one thread at a time. Every operation but isEnable and GetFileHandle fails (false, 0) while the
// engine system holds no file system.
class CFile {
public:
    CFile();
    // Closes an open file.
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opens name under "/vol/content/". The int after the name and the directory code have no
    // effect; installFlag and extra go to the path builder. An open file is closed first. A failed
    // open leaves the object closed, its engine file released. Flags: write and create-and-write 6,
    // read 1, read-and-write 3, create-read-and-write 7.
    virtual bool bOpenToWrite(const char* name, int32_t mode, EFileDir dir, int32_t installFlag, int32_t extra);
    virtual bool bOpenToRead(const char* name, int32_t mode, EFileDir dir, int32_t installFlag, int32_t extra);
    virtual bool bOpenToReadAndWrite(const char* name, int32_t mode, EFileDir dir, int32_t installFlag,
                                     int32_t extra);
    virtual bool bOpenToCreateAndWrite(const char* name, int32_t mode, EFileDir dir, int32_t installFlag,
                                       int32_t extra);
    virtual bool bOpenToCreateAndReadAndWrite(const char* name, int32_t mode, EFileDir dir, int32_t installFlag,
                                              int32_t extra);
    // False when no file is open; otherwise closes, leaves the object closed in every case and
    // answers whether the file system accepted the close.
    virtual bool bClose();
    // Reads or writes up to size bytes at the file position; the count moved (low 32 bits) goes
    // through the count pointer when given. A short transfer still succeeds.
    virtual bool bRead(void* buffer, uint32_t size, uint32_t* bytesRead) const;
    virtual bool bWrite(const void* data, uint32_t size, uint32_t* bytesWritten) const;
    // Moves the position (past the end allowed); the low 32 bits of the new position, 0 on failure.
    virtual int32_t lSeek(int32_t offset, ovra::OVRA_FS_SEEK_MODE mode);
    virtual bool isEnable() const;
    // Low 32 bits of the file's size; 0 without a file.
    virtual uint32_t dwGetSize() const;
    virtual uint64_t GetFileHandle() const;
    // The last-write time packed by PackFileTime; 0 without a file.
    virtual uint64_t GetLastWriteTime() const;

    // The engine system's file system, or null.
    static ovra::CCafeFileSystem* pGetFileSystem();

protected:
    // Opens path with flags: asynchronously with waits passing pump when async is set, else
    // synchronously; raiseReadWait frames the wait with the read-wait flag. An open file is closed
    // first; on failure the object is closed and any engine file of the failed open released.
    bool bOpenPath(ovra::CCafeFileSystem* fs, const char* path, uint32_t flags, int32_t pump, bool async,
                   bool raiseReadWait);
    // The read of bRead with an explicit wait mode.
    bool bReadWith(ovra::CCafeFileSystem* fs, void* buffer, uint32_t size, uint32_t* bytesRead, int32_t pump,
                   bool async, bool raiseReadWait) const;

    uint64_t m_ullHandle;  // kNoFileHandle when closed

private:
    bool bOpenWithFlags(const char* name, uint32_t flags, int32_t installFlag, int32_t extra);
};
