// The marker button: the marker drawn with the caption.
#include "ui/widgets/marker_button.h"

#include "ui/framework/quor_surface.h"
#include "ui/widgets/sprite_kinds.h"

// The surface is kept by pointer and read again at each later caption redraw, so it must stay
// alive until another call replaces it or passes null.
void CQuorMarkerButton::SetMarker(CQuorSurface* surface, const CREGION* source, const CREGION* destination,
                                  EButtonState /*state*/)
{
    m_pcMarker = surface;
    if (source != nullptr) {
        m_rcMarkerSource = *source;
    }
    if (destination != nullptr) {
        m_rcMarkerDestination = *destination;
    }
    DrawButtonString();
}

void CQuorMarkerButton::DrawButtonString()
{
    ForgetCaptionState();
    CQuorStrButton::DrawButtonString();
    // Drawn last, so that the marker lies over the fresh caption.
    DrawButtonMarker();
}

void CQuorMarkerButton::DrawButtonMarker()
{
    CImageSprite* over = pcGetOverSprite();
    // Without a caption layer nothing is lost: the marker and its regions stay stored for the next
    // redraw.
    if (over == nullptr || over->pGetOwnSurface() == nullptr || m_pcMarker == nullptr) {
        return;
    }
    CQuorSurface::SDrawParameter param;
    param.pSource = m_pcMarker;
    param.rcSource = m_rcMarkerSource;
    param.rcDestination = m_rcMarkerDestination;
    param.byAlpha = 255;
    // The tint follows the button's state at the time of drawing.
    param.dwColour = dwGetOverColor(eGetState());
    param.eDrawType = static_cast<DRAW_TYPE>(2);
    over->pGetOwnSurface()->DrawSurface(param);
}

void CQuorMarkerButton::SetImageStateSub(EButtonState state)
{
    CQuorStrButton::SetImageStateSub(state);
    MakeFocusAnimeSurface();
}
