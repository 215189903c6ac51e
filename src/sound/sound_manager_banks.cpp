// The sound manager's banks: each bank's header and data files read into one work buffer and handed to
// the sound-effect manager, all seven at start-up behind the loading screen or one on first use.
#include "core/fs/input_stream.h"
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"
#include "sound/res/sndres.h"
#include "sound/sound_file_read.h"
#include "sound/sound_call_log.h"
#include "sound/sound_manager.h"

#include <cstdio>

bool CSoundManager::isBankSE(eSE_ID id) { return static_cast<uint32_t>(id) < static_cast<uint32_t>(kBankSeCount); }

void CSoundManager::UpdateLoadingTemp()
{
    // m_bLoading is set only while LoadAllSE runs, so a bank read on first use does not pump the
    // loading screen.
    if (m_bLoading && g_SoundHooks.pfnPumpLoading != nullptr) {
        g_SoundHooks.pfnPumpLoading();
    }
}

bool CSoundManager::ReadBank(BANK b)
{
    if (b < 0 || b >= kSoundBankCount) {
        return false;
    }
    // Without a sound-effect manager the answer is true though nothing is read; the bank stays
    // unmarked, so a later call can still load it.
    if (m_bankLoaded[b] != 0 || m_pSEManager == nullptr) {
        return true;
    }
    ovra::CSoundDevice* device = ovra::CSoundDevice::pGetSoundDevice();
    if (device == nullptr) {
        return false;
    }
    char name[260];
    std::snprintf(name, sizeof(name), "%s.hdw", SoundBankTable[b].name);
    uint32_t capacity = 0;
    // One buffer serves both files: the .bdw bytes overwrite the .hdw ones, and it is given back
    // before SetBankData. Neither created object may therefore point into it. Each exit from here
    // on must give it back.
    char* buffer = pTakeSoundWorkBuffer(&capacity);
    if (buffer == nullptr) {
        return false;
    }
    // A file that does not open or does not fit fails the bank: no stale or partial bytes go on.
    uint32_t size = 0;
    ovra::CSoundBankHeaderData* header = nullptr;
    if (bReadSoundFile(name, buffer, capacity, &size)) {
        ovra::CByteArrayInputStream in;
        in.Open(buffer, 0, size);
        header = device->CreateSoundBankHeaderData(&in, nullptr);
        in.Close();
    }
    if (header == nullptr) {
        GiveSoundWorkBuffer(buffer);
        return false;
    }
    UpdateLoadingTemp();
    std::snprintf(name, sizeof(name), "%s.bdw", SoundBankTable[b].name);
    size = 0;
    ovra::CSoundBankData* data = nullptr;
    if (bReadSoundFile(name, buffer, capacity, &size)) {
        ovra::CByteArrayInputStream in;
        in.Open(buffer, 0, size);
        data = device->CreateSoundBankData(&in, nullptr);
        in.Close();
    }
    if (data == nullptr) {
        // The header was already created, so this exit has to release it as well as the buffer.
        ovra::SoundRelease(header);
        GiveSoundWorkBuffer(buffer);
        return false;
    }
    UpdateLoadingTemp();
    GiveSoundWorkBuffer(buffer);
    // The bank number is split by sevens: bank 3 gives 3 and 0, and a bank 7 would give 0 and 1.
    m_pSEManager->SetBankData(static_cast<uint8_t>(b % 7), static_cast<uint8_t>(b / 7), header, data);
    m_bankLoaded[b] = 1;
    // Drops this call's own references; from here the bank lives on through what SetBankData kept.
    ovra::SoundRelease(header);
    ovra::SoundRelease(data);
    return true;
}

bool CSoundManager::LoadAllSE()
{
    LogSoundCall("CSoundManager::LoadAllSE");
    m_bLoading = true;
    for (BANK b = 0; b < kSoundBankCount; ++b) {
        // The first failure ends the loop. Banks read before it stay marked, so another LoadAllSE
        // skips them and tries the failed one again.
        if (!ReadBank(b)) {
            m_bLoading = false;
            return false;
        }
        UpdateLoadingTemp();
    }
    m_bLoading = false;
    return true;
}

void CSoundManager::ReleaseBank(BANK b)
{
    if (m_pSEManager != nullptr) {
        m_pSEManager->ClearBankData(0, static_cast<uint8_t>(b));
    }
}

bool CSoundManager::GetBankNums(int32_t id, int32_t* bank, int32_t* index)
{
    if (!isBankSE(static_cast<eSE_ID>(id))) {
        *bank = 0;
        *index = 0;
        return false;
    }
    const SSeData& record = SeDataTable[static_cast<size_t>(id)];
    if (m_bankLoaded[record.bank] == 0) {
        // The answer is not looked at: true from GetBankNums says only that id is a bank sound.
        // After a failed read the mark stays 0, so the next call tries again.
        ReadBank(record.bank);
    }
    *bank = record.bank;
    *index = record.indexInBank;
    return true;
}
