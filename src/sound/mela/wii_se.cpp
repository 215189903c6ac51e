// The sound-effect back end's plays: init and termination on short-lived threads, preparation within
// the voice budget with stealing by priority and age, the per-play random values and start offset,
// stops, parameter changes, pauses, status, the update pass and the voice-drop chain.
#include "sound/mela/wii_se.h"

#include "platform/kernel/os_thread.h"
#include "platform/kernel/os_time.h"
#include "sound/mela/ax_user_section.h"
#include "sound/mela/mela_device.h"
#include "sound/mela/wii_bgm.h"

#include <atomic>
#include <cmath>

namespace {

// Set at the end of InitExec's checks and cleared by TermExec or the destructor, each time only if
// it still points to the object being torn down, so ending one back end cannot unhook another that
// replaced it.
std::atomic<CWiiSe*> g_pBackEnd{nullptr};
constexpr uint32_t kThreadStackBytes = 65536;
// The stacks are shared by all CWiiSe objects, so two inits, or two terminations, must not run at
// the same time.
uint8_t g_seInitStack[kThreadStackBytes];
uint8_t g_seTermStack[kThreadStackBytes];

}  // namespace

void SeDropCallback(AXVoice* voice, void*) { MelaVoiceDropChain(voice, CWiiBgm::pcGetProgramWide()); }

CWiiSe* CWiiSe::pcGetInitialised() { return g_pBackEnd.load(); }

CWiiSe::CWiiSe(CMelaDeviceCore* device) : m_pDevice(device)
{
    // The index must be set first: ProgramObjectInitialize copies it into the sample objects and
    // compares it to decide how many of them to clear.
    for (uint32_t i = 0; i < kPrograms; ++i) {
        m_programs[i].m_uiIndex = i;
        m_programs[i].ProgramObjectInitialize();
    }
}

CWiiSe::~CWiiSe()
{
    // After an explicit Term this returns at once, because m_bInitialised is already false.
    Term();
    CWiiSe* self = this;
    g_pBackEnd.compare_exchange_strong(self, nullptr);
}

int CWiiSe::InitThreadEntry(int, void* argv)
{
    CWiiSe* se = static_cast<CWiiSe*>(argv);
    // The result travels through m_nExecResult because RunOnShortThread joins without asking for
    // the thread's return value.
    se->m_nExecResult = se->InitExec();
    return 0;
}

int CWiiSe::TermThreadEntry(int, void* argv)
{
    CWiiSe* se = static_cast<CWiiSe*>(argv);
    se->m_nExecResult = se->TermExec();
    return 0;
}

// Runs InitExec or TermExec on a new thread and blocks until it ends. The thread record is a
// local, so the join must come before the return. If the thread cannot be created, neither routine
// runs and the caller gets MELA_ERR_STATE.
int32_t CWiiSe::RunOnShortThread(bool bInit)
{
    const int32_t core = m_pDevice != nullptr ? m_pDevice->nGetProcessorCore() : 1;
    // The affinity is a one-bit mask: core 2 gives 4. No device, or a core outside 0 to 2, falls
    // back to core 1, mask 2.
    const uint32_t affinity = 1u << ((core >= 0 && core <= 2) ? core : 1);
    uint8_t* const stack = bInit ? g_seInitStack : g_seTermStack;
    plat::SThread thread{};
    // The thread is given the end of the buffer, not its start, since its stack grows downwards.
    if (!plat::bThreadCreate(&thread, bInit ? &InitThreadEntry : &TermThreadEntry, 0, this, stack + kThreadStackBytes,
                             kThreadStackBytes, CMelaDeviceCore::kThreadPriority, affinity)) {
        return MELA_ERR_STATE;
    }
    plat::ThreadResume(&thread);
    plat::bThreadJoin(&thread, nullptr);
    plat::ThreadDestroy(&thread);
    return m_nExecResult;
}

int32_t CWiiSe::Init(const MELASEMANAGERINITPARAM& param, uint8_t* workArea)
{
    // The parameters go into members before the thread starts, because InitExec receives nothing
    // but the object and reads them from there.
    m_param = param;
    m_pWorkArea = workArea;
    return RunOnShortThread(true);
}

int32_t CWiiSe::InitExec()
{
    // The two object counts are added in 64 bits, so a pair of huge values cannot wrap round to a
    // small sum and pass. On refusal the stored parameters go back to their defaults and nothing
    // else of the back end changes.
    if (m_param.portCount > kPorts || m_param.bankCount > kBanks || m_param.voiceBudget > 60
        || uint64_t{m_param.objects2D} + m_param.objects3D > m_param.voiceBudget) {
        m_param = MELASEMANAGERINITPARAM{};
        return MELA_ERR_PARAM;
    }
    CAxUserSection user;
    for (auto& port : m_banks) {
        for (SBankRecord& record : port) {
            record = SBankRecord{};
            // PlayFinish takes this route for a play that does not name a ducking route itself.
            record.route = 1;
        }
    }
    for (SPortRecord& port : m_ports) {
        port = SPortRecord{80, 0, 1.0f};
    }
    for (uint32_t i = 0; i < kPrograms; ++i) {
        m_programs[i].m_uiIndex = i;
        m_programs[i].ProgramObjectInitialize();
    }
    m_uiProgramsUsed = 0;
    m_masterVolume = CMasterVolume{};
    // Serials start at 1, while a cleared program object holds 0. The lower a start serial, the
    // older the play, which is what PriorityCheck uses to pick between equals.
    m_uiSampleSerial = 1;
    m_uiProgramSerial = 1;
    g_pBackEnd.store(this);
    m_uiVoiceBudget = m_param.voiceBudget;
    // A device mode not listed here leaves the previous sound mode in place, and the DRC switch
    // below works the same way.
    switch (AXGetDeviceMode(AX_DEVICE_TV)) {
    case AX_TV_MODE_MONO:
        m_uiSoundMode = MELA_SOUND_MODE_MONO;
        break;
    case AX_TV_MODE_STEREO:
        m_uiSoundMode = MELA_SOUND_MODE_STEREO;
        break;
    case AX_TV_MODE_6CH:
        m_uiSoundMode = MELA_SOUND_MODE_6CH;
        break;
    default:
        break;
    }
    switch (AXGetDeviceMode(AX_DEVICE_DRC)) {
    case AX_DRC_MODE_MONO:
        m_uiDrcMode = 1;
        break;
    case AX_DRC_MODE_STEREO:
        m_uiDrcMode = 2;
        break;
    case AX_DRC_MODE_SURROUND:
        m_uiDrcMode = 4;
        break;
    default:
        break;
    }
    // These are the gains SeUpdate last saw. It forces a full refresh when the device reports
    // different ones.
    m_fTvDucking = 1.0f;
    m_fDrcDucking = 1.0f;
    m_bInitialised = true;
    return MELA_OK;
}

