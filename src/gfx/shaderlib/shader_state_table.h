// Shader state tables: the values of a declared set of shader parameters, where each one lives,
// which elements changed since the last upload and where the bound programs expect it; a commit
// uploads exactly the parameters that are both modified and read by a bound program. The optional
// table activates a subset of its parameters per shader.
#pragma once
#include <cstddef>
#include <cstdint>

#include "gfx/shaderlib/shader_lib_types.h"

namespace ovra {

class CCafeGraphicsDevice;
class CCafeShaderConstTable;
class CShaderLibShader;
class CShaderLibVertexShader;
class CShaderLibPixelShader;
class CShaderRegisterTable;
class IMemoryAllocator;

// Where a parameter's value lives.
enum OVRA_SHLIB_STORAGE : uint16_t {
    OVRA_SHLIB_STORAGE_NONE = 0,       // no value yet
    OVRA_SHLIB_STORAGE_INLINE = 1,     // up to four words in the state itself
    OVRA_SHLIB_STORAGE_DATA = 2,       // storage attached by SetDataStorage
    OVRA_SHLIB_STORAGE_DOUBLE = 3,     // one buffer of a double buffer
    OVRA_SHLIB_STORAGE_REFERENCE = 4,  // data the table only reads
    OVRA_SHLIB_STORAGE_DIRECT = 5,     // written to the device by its owner; never uploaded here
};

struct S_SHLIB_SHADER_PARAM_STATE {
    const void* pVertexHandle;  // null when the bound vertex program lacks the parameter
    const void* pPixelHandle;
    uint32_t uiVertexRegister;  // register of the last binding; kShlibNoRegister for none
    uint32_t uiPixelRegister;
    int16_t sType;              // OVRA_SHLIB_PARAM_TYPE
    uint16_t usStorage;         // OVRA_SHLIB_STORAGE
    uint16_t usElementCount;    // declared length, or the attached storage's capacity in elements
    uint16_t usModifiedStart;
    uint16_t usModifiedCount;
    uint16_t usVertexElementCount;  // elements the bound vertex program declares (0: single value)
    uint16_t usPixelElementCount;
    int16_t sVertexIndex;       // position among the table's vertex parameters; -1 when not read
    int16_t sPixelIndex;
    union {
        float af[4];
        int32_t an[4];
        struct {
            void* pData;
            int32_t nSize;  // bytes; a double buffer keeps the distance back to its header
        } ext;
    } value;
};

// A double buffer: the buffers follow this header back to back.
struct S_SHLIB_PARAM_DOUBLEBUFFER_HEADER {
    uint32_t uiBufferSize;  // bytes of one buffer
    uint32_t auiReserved0[3];
    uint32_t uiIndex;       // the buffer in use
    uint32_t uiReserved1;
};
static_assert(sizeof(S_SHLIB_PARAM_DOUBLEBUFFER_HEADER) == 24);

// Register bookkeeping for CheckVS/PSParameterRegisters: keeps no state.
class CVertexShaderConstRegisterFlags {
public:
    void SetFlag(uint32_t, uint32_t) {}
    void ResetFlag(uint32_t, uint32_t) {}
    bool GetFlag(uint32_t, uint32_t) const { return false; }
};
class CPixelShaderConstRegisterFlags {
public:
    void SetFlag(uint32_t, uint32_t) {}
    void ResetFlag(uint32_t, uint32_t) {}
    bool GetFlag(uint32_t, uint32_t) const { return false; }
};

class CShaderStateTable {
public:
    // Bytes of a table built from list: the table and one state per parameter.
    static uint32_t uiTableBytes(const S_SHLIB_SHADER_PARAM_DECL_LIST* list);
    // One zero-filled block (tag 6) of the table, its states and extra bytes behind them, built
    // from list; allocator null: the engine system's default. Null when the block cannot be had
    // or the list declares more than 64 parameters.
    static CShaderStateTable* CreateStateTable(IMemoryAllocator* allocator, const S_SHLIB_SHADER_PARAM_DECL_LIST* list,
                                               uint32_t extraBytes);
    // Builds the table in place (the memory behind it holds its states).
    void CreateTable(const S_SHLIB_SHADER_PARAM_DECL_LIST* list);
    // Fills the states of list's parameters, parents first.
    void CreateSubTable(const S_SHLIB_SHADER_PARAM_DECL_LIST* list);
    // Reference count of an allocated table: at 0 it is freed through its allocator.
    void AddRef() { ++m_uiRefCount; }
    void Release();
    uint32_t uiGetRefCount() const { return m_uiRefCount; }

