// The birds: the sheet and the 15 bird sprites, launching flocks, and their flight across the view.
#include "strategy/mapfx/bird_manager.h"

#include <new>

#include "core/file/file_res_man_stream.h"
#include "core/lowlib/int_math.h"
#include "core/memory/memory_allocator_if.h"
#include "rules/quorfunc.h"
#include "ui/framework/quor_surface.h"

// Keeps a fixed pool of bird records beside an equally indexed array of sprites, and flies them
// across the map. Each update counts a frame, may launch a leader with followers into free
// records, then moves the active ones and retires those far enough right. Retired sprites stay
// allocated and registered, so a launch only reactivates them. The sheet may be loaded here or
// belong to the caller, and that decides who releases it.
bool CBirdManager::bCreate(ovra::IMemoryAllocator* allocator, CQuorSurface* sheet)
{
    if (allocator == nullptr) {
        return false;
    }
    m_pAllocator = allocator;
    m_nActive = 0;
    for (SBird& bird : m_aBird) {
        bird = SBird{};
    }
    for (int32_t i = 0; i < kConfigNum; ++i) {
        m_aConfig[i] = kConfig;
        m_aOrigin[i] = CNPOINT(0, 0);
    }
    void* memory = allocator->Alloc(sizeof(CBirdAnime) * kBirdNum, ovra::MakeAllocInfo(ovra::kAllocTagGame));
    if (memory == nullptr) {
        return false;
    }
    m_pBirds = static_cast<CBirdAnime*>(memory);
    for (int32_t i = 0; i < kBirdNum; ++i) {
        // The objects are built in raw memory, so Destroy has to run their destructors by hand
        // before freeing it.
        new (&m_pBirds[i]) CBirdAnime();
    }
    // Without their sheet the birds could only be activated without a picture: none are made and none
    // is ever launched (the view opens without birds).
    m_bOwnSheet = sheet == nullptr;
    if (m_bOwnSheet) {
        bCreateSurface();
    } else {
        m_pSheet = sheet;
    }
    if (m_pSheet != nullptr && !bCreateSprite()) {
        Destroy();
        return false;
    }
    return true;
}

bool CBirdManager::bCreateSurface()
{
    CResManFileInputStream stream;
    if (stream.Open(kSheetResource, 0)) {
        CQuorSurface::bCreateFromStream(&stream, m_pSheet, m_uiSheetCount, m_pAllocator);
        stream.Close();
    }
    // A failed load is not reported here; the caller looks at m_pSheet instead.
    return true;
}

bool CBirdManager::bCreateSprite()
{
    for (int32_t i = 0; i < kBirdNum; ++i) {
        // Binds the last configuration although bLaunch passes the first. Their values are equal,
        // but the different address makes bActive compute the period on the first launch.
        if (!m_pBirds[i].bCreate(m_pSheet, &m_aConfig[kConfigNum - 1])) {
            return false;
        }
    }
    return true;
}

void CBirdManager::Destroy()
{
    // The sprites refer to the sheet, so they go before it is released.
    if (m_pBirds != nullptr) {
        for (int32_t i = 0; i < kBirdNum; ++i) {
            m_pBirds[i].Destroy();
        }
    }
    if (m_bOwnSheet) {
        CQuorSurface::DestroyFromStream(m_pSheet, m_uiSheetCount);
    }
    m_pSheet = nullptr;
    if (m_pBirds != nullptr && m_pAllocator != nullptr) {
        for (int32_t i = 0; i < kBirdNum; ++i) {
            m_pBirds[i].~CBirdAnime();
        }
        m_pAllocator->Free(m_pBirds);
    }
    m_pBirds = nullptr;
    m_nActive = 0;
    for (SBird& bird : m_aBird) {
        bird = SBird{};
    }
}

int32_t CBirdManager::nGetEmptyBirdID() const
{
    for (int32_t i = 0; i < kBirdNum; ++i) {
        if (m_aBird[i].isActive == 0) {
            return i;
        }
    }
    return kBirdNum;
}

