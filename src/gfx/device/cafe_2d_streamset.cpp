// The 2-D stream set: opening a section at a vertex, the write cursor, and closing a section with
// the processor-cache invalidation over exactly the bytes written.
#include "gfx/device/cafe_2d_streamset.h"

#include "gfx/device/cafe_graphics_device.h"
#include "platform/gx2/gx2_calls.h"

namespace ovra {

// Hands out a caller-owned vertex array one section at a time, in the order BeginVertices, writes
// at the cursor with Advance, then EndVertices. The section start and the cursor are both set
// while a section is open and both null while it is closed. The class knows only the capacity of
// the whole array, so keeping within one ring section is up to the caller.
CCafe2DStreamset::CCafe2DStreamset(void* memory, uint32_t /*size*/, OVRA_GD_PRIMITIVE_TYPE type, uint32_t capacity,
                                   OVRA_GD_STREAM_USAGE usage)
    : m_pVertices(static_cast<S_2D_VERTEX*>(memory)), m_uiCapacity(capacity), m_eType(type), m_eUsage(usage)
{
}

bool CCafe2DStreamset::BeginVertices(uint32_t first)
{
    // Refusing a second opening keeps the start of the current section, which EndVertices needs to
    // cover all the bytes written.
    if (m_pSection != nullptr || first >= m_uiCapacity || m_pVertices == nullptr) {
        return false;
    }
    m_pSection = m_pVertices + first;
    m_pWrite = m_pSection;
    return true;
}

void CCafe2DStreamset::Advance(uint32_t count)
{
    if (m_pWrite == nullptr) {
        return;
    }
    // The limit is the end of the array, not of the section. With a capacity of 18000 and the
    // cursor at 17990, advancing by 20 stops at 18000.
    const uint32_t left = static_cast<uint32_t>(m_pVertices + m_uiCapacity - m_pWrite);
    m_pWrite += count < left ? count : left;
}

void CCafe2DStreamset::EndVertices()
{
    if (m_pSection == nullptr) {
        return;
    }
    // The size follows the cursor, so vertices written without a matching Advance are not covered.
    // Six vertices give 144 bytes.
    const auto bytes = static_cast<uint32_t>(reinterpret_cast<const uint8_t*>(m_pWrite) -
                                             reinterpret_cast<const uint8_t*>(m_pSection));
    GX2Invalidate(GX2_INVALIDATE_MODE_CPU, m_pSection, bytes);
    m_pSection = nullptr;
    m_pWrite = nullptr;
}

CCafeGraphicsDevice* CCafe2DStreamset::GetGraphicsDevice() { return CCafeGraphicsDevice::GetGraphicsDevice(); }

void CCafe2DStreamset::InterRelease()
{
    // Deletion goes through the device because its allocator owns both memory blocks; the set no
    // longer exists once the call returns.
    if (CCafeGraphicsDevice* device = GetGraphicsDevice()) {
        device->Delete2DStreamset(this);
    }
}

}  // namespace ovra
