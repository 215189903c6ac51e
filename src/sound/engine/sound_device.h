// The engine's sound device: the one device of the program and the factory of every sound resource
// (the sound-effect manager, bank headers and data, stream players, the in-memory stream player and
// stream sets), each an engine resource with a reference count, built with its library instance in one
// block from the device's allocator and deleted through its owner when the last reference goes.
#pragma once
#include "core/system/resource.h"
#include "sound/mela/mela_device.h"
#include "sound/mela/mela_ims_types.h"
#include "sound/mela/mela_se_types.h"
#include "sound/mela/mela_str_types.h"

#include <cstdint>

namespace ovra {

class IMemoryAllocator;
class IInputStream;
class CSoundEffectManager;
class CSoundBankHeaderData;
class CSoundBankData;
class CSoundStreamPlayer;
class CSoundInMemoryStreamPlayer;
class CCafeSoundStreamset;

// The allocation category of the front end's blocks.
constexpr uint16_t kSoundAllocTag = 15;

struct S_PD_SD_INIT_PARAMS {
    CMelaDevice* device;  // an existing library device, or null to create one
    MELADEVICEINITPARAM deviceInit;
    MELASTRPLAYERINITPARAM streamInit;
    MELAIMSPLAYERINITPARAM imsInit;
};

using S_SE_INIT_PARAMS = MELASEMANAGERINITPARAM;

class CSoundDevice : public CResource {
public:
    // The one device: created on the first call (null allocator: the engine system's), later calls
    // give it with one more reference and ignore their arguments. Null on failure.
    static CSoundDevice* CreateSoundDevice(int32_t id, const S_PD_SD_INIT_PARAMS* params, IMemoryAllocator* allocator);
    static void DeleteSoundDevice(CSoundDevice* device);
    // The device while it exists.
    static CSoundDevice* pGetSoundDevice();

    CSoundEffectManager* CreateSoundEffectManager(const S_SE_INIT_PARAMS& params);
    CSoundBankHeaderData* CreateSoundBankHeaderData(IInputStream* stream, IMemoryAllocator* allocator);
    CSoundBankData* CreateSoundBankData(IInputStream* stream, IMemoryAllocator* allocator);
    CSoundStreamPlayer* CreateSoundStreamPlayer();
    CSoundInMemoryStreamPlayer* CreateSoundInMemoryStreamPlayer(uint32_t trackCount);
    // Stream sets: over a named file, over data in memory, over an engine file handle, or the whole
    // container read from the stream.
    CCafeSoundStreamset* CreateSoundStreamset(IInputStream* stream, const char* path, void* unused,
                                              IMemoryAllocator* allocator);
    CCafeSoundStreamset* CreateSoundStreamset(IInputStream* stream, const void* data, uint32_t size,
                                              IMemoryAllocator* allocator);
    CCafeSoundStreamset* CreateSoundStreamset(IInputStream* stream, uint64_t handle, IMemoryAllocator* allocator);
    CCafeSoundStreamset* CreateSoundStreamset(IInputStream* stream, IMemoryAllocator* allocator);

    void DeleteSoundEffectManager(CSoundEffectManager* manager);
    void DeleteSoundBankHeaderData(CSoundBankHeaderData* header);
    void DeleteSoundBankData(CSoundBankData* data);
    void DeleteSoundStreamPlayer(CSoundStreamPlayer* player);
    void DeleteSoundInMemoryStreamPlayer(CSoundInMemoryStreamPlayer* player);
    void DeleteSoundStreamset(CCafeSoundStreamset* streamset);

    // One library work step; 0 without a library device.
    int32_t Present();

    void InterRelease() override { DeleteSoundDevice(this); }

    CMelaDevice* pGetMelaDevice() const { return m_pDevice; }
    IMemoryAllocator* pGetAllocator() const { return m_pAllocator; }
    uint16_t usGetId() const { return m_usId; }
    bool bOwnsDevice() const { return m_usOwnsDevice != 0; }
    const MELASTRPLAYERINITPARAM& GetStreamInit() const { return m_streamInit; }
    // The shared stream-buffer slot: the buffer the next stream player plays from (null: that player
    // allocates one of its own and leaves it here).
    void* pGetStreamBufferSlot() const { return m_streamInit.workBuffer; }
    void SetStreamBufferSlot(void* buffer) { m_streamInit.workBuffer = buffer; }
    const MELAIMSPLAYERINITPARAM& GetImsInit() const { return m_imsInit; }
    // The processor-core setting the device was made with (0, 1 or 2).
    uint32_t uiGetProcessorCore() const { return m_deviceInit.processorCore; }

private:
    CSoundDevice() = default;
    ~CSoundDevice() override = default;
    CCafeSoundStreamset* pCreateStreamset(IInputStream* stream, const char* path, const void* data, uint32_t size,
                                          uint64_t handle, IMemoryAllocator* allocator);

    IMemoryAllocator* m_pAllocator = nullptr;
    CMelaDevice* m_pDevice = nullptr;
    uint16_t m_usId = 0;
    uint16_t m_usOwnsDevice = 0;
    MELASTRPLAYERINITPARAM m_streamInit{};
    MELAIMSPLAYERINITPARAM m_imsInit{};
    MELADEVICEINITPARAM m_deviceInit{};
};

// The reference protocol of the sound resources: a count changed under the engine system's mutex, the
// resource released through its owner when the count goes from 1 to 0. Null is ignored.
void SoundAddRef(CResource* resource);
void SoundRelease(CResource* resource);

}  // namespace ovra
