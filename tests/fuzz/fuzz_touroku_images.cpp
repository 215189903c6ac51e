// Fuzz target for the registered-officer and registered-item images of the made data: any bytes of
// any length handed to the officer table's LoadTouroku or LoadOriginalTouroku or to the item table's
// LoadTouroku are refused or taken in, never read past. A taken-in image replaces exactly the
// registered records (officers passing over the ones the scenario reserves), saving them again gives
// the image back, and the officers and items read afterwards keep their texts within their fields
// and their item chains finite.
//
// Input: a loader selector byte (modulo 3: officers, older officers, items), a byte whose bits name
// the registered officers the scenario reserves (officer 1000 + i when bit i % 8 is set), a 3-byte
// big-endian buffer length (held to 100,000), then the buffer's first bytes. The buffer is those
// bytes followed by zeros up to the length; it is exactly the length, so a read past it is caught by
// the sanitizer.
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

constexpr uint32_t kMaxLength = 100'000;
constexpr size_t kPrefixBytes = 5;
constexpr uint32_t kMaxText = 256;

void Check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

void CheckText(const char* text)
{
    Check(text != nullptr && std::strlen(text) < kMaxText);
}

// Every record byte distinct from its neighbours, so that a change shows.
void FillPattern(uint8_t* bytes, uint32_t size, uint32_t seed)
{
    for (uint32_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<uint8_t>(i * 29 + seed);
    }
}

const uint8_t* pRecordOf(const std::vector<uint8_t>& table, uint32_t n, uint32_t recordBytes)
{
    return table.data() + static_cast<size_t>(n) * recordBytes;
}

// Whether the officers' records from..to-1 still equal the copy before holds of the whole table.
bool bPersonsUnchanged(const std::vector<uint8_t>& before, uint32_t from, uint32_t to)
{
    const size_t at = static_cast<size_t>(from) * CPersonElement::kRecordBytes;
    const size_t bytes = static_cast<size_t>(to - from) * CPersonElement::kRecordBytes;
    return std::memcmp(g_GameData.cGetPersonElement()->pbyGetRecordBytes() + at, before.data() + at, bytes) == 0;
}

void CheckPersonTouroku(const uint8_t* in, uint32_t length, uint8_t reserved)
{
    CPersonElement* persons = g_GameData.cGetPersonElement();
    constexpr uint32_t kBytes = CPersonElement::kRecordBytes;
    for (uint32_t i = 0; i < CPersonElement::kTourokuNum; ++i) {
        persons->pGetRecord(CPersonElement::kTourokuFirst + i)
            ->Set<SPersonSaveData::kScenarioReserved>((reserved >> (i % 8)) & 1);
    }
    static std::vector<uint8_t> before;
    fuzz_env::CopyInto(before, persons->pbyGetRecordBytes(), CPersonElement::kArrayBytes);
    const uint32_t read = persons->LoadTouroku(in, length);
    Check(read == (length >= CPersonElement::kTourokuBytes ? CPersonElement::kTourokuBytes : 0));
    constexpr uint32_t kFirst = CPersonElement::kTourokuFirst;
    constexpr uint32_t kEnd = kFirst + CPersonElement::kTourokuNum;
    Check(bPersonsUnchanged(before, 0, kFirst) && bPersonsUnchanged(before, kEnd, CPersonElement::kCapacity));
    for (uint32_t n = kFirst; n < kEnd; ++n) {
        const uint8_t* now = persons->pGetRecord(n)->aby;
        const uint32_t i = n - kFirst;
        const bool replaced = read != 0 && ((reserved >> (i % 8)) & 1) == 0;
        if (!replaced) {
            Check(std::memcmp(now, pRecordOf(before, n, kBytes), kBytes) == 0);
            continue;
        }
        SPersonSaveData expected;
        std::memcpy(expected.aby, in + static_cast<size_t>(i) * kBytes, kBytes);
        expected.Set<SPersonSaveData::kScenarioReserved>(0);
        Check(std::memcmp(now, expected.aby, kBytes) == 0);
    }
    if (read != 0) {
        static std::vector<uint8_t> again(CPersonElement::kTourokuBytes);
        std::memset(again.data(), 0, again.size());
        Check(persons->SaveTouroku(again.data(), static_cast<uint32_t>(again.size())) == CPersonElement::kTourokuBytes);
        Check(std::memcmp(again.data(), persons->pGetRecord(CPersonElement::kTourokuFirst), again.size()) == 0);
    }
}

void CheckOriginalTouroku(const uint8_t* in, uint32_t length)
{
    CPersonElement* persons = g_GameData.cGetPersonElement();
    static std::vector<uint8_t> before;
    fuzz_env::CopyInto(before, persons->pbyGetRecordBytes(), CPersonElement::kArrayBytes);
    const uint32_t read = persons->LoadOriginalTouroku(in, length);
    Check(read == (length >= CPersonElement::kOriginalTourokuBytes ? CPersonElement::kOriginalTourokuBytes : 0));
    // Only the first 150 registered officers are converted.
    const uint32_t first = CPersonElement::kTourokuFirst;
    const uint32_t last = read != 0 ? first + CPersonElement::kOriginalConvertNum : first;
    Check(bPersonsUnchanged(before, 0, first) && bPersonsUnchanged(before, last, CPersonElement::kCapacity));
}

