// The sound device's sound-effect manager: the library manager built in the same block, the banks
// installed through it with references kept in a grid of ports and banks.
#include "core/memory/memory_allocator_if.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"

#include <new>

namespace ovra {

namespace {

// Ties the library's sound-effect manager to the engine's reference counts: each bank the library
// accepts is mirrored by one grid cell with references on its header and data, so that the bodies
// stay in memory while the library uses them. Creation and deletion both go through the device,
// which the manager keeps alive with a reference of its own. Deletion clears the banks, then the
// library instance, then the object and its block.
constexpr uint32_t kManagerObject = (sizeof(CSoundEffectManager) + 31u) & ~31u;

}  // namespace

CSoundEffectManager::CSoundEffectManager(CSoundDevice* device) : m_pDevice(device) { SoundAddRef(device); }

CSoundEffectManager::~CSoundEffectManager() { SoundRelease(m_pDevice); }

CSoundEffectManager* CSoundDevice::CreateSoundEffectManager(const S_SE_INIT_PARAMS& params)
{
    const int32_t context = CMelaSeManager::GetContextSize(params);
    if (context < 0 || m_pDevice == nullptr) {
        return nullptr;
    }
    uint8_t* block = static_cast<uint8_t*>(
        m_pAllocator->AlignZ(kManagerObject + static_cast<uint32_t>(context), 32, MakeAllocInfo(kSoundAllocTag)));
    if (block == nullptr) {
        return nullptr;
    }
    CSoundEffectManager* manager = new (block) CSoundEffectManager(this);
    if (CMelaSeManager::CreateInstance(&manager->m_pManager, m_pDevice, params, block + kManagerObject,
                                       static_cast<uint32_t>(context))
        < 0) {
        manager->~CSoundEffectManager();
        m_pAllocator->Free(block);
        return nullptr;
    }
    manager->m_params = params;
    manager->SetRefCount(1);
    return manager;
}

void CSoundEffectManager::InterRelease() { m_pDevice->DeleteSoundEffectManager(this); }

bool CSoundEffectManager::SetBankData(uint8_t port, uint8_t bank, CSoundBankHeaderData* header, CSoundBankData* data)
{
    if (port >= kPorts || bank >= kBanks) {
        return false;
    }
    // The bodies' sizes go with them, so that the library checks the bank's tables against them.
    const MELASEBANKINFO info{header != nullptr ? header->pGetBody() : nullptr, data != nullptr ? data->pGetBody() : nullptr,
                              header != nullptr ? header->uiGetBodySize() : 0, data != nullptr ? data->uiGetBodySize() : 0};
    // The library is asked first, so that a refusal leaves the cell and the counts as they were.
    if (m_pManager->SetBankData(port, bank, info) < 0) {
        return false;
    }
    SBank& entry = m_grid[port][bank];
    // The new reference is taken before the old one goes: reinstalling a header that only this
    // cell holds would otherwise take its count from 1 to 0 and delete it just before it is stored
    // again.
    SoundAddRef(header);
    SoundRelease(entry.pHeader);
    entry.pHeader = header;
    SoundAddRef(data);
    SoundRelease(entry.pData);
    entry.pData = data;
    return true;
}

bool CSoundEffectManager::ClearBankData(uint8_t port, uint8_t bank)
{
    // The library clears the bank before the references drop, since either release may free a
    // body.
    m_pManager->ClearBankData(port, bank);
    if (port < kPorts && bank < kBanks) {
        SBank& entry = m_grid[port][bank];
        SoundRelease(entry.pHeader);
        SoundRelease(entry.pData);
        entry = SBank{};
    }
    return true;
}

void CSoundEffectManager::Term()
{
    // Both limits apply: a portCount of 80 would stop at the grid's 64 rows.
    for (uint32_t port = 0; port < m_params.portCount && port < kPorts; ++port) {
        for (uint32_t bank = 0; bank < m_params.bankCount && bank < kBanks; ++bank) {
            ClearBankData(static_cast<uint8_t>(port), static_cast<uint8_t>(bank));
        }
    }
}

void CSoundDevice::DeleteSoundEffectManager(CSoundEffectManager* manager)
{
    // Read now, because the device may be gone by the time the block is freed.
    IMemoryAllocator* allocator = m_pAllocator;
    manager->Term();
    manager->m_pManager->DeleteInstance();
    manager->~CSoundEffectManager();  // may delete this device with its last reference
    allocator->Free(manager);
}

}  // namespace ovra
