// Fuzz target for the item table's outside bytes: format-1 item records, the registered items'
// block and the item biographies of the made-item data. Any bytes of any length must be refused or
// taken in, never read past; the records taken in are then read through every accessor, and moving
// every item to the owner it names must leave each officer's item chain finite.
//
// Input: one byte choosing the loader (even: the format-1 records; odd: the made-item blocks), a
// 2-byte big-endian buffer length (held to 20,000), then the buffer's first bytes. The buffer is
// those bytes followed by zeros up to the length, so that small seeds reach whole blocks; it is
// exactly the length, so a read past it is caught by the sanitizer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_game_data.h"
#include "gamedata/game_data.h"

namespace {

constexpr uint32_t kMaxLength = 20'000;
constexpr size_t kPrefixBytes = 3;

// Every accessor that reads the record alone.
void ReadEveryField(const CItem& item) {
    if (std::strlen(item.strGetName()) > SItemSaveData::kName.uiLength ||
        std::strlen(item.strGetYomi()) > SItemSaveData::kYomi.uiLength) {
        std::abort();
    }
    (void)item.IsDataValid();
    (void)item.eGetKind();
    (void)item.eGetEffectTitle();
    (void)item.nGetEffectValue();
    (void)item.eGetSkill();
    (void)item.nGetRank();
    (void)item.eGetCity();
    (void)item.eGetStatus();
    (void)item.nGetStill();
}

// A fresh game data, initialised; an input changes the items, their biographies and the officers'
// item chains.
void SetUp(fuzz_env::CGameDataReset& reset) {
    g_GameData.Initialize();
    reset.Keep(g_GameData.cGetItemElement());
    reset.Keep(g_GameData.cGetItemBiographyElement());
    reset.Keep(g_GameData.cGetPersonElement());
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
    CItemElement* items = g_GameData.cGetItemElement();
    if (data[0] % 2 == 0) {
        const bool taken = items->bConvertFormat1(buffer, length);
        if (taken != (length >= CItemElement::kFormat1Bytes)) {
            std::abort();
        }
    } else {
        const uint32_t read = items->LoadTouroku(buffer, length);
        const uint32_t expected = length >= CItemElement::kTourokuBytes ? CItemElement::kTourokuBytes : 0;
        if (read != expected) {
            std::abort();
        }
        const uint32_t rest = length - read;
        const uint32_t bio =
            g_GameData.cGetItemBiographyElement()->LoadMakeItem(buffer + read, rest);
        if (bio != (rest >= CItemBiographyElement::kArrayBytes ? CItemBiographyElement::kArrayBytes : 0)) {
            std::abort();
        }
        CItemBiographyElement* biographies = g_GameData.cGetItemBiographyElement();
        for (uint32_t n = 0; n < CItemBiographyElement::kCapacity; ++n) {
            const CItemBiography* b = biographies->pcGetItemBiography(static_cast<EItemBiography>(n));
            if (std::strlen(b->strGetText()) > SItemBiographySaveData::kText.uiLength) {
                std::abort();
            }
        }
    }

    // Equal records in a row (the zeros after a short input) are read once; the force test reads
    // the owner's record too.
    const SItemSaveData* previous = nullptr;
    for (uint32_t n = 0; n < CItemElement::kCapacity; ++n) {
        CItem* item = items->pcGetItem(static_cast<EItem>(n));
        if (!fuzz_env::bRepeatsPrevious(item->pGetRecord(), previous)) {
            ReadEveryField(*item);
        }
        (void)item->IsInForceItem(item->eGetForce());
        item->SetOwner(item->eGetOwner());
    }
    for (uint32_t p = 0; p < CPersonElement::kCapacity; ++p) {
        uint32_t steps = 0;
        const CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p));
        for (const CItem* item = person->pcGetItemTop(); item != nullptr; item = item->pcGetNext()) {
            if (++steps > CItemElement::kCapacity) {
                std::abort();
            }
        }
    }
    for (uint32_t n = 0; n < CItemElement::kCapacity; ++n) {
        items->pcGetItem(static_cast<EItem>(n))->InvalidateItem();
    }
    return 0;
}
