// The sound manager's life: its making on the sound heap, the start of the sound device with the
// music and sound-effect objects, the per-frame update, the teardown and the audio shutdown at exit.
#include "core/file/err_log_file.h"
#include "core/lowlib/census.h"
#include "core/memory/memory_allocator_if.h"
#include "platform/ax/ax.h"
#include "platform/kernel/os_thread.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"
#include "sound/sound_call_log.h"
#include "sound/sound_manager.h"

#include <new>

// Builds the one sound manager in the caller's allocator, starts its music and effect halves and
// takes it down again. InitSNDMGR constructs the object in place, runs Create, then InitializeBGM
// and InitializeSE; an initialiser that finds no sound device makes it from two work areas the
// manager owns. UpdateSNDMGR presents the device before it lets the manager act. DiscardSNDMGR
// runs Destroy and the destructor, then frees the block. TermSNDMGR leaves the object alone: it
// quits AX on a separate thread, which WaitAudioTermThread joins.
SSoundHooks g_SoundHooks = {nullptr, nullptr, nullptr};
const SSoundHooks kDefaultSoundHooks = {nullptr, nullptr, nullptr};

namespace {

CSoundManager* m_p_sound_manager = nullptr;
// Kept outside the object because Destroy clears m_pAllocator, yet DiscardSNDMGR still has to free
// the object's own block afterwards.
ovra::IMemoryAllocator* s_pManagerAllocator = nullptr;

// The two memory areas of the device: the stream players' work buffer and the in-memory voices'.
constexpr uint32_t kDeviceArea1Bytes = 2097152;
constexpr uint32_t kDeviceArea2Bytes = 1228800;

// The audio shutdown thread.
plat::SThread s_termThread{};
bool s_bTermThread = false;
alignas(16) unsigned char s_aTermStack[64 * 1024];

// AXQuit runs on its own thread, so TermSNDMGR can return without waiting for it.
int AudioTermThread(int, void*)
{
    AXQuit();
    return 0;
}

ovra::S_MEM_ALLOC_INFO Tag() { return ovra::MakeAllocInfo(kSoundManagerAllocTag); }

}  // namespace

CSoundManager::CSoundManager()
{
    // These arrays have no initialisers in the class. A slot starts with no sound (-1), full
    // volume and the bank mark, so that with handle 0 IsSEPlaying answers false without asking a
    // library.
    for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) {
        m_slotSE[slot] = -1;
        m_slotVolume[slot] = 100;
        m_slotIsBank[slot] = 1;
    }
    for (SPreload& entry : m_preload) {
        entry = {nullptr, -1, 0};
    }
}

bool CSoundManager::Create(unsigned enable, ovra::IMemoryAllocator* alloc)
{
    // A zero enable leaves m_nEnable at 0, and both initialisers then refuse to run.
    if (enable == 0) {
        return false;
    }
    m_nEnable = static_cast<int32_t>(enable);
    m_pAllocator = alloc;
    m_nSEOn = 0;
    m_nSavedSEOn = 0;
    m_nBGMInitialised = 0;
    m_listener = MELALISTENERPARAM{};
    m_uiListenerMask = 61;
    // The table starts as the identity over 0-100, both ends included: entry 37 holds 37.
    for (int32_t i = 0; i <= 100; ++i) {
        m_volumeTable[i] = i;
    }
    return true;
}

namespace {

// Takes each device area still missing and makes the one sound device; processorCore is the
// library's first device parameter. Null when an area or the device cannot be had.
ovra::CSoundDevice* pMakeDevice(ovra::IMemoryAllocator* alloc, void** area1, void** area2, uint32_t processorCore)
{
    if (alloc == nullptr) {
        return nullptr;
    }
    if (*area1 == nullptr) {
        *area1 = alloc->Align(kDeviceArea1Bytes, 64, Tag());
    }
    if (*area2 == nullptr) {
        *area2 = alloc->Align(kDeviceArea2Bytes, 64, Tag());
    }
    // An area that was obtained stays in the caller's pointer even when the other one failed, so a
    // later attempt asks only for the missing one and Destroy can free it.
    if (*area1 == nullptr || *area2 == nullptr) {
        return nullptr;
    }
    const ovra::S_PD_SD_INIT_PARAMS params{nullptr,
                                           {processorCore},
                                           {0, kDeviceArea1Bytes, *area1, 1},
                                           {0, 4, kDeviceArea2Bytes, static_cast<uint8_t*>(*area2), 1}};
    return ovra::CSoundDevice::CreateSoundDevice(0, &params, alloc);
}

}  // namespace

