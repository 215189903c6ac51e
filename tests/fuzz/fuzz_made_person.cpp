// Fuzz target for the made-officer data: any bytes of any length handed to the current or the older
// edition's loader are refused (0, nothing changed) or taken in whole, never read past. A current
// image taken in is written back byte for byte (the registered officers' reserved flag cleared), and
// every made slot then answers its queries within bounds: references -1..2046, biographies within
// their text areas, the slot counts within 150.
//
// Input: a loader selector byte (even: current data; odd: the older edition's), a 3-byte big-endian
// buffer length (held to 300,000), then a pattern. The buffer is the pattern repeated up to the length
// (zeros without a pattern), so that small seeds fill whole images; it is exactly the length, so a
// read past it is caught by the sanitizer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_game_data.h"
#include "gamedata/game_data.h"

namespace {

constexpr uint32_t kMaxLength = 300'000;
constexpr size_t kPrefixBytes = 4;

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

void QueryMadeSlots() {
    CMakePersonElement* slots = g_GameData.cGetMakePersonElement();
    for (uint32_t i = 0; i < CMakePersonElement::kCapacity; ++i) {
        CMakePerson* m = slots->pcGetMakePerson(static_cast<EMakePerson>(i));
        Check(m != nullptr);
        const int32_t aishou = m->eGetAishou();
        Check(aishou >= -1 && aishou <= 2046);
        Check(std::strlen(m->strGetBiography()) <= SPersonBiographySaveData::kText.uiLength);
        const bool valid = m->IsDataValid();
        Check(!valid || m->pcGetPersonData() != nullptr);
    }
    Check(slots->unGetValidMakePersonNum() <= CMakePersonElement::kUsedSlots);
    CMakePerson* empty = slots->pcGetEmptyMakePerson();
    Check(empty == nullptr || !empty->IsDataValid());
    Check((empty == nullptr) == (slots->unGetValidMakePersonNum() == CMakePersonElement::kUsedSlots));
}

// A fresh game data, initialised; an input changes the officers, the made slots and the biographies.
void SetUp(fuzz_env::CGameDataReset& reset) {
    g_GameData.Initialize();
    reset.Keep(g_GameData.cGetPersonElement());
    reset.Keep(g_GameData.cGetMakePersonElement());
    reset.Keep(g_GameData.cGetPersonBiographyElement());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kPrefixBytes) {
        return 0;
    }
    const uint32_t length = ((uint32_t{data[1]} << 16) | (uint32_t{data[2]} << 8) | data[3]) % (kMaxLength + 1);
    const bool older = (data[0] & 1) != 0;

    fuzz_env::pGameDataReset(SetUp)->Restore();

    static fuzz_env::CExactBuffer input(kMaxLength);
    uint8_t* buffer = input.pTake(length);
    fuzz_env::FillRepeated(buffer, length, data + kPrefixBytes, size - kPrefixBytes);

    const CPersonElement* persons = g_GameData.cGetPersonElement();
    static std::vector<uint8_t> before;
    fuzz_env::CopyInto(before, persons->pbyGetRecordBytes(), CPersonElement::kArrayBytes);
    const uint32_t need = older ? CGameData::kOriginalMakePersonDataBytes : CGameData::kMakePersonDataBytes;
    const uint32_t read = older ? g_GameData.LoadOriginalMakePersonData(buffer, length)
                                : g_GameData.LoadMakePersonData(buffer, length);
    Check(read == (length >= need ? need : 0));
    if (read == 0) {
        Check(std::memcmp(persons->pbyGetRecordBytes(), before.data(), before.size()) == 0);
    } else if (!older) {
        static std::vector<uint8_t> again(CGameData::kMakePersonDataBytes);
        static std::vector<uint8_t> expected(CGameData::kMakePersonDataBytes);
        std::memset(again.data(), 0, again.size());
        Check(g_GameData.SaveMakePersonData(again.data(), static_cast<uint32_t>(again.size())) == read);
        std::memcpy(expected.data(), buffer, read);
        for (uint32_t n = 0; n < CPersonElement::kTourokuNum; ++n) {
            expected[n * CPersonElement::kRecordBytes + 244] &= 0x7F;
        }
        Check(std::memcmp(again.data(), expected.data(), read) == 0);
    }
    QueryMadeSlots();
    return 0;
}
