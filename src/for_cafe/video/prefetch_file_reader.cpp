// The prefetching file reader: direct reads, the block ring and its "VideoIoCache" thread, header
// reads through a second handle, and the shortfall record.
#include "for_cafe/video/prefetch_file_reader.h"

#include <algorithm>
#include <cstring>

#include "core/fs/cafe_file_system.h"
#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "for_cafe/video/video_memory.h"
#include "platform/kernel/os_report.h"
#include "platform/kernel/os_thread.h"
#include "platform/kernel/os_time.h"

namespace ovra::video::for_cafe {

namespace {

// Serves file reads straight from the file system or, once EnterPrefetchMode has succeeded, from a
// ring of blocks that one thread fills ahead of the reader. The ring covers the file from
// m_ullHeadPosition on: ThreadMain appends at its end, while CopyFromCache, run by Read, copies
// out and drops old blocks at its front. m_Lock guards this state, and the thread releases it
// while it reads the file. m_DataEvent announces a new block; the thread's start event wakes the
// thread. Open comes before EnterPrefetchMode, and Term undoes both.
constexpr uint32_t kStackSize = 0x10000;
constexpr uint32_t kBufferAlign = 64;
constexpr int64_t kReadWaitMs = 100;
constexpr int64_t kPrefetchWaitMs = 1000;

CPrefetchFileReader g_Readers[2];

}  // namespace

CPrefetchFileReader* GetPrefetchFileReader(int i)
{
    return i >= 0 && i < 2 ? &g_Readers[i] : nullptr;
}

CPrefetchFileReader::CPrefetchFileReader()
    : m_pAllocator(nullptr), m_ullHandle(0), m_byStopRequest(0), m_byWholeFile(0), m_pThread(nullptr),
      m_pBuffer(nullptr), m_uiBlockSize(0), m_uiBlockCount(0), m_uiFilled(0), m_uiHeadSlot(0), m_uiKeepBehind(0),
      m_uiRefillThreshold(0), m_ullHeadPosition(0), m_ullFileSize(0), m_uiBackwardShortfall(0),
      m_uiForwardShortfall(0), m_byPaused(0)
{
    plat::MutexInit(&m_Lock);
    plat::EventInit(&m_DataEvent, plat::EVENT_MODE_AUTO, false);
}

CPrefetchFileReader::~CPrefetchFileReader()
{
    Term();
    plat::EventDestroy(&m_DataEvent);
    plat::MutexDestroy(&m_Lock);
}

CCafeFileSystem* CPrefetchFileReader::pFileSystem()
{
    CCafeSystem* system = CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetFileSystem() : nullptr;
}

uint64_t CPrefetchFileReader::ullGetHeadPosition() const
{
    plat::CMutexLock lock(&m_Lock);
    return m_ullHeadPosition;
}

// Opens only a closed reader; handle 0 stands for closed. The size is taken once here, and the
// later end-of-file tests rely on it.
bool CPrefetchFileReader::Open(const char* name, unsigned flags)
{
    CCafeFileSystem* fs = pFileSystem();
    if (m_ullHandle != 0 || fs == nullptr || name == nullptr) {
        return false;
    }
    uint64_t handle = 0;
    if (fs->OpenFile(name, flags | OVRA_FS_OPEN_READ, OVRA_FS_PRIORITY_2, &handle, nullptr, 0) != OVRA_FS_OK ||
        handle == 0) {
        return false;
    }
    m_ullHandle = handle;
    m_ullFileSize = fs->GetFileSize(handle);
    m_uiBackwardShortfall = 0;
    m_uiForwardShortfall = 0;
    return true;
}

bool CPrefetchFileReader::Init(unsigned blockSize, unsigned blockCount, unsigned keepBehind, unsigned refillThreshold,
                               OVRA_SIMPLETHREAD_PRIO priority, int core)
{
    // Rounds down to a multiple of 64: 100 becomes 64, while anything below 64 becomes 0 and takes
    // the default.
    uint32_t size = blockSize & ~(kBufferAlign - 1);
    if (size == 0) {
        size = kDefaultBlockSize;
    }
    uint32_t count = blockCount == 0 ? kDefaultBlockCount : blockCount;
    // A file smaller than the ring is held whole, in just the blocks it needs. With 65,536-byte
    // blocks and a count of 16, a 200,000-byte file gets 4 blocks; an empty file still gets one.
    const bool wholeFile = m_ullFileSize < static_cast<uint64_t>(size) * count;
    if (wholeFile) {
        count = static_cast<uint32_t>((m_ullFileSize + size - 1) / size);
        count = std::max<uint32_t>(count, 1);
    }
    const uint64_t bytes = static_cast<uint64_t>(size) * count;
    void* buffer = nullptr;
    if (bytes <= UINT32_MAX) {
        buffer = m_pAllocator != nullptr
                     ? m_pAllocator->Align(static_cast<uint32_t>(bytes), kBufferAlign, MakeAllocInfo(kAllocTag))
                     : VideoCustomMemAlloc(static_cast<uint32_t>(bytes), kBufferAlign);
    }
    plat::CMutexLock lock(&m_Lock);
    if (buffer == nullptr) {
        m_uiBlockSize = 0;
        m_uiBlockCount = 0;
        m_byWholeFile = 0;
        return false;
    }
    m_pBuffer = static_cast<uint8_t*>(buffer);
    m_uiBlockSize = size;
    m_uiBlockCount = count;
    m_byWholeFile = wholeFile ? 1 : 0;
    m_uiFilled = 0;
    m_uiHeadSlot = 0;
    m_ullHeadPosition = 0;
    if (wholeFile) {
        m_uiKeepBehind = count;
        m_uiRefillThreshold = 0;
    } else {
        // For 10 blocks the defaults are 4 kept and a threshold of 3. A request to keep 9 is cut
        // to 8, and the threshold then drops to 10 - 8 - 1 = 1. Their sum stays below the count,
        // so the thread is woken while blocks beyond the kept ones are still filled.
        m_uiKeepBehind = keepBehind == 0 ? 2 * count / 5 : std::min<uint32_t>(keepBehind, 4 * count / 5);
        m_uiRefillThreshold = refillThreshold == 0 ? count / 3 : refillThreshold;
        if (m_uiRefillThreshold + m_uiKeepBehind >= count) {
            m_uiRefillThreshold = count - m_uiKeepBehind - 1;
        }
    }
    m_byStopRequest = 0;
    m_byPaused = 0;
    CCafeSystem* system = CCafeSystem::pGetSystem();
    m_pThread = system != nullptr
                    ? system->CreateSimpleThread(&ThreadEntry, this, kStackSize, priority, core, "VideoIoCache")
                    : nullptr;
    if (m_pThread == nullptr) {
        // Term is run without the lock, which is then taken again because the scoped lock releases
        // it on return.
        plat::MutexUnlock(&m_Lock);
        Term();
        plat::MutexLock(&m_Lock);
        return false;
    }
    // The first signal lets the thread run; every later one wakes it.
    plat::EventSignal(m_pThread->pGetStartEvent());
    return true;
}

// Needs an open file and no running thread. The result of the first fill is not passed on: true
// means that the thread was started, even if the wait for blocks timed out.
bool CPrefetchFileReader::EnterPrefetchMode(IMemoryAllocator* allocator, unsigned blockSize, unsigned blockCount,
                                            unsigned keepBehind, unsigned initialPrefetchBlocks,
                                            unsigned refillThreshold)
{
    if (m_ullHandle == 0 || m_pThread != nullptr) {
        return false;
    }
    m_pAllocator = allocator;
    if (!Init(blockSize, blockCount, keepBehind, refillThreshold, OVRA_SIMPLETHREAD_PRIO_5, 0)) {
        // Term also closes the file, so after a failure here Open has to be called again.
        Term();
        return false;
    }
    if (CCafeFileSystem* fs = pFileSystem()) {
        fs->SetFilePriority(m_ullHandle, OVRA_FS_PRIORITY_4);
    }
    const uint32_t bytes =
        initialPrefetchBlocks == 0
            ? kDefaultInitialPrefetch
            : static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(std::min(initialPrefetchBlocks,
                                                                                        m_uiBlockCount - 1)) *
                                                             m_uiBlockSize,
                                                         UINT32_MAX));
    StartPrefetch(bytes);
    return true;
}

