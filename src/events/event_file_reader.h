// Event header files: the finder that lists them, the reader of one header file (its head, include
// list and trigger data, every count and offset checked against the file) and the reader of every
// header file of a game.
#pragma once

#include <cstdint>
#include <memory>

#include "core/file/game_file.h"
#include "events/event_file_name.h"
#include "events/event_situation.h"

class CEventReadInfo;

// A finder of content files: nDoModal lists the content files that match a pattern ("Ux/event/EC?*.SEH")
// and hands each name (without its folder) to bOnFind until it answers false; the count handed.
class CFileFinder {
public:
    CFileFinder() = default;
    virtual ~CFileFinder();
    CFileFinder(const CFileFinder&) = delete;
    CFileFinder& operator=(const CFileFinder&) = delete;

    virtual bool bOnFind(const char* name) = 0;
    // 0 without a file system, for a null pattern or when nothing matches.
    int32_t nDoModal(const char* pattern);
};

// The identifies of the event files found, in the order found; names that give no identify are
// skipped.
class CEventFileFinder : public CFileFinder {
public:
    CEventFileFinder() = default;
    ~CEventFileFinder() override;

    bool bOnFind(const char* name) override;
    // The count, and the identifies copied to out (when given) in list order.
    uint32_t nGetTotal(EvFileIdentify* out) const;
    void DeleteAll();

private:
    struct SNode {
        EvFileIdentify id;
        SNode* pNext;
    };
    SNode* m_pHead = nullptr;
    SNode* m_pTail = nullptr;
    uint32_t m_uiCount = 0;
};

namespace EventFileHeader {

// The trigger record header: length in words (bits 0-15 of word 0) and flags (bits 16-31), the
// script chunk, the event number (done-flag index; 0xFFFFFF none) and the chapter (0 none); the
// condition block follows. Little-endian words, as stored.
struct SEventTriggerHeader {
    uint8_t abyWord[16];
};
inline constexpr uint32_t kTriggerHeaderBytes = 16;
inline constexpr uint32_t kTriggerFlagRepeat = 1u << 0;
inline constexpr uint32_t kTriggerFlagFirstOnly = 1u << 1;
inline constexpr uint32_t kNoEventNumber = 0xFFFFFF;

// The fields of a trigger record.
uint32_t uiGetTriggerWords(const SEventTriggerHeader* header);
uint32_t uiGetTriggerFlags(const SEventTriggerHeader* header);
uint32_t uiGetTriggerChunk(const SEventTriggerHeader* header);
uint32_t uiGetTriggerEvent(const SEventTriggerHeader* header);
uint32_t uiGetTriggerChapter(const SEventTriggerHeader* header);

// The fixed head of a header file: magic, 20 free bytes, 26 little-endian words, then the include
// list and the trigger data.
inline constexpr uint32_t kHeadBytes = 24;
inline constexpr uint32_t kWordNum = 26;
inline constexpr uint32_t kIncludeListOffset = kHeadBytes + kWordNum * 4;  // 128
inline constexpr char kMagic[4] = {'S', 'C', 'E', 'V'};
// Words of the head (counted from byte 24).
inline constexpr uint32_t kWordEventBound = 0;
inline constexpr uint32_t kWordFlagBound = 1;
inline constexpr uint32_t kWordChapterBound = 2;
inline constexpr uint32_t kWordTriggers = 3;  // count of kind k at 3 + 2k, its offset at 4 + 2k
inline constexpr uint32_t kWordFileSize = 24;
inline constexpr uint32_t kWordIncludeCount = 25;
// The largest event, flag and chapter bound a header may give (its tables are sized by them).
inline constexpr uint32_t kMaxHeaderBound = 0xFFFF;

// One header file, opened and checked by bOpenAndReadHeader and kept open for bReadData.
class CEventFileReader : public CFile {
public:
    CEventFileReader() = default;
    ~CEventFileReader() override;

