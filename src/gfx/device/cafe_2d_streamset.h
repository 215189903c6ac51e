// The 2-D stream set: a fixed array of 24-byte 2-D vertices in GPU-visible memory, of which one
// section at a time is opened, written at a cursor and closed, closing making the written bytes
// visible to the GPU.
#pragma once
#include <cstdint>

#include "core/system/resource.h"
#include "gfx/device/cafe_2d_types.h"
#include "gfx/resources/cafe_resource_updater.h"
#include "gfx/resources/cafe_stream.h"

namespace ovra {

class CCafeGraphicsDevice;

class CCafe2DStreamset : public CResource {
public:
    // Over memory of capacity vertices (the size is not kept); no reference yet.
    CCafe2DStreamset(void* memory, uint32_t size, OVRA_GD_PRIMITIVE_TYPE type, uint32_t capacity,
                     OVRA_GD_STREAM_USAGE usage);

    // Opens a section at vertex first: false while one is open or when first is not below the
    // capacity.
    bool BeginVertices(uint32_t first);
    // Makes the bytes from the section's start to the cursor visible to the GPU and closes it.
    void EndVertices();
    // The cursor: the next vertex to write (null while closed), and its advance over count written
    // vertices (kept inside the array).
    S_2D_VERTEX* pGetCursor() const { return m_pWrite; }
    void Advance(uint32_t count);
    bool isOpen() const { return m_pSection != nullptr; }

    S_2D_VERTEX* pGetVertices() const { return m_pVertices; }
    S_2D_VERTEX* pGetSectionStart() const { return m_pSection; }
    uint32_t uiGetCapacity() const { return m_uiCapacity; }
    OVRA_GD_PRIMITIVE_TYPE eGetPrimitiveType() const { return m_eType; }
    OVRA_GD_STREAM_USAGE eGetUsage() const { return m_eUsage; }
    CCafeResourceUpdater& GetUpdater() { return m_Updater; }

    static CCafeGraphicsDevice* GetGraphicsDevice();
    // Hands the set to the device's deletion.
    void InterRelease() override;

private:
    S_2D_VERTEX* m_pVertices;
    S_2D_VERTEX* m_pSection = nullptr;
    S_2D_VERTEX* m_pWrite = nullptr;
    uint32_t m_uiCapacity;
    OVRA_GD_PRIMITIVE_TYPE m_eType;
    OVRA_GD_STREAM_USAGE m_eUsage;
    CCafeResourceUpdater m_Updater;
};

}  // namespace ovra
