// Binding a shader-library shader to a graphics device or context: the shader trades its
// references on its previous device and state manager for this device's.
#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"
#include "gfx/shaderlib/shader.h"

namespace ovra {

void CCafeGraphicsDevice::SetToShader(CShader* shader)
{
    if (shader == nullptr) {
        return;
    }
    CResource* manager = m_pShaderStateManager;
    CResource* oldDevice = shader->pGetDevice();
    CResource* oldManager = shader->pGetStateManager();
    // New references first, so that rebinding to the same device never lets a count reach 0.
    AddRefResource(this);
    AddRefResource(manager);
    shader->SetDeviceBinding(this, manager);
    bReleaseResource(oldDevice);
    bReleaseResource(oldManager);
}

}  // namespace ovra
