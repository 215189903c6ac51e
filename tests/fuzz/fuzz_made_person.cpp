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
#include <memory>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"

namespace {

constexpr uint32_t kMaxLength = 300'000;
constexpr size_t kPrefixBytes = 4;

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

std::vector<uint8_t> Bytes(const uint8_t* p, uint32_t n) { return std::vector<uint8_t>(p, p + n); }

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kPrefixBytes) {
        return 0;
    }
    const uint32_t length = ((uint32_t{data[1]} << 16) | (uint32_t{data[2]} << 8) | data[3]) % (kMaxLength + 1);
    const bool older = (data[0] & 1) != 0;

    std::destroy_at(&g_GameData);
    std::construct_at(&g_GameData);
    g_StandInJournal.Clear();
    g_GameData.Initialize();

    std::unique_ptr<uint8_t[]> buffer(new uint8_t[length == 0 ? 1 : length]());
    const size_t pattern = size - kPrefixBytes;
    for (uint32_t i = 0; pattern != 0 && i < length; ++i) {
        buffer[i] = data[kPrefixBytes + i % pattern];
    }

    const CPersonElement* persons = g_GameData.cGetPersonElement();
    const std::vector<uint8_t> before = Bytes(persons->pbyGetRecordBytes(), CPersonElement::kArrayBytes);
    const uint32_t need = older ? CGameData::kOriginalMakePersonDataBytes : CGameData::kMakePersonDataBytes;
    const uint32_t read = older ? g_GameData.LoadOriginalMakePersonData(buffer.get(), length)
                                : g_GameData.LoadMakePersonData(buffer.get(), length);
    Check(read == (length >= need ? need : 0));
    if (read == 0) {
        Check(Bytes(persons->pbyGetRecordBytes(), CPersonElement::kArrayBytes) == before);
    } else if (!older) {
        std::vector<uint8_t> again(CGameData::kMakePersonDataBytes);
        Check(g_GameData.SaveMakePersonData(again.data(), static_cast<uint32_t>(again.size())) == read);
        std::vector<uint8_t> expected(buffer.get(), buffer.get() + read);
        for (uint32_t n = 0; n < CPersonElement::kTourokuNum; ++n) {
            expected[n * CPersonElement::kRecordBytes + 244] &= 0x7F;
        }
        Check(again == expected);
    }
    QueryMadeSlots();
    return 0;
}
