// Interactive music files: the header's turn and checks (table extents summed in 64 bits), the read of
// the tables behind the header, the playlist and loop views with their index checks, and the request
// flags of a transition entry.
#include "sound/sound_at_stream_file.h"

#include "platform/kernel/os_report.h"
#include "sound/mela/mela_str_file.h"

#include <algorithm>
#include <cstring>

namespace ovra {

namespace {

// Turns count little-endian words from byte 4 on into big-endian order.
void TurnWords(uint8_t* head, uint32_t count)
{
    // Counting starts at byte 4 so that the four-character tag in front keeps its byte order;
    // count must not run past the header's own fields.
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t* w = head + 4 + 4 * i;
        // The two low bytes are saved first because the swap overwrites them in place: 40 00 00 00
        // becomes 00 00 00 40, which reads as 64 in big-endian order.
        const uint8_t b0 = w[0];
        const uint8_t b1 = w[1];
        w[0] = w[3];
        w[1] = w[2];
        w[2] = b1;
        w[3] = b0;
    }
}

// A table of count entries of size bytes at offset inside total bytes; summed in 64 bits.
bool bTableFits(uint32_t offset, uint32_t count, uint32_t size, uint32_t total)
{
    // In 32 bits, 0x10000000 entries of 16 bytes would wrap to 0 and pass. An empty table may
    // begin exactly at total, but not beyond it.
    return uint64_t{offset} + uint64_t{size} * count <= total;
}

}  // namespace

// Call this once per freshly read header: the turn is its own inverse, so a second call would put
// the words back into file order. A refused header stays turned, with *total at 0.
EATStreamKind eCheckATStreamHead(uint8_t* head, uint32_t* total)
{
    *total = 0;
    if (std::memcmp(head, "ATSP", 4) == 0) {
        TurnWords(head, ATSPF_HEADER::kWords);
        const uint32_t version = uiField(head, ATSPF_HEADER::kVersion);
        const uint32_t size = uiField(head, ATSPF_HEADER::kTotalSize);
        // Only the top byte and the second lowest byte of the version are compared, so 0x03000500
        // and 0x03010502 both pass. The tables are measured against the size the header itself
        // states; whether that size fits the buffer is left to eReadATStream.
        if ((version >> 24) != 3 || ((version >> 8) & 0xFF) != 5 || nGetRawField(head, ATSPF_HEADER::kHeaderSize) > 64
            || !bTableFits(uiField(head, ATSPF_HEADER::kNodeTable), uiField(head, ATSPF_HEADER::kNodeCount),
                           ATSPF_NODE_INFO::kBytes, size)
            || !bTableFits(uiField(head, ATSPF_HEADER::kFragmentTable), uiField(head, ATSPF_HEADER::kFragmentCount),
                           ATSPF_FRAGMENT_INFO::kBytes, size)) {
            return AT_STREAM_ERROR;
        }
        *total = size;
        return AT_STREAM_PLAYLIST;
    }
    if (std::memcmp(head, "ATSL", 4) == 0) {
        TurnWords(head, ATSLF_HEADER::kWords);
        const uint32_t version = uiField(head, ATSLF_HEADER::kVersion);
        const uint32_t size = uiField(head, ATSLF_HEADER::kTotalSize);
        // Only the section table is checked here. Link and transition tables hang off individual
        // sections and links, so CATStreamLoops checks their extents on each access.
        if ((version >> 24) != 1 || ((version >> 8) & 0xFF) != 5 || uiField(head, ATSLF_HEADER::kHeaderSize) > 64
            || !bTableFits(uiField(head, ATSLF_HEADER::kSectionTable), uiField(head, ATSLF_HEADER::kSectionCount),
                           ATSLF_SECTION_INFO::kBytes, size)) {
            return AT_STREAM_ERROR;
        }
        *total = size;
        return AT_STREAM_LOOPS;
    }
    return AT_STREAM_PLAIN;
}

