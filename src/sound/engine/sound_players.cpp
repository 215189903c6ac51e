// The sound device's players: the stream player with the device's stream buffer and the in-memory
// stream player, each built in one block with its library instance, stopped before deletion.
#include "core/memory/memory_allocator_if.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"

#include <new>

namespace ovra {

namespace {

template <class T>
constexpr uint32_t uiObjectSize()
{
    return (sizeof(T) + 31u) & ~31u;
}

}  // namespace

CSoundStreamPlayer::CSoundStreamPlayer(CSoundDevice* device) : m_pDevice(device) { SoundAddRef(device); }
CSoundStreamPlayer::~CSoundStreamPlayer() { SoundRelease(m_pDevice); }
void CSoundStreamPlayer::InterRelease() { m_pDevice->DeleteSoundStreamPlayer(this); }

CSoundInMemoryStreamPlayer::CSoundInMemoryStreamPlayer(CSoundDevice* device) : m_pDevice(device) { SoundAddRef(device); }
CSoundInMemoryStreamPlayer::~CSoundInMemoryStreamPlayer() { SoundRelease(m_pDevice); }
void CSoundInMemoryStreamPlayer::InterRelease() { m_pDevice->DeleteSoundInMemoryStreamPlayer(this); }

// The stream buffer: the first player created while the device's record names none takes one and
// writes it into the record; it is freed with that player, and the record forgets it then, so that
// the next player takes a buffer of its own.
CSoundStreamPlayer* CSoundDevice::CreateSoundStreamPlayer()
{
    const uint32_t context = static_cast<uint32_t>(CMelaStrPlayer::GetContextSize());
    const uint32_t object = uiObjectSize<CSoundStreamPlayer>();
    uint8_t* block = static_cast<uint8_t*>(m_pAllocator->Align(object + context, 32, MakeAllocInfo(kSoundAllocTag)));
    if (block == nullptr || m_pDevice == nullptr) {
        if (block != nullptr) {
            m_pAllocator->Free(block);
        }
        return nullptr;
    }
    CSoundStreamPlayer* player = new (block) CSoundStreamPlayer(this);
    if (m_streamInit.workBuffer == nullptr) {
        player->m_pOwnBuffer = m_pAllocator->Align(m_streamInit.workBufferSize, 64, MakeAllocInfo(kSoundAllocTag));
        if (player->m_pOwnBuffer == nullptr) {
            player->~CSoundStreamPlayer();
            m_pAllocator->Free(block);
            return nullptr;
        }
        m_streamInit.workBuffer = player->m_pOwnBuffer;
    }
    if (CMelaStrPlayer::CreateInstance(&player->m_pPlayer, m_pDevice, m_streamInit, block + object, context) < 0) {
        if (player->m_pOwnBuffer != nullptr) {
            m_streamInit.workBuffer = nullptr;
            m_pAllocator->Free(player->m_pOwnBuffer);
        }
        player->~CSoundStreamPlayer();
        m_pAllocator->Free(block);
        return nullptr;
    }
    player->SetRefCount(1);
    return player;
}

void CSoundDevice::DeleteSoundStreamPlayer(CSoundStreamPlayer* player)
{
    IMemoryAllocator* allocator = m_pAllocator;
    CMelaStrPlayer* library = player->m_pPlayer;
    while ((library->GetStatus() & MELA_STRSTAT_ACTIVE) != 0) {
        library->Stop(0, 0);
        if (m_pDevice->DoWork(0) < 0) {
            break;
        }
    }
    library->DeleteInstance();
    void* own = player->m_pOwnBuffer;
    if (own != nullptr && m_streamInit.workBuffer == own) {
        m_streamInit.workBuffer = nullptr;
    }
    player->~CSoundStreamPlayer();  // may delete this device with its last reference
    allocator->Free(player);
    if (own != nullptr) {
        allocator->Free(own);
    }
}

CSoundInMemoryStreamPlayer* CSoundDevice::CreateSoundInMemoryStreamPlayer(uint32_t trackCount)
{
    m_imsInit.trackCount = trackCount;
    const uint32_t context = CMelaImsPlayer::GetContextSize(m_imsInit);
    const uint32_t object = uiObjectSize<CSoundInMemoryStreamPlayer>();
    uint8_t* block = static_cast<uint8_t*>(m_pAllocator->Align(object + context, 32, MakeAllocInfo(kSoundAllocTag)));
    if (block == nullptr) {
        return nullptr;
    }
    CSoundInMemoryStreamPlayer* player = new (block) CSoundInMemoryStreamPlayer(this);
    if (m_pDevice == nullptr
        || CMelaImsPlayer::CreateInstance(&player->m_pPlayer, m_pDevice, m_imsInit, block + object, context) < 0) {
        player->~CSoundInMemoryStreamPlayer();
        m_pAllocator->Free(block);
        return nullptr;
    }
    player->SetRefCount(1);
    return player;
}

void CSoundDevice::DeleteSoundInMemoryStreamPlayer(CSoundInMemoryStreamPlayer* player)
{
    IMemoryAllocator* allocator = m_pAllocator;
    player->m_pPlayer->StopTrack(15, 0, 0);
    m_pDevice->DoWork(0);
    player->m_pPlayer->DeleteInstance();
    player->~CSoundInMemoryStreamPlayer();
    allocator->Free(player);
}

}  // namespace ovra
