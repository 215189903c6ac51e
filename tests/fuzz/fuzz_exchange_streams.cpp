// Fuzz target for the exchange streams: an officer in the current, the base edition's or the previous
// title's form, or an item, read from a file of any length into an entry. A whole stream is taken and
// reports true; a short one reports false and leaves the entry empty. Either way the entry keeps its
// numbers, is never read or written past, and writes back as one whole current-form stream.
//
// Input: a byte choosing the form (0 current, 1 base edition, 2 previous title, 3 item, modulo 4), then
// the file's bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "edit/creation/exchange_item_element.h"
#include "edit/creation/exchange_person_element.h"
#include "fuzz/fuzz_check.h"
#include "support/memory_file.h"

namespace {

using fuzz_env::Check;
using testsupport::CMemoryFile;

constexpr uint32_t kEntry = 4095;
constexpr uint32_t kHeapBytes = 8u << 20;

struct STables {
    std::unique_ptr<uint8_t[]> block{new uint8_t[kHeapBytes]};
    ovra::CMemoryAllocator heap;
    CExchangePersonElement persons;
    CExchangeItemElement items;
    STables()
    {
        Check(heap.Init(block.get(), kHeapBytes, 4, 4, 16));
        Check(persons.bCreateData(&heap));
        Check(items.bCreateData(&heap));
    }
};

STables& Tables()
{
    static STables tables;
    return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const uint32_t form = data[0] % 4;
    CMemoryFile file;
    file.bytes.assign(data + 1, data + size);
    const size_t bytes = size - 1;
    STables& t = Tables();
    const auto n = kEntry;
    if (form == 3) {
        const auto entry = static_cast<EExchangeItem>(n);
        const bool ok = t.items.Load(file, entry);
        Check(ok == (bytes >= CExchangeItemElement::kStreamBytes));
        CExchangeItem* item = t.items.pcGetExchangeItem(entry);
        Check(ok || !item->IsDataValid());
        // Entry 4,095 reads back as -1 in every signed number field narrower than 13 bits.
        Check(item->eGetNumber() == -1 && item->pGetLink()->nGet<SMadeSlotSaveData::kIndex>() == -1);
        CMemoryFile out;
        Check(t.items.Save(out, entry) && out.bytes.size() == CExchangeItemElement::kStreamBytes);
        return 0;
    }
    const auto entry = static_cast<EExchangePerson>(n);
    const uint32_t need = form == 0   ? CExchangePersonElement::kStreamBytes
                          : form == 1 ? CExchangePersonElement::kOriginalStreamBytes
                                      : CExchangePersonElement::kVelqStreamBytes;
    const bool ok = form == 0   ? t.persons.Load(file, entry)
                    : form == 1 ? t.persons.LoadOriginal(file, entry)
                                : t.persons.LoadVelq(file, entry);
    Check(ok == (bytes >= need));
    CExchangePerson* person = t.persons.pcGetExchangePerson(entry);
    Check(ok || !person->IsDataValid());
    Check(person->pGetRecord()->nGet<SPersonSaveData::kNumber>() == -1);
    Check(person->pGetLink()->nGet<SMadeSlotSaveData::kIndex>() == -1);
    Check(std::strlen(person->strGetFullName()) < 64);
    CMemoryFile out;
    Check(t.persons.Save(out, entry) && out.bytes.size() == CExchangePersonElement::kStreamBytes);
    return 0;
}
