// Fuzz target for the edited-officer images: the current layout and the base edition's older one, of
// any length, are refused (0, the table unchanged) or taken whole, never read past. A current image
// taken in is written back byte for byte; the older one leaves every record it edits with a face in
// 0..1,999; the records reflected into valid officers leave every reflected value within its range.
//
// Input: a byte choosing the layout (even: current, odd: older), a 3-byte big-endian buffer length
// (held to 240,000), then the buffer's first bytes, followed by zeros up to the length.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "edit/creation/edit_person.h"
#include "edit/creation/person_edit_manager.h"
#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_game_data.h"
#include "gamedata/game_data.h"

namespace {

using SE = SEditPersonSaveData;
using SP = SPersonSaveData;

constexpr uint32_t kMaxLength = 240'000;
constexpr size_t kPrefixBytes = 4;
// The valid officers the reflection writes into.
constexpr uint32_t kOfficers = 12;

void SetUp(fuzz_env::CGameDataReset& reset)
{
    g_GameData.Initialize();
    for (uint32_t n = 0; n < kOfficers; ++n) {
        SP* r = g_GameData.cGetPersonElement()->pGetRecord(n);
        r->Set<SP::kNumber>(static_cast<int32_t>(n));
        r->pbyGet<SP::kSeiName>()[0] = 0x92;
        r->pbyGet<SP::kSeiName>()[1] = 0xa3;
        r->Set<SP::kFace>(static_cast<int32_t>(n * 100));
    }
    reset.Keep(g_GameData.cGetPersonElement());
}

// The table, made once over a heap of its own.
CEditPersonElement& Table()
{
    static std::unique_ptr<uint8_t[]> block(new uint8_t[1u << 20]);
    static ovra::CMemoryAllocator heap;
    static CEditPersonElement table;
    if (!table.isCreated()) {
        fuzz_env::Check(heap.Init(block.get(), 1u << 20, 4, 4, 16));
        fuzz_env::Check(table.bCreateData(&heap));
    }
    return table;
}

void CheckReflected(const SP& p)
{
    using fuzz_env::Check;
    Check(p.nGet<SP::kFace>() >= 0 && p.nGet<SP::kFace>() <= 1999);
    Check(p.nGet<SP::kSex>() <= 1);
    Check(p.nGet<SP::kVoiceType>() <= 44);
    Check(p.nGet<SP::kBravery>() >= 0 && p.nGet<SP::kBravery>() <= 3);
    Check(p.nGet<SP::kGiri>() <= 4);
    for (SRawField f : {SP::kTousotsuBase, SP::kBuryokuBase, SP::kChiryokuBase, SP::kSeijiBase}) {
        Check(nGetRawField(p.aby, f) >= 1 && nGetRawField(p.aby, f) <= 100);
    }
    Check(p.nGet<SP::kHeika>() >= 0 && p.nGet<SP::kHeika>() <= 17);
    Check(p.nGet<SP::kTactics>() >= 0 && p.nGet<SP::kTactics>() <= 254);
    Check(p.nGet<SP::kDeathYear>() >= -300 && p.nGet<SP::kDeathYear>() <= 353);
    Check(p.nGet<SP::kAffinity>() >= 0 && p.nGet<SP::kAffinity>() <= 149);
    for (uint32_t i = 0; i < 5; ++i) {
        const int32_t favourite = p.nGetAt<SP::kFavorites>(i);
        const int32_t plan = p.nGetAt<SP::kHisaku>(i);
        Check(favourite == -1 || (favourite >= 0 && favourite <= 1499));
        Check(plan == -1 || (plan >= 0 && plan <= 59));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using fuzz_env::Check;
    if (size < kPrefixBytes) {
        return 0;
    }
    const bool bOlder = (data[0] & 1) != 0;
    const uint32_t length = ((uint32_t{data[1]} << 16) | (uint32_t{data[2]} << 8) | data[3]) % (kMaxLength + 1);
    fuzz_env::pGameDataReset(SetUp)->Restore();
    CEditPersonElement& table = Table();
    // The cleared table's image, taken once: every input starts from it (put back whole, as a load
    // of the current layout does) instead of clearing each of the 1,300 records field by field.
    static const std::vector<uint8_t> before = [&table] {
        table.ClearData();
        std::vector<uint8_t> image(CEditPersonElement::kImageBytes);
        Check(table.SaveSaveDataToMemory(image.data(), CEditPersonElement::kImageBytes) ==
              CEditPersonElement::kImageBytes);
        return image;
    }();
    Check(table.LoadSaveDataFromMemory(before.data(), CEditPersonElement::kImageBytes) ==
          CEditPersonElement::kImageBytes);

    static fuzz_env::CExactBuffer input(kMaxLength);
    uint8_t* buffer = input.pTake(length);
    std::memcpy(buffer, data + kPrefixBytes, std::min<size_t>(size - kPrefixBytes, length));

    const uint32_t need = bOlder ? CEditPersonElement::kOldReadBytes : CEditPersonElement::kImageBytes;
    const uint32_t read = bOlder ? table.LoadOldData(buffer, length) : table.LoadSaveDataFromMemory(buffer, length);
    Check(read == (length >= need ? need : 0));
    static std::vector<uint8_t> after(CEditPersonElement::kImageBytes);
    table.SaveSaveDataToMemory(after.data(), CEditPersonElement::kImageBytes);
    if (read == 0) {
        Check(after == before);
    } else if (!bOlder) {
        Check(std::memcmp(after.data(), buffer, CEditPersonElement::kImageBytes) == 0);
    } else {
        for (uint32_t n = 0; n < CEditPersonElement::kEditPersonNum; ++n) {
            const CEditPerson* edit = table.pcGetEditPerson(static_cast<EEditPerson>(n));
            const int32_t face = edit->pGetRecord()->nGet<SE::kFace>();
            Check(!edit->IsDataValid() || (n < CEditPersonElement::kOldReadNum && face >= 0 && face <= 1999));
        }
    }
    for (uint32_t n = 0; n < kOfficers; ++n) {
        CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n));
        CPersonEditManager::ReflectEditPerson(person, table.pcGetEditPerson(static_cast<EEditPerson>(n)));
        CheckReflected(*person->pGetRecord());
    }
    return 0;
}
