// The movie's prefetching file reader: a movie small enough is read once, a larger one through a
// ring of fixed-size blocks that the "VideoIoCache" thread keeps filled ahead of the read position,
// with blocks kept behind for short backward reads, a restart on a backward jump, header reads
// outside the cache through a second handle, and the worst shortfalls it met.
#pragma once
#include <cstdint>

#include "core/system/cafe_simple_thread.h"
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_mutex.h"

namespace ovra {
class IMemoryAllocator;
class CCafeFileSystem;
}  // namespace ovra

namespace ovra::video::for_cafe {

// The cache's figures as the engine player reports them.
struct SBufferInfo {
    uint32_t uiBlockSize;
    uint32_t uiBlockCount;
    uint32_t uiFilledBlocks;
    uint32_t uiBackwardShortfall;
    uint32_t uiForwardShortfall;
};

// The prefetch settings given at player creation.
struct CAFE_VIDEO_PREFETCH_PARAMETER {
    uint32_t uiBlockSize;
    uint32_t uiBlockCount;
    uint32_t uiKeepBehindBlocks;
    uint32_t uiRefillThresholdBlocks;
    uint32_t uiFileOpenFlags;
    uint32_t uiInitialPrefetchBlocks;
};

class CPrefetchFileReader {
public:
    static constexpr uint32_t kDefaultBlockSize = 0x20000;
    static constexpr uint32_t kDefaultBlockCount = 128;
    static constexpr uint32_t kDefaultInitialPrefetch = 0x100000;
    // Allocation tag of the cache buffer.
    static constexpr uint16_t kAllocTag = 19;

    CPrefetchFileReader();
    ~CPrefetchFileReader();
    CPrefetchFileReader(const CPrefetchFileReader&) = delete;
    CPrefetchFileReader& operator=(const CPrefetchFileReader&) = delete;

    // Opens the movie file (flags with bit 0 set, priority 2); false when a file is open already,
    // the engine file system refuses or answers no handle. Clears both shortfalls.
    bool Open(const char* name, unsigned flags);
    // Starts the cache and its thread (priority 5, core 0) over the open file and prefetches
    // min(initialPrefetch, blockCount - 1) blocks (1 MiB for 0); false without a file, with a thread
    // running, or when the start fails (everything is then terminated, the file closed too).
    bool EnterPrefetchMode(IMemoryAllocator* allocator, unsigned blockSize, unsigned blockCount, unsigned keepBehind,
                           unsigned initialPrefetchBlocks, unsigned refillThreshold);
    // Sizes the cache (block size down to a multiple of 64, 0: 128 KiB; count 0: 128; whole-file mode
    // when the file is smaller than the cache), allocates it and starts the thread.
    bool Init(unsigned blockSize, unsigned blockCount, unsigned keepBehind, unsigned refillThreshold,
              OVRA_SIMPLETHREAD_PRIO priority, int core);
    // Wakes the thread and waits (1 s at most per block) until the given bytes, in whole blocks, are
    // cached; the cached byte count.
    uint32_t StartPrefetch(unsigned bytes);
    // Reads size bytes at offset: directly without a thread, else from the cache, waiting for the
    // thread in 100 ms steps. True also when the file ends first (bytesRead tells how much came);
    // false without a file or on a failing direct read.
    bool Read(uint64_t offset, void* destination, uint64_t size, uint64_t* bytesRead);
    // A read of header data: from the cache when the whole range lies in the cache window, else
    // through a second handle on the file, leaving the cache untouched. False outside the file.
    bool ReadForHeader(uint64_t offset, void* destination, uint64_t size, uint64_t* bytesRead);
    bool Reset();
    // Pauses and resumes the thread's filling (resuming wakes nothing; the next read does).
    void StopPrefetch();
    void ResumePrefetch();
    bool GetBuffInfo(SBufferInfo* info) const;
    // Stops and joins the thread, frees the cache and closes the file; the reader can open again.
    void Term();

    static int ThreadEntry(CCafeSimpleThread* thread, void* reader);

    // ---- for tests ----
    uint64_t ullGetFileSize() const { return m_ullFileSize; }
    bool bHasThread() const { return m_pThread != nullptr; }
    bool bIsWholeFileMode() const { return m_byWholeFile != 0; }
    uint32_t uiGetKeepBehind() const { return m_uiKeepBehind; }
    uint32_t uiGetRefillThreshold() const { return m_uiRefillThreshold; }
    // The first cached file position.
    uint64_t ullGetHeadPosition() const;

private:
    void ThreadMain(CCafeSimpleThread* thread);
    // Sleeps on the thread's wake event with the lock released.
    void WaitForWake();
    void Wake();
    uint32_t uiBufferSize() const { return m_uiBlockSize * m_uiBlockCount; }
    // One pass of a cache read under the lock: copies what is cached, releases what lies behind,
    // restarts on a backward jump and wakes the thread.
    void CopyFromCache(uint64_t& offset, uint8_t*& destination, uint64_t& remaining, uint64_t* bytesRead);
    static CCafeFileSystem* pFileSystem();

    IMemoryAllocator* m_pAllocator;
    uint64_t m_ullHandle;
    uint8_t m_byStopRequest;
    uint8_t m_byWholeFile;
    CCafeSimpleThread* m_pThread;
    mutable plat::SMutex m_Lock;
    plat::SEvent m_DataEvent;
    uint8_t* m_pBuffer;
    uint32_t m_uiBlockSize;
    uint32_t m_uiBlockCount;
    uint32_t m_uiFilled;
    uint32_t m_uiHeadSlot;
    uint32_t m_uiKeepBehind;
    uint32_t m_uiRefillThreshold;
    uint64_t m_ullHeadPosition;
    uint64_t m_ullFileSize;
    uint32_t m_uiBackwardShortfall;
    uint32_t m_uiForwardShortfall;
    uint8_t m_byPaused;
};

// Reader i of the video module's two (only reader 0 is used); null outside 0 and 1.
CPrefetchFileReader* GetPrefetchFileReader(int i);

}  // namespace ovra::video::for_cafe
