// Save files: header handling, scrambled pieces with their byte count and sum, and the tables'
// save-file reads and writes.
#include "gamedata/save_data_file.h"

#include <cstdint>
#include <cstring>

#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "gamedata/scrambler.h"
#include "gamedata/table_io.h"

namespace {

// The directory code the save file opens with (it changes nothing on this platform).
constexpr EFileDir kSaveFileDir = static_cast<EFileDir>(2);

// The engine's safe allocator, or null before the engine system exists.
ovra::IMemoryAllocator* pGetSafeAllocator()
{
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetAllocator() : nullptr;
}

// A working block of size bytes from the safe allocator, or null when none can be had; given back
// through FreeBlock.
void* pAllocBlock(uint32_t size)
{
    ovra::IMemoryAllocator* allocator = pGetSafeAllocator();
    return allocator != nullptr ? allocator->Alloc(size, ovra::MakeAllocInfo(ovra::kAllocTagGame)) : nullptr;
}

// Uses the allocator without a null test, so it may be given only a block that pAllocBlock
// returned as non-null.
void FreeBlock(void* block) { pGetSafeAllocator()->Free(block); }

}  // namespace

CSaveDataFile::CSaveDataFile() : m_uiByteCount(0), m_uiByteSum(0), m_eState(STATE_CLOSED), m_Header() {}

CSaveDataFile::~CSaveDataFile() = default;

void CSaveDataFile::ResetForOpen()
{
    m_eState = STATE_CLOSED;
    // CheckSum only ever adds, so totals left from an earlier file would end up in this one's
    // count and sum.
    m_uiByteCount = 0;
    m_uiByteSum = 0;
}

bool CSaveDataFile::bOpenToWrite(const char* name)
{
    ResetForOpen();
    m_Header = SSaveHeader();
    std::memcpy(m_Header.pbyGet<SSaveHeader::kIdentifier>(), kSaveTitleIdentifier, sizeof(kSaveTitleIdentifier));
    if (!CFile::bOpenToWrite(name, 0, kSaveFileDir, 0, 0)) {
        return false;
    }
    // The header's place is skipped for now: its size and sum are known only after the last piece,
    // and bCloseToWrite fills it in.
    if (lSetSeekDataTop() != static_cast<int32_t>(kDataTop)) {
        bClose();
        return false;
    }
    m_eState = STATE_WRITE;
    return true;
}

bool CSaveDataFile::bWriteHeader()
{
    if (!isEnable() || lSeek(0, ovra::OVRA_FS_SEEK_SET) != 0) {
        return false;
    }
    uint32_t written = 0;
    // The base class's write is named so that the header is neither scrambled nor counted. The
    // position ends just after the header, so a call between pieces would send the next piece over
    // the first.
    return CFile::bWrite(m_Header.aby, sizeof(m_Header.aby), &written) && written == sizeof(m_Header.aby);
}

bool CSaveDataFile::bCloseToWrite()
{
    // Pieces of 100 and 50 stored bytes give a count of 150 and a recorded file size of 358.
    SetSaveBodyInfo(m_Header, m_uiByteCount, m_uiByteSum);
    const bool written = bWriteHeader();
    m_eState = STATE_CLOSED;
    // Closes even when the header write failed, which is why the two results are combined only
    // afterwards.
    const bool closed = bClose();
    return written && closed;
}

bool CSaveDataFile::bReadHeader(SSaveHeader& header)
{
    uint32_t got = 0;
    return CFile::bRead(header.aby, sizeof(header.aby), &got) && got == sizeof(header.aby);
}

bool CSaveDataFile::bOpenToRead(const char* name, bool dir)
{
    ResetForOpen();
    if (!CFile::bOpenToRead(name, 0, dir ? kSaveFileDir : FILE_DIR_CONTENT, 0, 0)) {
        return false;
    }
    SSaveHeader header;
    // The order matters: reading the header leaves the position at the body, bBodyMatches then
    // reads on to the end, and the seek returns to the first piece for bRead. The local header
    // reaches m_Header only once every test has passed.
    if (!bReadHeader(header) || !CheckSaveHeader(header, true) || !bBodyMatches(header) ||
        lSetSeekDataTop() != static_cast<int32_t>(kDataTop)) {
        bClose();
        return false;
    }
    m_Header = header;
    m_eState = STATE_READ;
    return true;
}