int32_t CWiiSe::Term()
{
    if (!m_bInitialised) {
        return MELA_OK;
    }
    RunOnShortThread(false);
    return MELA_OK;
}

int32_t CWiiSe::TermExec()
{
    CAxUserSection user;
    // Voices are stopped, freed and forgotten before the program object is cleared, because
    // clearing overwrites the sample objects and with them the last pointers to the voices.
    for (CProgramObject& po : m_programs) {
        for (CSampleObject& s : po.m_samples) {
            if (s.m_pVoice != nullptr) {
                AXSetVoiceState(s.m_pVoice, AX_VOICE_STOP);
                AXFreeVoice(s.m_pVoice);
                s.m_pVoice = nullptr;
            }
        }
        po.ProgramObjectInitialize();
    }
    m_bInitialised = false;
    CWiiSe* self = this;
    g_pBackEnd.compare_exchange_strong(self, nullptr);
    return MELA_OK;
}

// Maps a random number r from 0 to 32767 evenly onto low to high, both ends included. For 10 to
// 13, r = 0 gives 10 and r = 32767 gives 10 + 131068 / 32768 = 13. A negative result comes back in
// unsigned form, so callers with signed ranges cast it back to int32_t.
uint32_t CWiiSe::uiDraw(int32_t low, int32_t high)
{
    // Held in 64 bits because r times a wide range would overflow 32.
    const int64_t r = m_rand.GetRand();
    return static_cast<uint32_t>(low + (r * (int64_t{high} - low + 1)) / 32768);
}

uint32_t CWiiSe::uiVoicesBusy() const
{
    uint32_t voices = 0;
    for (const CProgramObject& po : m_programs) {
        voices += po.m_uiActive != 0 ? po.uiVoices() : 0;
    }
    return voices;
}

// A refused play stops none of the victims its check chose, and they stay counted: a victim left
// marked would play on uncounted, and later plays would pass the instance, group and voice limits.
void CWiiSe::ReleaseStealList()
{
    for (uint32_t i = 0; i < m_uiStealCount; ++i) {
        m_steal[i]->m_uiSteal = 0;
    }
    m_uiStealCount = 0;
}