    // ---- finding parameters ----
    const S_SHLIB_SHADER_PARAM_DECL* GetParameterDecl(uint32_t index) const;
    S_SHLIB_SHADER_PARAM_STATE* GetStates()
    {
        return reinterpret_cast<S_SHLIB_SHADER_PARAM_STATE*>(reinterpret_cast<uint8_t*>(this) + sizeof(*this));
    }
    const S_SHLIB_SHADER_PARAM_STATE* GetStates() const
    {
        return reinterpret_cast<const S_SHLIB_SHADER_PARAM_STATE*>(reinterpret_cast<const uint8_t*>(this) +
                                                                   sizeof(*this));
    }
    // The inline words for an inline value, else the attached data.
    const void* GetIntArray(uint32_t index) const;
    static int32_t GetParameterIDByName(const S_SHLIB_SHADER_PARAM_DECL_LIST* list, const char* name);
    // As GetParameterIDByName, with the position within its own list in bits 8-13.
    static int32_t GetModifiedParameterIDByName(const S_SHLIB_SHADER_PARAM_DECL_LIST* list, const char* name);
    int32_t GetParameterID(uint32_t id, const char* name) const;
    int32_t ValidateParameterID(uint32_t id, const char* name) const;
    static bool IsIdenticalParameterName(const char* a, const char* b);

    // ---- attaching data ----
    // False for a parameter that keeps its value inline. A null pointer (zero size) detaches.
    bool SetDataStorage(uint32_t index, void* data, uint32_t size);
    bool SetDataReference(uint32_t index, const void* data, uint32_t size);
    bool SetDataStorageDoubleBuffer(uint32_t index, S_SHLIB_PARAM_DOUBLEBUFFER_HEADER* header);

    // ---- values ----
    // Compare-and-set of a single value (types 1-6) or of a float4x4 in its attached data.
    void SetParameter(uint32_t index, int32_t type, const void* value, CCafeGraphicsDevice* device);
    // n elements from element 0 into the attached data, as many as it holds.
    void SetArrayParameter(uint32_t index, int32_t type, uint32_t n, const void* values, CCafeGraphicsDevice* device);
    // n ints from element first on, as many as the parameter holds; an inline array is compared.
    void SetIntArray(uint32_t index, uint32_t first, uint32_t n, const int32_t* values);
    void SetBoolArray(uint32_t index, uint32_t first, uint32_t n, const int32_t* values)
    {
        SetIntArray(index, first, n, values);
    }
    // Every parameter with a value: modified over what the bound programs read.
    void SetAllModifiedFlags();
    static void UpdateModifiedIndex(S_SHLIB_SHADER_PARAM_STATE& state, uint32_t first, uint32_t count);

    // ---- binding ----
    // Takes the handles of the program's records from base on (null program: none).
    void SetVSParameterHandles(const CShaderLibVertexShader* vs, uint32_t base, char force);
    void SetPSParameterHandles(const CShaderLibPixelShader* ps, uint32_t base, char force);
    // Recomputes the bound mask; the other arguments are not used.
    void SetRegisterTable(CShaderRegisterTable* table, uint32_t vertexBase, uint32_t pixelBase, char vertexForce,
                          char pixelForce);
    // The index of the first parameter whose register conflicts; kShlibNoRegister when none does.
    uint32_t CheckVSParameterRegisters(const CShaderLibVertexShader* vs, uint32_t base,
                                       CVertexShaderConstRegisterFlags& flags);
    uint32_t CheckPSParameterRegisters(const CShaderLibPixelShader* ps, uint32_t base,
                                       CPixelShaderConstRegisterFlags& flags);

    // ---- committing ----
    // Uploads the parameters of mask (bit 0 first) to the stages that have handles and empties
    // their modified ranges; the stage forms upload one stage only.
    void CommitChangesBody(CCafeGraphicsDevice* device, uint64_t mask);
    void CommitVertexShaderParametersBody(CCafeGraphicsDevice* device, uint64_t mask);
    void CommitPixelShaderParametersBody(CCafeGraphicsDevice* device, uint64_t mask);
    // Uploads one parameter through program's uniform (vertex or pixel side).
    static void SetVertexShaderConstant(CCafeGraphicsDevice* device, const CCafeShaderConstTable* program,
                                        const S_SHLIB_SHADER_PARAM_STATE& state);
    static void SetPixelShaderConstant(CCafeGraphicsDevice* device, const CCafeShaderConstTable* program,
                                       const S_SHLIB_SHADER_PARAM_STATE& state);
    void SwapBuffer(uint32_t, CCafeGraphicsDevice*) {}