void CPrefetchFileReader::Wake()
{
    if (m_pThread != nullptr) {
        plat::EventSignal(m_pThread->pGetStartEvent());
    }
}

// Waits until the whole blocks contained in bytes are cached: 150,000 bytes at 65,536 a block
// means two blocks. The time limit starts anew after each signal; when one wait expires, the
// amount cached so far is returned.
uint32_t CPrefetchFileReader::StartPrefetch(unsigned bytes)
{
    if (m_pThread == nullptr || m_uiBlockSize == 0) {
        return 0;
    }
    Wake();
    const uint64_t target = static_cast<uint64_t>(std::min(bytes / m_uiBlockSize, m_uiBlockCount)) * m_uiBlockSize;
    for (;;) {
        uint64_t cached = 0;
        {
            plat::CMutexLock lock(&m_Lock);
            cached = static_cast<uint64_t>(m_uiFilled) * m_uiBlockSize;
        }
        if (cached >= target) {
            return static_cast<uint32_t>(cached);
        }
        if (!plat::bEventWaitTimeout(&m_DataEvent, OSMillisecondsToTicks(kPrefetchWaitMs))) {
            plat::CMutexLock lock(&m_Lock);
            return m_uiFilled * m_uiBlockSize;
        }
    }
}

int CPrefetchFileReader::ThreadEntry(CCafeSimpleThread* thread, void* reader)
{
    static_cast<CPrefetchFileReader*>(reader)->ThreadMain(thread);
    return 0;
}

