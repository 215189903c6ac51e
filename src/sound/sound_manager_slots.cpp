// The sound manager's slots: the choice of a slot for a sound, its play as a bank sound or a voice,
// its stop and its state, the 2-D and voice rotors.
#include "sound/engine/sound_device.h"
#include "sound/engine/sound_resources.h"
#include "sound/res/sndres.h"
#include "sound/sound_manager.h"

#include <cstring>

// Chooses a slot for a sound, plays it through the effect manager or the stream player, and stops
// or queries it later. PlaySE with an id takes a slot from a rotor, fills it with ReadSE and
// reaches bPlaySlot, where GetBankNums decides between a bank note and a voice stream. The play
// records the kind in m_slotIsBank and the library's handle in m_slotHandle; StopSE and
// IsSEPlaying read both to ask the right library. Effects must be on and the slot within 0-63,
// which bSlotOk checks.
E_VOICEPRIOTYPE CSoundManager::eGetVoiceType(eSE_ID id)
{
    // The unsigned subtraction folds both bounds into one test: 959 gives 0 and 964 gives 5, both
    // type 1, while 958 wraps to 4294967295 and falls to type 0.
    return static_cast<uint32_t>(id) - 959u <= 5u ? VOICEPRIO_TYPE_1 : VOICEPRIO_TYPE_0;
}

void CSoundManager::GetVoiceChannelMinMax(E_VOICEPRIOTYPE t, int32_t& first, int32_t& end)
{
    // The end is exclusive: type 1 yields 9 and 11, meaning slots 9 and 10.
    first = t == VOICEPRIO_TYPE_1 ? 9 : 7;
    end = t == VOICEPRIO_TYPE_1 ? 11 : 9;
}

int32_t CSoundManager::PlaySE(eSE_ID id, int32_t flag)
{
    // The unsigned comparison also rejects negative ids: -1 becomes 4294967295, far above the
    // count.
    if (static_cast<uint32_t>(id) >= static_cast<uint32_t>(kSeIdCount)) {
        return -1;
    }
    const bool bank = isBankSE(id);
    const E_VOICEPRIOTYPE type = eGetVoiceType(id);
    const int32_t slot = bank ? m_n2DRotor : m_nVoiceRotor[type];
    // The slot's old sound is stopped before ReadSE loads the new one into the same slot.
    if (IsSEPlaying(slot)) {
        StopSE(slot, 0);
    }
    // A failed load or play returns before the rotor moves, so the next attempt gets the same
    // slot.
    if (!ReadSE(slot, id) || !PlaySE(slot, flag, 0, 0)) {
        return -1;
    }
    if (bank) {
        m_n2DRotor = m_n2DRotor == kSlot2DEnd - 1 ? kSlot2DFirst : m_n2DRotor + 1;
    } else {
        int32_t first = 0;
        int32_t end = 0;
        GetVoiceChannelMinMax(type, first, end);
        // At most one voice per type goes on sounding: a type 0 voice started in slot 8 stops the
        // one in slot 7. This comes after the start, so a voice that fails to play does not
        // silence the other slot.
        for (int32_t other = first; other < end; ++other) {
            if (other != slot && IsSEPlaying(other)) {
                StopSE(other, 0);
            }
        }
        // For type 0 the rotor goes from 7 to 8, and from 8 back to 7 because 9 is the exclusive
        // end.
        m_nVoiceRotor[type] = slot + 1 < end ? slot + 1 : first;
    }
    return slot;
}

void CSoundManager::StopAndReleaseHandle(int32_t slot)
{
    if (m_pSEManager == nullptr || m_slotHandle[slot] == 0) {
        return;
    }
    CMelaSeManager* manager = m_pSEManager->pGetManager();
    // The stop is needed only while the sound plays, but the handle is released either way.
    // Zeroing it then marks the slot as holding nothing.
    if (IsSEPlaying(slot)) {
        manager->Stop(m_slotHandle[slot], 0, 0);
    }
    manager->ReleaseHandle(m_slotHandle[slot]);
    m_slotHandle[slot] = 0;
}