void CheckItemTouroku(const uint8_t* in, uint32_t length)
{
    CItemElement* items = g_GameData.cGetItemElement();
    constexpr uint32_t kBytes = CItemElement::kRecordBytes;
    static std::vector<uint8_t> before;
    fuzz_env::CopyInto(before, items->pbyGetRecordBytes(), CItemElement::kArrayBytes);
    const uint32_t read = items->LoadTouroku(in, length);
    Check(read == (length >= CItemElement::kTourokuBytes ? CItemElement::kTourokuBytes : 0));
    const uint32_t first = static_cast<uint32_t>(CItem::kTourokuFirst);
    for (uint32_t n = 0; n < CItemElement::kCapacity; ++n) {
        const uint8_t* now = items->pGetRecord(n)->aby;
        if (read != 0 && n >= first) {
            Check(std::memcmp(now, in + static_cast<size_t>(n - first) * kBytes, kBytes) == 0);
        } else {
            Check(std::memcmp(now, pRecordOf(before, n, kBytes), kBytes) == 0);
        }
    }
    if (read != 0) {
        static std::vector<uint8_t> again(CItemElement::kTourokuBytes);
        std::memset(again.data(), 0, again.size());
        Check(items->SaveTouroku(again.data(), static_cast<uint32_t>(again.size())) == CItemElement::kTourokuBytes);
        Check(std::memcmp(again.data(), in, again.size()) == 0);
    }
}

// The registered officers and items read through their handles; then every item moved to the owner
// it names and given back to nobody, with each chain finite on the way. An officer's names, place and
// force read as the record gives them, so equal records in a row (the zeros after a short image) are
// read once.
void QueryRegistered()
{
    CGameData& g = g_GameData;
    const CPerson::SRecord* previous = nullptr;
    for (uint32_t n = CPersonElement::kTourokuFirst; n < CPersonElement::kTourokuFirst + CPersonElement::kTourokuNum; ++n) {
        const CPerson* p = g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
        if (!fuzz_env::bRepeatsPrevious(p->pGetRecord(), previous)) {
            (void)p->IsDataValid();
            CheckText(p->strGetFullName());
            CheckText(p->strGetFullNameRuby());
            (void)p->eGetLocationCity();
            (void)p->eGetForce();
        }
        (void)p->IsGetSkills(static_cast<ESkill>(n % 22 - 1));
    }
    CItemElement* items = g.cGetItemElement();
    for (uint32_t n = 0; n < CItemElement::kCapacity; ++n) {
        CItem* item = items->pcGetItem(static_cast<EItem>(n));
        CheckText(item->strGetName());
        CheckText(item->strGetYomi());
        item->SetOwner(item->eGetOwner());
    }
    for (uint32_t n = 0; n < CPersonElement::kCapacity; ++n) {
        const CPerson* p = g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
        uint32_t steps = 0;
        for (const CItem* item = p->pcGetItemTop(); item != nullptr; item = item->pcGetNext()) {
            Check(++steps <= CItemElement::kCapacity);
        }
        (void)p->nGetItemEffect(static_cast<EItemEffect>(n % 7));
    }
    for (uint32_t n = 0; n < CItemElement::kCapacity; ++n) {
        items->pcGetItem(static_cast<EItem>(n))->SetOwner(static_cast<EPerson>(-1));
    }
}

// A fresh game data whose officer and item records are a pattern, initialised; an input changes the
// officers and the items.
void SetUp(fuzz_env::CGameDataReset& reset)
{
    FillPattern(g_GameData.cGetPersonElement()->pbyGetRecordBytes(), CPersonElement::kArrayBytes, 3);
    FillPattern(g_GameData.cGetItemElement()->pbyGetRecordBytes(), CItemElement::kArrayBytes, 7);
    g_GameData.Initialize();
    reset.Keep(g_GameData.cGetPersonElement());
    reset.Keep(g_GameData.cGetItemElement());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kPrefixBytes) {
        return 0;
    }
    const uint32_t length = ((uint32_t{data[2]} << 16) | (uint32_t{data[3]} << 8) | data[4]) % (kMaxLength + 1);

    fuzz_env::pGameDataReset(SetUp)->Restore();

    static fuzz_env::CExactBuffer input(kMaxLength);
    uint8_t* buffer = input.pTake(length);
    std::memcpy(buffer, data + kPrefixBytes, std::min<size_t>(size - kPrefixBytes, length));
    switch (data[0] % 3) {
    case 0: CheckPersonTouroku(buffer, length, data[1]); break;
    case 1: CheckOriginalTouroku(buffer, length); break;
    default: CheckItemTouroku(buffer, length); break;
    }
    g_GameData.cGetItemElement()->Initialize();
    g_GameData.cGetPersonElement()->Initialize();
    QueryRegistered();
    return 0;
}
