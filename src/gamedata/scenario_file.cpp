// Scenario-format files: opening, the kind list, reads by data kind and the scenario header.
#include "gamedata/scenario_file.h"

#include <cstdint>

#include "core/file/content_fault.h"
#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_block.h"
#include "gamedata/table_io.h"
#include "core/lowlib/big_endian.h"

namespace {

// Where the byte after a link-0 offset plus skip lies, or false when it leaves the 32-bit range the
// file layer seeks in.
bool bOffsetAfter(uint32_t base, uint32_t skip, uint32_t& offset)
{
    // The sum is taken in 64 bits because a 32-bit one could wrap: 0xFFFFFFFC plus 8 would come
    // out as 4 and pass the range test.
    const uint64_t sum = static_cast<uint64_t>(base) + skip;
    if (sum > static_cast<uint64_t>(INT32_MAX)) {
        return false;
    }
    offset = static_cast<uint32_t>(sum);
    return true;
}

// Whether a link file's link count is one the format allows.
bool isLinkCountValid(uint32_t n) { return n >= CScenarioFile::kLinkMin && n <= CScenarioFile::kKindListMax; }

}  // namespace

CScenarioFile::CScenarioFile() : m_eScenario(static_cast<EScenario>(-1))
{
    for (uint32_t& kind : m_aulKind) {
        kind = kEmptyKind;
    }
}

CScenarioFile::~CScenarioFile() = default;

bool CScenarioFile::bReadAt(uint32_t offset, void* out, uint32_t size)
{
    if (offset > static_cast<uint32_t>(INT32_MAX)) {
        return false;
    }
    // The seek runs before the zero-size test, so an empty read still answers false for an offset
    // the file cannot be positioned at.
    if (lSeek(static_cast<int32_t>(offset), ovra::OVRA_FS_SEEK_SET) != static_cast<int32_t>(offset)) {
        return false;
    }
    if (size == 0) {
        return true;
    }
    uint32_t got = 0;
    // A short read counts as failure, though the bytes that did arrive may already be in out.
    return CFile::bRead(out, size, &got) && got == size;
}

bool CScenarioFile::bReadKindList()
{
    const uint32_t n = ulGetLinkTotal();
    if (!isLinkCountValid(n)) {
        return false;
    }
    // Link 0 does not list itself, hence one entry fewer than links. At the limit of 256 links
    // that is 255 words, 1020 bytes, which fits raw's 1024.
    const uint32_t count = n - 1;
    // The words go through a local buffer so that a failed read leaves m_aulKind untouched, and
    // because they are big-endian and need converting one by one.
    uint8_t raw[kKindListMax * 4];
    if (!bReadAt(ulGetOffset(0), raw, count * 4)) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        m_aulKind[i] = uiReadBe32(raw + i * 4);
    }
    return true;
}

bool CScenarioFile::bOpenWithKindList(const char* name)
{
    if (!CLnkFile::bOpen(name, 0, 0)) {
        return false;
    }
    // Here the file did open, so an unreadable list is noted as damaged content. A file that fails
    // to open returns above without that note.
    if (!bReadKindList()) {
        NoteContentFault(name, plat::FS_FAULT_DAMAGED);
        Close();
        return false;
    }
    return true;
}

bool CScenarioFile::bOpen(EScenario n, int32_t /*dir*/)
{
    m_eScenario = n;
    // A patched copy would change only the file's source, never its reading.
    (void)bPatchScenario(n);
    const char* name = g_RingStringBuffer.strFormat(kScenarioFileFormat, static_cast<int32_t>(n));
    if (!bOpenWithKindList(name)) {
        m_eScenario = static_cast<EScenario>(-1);
        return false;
    }
    return true;
}

bool CScenarioFile::bOpenNetConfig()
{
    m_eScenario = static_cast<EScenario>(-1);
    return bOpenWithKindList(kNetConfigFileName);
}

int32_t CScenarioFile::GetPropertyIndex(EDataKind kind) const
{
    const uint32_t n = ulGetLinkTotal();
    // Entry i describes link i + 1, so a kind found in entry 0 answers 1. With duplicates the
    // lowest link wins.
    for (uint32_t i = 0; i < n && i < kKindListMax; ++i) {
        if (m_aulKind[i] == static_cast<uint32_t>(kind)) {
            return static_cast<int32_t>(i + 1);
        }
    }
    return -1;
}

bool CScenarioFile::bRead(void* out, EDataKind kind, uint32_t capacity)
{
    const int32_t index = GetPropertyIndex(kind);
    // A null out is accepted only with capacity 0; the read then comes down to a seek and copies
    // nothing.
    if (index < 0 || !isAvail(index) || (out == nullptr && capacity != 0)) {
        return false;
    }
    const uint32_t size = CLnkFile::ulGetSize(index);
    return bReadAt(ulGetOffset(index), out, size < capacity ? size : capacity);
}

uint32_t CScenarioFile::ulGetSize(EDataKind kind) const
{
    const int32_t index = GetPropertyIndex(kind);
    return index < 0 ? 0 : CLnkFile::ulGetSize(index);
}

EDataKind CScenarioFile::eGetDataKind(int32_t i) const
{
    // The link total comes from the file, so the second bound is what keeps i inside the array.
    if (i < 0 || static_cast<uint32_t>(i) >= ulGetLinkTotal() || static_cast<uint32_t>(i) >= kKindListMax) {
        return kNoDataKind;
    }
    return static_cast<EDataKind>(m_aulKind[i]);
}

bool CScenarioFile::bLoadScenarioHeader(EScenario n, SScenarioHeader& out)
{
    CScenarioFile file;
    const char* name = g_RingStringBuffer.strFormat(kScenarioFileFormat, static_cast<int32_t>(n));
    // The base open is named explicitly because this class's own bOpen would also read the kind
    // list, which is not needed here.
    if (!file.CLnkFile::bOpen(name, 0, 0)) {
        return false;
    }
    // Since bReadKindList is skipped, the link count is checked again below, before links - 1 is
    // used. With 150 links the list takes 149 * 4 = 596 bytes, so the header starts 596 bytes into
    // link 0's offset.
    const uint32_t links = file.ulGetLinkTotal();
    uint32_t offset = 0;
    SScenarioHeader header;
    // The header follows the kind list of N - 1 words at the start of link 0.
    const bool read = isLinkCountValid(links) && bOffsetAfter(file.ulGetOffset(0), (links - 1) * 4, offset) &&
                      file.bReadAt(offset, header.aby, sizeof(header.aby));
    file.Close();
    if (read) {
        out = header;
    }
    return read;
}

bool bPatchScenario(EScenario /*n*/) { return false; }

bool bReadScenarioKind(CScenarioFile& file, EDataKind kind, void* out, uint32_t capacity, EScenarioLink fit,
                       uint32_t& linkBytes)
{
    // Set before any test, so the caller learns the link's size even when the answer is false.
    linkBytes = file.ulGetSize(kind);
    // With capacity 480 and a link of 400 bytes, CAPPED reads the 400 and any other fit refuses.
    // An absent kind has size 0 and can pass here under CAPPED, but bRead then rejects it.
    const bool fits = fit == EScenarioLink::CAPPED || linkBytes >= capacity;
    return fits && file.bRead(out, kind, capacity);
}
