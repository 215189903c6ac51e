// Index and vertex streams: index sizes, instance bounds, creation and release.
#include "gfx/resources/cafe_stream.h"

#include "gfx/device/cafe_raw_graphics_device.h"
#include "gfx/resources/cafe_shader_object_alloc.h"

namespace ovra {

CCafeIndexStream::CCafeIndexStream(void* memory, uint32_t size, OVRA_GD_INDEX_FORMAT format,
                                   OVRA_GD_STREAM_USAGE usage, IMemoryAllocator* allocator)
    : m_pMemory(memory), m_uiSize(size), m_eFormat(format), m_eUsage(usage), m_pAllocator(allocator)
{
    const S_GD_INDEX_TYPE type = CCafeRawGraphicsDevice::GetIndexDataType(format);
    m_nPlatformType = type.nPlatformType;
    m_uiIndexSize = type.uiIndexSize;
    // The division drops a trailing partial index: 7 bytes of 2-byte indices count as 3. A format
    // without an index size would otherwise divide by zero.
    m_uiIndexCount = m_uiIndexSize != 0 ? size / m_uiIndexSize : 0;
}

CCafeIndexStream* CCafeIndexStream::Create(void* memory, uint32_t size, OVRA_GD_INDEX_FORMAT format,
                                           OVRA_GD_STREAM_USAGE usage, IMemoryAllocator* allocator)
{
    return pNewDeviceObject<CCafeIndexStream>(allocator, memory, size, format, usage, allocator);
}

namespace cafe_stream {

// Frees an owned stream's memory, then the stream.
template <typename T>
void DestroyStream(T* stream, void* memory, bool owned, IMemoryAllocator* allocator)
{
    // Memory the stream does not own is left alone. Both pointers arrive as copies, so they stay
    // usable while the stream is being destroyed.
    if (owned && memory != nullptr) {
        allocator->Free(memory);
    }
    DeleteDeviceObject(stream, allocator);
}

}  // namespace cafe_stream

void CCafeIndexStream::InterRelease()
{
    if (CCafeGraphicsDevice* device = CCafeGraphicsDevice::GetGraphicsDevice()) {
        device->DeleteIndexStream(this);
    } else {
        Destroy();
    }
}

void CCafeIndexStream::Destroy() { cafe_stream::DestroyStream(this, m_pMemory, m_bOwnsMemory, m_pAllocator); }

uint32_t CCafeIndexStream::GetCeilOfMaxInstanceNum() const
{
    if (m_uiIndexCount > kMaxInstanceCount) {
        return 0;
    }
    // This branch also takes an empty list, which keeps zero out of the division below. The two
    // meet exactly at 8 indices: 0x7FFF8 is 524280, and 524280 / 8 = 65535. Nine indices give
    // 58253, and 65535 indices give 8.
    if (m_uiIndexCount <= 8) {
        return kMaxInstanceCount;
    }
    return kIndexInstanceBound / m_uiIndexCount;
}

bool CCafeIndexStream::RecreateAsInstanceStream(uint32_t count, IMemoryAllocator* /*allocator*/)
{
    // The bound itself is refused: with nine indices 58252 is the highest count accepted. Past
    // 65535 indices the bound is 0, so even a count of 0 fails.
    if (GetCeilOfMaxInstanceNum() <= count) {
        return false;
    }
    // Only the count changes; the index memory is neither copied nor reallocated.
    m_uiInstanceCount = count;
    return true;
}

CCafeVertexStream* CCafeVertexStream::Create(void* memory, uint32_t size, OVRA_GD_STREAM_USAGE usage,
                                             IMemoryAllocator* allocator)
{
    return pNewDeviceObject<CCafeVertexStream>(allocator, memory, size, usage, allocator);
}

void CCafeVertexStream::InterRelease()
{
    if (CCafeGraphicsDevice* device = CCafeGraphicsDevice::GetGraphicsDevice()) {
        device->DeleteVertexStream(this);
    } else {
        Destroy();
    }
}

void CCafeVertexStream::Destroy() { cafe_stream::DestroyStream(this, m_pMemory, m_bOwnsMemory, m_pAllocator); }

}  // namespace ovra
