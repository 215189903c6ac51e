// The event header files: the finder, the checked reading of one header file and of all of them.
#include "events/event_file_reader.h"

#include <cstring>
#include <new>

#include "core/fs/cafe_file_system.h"
#include "core/lowlib/little_endian.h"
#include "events/event_read_info.h"

namespace {

// Lists event files by wildcard and opens their header files with checks. The finder turns names
// into a linked list of identifies; the multi reader takes an array of identifies and opens one
// CEventFileReader for each, gathering bounds and totals. In a reader, bOpenAndReadHeader has to
// succeed before bReadData, which reads on from the file position the header left. The head's
// counts and offsets are checked at opening, the trigger records themselves only once their data
// is read.
constexpr ovra::OVRA_FS_PRIORITY kFindPriority = ovra::OVRA_FS_PRIORITY_2;

// The name part of a path.
const char* strBaseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

}  // namespace

CFileFinder::~CFileFinder() = default;

int32_t CFileFinder::nDoModal(const char* pattern) {
    ovra::CCafeFileSystem* fs = CFile::pGetFileSystem();
    const char* path = strGetFullPathName(pattern, 0, 0);
    if (fs == nullptr || path == nullptr) {
        return 0;
    }
    ovra::S_FILE_INFO info{};
    uint64_t handle = 0;
    int32_t count = 0;
    int32_t result = fs->FindFirstFile(path, 0, kFindPriority, &info, &handle, 0);
    while (result == ovra::OVRA_FS_OK) {
        // Terminated by hand so that the search for the last slash ends inside the buffer, however
        // long the path is.
        info.szPath[sizeof info.szPath - 1] = '\0';
        if (info.uiKind == ovra::OVRA_FS_ENTRY_FILE) {
            // Counted before the callback, so the name that makes bOnFind answer false is part of
            // the result.
            ++count;
            if (!bOnFind(strBaseName(info.szPath))) {
                break;
            }
        }
        result = fs->FindNextFile(handle, &info, 0);
    }
    // A stop by bOnFind also arrives here, so a search that was begun is closed on that path too.
    if (handle != 0) {
        fs->CloseFileFind(handle, 0);
    }
    return count;
}

CEventFileFinder::~CEventFileFinder() { DeleteAll(); }

bool CEventFileFinder::bOnFind(const char* name) {
    const EvFileIdentify id = GetEventFileIdentify(name);
    // Answering true for a name without an identify keeps the search going; only a failed
    // allocation ends it, and the nodes gathered so far stay in the list.
    if (id == kNoEventFile) {
        return true;
    }
    // Appending at the tail keeps the order of finding without a walk. A null tail means an empty
    // list, and the node then becomes the head.
    auto* node = new (std::nothrow) SNode{id, nullptr};
    if (node == nullptr) {
        return false;
    }
    (m_pTail != nullptr ? m_pTail->pNext : m_pHead) = node;
    m_pTail = node;
    ++m_uiCount;
    return true;
}

// Nothing limits the copy, so out needs room for m_uiCount entries; a first call with null gives
// that number.
uint32_t CEventFileFinder::nGetTotal(EvFileIdentify* out) const {
    if (out != nullptr) {
        uint32_t i = 0;
        for (const SNode* node = m_pHead; node != nullptr; node = node->pNext) {
            out[i++] = node->id;
        }
    }
    return m_uiCount;
}

void CEventFileFinder::DeleteAll() {
    while (m_pHead != nullptr) {
        SNode* next = m_pHead->pNext;
        delete m_pHead;
        m_pHead = next;
    }
    // bOnFind links through the tail when it is set, so a tail left over here would make it write
    // into a deleted node.
    m_pTail = nullptr;
    m_uiCount = 0;
}