// Chooses the parts to play, checks the limits and fills a free program object, but leaves it
// inactive; PlayFinish starts it. Returns the object's index or a negative error. The caller must
// hold the AX user section until PlayFinish returns, since the steal list and the claimed object
// are both pending in between.
int32_t CWiiSe::PlayPrepare(uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object)
{
    if (port >= kPorts || bank >= kBanks || GetSampleNumber(port, bank, program) < 1) {
        return MELA_ERR_PARAM;
    }
    MELAWII::HEADERCHUNK chunk{};
    MELAWII::PROGRAMPARAMETER record{};
    GetBankProgramParameter(port, bank, program, &chunk, &record);
    MELAWII::PROGRAMPARTPARAMETER parts[MELAWII::kMaxParts];
    MELAWII::SAMPLEPARAMETER samples[MELAWII::kMaxParts];
    for (uint32_t k = 0; k < record.partCount; ++k) {
        GetProgramPartParameter(port, bank, program, static_cast<int32_t>(k), &parts[k], &samples[k]);
    }
    uint32_t chosen[MELAWII::kMaxParts];
    uint32_t needed = 0;
    // Without the random flag all parts play. With it and with groups, one group is drawn and its
    // parts play: 3 groups and a random 20000 give 60000 / 32768 = group 1. With no groups a
    // single part is drawn: 4 parts and 30000 give 120000 / 32768 = part 3.
    if ((record.flagsB & MELAWII::PROG_B_RANDOM_PARTS) == 0) {
        for (uint32_t k = 0; k < record.partCount; ++k) {
            chosen[needed++] = k;
        }
    } else if (record.randomGroups > 0) {
        const uint32_t group = static_cast<uint32_t>((uint64_t{m_rand.GetRand()} * record.randomGroups) / 32768);
        for (uint32_t k = 0; k < record.partCount; ++k) {
            if (parts[k].randomGroup == group) {
                chosen[needed++] = k;
            }
        }
    } else {
        chosen[needed++] = (m_rand.GetRand() * record.partCount) / 32768;
    }
    // PriorityCheck appends to the list, so it has to start empty.
    m_uiStealCount = 0;
    if (PriorityCheck(port, chunk, record, bank, program, needed) < 0) {
        ReleaseStealList();
        return MELA_ERR_NO_OBJECT;
    }
    CProgramObject* po = nullptr;
    // Victims are still active at this point, so their objects are not reused for this play. A
    // free object is needed even when voices are being stolen.
    for (CProgramObject& candidate : m_programs) {
        if (candidate.m_uiActive == 0) {
            po = &candidate;
            break;
        }
    }
    if (po == nullptr) {
        ReleaseStealList();
        return MELA_ERR_NO_OBJECT;
    }
    // This must come before the fields are filled: it clears what the object's previous play left,
    // going by that play's m_uiSamplesUsed.
    po->ProgramObjectInitialize();
    const CSeBank* b = pGetBank(port, bank);
    // The chosen parts are packed from sample object 0 upwards: parts 1 and 3 land in objects 0
    // and 1. That lets the later loops run from 0 to m_uiSampleCount.
    for (uint32_t j = 0; j < needed; ++j) {
        CSampleObject& s = po->m_samples[j];
        s.m_part = parts[chosen[j]];
        s.m_sample = samples[chosen[j]];
        s.m_pSampleData = b->pData;
        s.m_uiSampleDataBytes = b->uiDataBytes;
        // One looping part is enough to mark the whole play as looping.
        po->m_uiLooping |= s.m_sample.loop == 1 ? 1u : 0u;
    }
    po->m_uiPort = port;
    po->m_uiBank = bank;
    po->m_uiProgram = program;
    po->m_uiNote = note;
    po->m_uiObjectIndex = object;
    po->m_uiSampleCount = needed;
    // Tells the next ProgramObjectInitialize how many sample objects to clear, so it must cover
    // all those written above.
    po->m_uiSamplesUsed = needed;
    // Highest index used so far plus one: taking object 4 while the mark is 3 raises it to 5. It
    // is not lowered when plays end, only reset by InitExec.
    m_uiProgramsUsed = po->m_uiIndex + 1 > m_uiProgramsUsed ? po->m_uiIndex + 1 : m_uiProgramsUsed;
    po->m_uiBankPriority = chunk.bankPriority;
    po->m_nBankVolume = chunk.bankVolume;
    po->m_uiProgramPriority = record.priority;
    po->m_program = record;
    po->m_uiFiveChannel = (record.flagsA & MELAWII::PROG_A_FIVE_CH) != 0 ? 1 : 0;
    return static_cast<int32_t>(po->m_uiIndex);
}

namespace {

struct SCounts {
    uint32_t sameProgram;
    uint32_t sameGroup;
    uint32_t voices;
    uint32_t portVoices;
};

}  // namespace

