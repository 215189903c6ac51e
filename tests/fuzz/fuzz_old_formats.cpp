// Fuzz target for the older save formats of the secret plans and the items: a save stream written
// under save-data version 0 or 1 holding a plan piece and an item piece of any sizes and bytes is
// read back through the plan table's and the item table's Load. A read succeeds exactly when the
// stream holds the bytes the version asks for; the older plan records change only the plans' terms,
// the older item records never touch what their format lacks, and a piece of the right size is taken
// in exactly as the conversion of its bytes. Chains and texts read afterwards stay bounded.
//
// Input: a version byte (its lowest bit), the loaded plan count (one byte, held to the capacity), the
// plan piece's and the item piece's lengths (3 bytes big-endian each, held to 40,000), then the
// pieces' bytes one after the other, each followed by zeros up to its length.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_content_env.h"
#include "fuzz/fuzz_game_data.h"
#include "gamedata/game_data.h"
#include "gamedata/save_data_file.h"
#include "gamedata/save_header.h"

namespace {

constexpr uint32_t kHeapSize = 1u << 20;
constexpr uint32_t kMaxPiece = 40'000;
constexpr size_t kPrefixBytes = 8;
constexpr char kSaveName[] = "Old.sav";
constexpr uint32_t kMaxText = 256;

using fuzz_env::Check;

uint32_t uiBe24(const uint8_t* p) { return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]; }

// The next piece, in buffer: up to length bytes taken from the input at at, then zeros.
std::span<const uint8_t> TakePiece(const uint8_t* data, size_t size, size_t& at, uint32_t length,
                                   fuzz_env::CExactBuffer& buffer)
{
    uint8_t* piece = buffer.pTake(length);
    const size_t taken = std::min<size_t>(size - at, length);
    if (taken != 0) {
        std::memcpy(piece, data + at, taken);
    }
    at += taken;
    return {piece, length};
}

void FillPattern(uint8_t* bytes, uint32_t size, uint32_t seed)
{
    for (uint32_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<uint8_t>(i * 37 + seed);
    }
}

bool bWriteStream(std::span<const uint8_t> plans, std::span<const uint8_t> items)
{
    CSaveDataFile out;
    if (!out.bOpenToWrite(kSaveName)) {
        return false;
    }
    const bool written = out.bWrite(plans.data(), static_cast<uint32_t>(plans.size())) &&
                         out.bWrite(items.data(), static_cast<uint32_t>(items.size()));
    out.GetHeader().Set<SSaveHeader::kVersion>(kSaveHeaderVersion);
    return out.bCloseToWrite() && written;
}

void CheckPlans(int32_t version, const std::vector<uint8_t>& before, std::span<const uint8_t> piece, bool loaded)
{
    const CHisakuElement* table = g_GameData.cGetHisakuElement();
    const uint32_t count = static_cast<uint32_t>(table->nGetLoadedCount());
    const uint32_t oldBytes = version == 0 ? sizeof(SHisakuFormat0SaveData) : sizeof(SHisakuSaveData);
    // Decoded as written only when the read matches the piece.
    const bool aligned = loaded && piece.size() == count * oldBytes;
    for (uint32_t i = 0; i < CHisakuElement::kCapacity; ++i) {
        SHisakuSaveData expected;
        std::memcpy(expected.aby, before.data() + i * sizeof(expected), sizeof(expected));
        const SHisakuSaveData& now = *table->pGetRecord(i);
        if (i < count && version == 0) {
            // Only the term may change, and only when the read succeeded: to the old record's term
            // when the piece was read whole.
            if (aligned) {
                SHisakuFormat0SaveData old;
                std::memcpy(old.aby, piece.data() + i * sizeof(old), sizeof(old));
                expected.Set<SHisakuSaveData::kTerm>(old.nGet<SHisakuFormat0SaveData::kTerm>());
            } else if (loaded) {
                expected.Set<SHisakuSaveData::kTerm>(now.nGet<SHisakuSaveData::kTerm>());
            }
        } else if (i < count) {
            if (!aligned) {
                continue;  // a record of the current format read from wherever the stream stood
            }
            std::memcpy(expected.aby, piece.data() + i * sizeof(expected), sizeof(expected));
        }
        Check(std::memcmp(expected.aby, now.aby, sizeof(expected)) == 0);
    }
    for (uint32_t i = 0; i < count; ++i) {
        const CHisaku* plan = table->pcGetHisaku(static_cast<EHisaku>(i));
        if (plan != nullptr) {
            Check(std::strlen(plan->strGetName()) < kMaxText && std::strlen(plan->strGetExplain()) < kMaxText);
        }
    }
}

