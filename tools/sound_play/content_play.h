// quor_sound_play's --content: the engine system over the content volume, the sound device and its
// resources made through the engine's sound front end from the sample content's containers (a bank's
// "WBH_" and "WBD_" files by number, a "G1L_" stream set by number and a stream in it).
#pragma once
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"

#include <cstdint>
#include <memory>

class CContentSound {
public:
    CContentSound() = default;
    ~CContentSound() { Release(); }
    CContentSound(const CContentSound&) = delete;
    CContentSound& operator=(const CContentSound&) = delete;

    // The engine system and the sound device; false (with a message) on failure.
    bool bStart();
    // Bank n's two files installed on port 0, bank 0 of a new sound-effect manager; null (with a
    // message) on failure.
    CMelaSeManager* pInstallBank(uint32_t bank);
    // Stream set n read whole, a stream player made, and the stream's place in the set; null (with a
    // message) on failure.
    CMelaStrPlayer* pPrepareStream(uint32_t set, uint32_t stream, uint32_t* offset);
    CMelaStrFile* pGetStreamFile() { return m_pSet != nullptr ? m_pSet->pGetStreamFile() : nullptr; }
    CMelaDevice* pGetDevice() const { return m_pDevice != nullptr ? m_pDevice->pGetMelaDevice() : nullptr; }
    // Every resource released, the device last, then the engine system.
    void Release();

private:
    std::unique_ptr<uint8_t[]> m_pSystemBlock;
    bool m_bSystem = false;
    ovra::CSoundDevice* m_pDevice = nullptr;
    ovra::CSoundEffectManager* m_pManager = nullptr;
    ovra::CCafeSoundStreamset* m_pSet = nullptr;
    ovra::CSoundStreamPlayer* m_pPlayer = nullptr;
};