namespace {

// The fields a 2-D and a 3-D note share: the port (bank mod 7), the bank within it, the program, the
// note 60 and the volume; the rest zero.
template <class Note>
Note MakeNote(int32_t bank, int32_t index, float volume)
{
    Note note;
    // Clearing the whole record first gives a defined value to the fields not set here, including
    // the 3-D emitter that the caller partly fills.
    std::memset(&note, 0, sizeof(note));
    note.port = static_cast<uint8_t>(bank % 7);
    note.bank = static_cast<uint8_t>(bank / 7);
    note.program = static_cast<uint8_t>(index);
    note.note = 60;
    note.volume = volume;
    return note;
}

}  // namespace

bool CSoundManager::bPlayBankNote(int32_t slot, int32_t bank, int32_t index, const float* position)
{
    CMelaSeManager* manager = m_pSEManager->pGetManager();
    m_slotIsBank[slot] = 1;
    // Slot volumes are kept as 0-100 and the library is given a fraction: 75 becomes 0.75.
    const float volume = static_cast<float>(m_slotVolume[slot]) / 100.0f;
    StopAndReleaseHandle(slot);
    if (position == nullptr) {
        manager->Play(0x100000, MakeNote<MELASE2DNOTEPARAM>(bank, index, volume), &m_slotHandle[slot]);
        return true;
    }
    // A far sound stops what the slot held and starts nothing.
    if (!IsListenableRange(position[0], position[1], position[2])) {
        return false;
    }
    MELASE3DNOTEPARAM note = MakeNote<MELASE3DNOTEPARAM>(bank, index, volume);
    // Position and both distances take the same factor, so their proportions hold. With the
    // default 0.01, an x of 250 becomes 2.5 and a minimum distance of 1 becomes 0.01. The range
    // test above uses the unscaled position.
    note.emitter.position = {position[0] * m_fPositionScale, position[1] * m_fPositionScale,
                             position[2] * m_fPositionScale, 1.0f};
    note.emitter.minDistance = m_fMinDistance * m_fPositionScale;
    note.emitter.maxDistance = m_fMaxDistance * m_fPositionScale;
    manager->Play(0x100000, note, &m_slotHandle[slot]);
    return true;
}

bool CSoundManager::bPlayStreamSlot(int32_t slot)
{
    if (m_pStreamPlayer == nullptr) {
        return false;
    }
    m_slotIsBank[slot] = 0;
    ovra::CCafeSoundStreamset* set = m_slotStreamset[slot];
    if (set == nullptr) {
        return false;
    }
    const float volume = static_cast<float>(m_slotVolume[slot]) / 100.0f;
    uint32_t offset = 0;
    uint32_t size = 0;
    set->bGetStream(0, &offset, &size);
    uint32_t handle = 0;
    CMelaImsPlayer* player = m_pStreamPlayer->pGetPlayer();
    // Voice ids follow the bank sounds, so subtracting the bank count gives the row in the voice
    // table.
    const int32_t row = m_slotSE[slot] - kBankSeCount;
    const SVoiceData* voices = VoiceDataTable();
    // An id outside the table, or a missing table, counts as 2-D. The order of the tests matters:
    // voices[row] is read only once the row and the pointer are known to be good.
    const bool is2D = row < 0 || row >= kVoiceCount || voices == nullptr || voices[row].is2D != 0;
    if (is2D) {
        MELAIMS2DPLAYPARAM param;
        std::memset(&param, 0, sizeof(param));
        param.flags = 0x10000;
        param.volume = volume;
        player->Play(15, set->pGetStreamFile(), offset, param, &handle);
    } else {
        MELAIMS3DPLAYPARAM param;
        std::memset(&param, 0, sizeof(param));
        param.flags = 0x10000;
        param.volume = volume;
        player->Play(15, set->pGetStreamFile(), offset, param, &handle);
    }
    // The local handle starts at 0, so if Play hands none back the slot reads as holding nothing.
    m_slotHandle[slot] = static_cast<int32_t>(handle);
    DeviceWork();
    return true;
}