void CheckItems(const std::vector<uint8_t>& before, std::span<const uint8_t> piece, bool loaded, bool aligned)
{
    const CItemElement* table = g_GameData.cGetItemElement();
    if (loaded && aligned) {
        // The records are what converting the piece's bytes gives.
        static CItemElement reference;
        std::memcpy(reference.pbyGetRecordBytes(), before.data(), CItemElement::kArrayBytes);
        Check(reference.bConvertFormat1(piece.data(), static_cast<uint32_t>(piece.size())));
        Check(std::memcmp(reference.pbyGetRecordBytes(), table->pbyGetRecordBytes(), CItemElement::kArrayBytes) == 0);
    }
    if (!loaded) {
        Check(std::memcmp(before.data(), table->pbyGetRecordBytes(), CItemElement::kArrayBytes) == 0);
    }
    // The bytes past the older record's fields are never written.
    constexpr uint32_t kTail = 56;
    for (uint32_t n = 0; n < CItemElement::kCapacity; ++n) {
        const uint8_t* old = before.data() + n * CItemElement::kRecordBytes;
        Check(std::memcmp(old + kTail, table->pGetRecord(n)->aby + kTail, CItemElement::kRecordBytes - kTail) == 0);
    }
}

// Item and officer tables left as the set-up made them walk as they did the first time: only the
// first such input walks them.
void WalkChains(const fuzz_env::CGameDataReset& reset)
{
    CGameData& g = g_GameData;
    static bool walkedSetUp = false;
    if (!reset.bChanged(g.cGetItemElement()) && !reset.bChanged(g.cGetPersonElement())) {
        if (walkedSetUp) {
            return;
        }
        walkedSetUp = true;
    }
    g.cGetItemElement()->Initialize();
    g.cGetPersonElement()->Initialize();
    for (uint32_t n = 0; n < CItemElement::kCapacity; ++n) {
        CItem* item = g.cGetItemElement()->pcGetItem(static_cast<EItem>(n));
        Check(std::strlen(item->strGetName()) < kMaxText && std::strlen(item->strGetYomi()) < kMaxText);
        item->SetOwner(item->eGetOwner());
    }
    for (uint32_t p = 0; p < CPersonElement::kCapacity; ++p) {
        uint32_t steps = 0;
        const CPerson* person = g.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p));
        for (const CItem* item = person->pcGetItemTop(); item != nullptr; item = item->pcGetNext()) {
            Check(++steps <= CItemElement::kCapacity);
        }
    }
}

// A fresh game data whose plan and item records are a pattern, initialised; an input changes the
// game block's version, the plans and their count, the items and the officers' item chains.
void SetUp(fuzz_env::CGameDataReset& reset)
{
    CGameData& g = g_GameData;
    FillPattern(g.cGetHisakuElement()->pbyGetRecordBytes(), CHisakuElement::kArrayBytes, 5);
    FillPattern(g.cGetItemElement()->pbyGetRecordBytes(), CItemElement::kArrayBytes, 11);
    g.Initialize();
    reset.Keep(g.pGetGameBlock());
    reset.Keep(g.cGetHisakuElement());
    reset.Keep(g.cGetItemElement());
    reset.Keep(g.cGetPersonElement());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kPrefixBytes) {
        return 0;
    }
    (void)fuzz_env::pContentEnvironment("quor_fuzz_old_formats", kHeapSize);
    plat::FsSetVolumeReadOnly(plat::FS_VOLUME_CONTENT, false);

    const int32_t version = data[0] & 1;
    size_t at = kPrefixBytes;
    static fuzz_env::CExactBuffer planBuffer(kMaxPiece);
    static fuzz_env::CExactBuffer itemBuffer(kMaxPiece);
    const std::span<const uint8_t> planPiece = TakePiece(data, size, at, uiBe24(data + 2) % (kMaxPiece + 1), planBuffer);
    const std::span<const uint8_t> itemPiece = TakePiece(data, size, at, uiBe24(data + 5) % (kMaxPiece + 1), itemBuffer);

    fuzz_env::CGameDataReset* reset = fuzz_env::pGameDataReset(SetUp);
    reset->Restore();
    CGameData& g = g_GameData;
    g.pGetGameBlock()->Set<SGameBlock::kVersion>(version);
    g.cGetHisakuElement()->SetLoadedCount(data[1]);
    static std::vector<uint8_t> plansBefore;
    static std::vector<uint8_t> itemsBefore;
    fuzz_env::CopyInto(plansBefore, g.cGetHisakuElement()->pbyGetRecordBytes(), CHisakuElement::kArrayBytes);
    fuzz_env::CopyInto(itemsBefore, g.cGetItemElement()->pbyGetRecordBytes(), CItemElement::kArrayBytes);

    Check(bWriteStream(planPiece, itemPiece));
    CSaveDataFile in;
    Check(in.bOpenToRead(kSaveName, false));
    const uint32_t count = static_cast<uint32_t>(g.cGetHisakuElement()->nGetLoadedCount());
    const uint32_t planNeed =
        count * (version == 0 ? sizeof(SHisakuFormat0SaveData) : static_cast<uint32_t>(sizeof(SHisakuSaveData)));
    const uint32_t total = static_cast<uint32_t>(planPiece.size() + itemPiece.size());
    const bool plansLoaded = g.cGetHisakuElement()->Load(in);
    Check(plansLoaded == (total >= planNeed));
    const bool itemsLoaded = g.cGetItemElement()->Load(in);
    Check(itemsLoaded == (total >= planNeed + CItemElement::kFormat1Bytes));
    in.bCloseToRead();

    CheckPlans(version, plansBefore, planPiece, plansLoaded);
    CheckItems(itemsBefore, itemPiece, itemsLoaded, planPiece.size() == planNeed);
    WalkChains(*reset);
    return 0;
}