bool CSaveDataFile::bBodyMatches(const SSaveHeader& header)
{
    void* block = pAllocBlock(kBodyChunk);
    if (block == nullptr) {
        return false;
    }
    // Read to the end of the file, but never much past the body the header records: a longer file is
    // damaged whatever follows.
    const uint32_t fileSize = header.uiGet<SSaveHeader::kFileSize>();
    // A recorded size below 208 gives 0 instead of wrapping round; bCheckSaveBody then refuses
    // that header.
    const uint32_t recorded = fileSize >= kDataTop ? fileSize - kDataTop : 0;
    // Held in 64 bits because a recorded size near 2^32 plus one more chunk would wrap a 32-bit
    // count.
    uint64_t bytes = 0;
    uint32_t sum = 0;
    bool ok = true;
    // Equality goes round once more to look for bytes past the recorded end. With 150 recorded, a
    // 150-byte body ends on an empty read, while a 151-byte one leaves the loop at 151 and fails
    // below.
    while (bytes <= recorded) {
        uint32_t got = 0;
        ok = CFile::bRead(block, kBodyChunk, &got) && got <= kBodyChunk;
        if (!ok || got == 0) {
            break;
        }
        bytes += got;
        sum += uiSumSaveBytes(block, got);
    }
    FreeBlock(block);
    return ok && bytes <= recorded && bCheckSaveBody(header, static_cast<uint32_t>(bytes), sum);
}

bool CSaveDataFile::bOpenToCheck(const char* name, bool version)
{
    ResetForOpen();
    if (!CFile::bOpenToRead(name, 0, kSaveFileDir, 0, 0)) {
        return false;
    }
    m_Header = SSaveHeader();
    // Read straight into m_Header, so a refused file's header stays there. The body is not tested.
    if (!bReadHeader(m_Header) || !CheckSaveHeader(m_Header, version)) {
        bClose();
        return false;
    }
    m_eState = STATE_CHECK;
    return true;
}

bool CSaveDataFile::bCloseToRead()
{
    m_eState = STATE_CLOSED;
    return bClose();
}

bool CSaveDataFile::bCloseToCheck()
{
    m_eState = STATE_CLOSED;
    return bClose();
}

bool CSaveDataFile::bWrite(const void* data, uint32_t size)
{
    if (m_eState != STATE_WRITE || (data == nullptr && size != 0)) {
        return false;
    }
    if (size == 0) {
        return true;
    }
    void* block = pAllocBlock(size);
    if (block == nullptr) {
        return false;
    }
    // Scrambling works in place, so it is done on a copy and the caller's data stays unchanged.
    std::memcpy(block, data, size);
    EncodeMemoryKeepSize(kSaveFileKey, block, size);
    uint32_t written = 0;
    const bool ok = CFile::bWrite(block, size, &written);
    if (!ok) {
        written = 0;
    }
    // Counts what was stored, after scrambling: a write that succeeds with 60 of 100 bytes adds 60
    // and still returns false. The clamp keeps the sum inside the block.
    CheckSum(block, written <= size ? written : size);
    FreeBlock(block);
    return ok && written == size;
}

bool CSaveDataFile::bRead(void* data, uint32_t size)
{
    if (m_eState != STATE_READ || (data == nullptr && size != 0)) {
        return false;
    }
    if (size == 0) {
        return true;
    }
    uint32_t got = 0;
    const bool ok = CFile::bRead(data, size, &got);
    if (!ok || got > size) {
        got = 0;
    }
    // Must come before the unscrambling: the header's sum is over stored bytes, so summing plain
    // ones would not agree with it.
    CheckSum(data, got);
    DecodeMemoryKeepSize(kSaveFileKey, data, got);
    return ok && got == size;
}

void CSaveDataFile::CheckSum(const void* data, uint32_t size)
{
    m_uiByteCount += size;
    // Stored bytes 200 and 100 add 2 to the count and 300 to the sum; both wrap modulo 2^32.
    m_uiByteSum += uiSumSaveBytes(data, size);
}

int32_t CSaveDataFile::lSetSeekDataTop() { return lSeek(static_cast<int32_t>(kDataTop), ovra::OVRA_FS_SEEK_SET); }

void CSaveDataFile::GetLastTime(ovra::S_FILE_TIME& out) const { out = UnpackFileTime(GetLastWriteTime()); }

bool bWriteSaveDataPiece(CSaveDataFile& file, const void* data, uint32_t bytes) { return file.bWrite(data, bytes); }

bool bReadSaveDataPiece(CSaveDataFile& file, void* data, uint32_t bytes) { return file.bRead(data, bytes); }