bool CBirdManager::bLaunch(const CNPOINT& origin)
{
    const int32_t leaderId = nGetEmptyBirdID();
    if (leaderId == kBirdNum) {
        return false;
    }
    SBird& leader = m_aBird[leaderId];
    leader.isActive = 1;
    leader.x = 0;
    leader.nConfig = 0;
    leader.y = origin.y + 64 + ushRand() % 256;
    const int32_t d = ushRand();
    // One launch in five flies level. Remainders 1 and 3 drift up, 2 and 4 down, by one pixel
    // every 12 to 54 frames in steps of 6.
    if (d % 5 == 0) {
        leader.nDriftPeriod = 0;
    } else {
        leader.nDriftPeriod = (ushRand() % 8) * 6 + 12;
        leader.nDriftUp = d % 5 == 1 || d % 5 == 3 ? 1 : 0;
    }
    if (!m_pBirds[leaderId].bActive(m_pSheet, &m_aConfig[0], EFFECT_NONE, 1, 0)) {
        return false;
    }
    ++m_nActive;
    // About one leader in five gets followers, and only while a record is free.
    if (m_nActive >= kBirdNum || ushRand() % 5 != 0) {
        return true;
    }
    const int32_t xs = ushRand() % 24 + 32;
    const int32_t ys = ushRand() % 12 + 24;
    for (int32_t j = 0; j < 4; ++j) {
        const int32_t id = nGetEmptyBirdID();
        if (id == kBirdNum) {
            return false;
        }
        SBird& follower = m_aBird[id];
        // Copying the leader gives the follower the same drift, which holds the formation
        // together.
        follower = leader;
        // Followers 0 and 1 fly above the leader, 2 and 3 below, the odd ones twice as far out.
        // With xs 40 and ys 30 they trail by 40, 80, 40 and 80 pixels and sit 30 or 60 off its
        // height, each value varied by up to 5.
        const int32_t m = j == 0 || j == 2 ? 1 : 2;
        follower.x = leader.x - (m * xs + ushRand() % 11 - 5);
        const int32_t dy = m * ys + ushRand() % 11 - 5;
        follower.y = j < 2 ? leader.y - dy : leader.y + dy;
        if (!m_pBirds[id].bActive(m_pSheet, &m_aConfig[0], EFFECT_NONE, 1, quorfunc::RandI(2047, follower.x, follower.y, 0, 0))) {
            return false;
        }
        ++m_nActive;
    }
    return true;
}

void CBirdManager::Update(const CNPOINT& origin)
{
    m_ptOrigin = origin;
    if (m_pBirds == nullptr) {
        return;
    }
    ++m_uiFrame;
    // An empty sky launches at once; otherwise there is a one in three chance on every 512th
    // frame.
    if (m_pSheet != nullptr && m_nActive < kBirdNum && (m_nActive == 0 || (m_uiFrame % kLaunchBeat == 0 && ushRand() % 3 == 0))) {
        bLaunch(origin);
    }
    for (int32_t i = 0; i < kBirdNum; ++i) {
        SBird& bird = m_aBird[i];
        if (bird.isActive == 0) {
            continue;
        }
        CNPOINT next(bird.x + 1, bird.y);
        // The shared frame counter makes birds with equal periods drift on the same frame.
        if (bird.nDriftPeriod != 0 && m_uiFrame % static_cast<uint32_t>(bird.nDriftPeriod) == 0) {
            next.y += bird.nDriftUp != 0 ? -1 : 1;
        }
        CBirdAnime& anime = m_pBirds[i];
        if (anime.isActive()) {
            anime.Update(1, CNPOINT(next.x - bird.x, next.y - bird.y), m_aOrigin[bird.nConfig]);
        }
        bird.x = next.x;
        bird.y = next.y;
        anime.SetCenterPos(CNPOINT(bird.x - origin.x, bird.y - origin.y));
        if (bird.x >= origin.x + kRetireX) {
            anime.Inactive();
            bird.isActive = 0;
            --m_nActive;
        }
    }
}
