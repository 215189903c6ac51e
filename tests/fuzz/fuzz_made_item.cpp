// Fuzz target for the made-item data: any bytes of any length are refused (0, nothing changed) or
// taken in whole, never read past. An image taken in is written back byte for byte, and every made
// slot then answers its queries within bounds: references -1..2046, biographies within their text
// areas, the slot counts within 50; the item editor's reset of a reference leaves no slot naming it.
//
// Input: a byte naming the item whose references are reset, a 2-byte big-endian buffer length (held
// to 20,000), then the buffer's first bytes. The buffer is those bytes followed by zeros up to the
// length; it is exactly the length, so a read past it is caught by the sanitizer.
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

constexpr uint32_t kMaxLength = 20'000;
constexpr size_t kPrefixBytes = 3;

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

// A fresh game data, initialised; an input changes the items, the made slots and the biographies.
void SetUp(fuzz_env::CGameDataReset& reset) {
    g_GameData.Initialize();
    reset.Keep(g_GameData.cGetItemElement());
    reset.Keep(g_GameData.cGetMakeItemElement());
    reset.Keep(g_GameData.cGetItemBiographyElement());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kPrefixBytes) {
        return 0;
    }
    const uint32_t length = ((uint32_t{data[1]} << 8) | data[2]) % (kMaxLength + 1);

    fuzz_env::pGameDataReset(SetUp)->Restore();

    static fuzz_env::CExactBuffer input(kMaxLength);
    uint8_t* buffer = input.pTake(length);
    std::memcpy(buffer, data + kPrefixBytes, std::min<size_t>(size - kPrefixBytes, length));

    CMakeItemElement* slots = g_GameData.cGetMakeItemElement();
    const std::vector<uint8_t> before(slots->pbyGetRecordBytes(), slots->pbyGetRecordBytes() + CMakeItemElement::kArrayBytes);
    const uint32_t read = g_GameData.LoadMakeItemData(buffer, length);
    Check(read == (length >= CGameData::kMakeItemDataBytes ? CGameData::kMakeItemDataBytes : 0));
    if (read == 0) {
        Check(std::memcmp(slots->pbyGetRecordBytes(), before.data(), before.size()) == 0);
    } else {
        std::vector<uint8_t> again(CGameData::kMakeItemDataBytes);
        Check(g_GameData.SaveMakeItemData(again.data(), static_cast<uint32_t>(again.size())) == read);
        Check(std::memcmp(again.data(), buffer, read) == 0);
    }

    for (uint32_t i = 0; i < CMakeItemElement::kCapacity; ++i) {
        CMakeItem* m = slots->pcGetMakeItem(static_cast<EMakeItem>(i));
        Check(m != nullptr);
        const int32_t reference = m->eGetReference();
        Check(reference >= -1 && reference <= 2046);
        Check(std::strlen(m->strGetBiography()) <= SItemBiographySaveData::kText.uiLength);
        Check(!m->IsDataValid() || m->pcGetItemData() != nullptr);
    }
    Check(slots->unGetValidMakeItemNum() <= CMakeItemElement::kCapacity);
    CMakeItem* empty = slots->pcGetEmptyMakeItem();
    Check((empty == nullptr) == (slots->unGetValidMakeItemNum() == CMakeItemElement::kCapacity));

    const auto deleted = static_cast<EItem>(data[0]);
    slots->ResetReference(deleted);
    for (uint32_t i = 0; i < CMakeItemElement::kCapacity; ++i) {
        Check(slots->pcGetMakeItem(static_cast<EMakeItem>(i))->eGetReference() != deleted);
    }
    return 0;
}