EATStreamKind eReadATStream(CMelaStrFile* file, uint64_t start, uint8_t* buffer, uint32_t bufferSize)
{
    // The order matters: the pointers and the buffer size are tested before Read is called, and
    // any result other than 0 counts as a failed read.
    if (file == nullptr || buffer == nullptr || bufferSize < kATStreamHeadBytes
        || file->Read(buffer, kATStreamHeadBytes, start, nullptr) != 0) {
        return AT_STREAM_ERROR;
    }
    uint32_t total = 0;
    const EATStreamKind kind = eCheckATStreamHead(buffer, &total);
    // A plain stream has no tables, and a total of 64 or less is already in the buffer. Leaving
    // here also keeps the subtraction below from wrapping.
    if (kind == AT_STREAM_ERROR || kind == AT_STREAM_PLAIN || total <= kATStreamHeadBytes) {
        return kind;
    }
    // The second read begins behind the first 64 bytes, so the header words already turned in the
    // buffer are not replaced by words in file order.
    if (total > bufferSize
        || file->Read(buffer + kATStreamHeadBytes, total - kATStreamHeadBytes, start + kATStreamHeadBytes, nullptr) != 0) {
        return AT_STREAM_ERROR;
    }
    return kind;
}

// Two 4-bit selectors and two pairs of bits are mapped separately and merged. For example 0x2013
// has out 3 and in 1, giving 0x300 and 0x1000, and its 0x2000 bit gives 0x20: 0x1320 in all.
uint32_t uiATStreamRequestFlags(uint32_t transitionFlags)
{
    uint32_t flags = 0;
    const uint32_t out = transitionFlags & 0xF;
    const uint32_t in = (transitionFlags >> 4) & 0xF;
    // Selector 0 and the values 4 to 15 add nothing. The accepted range needs two bits, so out
    // stays in bits 8 and 9 and in stays in bits 12 and 13.
    if (out >= 1 && out <= 3) {
        flags |= out << 8;
    }
    if (in >= 1 && in <= 3) {
        flags |= in << 12;
    }
    // The bits of a pair exclude each other in the result: when both are set, the lower one wins.
    // The pair below works the same way.
    if ((transitionFlags & 0x1000) != 0) {
        flags |= 0x10;
    } else if ((transitionFlags & 0x2000) != 0) {
        flags |= 0x20;
    }
    if ((transitionFlags & 0x10000) != 0) {
        flags |= 0x40;
    } else if ((transitionFlags & 0x20000) != 0) {
        flags |= 0x80;
    }
    return flags;
}

// The playlist.

CATStreamPlaylist::CATStreamPlaylist(const uint8_t* buffer)
    : m_pBuffer(buffer), m_uiNodeCount(uiField(buffer, ATSPF_HEADER::kNodeCount)),
      m_uiFragmentCount(uiField(buffer, ATSPF_HEADER::kFragmentCount)),
      m_uiNodeTable(uiField(buffer, ATSPF_HEADER::kNodeTable)),
      m_uiFragmentTable(uiField(buffer, ATSPF_HEADER::kFragmentTable))
{
    // A table outside the bytes read (the header's own check not made) is empty.
    const uint32_t total = std::max(uiField(buffer, ATSPF_HEADER::kTotalSize), kATStreamHeadBytes);
    // The total is raised to at least 64 because that much is read before any check. One bad table
    // empties both, since nodes refer to fragments by index.
    if (!bTableFits(m_uiNodeTable, m_uiNodeCount, ATSPF_NODE_INFO::kBytes, total)
        || !bTableFits(m_uiFragmentTable, m_uiFragmentCount, ATSPF_FRAGMENT_INFO::kBytes, total)) {
        // Setting the flag here also silences the later node index reports, which would only
        // follow from the emptied table.
        m_bReported = true;
        OSReport("ATSP: a node or fragment table outside the tables read\n");
        m_uiNodeCount = 0;
        m_uiFragmentCount = 0;
    }
}

uint32_t CATStreamPlaylist::uiGetPrepareTime() const
{
    const uint32_t time = uiField(m_pBuffer, ATSPF_HEADER::kPrepareTime);
    return time == 0 ? 1000u : time;
}

