// The marker button: a text button that draws one marker picture (an icon lent by its owner) on its
// caption layer besides the caption, in every state.
#pragma once

#include "ui/widgets/quor_str_button.h"

class CQuorMarkerButton : public CQuorStrButton {
public:
    CQuorMarkerButton() = default;
    ~CQuorMarkerButton() override = default;

    // The marker surface (null: none); a given source and destination replace the stored ones. The
    // caption and the marker are drawn anew; the state argument is not used.
    void SetMarker(CQuorSurface* surface, const CREGION* source, const CREGION* destination, EButtonState state);
    // The caption, always drawn anew, then the marker.
    void DrawButtonString() override;
    // Draws the marker onto the caption layer in the standard button's overlay colour of the state.
    void DrawButtonMarker();
    // The text button's composition, then the highlight images once more.
    void SetImageStateSub(EButtonState state) override;

    const CREGION& rcGetMarkerSource() const { return m_rcMarkerSource; }
    const CREGION& rcGetMarkerDestination() const { return m_rcMarkerDestination; }
    bool hasMarker() const { return m_pcMarker != nullptr; }

private:
    CREGION m_rcMarkerDestination;
    CREGION m_rcMarkerSource;
    CQuorSurface* m_pcMarker = nullptr;
};
