// The map of the realm shown inside events and by the reminiscence: the map picture, one tint mask
// per city painted in its holder's colour, and 16 point slots, each a blinking point with a label
// plate and a name. It draws only what its callers paint and place; it fades in and out as a whole.
#pragma once

#include <cstdint>

#include "events/event_map_layout.h"
#include "gamedata/data_index.h"
#include "ui/framework/view.h"

class CImageSprite;
class CFontSprite;
class CQuorSprite;
class CQuorSurface;

class CEvMapView : public CView {
public:
    static constexpr int32_t kCityNum = kEvMapCityNum;
    static constexpr int32_t kPointNum = 16;
    static constexpr int32_t kPlaceNum = 65;
    static constexpr int32_t kMapWidth = kEvMapWidth;
    static constexpr int32_t kMapHeight = kEvMapHeight;
    static constexpr int32_t kPointWidth = 44;
    static constexpr int32_t kPointHeight = 36;
    static constexpr int32_t kPointFrames = 9;
    static constexpr int32_t kPlateWidth = 84;
    static constexpr int32_t kPlateHeight = 44;
    // Bytes of a point's name with its terminator.
    static constexpr uint32_t kNameBytes = 8;
    // The map picture, its UI-part group and parts (the plate, the point strip, the first mask).
    static constexpr uint32_t kMapPicture = kEvMapPicture;
    static constexpr int32_t kPartGroup = 137;
    static constexpr int32_t kPlatePart = 2606;
    static constexpr int32_t kPointPart = 2607;
    static constexpr int32_t kMaskPartFirst = 2611;
    // One blink cycle of the points, in seconds.
    static constexpr float kBlinkSeconds = 1.35f;

    struct SPointData {
        int32_t x = -1;
        int32_t y = -1;
        char szName[kNameBytes] = {};
    };
    struct SPlace {
        const char* pszName;
        int16_t x;
        int16_t y;
    };
    // A place of the place table (null from kPlaceNum on), and a city's area in map coordinates.
    static const SPlace* pGetPlace(int32_t place);
    static CREGION rgGetCityArea(int32_t city);

    CEvMapView();
    ~CEvMapView() override;
    CEvMapView(const CEvMapView&) = delete;
    CEvMapView& operator=(const CEvMapView&) = delete;

    // Builds the view over the map's place on the screen (scaled down to a narrower screen) with the
    // map picture, the masks and the points (allocator null: the engine's default one).
    void Create(uint32_t id, uint32_t priority, CField* parent, ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    void DeletePoint();
    void DeleteAreaMask();
    void DeleteBase();

    // City painted in the force's colour; a force that does not exist clears the paint.
    void PaintArea(ECity city, EForce force);
    // Slot 0-15 at (x, y) of the unscaled map relative to the view, with a name (cut to 7 bytes on a
    // whole character).
    void RegisterPoint(int32_t slot, int32_t x, int32_t y, const char* name, int32_t redraw);
    void UnregisterPoint(int32_t slot, int32_t redraw);
    // A place of the place table into the first free slot (withName 0: no name).
    void DrawPoint(uint32_t place, int32_t withName);
    // Every slot holding the place emptied (-1: every slot); the slot stays taken by the place.
    void ErasePoint(uint32_t place);
    // Alpha 0 to 255 over one second / 255 to 0 over three.
    void FadeIn();
    void FadeOut();

    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    void SetAlpha(uint8_t alpha) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // The masks and point sprites shown as their paint and slots say (only while the view is visible).
    virtual void UpdateVisible();

    // ---- what the view shows, for tests ----
    float fGetScale() const { return m_fScale; }
    const CREGION& rgGetRegion() const { return m_rgRegion; }
    EForce eGetAreaForce(int32_t city) const { return bCity(city) ? m_aeAreaForce[city] : static_cast<EForce>(-1); }
    CImageSprite* pcGetAreaSprite(int32_t city) const { return bCity(city) ? m_apcArea[city] : nullptr; }
    const SPointData* pGetPoint(int32_t slot) const { return bSlot(slot) ? &m_aPoint[slot] : nullptr; }
    int32_t nGetPlaceId(int32_t slot) const { return bSlot(slot) ? m_anPlace[slot] : -1; }
    CQuorSprite* pcGetPointSprite(int32_t slot) const { return bSlot(slot) ? m_apcPoint[slot] : nullptr; }
    CImageSprite* pcGetPlateSprite(int32_t slot) const { return bSlot(slot) ? m_apcPlate[slot] : nullptr; }
    CFontSprite* pcGetNameSprite(int32_t slot) const { return bSlot(slot) ? m_apcName[slot] : nullptr; }
    int32_t nGetBlinkFrame() const { return m_nBlinkFrame; }
    int32_t nGetFadeState() const { return m_nFadeState; }
    CQuorSurface* pcGetMapSurface() const { return m_pcMapSurface; }

private:
    static bool bCity(int32_t city) { return city >= 0 && city < kCityNum; }
    static bool bSlot(int32_t slot) { return slot >= 0 && slot < kPointNum; }
    void CreateBase();
    void CreateAreaMask();
    void CreatePoint();
    // Every mask and point sprite, for the shared steps.
    template <class TStep>
    void ForEachSprite(TStep step);

    CQuorSurface* m_pcMapSurface = nullptr;
    CImageSprite* m_apcArea[kCityNum] = {};
    EForce m_aeAreaForce[kCityNum];
    CQuorSurface* m_pcPointSurface = nullptr;
    CQuorSprite* m_apcPoint[kPointNum] = {};
    CImageSprite* m_apcPlate[kPointNum] = {};
    CFontSprite* m_apcName[kPointNum] = {};
    SPointData m_aPoint[kPointNum];
    int32_t m_anPlace[kPointNum];
    float m_fBlinkTimer = 0.0f;
    int32_t m_nBlinkFrame = 0;
    float m_fScale = 1.0f;
    float m_fFadeTimer = 0.0f;
    int32_t m_nFadeState = 2;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CREGION m_rgRegion;
};
