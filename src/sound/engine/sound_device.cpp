// The engine's sound device: its creation over a library device (made here or given), its deletion,
// the work step and the reference protocol of its resources.
#include "sound/engine/sound_device.h"

#include "core/memory/memory_allocator_if.h"
#include "core/system/cafe_system.h"
#include "gfx/device/cafe_graphics_device.h"

#include <new>

namespace ovra {

namespace {

// The device while it exists; set and cleared under the engine system's mutex.
CSoundDevice* g_pSoundDevice = nullptr;

// The graphics device's present with the sound device runs this work step first.
int32_t nPresentWorkStep(CSoundDevice* sound) { return sound->Present(); }

}  // namespace

void SoundAddRef(CResource* resource)
{
    if (resource != nullptr) {
        AddRefResource(resource);
    }
}

void SoundRelease(CResource* resource)
{
    if (resource != nullptr) {
        bReleaseResource(resource);
    }
}

CSoundDevice* CSoundDevice::pGetSoundDevice()
{
    return WithSystemLock([] { return g_pSoundDevice; });
}

CSoundDevice* CSoundDevice::CreateSoundDevice(int32_t id, const S_PD_SD_INIT_PARAMS* params, IMemoryAllocator* allocator)
{
    // The library device follows the object on the next 64-byte boundary.
    constexpr uint32_t kLibraryOffset = (sizeof(CSoundDevice) + 63u) & ~63u;
    CCafeSystem* system = CCafeSystem::pGetSystem();
    if (allocator == nullptr && system != nullptr) {
        allocator = system->pGetAllocator();
    }
    return WithSystemLock([&]() -> CSoundDevice* {
        if (g_pSoundDevice != nullptr) {
            g_pSoundDevice->uiIncRef();
            return g_pSoundDevice;
        }
        if (allocator == nullptr || params == nullptr) {
            return nullptr;
        }
        const int32_t context = params->device != nullptr ? 0 : CMelaDevice::GetContextSize(params->deviceInit);
        if (context < 0) {
            return nullptr;
        }
        uint8_t* block = static_cast<uint8_t*>(
            allocator->Align(static_cast<uint32_t>(context) + kLibraryOffset, 32, MakeAllocInfo(kSoundAllocTag)));
        if (block == nullptr) {
            return nullptr;
        }
        CSoundDevice* device = new (block) CSoundDevice();
        device->m_pAllocator = allocator;
        device->m_usId = static_cast<uint16_t>(id);
        if (params->device != nullptr) {
            device->m_pDevice = params->device;
        } else {
            if (CMelaDevice::CreateInstance(&device->m_pDevice, params->deviceInit, block + kLibraryOffset,
                                            static_cast<uint32_t>(context))
                < 0) {
                device->~CSoundDevice();
                allocator->Free(block);
                return nullptr;
            }
            device->m_usOwnsDevice = 1;
            device->m_deviceInit = params->deviceInit;
        }
        device->m_streamInit = params->streamInit;
        device->m_imsInit = params->imsInit;
        g_pSoundDevice = device;
        CCafeGraphicsDevice::SetSoundWorkStep(&nPresentWorkStep);
        device->SetRefCount(1);
        return device;
    });
}

void CSoundDevice::DeleteSoundDevice(CSoundDevice* device)
{
    if (device == nullptr) {
        return;
    }
    if (device->m_usOwnsDevice != 0 && device->m_pDevice != nullptr) {
        device->m_pDevice->DeleteInstance();
    }
    WithSystemLock([device] {
        if (g_pSoundDevice == device) {
            g_pSoundDevice = nullptr;
            CCafeGraphicsDevice::SetSoundWorkStep(nullptr);
        }
    });
    IMemoryAllocator* allocator = device->m_pAllocator;
    device->~CSoundDevice();
    allocator->Free(device);
}

int32_t CSoundDevice::Present() { return m_pDevice != nullptr ? m_pDevice->DoWork(0) : 0; }

}  // namespace ovra
