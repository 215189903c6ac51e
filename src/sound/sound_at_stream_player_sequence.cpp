// Interactive music on the streamed-audio engine: a playlist walks its node graph from the node after
// node 0 (alternatives chosen by the state id), hands the engine one fragment at a time and replaces a
// queued fragment not yet sounding when the state changes; loops start the wanted section, look through
// the current section's links and transition entries for the moment to pass, ask the engine for the
// transition and keep likely next sections in prefetch caches. Each pass ends with the control pass.
#include "core/fs/cafe_file_system.h"
#include "core/system/cafe_critical_section.h"
#include "core/system/cafe_system.h"
#include "platform/kernel/os_time.h"
#include "sound/engine/sound_resources.h"
#include "sound/sound_at_stream_file.h"
#include "sound/sound_at_stream_player.h"

#include <cstring>

namespace ovra {

// The worker's notes on one playback, kept on its stack and so used without the lock. active lists
// record indexes in the order they were queued, without gaps, and -1 fills the rest.
struct CSoundATStreamPlayer::SPlayback {
    int32_t active[kMaxQueues] = {-1, -1, -1, -1};
    int32_t freeRecord = -1;
    int32_t currentNode = 0;
    int32_t currentSection = -1;
    uint32_t currentHandle = 0;
    bool started = false;
    bool overlapped = false;
    uint32_t playFlags = 0;
};

namespace {

constexpr int32_t kNone = -1;
constexpr int32_t kCycle = -2;

// The successor of playlist node n for state s.
int32_t nSuccessor(const CATStreamPlaylist& list, int32_t n, uint32_t s)
{
    // A node made for state s leads to its own next. Otherwise the chain of alternatives is
    // searched for a node made for s; if that one has no fragment it is a mere branch, and its
    // next node is taken. In the remaining cases the plain next is used.
    const int32_t plain = list.nGetNext(n);
    if (list.uiGetStateId(n) == s) {
        return plain;
    }
    int32_t alt = list.nGetAlternative(n);
    for (uint32_t steps = 0; alt >= 0 && steps <= list.uiGetNodeCount(); ++steps) {
        if (list.uiGetStateId(alt) == s) {
            return list.nGetFragment(alt) < 0 && list.nGetNext(alt) >= 0 ? list.nGetNext(alt) : plain;
        }
        alt = list.nGetAlternative(alt);
    }
    return plain;
}

// The next node with sound from n for state s: the node, kNone when the walk runs off the graph, kCycle
// when it comes back round without sound.
int32_t nWalk(const CATStreamPlaylist& list, int32_t n, uint32_t s)
{
    // Remembering the first node reached catches a silent ring that returns to it; the step limit
    // catches a ring entered further on. If 0 leads to 3, which has no fragment, and 3 to 5, which
    // has one, the walk from 0 returns 5.
    int32_t first = kNone;
    for (uint32_t steps = 0; steps <= list.uiGetNodeCount(); ++steps) {
        const int32_t next = nSuccessor(list, n, s);
        if (next < 0) {
            return kNone;
        }
        if (first == kNone) {
            first = next;
        } else if (next == first) {
            return kCycle;
        }
        if (list.nGetFragment(next) >= 0) {
            return next;
        }
        n = next;
    }
    return kCycle;
}

// Adds whole multiples of e to p until it is at least x (e not 0).
uint32_t uiCatchUp(uint32_t p, uint32_t x, uint32_t e)
{
    // For p 500, x 2300 and e 1000 the missing 1800 is rounded up to 2 steps, giving 2500. A p
    // already at x or beyond is returned as it is.
    if (p < x) {
        p += (x - p + e - 1) / e * e;
    }
    return p;
}

}  // namespace

// ---- shared steps ----

void CSoundATStreamPlayer::StartInteractive(const REQUEST::PLAY& play, uint32_t prepareTime)
{
    const S_SOUND_ATSTREAM_PLAY_PARAM& p = play.param;
    // A Start with time 0 would never reach 1.0, so that case sets the value directly. A fade-in
    // begins at 0 and held, and does not move until it is released.
    if (p.fadeInTime == 0) {
        m_playFade.Clear(1.0f);
    } else {
        m_playFade.Clear(0.0f);
        m_playFade.Start(1.0f, p.fadeInTime);
    }
    if (p.flags & kVolumeValid) {
        m_volumeFade.Clear(p.volume);
        m_pEngine->SetVolume(m_playFade.fGet() * p.volume, p.volume);
    }
    if (p.flags & kPitchValid) {
        m_pitchFade.Clear(p.pitch);
        m_pEngine->SetPitch(p.pitch);
    }
    m_pEngine->SetDuckingRouteType(static_cast<uint8_t>(p.duckingRoute & 0xFF));
    m_pEngine->SetPrepareTime(prepareTime);
    plat::CMutexLock lock(m_pLock->pGetMutex());
    for (int32_t i = 0; i < m_nQueueCount; ++i) {
        m_pQueues[i] = QUEUE_INFO{};
    }
}

// Frees the records whose fragment the engine no longer knows, then names a free one. It runs
// before the scheduling steps of a pass, which rely on the active list and freeRecord.
void CSoundATStreamPlayer::CheckRecords(SPlayback& pb)
{
    for (int32_t i = 0; i < m_nQueueCount; ++i) {
        const uint32_t handle = m_pQueues[i].handle;
        if (handle == 0 || m_pEngine->IsValidQueueHandle(handle)) {
            continue;
        }
        {
            plat::CMutexLock lock(m_pLock->pGetMutex());
            m_pQueues[i].handle = 0;
        }
        for (int32_t k = 0; k < kMaxQueues; ++k) {
            if (pb.active[k] == i) {
                // Closes the gap and keeps the order: {2, 0, 1, -1} without 0 becomes {2, 1, -1,
                // -1}. bReroute stops at the first -1, and RunLoops takes the last entry as the
                // newest.
                for (int32_t j = k; j + 1 < kMaxQueues; ++j) {
                    pb.active[j] = pb.active[j + 1];
                }
                pb.active[kMaxQueues - 1] = -1;
                break;
            }
        }
    }
    pb.freeRecord = -1;
    for (int32_t i = 0; i < m_nQueueCount; ++i) {
        if (m_pQueues[i].handle == 0) {
            pb.freeRecord = i;
        }
    }
}

namespace {

void AddActive(int32_t (&active)[CSoundATStreamPlayer::kMaxQueues], int32_t record)
{
    for (int32_t& entry : active) {
        if (entry < 0) {
            entry = record;
            return;
        }
    }
}

}  // namespace

// Requests are taken from the shared record under the lock; the fades, their hand-over to the
// engine and the sleep then run without it, so callers are not kept waiting while the worker
// sleeps.
bool CSoundATStreamPlayer::ControlPass(bool loops, SPlayback& pb)
{
    bool volumeChanged = false;
    bool pitchChanged = false;
    bool subChanged[4] = {};
    {
        plat::CMutexLock lock(m_pLock->pGetMutex());
        if (m_request.flags & kReqStop) {
            m_request.flags &= ~kReqStop;
            // Loops leave right here. A playlist finishes this pass and leaves at the top of its
            // loop, where the state is no longer STATE_PLAYING.
            if (m_request.stopFade == 0) {
                m_playFade.Clear(0.0f);
                m_pEngine->Stop();
                m_uiState = STATE_STOPPING;
                if (loops) {
                    return false;
                }
            } else {
                // A fade-out runs from now: held until the music sounds (as a fade-in is), it would
                // never end for music of which nothing sounds.
                m_playFade.Start(0.0f, m_request.stopFade);
                m_playFade.Release(CSoundATStreamEngine::GetTimerCount());
            }
        }
        // For loops the request waits, its flag still set, until a section has been queued; a
        // playlist drops it. Counts above 1 switch looping on, so 0xFFFFFFFF does, while 0 and 1
        // switch it off.
        if (m_request.flags & kReqLoop) {
            if (!loops) {
                m_request.flags &= ~kReqLoop;
            } else if (pb.currentHandle != 0) {
                const uint32_t n = static_cast<uint32_t>(m_request.loopCount);
                m_pEngine->SetLoop(pb.currentHandle, n > 1);
                m_request.flags &= ~kReqLoop;
            }
        }
        TakeFadeRequests(true, volumeChanged, pitchChanged, subChanged);
    }
    bool running = false;
    FadePass(CSoundATStreamEngine::GetTimerCount(), true, running, volumeChanged, pitchChanged, subChanged);
    ApplyFades(true, volumeChanged, pitchChanged, subChanged);
    Sleep(running);
    return true;
}

// ---- playlists ----

void CSoundATStreamPlayer::RunPlaylist(const REQUEST::PLAY& play)
{
    const CATStreamPlaylist list(m_pHeader);
    const uint64_t file = play.streamset->pGetStreamFile()->ullGetHandle();
    StartInteractive(play, list.uiGetPrepareTime());
    SPlayback pb;
    pb.playFlags = play.param.flags & ~(kStartPaused | kVolumeValid | kPitchValid | kUnitMask);
    pb.currentNode = 0;
    // The walk can end before the sound does: currentNode is then negative, and the loop goes on
    // until the engine has played what is queued.
    while (pb.currentNode >= 0 || !m_pEngine->IsIdle()) {
        uint32_t state = 0;
        {
            plat::CMutexLock lock(m_pLock->pGetMutex());
            // A state such as STATE_OFF, set by Finalize, stops the engine. So does a waiting
            // play, which also moves the state to STATE_STOPPING; kReqPlay is left set, so the new
            // play is still pending when this one has ended.
            if (m_uiState != STATE_STOPPING && m_uiState != STATE_PLAYING) {
                m_pEngine->Stop();
            } else if (m_uiState == STATE_PLAYING && (m_request.flags & kReqPlay)) {
                m_pEngine->Stop();
                m_playFade.Clear(0.0f);
                m_uiState = STATE_STOPPING;
            }
            if (m_uiState != STATE_PLAYING) {
                break;
            }
            // One copy of the id serves the whole pass, so bReroute and Enqueue choose by the same
            // state even if a caller changes it meanwhile.
            state = static_cast<uint32_t>(m_nStateId);
        }
        // The order counts: CheckRecords frees records that Enqueue can use, and bReroute may move
        // currentNode, from which Enqueue goes on.
        CheckRecords(pb);
        bReroute(pb, list, state, file, pb.playFlags);
        Enqueue(pb, list, state, file, pb.playFlags);
        ControlPass(false, pb);
    }
    Drain();
    EndInteractive();
}

// Repeats, for the present state, the choice that led to a queued fragment, starting from the node
// before it. If the walk meets the same node, the queue is still right. If it meets another node
// with sound, the engine is asked to swap the fragment under the same handle; if it declines, the
// next active record is tried.
bool CSoundATStreamPlayer::bReroute(SPlayback& pb, const CATStreamPlaylist& list, uint32_t state, uint64_t file,
                                    uint32_t flags)
{
    for (int32_t k = 0; k < kMaxQueues && pb.active[k] >= 0; ++k) {
        const int32_t index = pb.active[k];
        QUEUE_INFO record;
        {
            plat::CMutexLock lock(m_pLock->pGetMutex());
            record = m_pQueues[index];
        }
        if (list.uiGetStateId(record.node) == state) {
            continue;
        }
        int32_t first = kNone;
        int32_t n = record.from;
        for (uint32_t steps = 0; steps <= list.uiGetNodeCount(); ++steps) {
            const int32_t next = nSuccessor(list, n, state);
            if (next < 0) {
                break;
            }
            if (first == kNone) {
                first = next;
            } else if (next == first) {
                break;
            }
            if (next == record.node) {
                return true;
            }
            const int32_t fragment = list.nGetFragment(next);
            if (fragment < 0) {
                n = next;
                continue;
            }
            const ATSPF_FRAGMENT_INFO* info = list.pGetFragment(fragment);
            if (info == nullptr) {
                break;
            }
            if (m_pEngine->ReenqueueFragment(record.handle, file, uint64_t{m_uiStreamStart} + uiField(info->raw, ATSPF_FRAGMENT_INFO::kDataOffset),
                                             uiField(info->raw, ATSPF_FRAGMENT_INFO::kDataSize),
                                             uiField(info->raw, ATSPF_FRAGMENT_INFO::kLeadIn),
                                             uiField(info->raw, ATSPF_FRAGMENT_INFO::kLength), flags,
                                             static_cast<uint32_t>(index + 1))) {
                // A record queued from node 1 with node 4, and now led to node 6, keeps its handle
                // and its from. currentNode follows, so the walk goes on from 6 and not from 4.
                plat::CMutexLock lock(m_pLock->pGetMutex());
                m_pQueues[index].node = next;
                m_pQueues[index].fragment = static_cast<uint32_t>(fragment);
                pb.currentNode = next;
                return true;
            }
            break;
        }
    }
    return false;
}

void CSoundATStreamPlayer::Enqueue(SPlayback& pb, const CATStreamPlaylist& list, uint32_t state, uint64_t file,
                                   uint32_t flags)
{
    if (!m_pEngine->CanEnqueue() || pb.freeRecord < 0 || pb.currentNode < 0) {
        return;
    }
    const int32_t node = nWalk(list, pb.currentNode, state);
    // currentNode stays as it is, so the next pass walks again from the same place; a new state
    // may by then open a way to a fragment.
    if (node == kCycle) {
        return;
    }
    if (node == kNone) {
        pb.currentNode = kNone;
        return;
    }
    const int32_t fragment = list.nGetFragment(node);
    const ATSPF_FRAGMENT_INFO* info = list.pGetFragment(fragment);
    if (info != nullptr) {
        // The stream start is widened to 64 bits first, so the sum can pass 4 GB without wrapping.
        // The last argument is the record index plus 1, as in bReroute.
        const uint32_t handle = m_pEngine->EnqueueFragment(
            file, uint64_t{m_uiStreamStart} + uiField(info->raw, ATSPF_FRAGMENT_INFO::kDataOffset),
            uiField(info->raw, ATSPF_FRAGMENT_INFO::kDataSize), uiField(info->raw, ATSPF_FRAGMENT_INFO::kLeadIn),
            uiField(info->raw, ATSPF_FRAGMENT_INFO::kLength), flags, static_cast<uint32_t>(pb.freeRecord + 1));
        if (handle != 0) {
            {
                plat::CMutexLock lock(m_pLock->pGetMutex());
                // The node where the choice was made is stored beside the node it led to, because
                // bReroute needs it to make the choice again.
                m_pQueues[pb.freeRecord] = QUEUE_INFO{handle, 1, pb.currentNode, node, static_cast<uint32_t>(fragment)};
            }
            AddActive(pb.active, pb.freeRecord);
        }
    }
    pb.currentNode = node;
}

// ---- loops ----

void CSoundATStreamPlayer::RunLoops(const REQUEST::PLAY& play)
{
    const CATStreamLoops loops(m_pHeader);
    const uint64_t file = play.streamset->pGetStreamFile()->ullGetHandle();
    StartInteractive(play, loops.uiGetPrepareTime() + loops.uiGetExtraMargin());
    {
        plat::CMutexLock lock(m_pLock->pGetMutex());
        // A new number for each playback makes caches filled for an earlier one miss in
        // pFindCache, and MaintainCaches then frees them; -1 is kept for empty caches.
        m_nGeneration = m_nGeneration + 1 < 0 ? 1 : m_nGeneration + 1;
    }
    SPlayback pb;
    pb.playFlags = play.param.flags & ~(kStartPaused | kVolumeValid | kPitchValid | kUnitMask);
    bool drain = true;
    for (;;) {
        {
            plat::CMutexLock lock(m_pLock->pGetMutex());
            if (m_uiState == STATE_STOPPING) {
                drain = !pb.overlapped;
                break;
            }
            if (m_uiState != STATE_PLAYING) {
                m_pEngine->Stop();
                break;
            }
            if (m_request.flags & kReqPlay) {
                const uint32_t overlap = m_request.play.param.overlapFadeOut;
                // With an overlap time, and a pause fade that is not at 0, the old sections fade
                // out while the new music starts, so Drain is skipped. Otherwise the engine is
                // stopped at once and drained.
                if (m_pauseFade.fGet() != 0.0f && overlap != 0) {
                    for (int32_t i = 0; i < m_nQueueCount; ++i) {
                        if (m_pQueues[i].handle != 0) {
                            const uint32_t status = m_pEngine->GetQueueStatus(m_pQueues[i].handle);
                            // A section gets the fade if its status has bit 1 set and bit 8 clear:
                            // status 1 does, while 0 and 9 are given time 0.
                            m_pEngine->StopWithOverlap(m_pQueues[i].handle,
                                                       (status & 1u) != 0 && (status & 8u) == 0 ? overlap : 0u);
                            m_pQueues[i].handle = 0;
                        }
                    }
                    pb.overlapped = true;
                    drain = false;
                } else {
                    m_playFade.Clear(0.0f);
                    m_pEngine->Stop();
                }
                m_uiState = STATE_STOPPING;
                break;
            }
        }
        CheckRecords(pb);
        pb.currentSection = -1;
        pb.currentHandle = 0;
        // The newest active record is the section the music is heading for, so the next transition
        // is chosen from there. Loop records keep their section in from.
        for (int32_t k = kMaxQueues - 1; k >= 0; --k) {
            if (pb.active[k] >= 0) {
                pb.currentSection = m_pQueues[pb.active[k]].from;
                pb.currentHandle = m_pQueues[pb.active[k]].handle;
                break;
            }
        }
        if (!bLoopStep(pb, loops, play, file) || !ControlPass(true, pb)) {
            break;
        }
    }
    if (drain) {
        Drain();
    }
    EndCacheLoad();
    EndInteractive();
}

bool CSoundATStreamPlayer::bLoopStep(SPlayback& pb, const CATStreamLoops& loops, const REQUEST::PLAY& play, uint64_t file)
{
    // Nothing active after a first section was queued means that the music has run out; before
    // that, the first section is still to come.
    if (pb.currentSection < 0 && pb.started) {
        return false;
    }
    // Done before the transition is requested, so that a load found complete now can serve it in
    // this same pass.
    if (pb.currentSection >= 0 && m_nCacheCount > 0) {
        MaintainCaches(loops, pb.currentSection, file);
    }
    uint32_t wanted = 0;
    {
        plat::CMutexLock lock(m_pLock->pGetMutex());
        wanted = static_cast<uint32_t>(m_nStateId);
    }
    int32_t target = -1;
    for (uint32_t i = 0; i < loops.uiGetSectionCount(); ++i) {
        const ATSLF_SECTION_INFO* section = loops.pGetSection(static_cast<int32_t>(i));
        if (section != nullptr && uiField(section->raw, ATSLF_SECTION_INFO::kStateId) == wanted) {
            target = static_cast<int32_t>(i);
            break;
        }
    }
    // Without a free record, without a section for the id, or when already there, the current
    // section plays on, and true asks for another try in the next pass.
    if (pb.freeRecord < 0 || target < 0 || target == pb.currentSection) {
        return true;
    }
    const ATSLF_SECTION_INFO* to = loops.pGetSection(target);
    const uint32_t rate = uiField(to->raw, ATSLF_SECTION_INFO::kSampleRate);
    STransitionRequest request{};
    // The first section starts where the play asks, turned into ms at the section's rate: 96000
    // samples at 48000 give 2000, and the fraction 0.5 of 480000 samples gives 5000. With a rate
    // of 0 both units give 0.
    if (pb.currentSection < 0) {
        const uint32_t start = play.param.start;
        switch (play.param.flags & kUnitMask) {
        case 0:
            request.start = rate != 0 ? static_cast<int32_t>(uint64_t{start} * 1000 / rate) : 0;
            break;
        case kUnitMs:
            request.start = static_cast<int32_t>(start);
            break;
        case kUnitFraction: {
            float fraction = 0.0f;
            std::memcpy(&fraction, &start, sizeof(fraction));
            const double ms = rate != 0 ? static_cast<double>(fraction) * uiField(to->raw, ATSLF_SECTION_INFO::kLength)
                                              / rate * 1000.0
                                        : 0.0;
            request.start = static_cast<int32_t>(ms);
            break;
        }
        default:
            break;
        }
    } else {
        const uint32_t q = m_pEngine->GetQueueTime(pb.currentHandle);
        // When no entry fits at time q, nothing is queued, and the same question is put in the
        // next pass, when q has moved on.
        if (loops.uiGetLinkCount(pb.currentSection) == 0 || !bChooseTransition(pb, loops, target, q, request)) {
            return true;
        }
    }
    // With a filled cache the engine also gets data already in memory. That may be just part of
    // the section, so the file position and full size are passed in either case.
    CPrefetchCache* cache = pFindCache(target);
    const uint32_t handle = m_pEngine->RequestTransition(
        request.flags, file, uint64_t{m_uiStreamStart} + uiField(to->raw, ATSLF_SECTION_INFO::kDataOffset),
        uiField(to->raw, ATSLF_SECTION_INFO::kDataSize), cache != nullptr ? cache->block : nullptr,
        cache != nullptr ? cache->loaded : 0, request.start, rate, uiField(to->raw, ATSLF_SECTION_INFO::kLoopStart),
        uiField(to->raw, ATSLF_SECTION_INFO::kLoopLength), request.fadeIn, request.fadeOut, request.time, pb.playFlags,
        static_cast<uint32_t>(target));
    if (handle != 0) {
        if (cache != nullptr) {
            // Marks the block as in use, so MaintainCaches does not give it to another section
            // until the engine has let go of it.
            cache->attached = 1;
        }
        {
            plat::CMutexLock lock(m_pLock->pGetMutex());
            m_pQueues[pb.freeRecord] = QUEUE_INFO{handle, 2, target, 0, 0};
        }
        AddActive(pb.active, pb.freeRecord);
        pb.currentSection = target;
        pb.currentHandle = handle;
        pb.started = true;
    }
    return true;
}

bool CSoundATStreamPlayer::bChooseTransition(SPlayback& pb, const CATStreamLoops& loops, int32_t target, uint32_t q,
                                             STransitionRequest& out)
{
    // A lambda without captures turns into a plain function pointer, and the player goes along as
    // its context, so the choice itself works with any generator.
    const auto draw = [](void* player) { return static_cast<CSoundATStreamPlayer*>(player)->GetRandom(); };
    return bChooseATStreamTransition(loops, pb.currentSection, target, q, draw, this, out);
}

// Takes the first entry on a link from current to target that fits time q. Times are in ms of the
// current section. There are three kinds of entry: a window in which to pass at once (0x100), a
// window that carries the position over (0x200), and a fixed moment. Both indexes must name
// existing sections, since their pointers are used without a test.
bool bChooseATStreamTransition(const CATStreamLoops& loops, int32_t current, int32_t target, uint32_t q,
                               uint32_t (*draw)(void*), void* context, STransitionRequest& out)
{
    const ATSLF_SECTION_INFO* cur = loops.pGetSection(current);
    const ATSLF_SECTION_INFO* to = loops.pGetSection(target);
    const uint32_t rate = uiField(cur->raw, ATSLF_SECTION_INFO::kSampleRate);
    const uint32_t loopLength = uiField(cur->raw, ATSLF_SECTION_INFO::kLoopLength);
    const uint32_t loopStart = uiField(cur->raw, ATSLF_SECTION_INFO::kLoopStart);
    // The end of the loop in ms, with loopMs its length: a loop from sample 96000 over 480000
    // samples at 48000 gives 12000 and 10000. 0 stands for a section without a loop, where a
    // missed moment does not come round again.
    const uint32_t e = loopLength != 0 && rate != 0
                           ? static_cast<uint32_t>((uint64_t{loopStart} + loopLength) * 1000 / rate)
                           : 0u;
    const uint32_t loopMs = rate != 0 ? static_cast<uint32_t>(uint64_t{loopLength} * 1000 / rate) : 0u;
    const uint32_t lead = uiField(to->raw, ATSLF_SECTION_INFO::kLeadIn);
    const uint32_t prepare = loops.uiGetPrepareTime();
    const uint32_t margin = loops.uiGetExtraMargin();
    const uint32_t links = loops.uiGetLinkCount(current);
    for (uint32_t l = 0; l < links; ++l) {
        if (loops.nGetTarget(current, l) != target) {
            continue;
        }
        const uint32_t count = loops.uiGetTransitionCount(current, l);
        for (uint32_t t = 0; t < count; ++t) {
            const ATSLF_TRANSITION_INFO* entry = loops.pGetTransition(current, l, t);
            if (entry == nullptr) {
                break;
            }
            const uint32_t flags = uiField(entry->raw, ATSLF_TRANSITION_INFO::kFlags);
            const uint32_t a = uiField(entry->raw, ATSLF_TRANSITION_INFO::kWindowStart);
            const uint32_t b = uiField(entry->raw, ATSLF_TRANSITION_INFO::kWindowEnd);
            const uint32_t c = uiField(entry->raw, ATSLF_TRANSITION_INFO::kEntryPoint);
            const uint32_t d = uiField(entry->raw, ATSLF_TRANSITION_INFO::kFadeOutTime);
            const uint32_t f = uiField(entry->raw, ATSLF_TRANSITION_INFO::kFadeInTime);
            const bool window = (flags & 0x100u) != 0;
            const bool keeping = !window && (flags & 0x200u) != 0;
            if (window || keeping) {
                if (!(a <= q && q < b)) {
                    continue;
                }
            } else {
                // The moment b is moved earlier, with 0x1000 by the part of the fade-out that is
                // longer than the fade-in, with 0x2000 by the whole fade-out. In a loop p is first
                // raised by whole steps of e, so the subtraction stays above zero: b 100 less 300,
                // with e 12000, goes to 12100 and then 11800.
                uint32_t p = b;
                if ((flags & 0x1000u) && d > f) {
                    p = e != 0 ? uiCatchUp(p, d - f, e) : p;
                    p -= d - f;
                } else if ((flags & 0x2000u) && !(flags & 0x1000u)) {
                    p = e != 0 ? uiCatchUp(p, d, e) : p;
                    p -= d;
                }
                // With an entry point of 0 the target begins with its lead-in, which must also fit
                // before the moment. Without a loop there is no later round, so an entry with too
                // little room is passed over.
                if (c == 0) {
                    if (e != 0) {
                        p = uiCatchUp(p, lead, e);
                    } else if (p < lead) {
                        continue;
                    }
                    p -= lead;
                }
                // The earliest moment the engine can be ready for. The entry is taken when p lies
                // at most margin + 300 ms beyond it, so the choice is not fixed long in advance.
                // With p 8000, prepare 400 and margin 100, q 7000 leaves 600 ms and is too early,
                // while q 7500 leaves 100 and is taken.
                const uint32_t n = q + prepare;
                if (e != 0) {
                    p = uiCatchUp(p, n, e);
                } else if (!(p > n)) {
                    continue;
                }
                if (p - n > margin + 300) {
                    continue;
                }
            }
            // The chosen entry: this one, or among random entries the first whose threshold reaches a draw.
            const ATSLF_TRANSITION_INFO* chosen = entry;
            // With thresholds 127 and 255, a draw of 90 takes the first entry and 200 the second.
            // The time test above was made on this entry, while the start, fades and flags below
            // come from the chosen one. If no threshold reaches the draw, the rest of this link is
            // given up.
            if (flags & 0x4000u) {
                const uint32_t r = draw(context) & 0xFFu;
                chosen = nullptr;
                for (uint32_t u = t; u < count; ++u) {
                    const ATSLF_TRANSITION_INFO* candidate = loops.pGetTransition(current, l, u);
                    if (candidate != nullptr && uiField(candidate->raw, ATSLF_TRANSITION_INFO::kRandomThreshold) >= r) {
                        chosen = candidate;
                        break;
                    }
                }
                if (chosen == nullptr) {
                    break;
                }
            }
            const uint32_t cFlags = uiField(chosen->raw, ATSLF_TRANSITION_INFO::kFlags);
            const uint32_t ca = uiField(chosen->raw, ATSLF_TRANSITION_INFO::kWindowStart);
            const uint32_t cb = uiField(chosen->raw, ATSLF_TRANSITION_INFO::kWindowEnd);
            const uint32_t cc = uiField(chosen->raw, ATSLF_TRANSITION_INFO::kEntryPoint);
            const uint32_t cd = uiField(chosen->raw, ATSLF_TRANSITION_INFO::kFadeOutTime);
            const uint32_t cf = uiField(chosen->raw, ATSLF_TRANSITION_INFO::kFadeInTime);
            // Without an entry point the target starts inside its lead-in: a lead of 250 wraps
            // here and reads as -250 once cast to signed.
            const uint32_t entryPoint = cc != 0 ? cc : 0u - lead;
            // The same shift as was applied to p above, now from the chosen entry; the two window
            // kinds add it to their waiting time.
            uint32_t extra = 0;
            if ((cFlags & 0x1000u) && cd > cf) {
                extra = cd - cf;
            } else if ((cFlags & 0x2000u) && !(cFlags & 0x1000u)) {
                extra = cd;
            }
            if (window) {
                out.start = static_cast<int32_t>(entryPoint);
                out.time = extra;
                out.flags = uiATStreamRequestFlags(cFlags) | 1u;
            } else if (keeping) {
                // The target takes over the position: the time since the window opened plus the m
                // ms until the switch. With cc 1000, ca 4000, q 5000 and margin 100, m is 600 and
                // start 2600. A start past e goes back one loop, so 13000 becomes 3000 when e is
                // 12000 and loopMs 10000. The comparison is signed because a lead-in can make
                // start negative.
                const uint32_t m = margin + 500;
                uint32_t start = entryPoint + (q - ca) + m;
                if (e != 0 && static_cast<int32_t>(start) > static_cast<int32_t>(e)) {
                    start -= loopMs;
                }
                out.start = static_cast<int32_t>(start);
                out.time = m + extra;
                out.flags = uiATStreamRequestFlags(cFlags) | 1u;
            } else {
                out.start = static_cast<int32_t>(entryPoint);
                // This is a moment on the current section's clock, whereas the window kinds give a
                // span; bit 0 of the flags tells the two apart.
                out.time = cb;
                out.flags = uiATStreamRequestFlags(cFlags) & ~1u;
            }
            out.fadeOut = cd;
            out.fadeIn = cf;
            return true;
        }
    }
    return false;
}

// ---- prefetch caches ----

void CSoundATStreamPlayer::PushFront(CPrefetchCache** head, CPrefetchCache* cache)
{
    // Overwrites both links, so a cache must be taken out of its former list before it is pushed
    // here.
    cache->previous = nullptr;
    cache->next = *head;
    if (*head != nullptr) {
        (*head)->previous = cache;
    }
    *head = cache;
}

void CSoundATStreamPlayer::Remove(CPrefetchCache** head, CPrefetchCache* cache)
{
    if (cache->previous != nullptr) {
        cache->previous->next = cache->next;
    } else if (*head == cache) {
        *head = cache->next;
    }
    if (cache->next != nullptr) {
        cache->next->previous = cache->previous;
    }
    cache->previous = cache->next = nullptr;
}

void CSoundATStreamPlayer::ResetCache(CPrefetchCache* cache)
{
    cache->loaded = 0;
    cache->generation = -1;
    cache->section = -1;
    cache->attached = 0;
}

// Searches just the loaded list, so a cache whose read is still running is not found and cannot be
// handed to the engine half filled.
CSoundATStreamPlayer::CPrefetchCache* CSoundATStreamPlayer::pFindCache(int32_t section)
{
    for (CPrefetchCache* cache = m_pLoadedCaches; cache != nullptr; cache = cache->next) {
        if (cache->generation == m_nGeneration && cache->section == section) {
            return cache;
        }
    }
    return nullptr;
}

void CSoundATStreamPlayer::EndCacheLoad()
{
    if (m_pLoadingCache == nullptr) {
        return;
    }
    CCafeSystem* cafe = CCafeSystem::pGetSystem();
    CCafeFileSystem* system = cafe != nullptr ? cafe->pGetFileSystem() : nullptr;
    if (m_ullCacheRead != 0 && system != nullptr) {
        OVRA_FS_STATUS status{};
        // The read must be over before the block goes back to the free list, or it could write
        // into a cache given to another section. The data is thrown away even if complete.
        system->WaitFile(m_ullCacheRead, status);
        system->CloseFile(m_ullCacheRead, 0);
    }
    m_ullCacheRead = 0;
    ResetCache(m_pLoadingCache);
    PushFront(&m_pFreeCaches, m_pLoadingCache);
    m_pLoadingCache = nullptr;
}

void CSoundATStreamPlayer::MaintainCaches(const CATStreamLoops& loops, int32_t section, uint64_t file)
{
    CCafeSystem* cafe = CCafeSystem::pGetSystem();
    CCafeFileSystem* system = cafe != nullptr ? cafe->pGetFileSystem() : nullptr;
    if (system == nullptr) {
        return;
    }
    // 1. A cache handed to the engine stays attached while a fragment still reads it; once the engine
    // has let it go it is free again, and a cache of an earlier playback goes back to the free list.
    for (CPrefetchCache* cache = m_pLoadedCaches; cache != nullptr;) {
        // Read first, because moving the cache to the free list rewrites its links.
        CPrefetchCache* next = cache->next;
        if (cache->attached != 0) {
            if (!m_pEngine->DetachCachedData(cache->block)) {
                cache = next;
                continue;
            }
            cache->attached = 0;
        }
        if (cache->generation != m_nGeneration) {
            Remove(&m_pLoadedCaches, cache);
            ResetCache(cache);
            PushFront(&m_pFreeCaches, cache);
        }
        cache = next;
    }
    // 2. The load in progress.
    if (m_pLoadingCache != nullptr) {
        if (m_ullCacheRead != 0) {
            const OVRA_FS_STATUS status = system->GetFileStatus(m_ullCacheRead, nullptr);
            if (status == OVRA_FS_STATUS_READING) {
                // One load runs at a time, and steps 3 and 4 wait until it has ended.
                return;
            }
            system->CloseFile(m_ullCacheRead, 0);
            m_ullCacheRead = 0;
            if (status == OVRA_FS_STATUS_READY) {
                PushFront(&m_pLoadedCaches, m_pLoadingCache);
                m_uiCacheLoads.fetch_add(1);
            } else {
                ResetCache(m_pLoadingCache);
                PushFront(&m_pFreeCaches, m_pLoadingCache);
            }
        } else {
            ResetCache(m_pLoadingCache);
            PushFront(&m_pFreeCaches, m_pLoadingCache);
        }
        m_pLoadingCache = nullptr;
    }
    // 3. The current section's prefetched links: caches kept in order, the first target missing loaded.
    CPrefetchCache* keep = nullptr;
    // Wanted caches move to a list of their own, in link order. Step 4 searches just
    // m_pLoadedCaches, so it cannot give up a cache the current section needs. With links to 3, 5
    // and 7 and caches for 7 and 5, keep becomes 5, 7 and section 3 is loaded.
    CPrefetchCache* keepTail = nullptr;
    int32_t toLoad = -1;
    const uint32_t links = loops.uiGetLinkCount(section);
    for (uint32_t l = 0; l < links; ++l) {
        const ATSLF_LINK_INFO* link = loops.pGetLink(section, l);
        if (link == nullptr || (uiField(link->raw, ATSLF_LINK_INFO::kFlags) & 1u) == 0) {
            continue;
        }
        const int32_t target = loops.nGetTarget(section, l);
        CPrefetchCache* held = pFindCache(target);
        if (held != nullptr) {
            Remove(&m_pLoadedCaches, held);
            held->previous = keepTail;
            if (keepTail != nullptr) {
                keepTail->next = held;
            } else {
                keep = held;
            }
            keepTail = held;
        } else if (toLoad < 0 && target >= 0 && static_cast<uint32_t>(target) < loops.uiGetSectionCount()) {
            toLoad = target;
        }
    }
    // 4. A free cache for the load: the last one not attached when none is free.
    if (toLoad >= 0 && m_pFreeCaches == nullptr) {
        CPrefetchCache* last = nullptr;
        // Kept and newly loaded caches go to the front, so the search takes the unattached one
        // furthest back.
        for (CPrefetchCache* cache = m_pLoadedCaches; cache != nullptr; cache = cache->next) {
            if (cache->attached == 0) {
                last = cache;
            }
        }
        if (last != nullptr) {
            Remove(&m_pLoadedCaches, last);
            ResetCache(last);
            PushFront(&m_pFreeCaches, last);
        }
    }
    // The kept caches go back in front of the rest. This must come before the return below, or
    // they would be left in no list.
    if (keep != nullptr) {
        keepTail->next = m_pLoadedCaches;
        if (m_pLoadedCaches != nullptr) {
            m_pLoadedCaches->previous = keepTail;
        }
        m_pLoadedCaches = keep;
    }
    if (toLoad < 0 || m_pFreeCaches == nullptr) {
        return;
    }
    const ATSLF_SECTION_INFO* to = loops.pGetSection(toLoad);
    const uint32_t size = uiField(to->raw, ATSLF_SECTION_INFO::kDataSize);
    uint64_t handle = 0;
    if (system->OpenRefFile(file, uint64_t{m_uiStreamStart} + uiField(to->raw, ATSLF_SECTION_INFO::kDataOffset), size,
                            1, OVRA_FS_PRIORITY_1, &handle)
        != 0) {
        return;
    }
    CPrefetchCache* cache = m_pFreeCaches;
    Remove(&m_pFreeCaches, cache);
    cache->generation = m_nGeneration;
    cache->section = toLoad;
    // A section larger than the cache is held in part: 300000 bytes with a capacity of 65536 give
    // 65536. The count is set before the read has ended, but the cache stays out of the loaded
    // list until then.
    cache->loaded = cache->capacity < size ? cache->capacity : size;
    cache->attached = 0;
    if (system->ReadFile(handle, cache->block, cache->loaded, nullptr, 1) != 0) {
        system->CloseFile(handle, 0);
        ResetCache(cache);
        PushFront(&m_pFreeCaches, cache);
        return;
    }
    // These two members let step 2 follow the read in later passes, and let EndCacheLoad wait for
    // it if the playback ends first.
    m_pLoadingCache = cache;
    m_ullCacheRead = handle;
}

}  // namespace ovra