// Call with m_Lock held. It is given up during the wait so that readers can go on, and taken again
// before the return; the caller must then test the state afresh.
void CPrefetchFileReader::WaitForWake()
{
    CCafeSimpleThread* thread = m_pThread;
    plat::MutexUnlock(&m_Lock);
    plat::EventWait(thread->pGetStartEvent());
    plat::MutexLock(&m_Lock);
}

void CPrefetchFileReader::ThreadMain(CCafeSimpleThread* /*thread*/)
{
    CCafeFileSystem* fs = pFileSystem();
    plat::CMutexLock lock(&m_Lock);
    while (m_byStopRequest == 0) {
        if (m_byPaused != 0 || m_uiFilled >= m_uiBlockCount) {
            WaitForWake();
            continue;
        }
        // The first slot after the filled ones, counted round the ring: with 10 slots, head slot 8
        // and 5 filled, it is (8 + 5) % 10 = 3.
        const uint32_t slot = (m_uiHeadSlot + m_uiFilled) % m_uiBlockCount;
        const uint64_t position = m_ullHeadPosition + static_cast<uint64_t>(m_uiFilled) * m_uiBlockSize;
        if (position >= m_ullFileSize || fs == nullptr) {
            WaitForWake();
            continue;
        }
        const uint64_t length = std::min<uint64_t>(m_uiBlockSize, m_ullFileSize - position);
        uint8_t* place = m_pBuffer + static_cast<size_t>(slot) * m_uiBlockSize;
        const uint64_t handle = m_ullHandle;
        // The lock is open during the slow read. The slot is not yet counted in m_uiFilled, so no
        // reader copies from it meanwhile, but the head may move, hence the tests after the read.
        plat::MutexUnlock(&m_Lock);
        uint64_t done = 0;
        const bool ok = fs->ReadFileWithOffset(handle, position, place, length, &done, 0) == OVRA_FS_OK &&
                        done == length;
        if (ok && length < m_uiBlockSize) {
            // The block past the end of the file reads as zeros.
            std::memset(place + length, 0, m_uiBlockSize - length);
        }
        plat::MutexLock(&m_Lock);
        if (!ok) {
            WaitForWake();  // tried again when the thread is next woken
            continue;
        }
        if (m_uiFilled >= m_uiBlockCount) {
            WaitForWake();
            continue;
        }
        // A reset, release or restart during the read moved the cache: the block is stale.
        if (slot != (m_uiHeadSlot + m_uiFilled) % m_uiBlockCount ||
            position != m_ullHeadPosition + static_cast<uint64_t>(m_uiFilled) * m_uiBlockSize) {
            continue;
        }
        ++m_uiFilled;
        plat::EventSignal(&m_DataEvent);
    }
}

