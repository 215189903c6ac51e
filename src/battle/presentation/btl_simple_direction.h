// The tactic banners: a small banner per tactic that slides in at the edge of its side, shows the
// officer's face, the tactic's name and picture, and slides out, without pausing the battle; the
// manager keeps a queue per side, shows the first of each and lets a new banner cut the shown one short.
#pragma once

#include <cstdint>

#include "battle/field/btl_types.h"
#include "core/lowlib/geometry.h"
#include "ui/framework/view.h"

class CQuorSprite;
class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}

enum E_SIMPLE_DIRECTION_STATUS : int32_t {
    SIMPLE_DIRECTION_NONE = -1,
    SIMPLE_DIRECTION_RUNNING = 0,
    SIMPLE_DIRECTION_FINISHED = 1,
    SIMPLE_DIRECTION_WAITING = 2,
    SIMPLE_DIRECTION_INTERRUPTED = 3,
};

class CBtlSimpleDirectionBase : public CView {
public:
    static constexpr uint32_t kViewId = 0x808080;
    static constexpr uint32_t kPriority = 0x2fff6;

    CBtlSimpleDirectionBase() = default;
    ~CBtlSimpleDirectionBase() override;

    virtual void Create() {}
    // Adds elapsed to the elapsed time.
    virtual void Update(const uint32_t& elapsed);
    using CView::Update;
    // Waiting and hidden.
    virtual void SetWait();
    virtual void SetInterrupted();
    // Running and shown, starting from the view's place.
    virtual void SetExecute();
    void Destroy() override;

    void SetDirectionStatus(E_SIMPLE_DIRECTION_STATUS status) { m_eStatus = status; }
    E_SIMPLE_DIRECTION_STATUS eGetStatus() const { return m_eStatus; }
    bool isBuilt() const { return m_nNotBuilt == 0; }
    uint32_t uiGetElapsed() const { return m_uiElapsed; }
    EBTL_SIDE eGetSide() const { return m_eSide; }
    const CNPOINT& ptGetStart() const { return m_ptStart; }
    CQuorSurface* pcGetBaseSurface() const { return m_pBaseSurface; }

protected:
    // The view (id 0x808080, priority 0x2fff6, region (0, 0, size), no parent) and its base sprite on
    // an empty surface of that size; false when either cannot be made.
    bool CreateBase(const CNPOINT& size);

    E_SIMPLE_DIRECTION_STATUS m_eStatus = SIMPLE_DIRECTION_NONE;
    int32_t m_nNotBuilt = -1;
    CQuorSurface* m_pBaseSurface = nullptr;
    uint32_t m_uiElapsed = 0;
    CNPOINT m_ptStart;
    EBTL_SIDE m_eSide = static_cast<EBTL_SIDE>(-1);
    int32_t m_nPlaced = 0;
    ovra::IMemoryAllocator* m_pBannerAllocator = nullptr;
};

class CBtlSimpleSenpouDirection : public CBtlSimpleDirectionBase {
public:
    static constexpr int32_t kWidth = 300;
    static constexpr int32_t kHeight = 62;
    // The motion: in over 500 ms, held to 3,500 ms, out by 4,300 ms.
    static constexpr uint32_t kInMs = 500;
    static constexpr uint32_t kHoldEndMs = 3'500;
    static constexpr uint32_t kEndMs = 4'300;

    CBtlSimpleSenpouDirection() = default;
    ~CBtlSimpleSenpouDirection() override;

    void SetAreaPos(const CNPOINT& position) override;
    void Destroy() override;
    void SetVisible(int32_t visible) override;
    void SetAlpha(uint8_t alpha) override;
    void Update(const uint32_t& elapsed) override;
    using CBtlSimpleDirectionBase::Update;
    void SetExecute() override;
    // Builds the banner of the unit of slot unitNumber (a slot without a unit: queued unbuilt).
    virtual void Create(uint32_t unitNumber, ovra::IMemoryAllocator* allocator);
    using CBtlSimpleDirectionBase::Create;

    uint32_t uiGetUnitNumber() const { return m_uiUnitNumber; }
    CQuorSprite* pcGetPart(int32_t k) const { return m_apPart[k]; }

private:
    void CreateDirectionBaseSprite();
    void CreateDirectionPartsSprite(const class CUnitFormation& unit);
    CQuorSprite* pMakePart(CQuorSurface* surface, const CREGION& source, const CREGION& area, uint32_t priority);

    // Face, face frame, tactic picture.
    CQuorSprite* m_apPart[3] = {};
    CQuorSurface* m_pFrameSurface = nullptr;
    CQuorSurface* m_pFaceSurface = nullptr;
    uint32_t m_uiUnitNumber = 0;
};

class CBtlSimpleDirectionManager {
public:
    static constexpr int32_t kQueueNum = 60;
    // The banners' rows: the player's side's banners come in from the left at y 211, the other side's
    // from the right at y 403.
    static constexpr int32_t kPlayersY = 211;
    static constexpr int32_t kOthersY = 403;

    CBtlSimpleDirectionManager() = default;
    ~CBtlSimpleDirectionManager() { Destroy(); }
    CBtlSimpleDirectionManager(const CBtlSimpleDirectionManager&) = delete;
    CBtlSimpleDirectionManager& operator=(const CBtlSimpleDirectionManager&) = delete;

    // Keeps the allocator, empties the queues and holds the banners' picture groups.
    void Create(ovra::IMemoryAllocator* allocator);
    // Lets the groups go and releases every queued banner.
    void Destroy();
    void Update(const uint32_t& elapsed);
    void SetVisible(int32_t visible);
    // A banner for the unit of slot unitNumber on side; nothing without an allocator or memory.
    void AddSenpouDirection(EBTL_SIDE side, uint32_t unitNumber);
    void Add(EBTL_SIDE side, CBtlSimpleDirectionBase* banner);
    // Releases the banner of slot (a built one, with an allocator); the entry stays.
    void Remove(EBTL_SIDE side, int32_t slot);
    // The shown banner goes and the rest move up.
    void CloseUpDirection(EBTL_SIDE side);

    int32_t nGetCount(int32_t side) const { return side == 0 || side == 1 ? m_anCount[side] : 0; }
    CBtlSimpleDirectionBase* pcGetBanner(int32_t side, int32_t slot) const
    {
        return (side == 0 || side == 1) && slot >= 0 && slot < kQueueNum ? m_aapBanner[side][slot] : nullptr;
    }

private:
    CBtlSimpleDirectionBase* m_aapBanner[2][kQueueNum] = {};
    int32_t m_anCount[2] = {};
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    bool m_bGroups = false;
};
