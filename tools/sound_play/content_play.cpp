// quor_sound_play's --content: the sound front end over the sample content.
#include "content_play.h"

#include "core/fs/input_stream.h"
#include "core/system/cafe_system.h"

#include <cstdio>

namespace {

// Starts the engine system in a memory block owned by the object, opens a sound device on it, and
// loads a sound bank or a stream set from content files. bStart must succeed first, because
// pInstallBank and pPrepareStream use the device without testing it. The pointers these two return
// come from objects held in members, so they must not be used after Release. A failed step leaves
// what was already made in the members, where Release picks it up.
constexpr uint32_t kSystemBytes = 64u << 20;
// The program's start-up flags: content and save volumes, Unix paths, auto mounts.
constexpr uint32_t kFsFlags = 0x70016;

// path must have room for 64 bytes, the size assumed here; it is filled even when the open fails.
bool bOpen(ovra::CSimpleFileInputStream* in, const char* pattern, uint32_t n, char* path)
{
    std::snprintf(path, 64, pattern, n);
    if (!in->Open(path, 0, ovra::OVRA_FS_PRIORITY_5, nullptr)) {
        std::fprintf(stderr, "quor_sound_play: %s: cannot open\n", path);
        return false;
    }
    return true;
}

}  // namespace

bool CContentSound::bStart()
{
    m_pSystemBlock.reset(new uint8_t[kSystemBytes + 64]);
    // The 64 spare bytes leave room to move up to a multiple of 64. An address with remainder 16
    // moves by 48; the outer remainder turns a move of 64 into 0 when the block is already
    // aligned.
    uint8_t* aligned = m_pSystemBlock.get() + (64 - reinterpret_cast<uintptr_t>(m_pSystemBlock.get()) % 64) % 64;
    const ovra::S_PD_SYS_INIT_PARAMS params(ovra::S_PD_FS_INIT_PARAMS(kFsFlags, 24, 0, 16, 0, 4));
    if (ovra::CCafeSystem::CreateSystem(aligned, kSystemBytes, &params) == nullptr) {
        std::fprintf(stderr, "quor_sound_play: the engine system failed to start\n");
        return false;
    }
    // Set only once the system exists, so Release does not try to release one that was never
    // created.
    m_bSystem = true;
    // The bank and stream paths below are relative and count on this directory.
    ovra::CCafeSystem::pGetSystem()->pGetFileSystem()->SetCurrentDirectory("/vol/content");
    const ovra::S_PD_SD_INIT_PARAMS device{nullptr, {1}, {0, 0x80000, nullptr, 1}, {0, 4, 0, nullptr, 1}};
    m_pDevice = ovra::CSoundDevice::CreateSoundDevice(0, &device, nullptr);
    if (m_pDevice == nullptr) {
        std::fprintf(stderr, "quor_sound_play: the sound device failed to start\n");
        return false;
    }
    return true;
}

CMelaSeManager* CContentSound::pInstallBank(uint32_t bank)
{
    m_pManager = m_pDevice->CreateSoundEffectManager(ovra::S_SE_INIT_PARAMS{0, 64, 1, 60, 7, 53});
    if (m_pManager == nullptr) {
        std::fprintf(stderr, "quor_sound_play: the sound-effect manager failed to start\n");
        return nullptr;
    }
    char path[64];
    ovra::CSimpleFileInputStream in;
    if (!bOpen(&in, "sound/se/se_bank_%03u.wbh", bank, path)) {
        return nullptr;
    }
    ovra::CSoundBankHeaderData* header = m_pDevice->CreateSoundBankHeaderData(&in, nullptr);
    // Closed here because the same stream object opens the bank's second file next.
    in.Close();
    if (header == nullptr || !bOpen(&in, "sound/se/se_bank_%03u.wbd", bank, path)) {
        std::fprintf(stderr, "quor_sound_play: bank %u: not a bank header file\n", bank);
        ovra::SoundRelease(header);
        return nullptr;
    }
    ovra::CSoundBankData* data = m_pDevice->CreateSoundBankData(&in, nullptr);
    in.Close();
    const bool bInstalled = data != nullptr && m_pManager->SetBankData(0, 0, header, data);
    // Both local pointers are given up whether or not the bank was installed, so neither may be
    // used below.
    ovra::SoundRelease(header);
    ovra::SoundRelease(data);
    if (!bInstalled) {
        std::fprintf(stderr, "quor_sound_play: bank %u: not a sound-effect bank\n", bank);
        return nullptr;
    }
    return m_pManager->pGetManager();
}

CMelaStrPlayer* CContentSound::pPrepareStream(uint32_t set, uint32_t stream, uint32_t* offset)
{
    char path[64];
    ovra::CSimpleFileInputStream in;
    if (!bOpen(&in, "sound/stream/streamset_%03u.g1l", set, path)) {
        return nullptr;
    }
    // The set stays in its member after this call because pGetStreamFile reads from it.
    m_pSet = m_pDevice->CreateSoundStreamset(&in, nullptr);
    in.Close();
    uint32_t size = 0;
    // *offset is meaningful only when this function returns a player. The size is required by the
    // call and not passed on.
    if (m_pSet == nullptr || !m_pSet->bGetStream(stream, offset, &size)) {
        std::fprintf(stderr, "quor_sound_play: stream set %u has no stream %u\n", set, stream);
        return nullptr;
    }
    m_pPlayer = m_pDevice->CreateSoundStreamPlayer();
    if (m_pPlayer == nullptr) {
        std::fprintf(stderr, "quor_sound_play: the stream player failed to start\n");
        return nullptr;
    }
    return m_pPlayer->pGetPlayer();
}

void CContentSound::Release()
{
    // The player, set and manager were made by the device, so they go before it.
    ovra::SoundRelease(m_pPlayer);
    ovra::SoundRelease(m_pSet);
    ovra::SoundRelease(m_pManager);
    ovra::SoundRelease(m_pDevice);
    // Cleared so that the destructor, running after an explicit Release, does not hand over the
    // old pointers again.
    m_pPlayer = nullptr;
    m_pSet = nullptr;
    m_pManager = nullptr;
    m_pDevice = nullptr;
    // The system goes after everything built on it. Its memory block is still alive here, since
    // m_pSystemBlock is freed only when the object's members are destroyed.
    if (m_bSystem) {
        ovra::bReleaseResource(ovra::CCafeSystem::pGetSystem());
        m_bSystem = false;
    }
}
