// Index and vertex streams: the memory of a draw's indices or vertices with its size, format and
// usage, and the deferred cache invalidation the device performs before it binds them.
#pragma once
#include <cstdint>

#include "core/system/resource.h"
#include "gfx/resources/cafe_resource_updater.h"

namespace ovra {

class IMemoryAllocator;

// Index formats: 16-bit and 32-bit indices; any other value has no index size.
enum OVRA_GD_INDEX_FORMAT : int32_t {
    OVRA_GD_INDEX_FORMAT_NONE = 0,
    OVRA_GD_INDEX_FORMAT_16 = 1,
    OVRA_GD_INDEX_FORMAT_32 = 2,
};

enum OVRA_GD_STREAM_USAGE : int32_t {
    OVRA_GD_STREAM_USAGE_STATIC = 0,
    OVRA_GD_STREAM_USAGE_DYNAMIC = 1,
};

// Instances an instanced draw may repeat a short index list: the GPU's bound over the indices.
inline constexpr uint32_t kIndexInstanceBound = 0x7FFF8;
inline constexpr uint32_t kMaxInstanceCount = 65535;

class CCafeIndexStream : public CResource {
public:
    // Over memory of size bytes; the platform index type and size come from the format (a format
    // without an index size gives no indices).
    CCafeIndexStream(void* memory, uint32_t size, OVRA_GD_INDEX_FORMAT format, OVRA_GD_STREAM_USAGE usage,
                     IMemoryAllocator* allocator);
    // The same in a block of allocator with one reference; null when it cannot be had.
    static CCafeIndexStream* Create(void* memory, uint32_t size, OVRA_GD_INDEX_FORMAT format,
                                    OVRA_GD_STREAM_USAGE usage, IMemoryAllocator* allocator);
    // Hands the stream to the device's deletion (which unbinds it), or destroys it without a device.
    void InterRelease() override;
    // Frees the memory when the stream owns it, then the object.
    void Destroy();
    // The memory came from the stream's allocator and goes with the stream.
    void AdoptMemory() { m_bOwnsMemory = true; }

    // The most instances the GPU may draw of this list: 0 past 65,535 indices, 65,535 up to 8,
    // else 0x7FFF8 / the index count.
    uint32_t GetCeilOfMaxInstanceNum() const;
    // Sets the instance count when it is below the bound; false (nothing changed) otherwise.
    bool RecreateAsInstanceStream(uint32_t count, IMemoryAllocator* allocator);

    void* pGetMemory() const { return m_pMemory; }
    uint32_t uiGetSize() const { return m_uiSize; }
    OVRA_GD_INDEX_FORMAT eGetFormat() const { return m_eFormat; }
    uint32_t uiGetIndexSize() const { return m_uiIndexSize; }
    OVRA_GD_STREAM_USAGE eGetUsage() const { return m_eUsage; }
    int32_t nGetPlatformType() const { return m_nPlatformType; }
    uint32_t uiGetInstanceCount() const { return m_uiInstanceCount; }
    uint32_t uiGetIndexCount() const { return m_uiIndexCount; }
    CCafeResourceUpdater& GetUpdater() { return m_Updater; }

private:
    void* m_pMemory;
    uint32_t m_uiSize;
    OVRA_GD_INDEX_FORMAT m_eFormat;
    uint32_t m_uiIndexSize;
    OVRA_GD_STREAM_USAGE m_eUsage;
    int32_t m_nPlatformType;
    uint32_t m_uiInstanceCount = 1;
    uint32_t m_uiIndexCount;
    CCafeResourceUpdater m_Updater;
    IMemoryAllocator* m_pAllocator;
    bool m_bOwnsMemory = false;
};

class CCafeVertexStream : public CResource {
public:
    // Step values below this make a stream per-instance data in an instanced draw.
    static constexpr uint8_t kStepPerVertex = 2;

    CCafeVertexStream(void* memory, uint32_t size, OVRA_GD_STREAM_USAGE usage, IMemoryAllocator* allocator)
        : m_pMemory(memory), m_uiSize(size), m_eUsage(usage), m_pAllocator(allocator)
    {
    }
    // The same in a block of allocator with one reference; null when it cannot be had.
    static CCafeVertexStream* Create(void* memory, uint32_t size, OVRA_GD_STREAM_USAGE usage,
                                     IMemoryAllocator* allocator);
    // As the index stream's.
    void InterRelease() override;
    void Destroy();
    void AdoptMemory() { m_bOwnsMemory = true; }

    void* pGetMemory() const { return m_pMemory; }
    uint32_t uiGetSize() const { return m_uiSize; }
    OVRA_GD_STREAM_USAGE eGetUsage() const { return m_eUsage; }
    // The stride of the stream's last binding (0 before one).
    uint16_t usGetStride() const { return m_usStride; }
    void SetStride(uint16_t stride) { m_usStride = stride; }
    uint8_t ucGetStep() const { return m_ucStep; }
    void SetStep(uint8_t step) { m_ucStep = step; }
    CCafeResourceUpdater& GetUpdater() { return m_Updater; }

private:
    void* m_pMemory;
    uint32_t m_uiSize;
    uint16_t m_usStride = 0;
    OVRA_GD_STREAM_USAGE m_eUsage;
    uint8_t m_ucStep = kStepPerVertex;
    CCafeResourceUpdater m_Updater;
    IMemoryAllocator* m_pAllocator;
    bool m_bOwnsMemory = false;
};

}  // namespace ovra
