// The battle field's picture in the deployment scene and the field preview: the stage's overview
// picture drawn by one sprite at the scene's map position, where the two headquarters and the six
// forts lie on it, each fort's kind, and the picture that shows each place in the side colours.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/quor_sprite.h"

class CQuorSurface;
class CView;

namespace ovra {
class IMemoryAllocator;
}

class CUnitLocateMap {
public:
    static constexpr int32_t kWidth = 512;
    static constexpr int32_t kHeight = 354;
    static constexpr int32_t kMapNum = 27;
    static constexpr int32_t kFortNum = 6;
    static constexpr int32_t kLabelNum = 4;
    // Fort kinds of 11 and more mean no fort.
    static constexpr int32_t kFortKindLimit = 11;

    CUnitLocateMap() = default;
    ~CUnitLocateMap() { Destroy(); }
    CUnitLocateMap(const CUnitLocateMap&) = delete;
    CUnitLocateMap& operator=(const CUnitLocateMap&) = delete;

    // The campaign preview's map (0..14): its forts' kinds come from the campaign battle's settings.
    void SetCampaign(int32_t campaignMap)
    {
        m_bCampaign = true;
        m_nCampaignMap = campaignMap;
    }
    // Builds the picture and the place tables; false without an allocator or when the picture or its
    // sprite cannot be made (the place tables are then left empty).
    bool bCreate(uint32_t priority, CView* parent, ovra::IMemoryAllocator* allocator, const CNPOINT& position,
                 uint32_t stage, int32_t attacker);
    // The overview picture copied onto what the sprite shows.
    void Update();
    void Destroy();

    // The top-left of a place's region on the picture; false (out unchanged) for a fort the map does
    // not have and for a place outside 0..7.
    bool bGetUnitLocateMapPos(uint32_t place, CNPOINT& out) const;
    // The UI part that shows the place: by kind and attacker flag; -1 for none.
    int32_t GetLocatePlaceSurfaceParts(uint32_t place) const;
    // The same from a place, a fort kind and the attacker flag.
    static int32_t nPlacePart(uint32_t place, int32_t fortKind, bool attacker);
    // The archive of the stage's mid map, its overview picture (one a battle map); 0 for versus and
    // city stages.
    static uint32_t GetMidmapFileID(uint32_t stage);

    int32_t nGetFortKind(int32_t n) const { return n >= 0 && n < kFortNum ? m_anFortKind[n] : -1; }
    const CREGION& rcGetLabelRegion(int32_t n) const { return m_argLabel[n]; }
    const CREGION& rcGetRegion() const { return m_rcRegion; }
    const CQuorSprite& rcGetSprite() const { return m_Sprite; }
    CQuorSprite& rGetSprite() { return m_Sprite; }
    bool isCreated() const { return m_pDisplay != nullptr; }

    // The forts' kinds of the stage (bCreate's): all 9 on a versus stage, the campaign configuration's
    // in a campaign preview, else the stage's row of the fort-kinds resource; 11 and more none (-1).
    void SetFortKinds(uint32_t stage);

private:

    CView* m_pParent = nullptr;
    CREGION m_rcRegion;
    CQuorSprite m_Sprite;
    CQuorSurface* m_pDisplay = nullptr;
    CQuorSurface* m_pMap = nullptr;
    int32_t m_anFortKind[kFortNum] = {-1, -1, -1, -1, -1, -1};
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    uint32_t m_uiStage = 0;
    bool m_bAttacker = false;
    CREGION m_argHeadQuarters[2];
    CREGION m_argFort[kFortNum];
    CREGION m_argLabel[kLabelNum];
    bool m_bCampaign = false;
    int32_t m_nCampaignMap = -1;
};