// Call with m_Lock held. Moves offset, destination and remaining past what was copied, then drops
// old blocks and wakes the thread when a refill is due. A non-zero remaining inside the file makes
// Read wait and call again.
void CPrefetchFileReader::CopyFromCache(uint64_t& offset, uint8_t*& destination, uint64_t& remaining,
                                        uint64_t* bytesRead)
{
    const uint64_t bufferSize = uiBufferSize();
    const uint64_t blockSize = m_uiBlockSize;
    while (remaining > 0 && m_uiFilled > 0) {
        const uint64_t first = m_ullHeadPosition;
        const uint64_t end = first + m_uiFilled * blockSize;
        // From end to windowEnd the data is merely not loaded yet. Only an offset outside the
        // window counts as a shortfall, and the largest one in each direction is kept.
        const uint64_t windowEnd = first + bufferSize;
        if (offset < first) {
            m_uiBackwardShortfall = std::max(m_uiBackwardShortfall, static_cast<uint32_t>(std::min<uint64_t>(
                                                                        first - offset, UINT32_MAX)));
            break;
        }
        if (offset >= end) {
            if (offset >= windowEnd) {
                const uint64_t shortfall = std::min<uint64_t>((offset - windowEnd) + remaining, UINT32_MAX);
                if (shortfall > m_uiForwardShortfall) {
                    const uint64_t blocksInFile = (m_ullFileSize + blockSize - 1) / blockSize;
                    OSReport("FirstFilePhysPos=%llu, EndFilePhysPos=%llu, FileSizeBlockAlign=%u, "
                                   "EndFilePhysPosMax=%llu, BuffSize=%u, Offset=%llu, BytesToRead=%llu, "
                                   "FullSizeShortage=%u\n",
                                   static_cast<unsigned long long>(first), static_cast<unsigned long long>(end),
                                   static_cast<unsigned>(blocksInFile * blockSize),
                                   static_cast<unsigned long long>(windowEnd), static_cast<unsigned>(bufferSize),
                                   static_cast<unsigned long long>(offset),
                                   static_cast<unsigned long long>(remaining), static_cast<unsigned>(shortfall));
                    m_uiForwardShortfall = static_cast<uint32_t>(shortfall);
                }
            }
            break;
        }
        const uint64_t position = (m_uiHeadSlot * blockSize + (offset - first)) % bufferSize;
        const uint64_t endSlot = ((m_uiHeadSlot + m_uiFilled) % m_uiBlockCount) * blockSize;
        // In a full ring the end slot equals the head slot, so an end that is not beyond position
        // means that the data runs to the end of the buffer; the next round goes on at slot 0.
        const uint64_t run = endSlot > position ? endSlot - position : bufferSize - position;
        // The file size bounds the copy too, so the zeros that pad the last block are never handed
        // out.
        const uint64_t n = std::min({run, remaining, m_ullFileSize - offset});
        std::memcpy(destination, m_pBuffer + position, static_cast<size_t>(n));
        offset += n;
        destination += n;
        remaining -= n;
        if (bytesRead != nullptr) {
            *bytesRead += n;
        }
        if (offset >= m_ullFileSize) {
            break;
        }
    }
    if (m_byWholeFile == 0) {
        // Blocks further behind than the keep-behind count are given up.
        const uint64_t keep = m_uiKeepBehind * blockSize;
        if (offset >= keep) {
            // With 65,536-byte blocks, 4 kept and the offset at 400,000, target is 137,856 and the
            // head steps from 0 to 196,608: three blocks are freed.
            const uint64_t target = offset - keep;
            while (m_ullHeadPosition < target) {
                if (m_uiFilled > 0) {
                    m_ullHeadPosition += blockSize;
                    m_uiHeadSlot = (m_uiHeadSlot + 1) % m_uiBlockCount;
                    --m_uiFilled;
                } else {
                    // No block is left to drop, so the head jumps straight to the block holding
                    // target instead of stepping through the gap.
                    m_ullHeadPosition = target - target % blockSize;
                    m_uiHeadSlot = 0;
                    break;
                }
            }
        }
        // A backward jump out of the cache restarts it at the block holding the offset.
        if (offset < m_ullHeadPosition) {
            m_uiFilled = 0;
            m_uiHeadSlot = 0;
            m_ullHeadPosition = offset - offset % blockSize;
        }
    }
    // Waking only at m_uiRefillThreshold free blocks lets the thread fetch several in a row; a
    // request still unmet inside the file wakes it at once. A whole-file cache has a threshold of
    // 0 and wakes it each time.
    if (m_uiBlockCount - m_uiFilled >= m_uiRefillThreshold || (remaining > 0 && offset < m_ullFileSize)) {
        Wake();
    }
}

