// The stream player's driver: the back end's start-up and shut-down and the requests handed on.
#include "sound/mela/mela_str_driver.h"

#include "sound/mela/mela_device.h"
#include "sound/mela/mela_str_file.h"
#include "sound/mela/mela_types.h"

// Guards the streamed-music back end with an initialised flag and feeds it the player's requests.
// Init checks the parameters, starts the back end and raises the flag; until then sending, locking
// and the status query answer MELA_ERR_NOT_INIT. SendRequest consumes the caller's request record
// in place, so the record comes back empty and ready to be filled again. The device pointer may be
// null, which only skips the device's sample rate and sound mode.
CMelaStrDriver::CMelaStrDriver(CMelaDeviceCore* device) : m_pDevice(device), m_backEnd(device) {}

int32_t CMelaStrDriver::Init(const MELASTRPLAYERINITPARAM& param, uint8_t*)
{
    // Refuses bad input before the back end is touched, so there is nothing to undo. The buffer
    // needs at least 0x18000 (98304) bytes, and the ducking route has to be 1 or 3; a route of 2
    // is refused.
    if (param.workBuffer == nullptr || param.workBufferSize < kMinWorkBuffer
        || (param.defaultDuckingRoute != 1 && param.defaultDuckingRoute != 3)) {
        return MELA_ERR_PARAM;
    }
    const int32_t result = m_backEnd.BgmInit(param);
    if (result < 0) {
        return result;
    }
    if (m_pDevice != nullptr) {
        m_backEnd.BgmSetDefaultSampleRate(m_pDevice->GetDefaultSampleRate());
        m_backEnd.BgmSetSoundMode(static_cast<int32_t>(m_pDevice->GetSoundMode()));
    }
    // Raised last: when BgmInit fails the flag stays as it was, and a Term after a failed first
    // Init does not reach BgmTerm.
    m_bInitialised = 1;
    return MELA_OK;
}

int32_t CMelaStrDriver::Term()
{
    if (m_bInitialised != 0) {
        m_backEnd.BgmTerm();
    }
    m_bInitialised = 0;
    return MELA_OK;
}

int32_t CMelaStrDriver::SyncRequest(uint8_t)
{
    return m_bInitialised != 0 ? MELA_OK : MELA_ERR_NOT_INIT;
}

int32_t CMelaStrDriver::SendRequest(SMelaStrPlayerReq* req, uint8_t sync)
{
    if (m_bInitialised == 0) {
        return MELA_ERR_NOT_INIT;
    }
    // Runs before the check for an empty request, so the back end advances on every call, even
    // with a null request.
    m_backEnd.BgmUpdate();
    if (req == nullptr || req->flags == 0) {
        return MELA_OK;
    }
    const int32_t synced = SyncRequest(sync);
    if (synced != MELA_OK) {
        return synced;
    }
    // Each flag in its turn; a queued request is a copy with the flags still set at that moment.
    struct SStep {
        uint32_t flag;
        void (*serve)(CWiiBgm&, SMelaStrPlayerReq&);
    };
    // Table order is serving order: play comes before volume and pitch. The lambdas capture
    // nothing, which lets them convert to plain function pointers. The loop row turns a count into
    // a switch: 0 and 1 give false, 2 or more gives true.
    static constexpr SStep kSteps[] = {
        {MELA_STRREQ_PLAY, [](CWiiBgm& b, SMelaStrPlayerReq& r) { b.BgmPlay(r); }},
        {MELA_STRREQ_STOP, [](CWiiBgm& b, SMelaStrPlayerReq& r) { b.BgmStop(r); }},
        {MELA_STRREQ_VOLUME, [](CWiiBgm& b, SMelaStrPlayerReq& r) { b.BgmSetVolume(r); }},
        {MELA_STRREQ_PITCH, [](CWiiBgm& b, SMelaStrPlayerReq& r) { b.BgmSetPitch(r); }},
        {MELA_STRREQ_MASTER_VOLUME, [](CWiiBgm& b, SMelaStrPlayerReq& r) { b.BgmSetMasterVolume(r); }},
        {MELA_STRREQ_PAUSE, [](CWiiBgm& b, SMelaStrPlayerReq& r) { b.BgmPause(r); }},
        {MELA_STRREQ_RESUME, [](CWiiBgm& b, SMelaStrPlayerReq& r) { b.BgmResume(r); }},
        {MELA_STRREQ_LOOP_COUNT, [](CWiiBgm& b, SMelaStrPlayerReq& r) { b.BgmSetLoop(r.loopCount != 0 && r.loopCount != 1); }},
        {MELA_STRREQ_SUB_TRACKS, [](CWiiBgm& b, SMelaStrPlayerReq& r) { b.BgmSetTrackVolume(r); }},
        {MELA_STRREQ_LPF, [](CWiiBgm& b, SMelaStrPlayerReq& r) { b.BgmSetLPF(r); }},
        {MELA_STRREQ_EFFECT_SEND, [](CWiiBgm& b, SMelaStrPlayerReq& r) { b.BgmSetEffectSend(r); }},
    };
    for (const SStep& step : kSteps) {
        if ((req->flags & step.flag) != 0) {
            step.serve(m_backEnd, *req);
            // Cleared after serving, so a handler still sees its own flag. With play and volume
            // set, BgmPlay sees both and BgmSetVolume only its own.
            req->flags &= ~step.flag;
        }
    }
    // Also drops bits that no table row serves, so they cannot linger into the next commit. The
    // sub-track mask and file pointer go too; the other fields keep their values.
    req->flags = 0;
    req->subTrackMask = 0;
    req->file = nullptr;
    return MELA_OK;
}

int32_t CMelaStrDriver::Lock()
{
    if (m_bInitialised == 0) {
        return MELA_ERR_NOT_INIT;
    }
    m_backEnd.BgmLock();
    return MELA_OK;
}

int32_t CMelaStrDriver::Unlock()
{
    if (m_bInitialised == 0) {
        return MELA_ERR_NOT_INIT;
    }
    m_backEnd.BgmUnlock();
    return MELA_OK;
}

int32_t CMelaStrDriver::GetStatus(MELASTRSTATUS* status, float*) const
{
    if (status == nullptr) {
        return MELA_ERR_PARAM;
    }
    if (m_bInitialised == 0) {
        return MELA_ERR_NOT_INIT;
    }
    MELASTRSTATUS scratch{};
    // Fills a zeroed local first; the caller's record is written only on success.
    m_backEnd.BgmGetStatus(&scratch);
    *status = scratch;
    return MELA_OK;
}

int32_t CMelaStrDriver::GetStrFileInfo(CMelaStrFile* file, uint32_t, MELASTRFILEINFO* info)
{
    if (file == nullptr || !file->IsValid() || info == nullptr) {
        return MELA_ERR_PARAM;
    }
    return MELA_ERR_NOT_SUPPORTED;
}