// A negative index is the ordinary "none" and passes silently, while one past the end is reported
// once per playlist. With 5 nodes, 4 returns 4 and 5 returns -1.
int32_t CATStreamPlaylist::nNodeIndex(int32_t index, const char* what) const
{
    if (index < 0) {
        return -1;
    }
    if (static_cast<uint32_t>(index) >= m_uiNodeCount) {
        if (!m_bReported) {
            m_bReported = true;
            OSReport("ATSP: %s node %d outside the %u nodes\n", what, index, m_uiNodeCount);
        }
        return -1;
    }
    return index;
}

const ATSPF_NODE_INFO* CATStreamPlaylist::pNode(int32_t node) const
{
    if (nNodeIndex(node, "a") < 0) {
        return nullptr;
    }
    // The entry is a pointer into the caller's buffer, so it holds only as long as that buffer is
    // kept and not refilled. With the table at 64, node 2 lies at 64 + 2 * 12 = 88.
    return reinterpret_cast<const ATSPF_NODE_INFO*>(m_pBuffer + m_uiNodeTable
                                                    + static_cast<uint32_t>(node) * ATSPF_NODE_INFO::kBytes);
}

uint32_t CATStreamPlaylist::uiGetStateId(int32_t node) const
{
    const ATSPF_NODE_INFO* info = pNode(node);
    return info != nullptr ? uiField(info->raw, ATSPF_NODE_INFO::kStateId) : 0u;
}

int32_t CATStreamPlaylist::nGetFragment(int32_t node) const
{
    const ATSPF_NODE_INFO* info = pNode(node);
    if (info == nullptr) {
        return -1;
    }
    const uint32_t fragment = uiField(info->raw, ATSPF_NODE_INFO::kFragment);
    // The field is an unsigned 16-bit value, so it can't be negative; an index at or above the
    // count means a node without sound and isn't reported.
    return fragment < m_uiFragmentCount ? static_cast<int32_t>(fragment) : -1;
}

int32_t CATStreamPlaylist::nGetNext(int32_t node) const
{
    const ATSPF_NODE_INFO* info = pNode(node);
    // Only the range is checked, so a node may lead back to an earlier one or to itself.
    return info != nullptr ? nNodeIndex(nGetRawField(info->raw, ATSPF_NODE_INFO::kNext), "next") : -1;
}

int32_t CATStreamPlaylist::nGetAlternative(int32_t node) const
{
    const ATSPF_NODE_INFO* info = pNode(node);
    return info != nullptr ? nNodeIndex(nGetRawField(info->raw, ATSPF_NODE_INFO::kAlternative), "alternative") : -1;
}

const ATSPF_FRAGMENT_INFO* CATStreamPlaylist::pGetFragment(int32_t fragment) const
{
    if (fragment < 0 || static_cast<uint32_t>(fragment) >= m_uiFragmentCount) {
        return nullptr;
    }
    return reinterpret_cast<const ATSPF_FRAGMENT_INFO*>(m_pBuffer + m_uiFragmentTable
                                                        + static_cast<uint32_t>(fragment) * ATSPF_FRAGMENT_INFO::kBytes);
}

// The loops.

CATStreamLoops::CATStreamLoops(const uint8_t* buffer)
    : m_pBuffer(buffer), m_uiSectionCount(uiField(buffer, ATSLF_HEADER::kSectionCount)),
      m_uiSectionTable(uiField(buffer, ATSLF_HEADER::kSectionTable)), m_uiTotal(uiField(buffer, ATSLF_HEADER::kTotalSize))
{
    // Raised before the table check below, and kept because uiTableCount measures every later
    // table against it.
    if (m_uiTotal < kATStreamHeadBytes) {
        m_uiTotal = kATStreamHeadBytes;
    }
    // A section table outside the bytes read (the header's own check not made) is empty.
    if (!bTableFits(m_uiSectionTable, m_uiSectionCount, ATSLF_SECTION_INFO::kBytes, m_uiTotal)) {
        Report("the section table");
        m_uiSectionCount = 0;
    }
}

uint32_t CATStreamLoops::uiGetPrepareTime() const
{
    const uint32_t time = uiField(m_pBuffer, ATSLF_HEADER::kPrepareTime);
    return time == 0 ? 1000u : time;
}

