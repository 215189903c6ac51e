// Shader state tables: building from declaration lists, parameter look-up, attached data, the
// compare-and-set setters with their modified ranges, binding to programs and the commit.
#include "gfx/shaderlib/shader_state_table.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/device/gfx2_shader_file.h"
#include "gfx/device/scoped_free_memory.h"
#include "gfx/resources/cafe_shader.h"
#include "gfx/shaderlib/shader_lib_shader.h"

namespace ovra {

namespace shader_state_table {

// Parameters of a list with its parents (first + count), or 0 for none.
uint32_t uiListParamCount(const S_SHLIB_SHADER_PARAM_DECL_LIST* list)
{
    return list != nullptr ? list->uiFirst + list->uiCount : 0;
}

// Whether a parameter keeps its value in the state itself: single values other than float4x4 and
// int or bool arrays of at most four elements.
bool isInlineDecl(const S_SHLIB_SHADER_PARAM_DECL& decl)
{
    // The inline value has room for four 32-bit words and a float4x4 needs sixteen, so even a
    // single matrix must live in attached data.
    if (decl.byType == OVRA_SHLIB_PARAM_FLOAT4X4) {
        return false;
    }
    // An array length of 0 marks a single value, not an empty array; a length of 1 is still an
    // array.
    if (decl.usArrayLength == 0) {
        return true;
    }
    // Float arrays are refused whatever their length: an int[4] is kept inline, while an int[5] or
    // a float[2] needs attached data.
    return (decl.byType == OVRA_SHLIB_PARAM_INT || decl.byType == OVRA_SHLIB_PARAM_BOOL) && decl.usArrayLength <= 4;
}

// Whether the state's value lies in attached data.
bool hasAttachedData(const S_SHLIB_SHADER_PARAM_STATE& state)
{
    // The storage kind is tested before the pointer because inline words share the space of
    // value.ext, and would otherwise be read as a pointer.
    return (state.usStorage == OVRA_SHLIB_STORAGE_DATA || state.usStorage == OVRA_SHLIB_STORAGE_DOUBLE ||
            state.usStorage == OVRA_SHLIB_STORAGE_REFERENCE) &&
           state.value.ext.pData != nullptr;
}

// 32-bit words per source element of a type (a float4x4 is 16).
uint32_t uiWordsOf(int32_t type) { return uiShlibParamTypeSize(type) / 4u; }

// The fields of one stage in a state.
struct SStageFields {
    // Pointers to members let BindStage and CheckStageRegisters be written once and run on either
    // the vertex or the pixel half of a state.
    const void* S_SHLIB_SHADER_PARAM_STATE::*handle;
    uint32_t S_SHLIB_SHADER_PARAM_STATE::*reg;
    uint16_t S_SHLIB_SHADER_PARAM_STATE::*elements;
    int16_t S_SHLIB_SHADER_PARAM_STATE::*index;
};
constexpr SStageFields kVertexFields = {&S_SHLIB_SHADER_PARAM_STATE::pVertexHandle,
                                        &S_SHLIB_SHADER_PARAM_STATE::uiVertexRegister,
                                        &S_SHLIB_SHADER_PARAM_STATE::usVertexElementCount,
                                        &S_SHLIB_SHADER_PARAM_STATE::sVertexIndex};
constexpr SStageFields kPixelFields = {&S_SHLIB_SHADER_PARAM_STATE::pPixelHandle,
                                       &S_SHLIB_SHADER_PARAM_STATE::uiPixelRegister,
                                       &S_SHLIB_SHADER_PARAM_STATE::usPixelElementCount,
                                       &S_SHLIB_SHADER_PARAM_STATE::sPixelIndex};

// The identity order 0, 1, 2 ... for walks over every parameter.
constexpr auto kIdentityOrder = [] {
    // The array is wrapped in a struct because a lambda cannot return a bare array by value.
    struct SOrder {
        uint8_t a[kShlibMaxParams];
    } order = {};
    for (uint32_t i = 0; i < kShlibMaxParams; ++i) {
        // Entries are bytes so that this order and the optional table's abyIndex can be passed to
        // the same walking methods.
        order.a[i] = static_cast<uint8_t>(i);
    }
    return order;
}();

// Registers (in 32-bit values) a parameter of type with e elements spans.
uint32_t uiRegisterSpan(int32_t type, uint32_t e)
{
    // A single value is passed with e = 0 and counts as one element. Every type but the matrix
    // takes four values per element, however few it uses: a float array of 3 spans 12, a float4x4
    // array of 2 spans 32.
    return std::max<uint32_t>(e, 1u) * (type == OVRA_SHLIB_PARAM_FLOAT4X4 ? 16u : 4u);
}

// Uploads one parameter through one stage.
void UploadStage(CCafeGraphicsDevice* device, const CCafeShaderConstTable* program, const void* handle,
                 uint16_t programElements, const S_SHLIB_SHADER_PARAM_STATE& state, bool pixel)
{
    // A null handle means the bound program does not use this parameter in this stage. States with
    // no storage or with direct storage are not uploaded from here.
    if (device == nullptr || program == nullptr || handle == nullptr || state.usStorage == OVRA_SHLIB_STORAGE_NONE ||
        state.usStorage == OVRA_SHLIB_STORAGE_DIRECT) {
        return;
    }
    S_GFX2_UNIFORM u = {};
    // The handle belongs to one program, so it has to be resolved through the program it was bound
    // from.
    if (!program->bGetUniform(handle, &u)) {
        return;
    }
    const bool isInline = state.usStorage == OVRA_SHLIB_STORAGE_INLINE;
    const void* data = isInline ? static_cast<const void*>(state.value.an) : state.value.ext.pData;
    if (data == nullptr) {
        return;
    }
    const float* f = static_cast<const float*>(data);
    const int32_t* n32 = static_cast<const int32_t*>(data);
    const int32_t type = state.sType;
    // BindStage leaves this count at 0 for parameters declared without an array length, so 0
    // selects the single-value path below, which ignores the modified range.
    if (programElements != 0) {
        // An array: up to the highest element written, never past what the value holds.
        uint32_t n = std::min<uint32_t>(programElements, uint32_t{state.usModifiedStart} + state.usModifiedCount);
        // The upload starts at element 0 even when the range starts later, so n is an end, not a
        // length. With 8 program elements and a range of start 2, count 3, n is 5; if the storage
        // holds just 4 elements, n becomes 4.
        n = std::min<uint32_t>(n, isInline ? 4u : state.usElementCount);
        // An array whose range is empty sends nothing, even if its modified bit brought it here.
        if (n == 0) {
            return;
        }
        switch (type) {
        case OVRA_SHLIB_PARAM_FLOAT:
            pixel ? device->SetHLPixelShaderParamFloatArray(u, n, f) : device->SetHLVertexShaderParamFloatArray(u, n, f);
            break;
        case OVRA_SHLIB_PARAM_FLOAT2:
            pixel ? device->SetHLPixelShaderParamFloat2Array(u, n, f)
                  : device->SetHLVertexShaderParamFloat2Array(u, n, f);
            break;
        case OVRA_SHLIB_PARAM_FLOAT3:
            pixel ? device->SetHLPixelShaderParamFloat3Array(u, n, f)
                  : device->SetHLVertexShaderParamFloat3Array(u, n, f);
            break;
        case OVRA_SHLIB_PARAM_FLOAT4:
        case OVRA_SHLIB_PARAM_FLOAT4X4:
            // This call counts 32-bit words rather than elements: three float4x4 elements give 16
            // * 3 = 48.
            pixel ? device->SetPixelShaderParamsInternal(u, 0, uiWordsOf(type) * n, f)
                  : device->SetVertexShaderParamsInternal(u, 0, uiWordsOf(type) * n, f);
            break;
        case OVRA_SHLIB_PARAM_INT:
            pixel ? device->SetHLPixelShaderParamIntArray(u, n, n32) : device->SetHLVertexShaderParamIntArray(u, n, n32);
            break;
        case OVRA_SHLIB_PARAM_BOOL:
            pixel ? device->SetHLPixelShaderParamBoolArray(u, n, n32)
                  : device->SetHLVertexShaderParamBoolArray(u, n, n32);
            break;
        default:
            break;
        }
        return;
    }
    switch (type) {
    case OVRA_SHLIB_PARAM_FLOAT:
        pixel ? device->SetHLPixelShaderParamFloat(u, f[0]) : device->SetHLVertexShaderParamFloat(u, f[0]);
        break;
    case OVRA_SHLIB_PARAM_FLOAT2:
        pixel ? device->SetHLPixelShaderParamFloat2(u, f) : device->SetHLVertexShaderParamFloat2(u, f);
        break;
    case OVRA_SHLIB_PARAM_FLOAT3:
        pixel ? device->SetHLPixelShaderParamFloat3(u, f) : device->SetHLVertexShaderParamFloat3(u, f);
        break;
    case OVRA_SHLIB_PARAM_FLOAT4:
        pixel ? device->SetPixelShaderParamsInternal(u, 0, 4, f) : device->SetVertexShaderParamsInternal(u, 0, 4, f);
        break;
    case OVRA_SHLIB_PARAM_INT:
        pixel ? device->SetHLPixelShaderParamInt(u, n32[0]) : device->SetHLVertexShaderParamInt(u, n32[0]);
        break;
    case OVRA_SHLIB_PARAM_BOOL:
        pixel ? device->SetHLPixelShaderParamBool(u, n32[0]) : device->SetHLVertexShaderParamBool(u, n32[0]);
        break;
    case OVRA_SHLIB_PARAM_FLOAT4X4:
        // An inline value holds four words, so reading sixteen from it would run past the end of
        // the value.
        if (!isInline) {
            pixel ? device->SetPixelShaderParamsInternal(u, 0, 16, f) : device->SetVertexShaderParamsInternal(u, 0, 16, f);
        }
        break;
    default:
        break;
    }
}

}  // namespace shader_state_table

namespace sst = shader_state_table;

// ---- building ----

uint32_t CShaderStateTable::uiTableBytes(const S_SHLIB_SHADER_PARAM_DECL_LIST* list)
{
    // The parameter states lie in the same block as the table, so one allocation covers both, and
    // the size depends on the parents' parameters as well as the list's own.
    return static_cast<uint32_t>(sizeof(CShaderStateTable) +
                                 sst::uiListParamCount(list) * sizeof(S_SHLIB_SHADER_PARAM_STATE));
}

CShaderStateTable* CShaderStateTable::CreateStateTable(IMemoryAllocator* allocator,
                                                       const S_SHLIB_SHADER_PARAM_DECL_LIST* list, uint32_t extraBytes)
{
    // The modified and bound masks give each parameter one bit of a 64-bit word, which is why the
    // number of parameters has a limit. A list with no parameters is accepted.
    if (list == nullptr || sst::uiListParamCount(list) > kShlibMaxParams) {
        return nullptr;
    }
    IMemoryAllocator* from = allocator != nullptr ? allocator : pGetSystemDefaultAllocator();
    // The sum is made in 64 bits so that a large extraBytes cannot wrap round to a small size
    // before the test against UINT32_MAX.
    const uint64_t bytes = uint64_t{uiTableBytes(list)} + extraBytes;
    if (from == nullptr || bytes > UINT32_MAX) {
        return nullptr;
    }
    void* block = from->AlignZ(static_cast<uint32_t>(bytes), alignof(CShaderStateTable),
                               MakeAllocInfo(kAllocTagShaderLib));
    if (block == nullptr) {
        return nullptr;
    }
    CShaderStateTable* table = new (block) CShaderStateTable;
    table->CreateTable(list);
    // This must come after CreateTable, which sets the allocator to null; in the other order
    // Release would not free the block.
    table->m_pAllocator = from;
    return table;
}

// Puts the table into its starting state in memory that already exists. The allocator stays null,
// so a table set up by this call alone is not freed by Release and its memory remains the
// caller's.
void CShaderStateTable::CreateTable(const S_SHLIB_SHADER_PARAM_DECL_LIST* list)
{
    m_ullModified = 0;
    m_ullBound = 0;
    m_pVertexProgram = nullptr;
    m_pPixelProgram = nullptr;
    m_pList = list;
    m_pAllocator = nullptr;
    m_uiRefCount = 1;
    // The count has to be set before CreateSubTable runs, because that method checks each index
    // against it. The clamp covers callers that did not test the list's size as CreateStateTable
    // does.
    m_uiParamCount = std::min<uint32_t>(sst::uiListParamCount(list), kShlibMaxParams);
    m_uiVertexCount = 0;
    m_uiPixelCount = 0;
    CreateSubTable(list);
}

// Fills in the states of a list and its parents by recursion. The stage counters run on across the
// lists, so their order decides which handle record of a program each parameter gets.
void CShaderStateTable::CreateSubTable(const S_SHLIB_SHADER_PARAM_DECL_LIST* list)
{
    if (list == nullptr) {
        return;
    }
    // Parents go first: if they hold two vertex parameters, the first vertex parameter of this
    // list gets vertex index 2.
    CreateSubTable(list->pParent);
    S_SHLIB_SHADER_PARAM_STATE* states = GetStates();
    for (uint32_t i = 0; i < list->uiCount; ++i) {
        const uint32_t p = list->uiFirst + i;
        if (p >= m_uiParamCount) {
            break;
        }
        const S_SHLIB_SHADER_PARAM_DECL& decl = list->pDecls[i];
        S_SHLIB_SHADER_PARAM_STATE& s = states[p];
        // Zeroing also empties the handles, the modified range and the programs' element counts,
        // so a new state is unbound and unmodified.
        std::memset(static_cast<void*>(&s), 0, sizeof(s));
        // The register marks are written after the memset, since binding and checking compare with
        // kShlibNoRegister to tell an unassigned register.
        s.uiVertexRegister = kShlibNoRegister;
        s.uiPixelRegister = kShlibNoRegister;
        s.sType = static_cast<int16_t>(decl.byType);
        // Parameters that need attached data start without storage, and are passed over by uploads
        // until data is attached.
        s.usStorage = sst::isInlineDecl(decl) ? OVRA_SHLIB_STORAGE_INLINE : OVRA_SHLIB_STORAGE_NONE;
        // This is the declared length for now; bAttach replaces it with the capacity of the
        // attached data for arrays.
        s.usElementCount = decl.usArrayLength;
        // An index is the parameter's rank among those its stage uses, or -1 if the stage does not
        // use it. Three parameters flagged vertex, pixel and both get vertex indices 0, -1, 1 and
        // pixel indices -1, 0, 1.
        s.sVertexIndex = (decl.byFlags & kShlibParamVertex) != 0 ? static_cast<int16_t>(m_uiVertexCount++) : -1;
        s.sPixelIndex = (decl.byFlags & kShlibParamPixel) != 0 ? static_cast<int16_t>(m_uiPixelCount++) : -1;
    }
}

void CShaderStateTable::Release()
{
    if (m_uiRefCount != 0 && --m_uiRefCount == 0 && m_pAllocator != nullptr) {
        // The allocator is copied out first because the member lies in the block being freed. No
        // destructor is called, so a member that needed one would not be cleaned up.
        IMemoryAllocator* allocator = m_pAllocator;
        allocator->Free(this);
    }
}

// ---- finding parameters ----

const S_SHLIB_SHADER_PARAM_DECL* CShaderStateTable::GetParameterDecl(uint32_t index) const
{
    // Each list covers the indices from uiFirst up to uiFirst + uiCount, and lower ones belong to
    // its parents. If this list starts at 5 and its parent at 0, index 3 is entry 3 of the parent.
    const S_SHLIB_SHADER_PARAM_DECL_LIST* list = m_pList;
    while (list != nullptr && index < list->uiFirst) {
        list = list->pParent;
    }
    // The loop has ensured index >= uiFirst, so the unsigned subtraction cannot wrap.
    if (list == nullptr || index - list->uiFirst >= list->uiCount) {
        return nullptr;
    }
    return &list->pDecls[index - list->uiFirst];
}

const void* CShaderStateTable::GetIntArray(uint32_t index) const
{
    if (index >= m_uiParamCount) {
        return nullptr;
    }
    const S_SHLIB_SHADER_PARAM_STATE& s = GetStates()[index];
    // With no storage the value is zeroed, so the pointer returned is null.
    return s.usStorage == OVRA_SHLIB_STORAGE_INLINE ? static_cast<const void*>(s.value.an) : s.value.ext.pData;
}

void* CShaderStateTable::pGetData(uint32_t index)
{
    if (index >= m_uiParamCount) {
        return nullptr;
    }
    S_SHLIB_SHADER_PARAM_STATE& s = GetStates()[index];
    // Inline values give null here, unlike in GetIntArray, so a caller cannot use this to change
    // one behind the modified bits.
    return sst::hasAttachedData(s) ? s.value.ext.pData : nullptr;
}

bool CShaderStateTable::IsIdenticalParameterName(const char* a, const char* b)
{
    // Two null names do not count as identical, so a declaration without a name is not found by a
    // null search.
    return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

int32_t CShaderStateTable::GetParameterIDByName(const S_SHLIB_SHADER_PARAM_DECL_LIST* list, const char* name)
{
    const int32_t id = GetModifiedParameterIDByName(list, name);
    // The failure value is tested before masking, as -1 & 255 would give 255 and look like an
    // index.
    return id < 0 ? -1 : (id & 255);
}

int32_t CShaderStateTable::GetModifiedParameterIDByName(const S_SHLIB_SHADER_PARAM_DECL_LIST* list, const char* name)
{
    // The search goes from the list itself to its parents, so a name declared in both is found in
    // the list nearest the start.
    for (; list != nullptr; list = list->pParent) {
        for (uint32_t p = 0; p < list->uiCount; ++p) {
            if (IsIdenticalParameterName(list->pDecls[p].pcName, name)) {
                // The id packs the position within its own list above the low byte, and the table
                // index in the low byte. Position 3 in a list that starts at 5 gives (3 << 8) | 8
                // = 776.
                return static_cast<int32_t>((p << 8) | (list->uiFirst + p));
            }
        }
    }
    return -1;
}

// Resolves a packed id to a plain table index. The low byte is tried first; if the name there
// differs, the position in the upper bits is tried in each list. There is no full search by name,
// so an id wrong in both parts gives -1.
int32_t CShaderStateTable::GetParameterID(uint32_t id, const char* name) const
{
    const uint32_t i = id & 255u;
    if (i < m_uiParamCount) {
        // Without a name there is nothing to compare, and a low byte within range is taken as it
        // is.
        if (name == nullptr) {
            return static_cast<int32_t>(i);
        }
        const S_SHLIB_SHADER_PARAM_DECL* decl = GetParameterDecl(i);
        if (decl != nullptr && IsIdenticalParameterName(decl->pcName, name)) {
            return static_cast<int32_t>(i);
        }
    } else if (name == nullptr) {
        return -1;
    }
    // The position still helps when parents have grown and shifted the indices: id 776 holds
    // position 3, so in a list that now starts at 7 it resolves to index 10, provided the name
    // matches.
    const uint32_t p = (id >> 8) & 63u;
    for (const S_SHLIB_SHADER_PARAM_DECL_LIST* list = m_pList; list != nullptr; list = list->pParent) {
        if (p < list->uiCount && IsIdenticalParameterName(list->pDecls[p].pcName, name)) {
            return static_cast<int32_t>(list->uiFirst + p);
        }
    }
    return -1;
}

// Returns a packed id brought up to date for this table's lists. It tries the low byte, then the
// position, and then, unlike GetParameterID, searches all the lists by name. A null name matches
// nothing and gives -1.
int32_t CShaderStateTable::ValidateParameterID(uint32_t id, const char* name) const
{
    const uint32_t i = id & 255u;
    const S_SHLIB_SHADER_PARAM_DECL_LIST* holder = m_pList;
    while (holder != nullptr && i < holder->uiFirst) {
        holder = holder->pParent;
    }
    if (holder != nullptr && i - holder->uiFirst < holder->uiCount &&
        IsIdenticalParameterName(holder->pDecls[i - holder->uiFirst].pcName, name)) {
        // The position is worked out again instead of copied from id, so an id with the right
        // index but the wrong upper bits comes back corrected.
        return static_cast<int32_t>(((i - holder->uiFirst) << 8) | i);
    }
    const uint32_t p = (id >> 8) & 63u;
    for (const S_SHLIB_SHADER_PARAM_DECL_LIST* list = m_pList; list != nullptr; list = list->pParent) {
        if (p < list->uiCount && IsIdenticalParameterName(list->pDecls[p].pcName, name)) {
            return static_cast<int32_t>((p << 8) | (list->uiFirst + p));
        }
    }
    return GetModifiedParameterIDByName(m_pList, name);
}

// ---- attaching data ----

bool CShaderStateTable::bAttach(uint32_t index, uint16_t storage, void* data, int32_t size, uint32_t capacityBytes)
{
    const S_SHLIB_SHADER_PARAM_DECL* decl = GetParameterDecl(index);
    // Inline parameters are refused, because a pointer would overwrite the value kept in the same
    // space.
    if (index >= m_uiParamCount || decl == nullptr || sst::isInlineDecl(*decl)) {
        return false;
    }
    S_SHLIB_SHADER_PARAM_STATE& s = GetStates()[index];
    // Null data detaches: the pointer is dropped, the declared length returns, and the modified
    // bit is cleared since there is nothing left to upload.
    if (data == nullptr) {
        s.usStorage = OVRA_SHLIB_STORAGE_NONE;
        std::memset(&s.value, 0, sizeof(s.value));
        s.usElementCount = decl->usArrayLength;
        ClearModifiedBit(index);
        return true;
    }
    // Attaching does not set the modified bit, so the new data is uploaded only once a setter, a
    // bind or SetAllModifiedFlags marks the parameter.
    s.usStorage = storage;
    s.value.ext.pData = data;
    s.value.ext.nSize = size;
    if (decl->usArrayLength != 0) {
        const uint32_t elementSize = uiShlibParamTypeSize(decl->byType);
        // Only whole elements count: 200 bytes of float4x4 at 64 bytes each hold 3. The cap of
        // 0xFFFF keeps the count within its 16-bit field.
        const uint32_t count = elementSize != 0 ? std::min<uint32_t>(capacityBytes / elementSize, 0xFFFFu) : 0u;
        s.usElementCount = static_cast<uint16_t>(count);
        // A pending range is cut to the new capacity, so that it does not reach past the data.
        // Start 2 and count 6 become start 2 and count 3 with room for 5 elements, and start 1 and
        // count 0 with room for 1.
        const uint32_t start = std::min<uint32_t>(s.usModifiedStart, count);
        const uint32_t end = std::min<uint32_t>(uint32_t{s.usModifiedStart} + s.usModifiedCount, count);
        s.usModifiedStart = static_cast<uint16_t>(start);
        s.usModifiedCount = static_cast<uint16_t>(end > start ? end - start : 0u);
    }
    return true;
}

bool CShaderStateTable::SetDataStorage(uint32_t index, void* data, uint32_t size)
{
    // A size of 0 is turned into null data and therefore detaches. The table keeps the pointer
    // without copying, so the data must outlive the attachment.
    return bAttach(index, OVRA_SHLIB_STORAGE_DATA, size != 0 ? data : nullptr, static_cast<int32_t>(size), size);
}

bool CShaderStateTable::SetDataReference(uint32_t index, const void* data, uint32_t size)
{
    // The table only reads a reference; the owner writes it.
    return bAttach(index, OVRA_SHLIB_STORAGE_REFERENCE, size != 0 ? const_cast<void*>(data) : nullptr,
                   static_cast<int32_t>(size), size);
}

bool CShaderStateTable::SetDataStorageDoubleBuffer(uint32_t index, S_SHLIB_PARAM_DOUBLEBUFFER_HEADER* header)
{
    if (header == nullptr) {
        return bAttach(index, OVRA_SHLIB_STORAGE_DOUBLE, nullptr, 0, 0);
    }
    // The buffers follow the header one after another, and uiIndex picks the one to attach. A
    // later change of uiIndex does not move the pointer stored here.
    uint8_t* base = reinterpret_cast<uint8_t*>(header);
    uint8_t* data = base + sizeof(*header) + size_t{header->uiBufferSize} * header->uiIndex;
    // The size field holds the negative distance from the data back to the header, not a length.
    // For buffer 1 of 256 bytes each it is -(header size + 256). The real capacity is passed to
    // bAttach separately.
    const int32_t size = static_cast<int32_t>(base - data);
    return bAttach(index, OVRA_SHLIB_STORAGE_DOUBLE, data, size, header->uiBufferSize);
}

// ---- values ----

void CShaderStateTable::UpdateModifiedIndex(S_SHLIB_SHADER_PARAM_STATE& state, uint32_t first, uint32_t count)
{
    // Keeps one range that covers both the old and the new elements, including the gap between
    // them. Start 1, count 2 joined with element 5 gives start 1, count 5. An empty range at start
    // 0 joined with element 5 gives start 0, count 6.
    const uint32_t start = std::min<uint32_t>(first, state.usModifiedStart);
    const uint32_t end = std::max<uint32_t>(first + count, uint32_t{state.usModifiedStart} + state.usModifiedCount);
    state.usModifiedStart = static_cast<uint16_t>(start);
    state.usModifiedCount = static_cast<uint16_t>(end - start);
}

// Stores a single value and sets the modified bit only if the bytes differ. Nothing is sent to the
// device here; that waits for a commit.
void CShaderStateTable::SetParameter(uint32_t index, int32_t type, const void* value, CCafeGraphicsDevice*)
{
    if (index >= m_uiParamCount || value == nullptr) {
        return;
    }
    S_SHLIB_SHADER_PARAM_STATE& s = GetStates()[index];
    if (type == OVRA_SHLIB_PARAM_FLOAT4X4) {
        // Double-buffered data is exempt from the size test because its nSize is a negative offset
        // and would fail the comparison.
        if (!sst::hasAttachedData(s) || (s.usStorage != OVRA_SHLIB_STORAGE_DOUBLE && s.value.ext.nSize < 64)) {
            return;
        }
        // Bytes are compared, not numbers: 0.0 and -0.0 count as a change, while a NaN with the
        // same bits does not.
        if (std::memcmp(s.value.ext.pData, value, 64) != 0) {
            std::memcpy(s.value.ext.pData, value, 64);
            SetModifiedBit(index);
        }
        return;
    }
    if (type < OVRA_SHLIB_PARAM_FLOAT || type > OVRA_SHLIB_PARAM_BOOL) {
        return;
    }
    // A single value never overwrites the pointer of an array kept in attached data.
    if (s.usStorage != OVRA_SHLIB_STORAGE_INLINE && s.usStorage != OVRA_SHLIB_STORAGE_NONE) {
        return;
    }
    // This relies on the float type values being equal to their component counts, 1 to 4, with int
    // and bool above them: a float3 copies 3 words, an int copies 1.
    const uint32_t words = type >= OVRA_SHLIB_PARAM_INT ? 1u : static_cast<uint32_t>(type);
    int32_t incoming[4] = {};
    std::memcpy(incoming, value, words * 4u);
    // Equal bytes count as unchanged only if the state already holds an inline value. Without
    // storage the words are just zeros, so a first value of 0 must still be marked.
    if (s.usStorage == OVRA_SHLIB_STORAGE_INLINE && std::memcmp(s.value.an, incoming, words * 4u) == 0) {
        return;
    }
    std::memcpy(s.value.an, incoming, words * 4u);
    s.usStorage = OVRA_SHLIB_STORAGE_INLINE;
    SetModifiedBit(index);
}

void CShaderStateTable::SetArrayParameter(uint32_t index, int32_t type, uint32_t n, const void* values,
                                          CCafeGraphicsDevice*)
{
    if (index >= m_uiParamCount || values == nullptr) {
        return;
    }
    // Integers and bools may be inline, which the float path below does not handle, so they take
    // the path that knows both kinds of storage.
    if (type == OVRA_SHLIB_PARAM_INT || type == OVRA_SHLIB_PARAM_BOOL) {
        SetIntArray(index, 0, n, static_cast<const int32_t*>(values));
        return;
    }
    if (type < OVRA_SHLIB_PARAM_FLOAT || type == OVRA_SHLIB_PARAM_INT || type > OVRA_SHLIB_PARAM_FLOAT4X4) {
        return;
    }
    S_SHLIB_SHADER_PARAM_STATE& s = GetStates()[index];
    if (!sst::hasAttachedData(s)) {
        return;
    }
    // Never past the attached storage: its capacity in elements bounds the copy.
    const uint32_t count = std::min<uint32_t>(n, s.usElementCount);
    // Float arrays are not compared with the old contents, so setting the same values again still
    // causes an upload.
    SetModifiedBit(index);
    UpdateModifiedIndex(s, 0, count);
    std::memcpy(s.value.ext.pData, values, size_t{count} * uiShlibParamTypeSize(type));
}

void CShaderStateTable::SetIntArray(uint32_t index, uint32_t first, uint32_t n, const int32_t* values)
{
    if (index >= m_uiParamCount || values == nullptr) {
        return;
    }
    S_SHLIB_SHADER_PARAM_STATE& s = GetStates()[index];
    // Counts above four live in attached data and are written without a comparison; the inline
    // branch below does compare.
    if (s.usElementCount > 4) {
        if (!sst::hasAttachedData(s) || first >= s.usElementCount) {
            return;
        }
        // The write is cut at the end of the storage: with 10 elements, first = 8 and n = 5 write
        // 2. The test of first above keeps this subtraction from wrapping.
        n = std::min<uint32_t>(n, s.usElementCount - first);
        std::memcpy(static_cast<int32_t*>(s.value.ext.pData) + first, values, size_t{n} * 4u);
    } else {
        if (first >= 4) {
            return;
        }
        // The inline value has four slots whatever the declared length, so first = 3 and n = 4
        // write one element.
        n = std::min<uint32_t>(n, 4u - first);
        // The comparison must be made before the memset and memcpy below change the value.
        const bool same = s.usStorage == OVRA_SHLIB_STORAGE_INLINE &&
                          std::memcmp(s.value.an + first, values, size_t{n} * 4u) == 0;
        // On the change to inline storage, old contents are cleared so that elements not written
        // by this call read as 0.
        if (s.usStorage != OVRA_SHLIB_STORAGE_INLINE) {
            std::memset(&s.value, 0, sizeof(s.value));
        }
        s.usStorage = OVRA_SHLIB_STORAGE_INLINE;
        std::memcpy(s.value.an + first, values, size_t{n} * 4u);
        if (same) {
            return;
        }
    }
    SetModifiedBit(index);
    UpdateModifiedIndex(s, first, n);
}

void CShaderStateTable::SetAllModifiedFlags()
{
    S_SHLIB_SHADER_PARAM_STATE* states = GetStates();
    for (uint32_t i = 0; i < m_uiParamCount; ++i) {
        S_SHLIB_SHADER_PARAM_STATE& s = states[i];
        // Without storage there is no value to send, so the bit stays as it was.
        if (s.usStorage == OVRA_SHLIB_STORAGE_NONE) {
            continue;
        }
        SetModifiedBit(i);
        s.usModifiedStart = 0;
        // The range covers what the longer of the two stages reads, within the storage: capacity
        // 10 with 4 vertex and 6 pixel elements gives 6. Single values get 0, which the
        // single-value upload ignores.
        s.usModifiedCount = std::min(s.usElementCount, std::max(s.usVertexElementCount, s.usPixelElementCount));
    }
}

// ---- binding ----

void CShaderStateTable::UpdateBoundBit(uint32_t index)
{
    const S_SHLIB_SHADER_PARAM_STATE& s = GetStates()[index];
    // A handle or a register in either stage is enough, so unbinding one stage keeps the bit while
    // the other still uses the parameter.
    const bool bound = s.pVertexHandle != nullptr || s.pPixelHandle != nullptr ||
                       s.uiVertexRegister != kShlibNoRegister || s.uiPixelRegister != kShlibNoRegister;
    // The 1 must be 64 bits wide, because indices may go above 31.
    const uint64_t bit = uint64_t{1} << index;
    m_ullBound = bound ? (m_ullBound | bit) : (m_ullBound & ~bit);
}

// Connects the listed parameters to one stage of a program. It takes handle, register and array
// length from the program's records and marks as modified what the new program needs uploaded. The
// record for a parameter is its stage index plus base.
void CShaderStateTable::BindStage(bool pixel, const CShaderLibShader* program, uint32_t base, bool force,
                                  const uint8_t* order, uint32_t count)
{
    const sst::SStageFields& f = pixel ? sst::kPixelFields : sst::kVertexFields;
    S_SHLIB_SHADER_PARAM_STATE* states = GetStates();
    // A null program, or one with no records from base on, unbinds the stage for every parameter
    // visited.
    const bool none = program == nullptr || program->uiGetHandleCount() <= base;
    for (uint32_t k = 0; k < count; ++k) {
        const uint32_t i = order[k];
        if (i >= m_uiParamCount) {
            continue;
        }
        S_SHLIB_SHADER_PARAM_STATE& s = states[i];
        const S_SHLIB_HANDLE_RECORD* record =
            (none || s.*f.index < 0) ? nullptr : program->pGetRecord(static_cast<uint32_t>(s.*f.index) + base);
        if (record == nullptr) {
            s.*f.handle = nullptr;
            s.*f.reg = kShlibNoRegister;
            s.*f.elements = 0;
        } else {
            s.*f.handle = record->pHandle;
            // A record may exist without a handle; the parameter is then treated as unused by this
            // program, and its register is forgotten, so a later bind uploads it again.
            if (record->pHandle == nullptr) {
                s.*f.reg = kShlibNoRegister;
                s.*f.elements = 0;
            } else {
                const S_SHLIB_SHADER_PARAM_DECL* decl = GetParameterDecl(i);
                // The record's array length is ignored for parameters declared as single values,
                // since a non-zero count would send UploadStage down its array path.
                const uint16_t e = (decl != nullptr && decl->usArrayLength != 0) ? record->usArrayLength : 0;
                const uint32_t reg = static_cast<uint32_t>(record->nRegister);
                const uint16_t previous = s.*f.elements;
                // With the same register as before, the value is taken to be there already and is
                // not marked again. force skips this shortcut and marks everything.
                if (!force && reg != kShlibNoRegister && reg == s.*f.reg) {
                    if (e > previous) {
                        // The same register with a longer array: the newly visible elements go up.
                        if (s.usModifiedCount == 0) {
                            // With nothing pending, the range starts where the previous program's
                            // array ended: previous 4, new length 8 and capacity 6 give start 4
                            // and count 2.
                            s.usModifiedStart = std::min(s.usElementCount, previous);
                        }
                        const uint16_t end = std::min(s.usElementCount, e);
                        // A pending range keeps its own start and is extended to the new end:
                        // start 2 with end 6 gives count 4.
                        s.usModifiedCount = end > s.usModifiedStart ? static_cast<uint16_t>(end - s.usModifiedStart) : 0;
                        if (s.usModifiedCount != 0) {
                            SetModifiedBit(i);
                        }
                    }
                } else {
                    // A new register, or a forced bind, holds none of the value yet, so the whole
                    // visible array is marked. For single values the count is 0 and the modified
                    // bit alone triggers the upload.
                    s.usModifiedStart = 0;
                    s.usModifiedCount = std::min(s.usElementCount, e);
                    if (s.usStorage != OVRA_SHLIB_STORAGE_NONE) {
                        SetModifiedBit(i);
                    }
                    s.*f.reg = reg;
                }
                s.*f.elements = e;
            }
        }
        // This has to follow the changes above, as it reads the handle and register just written.
        UpdateBoundBit(i);
    }
    // The program is remembered because the handles stored above can be resolved only through it
    // at commit time. With a null program it becomes null, and UploadStage returns at once.
    const CCafeShaderConstTable* shader = program != nullptr ? program->pGetShader() : nullptr;
    (pixel ? m_pPixelProgram : m_pVertexProgram) = shader;
}

void CShaderStateTable::SetVSParameterHandles(const CShaderLibVertexShader* vs, uint32_t base, char force)
{
    BindStage(false, vs, base, force != 0, sst::kIdentityOrder.a, m_uiParamCount);
}

void CShaderStateTable::SetPSParameterHandles(const CShaderLibPixelShader* ps, uint32_t base, char force)
{
    BindStage(true, ps, base, force != 0, sst::kIdentityOrder.a, m_uiParamCount);
}

void CShaderStateTable::SetRegisterTable(CShaderRegisterTable*, uint32_t, uint32_t, char, char)
{
    // The arguments are not used; the bound bits are just worked out again from the handles and
    // registers the states hold now.
    for (uint32_t i = 0; i < m_uiParamCount; ++i) {
        UpdateBoundBit(i);
    }
}

// Assigns registers from a program's records to the listed parameters, and returns the index of
// the first one that conflicts, or kShlibNoRegister if none does. Parameters accepted before a
// conflict keep their registers and flags. It is a template because each stage has its own flags
// type.
template <typename TFlags>
uint32_t CShaderStateTable::CheckStageRegisters(bool pixel, const CShaderLibShader* program, uint32_t base,
                                                TFlags& flags, const uint8_t* order, uint32_t count)
{
    const sst::SStageFields& f = pixel ? sst::kPixelFields : sst::kVertexFields;
    S_SHLIB_SHADER_PARAM_STATE* states = GetStates();
    if (program == nullptr) {
        return kShlibNoRegister;
    }
    for (uint32_t k = 0; k < count; ++k) {
        const uint32_t i = order[k];
        if (i >= m_uiParamCount) {
            continue;
        }
        S_SHLIB_SHADER_PARAM_STATE& s = states[i];
        // Parameters this stage does not use, and below those without a handle in the program,
        // take no register and cannot conflict.
        if (s.*f.index < 0) {
            continue;
        }
        const S_SHLIB_HANDLE_RECORD* record = program->pGetRecord(static_cast<uint32_t>(s.*f.index) + base);
        if (record == nullptr || record->pHandle == nullptr) {
            continue;
        }
        const S_SHLIB_SHADER_PARAM_DECL* decl = GetParameterDecl(i);
        const uint16_t e = (decl != nullptr && decl->usArrayLength != 0) ? record->usArrayLength : 0;
        const uint32_t reg = static_cast<uint32_t>(record->nRegister);
        const uint32_t span = sst::uiRegisterSpan(s.sType, e);
        // A conflict is a record with no register, a register other than the one the state already
        // holds, or a span already taken in flags.
        if (reg == kShlibNoRegister || (s.*f.reg != kShlibNoRegister && s.*f.reg != reg) ||
            flags.GetFlag(reg, span)) {
            return i;
        }
        // The span is also compared with every other parameter of the table, including those not
        // in order. A matrix at register 8 covers 8 to 23, so a float4 at 20 collides and one at
        // 24 does not.
        for (uint32_t j = 0; j < m_uiParamCount; ++j) {
            const S_SHLIB_SHADER_PARAM_STATE& o = states[j];
            if (j == i || o.*f.reg == kShlibNoRegister) {
                continue;
            }
            const uint32_t otherSpan = sst::uiRegisterSpan(o.sType, o.*f.elements);
            // The ends are added in 64 bits so that a high register cannot wrap round and hide an
            // overlap.
            if (uint64_t{reg} < uint64_t{o.*f.reg} + otherSpan && uint64_t{o.*f.reg} < uint64_t{reg} + span) {
                return i;
            }
        }
        // The register is claimed only after all tests have passed, and later parameters in this
        // loop are then checked against it.
        s.*f.reg = reg;
        s.*f.elements = e;
        flags.SetFlag(reg, span);
    }
    return kShlibNoRegister;
}

uint32_t CShaderStateTable::CheckVSParameterRegisters(const CShaderLibVertexShader* vs, uint32_t base,
                                                      CVertexShaderConstRegisterFlags& flags)
{
    return CheckStageRegisters(false, vs, base, flags, sst::kIdentityOrder.a, m_uiParamCount);
}

uint32_t CShaderStateTable::CheckPSParameterRegisters(const CShaderLibPixelShader* ps, uint32_t base,
                                                      CPixelShaderConstRegisterFlags& flags)
{
    return CheckStageRegisters(true, ps, base, flags, sst::kIdentityOrder.a, m_uiParamCount);
}

// ---- committing ----

void CShaderStateTable::SetVertexShaderConstant(CCafeGraphicsDevice* device, const CCafeShaderConstTable* program,
                                                const S_SHLIB_SHADER_PARAM_STATE& state)
{
    sst::UploadStage(device, program, state.pVertexHandle, state.usVertexElementCount, state, false);
}

void CShaderStateTable::SetPixelShaderConstant(CCafeGraphicsDevice* device, const CCafeShaderConstTable* program,
                                               const S_SHLIB_SHADER_PARAM_STATE& state)
{
    sst::UploadStage(device, program, state.pPixelHandle, state.usPixelElementCount, state, true);
}

// Uploads one parameter to the chosen stages that have a handle for it, then empties its modified
// range. The modified bits are not touched here; the caller supplies the mask.
void CShaderStateTable::CommitOne(CCafeGraphicsDevice* device, uint32_t index, bool vertex, bool pixel)
{
    S_SHLIB_SHADER_PARAM_STATE& s = GetStates()[index];
    if (vertex && s.pVertexHandle != nullptr) {
        SetVertexShaderConstant(device, m_pVertexProgram, s);
    }
    if (pixel && s.pPixelHandle != nullptr) {
        SetPixelShaderConstant(device, m_pPixelProgram, s);
    }
    s.usModifiedStart = 0;
    s.usModifiedCount = 0;
}

void CShaderStateTable::CommitStages(CCafeGraphicsDevice* device, uint64_t mask, bool vertex, bool pixel,
                                     const uint8_t* order, uint32_t count)
{
    // Parameters go up in the sequence given by order, and mask bits for parameters missing from
    // it are ignored. Clearing each bit in the local copy lets the loop stop once nothing is left.
    for (uint32_t k = 0; k < count && mask != 0; ++k) {
        const uint32_t i = order[k];
        const uint64_t bit = uint64_t{1} << i;
        if (i < m_uiParamCount && (mask & bit) != 0) {
            mask &= ~bit;
            CommitOne(device, i, vertex, pixel);
        }
    }
}

void CShaderStateTable::CommitChangesBody(CCafeGraphicsDevice* device, uint64_t mask)
{
    // mask & (mask - 1) drops the lowest set bit, so a mask of binary 1010 visits parameters 1 and
    // 3 and skips the rest without testing them.
    for (; mask != 0; mask &= mask - 1) {
        const uint32_t i = static_cast<uint32_t>(std::countr_zero(mask));
        // Bits come in rising order, so after the first index out of range no valid one can
        // follow.
        if (i >= m_uiParamCount) {
            break;
        }
        CommitOne(device, i, true, true);
    }
}

void CShaderStateTable::CommitVertexShaderParametersBody(CCafeGraphicsDevice* device, uint64_t mask)
{
    CommitStages(device, mask, true, false, sst::kIdentityOrder.a, m_uiParamCount);
}

void CShaderStateTable::CommitPixelShaderParametersBody(CCafeGraphicsDevice* device, uint64_t mask)
{
    CommitStages(device, mask, false, true, sst::kIdentityOrder.a, m_uiParamCount);
}

// ---- the optional table ----

CShaderOptionalStateTable* CShaderOptionalStateTable::CreateOptionalStateTable(
    void* memory, const S_SHLIB_SHADER_PARAM_DECL_LIST* list)
{
    // The prefix is placed at the start of the memory and the table right behind it, so the caller
    // must supply room for the prefix as well as for uiTableBytes. CreateTable leaves the
    // allocator null, so Release does not free this memory.
    auto* prefix = new (memory) S_SHLIB_OPTIONAL_PREFIX{};
    auto* table = new (prefix + 1) CShaderOptionalStateTable;
    table->CreateTable(list);
    return table;
}

// Chooses which parameters are active, lists their indices in rising order and renumbers their
// stage indices. It must run before binding, checking or committing, since those walk the list
// built here.
void CShaderOptionalStateTable::SetOptionalStateFlags(uint64_t mask)
{
    S_SHLIB_OPTIONAL_PREFIX* prefix = pGetPrefix();
    // Bits beyond the last parameter are dropped: 10 parameters keep bits 0 to 9. A full table
    // needs no cut, and skipping it avoids a shift by the whole width of the mask.
    if (m_uiParamCount < kShlibMaxParams) {
        mask &= (uint64_t{1} << m_uiParamCount) - 1u;
    }
    const uint64_t old = prefix->ullActive;
    S_SHLIB_SHADER_PARAM_STATE* states = GetStates();
    uint32_t active = 0;
    uint32_t vertex = 0;
    uint32_t pixel = 0;
    uint64_t kept = 0;
    // The list has room for kMaxActive entries. When more bits are set, the lowest indices win,
    // and kept records those really taken.
    for (uint64_t rest = mask; rest != 0 && active < S_SHLIB_OPTIONAL_PREFIX::kMaxActive; rest &= rest - 1) {
        const uint32_t i = static_cast<uint32_t>(std::countr_zero(rest));
        const uint64_t bit = uint64_t{1} << i;
        kept |= bit;
        prefix->abyIndex[active++] = static_cast<uint8_t>(i);
        S_SHLIB_SHADER_PARAM_STATE& s = states[i];
        // A parameter that was not active before forgets its registers, so the next bind sees a
        // new register and marks its value for upload.
        if ((old & bit) == 0) {
            s.uiVertexRegister = kShlibNoRegister;
            s.uiPixelRegister = kShlibNoRegister;
        }
        // Active parameters are numbered without gaps, matching a program whose records cover just
        // those. If 1, 4 and 6 are active and 4 is pixel only, 1 and 6 get vertex indices 0 and 1.
        // The -1 of an unused stage stays.
        if (s.sVertexIndex >= 0) {
            s.sVertexIndex = static_cast<int16_t>(vertex++);
        }
        if (s.sPixelIndex >= 0) {
            s.sPixelIndex = static_cast<int16_t>(pixel++);
        }
    }
    prefix->ullActive = kept;
    prefix->uiActiveCount = active;
    m_uiVertexCount = vertex;
    m_uiPixelCount = pixel;
}

// Counts the parameters in mask that the vertex stage uses. Only the sign of the stage index
// matters, so the result does not depend on which parameters are active at the moment.
uint32_t CShaderOptionalStateTable::GetVertexShaderParameterNum(uint64_t mask) const
{
    uint32_t n = 0;
    for (; mask != 0; mask &= mask - 1) {
        const uint32_t i = static_cast<uint32_t>(std::countr_zero(mask));
        n += (i < m_uiParamCount && GetStates()[i].sVertexIndex >= 0) ? 1u : 0u;
    }
    return n;
}

uint32_t CShaderOptionalStateTable::GetPixelShaderParameterNum(uint64_t mask) const
{
    uint32_t n = 0;
    for (; mask != 0; mask &= mask - 1) {
        const uint32_t i = static_cast<uint32_t>(std::countr_zero(mask));
        n += (i < m_uiParamCount && GetStates()[i].sPixelIndex >= 0) ? 1u : 0u;
    }
    return n;
}

void CShaderOptionalStateTable::SetVSParameterHandles(const CShaderLibVertexShader* vs, uint32_t base, char force)
{
    const S_SHLIB_OPTIONAL_PREFIX* prefix = pGetPrefix();
    // BindStage visits active parameters only, so the bound bits of the others have to be cleared
    // here or they would linger from an earlier selection.
    m_ullBound &= prefix->ullActive;
    BindStage(false, vs, base, force != 0, prefix->abyIndex, prefix->uiActiveCount);
}

void CShaderOptionalStateTable::SetPSParameterHandles(const CShaderLibPixelShader* ps, uint32_t base, char force)
{
    const S_SHLIB_OPTIONAL_PREFIX* prefix = pGetPrefix();
    m_ullBound &= prefix->ullActive;
    BindStage(true, ps, base, force != 0, prefix->abyIndex, prefix->uiActiveCount);
}

uint32_t CShaderOptionalStateTable::CheckVSParameterRegisters(const CShaderLibVertexShader* vs, uint32_t base,
                                                              CVertexShaderConstRegisterFlags& flags)
{
    const S_SHLIB_OPTIONAL_PREFIX* prefix = pGetPrefix();
    // Only active parameters are assigned registers, but each is still compared with the registers
    // held by every state in the table.
    return CheckStageRegisters(false, vs, base, flags, prefix->abyIndex, prefix->uiActiveCount);
}

uint32_t CShaderOptionalStateTable::CheckPSParameterRegisters(const CShaderLibPixelShader* ps, uint32_t base,
                                                              CPixelShaderConstRegisterFlags& flags)
{
    const S_SHLIB_OPTIONAL_PREFIX* prefix = pGetPrefix();
    return CheckStageRegisters(true, ps, base, flags, prefix->abyIndex, prefix->uiActiveCount);
}

void CShaderOptionalStateTable::SetRegisterTable(CShaderRegisterTable*, uint32_t, uint32_t, char, char)
{
    const S_SHLIB_OPTIONAL_PREFIX* prefix = pGetPrefix();
    // As in the handle setters, inactive parameters lose their bound bits first, because the loop
    // below refreshes only the active ones.
    m_ullBound &= prefix->ullActive;
    for (uint32_t k = 0; k < prefix->uiActiveCount; ++k) {
        UpdateBoundBit(prefix->abyIndex[k]);
    }
}

void CShaderOptionalStateTable::CommitChangesBody(CCafeGraphicsDevice* device, uint64_t mask)
{
    const S_SHLIB_OPTIONAL_PREFIX* prefix = pGetPrefix();
    // Unlike the base table, which walks the mask bit by bit, this walks the active list, so a
    // modified parameter that is inactive is not uploaded.
    CommitStages(device, mask, true, true, prefix->abyIndex, prefix->uiActiveCount);
}

void CShaderOptionalStateTable::CommitVertexShaderParametersBody(CCafeGraphicsDevice* device, uint64_t mask)
{
    const S_SHLIB_OPTIONAL_PREFIX* prefix = pGetPrefix();
    CommitStages(device, mask, true, false, prefix->abyIndex, prefix->uiActiveCount);
}

void CShaderOptionalStateTable::CommitPixelShaderParametersBody(CCafeGraphicsDevice* device, uint64_t mask)
{
    const S_SHLIB_OPTIONAL_PREFIX* prefix = pGetPrefix();
    CommitStages(device, mask, false, true, prefix->abyIndex, prefix->uiActiveCount);
}

}  // namespace ovra