namespace EventFileHeader {

// A word 0 of 0x00010006 gives a length of 6 words (24 bytes) and flags of 1, the repeat flag.
uint32_t uiGetTriggerWords(const SEventTriggerHeader* header) { return uiReadLe32(header->abyWord) & 0xFFFFu; }
uint32_t uiGetTriggerFlags(const SEventTriggerHeader* header) { return uiReadLe32(header->abyWord) >> 16; }
uint32_t uiGetTriggerChunk(const SEventTriggerHeader* header) { return uiReadLe32(header->abyWord + 4); }
uint32_t uiGetTriggerEvent(const SEventTriggerHeader* header) { return uiReadLe32(header->abyWord + 8); }
uint32_t uiGetTriggerChapter(const SEventTriggerHeader* header) { return uiReadLe32(header->abyWord + 12); }

// Each record's length leads to the next one. With size 40 and count 2, length words of 4 and 6
// move the position from 0 to 16 to 40, and the chain is accepted.
bool bCheckTriggerChain(const uint8_t* data, uint32_t size, uint32_t count) {
    uint32_t at = 0;
    for (uint32_t i = 0; i < count; ++i) {
        // The subtraction cannot wrap, because the check on each record's length keeps the
        // position at or below size.
        if (size - at < kTriggerHeaderBytes) {
            return false;
        }
        const uint64_t bytes =
            uint64_t{uiGetTriggerWords(reinterpret_cast<const SEventTriggerHeader*>(data + at))} * 4;
        // A length word of 3 gives 12 bytes, less than the header itself, and is refused; so is a
        // zero length, which would never advance.
        if (bytes < kTriggerHeaderBytes || bytes > size - at) {
            return false;
        }
        at += static_cast<uint32_t>(bytes);
    }
    // Bytes left over after the last record fail the check, so a count of 0 passes only with an
    // empty span.
    return at == size;
}

CEventFileReader::~CEventFileReader() { Close(); }

bool CEventFileReader::bCheckHead() const {
    const uint32_t size = m_auiWord[kWordFileSize];
    if (m_auiWord[kWordEventBound] > kMaxHeaderBound || m_auiWord[kWordFlagBound] > kMaxHeaderBound ||
        m_auiWord[kWordChapterBound] > kMaxHeaderBound) {
        return false;
    }
    // Computed in 64 bits so that a huge include count cannot wrap. With 3 includes the trigger
    // data has to start at 128 + 12 = 140. Passing this also bounds the later allocation of the
    // list by the file size.
    const uint64_t triggers = kIncludeListOffset + uint64_t{m_auiWord[kWordIncludeCount]} * 4;
    if (triggers > size || m_auiWord[kWordTriggers + 1] != triggers) {
        return false;
    }
    for (uint32_t k = 0; k < EVENT_TRIGGER_KIND_NUM; ++k) {
        const uint32_t offset = m_auiWord[kWordTriggers + 2 * k + 1];
        // The last kind has no following offset, so its span ends at the file size. Keeping the
        // offsets in rising order is what lets the size getters subtract them without wrapping.
        const uint32_t end = k + 1 < EVENT_TRIGGER_KIND_NUM ? m_auiWord[kWordTriggers + 2 * k + 3] : size;
        if (offset > end || end > size) {
            return false;
        }
        // An upper limit only: a span of 40 bytes can hold 2 records of 16 bytes but not 3. The
        // exact fit is tested in bReadData.
        if (uint64_t{m_auiWord[kWordTriggers + 2 * k]} * kTriggerHeaderBytes > end - offset) {
            return false;
        }
    }
    return true;
}

bool CEventFileReader::bOpenAndReadHeader(EvFileIdentify id) {
    Close();
    char name[kEventFileNameBytes];
    if (!bGetEventFileName(name, id, kEventHeaderExt) || !bOpenToRead(name, 0, eGetEventFileDir(id), 0, 0)) {
        return false;
    }
    uint8_t words[kWordNum * 4];
    uint32_t got = 0;
    if (!bRead(m_abyHead, kHeadBytes, &got) || got != kHeadBytes || std::memcmp(m_abyHead, kMagic, 4) != 0 ||
        !bRead(words, sizeof words, &got) || got != sizeof words) {
        Close();
        return false;
    }
    for (uint32_t i = 0; i < kWordNum; ++i) {
        m_auiWord[i] = uiReadLe32(words + 4 * i);
    }
    // bCheckHead measures everything against the size word, so that word is first matched with the
    // real file size.
    if (m_auiWord[kWordFileSize] != dwGetSize() || !bCheckHead()) {
        Close();
        return false;
    }
    const uint32_t includes = m_auiWord[kWordIncludeCount];
    if (includes != 0) {
        m_pIncludeList.reset(new (std::nothrow) uint32_t[includes]);
        if (m_pIncludeList == nullptr || !bRead(m_pIncludeList.get(), includes * 4, &got) || got != includes * 4) {
            Close();
            return false;
        }
        // The list is converted in place; the four bytes of an entry are read before that same
        // entry is written, so no later entry is disturbed.
        auto* bytes = reinterpret_cast<uint8_t*>(m_pIncludeList.get());
        for (uint32_t j = 0; j < includes; ++j) {
            m_pIncludeList[j] = uiReadLe32(bytes + 4 * j);
        }
    }
    m_Identify = id;
    // Set last, since the getters answer 0 or the no-event number until it is true. The file
    // position is now at the first trigger record.
    m_bHeader = true;
    return true;
}

uint32_t CEventFileReader::GetTriggerDataOffset(uint32_t kind) const {
    if (!m_bHeader) {
        return 0;
    }
    const uint32_t offset = kind < EVENT_TRIGGER_KIND_NUM ? m_auiWord[kWordTriggers + 2 * kind + 1]
                                                           : m_auiWord[kWordFileSize];
    // File offsets become offsets into the trigger data: with kind 0 at 140 and kind 1 at 180,
    // kind 1 gives 40. A kind past the last gives the end of the data.
    return offset - m_auiWord[kWordTriggers + 1];
}

uint32_t CEventFileReader::GetTriggerDataByteSize(uint32_t kind) const {
    if (!m_bHeader) {
        return 0;
    }
    if (kind >= EVENT_TRIGGER_KIND_NUM) {
        return m_auiWord[kWordFileSize] - m_auiWord[kWordTriggers + 1];
    }
    // For the last kind, kind + 1 is past the table and yields the end of the data, so it needs no
    // case of its own.
    return GetTriggerDataOffset(kind + 1) - GetTriggerDataOffset(kind);
}

uint32_t CEventFileReader::GetTriggerCount(uint32_t kind) const {
    return m_bHeader && kind < EVENT_TRIGGER_KIND_NUM ? m_auiWord[kWordTriggers + 2 * kind] : 0;
}

uint32_t CEventFileReader::uiGetIncludeEvent(uint32_t j) const {
    return j < GetIncludeEventTotal() ? m_pIncludeList[j] : kNoEventNumber;
}

// The buffer has to hold the span of all kinds together. On false it may already contain data that
// was read but did not pass the chain check.
bool CEventFileReader::bReadData(void* buffer) {
    if (!m_bHeader || buffer == nullptr) {
        return false;
    }
    const uint32_t size = GetTriggerDataByteSize(EVENT_TRIGGER_KIND_NUM);
    uint32_t got = 0;
    if (size != 0 && (!bRead(buffer, size, &got) || got != size)) {
        return false;
    }
    const auto* data = static_cast<const uint8_t*>(buffer);
    for (uint32_t k = 0; k < EVENT_TRIGGER_KIND_NUM; ++k) {
        if (!bCheckTriggerChain(data + GetTriggerDataOffset(k), GetTriggerDataByteSize(k), GetTriggerCount(k))) {
            return false;
        }
    }
    return true;
}

void CEventFileReader::Close() {
    if (isEnable()) {
        bClose();
    }
    m_pIncludeList.reset();
    m_Identify = kNoEventFile;
    m_bHeader = false;
    std::memset(m_auiWord, 0, sizeof m_auiWord);
}

}  // namespace EventFileHeader