    // ---- masks and counts ----
    uint64_t ullGetModifiedMask() const { return m_ullModified; }
    uint64_t ullGetBoundMask() const { return m_ullBound; }
    void SetModifiedBit(uint32_t index) { m_ullModified |= uint64_t{1} << index; }
    void ClearModifiedBit(uint32_t index) { m_ullModified &= ~(uint64_t{1} << index); }
    void ClearModifiedMask() { m_ullModified = 0; }
    uint32_t uiGetParameterCount() const { return m_uiParamCount; }
    uint32_t uiGetVertexParameterCount() const { return m_uiVertexCount; }
    uint32_t uiGetPixelParameterCount() const { return m_uiPixelCount; }
    const S_SHLIB_SHADER_PARAM_DECL_LIST* pGetDeclList() const { return m_pList; }
    const CCafeShaderConstTable* pGetVertexProgram() const { return m_pVertexProgram; }
    const CCafeShaderConstTable* pGetPixelProgram() const { return m_pPixelProgram; }
    // Attached data of a parameter (null without).
    void* pGetData(uint32_t index);

protected:
    friend class CShaderOptionalStateTable;
    // Binds one stage for the parameters of order (count of them).
    void BindStage(bool pixel, const CShaderLibShader* program, uint32_t base, bool force, const uint8_t* order,
                   uint32_t count);
    // Bound bit of one parameter from its handles and registers.
    void UpdateBoundBit(uint32_t index);
    template <typename TFlags>
    uint32_t CheckStageRegisters(bool pixel, const CShaderLibShader* program, uint32_t base, TFlags& flags,
                                 const uint8_t* order, uint32_t count);
    void CommitStages(CCafeGraphicsDevice* device, uint64_t mask, bool vertex, bool pixel, const uint8_t* order,
                      uint32_t count);
    void CommitOne(CCafeGraphicsDevice* device, uint32_t index, bool vertex, bool pixel);
    bool bAttach(uint32_t index, uint16_t storage, void* data, int32_t size, uint32_t capacityBytes);

    uint64_t m_ullModified;
    uint64_t m_ullBound;
    const CCafeShaderConstTable* m_pVertexProgram;
    const CCafeShaderConstTable* m_pPixelProgram;
    const S_SHLIB_SHADER_PARAM_DECL_LIST* m_pList;
    IMemoryAllocator* m_pAllocator;
    uint32_t m_uiRefCount;
    uint32_t m_uiParamCount;
    uint32_t m_uiVertexCount;
    uint32_t m_uiPixelCount;
};
static_assert(sizeof(CShaderStateTable) % alignof(S_SHLIB_SHADER_PARAM_STATE) == 0);

// A table with room for N states, for tables embedded in another object.
template <uint32_t N>
struct TShaderStateTableBlock {
    CShaderStateTable table;
    S_SHLIB_SHADER_PARAM_STATE states[N];
};

// The optional table's prefix, directly in front of its table.
struct S_SHLIB_OPTIONAL_PREFIX {
    static constexpr uint32_t kMaxActive = 52;
    uint64_t ullActive;
    uint32_t uiActiveCount;
    uint8_t abyIndex[kMaxActive];  // active parameters in ascending order
};
static_assert(sizeof(S_SHLIB_OPTIONAL_PREFIX) == 64);

class CShaderOptionalStateTable : public CShaderStateTable {
public:
    // Builds the table right behind the prefix at the start of memory; returns the table.
    static CShaderOptionalStateTable* CreateOptionalStateTable(void* memory,
                                                               const S_SHLIB_SHADER_PARAM_DECL_LIST* list);
    S_SHLIB_OPTIONAL_PREFIX* pGetPrefix() { return reinterpret_cast<S_SHLIB_OPTIONAL_PREFIX*>(this) - 1; }
    const S_SHLIB_OPTIONAL_PREFIX* pGetPrefix() const
    {
        return reinterpret_cast<const S_SHLIB_OPTIONAL_PREFIX*>(this) - 1;
    }
    // Activates the parameters of mask and numbers their stage indices in bit order.
    void SetOptionalStateFlags(uint64_t mask);
    uint64_t ullGetActiveMask() const { return pGetPrefix()->ullActive; }
    uint32_t GetVertexShaderParameterNum(uint64_t mask) const;
    uint32_t GetPixelShaderParameterNum(uint64_t mask) const;

    void SetVSParameterHandles(const CShaderLibVertexShader* vs, uint32_t base, char force);
    void SetPSParameterHandles(const CShaderLibPixelShader* ps, uint32_t base, char force);
    uint32_t CheckVSParameterRegisters(const CShaderLibVertexShader* vs, uint32_t base,
                                       CVertexShaderConstRegisterFlags& flags);
    uint32_t CheckPSParameterRegisters(const CShaderLibPixelShader* ps, uint32_t base,
                                       CPixelShaderConstRegisterFlags& flags);
    void SetRegisterTable(CShaderRegisterTable* table, uint32_t vertexBase, uint32_t pixelBase, char vertexForce,
                          char pixelForce);
    void CommitChangesBody(CCafeGraphicsDevice* device, uint64_t mask);
    void CommitVertexShaderParametersBody(CCafeGraphicsDevice* device, uint64_t mask);
    void CommitPixelShaderParametersBody(CCafeGraphicsDevice* device, uint64_t mask);
};
static_assert(sizeof(CShaderOptionalStateTable) == sizeof(CShaderStateTable));

// An optional table with room for N states.
template <uint32_t N>
struct TOptionalStateTableBlock {
    S_SHLIB_OPTIONAL_PREFIX prefix;
    CShaderOptionalStateTable table;
    S_SHLIB_SHADER_PARAM_STATE states[N];
};

}  // namespace ovra
