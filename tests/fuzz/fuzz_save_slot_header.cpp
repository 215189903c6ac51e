// Fuzz target for the slot list's header reading (the header job, mode 10, through the save service):
// any bytes as a slot file. The job reads a file of the slot file's size whole and of any other size
// at least as long as the header only the header, and the slot list's check then decides the slot;
// a header whose texts have no terminator or whose fields are out of range is read within its 208
// bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_save_service.h"
#include "gamedata/game_data.h"
#include "gamedata/save_header.h"
#include "gamedata/scrambler.h"

namespace {

using fuzz_env::Check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz_env::CSaveServiceEnv env;
    static fuzz_env::CExactBuffer bytes(kSaveGameImageBytes);
    env.WriteFileOf(SLMODE_GAME_HEADER, data, size);
    const bool bWhole = size == kSaveGameImageBytes;
    const uint32_t length = bWhole ? kSaveGameImageBytes : kSaveHeaderBytes;
    uint8_t* got = bytes.pTake(length);
    const uint8_t flags = fuzz_env::CSaveServiceEnv::byRun(SLMODE_GAME_HEADER, got, length);
    // Read whole, or failed: never both, never neither.
    Check(((flags & SLFLAG_READ) != 0) == (size >= kSaveHeaderBytes));
    Check(((flags & SLFLAG_FAILED) != 0) == (size < kSaveHeaderBytes));
    if ((flags & SLFLAG_READ) == 0) {
        return 0;
    }
    Check(std::memcmp(got, data, length) == 0);
    SSaveHeader read;
    const bool bValid = bReadSlotHeader(got, length, &read);
    SSaveHeader expected;
    std::memcpy(expected.aby, data, sizeof(expected.aby));
    DecodeMemoryKeepSize(kSaveImageKey, expected.aby, sizeof(expected.aby));
    Check(std::memcmp(read.aby, expected.aby, sizeof(read.aby)) == 0);
    // Only a whole slot file, intact, holds a save.
    Check(bValid == (CheckSaveHeader(expected, true) && bWhole && CGameData::bIsSaveImageIntact(data, length)));
    // The fields a slot list shows, read as it reads them: the texts within their bytes.
    char name[SSaveHeader::kRulerNameMax + 1] = {};
    std::memcpy(name, read.pbyGet<SSaveHeader::kRulerName>(), SSaveHeader::kRulerNameMax);
    char title[SSaveHeader::kScenarioTitleMax + 1] = {};
    std::memcpy(title, read.pbyGet<SSaveHeader::kScenarioTitle>(), SSaveHeader::kScenarioTitleMax);
    Check(std::strlen(name) <= SSaveHeader::kRulerNameMax && std::strlen(title) <= SSaveHeader::kScenarioTitleMax);
    return 0;
}