// Checks in turn the instance or group limit, the port's voice limit and the total voice limit.
// Returns -1 to refuse, 0 when there is room as it is and 1 when victims were chosen. Victims are
// only marked here: PlayFinish stops them, or ReleaseStealList unmarks them if the play is
// refused.
int32_t CWiiSe::PriorityCheck(uint8_t port, const MELAWII::HEADERCHUNK& chunk, const MELAWII::PROGRAMPARAMETER& record,
                              uint8_t bank, uint8_t program, uint32_t needed)
{
    // Two ranks for the new play: s2, bank plus program priority, is compared within its port, and
    // t, which adds the port's priority, is compared across all ports.
    const uint32_t s2 = chunk.bankPriority + record.priority;
    const uint32_t t = uiPortPriority(port) + s2;
    // A marked victim is no longer a candidate, so it is neither counted again nor put on the
    // steal list twice.
    auto bCandidate = [](const CProgramObject& po) { return po.m_uiActive != 0 && po.m_uiSteal == 0; };
    auto bSameGroup = [&](const CProgramObject& po) {
        // Group 0 means no group. Group numbers are local to a bank, so the same number in another
        // bank or port does not match.
        return record.group != 0 && po.m_uiPort == port && po.m_uiBank == bank && po.m_program.group == record.group;
    };
    auto count = [&]() {
        SCounts c{};
        for (const CProgramObject& po : m_programs) {
            if (!bCandidate(po)) {
                continue;
            }
            const uint32_t v = po.uiVoices();
            c.sameProgram += po.m_uiPort == port && po.m_uiBank == bank && po.m_uiProgram == program ? 1 : 0;
            c.sameGroup += bSameGroup(po) ? 1 : 0;
            c.voices += v;
            c.portVoices += po.m_uiPort == port ? v : 0;
        }
        return c;
    };
    auto choose = [&](CProgramObject* po) {
        po->m_uiSteal = 1;
        m_steal[m_uiStealCount++] = po;
    };
    // Victims chosen one at a time, the smallest key and then the oldest, until used + needed is
    // within the limit; false when the victims cannot make room.
    auto steal = [&](uint32_t used, uint32_t limit, auto bVictim, auto key) {
        // Adds up what all permitted victims could free before marking one, so a hopeless case is
        // refused without choosing anybody. With 78 voices used, 4 needed and a limit of 80,
        // victims holding 1 and 3 voices give room 4, and 82 - 4 = 78 fits.
        uint32_t room = 0;
        for (CProgramObject& po : m_programs) {
            room += bCandidate(po) && bVictim(po) ? po.uiVoices() : 0;
        }
        if (room == 0 || uint64_t{used} + needed - room > limit) {
            return false;
        }
        uint32_t freed = 0;
        // In that example the 1-voice victim, if its key is smaller, goes first and leaves 81,
        // still over 80, so the 3-voice one follows. Each round marks its choice, which removes it
        // from the next search.
        while (uint64_t{used} + needed - freed > limit) {
            CProgramObject* best = nullptr;
            for (CProgramObject& po : m_programs) {
                if (bCandidate(po) && bVictim(po)
                    && (best == nullptr || key(po) < key(*best)
                        || (key(po) == key(*best) && po.m_uiStartSerial < best->m_uiStartSerial))) {
                    best = &po;
                }
            }
            if (best == nullptr) {
                return false;
            }
            freed += best->uiVoices();
            choose(best);
        }
        return true;
    };

    SCounts c = count();
    bool bChosen = false;
    // A limit of 0 means no limit. At the limit, hold mode 1 refuses the new play; other modes
    // give up the oldest play of the same program, whatever its priority.
    if (record.instanceLimit != 0 && c.sameProgram >= static_cast<uint32_t>(record.instanceLimit)) {
        if (record.holdMode == 1) {
            return -1;
        }
        CProgramObject* oldest = nullptr;
        for (CProgramObject& po : m_programs) {
            if (bCandidate(po) && po.m_uiPort == port && po.m_uiBank == bank && po.m_uiProgram == program
                && (oldest == nullptr || po.m_uiStartSerial < oldest->m_uiStartSerial)) {
                oldest = &po;
            }
        }
        if (oldest == nullptr) {
            return -1;
        }
        choose(oldest);
        // Looked at only when the instance limit did not already claim a victim. The limit is read
        // as unsigned 16-bit, so a stored -1 means 65535.
        bChosen = true;
    } else if (record.group != 0 && c.sameGroup >= static_cast<uint32_t>(static_cast<uint16_t>(record.groupLimit))) {
        if (record.holdMode == 1) {
            return -1;
        }
        uint32_t bound = 0xFFFFFFFFu;
        uint32_t serial = 0xFFFFFFFFu;
        CProgramObject* choice = nullptr;
        for (CProgramObject& po : m_programs) {
            if (bCandidate(po) && bSameGroup(po) && po.m_uiProgramPriority <= record.priority
                && po.m_uiProgramPriority <= bound) {
                bound = po.m_uiProgramPriority;
                if (po.m_uiStartSerial < serial) {
                    choice = &po;
                    serial = po.m_uiStartSerial;
                }
            }
        }
        // Only plays whose program priority is no higher than the new one's can be given up. If
        // there is none, including when the limit is 0 and the group is empty, the new play is
        // refused.
        if (choice == nullptr) {
            return -1;
        }
        choose(choice);
        bChosen = true;
    }
    // Counts again because the marked victim no longer counts, so its voices are already room for
    // the checks below.
    if (bChosen) {
        c = count();
    }
    const uint32_t portLimit = m_ports[port].voiceLimit;
    if (uint64_t{c.portVoices} + needed > portLimit) {
        auto sum = [](const CProgramObject& po) { return po.m_uiBankPriority + po.m_uiProgramPriority; };
        auto victim = [&](const CProgramObject& po) {
            // Only plays of the same port can give way here. A lower rank loses outright and an
            // equal one only if its own hold mode is 0: against a new play of 60, a 59 can be
            // taken, a 60 depends on its hold mode and a 61 stays.
            return po.m_uiPort == port && (sum(po) < s2 || (sum(po) == s2 && po.m_program.holdMode == 0));
        };
        if (!steal(c.portVoices, portLimit, victim, sum)) {
            return -1;
        }
    }
    // The port check may have marked more plays, and their voices must not be counted against the
    // total as well.
    if (m_uiStealCount > 0) {
        c = count();
    }
    if (uint64_t{c.voices} + needed > kMaxVoices) {
        auto total = [&](const CProgramObject& po) {
            return uiPortPriority(po.m_uiPort) + po.m_uiBankPriority + po.m_uiProgramPriority;
        };
        // Here any port's play can give way, with port priority included. A new play of 20 + 60 =
        // 80 can take one of 10 + 65 = 75, although the latter ranks higher by bank and program
        // alone.
        auto victim = [&](const CProgramObject& po) {
            return total(po) < t || (total(po) == t && po.m_program.holdMode == 0);
        };
        if (!steal(c.voices, kMaxVoices, victim, total)) {
            return -1;
        }
    }
    return m_uiStealCount > 0 ? 1 : 0;
}

