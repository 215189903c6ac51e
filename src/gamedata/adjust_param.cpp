// Tuning parameters: the global table, its loading from the offline file and index and from the
// online values, and the scenario file's opening of the tuning-parameter file.
#include "gamedata/adjust_param.h"

#include <cstdint>

#include "core/file/content_fault.h"
#include "core/file/game_file.h"
#include "core/fs/input_stream.h"
#include "gamedata/data_kind.h"
#include "gamedata/scenario_file.h"
#include "core/lowlib/big_endian.h"

constinit CAdjustParamElement g_AdjustParamElement;

namespace {

using SIndex = uint32_t[CAdjustParamElement::kParamNum];
using SValues = int32_t[CAdjustParamElement::kParamNum];

// The words of a list of bytes bytes (a whole number of words, at most 1,464 of them) into words,
// whose other entries stay 0.
void DecodeWords(const uint8_t* raw, uint32_t bytes, uint32_t (&words)[CAdjustParamElement::kParamNum])
{
    for (uint32_t i = 0; i < bytes / 4; ++i) {
        words[i] = uiReadBe32(raw + i * 4);
    }
}

// Opens path as a simple input stream, skips skip bytes and reads at most 5,856 bytes into raw.
// False when the file does not open, ends inside the skipped bytes, or ends inside a word of what was
// read; bytes then holds the count read. A file that fails, or holds fewer than 5,856 bytes, is
// warned of by its content name: the game goes on with what it holds.
bool bReadList(const char* path, const char* name, uint32_t skip, uint8_t (&raw)[CAdjustParamElement::kListBytes],
               uint32_t& bytes)
{
    bytes = 0;
    if (path == nullptr) {
        return false;
    }
    ovra::CSimpleFileInputStream stream;
    if (!stream.Open(path, ovra::OVRA_FS_OPEN_READ, ovra::OVRA_FS_PRIORITY_2, nullptr)) {
        WarnContentFile(name);
        return false;
    }
    bool whole = skip == 0 || stream.Skip(skip) == skip;
    if (whole) {
        while (bytes < sizeof(raw)) {
            const uint32_t got = stream.Read(reinterpret_cast<char*>(raw), bytes, sizeof(raw) - bytes);
            if (got == 0) {
                break;
            }
            bytes += got;
        }
        whole = bytes % 4 == 0;
    }
    stream.Close();
    if (!whole || bytes < sizeof(raw)) {
        WarnContentFile(name, plat::FS_FAULT_SHORT);
    }
    return whole;
}

// Reads an index file (path, content name) into index; its word count goes to words.
bool bReadIndex(const char* path, const char* name, uint32_t (&index)[CAdjustParamElement::kParamNum], uint32_t& words)
{
    uint8_t raw[CAdjustParamElement::kListBytes] = {};
    uint32_t bytes = 0;
    if (!bReadList(path, name, 0, raw, bytes)) {
        return false;
    }
    DecodeWords(raw, bytes, index);
    words = bytes / 4;
    return true;
}

void ToValues(const uint32_t (&words)[CAdjustParamElement::kParamNum], int32_t (&values)[CAdjustParamElement::kParamNum])
{
    for (uint32_t i = 0; i < CAdjustParamElement::kParamNum; ++i) {
        values[i] = static_cast<int32_t>(words[i]);
    }
}

}  // namespace

CAdjustParam::~CAdjustParam() = default;

CAdjustParamElement::~CAdjustParamElement() = default;

void CAdjustParamElement::Apply(const uint32_t (&index)[kParamNum], const int32_t (&value)[kParamNum])
{
    for (uint32_t i = 0; i < kParamNum; ++i) {
        if (index[i] < kParamNum) {
            m_anValue[index[i]] = value[i];
        }
    }
}

void CAdjustParamElement::Initialize()
{
    CScenarioFile file;
    if (!file.bOpenAdjustParam()) {
        return;
    }
    for (uint32_t i = 0; i < kParamNum; ++i) {
        m_anValue[i] = 0;
        m_aHandle[i].Initialize(SAdjustParamInit{&m_anValue[i]});
    }
    LoadScenario(file);
    file.Close();
}

