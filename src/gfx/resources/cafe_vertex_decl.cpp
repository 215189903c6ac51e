// Vertex declarations: element copies and reference counts under the device's lock.
#include "gfx/resources/cafe_vertex_decl.h"

#include <cstring>

#include "gfx/device/cafe_graphics_device.h"
#include "gfx/resources/cafe_shader_object_alloc.h"

namespace ovra {

namespace cafe_vertex_decl {

// Runs change under the device's lock (unlocked when there is no device) and answers its result.
template <typename F>
uint32_t uiUnderDeviceLock(F change)
{
    CCafeGraphicsDevice* device = CCafeGraphicsDevice::GetGraphicsDevice();
    plat::SMutex* lock = device != nullptr ? device->pGetLock() : nullptr;
    // The same local pointer decides both locking and unlocking, so the two stay paired even if
    // the device changes while change runs.
    if (lock != nullptr) {
        plat::MutexLock(lock);
    }
    // The result is taken while the lock is held, so it belongs to this caller's change and not to
    // a later one.
    const uint32_t result = change();
    if (lock != nullptr) {
        plat::MutexUnlock(lock);
    }
    return result;
}

}  // namespace cafe_vertex_decl

CCafeVertexDeclaration::CCafeVertexDeclaration(const S_GD_VERTEX_ELEMENT* elements, uint32_t count,
                                               IMemoryAllocator* allocator)
    : m_uiCount(elements != nullptr ? (count < kMaxVertexElements ? count : kMaxVertexElements) : 0),
      m_pAllocator(allocator)
{
    // An empty declaration skips the copy, since memcpy must not be given a null source even for
    // zero bytes.
    if (m_uiCount != 0) {
        std::memcpy(m_aElements, elements, m_uiCount * sizeof(S_GD_VERTEX_ELEMENT));
    }
}

CCafeVertexDeclaration* CCafeVertexDeclaration::Create(const S_GD_VERTEX_ELEMENT* elements, uint32_t count,
                                                       IMemoryAllocator* allocator)
{
    // Too many elements are refused here, so the constructor's clamp never cuts a declaration made
    // this way: 17 elements give null, not 16. A null array with count 0 passes and makes an empty
    // declaration.
    if ((elements == nullptr && count != 0) || count > kMaxVertexElements) {
        return nullptr;
    }
    // The allocator is given twice: once to supply the block, once to be stored so that Destroy
    // returns the block to the same place.
    return pNewDeviceObject<CCafeVertexDeclaration>(allocator, elements, count, allocator);
}

void CCafeVertexDeclaration::InterRelease()
{
    if (CCafeGraphicsDevice* device = CCafeGraphicsDevice::GetGraphicsDevice()) {
        device->DeleteVertexDeclaration(this);
    } else {
        Destroy();
    }
}

void CCafeVertexDeclaration::Destroy() { DeleteDeviceObject(this, m_pAllocator); }

uint32_t CCafeVertexDeclaration::GetDeclaration(S_GD_VERTEX_ELEMENT* out) const
{
    if (out == nullptr) {
        return 0;
    }
    // No size is passed in, so out must have room for uiGetCount() elements; kMaxVertexElements is
    // enough for any declaration.
    std::memcpy(out, m_aElements, m_uiCount * sizeof(S_GD_VERTEX_ELEMENT));
    return m_uiCount;
}

uint32_t CCafeVertexDeclaration::AddRef()
{
    return cafe_vertex_decl::uiUnderDeviceLock([this] { return uiIncRef(); });
}

uint32_t CCafeVertexDeclaration::Release()
{
    bool last = false;
    // The decrement and the read of the count share one hold of the lock; otherwise another thread
    // could change the count between them.
    const uint32_t count = cafe_vertex_decl::uiUnderDeviceLock([this, &last] {
        last = bDecRef();
        return uiGetRefCount();
    });
    if (last) {
        // The object may be gone after this call, which is why the answer was copied into a local
        // first.
        InterRelease();
    }
    return count;
}

void CCafeVertexProcessor::InterRelease()
{
    if (CCafeGraphicsDevice* device = CCafeGraphicsDevice::GetGraphicsDevice()) {
        device->DeleteVertexProcessor(this);
    } else {
        Destroy();
    }
}

void CCafeVertexProcessor::Destroy() { DeleteDeviceObject(this, m_pAllocator); }

}  // namespace ovra