bool CMultiReader::bOpen(const CEventReadInfo& info) { return bOpen(info.pGetIdentifies(), info.uiGetCount()); }

bool CMultiReader::bOpen(const EvFileIdentify* ids, uint32_t count) {
    Reset();
    if (ids == nullptr || count == 0) {
        return false;
    }
    m_pReader.reset(new (std::nothrow) EventFileHeader::CEventFileReader[count]);
    if (m_pReader == nullptr) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        // The slot index moves only on success, so a failed file's slot is used again. If the
        // second of three files fails, readers 0 and 1 hold the first and third, and the count is
        // 2.
        EventFileHeader::CEventFileReader& reader = m_pReader[m_uiFileCount];
        if (!reader.bOpenAndReadHeader(ids[i])) {
            continue;
        }
        // Bounds take the largest value of any file, while totals add up: event bounds of 300 and
        // 700 over the minimum of 512 end at 700.
        auto raise = [](uint32_t& bound, uint32_t value) { bound = value > bound ? value : bound; };
        raise(m_uiEventBound, reader.uiGetWord(EventFileHeader::kWordEventBound));
        raise(m_uiFlagBound, reader.uiGetWord(EventFileHeader::kWordFlagBound));
        raise(m_uiChapterBound, reader.uiGetWord(EventFileHeader::kWordChapterBound));
        // The largest single file's data, so one buffer of this size can serve bReadData for each
        // reader in turn.
        raise(m_uiMaxDataSize, reader.GetTriggerDataByteSize(EVENT_TRIGGER_KIND_NUM));
        for (uint32_t k = 0; k < EVENT_TRIGGER_KIND_NUM; ++k) {
            m_auiTotal[k] += reader.GetTriggerCount(k);
            m_auiBytes[k] += reader.GetTriggerDataByteSize(k);
        }
        ++m_uiFileCount;
    }
    // True even if no file opened; uiGetFileCount tells how many did.
    return true;
}

// Bounds, totals and the largest data size survive this call; only Reset puts them back.
void CMultiReader::Close() {
    m_pReader.reset();
    m_uiFileCount = 0;
}

void CMultiReader::Reset() {
    Close();
    m_uiEventBound = kMinEventBound;
    m_uiFlagBound = kMinFlagBound;
    m_uiChapterBound = kMinChapterBound;
    std::memset(m_auiTotal, 0, sizeof m_auiTotal);
    std::memset(m_auiBytes, 0, sizeof m_auiBytes);
    m_uiMaxDataSize = 0;
}
