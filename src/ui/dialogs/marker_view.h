// Marker views: a labelled plate (skills, technologies, cities) composed from a plate kind's UI parts
// with a caption and an optional pulsing decoration, or a single UI part as an image; both show the
// information balloon of their record while pointed at or focused, and render onto other surfaces.
#pragma once

#include <cstdint>

#include "ui/framework/font_color.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/view.h"

class CFontSprite;
class CImageSprite;
class CPerson;
class CQuorSurface;

// The balloon kinds of the markers and the balloon types they show.
enum EMarkerBalloon : int32_t {
    MARKER_BALLOON_NONE = 0,
    MARKER_BALLOON_SKILL = 1,
    MARKER_BALLOON_TECHNOLOGY = 2,
    MARKER_BALLOON_CITY = 3,
    MARKER_BALLOON_CITY_TECH = 4,
    MARKER_BALLOON_CITY_TECH_ENTITY = 5,
};

// The parts shared by both markers: the record a balloon explains and the balloon's place.
struct SMarkerBalloon {
    int32_t nKind = MARKER_BALLOON_NONE;
    int32_t nIndex = -1;
    // Public placement the owner sets at any time.
    int32_t nOffsetX = 0;
    int32_t nOffsetY = 0;
    int32_t nSide = 0;

    // The kind for a record index (-1 clears it).
    void Set(int32_t kind, int32_t index)
    {
        nIndex = index;
        nKind = index == -1 ? MARKER_BALLOON_NONE : kind;
    }
    // The balloon anchored at the marker's screen region with the record; top: raised above all.
    void Show(const CView& marker, bool top) const;
    void Hide() const;
};

class CMarkerView : public CView {
public:
    // The caption text's room, the terminator included.
    static constexpr uint32_t kTextBytes = 128;

    CMarkerView() = default;
    ~CMarkerView() override;

    // The view, its caption sprite (priority + 2), its base sprite over its own plate surface, the plate
    // of kind with the kind's caption colour, and (with a decoration kind set before) the hidden
    // decoration (priority + 3).
    void Create(uint32_t id, uint32_t priority, const CREGION& region, EG1T kind, CField* parent,
                ovra::IMemoryAllocator* allocator);
    // Redraws the plate of kind (a kind outside the plate table leaves it empty); reset gives the
    // caption the kind's colour (8, 9 for kind 42).
    void SetMarkerBase(EG1T kind, int32_t reset);
    void SetString(const char* text);
    void SetFontColor(EFontColor colour);
    void SetSkill(int32_t skill) { m_Balloon.Set(MARKER_BALLOON_SKILL, skill); }
    void SetTechnology(int32_t technology) { m_Balloon.Set(MARKER_BALLOON_TECHNOLOGY, technology); }
    void SetCity(int32_t city) { m_Balloon.Set(MARKER_BALLOON_CITY, city); }
    // The decoration's pulse at frame (period 32).
    void SetKazariAnime(int32_t frame);
    // The decoration shown while the view is visible and the shown flag is set, pulsing 32 phases a
    // second; then the view's update.
    void Update(float seconds) override;
    // The plate, then the caption, onto target at the view's place moved by offset.
    void Render(CQuorSurface* target, CNPOINT offset) const;
    // A plate of kind (33-42, 289) with a caption composed straight onto target; colour -1 is the
    // kind's colour. Any other kind draws nothing.
    static void Render(CQuorSurface* target, CREGION region, const char* text, EG1T kind,
                       ovra::IMemoryAllocator* allocator, EFontColor colour);
    void SetVisible(int32_t visible) override;
    void SetAlpha(uint8_t alpha) override;
    void SetAreaSize(const CNPOINT& size) override;
    using CView::SetAreaSize;
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnMouseMove(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& /*record*/) override {}
    bool bAddToManager() override;
    void Destroy() override;

    // The plate parts of a kind: false for a kind outside the table.
    static bool bGetPlateParts(EG1T kind, int32_t& first, int32_t& last);
    // The caption colour a kind starts with.
    static EFontColor eGetDefaultColour(EG1T kind);
    // The decoration's phase for a clock in seconds.
    static int32_t nGetKazariPhase(float clock);

    EFontColor eGetFontColor() const { return m_eColour; }
    const char* pszGetString() const { return m_szText; }
    int32_t nGetBalloonKind() const { return m_Balloon.nKind; }
    CFontSprite* pGetCaptionSprite() const { return m_pCaption; }
    CImageSprite* pGetDecorationSprite() const { return m_pDecoration; }
    CQuorSurface* pGetBaseSurface() const { return m_pBaseSurface; }

    // Written by owners: the balloon's placement at any time; the decoration kind (0 none, 2 the
    // second design, any other the first) and the keep-group-35 flag before Create; the shown flag and
    // the officer at any time.
    SMarkerBalloon m_Balloon;
    int32_t m_nKazariKind = 0;
    int32_t m_nKazariShown = 0;
    float m_fKazariClock = 0.0f;
    const CPerson* m_pcPerson = nullptr;
    int32_t m_nKeepGroup35 = 0;

private:
    void DrawCaption();

    CFontSprite* m_pCaption = nullptr;
    EFontColor m_eColour = static_cast<EFontColor>(0);
    char m_szText[kTextBytes] = {};
    CREGION m_rgRegion{};
    uint32_t m_uiPriority = 0;
    CQuorSurface* m_pBaseSurface = nullptr;
    CImageSprite* m_pDecoration = nullptr;
};

class CMarkerView2 : public CView {
public:
    CMarkerView2() = default;
    ~CMarkerView2() override;

    // The view with its base sprite showing the group surface that holds part (not owned).
    void Create(uint32_t id, uint32_t priority, const CREGION& region, ESurfaceParts part, CField* parent,
                ovra::IMemoryAllocator* allocator);
    void SetImageID(ESurfaceParts part);
    void SetSkill(int32_t skill) { m_Balloon.Set(MARKER_BALLOON_SKILL, skill); }
    void SetTechnology(int32_t technology) { m_Balloon.Set(MARKER_BALLOON_TECHNOLOGY, technology); }
    void SetCity(int32_t city) { m_Balloon.Set(MARKER_BALLOON_CITY, city); }
    void SetCityTech(int32_t tech) { m_Balloon.Set(MARKER_BALLOON_CITY_TECH, tech); }
    void SetCityTechEntity(int32_t entity) { m_Balloon.Set(MARKER_BALLOON_CITY_TECH_ENTITY, entity); }
    // Records the request; shows only while the master flag is set (hiding always applies).
    void SetVisible(int32_t visible) override;
    // The master flag: off hides and disables the marker whatever is requested; on applies the last
    // request.
    void SetVisibleMaster(int32_t visible);
    void Render(CQuorSurface* target, CNPOINT offset) const;
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnMouseMove(EVENT_DATA* event) override;
    void Destroy() override;

    int32_t nGetBalloonKind() const { return m_Balloon.nKind; }

    SMarkerBalloon m_Balloon;

private:
    CREGION m_rgRegion{};
    uint32_t m_uiPriority = 0;
    int32_t m_nMaster = 1;
    int32_t m_nRequested = 0;
};
