// The plain string button: a framework button that fills its own surface with a colour and draws its
// caption on it, pushed or released (the biography window's key buttons), and the drawing it uses.
#pragma once

#include <cstdint>

#include "ui/framework/button.h"

class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// Fills surface with background and draws text from 8 pixels in (centred with centred set), a
// character 8 pixels wide, centred down a 16-pixel line; pushed moves the text by one pixel right and
// down. Nothing for a null surface.
void PutButton(CQuorSurface* surface, uint32_t background, const char* text, uint32_t textColour, int32_t pushed,
               int32_t centred);
// The same with the text moved by shift pixels right and down, and margin pixels in when not centred.
void PutButtonText(CQuorSurface* surface, uint32_t background, const char* text, uint32_t textColour, int32_t shift,
                   int32_t centred, int32_t margin);

class CStrButton : public CButton {
public:
    static constexpr uint32_t kCaptionMax = 256;
    // View flag: the caption is centred.
    static constexpr uint32_t kFlagCentred = 0x40000;
    static constexpr uint32_t kDefaultBackground = 0x00206818u;
    static constexpr uint32_t kDefaultTextColour = 0x000A172Au;

    // No surface, an empty caption; push sound 1, refused-press sound 5.
    CStrButton();
    // Placed, with a surface of the area's size from allocator (the default one for null) shown by
    // the base sprite, its alpha-text bit from alphaText; the caption and the centred flag.
    CStrButton(uint32_t id, uint32_t priority, const CREGION& area, const char* text, CField* parent, int32_t centred,
               int32_t alphaText, ovra::IMemoryAllocator* allocator);
    // Releases the surface.
    ~CStrButton() override;

    // Places the view with a base sprite, the caption and the centred flag; a surface made before is
    // released and a new one of the area's size made and shown.
    void Create(uint32_t id, uint32_t priority, const CREGION& area, const char* text, CField* parent, int32_t centred,
                ovra::IMemoryAllocator* allocator);

    void DrawButton(int32_t pushed) override;
    void PlaySE(int32_t id) override;

    // Background and text colours, released and pushed.
    void SetColours(uint32_t background, uint32_t backgroundPushed, uint32_t text, uint32_t textPushed);
    CQuorSurface* pcGetSurface() const { return m_pcSurface; }
    const char* pszGetString() const { return m_szCaption; }

private:
    void CopyCaption(const char* text, int32_t centred);
    // A surface of the area's size shown by the base sprite; false when it cannot be made.
    bool bMakeSurface(ovra::IMemoryAllocator* allocator, int32_t alphaText);
    void ReleaseSurface();

    uint32_t m_adwBackground[2] = {kDefaultBackground, kDefaultBackground};
    uint32_t m_adwTextColour[2] = {kDefaultTextColour, kDefaultTextColour};
    CQuorSurface* m_pcSurface = nullptr;
    char m_szCaption[kCaptionMax] = {};
};
