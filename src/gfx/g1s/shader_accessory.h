// Shader accessories: the records a G1S file names, the global registry of the creators that code
// registers by name (ordered by name hash), the accessory base with its default behaviour, and the
// size queries a shader makes over its file's accessories.
#pragma once
#include <cstdint>

namespace ovra {

class CShader;
class CShaderFile;
class CShaderStateTable;
class CResource;
class IMemoryAllocator;
struct S_CAFE_TEXCTX_ELEM;
struct S_SHLIB_SHADER_PARAM_DECL_LIST;

// One option of an accessory record: the option name's hash and its value.
struct S_SHLIB_ACCESSORY_OPTION {
    uint32_t uiNameHash;
    uint32_t uiValue;
};

// A view of one accessory record of a checked file (its bytes stay in the header block).
struct S_SHLIB_SHADER_ACCESSORY {
    const uint8_t* pRecord;

    static constexpr uint32_t kFlagRequired = 0x2;

    uint32_t uiNameHash() const;
    uint32_t uiFlags() const;
    uint32_t uiOptionCount() const;
    S_SHLIB_ACCESSORY_OPTION Option(uint32_t i) const;
    const char* pcName() const;
    // The first option whose name hash is the name's; false when none is.
    bool GetOption(const char* name, S_SHLIB_ACCESSORY_OPTION* option) const;
};

// The accessory records of a file, in table order.
uint32_t GetAccessoryCount(const CShaderFile& file);
S_SHLIB_SHADER_ACCESSORY GetAccessory(const CShaderFile& file, uint32_t i);

class CShaderAccessoryCreator {
public:
    // Registers the creator in front of the first one whose name hash is not smaller.
    explicit CShaderAccessoryCreator(const char* name);
    // Unregisters it.
    virtual ~CShaderAccessoryCreator();
    CShaderAccessoryCreator(const CShaderAccessoryCreator&) = delete;
    CShaderAccessoryCreator& operator=(const CShaderAccessoryCreator&) = delete;

    virtual uint32_t GetParameterNum(const S_SHLIB_SHADER_ACCESSORY& /*record*/) const { return 0; }
    // The byte size of the accessory object made for the record.
    virtual uint32_t GetObjectSize(const S_SHLIB_SHADER_ACCESSORY& record) const = 0;
    // Makes the accessory object for the record in block (nothing in the program calls it).
    virtual void* Create(const S_SHLIB_SHADER_ACCESSORY& record, void* block) const = 0;

    // The registered creator of the record's name, or null.
    static const CShaderAccessoryCreator* GetAccessoryCreator(const S_SHLIB_SHADER_ACCESSORY& record);

    uint32_t uiGetNameHash() const { return m_uiNameHash; }
    const char* pcGetName() const { return m_pcName; }

private:
    uint32_t m_uiNameHash;
    const char* m_pcName;
    CShaderAccessoryCreator* m_pNext = nullptr;
};

class CShaderAccessory {
public:
    explicit CShaderAccessory(const S_SHLIB_SHADER_ACCESSORY& record) : m_Record(record) {}
    virtual ~CShaderAccessory() = default;
    virtual const S_SHLIB_SHADER_PARAM_DECL_LIST* GetParameterList(const S_SHLIB_SHADER_PARAM_DECL_LIST* list)
    {
        return list;
    }
    virtual CShaderStateTable* GetSharedStateTable(IMemoryAllocator* /*allocator*/) { return nullptr; }
    virtual bool Initialize(CShader* /*shader*/) { return true; }
    virtual bool OnBeginScene(CShader* /*shader*/) { return true; }
    virtual void OnEndScene(CShader* /*shader*/) {}
    virtual void OnCommitChanges(CShader* /*shader*/) {}
    virtual void OnGetTextureUsageTable(CShader* /*shader*/) {}
    // usage: the texture usage (OVRA_SHLIB_TEXTURE_USAGE).
    virtual void SetTexture(int32_t /*usage*/, S_CAFE_TEXCTX_ELEM* /*element*/,
                            CResource* /*resource*/, CShader* /*shader*/)
    {
    }
    // True when the record's name hash is hash and its name is name.
    virtual bool Identify(const char* name, uint32_t hash) const;

protected:
    S_SHLIB_SHADER_ACCESSORY m_Record;
};

// Sums, over the file's accessory records, the parameter handles and the object sizes (each rounded
// up to 16) of their creators; a record without a creator is skipped unless it is required, which
// ends the query with false and the outputs unwritten.
bool GetAccessorySize(const CShaderFile& file, uint32_t* size, uint32_t* parameterCount);
// The same over a list of records, added to the outputs' values.
bool AddAccessorySize(uint32_t count, const S_SHLIB_SHADER_ACCESSORY* records, uint32_t* size,
                      uint32_t* parameterCount);

}  // namespace ovra