// With the thread running, this blocks until size bytes or all bytes up to the end of the file are
// copied. It returns true at the end of the file too, so only bytesRead shows how much came.
bool CPrefetchFileReader::Read(uint64_t offset, void* destination, uint64_t size, uint64_t* bytesRead)
{
    if (bytesRead != nullptr) {
        *bytesRead = 0;
    }
    CCafeFileSystem* fs = pFileSystem();
    if (m_ullHandle == 0 || fs == nullptr) {
        return false;
    }
    if (m_pThread == nullptr) {
        uint64_t done = 0;
        if (fs->ReadFileWithOffset(m_ullHandle, offset, destination, size, &done, 0) != OVRA_FS_OK) {
            return false;
        }
        // With a counter, a short direct read is a success the caller can see; without one, only
        // the full size counts.
        if (bytesRead != nullptr) {
            *bytesRead = done;
            return true;
        }
        return done == size;
    }
    uint8_t* out = static_cast<uint8_t*>(destination);
    uint64_t remaining = size;
    for (;;) {
        {
            plat::CMutexLock lock(&m_Lock);
            if (offset >= m_ullFileSize) {
                return true;
            }
            CopyFromCache(offset, out, remaining, bytesRead);
            if (remaining == 0 || offset >= m_ullFileSize) {
                return true;
            }
        }
        if (plat::bSteppedClockDriven()) {
            plat::YieldInWait();  // a test's clock: the reader waits as one of its waiters
        } else {
            // The lock is released by now, so the thread can add a block. After 100 ms the cache
            // is looked at again even without a signal.
            plat::bEventWaitTimeout(&m_DataEvent, OSMillisecondsToTicks(kReadWaitMs));
        }
    }
}

