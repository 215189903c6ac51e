// Scenario-format files: link files whose first link lists the data kind of every further link; the
// scenarios, the tuning-parameter file and the network-configuration file are read through them.
#pragma once

#include <cstdint>

#include "core/file/lnk_file.h"
#include "gamedata/data_index.h"
#include "gamedata/data_kind.h"

struct SScenarioHeader;

// What eGetDataKind answers for an index outside the kind list (-1 as an unsigned kind).
inline constexpr EDataKind kNoDataKind = static_cast<EDataKind>(0xFFFFFFFFu);

// A short-lived reader: constructed, opened, read kind by kind, closed. Link 0 holds N - 1 big-endian
// kind numbers, entry i naming the kind of link i + 1; a scenario's header (kind 149, 664 bytes) is
// link 1 and begins right after that list. A file is refused unless it has 2 to 256 links.
class CScenarioFile : public CLnkFile {
public:
    static constexpr uint32_t kKindListMax = 256;
    static constexpr uint32_t kLinkMin = 2;
    static constexpr uint32_t kEmptyKind = 255;  // every kind-list entry until a file fills it

    // Scenario number -1, every kind-list entry 255.
    CScenarioFile();
    ~CScenarioFile() override;

    // Opens "Ux\Scenario\Scenario<n>.dat" and reads its kind list; dir changes nothing. On failure
    // the object is closed, its scenario number -1.
    bool bOpen(EScenario n, int32_t dir);
    // Opens the offline tuning-parameter file when it is there and reads its kind list (a kind list
    // that cannot be read answers false), then applies the online tuning values whether or not the
    // file opened, answering whether that worked.
    bool bOpenAdjustParam();
    // Opens "Ux\NetConfig\NetConfig.dat" and reads its kind list.
    bool bOpenNetConfig();

    // The link holding kind (the first such entry's index + 1); -1 when no entry below the link count
    // names it.
    int32_t GetPropertyIndex(EDataKind kind) const;
    // Reads the kind's link into out, never more than capacity bytes (a longer link is read only as
    // far as capacity; a shorter one leaves the rest of out as it was). False when the kind is absent
    // or the read does not deliver those bytes.
    bool bRead(void* out, EDataKind kind, uint32_t capacity);
    // The kind's link size in bytes; 0 when absent.
    uint32_t ulGetSize(EDataKind kind) const;
    // Entry i of the kind list; kNoDataKind when i is negative or not below the link count.
    EDataKind eGetDataKind(int32_t i) const;
    // The scenario this object opened; -1 for none and for the other files of this format.
    EScenario eGetScenario() const { return m_eScenario; }

    // Reads scenario n's 664-byte header (the bytes right after the kind list) without loading the
    // scenario. False, out unchanged, when the file cannot be opened or is refused, or the 664 bytes
    // are not there.
    static bool bLoadScenarioHeader(EScenario n, SScenarioHeader& out);

private:
    // Opens name as a link file and reads its kind list; closed on failure.
    bool bOpenWithKindList(const char* name);
    // Reads the kind list of the open file: N - 1 words from the start of link 0. False (the list
    // unchanged) unless the file has 2..256 links and the words are all there.
    bool bReadKindList();
    // Seeks to offset and reads size bytes; false unless all of them arrive.
    bool bReadAt(uint32_t offset, void* out, uint32_t size);

    EScenario m_eScenario;
    uint32_t m_aulKind[kKindListMax];
};

// Whether a patched copy of scenario n is used instead of the disc's; never.
bool bPatchScenario(EScenario n);

// The file names of the format (relative to the content, the game's separators).
inline constexpr const char kScenarioFileFormat[] = "Ux\\Scenario\\Scenario%d.dat";
inline constexpr const char kNetConfigFileName[] = "Ux\\NetConfig\\NetConfig.dat";
