// The battle camera manager: the view onto the battle map, its focus point (the centre of the view)
// in map-bitmap pixels of its zoom mode, put at once and kept inside the map (least form until the
// subsystem exists: no camera commands, stick scroll, zoom levels or sound listener).
#pragma once

#include "battle/field/btl_map_manager.h"
#include "core/lowlib/geometry.h"

class CBtlCameraManager {
public:
    // Focus and delta (0, 0), zoom mode 0. Recorded: "CBtlCameraManager::CBtlCameraManager".
    CBtlCameraManager();

    // A battle's start: focus and delta (0, 0).
    void Initialize();
    // The focus rescaled from the map bitmap of the other zoom mode (0 for mode 1, else 1) to that of
    // zoom (nothing while either size is 0), then kept inside the map; zoom is kept.
    void ChangeZoom(EZoomMode zoom);
    EZoomMode eGetZoomMode() const { return m_eZoomMode; }
    // Puts the focus at focus at once, keeps it inside the map and sets the delta.
    void SetFocusDirect(const CNPOINT& focus);
    // Keeps the focus half a screen inside the map bitmap of the zoom mode (nothing without a map
    // manager or with an empty bitmap).
    void AdjustFocus();
    const CNPOINT& ptGetFocus() const { return m_ptFocus; }
    // How far the focus moved at its last change.
    const CNPOINT& ptGetFocusDelta() const { return m_ptDelta; }

private:
    CNPOINT m_ptFocus;
    CNPOINT m_ptDelta;
    EZoomMode m_eZoomMode{};
};

// The one battle camera manager of the program, made by start-up; null until then.
extern CBtlCameraManager* g_pBtlCameraManager;
