// The image list's part the list windows call: moving its focus to an item and re-laying its image
// buttons after the rows changed. Least form until the image lists exist: it keeps the focused item,
// records each call in the stand-in journal and holds the screen region a test gives it (the list
// windows ignore pointer events over that region).
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CImageListBase {
public:
    CImageListBase() = default;
    virtual ~CImageListBase() = default;
    CImageListBase(const CImageListBase&) = delete;
    CImageListBase& operator=(const CImageListBase&) = delete;

    // Moves the focus to item (animated or not); nothing when it is there already.
    void SetFocus(uint32_t item, int32_t animate);
    // Re-lays the image buttons after the rows changed.
    void AdjustImageArea();
    // Re-lays the image area and redraws every image button in its pushed or normal state.
    void RefreshBtn();

    int32_t nGetFocus() const { return m_nFocus; }
    // Whether an absolute point lies over the image list's view.
    bool isInViewAbs(const CNPOINT& point) const;
    void SetViewRegion(const CREGION& region) { m_rgView = region; }

private:
    int32_t m_nFocus = -1;
    CREGION m_rgView;
};