// Draws the play's random values, works out where each part begins and starts the parts. A part
// that cannot start is skipped without failing the play, so the result is MELA_OK even if none
// started; SeUpdate then frees the object, as it holds no voices.
int32_t CWiiSe::ProgramObjectNoteOn(uint32_t index)
{
    CProgramObject& po = m_programs[index];
    const MELAWII::PROGRAMPARAMETER& rec = po.m_program;
    // The fixed bit wins over the drawn bit, and with neither the time is 0. A fixed time is read
    // as unsigned 16-bit, so a stored -25536 means 40000.
    auto timeOf = [&](const int16_t* range, uint32_t fixedBit, uint32_t drawnBit) -> uint32_t {
        if ((rec.flagsA & fixedBit) != 0) {
            return static_cast<uint32_t>(static_cast<uint16_t>(range[0]));
        }
        if ((rec.flagsB & drawnBit) != 0) {
            return uiDraw(range[0], range[1]);
        }
        return 0;
    };
    // Drawn times each consume a number from m_rand, so the order of these lines decides which
    // number each value gets.
    po.m_uiDuration = timeOf(rec.duration, MELAWII::PROG_A_DURATION_FIXED, MELAWII::PROG_B_DURATION_DRAWN);
    po.m_uiFadeInTime = timeOf(rec.fadeIn, MELAWII::PROG_A_FADE_IN_FIXED, MELAWII::PROG_B_FADE_IN_DRAWN);
    po.m_uiReleaseTime = timeOf(rec.release, MELAWII::PROG_A_RELEASE_FIXED, MELAWII::PROG_B_RELEASE_DRAWN);
    po.m_uiProgramCutoff = rec.cutoffRandom != 0 ? uiDraw(rec.cutoff[0], rec.cutoff[1]) : static_cast<uint32_t>(rec.cutoff[0]);
    po.m_uiDuration = timeOf(rec.duration, MELAWII::PROG_A_DURATION_FIXED, MELAWII::PROG_B_DURATION_DRAWN);
    const CSeBank* bank = pGetBank(po.m_uiPort, po.m_uiBank);
    for (uint32_t k = 0; k < po.m_uiSampleCount; ++k) {
        CSampleObject& s = po.m_samples[k];
        const MELAWII::PROGRAMPARTPARAMETER& part = s.m_part;
        if ((part.flags & MELAWII::PART_DELAY_FIXED) != 0) {
            s.m_uiStartDelay = static_cast<uint16_t>(part.delay[0]);
        } else if ((part.flags & MELAWII::PART_DELAY_DRAWN) != 0) {
            s.m_uiStartDelay = uiDraw(part.delay[0], part.delay[1]);
        } else {
            s.m_uiStartDelay = 0;
        }
        const int32_t* vol = part.volumeVariation;
        const int32_t* pitch = part.pitchVariation;
        // uiDraw returns unsigned, and the cast restores a negative variation.
        s.m_nVolumeVariation = (part.flags & MELAWII::PART_VOLUME_DRAWN) != 0 ? static_cast<int32_t>(uiDraw(vol[0], vol[1])) : 0;
        const uint32_t follow = MELAWII::PART_PITCH_DRAWN | MELAWII::PART_PITCH_FOLLOWS | MELAWII::PART_VOLUME_DRAWN;
        // With all three flags set, the pitch takes the same relative place in its range as the
        // drawn volume. A volume of -150 in -600 to 0 is at 0.75, so a pitch range of -200 to 200
        // gives -200 + 300 = 100. An empty volume range would divide by zero, so it falls through
        // to a separate pitch draw.
        if ((part.flags & follow) == follow && vol[1] != vol[0]) {
            const double place = static_cast<double>(s.m_nVolumeVariation - vol[0]) * 1000.0
                / (static_cast<double>(vol[1] - vol[0]) * 1000.0);
            s.m_nPitchVariation = pitch[0] + static_cast<int32_t>(place * (static_cast<double>(pitch[1]) - pitch[0]));
        } else if ((part.flags & MELAWII::PART_PITCH_DRAWN) != 0) {
            s.m_nPitchVariation = static_cast<int32_t>(uiDraw(pitch[0], pitch[1]));
        } else {
            s.m_nPitchVariation = 0;
        }
        // Each part gets its own copy, because the start offset below adjusts the duration by that
        // part's own delay.
        s.m_uiDuration = po.m_uiDuration;
        s.m_uiFadeInTime = po.m_uiFadeInTime;
        s.m_pProgram = &po;
        s.m_pBackEnd = this;
        const bool bPcm = s.m_sample.encoding == 1;
        // Encoding 1 carries its rate and loop data in the sample record. Other encodings read
        // them from the DSP header stored at the sample's data offset in the bank.
        const MELAWII::DSPHEADER dsp = bPcm ? MELAWII::DSPHEADER{} : bank->Dsp(s.m_sample.dataOffset);
        s.m_uiSampleRate = bPcm ? s.m_sample.rate : dsp.rate;
        s.m_uiStartPosition = 0;
        uint32_t offset = po.m_uiStartOffset;
        if (offset != 0) {
            uint32_t delay = s.m_uiStartDelay;
            // The offset, in milliseconds, first uses up the part's start delay. Offset 300 with
            // delay 100 leaves no delay and 200 ms to skip in the sound; offset 50 with delay 100
            // leaves 50 ms of delay and nothing to skip.
            if (offset >= delay) {
                offset -= delay;
                delay = 0;
            } else {
                delay -= offset;
                offset = 0;
            }
            s.m_uiStartDelay = delay;
            if (s.m_uiDuration != 0) {
                if (delay == 0 && s.m_uiDuration <= offset) {
                    continue;  // the play's offset lies beyond this part's duration
                }
                s.m_uiDuration = s.m_uiDuration + delay - offset;
            }
            // Samples of the source played in the offset's time at the part's pitch.
            const double position = offset / 1000.0 * s.m_uiSampleRate * s.fPitchRatio() * m_uiDefaultSampleRate
                / (s.m_uiSampleRate != 0 ? s.m_uiSampleRate : 1);
            uint64_t pos = static_cast<uint64_t>(position);
            const bool bLoop = bPcm ? s.m_sample.loop == 1 : dsp.loopFlag != 0;
            if (bPcm) {
                // The length is in bytes and samples are 16-bit, so 20000 bytes give a last index
                // of 9999.
                const uint32_t end = s.m_sample.dataLength / 2 - 1;
                if (pos >= end) {
                    if (!bLoop) {
                        continue;
                    }
                    const uint64_t start = s.m_sample.loopStart;
                    // Wraps the overshoot into the loop. With a loop from 1000 to 5000, position
                    // 11000 is 10000 past the start, and 10000 % 4000 = 2000 gives 3000. A sound
                    // without a loop is already over at that offset, so its part is not started.
                    pos = start + (pos - start) % (s.m_sample.loopEnd - start);
                }
            } else {
                // DSP ADPCM packs 14 samples into a frame of 16 nibbles, two of them the frame
                // header, so sample 100 becomes 7 * 16 + 2 = nibble 114. From here on pos is a
                // nibble offset from the header's current address.
                pos = (pos / 14) * 16 + pos % 14;
                const uint64_t end = dsp.endAddress;
                const uint64_t current = uint64_t{dsp.currentAddress} + pos;
                // Anything within one frame (16 nibbles) of the end address counts as past the
                // end.
                if (current + 16 >= end) {
                    if (!bLoop) {
                        continue;
                    }
                    const uint64_t start = dsp.loopStart;
                    const uint64_t from = current > start ? current - start : 0;
                    // Wraps in absolute addresses, then makes the result relative again. With
                    // current address 2, loop 1602 to 3202 and pos 4000, the distance is 2400,
                    // 2400 % 1600 = 800, and 1602 + 800 - 2 = 2400.
                    pos = start + from % (end - start) - dsp.currentAddress;
                }
            }
            s.m_uiStartPosition = static_cast<uint32_t>(pos);
        }
        if (s.SampleNoteOn() < 0) {
            continue;
        }
        s.m_uiNoteOnResult = 1;
        s.m_uiSerial = m_uiSampleSerial++;
    }
    // From here the object counts as taken, its voices count towards the limits and its serial
    // gives its age for stealing.
    po.m_uiActive = 1;
    po.m_uiStartSerial = m_uiProgramSerial++;
    return MELA_OK;
}

