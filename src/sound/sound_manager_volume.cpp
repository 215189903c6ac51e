// The sound manager's volumes: the volume table, each slot's volume for its next play and for the sound
// playing in it, the options' effect and voice volumes, muting, the sound-effects switch and the
// system's activity.
#include "sound/engine/sound_resources.h"
#include "sound/sound_manager.h"

// Stores a slot's volume in percent for its next play and passes it on to the sound playing there,
// through the bank manager or the stream player. The range setters, and muting through
// ApplyRangeVolume, all end in this call for each slot. Muting sends 0 but keeps the stored
// volumes, so unmuting can send them again. The setters for effects and voices and MuteSE do
// nothing while m_nSEOn is 0.
bool CSoundManager::SetSEVolume(int32_t slot, int32_t volume)
{
    if (!bSlotOk(slot)) {
        return false;
    }
    m_slotVolume[slot] = volume;
    // The library takes 0.0-1.0: a playing sound follows the volume as the next play takes it.
    float level = static_cast<float>(volume) / 100.0f;
    // A volume of 150 becomes 1.5 and is cut to 1.0, and -20 becomes 0.0; m_slotVolume keeps the
    // number as given.
    level = level < 0.0f ? 0.0f : (level > 1.0f ? 1.0f : level);
    if (m_slotIsBank[slot] != 0) {
        if (m_pSEManager == nullptr) {
            return true;
        }
        // With no handle there is no sound to change, so the call reports false, yet the volume is
        // already stored for the next play.
        if (m_slotHandle[slot] == 0) {
            return false;
        }
        m_pSEManager->pGetManager()->SetVolume(m_slotHandle[slot], level);
        return true;
    }
    if (m_pStreamPlayer == nullptr) {
        return true;
    }
    m_pStreamPlayer->pGetPlayer()->SetVolume(static_cast<uint32_t>(m_slotHandle[slot]), level, 0);
    return true;
}

int32_t CSoundManager::GetSEVolume(int32_t slot) const { return bSlotOk(slot) ? m_slotVolume[slot] : 0; }

bool CSoundManager::bSetRangeVolume(int32_t first, int32_t end, int32_t volume)
{
    for (int32_t slot = first; slot < end; ++slot) {
        SetSEVolume(slot, volume);
    }
    return true;
}

// Covers the 2D, event 2D and 3D slots; the voice slots have their own setter, so the two options
// stay independent.
bool CSoundManager::SetSEVolume(int32_t volume)
{
    if (m_nSEOn == 0) {
        return false;
    }
    bSetRangeVolume(kSlot2DFirst, kSlot2DEnd, volume);
    bSetRangeVolume(kSlotEv2DFirst, kSlotEv2DEnd, volume);
    bSetRangeVolume(SE_CHANNEL_3D, kSoundSlotCount, volume);
    return true;
}

bool CSoundManager::SetVoiceSEVolume(int32_t volume)
{
    if (m_nSEOn == 0) {
        return false;
    }
    return bSetRangeVolume(kSlotVoiceFirst, kSlotVoiceEnd, volume);
}

// SetSEVolume overwrites the stored volume, so it is saved and put back. A slot at 80 is muted
// with 0 but still holds 80, which a later call with mute false sends.
void CSoundManager::ApplyRangeVolume(int32_t first, int32_t end, bool mute)
{
    for (int32_t slot = first; slot < end; ++slot) {
        const int32_t stored = m_slotVolume[slot];
        SetSEVolume(slot, mute ? 0 : stored);
        m_slotVolume[slot] = stored;
    }
}

bool CSoundManager::MuteSE(int32_t mute)
{
    if (m_nSEOn == 0) {
        return false;
    }
    ApplyRangeVolume(kSlot2DFirst, kSlot2DEnd, mute != 0);
    ApplyRangeVolume(kSlotEv2DFirst, kSlotEv2DEnd, mute != 0);
    ApplyRangeVolume(SE_CHANNEL_3D, kSoundSlotCount, mute != 0);
    ApplyRangeVolume(kSlotVoiceFirst, kSlotVoiceEnd, mute != 0);
    return true;
}

void CSoundManager::SystemActivate(int32_t active)
{
    // Compares on and off, not the numbers: going from 1 to 2 is no change.
    if ((active != 0) == (m_nSystemActive != 0)) {
        return;
    }
    m_nSystemActive = active;
    SetBGMVolume(active != 0 ? m_nBGMVolume : 0, 0);
    MuteSE(active == 0 ? 1 : 0);
}

void CSoundManager::SetSEEnable(int32_t enable)
{
    if (enable == 0) {
        m_nSavedSEOn = m_nSEOn;
        // The switch's value is saved before it is cleared, so effects that were already off stay
        // off when enabled again.
        m_nSEOn = 0;
    } else if (m_nSavedSEOn != 0) {
        m_nSEOn = enable;
    }
}

// A value above 100 leaves volume untouched and still returns true, so the caller should set
// volume beforehand.
bool CSoundManager::CalcVolumeFromValue(int32_t& volume, unsigned value) const
{
    if (value <= 100) {
        volume = m_volumeTable[value];
    }
    return true;
}

// Searches the table backwards from volume to value. If several values share a volume the lowest
// is returned; with no exact match value is left alone.
bool CSoundManager::CalcValueFromVolume(unsigned& value, int32_t volume) const
{
    for (unsigned i = 0; i <= 100; ++i) {
        if (m_volumeTable[i] == volume) {
            value = i;
            return true;
        }
    }
    return false;
}