bool CSoundManager::InitializeBGM(ovra::IMemoryAllocator*)
{
    if (m_nEnable == 0) {
        return false;
    }
    // The device is made only when none exists. InitSNDMGR runs this before InitializeSE, so the
    // 258 passed there takes effect only if no device came out of this step.
    if (ovra::CSoundDevice::pGetSoundDevice() == nullptr &&
        pMakeDevice(m_pAllocator, &m_pDeviceArea1, &m_pDeviceArea2, 0) == nullptr) {
        return false;
    }
    if (m_nBGMInitialised != 0) {
        return true;
    }
    // On failure the flag stays 0, so a later call tries again instead of reporting success.
    if (!m_bgm.OnInitSndStr(static_cast<unsigned>(m_nEnable), m_pAllocator)) {
        return false;
    }
    m_nBGMInitialised = 1;
    return true;
}

bool CSoundManager::InitializeSE(ovra::IMemoryAllocator*)
{
    // The rotors are reset before any check, so even a refused or repeated call sends the next
    // sounds to the first slot of their range. 7 and 9 are the starts that GetVoiceChannelMinMax
    // gives for the two voice types.
    m_n2DRotor = 0;
    m_n3DRotor = SE_CHANNEL_3D;
    m_nVoiceRotor[0] = 7;
    m_nVoiceRotor[1] = 9;
    if (m_nEnable == 0) {
        return false;
    }
    ovra::CSoundDevice* device = ovra::CSoundDevice::pGetSoundDevice();
    if (device == nullptr) {
        device = pMakeDevice(m_pAllocator, &m_pDeviceArea1, &m_pDeviceArea2, 258);
        if (device == nullptr) {
            return false;
        }
    }
    if (m_nSEOn != 0) {
        return true;
    }
    m_pSEManager = device->CreateSoundEffectManager(ovra::S_SE_INIT_PARAMS{0, 7, 1, 60, 7, 53});
    m_pStreamPlayer = device->CreateSoundInMemoryStreamPlayer(4);
    // This opens the gate in bSlotOk whether or not the two objects above were created, which is
    // why the slot methods also test m_pSEManager and m_pStreamPlayer for null.
    m_nSEOn = 1;
    m_nSavedSEOn = 1;
    for (ovra::CCafeSoundStreamset*& set : m_slotStreamset) {
        set = nullptr;
    }
    return true;
}

void CSoundManager::DeviceWork()
{
    if (ovra::CSoundDevice* device = ovra::CSoundDevice::pGetSoundDevice()) {
        device->Present();
    }
}

bool CSoundManager::TerminateSE()
{
    if (m_nSEOn == 0) {
        return true;
    }
    for (int32_t& loaded : m_bankLoaded) {
        loaded = 0;
    }
    // The stream sets go while the effect manager and the stream player still exist and m_nSEOn is
    // still set; the objects are released only after the loop.
    for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) {
        ReleaseSlotStreamset(slot);
    }
    ovra::SoundRelease(m_pSEManager);
    ovra::SoundRelease(m_pStreamPlayer);
    m_pSEManager = nullptr;
    m_pStreamPlayer = nullptr;
    m_nSEOn = 0;
    m_nSavedSEOn = 0;
    return true;
}

bool CSoundManager::TerminateBGM()
{
    if (m_nBGMInitialised != 0) {
        m_bgm.OnDestroySndStr();
        m_nBGMInitialised = 0;
    }
    return true;
}

