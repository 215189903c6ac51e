// A loaded G1S shader container: the header block kept in memory (checked whole when loaded) and the
// compiled programs, loaded whole from a stream or read one by one from a file kept open.
#pragma once
#include <cstdint>

#include "core/system/resource.h"
#include "gfx/g1s/g1s_file_header.h"
#include "gfx/g1s/shader_settings.h"

namespace ovra {

class IInputStream;
class IMemoryAllocator;
class CCafeGraphicsDevice;
class CCafeHLVertexShader;
class CCafeHLPixelShader;

// Blocks of the shader library's files are taken with this allocation tag.
inline constexpr uint16_t kAllocTagShaderFile = 6;

// One entry of the shader index table: the programs of a setting combination and pass (negative:
// none) and where its sampler table lies in the header block.
struct S_G1S_SHADER_INDEX {
    int16_t sVertexShader;
    int16_t sPixelShader;
    uint32_t uiSamplerTable;
};

// One sampler record of a sampler table.
struct S_SHLIB_SAMPLER_INFO {
    int16_t sTextureUsage;       // 0: none
    int16_t sAlphaTextureUsage;  // 0: none
    int16_t sSamplerIndex;       // as stored: see CShaderFile::GetShaderSamplerIndex
    int16_t sTexCoordSlot;
    const char* pcName;
};

class CShaderFile : public CResource {
public:
    // Loads a whole file from a stream: the header block, then the shader data right behind it.
    // Null, with nothing allocated, for a file that is short, malformed or does not fit.
    static CShaderFile* CreateInstance(IInputStream* stream, IMemoryAllocator* allocator);
    // Reads the header block from a file of the engine file system and keeps the file open to read
    // programs on demand (closed at once when every program is empty). On failure the file is closed
    // and the result is null.
    static CShaderFile* CreateInstance(uint64_t handle, IMemoryAllocator* allocator);

    // Closes a file kept open and frees the shader data; programs can no longer be created.
    void Close();
    void InterRelease() override;

    const S_G1S_FILEHEADER& GetHeader() const { return *reinterpret_cast<const S_G1S_FILEHEADER*>(m_pBlock); }
    const uint8_t* GetHeaderBlock() const { return m_pBlock; }
    uint32_t GetHeaderBlockSize() const { return GetHeader().uiGet(S_G1S_FILEHEADER::kHeaderBlockSize); }
    bool bHasShaderData() const { return m_pShaderData != nullptr; }
    bool bIsStreamed() const { return m_ullHandle != 0; }

    const char* GetShaderName() const;
    // The annotation block, or null when the file has none or its version is neither "0004" nor
    // "0005".
    const uint8_t* GetAnnotations() const;
    // The user data block, or null when its offset is 0.
    const uint8_t* GetUserData() const;
    uint32_t GetUserDataSize() const { return GetHeader().uiGet(S_G1S_FILEHEADER::kUserDataSize); }

    uint32_t GetSceneSettingOffset() const { return GetHeader().uiGet(S_G1S_FILEHEADER::kSceneTable); }
    uint32_t GetInstancingSettingOffset() const { return GetHeader().uiGet(S_G1S_FILEHEADER::kInstancingTable); }
    uint32_t GetSkinningSettingOffset() const { return GetHeader().uiGet(S_G1S_FILEHEADER::kSkinningTable); }
    uint32_t GetMaterialSettingOffset() const { return GetHeader().uiGet(S_G1S_FILEHEADER::kMaterialTable); }
    uint32_t GetTextureBlendSettingOffset() const { return GetHeader().uiGet(S_G1S_FILEHEADER::kTexBlendTable); }
    uint32_t GetMRTSettingOffset() const { return GetHeader().uiGet(S_G1S_FILEHEADER::kMRTTable); }
    uint32_t GetOptionSettingOffset() const { return GetHeader().uiGet(S_G1S_FILEHEADER::kOptionTable); }
    uint32_t GetAccessoryTableOffset() const { return GetHeader().uiGet(S_G1S_FILEHEADER::kAccessoryTable); }
    uint32_t GetVSOffsetTableOffset() const { return GetHeader().uiGet(S_G1S_FILEHEADER::kVSTable); }
    uint32_t GetPSOffsetTableOffset() const { return GetHeader().uiGet(S_G1S_FILEHEADER::kPSTable); }