// Second half of a play: stores the caller's values, starts the parts and only then stops the
// victims PriorityCheck marked. The values must be in place first, since ProgramObjectNoteOn reads
// the start offset.
int32_t CWiiSe::PlayFinish(CProgramObject& po, uint32_t flags, const SSePlayValues& values)
{
    po.m_uiPlayCutoff = values.cutoff;
    po.m_uiStartOffset = values.startOffset;
    po.m_fSendFactor = values.sendFactor;
    po.m_fVolume = values.volume;
    po.m_fPitch = values.pitch;
    // 0 asks for the bank's route, and a bank route of 0 becomes 1. An explicit route other than 1
    // or 3, such as 2, also becomes 1.
    if (values.duckingRoute == 0) {
        const uint32_t route = uiGetBankRoute(po.m_uiPort, po.m_uiBank);
        po.m_uiDuckingRoute = route == 0 ? 1 : route;
    } else {
        po.m_uiDuckingRoute = values.duckingRoute == 1 || values.duckingRoute == 3 ? static_cast<uint32_t>(values.duckingRoute) : 1;
    }
    // If both flags are given, TV and DRC together wins over DRC only; with neither the output is
    // 0.
    po.m_uiOutput = (flags & MELA_SEPLAY_TV_AND_DRC) != 0 ? 1 : ((flags & MELA_SEPLAY_DRC_ONLY) != 0 ? 2 : 0);
    const int32_t result = ProgramObjectNoteOn(po.m_uiIndex);
    for (uint32_t i = 0; i < m_uiStealCount; ++i) {
        m_steal[i]->ProgramStop(0);
    }
    m_uiStealCount = 0;
    return result;
}

int32_t CWiiSe::Play2D(uint32_t flags, uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object,
                       const SSePlayValues& values)
{
    CAxUserSection user;
    const int32_t index = PlayPrepare(port, bank, program, note, object);
    if (index < 0) {
        return index;
    }
    CProgramObject& po = m_programs[index];
    // Set after PlayPrepare, which clears the object, and before PlayFinish, which starts the
    // sound. Play3D keeps the same order.
    po.m_fPan = values.pan;
    po.m_uiKind = 2;
    return PlayFinish(po, flags, values);
}

int32_t CWiiSe::Play3D(uint32_t flags, uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object,
                       const SSePlayValues& values, const SSe3DValues& v)
{
    CAxUserSection user;
    const int32_t index = PlayPrepare(port, bank, program, note, object);
    if (index < 0) {
        return index;
    }
    CProgramObject& po = m_programs[index];
    po.m_fPan = 0.0f;
    po.m_3d = v;
    po.m_uiKind = 3;
    return PlayFinish(po, flags, values);
}

// Applies the action to all matching plays, not just the first. It takes no lock, so the caller
// must hold the AX user section.
template <class F>
void CWiiSe::ForEachPlay(uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object, F action)
{
    for (CProgramObject& po : PlayedPrograms()) {
        if (po.bIs(port, bank, program, note, object)) {
            action(po);
        }
    }
}

int32_t CWiiSe::SeStop(uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object, uint32_t flags,
                       uint32_t time)
{
    CAxUserSection user;
    ForEachPlay(port, bank, program, note, object, [&](CProgramObject& po) {
        // Bit 0 asks for a stop in mode 0, and the time is then ignored. Otherwise a non-zero time
        // replaces the release time set at note-on, and 0 keeps it. It must be stored before
        // ProgramStop is called.
        if ((flags & 1) == 0 && time != 0) {
            po.m_uiReleaseTime = time;
        }
        po.ProgramStop((flags & 1) != 0 ? 0 : 1);
    });
    return MELA_OK;
}

