// Shader accessories: record views, the creator registry, the base accessory and the size queries.
#include "gfx/g1s/shader_accessory.h"

#include <cstring>

#include "core/lowlib/big_endian.h"
#include "gfx/g1s/g1s_check.h"
#include "gfx/g1s/shader_file.h"

namespace ovra {

namespace shader_accessory {

// The registry: creators in ascending order of name hash, equal hashes newest first.
CShaderAccessoryCreator* g_pFirstCreator = nullptr;

// Gives the next multiple of 16, leaving multiples alone: 0 stays 0, 16 stays 16, 17 becomes 32.
uint32_t uiRoundUp16(uint32_t n) { return (n + 15u) & ~15u; }

// Adds the records' sums to size and parameters; false at a required record without a creator.
template <typename RecordAt>
bool bSumAccessories(uint32_t count, RecordAt recordAt, uint32_t* size, uint32_t* parameterCount)
{
    // The sums start from the callers' values and are kept in locals, so a failure part-way leaves
    // both outputs as they were. A null output counts from 0 and its sum is dropped.
    uint32_t sizeSum = size != nullptr ? *size : 0;
    uint32_t parameterSum = parameterCount != nullptr ? *parameterCount : 0;
    for (uint32_t i = 0; i < count; ++i) {
        const S_SHLIB_SHADER_ACCESSORY record = recordAt(i);
        const CShaderAccessoryCreator* creator = CShaderAccessoryCreator::GetAccessoryCreator(record);
        if (creator == nullptr) {
            if ((record.uiFlags() & S_SHLIB_SHADER_ACCESSORY::kFlagRequired) != 0) {
                return false;
            }
            continue;
        }
        parameterSum += creator->GetParameterNum(record);
        // Each object is rounded on its own, not the total: starting from 100, objects of 20 and
        // 33 bytes give 100 + 32 + 48 = 180.
        sizeSum += uiRoundUp16(creator->GetObjectSize(record));
    }
    if (size != nullptr) {
        *size = sizeSum;
    }
    if (parameterCount != nullptr) {
        *parameterCount = parameterSum;
    }
    return true;
}

}  // namespace shader_accessory

// A record is three big-endian words (name hash, flags, option count), then 8 bytes per option,
// then the zero-terminated name.
uint32_t S_SHLIB_SHADER_ACCESSORY::uiNameHash() const { return uiReadBe32(pRecord); }
uint32_t S_SHLIB_SHADER_ACCESSORY::uiFlags() const { return uiReadBe32(pRecord + 4); }
uint32_t S_SHLIB_SHADER_ACCESSORY::uiOptionCount() const { return uiReadBe32(pRecord + 8); }

// i must be below uiOptionCount(); it is not tested here. Option 2 starts at byte 12 + 2 * 8 = 28.
S_SHLIB_ACCESSORY_OPTION S_SHLIB_SHADER_ACCESSORY::Option(uint32_t i) const
{
    const uint8_t* option = pRecord + kG1SAccessoryFixedSize + i * kG1SAccessoryOptionSize;
    return S_SHLIB_ACCESSORY_OPTION{uiReadBe32(option), uiReadBe32(option + 4)};
}

// The name has no stored offset; its place follows from the option count. With 3 options it starts
// at byte 12 + 24 = 36.
const char* S_SHLIB_SHADER_ACCESSORY::pcName() const
{
    return reinterpret_cast<const char*>(pRecord + kG1SAccessoryFixedSize + uiOptionCount() * kG1SAccessoryOptionSize);
}

// Options carry no name text, so the hash alone decides. A null option just asks whether one is
// present; on false the output is not written.
bool S_SHLIB_SHADER_ACCESSORY::GetOption(const char* name, S_SHLIB_ACCESSORY_OPTION* option) const
{
    const uint32_t hash = CShaderFile::HashAccessoryOptionName(name);
    for (uint32_t i = 0; i < uiOptionCount(); ++i) {
        if (Option(i).uiNameHash == hash) {
            if (option != nullptr) {
                *option = Option(i);
            }
            return true;
        }
    }
    return false;
}

uint32_t GetAccessoryCount(const CShaderFile& file)
{
    return file.GetHeader().uiGet(S_G1S_FILEHEADER::kAccessoryCount);
}

S_SHLIB_SHADER_ACCESSORY GetAccessory(const CShaderFile& file, uint32_t i)
{
    const uint8_t* table = file.GetHeaderBlock() + file.GetAccessoryTableOffset();
    // Table entries count from the start of the table, not of the block: a table at 0x200 with an
    // entry of 0x40 puts the record at 0x240.
    return S_SHLIB_SHADER_ACCESSORY{table + uiReadBe32(table + i * 4)};
}

bool bCheckG1SAccessories(const S_G1S_BLOCK& view)
{
    const uint8_t* block = view.pData;
    const S_G1S_FILEHEADER& header = *reinterpret_cast<const S_G1S_FILEHEADER*>(block);
    const uint32_t count = header.uiGet(S_G1S_FILEHEADER::kAccessoryCount);
    const uint64_t table = header.uiGet(S_G1S_FILEHEADER::kAccessoryTable);  // inside: checked with the tables
    for (uint32_t i = 0; i < count; ++i) {
        // Added in 64 bits, so a large entry cannot wrap round to a small offset that would pass
        // the test below.
        const uint64_t record = table + uiReadBe32(block + table + i * 4);
        // The fixed part has to be inside before its option count is read from byte 8.
        if (!view.bInside(record, kG1SAccessoryFixedSize)) {
            return false;
        }
        const uint64_t options = uiReadBe32(block + record + 8);
        const uint64_t name = record + kG1SAccessoryFixedSize + options * kG1SAccessoryOptionSize;
        // This covers the options too: they lie between the fixed part and the name, so a name
        // that starts and ends inside the block leaves them inside as well.
        if (!view.bTerminatedAt(name)) {
            return false;
        }
    }
    return true;
}

// Keeps the name pointer without copying the text, so the text must outlive the creator.
CShaderAccessoryCreator::CShaderAccessoryCreator(const char* name)
    : m_uiNameHash(CShaderFile::HashAccessoryOptionName(name)), m_pcName(name)
{
    CShaderAccessoryCreator** link = &shader_accessory::g_pFirstCreator;
    // Walking the links rather than the nodes makes an insert at the head no special case. The
    // strict comparison stops at an equal hash: with 10, 20, 30 listed, a new 20 goes before the
    // old one, and is found first if their names match.
    while (*link != nullptr && (*link)->m_uiNameHash < m_uiNameHash) {
        link = &(*link)->m_pNext;
    }
    m_pNext = *link;
    *link = this;
}

CShaderAccessoryCreator::~CShaderAccessoryCreator()
{
    for (CShaderAccessoryCreator** link = &shader_accessory::g_pFirstCreator; *link != nullptr;
         link = &(*link)->m_pNext) {
        if (*link == this) {
            *link = m_pNext;
            return;
        }
    }
}

const CShaderAccessoryCreator* CShaderAccessoryCreator::GetAccessoryCreator(const S_SHLIB_SHADER_ACCESSORY& record)
{
    const uint32_t hash = record.uiNameHash();
    for (const CShaderAccessoryCreator* c = shader_accessory::g_pFirstCreator; c != nullptr; c = c->m_pNext) {
        // The list ascends by hash, so no later creator can match.
        if (c->m_uiNameHash > hash) {
            return nullptr;
        }
        // Different names can share a hash, so the text decides among equals.
        if (c->m_uiNameHash == hash && std::strcmp(c->m_pcName, record.pcName()) == 0) {
            return c;
        }
    }
    return nullptr;
}

// The hash must come from the same hash function as the record's; the text is compared only when
// the hashes agree.
bool CShaderAccessory::Identify(const char* name, uint32_t hash) const
{
    return m_Record.uiNameHash() == hash && std::strcmp(m_Record.pcName(), name) == 0;
}

bool GetAccessorySize(const CShaderFile& file, uint32_t* size, uint32_t* parameterCount)
{
    uint32_t sizeSum = 0;
    uint32_t parameterSum = 0;
    if (!shader_accessory::bSumAccessories(
            GetAccessoryCount(file), [&file](uint32_t i) { return GetAccessory(file, i); }, &sizeSum, &parameterSum)) {
        return false;
    }
    if (size != nullptr) {
        *size = sizeSum;
    }
    if (parameterCount != nullptr) {
        *parameterCount = parameterSum;
    }
    return true;
}

// Both outputs are also inputs, so a caller sets them first, for instance with GetAccessorySize.
bool AddAccessorySize(uint32_t count, const S_SHLIB_SHADER_ACCESSORY* records, uint32_t* size,
                      uint32_t* parameterCount)
{
    return shader_accessory::bSumAccessories(
        count, [records](uint32_t i) { return records[i]; }, size, parameterCount);
}

}  // namespace ovra