bool CSoundManager::bPlaySlot(int32_t slot, const float* position)
{
    if (!bSlotOk(slot) || m_nSystemActive == 0) {
        return false;
    }
    int32_t bank = 0;
    int32_t index = 0;
    // When GetBankNums finds no bank for the id, the slot's content is played as a voice stream.
    if (!GetBankNums(m_slotSE[slot], &bank, &index)) {
        return bPlayStreamSlot(slot);
    }
    if (m_pSEManager == nullptr) {
        return false;
    }
    // A positional play of a sound whose record says 2-D plays it without position.
    const bool placed = position != nullptr && SeDataTable[static_cast<size_t>(m_slotSE[slot])].is2D == 0;
    if (!bPlayBankNote(slot, bank, index, placed ? position : nullptr)) {
        return false;
    }
    DeviceWork();
    return true;
}

bool CSoundManager::PlaySE(int32_t slot, int32_t, unsigned, unsigned) { return bPlaySlot(slot, nullptr); }

bool CSoundManager::StopSE(int32_t slot, unsigned fade)
{
    if (!bSlotOk(slot)) {
        return false;
    }
    if (m_slotHandle[slot] == 0) {
        // Nothing held: the library issues no handle 0, so there is nothing to stop or release (the
        // ranges' stops pass over many such slots).
        return m_slotIsBank[slot] != 0 ? m_pSEManager != nullptr : m_pStreamPlayer != nullptr;
    }
    if (m_slotIsBank[slot] != 0) {
        if (m_pSEManager == nullptr) {
            return false;
        }
        // A bank sound stops at once, whatever the fade.
        CMelaSeManager* manager = m_pSEManager->pGetManager();
        manager->Stop(m_slotHandle[slot], 0, 0);
        manager->ReleaseHandle(m_slotHandle[slot]);
        m_slotHandle[slot] = 0;
        return true;
    }
    if (m_pStreamPlayer == nullptr) {
        return false;
    }
    // Unlike a bank sound, a stream takes the fade and its handle stays in the slot, so
    // IsSEPlaying can still query it after the stop.
    m_pStreamPlayer->pGetPlayer()->Stop(static_cast<uint32_t>(m_slotHandle[slot]), fade, 0);
    DeviceWork();
    return true;
}

bool CSoundManager::bStopRange(int32_t first, int32_t end, unsigned fade)
{
    for (int32_t slot = first; slot < end; ++slot) {
        // The result is ignored, so a slot that refuses to stop does not end the sweep over the
        // rest.
        StopSE(slot, fade);
    }
    return true;
}

bool CSoundManager::StopAllSE(unsigned fade) { return bStopRange(0, kSoundSlotCount, fade); }
bool CSoundManager::StopAll2DSE(unsigned fade) { return bStopRange(kSlot2DFirst, kSlot2DEnd, fade); }
bool CSoundManager::StopAllEV2DSE(unsigned fade) { return bStopRange(kSlotEv2DFirst, kSlotEv2DEnd, fade); }
// Covers slots 11-63. Voice slots 7-10 lie outside the 2-D, event and 3-D ranges; of these four
// stops only StopAllSE reaches them.
bool CSoundManager::StopAll3DSE(unsigned fade) { return bStopRange(SE_CHANNEL_3D, kSoundSlotCount, fade); }

bool CSoundManager::IsSEPlaying(int32_t slot)
{
    if (!bSlotOk(slot)) {
        return false;
    }
    uint32_t status = 0;
    if (m_slotIsBank[slot] != 0) {
        if (m_pSEManager == nullptr || m_slotHandle[slot] == 0) {
            return false;
        }
        m_pSEManager->pGetManager()->GetHandleStatus(m_slotHandle[slot], &status);
        return (status & 3u) != 0;
    }
    if (m_pStreamPlayer == nullptr) {
        return false;
    }
    // The record starts zeroed, so a query that writes nothing reads as not playing.
    MELAIMSSTATUS record{};
    m_pStreamPlayer->pGetPlayer()->GetStatus(static_cast<uint32_t>(m_slotHandle[slot]), &record, nullptr);
    return (record.status & 3u) != 0;
}

bool CSoundManager::IsSEPlaying()
{
    for (int32_t slot = 0; slot < kSoundSlotCount; ++slot) {
        if (IsSEPlaying(slot)) {
            return true;
        }
    }
    return false;
}

// The constructor fills the slots with -1 too, so this result can mean a refused slot or one that
// was never loaded.
int32_t CSoundManager::GetSE(int32_t slot) const { return bSlotOk(slot) ? m_slotSE[slot] : -1; }