uint32_t CATStreamLoops::uiGetExtraMargin() const
{
    // The whole version word is compared: 0x01010500 gives 0, while 0x01020500 reads the field.
    return uiField(m_pBuffer, ATSLF_HEADER::kVersion) >= ATSLF_HEADER::kMarginVersion
               ? uiField(m_pBuffer, ATSLF_HEADER::kExtraMargin)
               : 0u;
}

void CATStreamLoops::Report(const char* what) const
{
    // One flag serves section, link, transition and target problems alike, so only the first of
    // them is printed for each object.
    if (!m_bReported) {
        m_bReported = true;
        OSReport("ATSL: %s outside the tables read\n", what);
    }
}

uint32_t CATStreamLoops::uiTableCount(uint32_t offset, uint32_t count, uint32_t size) const
{
    // A table is taken whole or not at all, never shortened. With a total of 200, two 16-byte
    // entries at 160 end at 192 and count as 2; three would end at 208 and count as 0.
    if (bTableFits(offset, count, size, m_uiTotal)) {
        return count;
    }
    Report("a link or transition table");
    return 0;
}

const ATSLF_SECTION_INFO* CATStreamLoops::pGetSection(int32_t section) const
{
    if (section < 0 || static_cast<uint32_t>(section) >= m_uiSectionCount) {
        return nullptr;
    }
    return reinterpret_cast<const ATSLF_SECTION_INFO*>(m_pBuffer + m_uiSectionTable
                                                       + static_cast<uint32_t>(section) * ATSLF_SECTION_INFO::kBytes);
}

uint32_t CATStreamLoops::uiGetLinkCount(int32_t section) const
{
    const ATSLF_SECTION_INFO* info = pGetSection(section);
    if (info == nullptr) {
        return 0;
    }
    return uiTableCount(uiField(info->raw, ATSLF_SECTION_INFO::kLinkTable), uiField(info->raw, ATSLF_SECTION_INFO::kLinkCount),
                        ATSLF_LINK_INFO::kBytes);
}

const ATSLF_LINK_INFO* CATStreamLoops::pGetLink(int32_t section, uint32_t link) const
{
    // This also covers a bad section: its link count is 0, so no link passes, and pGetSection
    // below can't return null.
    if (link >= uiGetLinkCount(section)) {
        return nullptr;
    }
    const uint32_t table = uiField(pGetSection(section)->raw, ATSLF_SECTION_INFO::kLinkTable);
    return reinterpret_cast<const ATSLF_LINK_INFO*>(m_pBuffer + table + link * ATSLF_LINK_INFO::kBytes);
}

int32_t CATStreamLoops::nGetTarget(int32_t section, uint32_t link) const
{
    const ATSLF_LINK_INFO* info = pGetLink(section, link);
    if (info == nullptr) {
        return -1;
    }
    const uint32_t target = uiField(info->raw, ATSLF_LINK_INFO::kTarget);
    // Checked here because links are not looked at when the file is read; a section may name
    // itself as its target.
    if (target >= m_uiSectionCount) {
        Report("a target section");
        return -1;
    }
    return static_cast<int32_t>(target);
}

uint32_t CATStreamLoops::uiGetTransitionCount(int32_t section, uint32_t link) const
{
    const ATSLF_LINK_INFO* info = pGetLink(section, link);
    if (info == nullptr) {
        return 0;
    }
    return uiTableCount(uiField(info->raw, ATSLF_LINK_INFO::kTransitionTable),
                        uiField(info->raw, ATSLF_LINK_INFO::kTransitionCount), ATSLF_TRANSITION_INFO::kBytes);
}

const ATSLF_TRANSITION_INFO* CATStreamLoops::pGetTransition(int32_t section, uint32_t link, uint32_t transition) const
{
    // The count is 0 for a bad section, a bad link or a table out of bounds, so one comparison
    // guards the whole chain and the pGetLink below is not null.
    if (transition >= uiGetTransitionCount(section, link)) {
        return nullptr;
    }
    const uint32_t table = uiField(pGetLink(section, link)->raw, ATSLF_LINK_INFO::kTransitionTable);
    return reinterpret_cast<const ATSLF_TRANSITION_INFO*>(m_pBuffer + table + transition * ATSLF_TRANSITION_INFO::kBytes);
}

}  // namespace ovra