    // The entry number of trailing coordinates, each form adding one leading coordinate with the
    // next count outward: (option, pass), (MRT, option, pass), ... up to (instancing, skinning,
    // material, texture blend, MRT, option, pass). Counts of 0 count as 1; the pass count as it is.
    uint32_t GetIndex(uint32_t option, uint32_t pass) const;
    uint32_t GetIndex(uint32_t mrt, uint32_t option, uint32_t pass) const;
    uint32_t GetIndex(uint32_t texBlend, uint32_t mrt, uint32_t option, uint32_t pass) const;
    uint32_t GetIndex(uint32_t material, uint32_t texBlend, uint32_t mrt, uint32_t option, uint32_t pass) const;
    uint32_t GetIndex(uint32_t skinning, uint32_t material, uint32_t texBlend, uint32_t mrt, uint32_t option,
                      uint32_t pass) const;
    uint32_t GetIndex(uint32_t instancing, uint32_t skinning, uint32_t material, uint32_t texBlend, uint32_t mrt,
                      uint32_t option, uint32_t pass) const;
    // The pass-0 index entry of a setting combination; null when the combination lies outside the
    // table.
    const uint8_t* GetShaderIndices(uint32_t scene, uint32_t instancing, uint32_t skinning, uint32_t material,
                                    uint32_t texBlend, uint32_t mrt, uint32_t option) const;
    // Entries of the index table: max(scene count, 1) x the other setting counts (0 as 1) x the pass
    // count; 64-bit, so that a product past 32 bits is seen.
    static uint64_t GetShaderIndicesNum(const S_G1S_FILEHEADER& header);
    // One index entry's fields.
    static S_G1S_SHADER_INDEX ReadShaderIndex(const uint8_t* entry);

    // The sampler table at an index entry's offset: its record count, extra sampler count and
    // records (the table's extent was checked at load; a name that does not end inside the header
    // block reads as empty).
    uint16_t GetSamplerCount(uint32_t table) const;
    uint16_t GetExtraSamplerCount(uint32_t table) const;
    S_SHLIB_SAMPLER_INFO GetSampler(uint32_t table, uint32_t i) const;
    // The unit a stored sampler index names: the index itself when its bit 6 is clear, else 64
    // minus it. Units outside 0-15 name none.
    static int32_t GetShaderSamplerIndex(int16_t stored);

    // The high-level program of a table entry; null without shader data, for an index outside the
    // table, or when the program cannot be read or made.
    CCafeHLVertexShader* CreateVertexShader(CCafeGraphicsDevice* device, uint32_t index);
    CCafeHLPixelShader* CreatePixelShader(CCafeGraphicsDevice* device, uint32_t index);

    // The setting that serves a request best: the index of an exact or compatible record (found set
    // true) or else of the closest one (found set false); -1 when the file has no record of the kind.
    // The records (their tables checked at load) are walked from index 0 keeping the lowest cost,
    // taken as a signed 32-bit value; only a strictly lower cost replaces the best, and a cost of 0
    // ends the walk. found may be null.
    int32_t FindSceneSetting(const S_SHLIB_SCENE_SETTING& request, bool* found) const;
    int32_t FindInstancingSetting(const S_SHLIB_INSTANCING_SETTING& request, bool* found) const;
    int32_t FindSkinningSetting(const S_SHLIB_SKINNING_SETTING& request, bool* found) const;
    int32_t FindMaterialSetting(const S_SHLIB_MATERIAL_SETTING& request, bool* found) const;
    int32_t FindTextureBlendSetting(const S_SHLIB_TEXBLEND_SETTING& request, bool* found) const;
    int32_t FindMRTSetting(const S_SHLIB_MRT_SETTING& request, bool* found) const;

    // h = h x 27 + c over the name's characters as signed bytes, 32-bit.
    static uint32_t HashAccessoryOptionName(const char* name);

private:
    CShaderFile(IMemoryAllocator* allocator, uint8_t* block) : m_pAllocator(allocator), m_pBlock(block) {}
    ~CShaderFile() override = default;

    // Reads the header block through read(buffer, size) -> bytes read, and checks it; null (nothing
    // allocated) on any failure. limit bounds the file's size when the source knows it.
    template <typename Read>
    static CShaderFile* pReadHeaderBlock(Read read, uint64_t limit, IMemoryAllocator* allocator);
    // Drops the loader's reference: the object goes.
    void Release();
    // The program (offset, size) of a program table entry; false for an index outside the table.
    bool bGetProgram(uint32_t tableOffset, uint32_t count, uint32_t index, uint32_t& offset, uint32_t& size) const;
    // The program's bytes, from the shader data or read from the file; null when they cannot be had.
    const uint8_t* pProgramBytes(uint32_t offset, uint32_t size);

    IMemoryAllocator* m_pAllocator;
    uint64_t m_ullHandle = 0;
    uint8_t* m_pShaderData = nullptr;
    uint8_t* m_pBlock;  // the header block, inside the object's own allocation
    uint64_t m_ullEndOfStrings = 0;  // strings starting before this end inside the header block
};

}  // namespace ovra