bool CAdjustParamElement::LoadScenario(CScenarioFile& file)
{
    SIndex index = {};
    uint32_t indexWords = 0;
    if (!bReadIndex(strGetFullPathName(kAdjustParamOfflineIndexFileName, 0, 0), kAdjustParamOfflineIndexFileName, index,
                    indexWords)) {
        return false;
    }
    // The values: at most 5,856 bytes of kind 127, in whole words.
    const uint32_t linkBytes = file.ulGetSize(DATA_KIND_ADJUST_PARAM);
    const uint32_t readBytes = linkBytes < kListBytes ? linkBytes : kListBytes;
    uint8_t raw[kListBytes] = {};
    if (readBytes % 4 != 0 || !file.bRead(raw, DATA_KIND_ADJUST_PARAM, kListBytes)) {
        // A file that did not open was warned of when it was opened.
        if (file.isEnable()) {
            WarnContentFile(kAdjustParamOfflineFileName, plat::FS_FAULT_DAMAGED);
        }
        return false;
    }
    SIndex words = {};
    DecodeWords(raw, readBytes, words);
    SValues values;
    ToValues(words, values);
    Apply(index, values);
    return true;
}

bool CAdjustParamElement::Save(CSaveDataFile& /*file*/) const { return true; }

bool CAdjustParamElement::Load(CSaveDataFile& /*file*/) { return true; }

bool CAdjustParamElement::LoadFromLocal()
{
    SIndex index = {};
    uint32_t indexWords = 0;
    if (!bReadIndex(kAdjustParamOnlineIndexFileName, kAdjustParamOnlineIndexFileName, index, indexWords)) {
        return false;
    }
    uint8_t raw[kListBytes] = {};
    uint32_t bytes = 0;
    if (!bReadList(kAdjustParamOnlineFileName, kAdjustParamOnlineFileName, kOnlineHeaderBytes, raw, bytes)) {
        return false;
    }
    SIndex words = {};
    DecodeWords(raw, bytes, words);
    SValues values;
    ToValues(words, values);
    Apply(index, values);
    return true;
}

bool CAdjustParamElement::LoadFromMemory(const void* data, int32_t size)
{
    SIndex index = {};
    uint32_t indexWords = 0;
    if (!bReadIndex(strGetFullPathName(kAdjustParamOnlineIndexFileName, 0, 0), kAdjustParamOnlineIndexFileName, index,
                    indexWords)) {
        return false;
    }
    if (data == nullptr || size < static_cast<int32_t>(kOnlineHeaderBytes) ||
        (size - static_cast<int32_t>(kOnlineHeaderBytes)) % 4 != 0) {
        return false;
    }
    const uint32_t count = static_cast<uint32_t>(size - static_cast<int32_t>(kOnlineHeaderBytes)) / 4;
    if (count != indexWords || count > kParamNum) {
        return false;
    }
    SIndex words = {};
    DecodeWords(static_cast<const uint8_t*>(data) + kOnlineHeaderBytes, count * 4, words);
    SValues values;
    ToValues(words, values);
    Apply(index, values);
    return true;
}

bool CScenarioFile::bOpenAdjustParam()
{
    m_eScenario = static_cast<EScenario>(-1);
    // A missing offline file still lets the online values apply; a broken kind list does not.
    if (!CLnkFile::bOpen(kAdjustParamOfflineFileName, 0, CAdjustParamElement::isPatchFile() ? 1 : 0)) {
        WarnContentFile(kAdjustParamOfflineFileName);
    } else if (!bReadKindList()) {
        WarnContentFile(kAdjustParamOfflineFileName, plat::FS_FAULT_DAMAGED);
        Close();
        return false;
    }
    return cGetAdjustParamElement()->LoadFromLocal();
}

CAdjustParamElement* cGetAdjustParamElement() { return &g_AdjustParamElement; }
