// The sound-effect driver: the back end's life, bank copies, plays from note records, parameter
// changes, the 3-D table refreshed at every work step, voice states and program queries.
#include "sound/mela/mela_se_driver.h"

#include "sound/mela/mela_device.h"

// Passes sound-effect requests to the back end m_se and keeps beside it what the back end is not
// asked for: copies of the bank records and a table of 3-D sounds. A 3-D play sends position and
// velocity to the device, reads back the computed gains, starts the sound and records it in the
// table. SetParam changes that record, and FlushPostCommitListener places the recorded sounds
// again and drops the ended ones. Init must succeed before Term has anything to do.
CMelaSeDriver::CMelaSeDriver(CMelaDeviceCore* device) : m_pDevice(device), m_se(device) {}

CMelaSeDriver::~CMelaSeDriver() { Term(); }

int32_t CMelaSeDriver::Init(const MELASEMANAGERINITPARAM& param, uint8_t* workArea)
{
    if (workArea == nullptr) {
        return MELA_ERR_PARAM;
    }
    for (SEntry3D& entry : m_table) {
        entry = SEntry3D{};
    }
    // The index of the last used entry, not a count: -1 means an empty table.
    m_nLastUsed3D = -1;
    const int32_t result = m_se.Init(param, workArea);
    // A failure returns before m_byInitialised is set, so Init alone does not make Term touch a
    // back end that did not start.
    if (result != MELA_OK) {
        return result;
    }
    if (m_pDevice != nullptr) {
        m_se.SetDefaultSampleRate(m_pDevice->GetDefaultSampleRate());
        m_se.SetSoundMode(static_cast<int32_t>(m_pDevice->GetSoundMode()));
    }
    // Term clears the back end's banks but not these copies, so they are blanked here for the new
    // life.
    for (auto& port : m_banks) {
        for (MELASEBANKINFO& bank : port) {
            bank = MELASEBANKINFO{};
        }
    }
    m_byInitialised = 1;
    return MELA_OK;
}

void CMelaSeDriver::Term()
{
    // Lets the destructor follow an explicit Term without ending the back end twice.
    if (m_byInitialised == 0) {
        return;
    }
    for (uint32_t port = 0; port < CWiiSe::kPorts; ++port) {
        // Sounds of the port are stopped before its banks go, so that none is left playing from a
        // bank being cleared.
        m_se.SeStopPortAll(static_cast<uint8_t>(port));
        for (uint32_t bank = 0; bank < CWiiSe::kBanks; ++bank) {
            m_se.ClearBankData(static_cast<uint8_t>(port), static_cast<uint8_t>(bank));
        }
    }
    m_se.Term();
    m_byInitialised = 0;
}

int32_t CMelaSeDriver::SetBankData(uint8_t port, uint8_t bank, const MELASEBANKINFO& info)
{
    // The check guards only the array of copies. Numbers out of range still go to the back end,
    // whose answer is the one returned.
    if (port < CWiiSe::kPorts && bank < CWiiSe::kBanks) {
        m_banks[port][bank] = info;
    }
    return m_se.SetBankData(port, bank, info);
}

int32_t CMelaSeDriver::GetBankData(uint8_t port, uint8_t bank, MELASEBANKINFO* info) const
{
    // With a port or bank out of range the caller's record is left untouched and the result is
    // still MELA_OK, so the result does not tell whether anything was written.
    if (info != nullptr && port < CWiiSe::kPorts && bank < CWiiSe::kBanks) {
        *info = m_banks[port][bank];
    }
    return MELA_OK;
}

int32_t CMelaSeDriver::ClearBankData(uint8_t port, uint8_t bank)
{
    if (port < CWiiSe::kPorts && bank < CWiiSe::kBanks) {
        m_banks[port][bank] = MELASEBANKINFO{};
    }
    return m_se.ClearBankData(port, bank);
}

int32_t CMelaSeDriver::SetMasterVolume(float volume, uint32_t time)
{
    m_se.SetMasterVolume(volume, time);
    return MELA_OK;
}

int32_t CMelaSeDriver::GetMasterVolume(float* volume) const
{
    if (volume != nullptr) {
        *volume = m_se.GetMasterVolume();
    }
    return MELA_OK;
}