void CWiiSe::SeStopPortAll(uint8_t port)
{
    CAxUserSection user;
    for (CProgramObject& po : m_programs) {
        if (po.m_uiActive != 0 && po.m_uiPort == port) {
            po.ProgramStop(0);
        }
    }
}

void CWiiSe::SeStopPortBankAll(uint8_t port, uint8_t bank)
{
    CAxUserSection user;
    for (CProgramObject& po : m_programs) {
        if (po.m_uiActive != 0 && po.m_uiPort == port && po.m_uiBank == bank) {
            po.ProgramStop(0);
        }
    }
}

namespace {

bool bWaiting(const CSampleObject& s) { return s.m_uiState == SE_SAMPLE_WAITING; }
bool bSoundingVoice(const CSampleObject& s)
{
    return s.m_uiState == SE_SAMPLE_PLAYING || s.m_uiState == SE_SAMPLE_FADE_IN || s.m_uiState == SE_SAMPLE_RELEASE;
}

}  // namespace

int32_t CWiiSe::SetParam2D(uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object, uint32_t bits,
                           uint32_t cutoff, float volume, float pitch, float pan, float sendFactor)
{
    CAxUserSection user;
    ForEachPlay(port, bank, program, note, object, [&](CProgramObject& po) {
        // Only the values whose bits are set replace the play's own: 0x0001 volume, 0x0002 pitch,
        // 0x0004 pan, 0x0080 cutoff and 0x0400 send factor. They are stored on the play first,
        // then the active parts are refreshed.
        po.m_fVolume = (bits & 0x0001) != 0 ? volume : po.m_fVolume;
        po.m_fPan = (bits & 0x0004) != 0 ? pan : po.m_fPan;
        po.m_fSendFactor = (bits & 0x0400) != 0 ? sendFactor : po.m_fSendFactor;
        po.m_fPitch = (bits & 0x0002) != 0 ? pitch : po.m_fPitch;
        po.m_uiPlayCutoff = (bits & 0x0080) != 0 ? cutoff : po.m_uiPlayCutoff;
        for (CSampleObject& s : po.m_samples) {
            if (!s.IsActive()) {
                continue;
            }
            // 0x0405 joins volume, pan and send factor, which all feed the level. Parts still
            // waiting skip the level and filter updates but do take a pitch change.
            if ((bits & 0x0405) != 0 && !bWaiting(s) && s.m_pVoice != nullptr) {
                AXVoiceBegin(s.m_pVoice);
                s.SampleLevelChange();
                AXVoiceEnd(s.m_pVoice);
            }
            if ((bits & 0x0002) != 0) {
                s.SamplePitchChange();
            }
            if ((bits & 0x0080) != 0 && !bWaiting(s)) {
                s.SampleFilterChange();
            }
        }
    });
    return MELA_OK;
}

int32_t CWiiSe::SetParam3D(uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object, uint32_t cutoff,
                           float volume, float pitch, float sendFactor, const SSe3DValues& v)
{
    CAxUserSection user;
    ForEachPlay(port, bank, program, note, object, [&](CProgramObject& po) {
        // There is no bit mask here: all values are replaced, so the caller must pass the current
        // ones for whatever should stay the same.
        po.m_fVolume = volume;
        po.m_fPitch = pitch;
        po.m_uiPlayCutoff = cutoff;
        po.m_fSendFactor = sendFactor;
        po.m_3d = v;
        for (CSampleObject& s : po.m_samples) {
            // Only parts that are playing, fading in or releasing are refreshed. One begin and end
            // pair encloses all three changes to the voice.
            if (bSoundingVoice(s) && s.m_pVoice != nullptr) {
                AXVoiceBegin(s.m_pVoice);
                s.SampleLevelChange();
                s.SamplePitchChange();
                s.SampleFilterChange();
                AXVoiceEnd(s.m_pVoice);
            }
        }
    });
    return MELA_OK;
}

int32_t CWiiSe::Pause(uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object)
{
    CAxUserSection user;
    // The tick is read once, so all parts of all matching plays are paused at the same moment.
    const uint32_t now = GetTickCount();
    ForEachPlay(port, bank, program, note, object, [&](CProgramObject& po) {
        po.m_uiPaused = 1;
        for (CSampleObject& s : po.m_samples) {
            s.Pause(now);
        }
    });
    return MELA_OK;
}

int32_t CWiiSe::Resume(uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object)
{
    CAxUserSection user;
    const uint32_t now = GetTickCount();
    ForEachPlay(port, bank, program, note, object, [&](CProgramObject& po) {
        po.m_uiPaused = 0;
        for (CSampleObject& s : po.m_samples) {
            s.Resume(now);
        }
    });
    return MELA_OK;
}

int32_t CWiiSe::GetStatus(uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object) const
{
    CAxUserSection user;
    for (const CProgramObject& po : PlayedPrograms()) {
        if (po.bIs(port, bank, program, note, object) && po.bHasSounding()) {
            return 1;
        }
    }
    return 0;
}

int32_t CWiiSe::GetStatusAll(uint8_t* states, uint32_t count, uint32_t) const
{
    CAxUserSection user;
    for (const CProgramObject& po : PlayedPrograms()) {
        // Only entries of objects with an active play are written, so the caller must clear the
        // array beforehand. Object indices at or beyond count are skipped.
        if (po.m_uiActive != 0 && po.m_uiObjectIndex < count) {
            states[po.m_uiObjectIndex] = po.bHasSounding() ? 1 : 0;
        }
    }
    return MELA_OK;
}

