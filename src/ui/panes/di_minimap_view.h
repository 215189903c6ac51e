// The small map of the country inside the information panes: the map picture with one dot per city in
// the colour of the force that holds it; the cities of the record a pane shows (a force, a district, a
// city or a foreign force) blink between their colour and white. The save and load dialogs' slot
// information sets every city's colour itself (external colours): the view then neither blinks nor
// reads the realm.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/panes/di_minimap_layout.h"
#include "ui/framework/view.h"

// A force colour index of the force colour table; -1 for a city without an owner.
enum EForceColor : int32_t;
// Entries of the force colour table (colour indices 0..65).
inline constexpr int32_t kForceColorNum = 66;

class CCity;
class CDistrict;
class CForce;
class CForeignerForce;
class CImageSprite;
class CQuorSurface;

// A force colour word 0xAARRGGBB brought to the sprite colour scale, on which 64 is full intensity:
// each byte c becomes floor(c x 64 / 255).
uint32_t dwPaneColourWord(uint32_t word);
// The main colour of force colour index colour on that scale.
uint32_t dwPaneForceColour(int32_t colour);

class CDIMinimapView : public CView {
public:
    static constexpr int32_t kCityNum = kMinimapCityNum;
    static constexpr int32_t kDotSize = kMinimapDotSide;
    // The neutral colour word: 64 in every byte.
    static constexpr uint32_t kNeutral = 0x40404040u;
    // The map picture and the dot, in part group 84.
    static constexpr int32_t kPartMap = 1171;
    static constexpr int32_t kPartDot = 1172;
    static constexpr int32_t kPartGroup = 84;

    CDIMinimapView();
    ~CDIMinimapView() override;

    using CView::Create;
    // Builds the map and the 40 dots at region under parent (null allocator: the default one); with
    // externalColours the caller sets the colours (SetCityColor). False when the map surface cannot
    // be made (the view then has no map and no dots).
    bool Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator, int32_t externalColours);
    void Destroy() override;
    // Advances the blink by seconds and recolours.
    void Update(float seconds) override;
    void SetVisible(int32_t visible) override;
    // The minimap takes no input.
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // Draws the map and the dots into target, shifted by offset (nothing for a null target).
    void Render(CQuorSurface* target, CNPOINT offset) const;

    // Each sets its record and clears the other three; null clears every highlight.
    void HighlightForce(const CForce* force);
    void HighlightDistrict(const CDistrict* district);
    void HighlightCity(const CCity* city);
    void HighlightForeignerForce(const CForeignerForce* force);
    // The foreign-force pane's mode: dots in the colours of the foreign forces.
    void SetForeignMode(int32_t on) { m_nForeignMode = on; }

    // External colour mode only: the force colour index of every city 0..39 (-1: no owner, neutral).
    void SetCityColor(const EForceColor* colours);
    void UpdateCityColor();
    void UpdateCityColorForForeigner();

    // ---- what tests read ----
    uint32_t dwGetCityColor(int32_t city) const;
    CImageSprite* pcGetDot(int32_t city) const;
    float fGetPhase() const { return m_fPhase; }
    // The blink factor of a phase: rises from 0 to 1 over the first half second and falls back.
    static float fBlinkFactor(float phase);
    // A plain colour word blinking by k: R, G and B each c + (64 - c) x k, truncated; alpha kept.
    static uint32_t dwBlink(uint32_t plain, float k);
    // The dot offset of a city from the view's corner.
    static CNPOINT ptDotOffset(int32_t city);

private:
    void SetDotColour(int32_t city, uint32_t colour);
    bool isHighlighted(const CCity* city) const;

    CImageSprite* m_apcDot[kCityNum] = {};
    uint32_t m_adwColour[kCityNum] = {};
    const CForce* m_pcForce = nullptr;
    const CDistrict* m_pcDistrict = nullptr;
    const CCity* m_pcCity = nullptr;
    const CForeignerForce* m_pcForeigner = nullptr;
    float m_fPhase = 0.0f;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CREGION m_rcMap;
    int32_t m_nForeignMode = 0;
    int32_t m_nExternal = 0;
    CQuorSurface* m_pMap = nullptr;
};