int32_t CMelaSeDriver::SetPortParam(uint8_t port, const MELASEPORTPARAM& param, uint32_t mask)
{
    return m_se.SetPortParam(port, param, mask);
}

int32_t CMelaSeDriver::GetPortParam(uint8_t port, MELASEPORTPARAM* param) const { return m_se.GetPortParam(port, param); }

int32_t CMelaSeDriver::SetSoundMode(uint32_t mode)
{
    m_se.SetSoundMode(static_cast<int32_t>(mode));
    return MELA_OK;
}

float CMelaSeDriver::fSendFactor(const CMelaSeDrvNoteInfo& note) const
{
    // Without its flag the note's send factor is ignored and 1.0 leaves the send unchanged.
    return (note.flags & MELA_SEPLAY_SEND_FACTOR) != 0 ? note.sendFactor : 1.0f;
}

int32_t CMelaSeDriver::Play2D(const CMelaSeDrvNoteInfo& note)
{
    // For a 2-D play the first element of panOrPosition is the pan; the others are not read.
    const SSePlayValues values{note.cutoff,      note.startOffset,         note.duckingRoute, note.volume,
                               note.pitch,       note.panOrPosition[0],    fSendFactor(note)};
    const CMelaSeDrvProgInfo& p = note.prog;
    return m_se.Play2D(note.flags, p.port, p.bank, p.program, p.note, p.objectIndex, values);
}

int32_t CMelaSeDriver::PlayRemote(const CMelaSeDrvNoteInfo& note)
{
    const SSePlayValues values{note.cutoff, note.startOffset, note.duckingRoute, note.volume,
                               note.pitch,  note.panOrPosition[0], fSendFactor(note)};
    const CMelaSeDrvProgInfo& p = note.prog;
    return m_se.PlayRemote(note.flags, p.port, p.bank, p.program, p.note, p.objectIndex, values);
}

// Must follow PositionVelocitySet for the same listener, as in Play3D and Place, because the
// device computes from what was set there. The slope goes in through the same record that brings
// the results out. With no device all the results stay zero.
SSe3DValues CMelaSeDriver::Commit(uint32_t listener, float slope)
{
    SURROUND_INFO info{};
    info.lpfSlope = slope;
    if (m_pDevice != nullptr) {
        m_pDevice->CommitSettings(static_cast<int32_t>(listener), &info);
    }
    SSe3DValues v{};
    v.distanceGain = info.distanceGain;
    v.doppler = info.dopplerShift;
    v.gain4Sum = info.gain4Sum;
    v.lpfFactor = info.lpfFactor;
    v.panX = info.panX;
    v.panZ = info.panZ;
    for (uint32_t k = 0; k < 4; ++k) {
        v.gain4[k] = info.gain4[k];
    }
    for (uint32_t k = 0; k < 5; ++k) {
        v.gain5[k] = info.gain5[k];
    }
    return v;
}

