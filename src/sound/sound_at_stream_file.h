// Interactive music files: the "ATSP" playlists (fragments and a graph of nodes with alternatives
// chosen by a state id) and the "ATSL" loops (sections chosen by a state id, with links whose
// transition entries say when and how the music passes on). The header's words are little-endian and
// are turned into the machine's (big-endian) order in place; every table entry is big-endian. The
// reader checks the header and the tables' extents, reads the tables behind the header into the
// caller's buffer, and the views below read entries through the field toolkit, treating any index or
// table that lies outside what was read as absent.
#pragma once
#include "core/lowlib/raw_field.h"

#include <cstdint>

class CMelaStrFile;

namespace ovra {

constexpr uint32_t kATStreamHeadBytes = 64;

// A field of one of the file's records, read as an unsigned word.
inline uint32_t uiField(const uint8_t* record, SRawField field) { return static_cast<uint32_t>(nGetRawField(record, field)); }

// ATSP_HEADER's fields (after the turn into big-endian order).
struct ATSPF_HEADER {
    static constexpr uint32_t kBytes = 56;
    static constexpr SRawField kHeaderSize = RawI32(0x04);
    static constexpr SRawField kVersion = RawU32(0x0C);
    static constexpr SRawField kNodeCount = RawU32(0x14);
    static constexpr SRawField kFragmentCount = RawU32(0x18);
    static constexpr SRawField kNodeTable = RawU32(0x20);
    static constexpr SRawField kFragmentTable = RawU32(0x24);
    static constexpr SRawField kTotalSize = RawU32(0x28);
    static constexpr SRawField kPrepareTime = RawU32(0x34);
    static constexpr uint32_t kWords = 13;  // words 0x04 to 0x34
    uint8_t raw[kBytes];
};

struct ATSPF_NODE_INFO {
    static constexpr uint32_t kBytes = 12;
    static constexpr SRawField kStateId = RawU16(0x00);
    static constexpr SRawField kFragment = RawU16(0x02);
    static constexpr SRawField kNext = RawI32(0x04);
    static constexpr SRawField kAlternative = RawI32(0x08);
    uint8_t raw[kBytes];
};

struct ATSPF_FRAGMENT_INFO {
    static constexpr uint32_t kBytes = 16;
    static constexpr SRawField kDataOffset = RawU32(0x00);
    static constexpr SRawField kDataSize = RawU32(0x04);
    static constexpr SRawField kLeadIn = RawU32(0x08);
    static constexpr SRawField kLength = RawU32(0x0C);
    uint8_t raw[kBytes];
};

struct ATSLF_HEADER {
    static constexpr uint32_t kBytes = 40;
    static constexpr SRawField kHeaderSize = RawU32(0x04);
    static constexpr SRawField kVersion = RawU32(0x0C);
    static constexpr SRawField kPrepareTime = RawU32(0x10);
    static constexpr SRawField kSectionCount = RawU32(0x14);
    static constexpr SRawField kSectionTable = RawU32(0x18);
    static constexpr SRawField kTotalSize = RawU32(0x20);
    static constexpr SRawField kExtraMargin = RawU32(0x24);
    static constexpr uint32_t kWords = 9;  // words 0x04 to 0x24
    // Version words from here on carry the extra margin.
    static constexpr uint32_t kMarginVersion = 0x01020000;
    uint8_t raw[kBytes];
};

struct ATSLF_SECTION_INFO {
    static constexpr uint32_t kBytes = 40;
    static constexpr SRawField kStateId = RawU32(0x00);
    static constexpr SRawField kDataOffset = RawU32(0x04);
    static constexpr SRawField kDataSize = RawU32(0x08);
    static constexpr SRawField kSampleRate = RawU32(0x0C);
    static constexpr SRawField kLength = RawU32(0x10);
    static constexpr SRawField kLoopStart = RawU32(0x14);
    static constexpr SRawField kLoopLength = RawU32(0x18);
    static constexpr SRawField kLeadIn = RawU32(0x1C);
    static constexpr SRawField kLinkTable = RawU32(0x20);
    static constexpr SRawField kLinkCount = RawU32(0x24);
    uint8_t raw[kBytes];
};

struct ATSLF_LINK_INFO {
    static constexpr uint32_t kBytes = 16;
    static constexpr SRawField kFlags = RawU32(0x00);
    static constexpr SRawField kTarget = RawU32(0x04);
    static constexpr SRawField kTransitionTable = RawU32(0x08);
    static constexpr SRawField kTransitionCount = RawU32(0x0C);
    uint8_t raw[kBytes];
};

struct ATSLF_TRANSITION_INFO {
    static constexpr uint32_t kBytes = 28;
    static constexpr SRawField kFlags = RawU32(0x00);
    static constexpr SRawField kWindowStart = RawU32(0x04);
    static constexpr SRawField kWindowEnd = RawU32(0x08);
    static constexpr SRawField kEntryPoint = RawU32(0x0C);
    static constexpr SRawField kFadeOutTime = RawU32(0x10);
    static constexpr SRawField kFadeInTime = RawU32(0x14);
    static constexpr SRawField kRandomThreshold = RawU8(0x18);
    uint8_t raw[kBytes];
};

// What a stream is: unreadable or refused, plain, a playlist, loops.
enum EATStreamKind : int32_t {
    AT_STREAM_ERROR = -1,
    AT_STREAM_PLAIN = 0,
    AT_STREAM_PLAYLIST = 1,
    AT_STREAM_LOOPS = 2,
};

// Turns the header words of the first 64 bytes in place and checks them: the kind, and the total size
// of the header and tables in *total (for a plain stream the bytes are left as they are).
EATStreamKind eCheckATStreamHead(uint8_t* head, uint32_t* total);

// Reads the stream that begins at start of file into buffer (at least 64 bytes): the first 64, the
// checks, then the rest of the tables when the total size exceeds 64 and fits the buffer.
EATStreamKind eReadATStream(CMelaStrFile* file, uint64_t start, uint8_t* buffer, uint32_t bufferSize);

// A playlist read into a buffer. Node 0 is the entry; an index outside its table reads as none
// (reported once on the debug output), and so does a node whose fragment index is at or above the
// fragment count. A node or fragment table that does not lie in the bytes read leaves both empty.
class CATStreamPlaylist {
public:
    explicit CATStreamPlaylist(const uint8_t* buffer);
    uint32_t uiGetNodeCount() const { return m_uiNodeCount; }
    uint32_t uiGetFragmentCount() const { return m_uiFragmentCount; }
    uint32_t uiGetPrepareTime() const;
    // The node's state id; 0 for a node outside the table.
    uint32_t uiGetStateId(int32_t node) const;
    // The node's fragment index, or -1 for a node without sound.
    int32_t nGetFragment(int32_t node) const;
    // The next node and the next alternative, or -1 for none.
    int32_t nGetNext(int32_t node) const;
    int32_t nGetAlternative(int32_t node) const;
    const ATSPF_FRAGMENT_INFO* pGetFragment(int32_t fragment) const;

private:
    const ATSPF_NODE_INFO* pNode(int32_t node) const;
    int32_t nNodeIndex(int32_t index, const char* what) const;