bool CSoundManager::Destroy()
{
    // Cleared first, so neither initialiser can start anything again until Create has run. The
    // order after that is music, stream thread, effects, device, and last the memory the device
    // was given.
    m_nEnable = 0;
    bool result = true;
    if (m_nBGMInitialised != 0) {
        result = TerminateBGM();
        m_nBGMInitialised = 0;
    }
    EndStreamOpenCloseThread();  // also when the music was never set up whole
    if (m_nSEOn != 0) {
        // TerminateSE stands on the left of the && so that it runs even when ending the music has
        // failed.
        result = TerminateSE() && result;
        m_nSEOn = 0;
        m_nSavedSEOn = 0;
    }
    // The manager's own reference: the one the device was made with.
    if (m_pDeviceArea1 != nullptr || m_pDeviceArea2 != nullptr) {
        ovra::SoundRelease(ovra::CSoundDevice::pGetSoundDevice());
    }
    // The areas are freed only after the device reference has been released, because the device
    // was made on these buffers. Clearing the pointers below keeps a second Destroy from freeing
    // them twice.
    if (m_pAllocator != nullptr) {
        if (m_pDeviceArea1 != nullptr) {
            m_pAllocator->Free(m_pDeviceArea1);
        }
        if (m_pDeviceArea2 != nullptr) {
            m_pAllocator->Free(m_pDeviceArea2);
        }
    }
    m_pDeviceArea1 = nullptr;
    m_pDeviceArea2 = nullptr;
    m_pAllocator = nullptr;
    return result;
}

CSoundManager* InitSNDMGR(unsigned enable, ovra::IMemoryAllocator* alloc)
{
    LogSoundCall("InitSNDMGR", static_cast<int32_t>(enable));
    void* block = alloc != nullptr ? alloc->Alloc(sizeof(CSoundManager), Tag()) : nullptr;
    m_p_sound_manager = block != nullptr ? new (block) CSoundManager() : nullptr;
    s_pManagerAllocator = alloc;
    if (m_p_sound_manager == nullptr) {
        g_ErrLogFile.Write("InitSoundManager (m_p_sound_manager == NULL) \n");
        return nullptr;
    }
    if (!m_p_sound_manager->Create(enable, alloc)) {
        g_ErrLogFile.Write("InitSoundManager Initialize error\n");
        return nullptr;
    }
    // The results of both initialisers are dropped: a manager whose music or effects failed to
    // start is still returned, and its methods refuse through their own flags.
    m_p_sound_manager->InitializeBGM(alloc);
    m_p_sound_manager->InitializeSE(alloc);
    return m_p_sound_manager;
}

CSoundManager* pSNDMGR() { return m_p_sound_manager; }

void UpdateSNDMGR()
{
    census::Updated("CSoundManager");
    LogSoundCall("UpdateSNDMGR");
    if (ovra::CSoundDevice* device = ovra::CSoundDevice::pGetSoundDevice()) {
        device->Present();
    }
    // The update is counted even when the music is not initialised; OnPlay runs only when it is.
    if (CSoundManager* sound = m_p_sound_manager) {
        sound->CountUpdate();
        if (sound->isBGMInitialised()) {
            sound->OnPlay();
        }
        // SetReleaseVoiceStreamFlag only raises a flag; the release itself happens here, in the
        // per-frame update.
        if (sound->isReleaseVoiceStreamFlag()) {
            sound->ReleaseAllVoiceStream(0);
        }
    }
}

void TermSNDMGR(ovra::IMemoryAllocator*)
{
    LogSoundCall("TermSNDMGR");
    // An earlier shutdown thread is joined first, since the thread record and the stack are static
    // and must not be reused while it runs.
    WaitAudioTermThread();
    // The stack is passed by its end address, not its start, together with its size. If creation
    // fails the flag stays false and WaitAudioTermThread has nothing to join.
    s_bTermThread = plat::bThreadCreate(&s_termThread, &AudioTermThread, 0, nullptr, s_aTermStack + sizeof(s_aTermStack),
                                        sizeof(s_aTermStack), 16, 1u);
    if (s_bTermThread) {
        plat::ThreadResume(&s_termThread);
    }
}

void WaitAudioTermThread()
{
    if (s_bTermThread) {
        plat::bThreadJoin(&s_termThread, nullptr);
        plat::ThreadDestroy(&s_termThread);
        // Resetting the record and the flag makes a further wait return at once and lets
        // TermSNDMGR create the thread anew.
        s_termThread = plat::SThread{};
        s_bTermThread = false;
    }
}

void DiscardSNDMGR()
{
    if (CSoundManager* sound = m_p_sound_manager) {
        // The object was built with placement new, so it needs an explicit destructor call and
        // then a Free through the allocator it came from. Destroy must come before both, as it
        // uses the object's members.
        sound->Destroy();
        sound->~CSoundManager();
        if (s_pManagerAllocator != nullptr) {
            s_pManagerAllocator->Free(sound);
        }
    }
    m_p_sound_manager = nullptr;
    s_pManagerAllocator = nullptr;
}