int32_t CMelaSeDriver::Play3D(const CMelaSeDrvNoteInfo& note)
{
    const CMelaSeDrvProgInfo& p = note.prog;
    const int32_t maximum = m_se.GetMaxDistance(p.port, p.bank, p.program);
    const int32_t minimum = m_se.GetMinDistance(p.port, p.bank, p.program);
    // Both distances must be above zero; the play is refused before the device or the table is
    // touched.
    if (maximum <= 0 || minimum <= 0) {
        return MELA_ERR_PARAM;
    }
    const int32_t lpf = m_se.GetLpfDistance(p.port, p.bank, p.program);
    // Tested before the word is split: -1 has 0xFFFF in its upper half and would otherwise pass as
    // a slope of 0.
    if (lpf == -1) {
        return MELA_ERR_PARAM;
    }
    const uint32_t word = static_cast<uint32_t>(lpf);
    // The upper half must be 1 for the lower half to count, in hundredths: 0x00010096 gives 150 /
    // 100 = 1.5, while 0x00020096 gives 0.
    const float slope = (word >> 16) == 1 ? static_cast<float>(word & 0xFFFF) / 100.0f : 0.0f;
    const MELAVECTOR position{note.panOrPosition[0], note.panOrPosition[1], note.panOrPosition[2], note.panOrPosition[3]};
    const MELAVECTOR velocity{note.velocity[0], note.velocity[1], note.velocity[2], note.velocity[3]};
    if (m_pDevice != nullptr) {
        m_pDevice->PositionVelocitySet(static_cast<int32_t>(note.listener), position, velocity,
                                       static_cast<float>(maximum), static_cast<float>(minimum));
    }
    const SSe3DValues v = Commit(note.listener, slope);
    // The pan is 0 because a 3-D play gets its placing from v.
    const SSePlayValues values{note.cutoff, note.startOffset, note.duckingRoute, note.volume, note.pitch, 0.0f,
                               fSendFactor(note)};
    m_se.Play3D(note.flags, p.port, p.bank, p.program, p.note, p.objectIndex, values, v);
    // With the table full the sound is still started but gets no entry, so the post-commit pass
    // does not place it again.
    if (m_nLastUsed3D + 1 < static_cast<int32_t>(kTable3D)) {
        SEntry3D& e = m_table[++m_nLastUsed3D];
        e = SEntry3D{1,
                     p.port,
                     p.bank,
                     p.program,
                     p.note,
                     p.objectIndex,
                     {position.x, position.y, position.z},
                     {velocity.x, velocity.y, velocity.z},
                     note.volume,
                     note.pitch,
                     static_cast<float>(minimum),
                     static_cast<float>(maximum),
                     slope,
                     note.cutoff,
                     v.lpfFactor,
                     fSendFactor(note),
                     note.listener};
    }
    return MELA_OK;
}

int32_t CMelaSeDriver::Stop(const CMelaSeDrvProgInfo& p, uint32_t flags, uint32_t time)
{
    return m_se.SeStop(p.port, p.bank, p.program, p.note, p.objectIndex, flags, time);
}

// Repeats the device steps of Play3D for a sound already recorded, from the distances and slope
// kept in its entry, so the bank is not asked again.
int32_t CMelaSeDriver::Place(const SEntry3D& e, MELAVECTOR position, MELAVECTOR velocity)
{
    if (m_pDevice != nullptr) {
        m_pDevice->PositionVelocitySet(static_cast<int32_t>(e.listener), position, velocity, e.maxDistance,
                                       e.minDistance);
    }
    const SSe3DValues v = Commit(e.listener, e.lpfSlope);
    return m_se.SetParam3D(e.port, e.bank, e.program, e.note, e.objectIndex, e.cutoff, e.volume, e.pitch, e.sendFactor,
                           v);
}

int32_t CMelaSeDriver::SetParam(const CMelaSeDrvNoteInfo& note, uint32_t bits)
{
    const CMelaSeDrvProgInfo& p = note.prog;
    // With both bits set the pause comes first and the resume second.
    if ((bits & 0x0100) != 0) {
        m_se.Pause(p.port, p.bank, p.program, p.note, p.objectIndex);
    }
    if ((bits & 0x0200) != 0) {
        m_se.Resume(p.port, p.bank, p.program, p.note, p.objectIndex);
    }
    for (int32_t i = 0; i <= m_nLastUsed3D; ++i) {
        SEntry3D& e = m_table[i];
        // All five numbers must match for an entry to be this sound; the search ends at the first
        // that does.
        if (e.active == 0 || e.port != p.port || e.bank != p.bank || e.program != p.program || e.note != p.note
            || e.objectIndex != p.objectIndex) {
            continue;
        }
        // New values are written into the entry, not just passed on, because each post-commit pass
        // sends the entry's values again and would bring the old ones back. Bits 0x0009, for
        // example, replace volume and position and keep pitch, velocity, cutoff and send factor.
        e.volume = (bits & 0x0001) != 0 ? note.volume : e.volume;
        e.pitch = (bits & 0x0002) != 0 ? note.pitch : e.pitch;
        if ((bits & 0x0008) != 0) {
            for (uint32_t k = 0; k < 3; ++k) {
                e.position[k] = note.panOrPosition[k];
            }
        }
        if ((bits & 0x0010) != 0) {
            for (uint32_t k = 0; k < 3; ++k) {
                e.velocity[k] = note.velocity[k];
            }
        }
        e.cutoff = (bits & 0x0080) != 0 ? note.cutoff : e.cutoff;
        e.sendFactor = (bits & 0x0400) != 0 ? note.sendFactor : e.sendFactor;
        return Place(e, MELAVECTOR{e.position[0], e.position[1], e.position[2], 0.0f},
                     MELAVECTOR{e.velocity[0], e.velocity[1], e.velocity[2], 0.0f});
    }
    // Reached when no 3-D entry matches: the sound is handled as 2-D, and the first element of
    // panOrPosition is read as a pan.
    return m_se.SetParam2D(p.port, p.bank, p.program, p.note, p.objectIndex, bits, note.cutoff, note.volume, note.pitch,
                           note.panOrPosition[0], note.sendFactor);
}