    const uint8_t* m_pBuffer;
    uint32_t m_uiNodeCount;
    uint32_t m_uiFragmentCount;
    uint32_t m_uiNodeTable;
    uint32_t m_uiFragmentTable;
    mutable bool m_bReported = false;
};

// Loops read into a buffer. A section, link or transition table outside the bytes read is empty, and
// a link's target outside the section table reads as -1 (both reported once on the debug output).
class CATStreamLoops {
public:
    explicit CATStreamLoops(const uint8_t* buffer);
    uint32_t uiGetSectionCount() const { return m_uiSectionCount; }
    uint32_t uiGetPrepareTime() const;
    uint32_t uiGetExtraMargin() const;
    const ATSLF_SECTION_INFO* pGetSection(int32_t section) const;
    uint32_t uiGetLinkCount(int32_t section) const;
    const ATSLF_LINK_INFO* pGetLink(int32_t section, uint32_t link) const;
    // The link's target section, or -1 when outside the table.
    int32_t nGetTarget(int32_t section, uint32_t link) const;
    uint32_t uiGetTransitionCount(int32_t section, uint32_t link) const;
    const ATSLF_TRANSITION_INFO* pGetTransition(int32_t section, uint32_t link, uint32_t transition) const;

private:
    // The entry count of a table of count entries of size bytes at offset, 0 when it does not lie in
    // the bytes read.
    uint32_t uiTableCount(uint32_t offset, uint32_t count, uint32_t size) const;
    void Report(const char* what) const;

    const uint8_t* m_pBuffer;
    uint32_t m_uiSectionCount;
    uint32_t m_uiSectionTable;
    uint32_t m_uiTotal;
    mutable bool m_bReported = false;
};

// The engine's transition request flags of a transition entry's flags.
uint32_t uiATStreamRequestFlags(uint32_t transitionFlags);

// A transition asked of the engine: its request flags, the target's start position (ms, negative for a
// lead-in), its fades and its transition time (ms).
struct STransitionRequest {
    uint32_t flags;
    int32_t start;
    uint32_t fadeIn;
    uint32_t fadeOut;
    uint32_t time;
};

// The transition of the loops from section current to section target at play time q (ms of the
// current section): the first transition entry of current's links to target that applies (window,
// position-keeping window or sync point), a random entry choosing among the entries after it by a
// number of draw(context); false when none applies.
bool bChooseATStreamTransition(const CATStreamLoops& loops, int32_t current, int32_t target, uint32_t q,
                               uint32_t (*draw)(void*), void* context, STransitionRequest& out);

}  // namespace ovra