    // Opens the header file of id and reads its head and include list. False, closed, for a name that
    // cannot be formed, a file that cannot be opened or read, a wrong magic, a size word other than
    // the file's size, an include list or trigger offsets that do not lie inside the file in order
    // (the first right after the include list), bounds above kMaxHeaderBound, or counts whose records cannot fit their spans.
    bool bOpenAndReadHeader(EvFileIdentify id);
    // Bytes of kind k's records (the next kind's offset, or the file size, less its own); for k of
    // 10 or more all the trigger data. 0 without a header.
    uint32_t GetTriggerDataByteSize(uint32_t kind) const;
    // Records of kind k; 0 for k of 10 or more or without a header.
    uint32_t GetTriggerCount(uint32_t kind) const;
    // Offset of kind k's records in the trigger data (from its start).
    uint32_t GetTriggerDataOffset(uint32_t kind) const;
    uint32_t GetIncludeEventTotal() const { return m_bHeader ? m_auiWord[kWordIncludeCount] : 0; }
    // Global event index j of the include list; 0xFFFFFF beyond it.
    uint32_t uiGetIncludeEvent(uint32_t j) const;
    const uint32_t* puiGetIncludeList() const { return m_pIncludeList.get(); }
    // Word i of the head (0 beyond it or without a header).
    uint32_t uiGetWord(uint32_t i) const { return m_bHeader && i < kWordNum ? m_auiWord[i] : 0; }
    EvFileIdentify GetIdentify() const { return m_Identify; }
    // Reads all the trigger data (GetTriggerDataByteSize(10) bytes) from the file position into
    // buffer in one read, and checks that the records of every kind have lengths of at least a
    // record header and tile their kind's span exactly. False without a header, on a short read or
    // a bad record chain.
    bool bReadData(void* buffer);
    // Closes the file and forgets the header and include list.
    void Close();

private:
    bool bCheckHead() const;

    EvFileIdentify m_Identify = kNoEventFile;
    bool m_bHeader = false;
    uint8_t m_abyHead[kHeadBytes]{};
    uint32_t m_auiWord[kWordNum]{};
    std::unique_ptr<uint32_t[]> m_pIncludeList;
};

// Walks the records of one kind in a trigger data span: whether count records of at least a header
// each tile size bytes exactly.
bool bCheckTriggerChain(const uint8_t* data, uint32_t size, uint32_t count);

}  // namespace EventFileHeader

// Every header file of a game: the bounds (at least 512 events, 63 flags, 255 chapters; save numbers
// 63), the per-kind totals, and one open reader per file that opened.
class CMultiReader {
public:
    static constexpr uint32_t kMinEventBound = 512;
    static constexpr uint32_t kMinFlagBound = 63;
    static constexpr uint32_t kMinChapterBound = 255;
    static constexpr uint32_t kSaveNumberBound = 63;

    CMultiReader() = default;
    ~CMultiReader() { Close(); }
    CMultiReader(const CMultiReader&) = delete;
    CMultiReader& operator=(const CMultiReader&) = delete;

    // Opens the header file of each identify of info in order; a file that fails is skipped. False
    // when the list is empty.
    bool bOpen(const CEventReadInfo& info);
    bool bOpen(const EvFileIdentify* ids, uint32_t count);
    void Close();
    // The minimum bounds and zero totals, every reader closed.
    void Reset();

    uint32_t nTriggerTotal(uint32_t kind) const { return kind < EVENT_TRIGGER_KIND_NUM ? m_auiTotal[kind] : 0; }
    uint32_t nTriggerByteSize(uint32_t kind) const { return kind < EVENT_TRIGGER_KIND_NUM ? m_auiBytes[kind] : 0; }
    uint32_t uiGetEventBound() const { return m_uiEventBound; }
    uint32_t uiGetFlagBound() const { return m_uiFlagBound; }
    uint32_t uiGetChapterBound() const { return m_uiChapterBound; }
    uint32_t uiGetSaveNumberBound() const { return kSaveNumberBound; }
    uint32_t uiGetFileCount() const { return m_uiFileCount; }
    uint32_t uiGetMaxDataSize() const { return m_uiMaxDataSize; }
    // Reader i of those that opened, in list order; null beyond them.
    EventFileHeader::CEventFileReader* pGetReader(uint32_t i) const {
        return i < m_uiFileCount ? &m_pReader[i] : nullptr;
    }

private:
    uint32_t m_uiEventBound = kMinEventBound;
    uint32_t m_uiFlagBound = kMinFlagBound;
    uint32_t m_uiChapterBound = kMinChapterBound;
    uint32_t m_auiTotal[EVENT_TRIGGER_KIND_NUM]{};
    uint32_t m_auiBytes[EVENT_TRIGGER_KIND_NUM]{};
    uint32_t m_uiFileCount = 0;
    uint32_t m_uiMaxDataSize = 0;
    std::unique_ptr<EventFileHeader::CEventFileReader[]> m_pReader;
};