int32_t CMelaSeDriver::FlushPreCommitListener(uint32_t) { return m_se.SeUpdate(false); }

int32_t CMelaSeDriver::FlushPostCommitListener(uint32_t)
{
    // The entries past the last one used are cleared ones (plays are added after it, and the table is
    // cleared behind what stays): only those up to it are looked at, kept and cleared.
    const uint32_t used = static_cast<uint32_t>(m_nLastUsed3D + 1);
    int32_t live = 0;
    for (uint32_t i = 0; i < used; ++i) {
        SEntry3D& e = m_table[i];
        if (e.active == 0) {
            continue;
        }
        // The status is asked before placing, so an ended sound costs no device work and its entry
        // is freed for later plays.
        if (m_se.GetStatus(e.port, e.bank, e.program, e.note, e.objectIndex) == 0) {
            e.active = 0;
            continue;
        }
        Place(e, MELAVECTOR{e.position[0], e.position[1], e.position[2], 0.0f},
              MELAVECTOR{e.velocity[0], e.velocity[1], e.velocity[2], 0.0f});
    }
    // Closes the gaps in place, keeping the order. The write index never passes the read index, so
    // no entry is overwritten before it is read: with entries 0 to 3 and 1 ended, 2 and 3 move to
    // 1 and 2, entry 3 is cleared and the last used index becomes 2.
    for (uint32_t i = 0; i < used; ++i) {
        if (m_table[i].active != 0) {
            m_table[live++] = m_table[i];
        }
    }
    for (uint32_t i = static_cast<uint32_t>(live); i < used; ++i) {
        m_table[i] = SEntry3D{};
    }
    m_nLastUsed3D = live - 1;
    return MELA_OK;
}

int32_t CMelaSeDriver::GetVoiceStat(uint8_t* states, uint32_t count, uint32_t flags) const
{
    // Clears the whole array first, so that an element the back end does not write reads as 0. The
    // caller's array must hold count bytes.
    for (uint32_t i = 0; i < count; ++i) {
        states[i] = 0;
    }
    return m_se.GetStatusAll(states, count, flags);
}

int32_t CMelaSeDriver::GetProgInfo(uint8_t port, uint8_t bank, uint8_t program, uint8_t unused,
                                   MELASEPROGINFO* info) const
{
    return m_se.GetProgInfo(port, bank, program, unused, info);
}

int32_t CMelaSeDriver::GetProgLoopInfo(uint8_t port, uint8_t bank, MELASEPROGLOOPINFO* entries, int32_t count) const
{
    if (port >= CWiiSe::kPorts || bank >= CWiiSe::kBanks) {
        return MELA_ERR_PARAM;
    }
    // Each entry names its program on the way in and gets its result on the way out. The first
    // MELA_ERR_PARAM ends the loop, leaving earlier entries filled and later ones untouched; a
    // count of 0 or less gives MELA_OK.
    for (int32_t i = 0; i < count; ++i) {
        const int32_t result = m_se.GetProgramLoopInfo(port, bank, entries[i].program);
        if (result == MELA_ERR_PARAM) {
            return MELA_ERR_PARAM;
        }
        entries[i].result = static_cast<uint8_t>(result);
    }
    return MELA_OK;
}

int32_t CMelaSeDriver::SetBankDuckingRouteDef(uint8_t port, uint8_t bank, uint8_t route)
{
    return m_se.SetBankDuckingRouteDef(port, bank, route);
}

int32_t CMelaSeDriver::GetBankDuckingRouteDef(uint8_t port, uint8_t bank, uint8_t* route) const
{
    return m_se.GetBankDuckingRouteDef(port, bank, route);
}