// Reads header data without moving the ring for a far offset: a range outside the window goes
// through a second handle, because Read would shift the head and drop blocks loaded for the main
// reading. Unlike Read, it refuses a range that passes the end of the file.
bool CPrefetchFileReader::ReadForHeader(uint64_t offset, void* destination, uint64_t size, uint64_t* bytesRead)
{
    CCafeFileSystem* fs = pFileSystem();
    if (m_ullHandle == 0 || m_pThread == nullptr || fs == nullptr) {
        return false;
    }
    if (bytesRead != nullptr) {
        *bytesRead = 0;
    }
    // Subtracting here keeps offset + size from wrapping in the window test below.
    if (offset >= m_ullFileSize || size > m_ullFileSize - offset) {
        return false;
    }
    bool inWindow = false;
    {
        plat::CMutexLock lock(&m_Lock);
        // The window includes blocks still to be loaded, so Read may have to wait for the thread.
        inWindow = offset >= m_ullHeadPosition && offset + size <= m_ullHeadPosition + uiBufferSize();
    }
    if (inWindow) {
        return Read(offset, destination, size, bytesRead);
    }
    uint64_t ref = 0;
    if (fs->OpenRefFile(m_ullHandle, 0, m_ullFileSize, OVRA_FS_OPEN_READ, OVRA_FS_PRIORITY_4, &ref) != OVRA_FS_OK ||
        ref == 0) {
        return false;
    }
    uint64_t done = 0;
    const bool ok = fs->ReadFileWithOffset(ref, offset, destination, size, &done, 0) == OVRA_FS_OK;
    fs->CloseFile(ref, 0);
    if (bytesRead != nullptr) {
        *bytesRead = done;
    }
    return ok;
}

bool CPrefetchFileReader::Reset()
{
    plat::CMutexLock lock(&m_Lock);
    // A whole-file cache keeps its blocks, as its head never leaves position 0. Otherwise the ring
    // restarts empty, and ThreadMain discards a block that was being read for another place.
    if (m_byWholeFile == 0) {
        m_uiFilled = 0;
        m_uiHeadSlot = 0;
        m_ullHeadPosition = 0;
    }
    m_uiBackwardShortfall = 0;
    m_uiForwardShortfall = 0;
    return true;
}

// Only sets a flag that ThreadMain tests between blocks: a block being read can still be added,
// and cached blocks stay readable.
void CPrefetchFileReader::StopPrefetch()
{
    plat::CMutexLock lock(&m_Lock);
    if (m_pThread != nullptr) {
        m_byPaused = 1;
    }
}

// A sleeping thread sees the cleared flag when it is next woken, by StartPrefetch or by a cached
// read.
void CPrefetchFileReader::ResumePrefetch()
{
    plat::CMutexLock lock(&m_Lock);
    if (m_pThread != nullptr) {
        m_byPaused = 0;
    }
}

bool CPrefetchFileReader::GetBuffInfo(SBufferInfo* info) const
{
    if (info == nullptr) {
        return false;
    }
    plat::CMutexLock lock(&m_Lock);
    *info = SBufferInfo{m_uiBlockSize, m_uiBlockCount, m_uiFilled, m_uiBackwardShortfall, m_uiForwardShortfall};
    return true;
}

// Must not be called with m_Lock held while the thread runs: the thread needs the lock to see the
// stop request, and the join would never end. Each resource is cleared once released, so a further
// call finds nothing to do.
void CPrefetchFileReader::Term()
{
    if (m_pThread != nullptr) {
        {
            plat::CMutexLock lock(&m_Lock);
            m_byStopRequest = 1;
        }
        Wake();
        // The join comes before the buffer is freed and the file closed, because the thread may be
        // reading into that buffer without the lock.
        plat::bThreadJoin(m_pThread->pGetThread(), nullptr);
        bReleaseResource(m_pThread);
        m_pThread = nullptr;
    }
    if (m_pBuffer != nullptr) {
        if (m_pAllocator != nullptr) {
            m_pAllocator->Free(m_pBuffer);
        } else {
            VideoCustomMemFree(m_pBuffer);
        }
        m_pBuffer = nullptr;
    }
    if (m_ullHandle != 0) {
        if (CCafeFileSystem* fs = pFileSystem()) {
            fs->CloseFile(m_ullHandle, 0);
        }
        m_ullHandle = 0;
    }
}

}  // namespace ovra::video::for_cafe