// Updates the active parts and then frees finished plays. A changed master volume or ducking gain
// forces the refresh of all of them; without a device the gains count as 1.0.
int32_t CWiiSe::SeUpdate(bool force)
{
    CAxUserSection user;
    if (m_masterVolume.MasterVolumeUpdate()) {
        force = true;
    }
    const float tv = m_pDevice != nullptr ? m_pDevice->GetDuckingGain() : 1.0f;
    const float drc = m_pDevice != nullptr ? m_pDevice->GetDuckingGain_DRC() : 1.0f;
    if (tv != m_fTvDucking || drc != m_fDrcDucking) {
        m_fTvDucking = tv;
        m_fDrcDucking = drc;
        force = true;
    }
    for (CProgramObject& po : PlayedPrograms()) {
        if (po.m_uiActive != 0) {
            for (CSampleObject& s : po.m_samples) {
                if (s.IsActive()) {
                    s.SamplePlayUpdate(force);
                }
            }
        }
        // Checked after the parts were updated, so a play whose last part ends in this pass gives
        // its object back at once.
        if (po.m_uiActive != 0 && po.uiVoices() == 0) {
            po.ProgramObjectInitialize();
        }
    }
    return MELA_OK;
}

void CWiiSe::SetMasterVolume(float volume, uint32_t time)
{
    CAxUserSection user;
    m_masterVolume.SetMasterVolume(volume, time);
}

float CWiiSe::GetMasterVolume() const
{
    CAxUserSection user;
    return m_masterVolume.m_fCurrent;
}

int32_t CWiiSe::SetSoundMode(int32_t mode)
{
    {
        // The inner block ends this section before SeUpdate enters its own.
        CAxUserSection user;
        m_uiSoundMode = static_cast<uint32_t>(mode);
    }
    return SeUpdate(true);
}

int32_t CWiiSe::SetDefaultSampleRate(uint32_t rate)
{
    m_uiDefaultSampleRate = rate;
    return MELA_OK;
}

int32_t CWiiSe::SetReverbMode(uint32_t, float level)
{
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(level >= 0.0f && level <= 1.0f)) {
        return MELA_ERR_PARAM;
    }
    CAxUserSection user;
    m_fReverbLevel = level;
    return MELA_OK;
}

// Detaches a voice from the sample object that holds it. Returns 1 if one of the plays owned the
// voice, otherwise 0.
int32_t CWiiSe::ProgramDrop(AXVoice* voice)
{
    if (voice == nullptr) {
        return 0;
    }
    CAxUserSection user;
    for (CProgramObject& po : m_programs) {
        for (CSampleObject& s : po.m_samples) {
            if (s.m_pVoice != voice) {
                continue;
            }
            // The pointer is dropped before Clear, so Clear no longer finds the lost voice on this
            // object.
            s.m_pVoice = nullptr;
            s.Clear();
            // Losing one part ends the whole play: its other active parts are stopped too. The
            // program object stays active until SeUpdate finds it without voices.
            for (CSampleObject& other : po.m_samples) {
                if (other.IsActive()) {
                    other.SampleStop(0);
                }
            }
            return 1;
        }
    }
    return 0;
}

void CProgramObject::ProgramObjectInitialize()
{
    // Only the sample objects a play used are cleared: the others are cleared ones already (unless the
    // program's index has changed since, which they carry).
    const bool bSameIndex = m_samples[kSamples - 1].m_uiProgramIndex == m_uiIndex;
    const uint32_t used = bSameIndex && m_uiSamplesUsed < kSamples ? m_uiSamplesUsed : kSamples;
    for (uint32_t k = 0; k < used; ++k) {
        m_samples[k] = CSampleObject{};
        m_samples[k].m_uiProgramIndex = m_uiIndex;
        m_samples[k].m_uiSampleIndex = k;
    }
    // Reset only after the count was used above. m_uiIndex is the one field that must survive, as
    // it names the object's place in the array.
    m_uiSamplesUsed = 0;
    m_uiActive = 0;
    m_uiPaused = 0;
    m_uiPort = m_uiBank = m_uiProgram = m_uiNote = m_uiObjectIndex = 0;
    m_uiSampleCount = 0;
    m_uiLooping = 0;
    m_uiKind = 0;
    m_uiDuration = m_uiFadeInTime = m_uiReleaseTime = 0;
    m_uiFiveChannel = 0;
    m_uiBankPriority = m_uiProgramPriority = 0;
    m_nBankVolume = 0;
    m_fVolume = m_fPitch = m_fPan = 0.0f;
    m_uiProgramCutoff = m_uiPlayCutoff = 0;
    m_3d = SSe3DValues{};
    m_fSendFactor = 0.0f;
    m_uiStartOffset = 0;
    m_uiDuckingRoute = 0;
    m_uiOutput = 0;
    m_uiStartSerial = 0;
    m_program = MELAWII::PROGRAMPARAMETER{};
    m_uiSteal = 0;
}

void CProgramObject::ProgramStop(int32_t mode)
{
    for (CSampleObject& s : m_samples) {
        if (s.IsActive()) {
            s.SampleStop(mode);
        }
    }
}

bool CProgramObject::bHasSounding() const
{
    for (const CSampleObject& s : m_samples) {
        if (s.bIsSounding()) {
            return true;
        }
    }
    return false;
}

// Counts active sample objects without looking at m_pVoice. The voice limits, stealing and the
// freeing of finished plays all rest on this number.
uint32_t CProgramObject::uiVoices() const
{
    uint32_t voices = 0;
    for (const CSampleObject& s : m_samples) {
        voices += s.IsActive() ? 1 : 0;
    }
    return voices;
}
