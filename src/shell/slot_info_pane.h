// The save-slot information pane: what the pane beside the save and load dialogs' slot lists shows of
// a slot's game, read from nothing but the slot's 208-byte save header (date and scenario, difficulty,
// the player's ruler and face, five game options, the owners of the 40 cities). Every text is read
// within its bytes and every index is checked, so any header bytes give a sound pane.
#pragma once

#include <cstdint>

#include "gamedata/save_header.h"
#include "ui/framework/frame_buffer.h"
#include "ui/panes/di_minimap_view.h"

class CQuorSurface;

// The ruler's name of a header: at most 10 bytes, ended at its first zero; out is always terminated.
void GetSaveHeaderRulerName(const SSaveHeader& header, char (&out)[SSaveHeader::kRulerNameMax + 1]);
// The scenario's name of a header: at most 20 bytes (byte 204 belongs to the flags word too).
void GetSaveHeaderScenarioTitle(const SSaveHeader& header, char (&out)[SSaveHeader::kScenarioTitleMax + 1]);
// The colour of the force that owned city (0..39) in the save: -1 (no owner) for 0xFF, for an index
// beyond the force colour table and for a city outside 0..39.
EForceColor eGetSaveHeaderCityColor(const SSaveHeader& header, int32_t city);

class CSlotInfoPane {
public:
    // The pane's 14 texts: the date line, the difficulty, and six label and value pairs.
    enum EText : int32_t {
        TEXT_DATE = 0,
        TEXT_DIFFICULTY,
        TEXT_FORCE_LABEL,
        TEXT_FORCE,
        TEXT_LIFE_LABEL,
        TEXT_LIFE,
        TEXT_FEMALE_LABEL,
        TEXT_FEMALE,
        TEXT_CITY_LABEL,
        TEXT_CITY,
        TEXT_EVENT_LABEL,
        TEXT_EVENT,
        TEXT_PROMOTION_LABEL,
        TEXT_PROMOTION,
        TEXT_NUM,
    };
    static constexpr uint32_t kTextMax = 63;
    // The face size class the pane shows.
    static constexpr int32_t kFaceSize = 0;

    CSlotInfoPane() { Clear(); }

    // The save dialog's pane shows a stored difficulty above 2 as 2; the load dialog's reduces it
    // modulo 3 (the default).
    void SetDifficultyLimited(bool limited) { m_bDifficultyLimited = limited; }
    // The minimap the pane colours (null: none); kept, not owned.
    void SetMinimap(CDIMinimapView* minimap) { m_pMinimap = minimap; }
    // Fills the pane from header and shows it; null empties and hides it.
    void Show(const SSaveHeader* header);
    void Clear() { Show(nullptr); }

    bool isShown() const { return m_bShown; }
    // Text item (empty outside the items).
    const char* pcGetText(EText item) const;
    // The face number read, and whether the portrait cache gave a face to draw.
    int32_t nGetFace() const { return m_nFace; }
    bool isFaceDrawn() const { return m_bFaceDrawn; }
    // The portrait cache's picture of the face and its rectangle there (null when none is drawn).
    CQuorSurface* pcGetFaceSurface() const { return m_bFaceDrawn ? m_pcFace : nullptr; }
    const tagRECT& rcGetFace() const { return m_rcFace; }
    // The owner colour of city (0..39) as shown; -1 for none or outside.
    EForceColor eGetCityColor(int32_t city) const;

private:
    void SetText(EText item, const char* text);

    bool m_bShown = false;
    bool m_bFaceDrawn = false;
    bool m_bDifficultyLimited = false;
    int32_t m_nFace = -1;
    CQuorSurface* m_pcFace = nullptr;
    tagRECT m_rcFace{0, 0, 0, 0};
    char m_aszText[TEXT_NUM][kTextMax + 1] = {};
    EForceColor m_aeCityColor[CDIMinimapView::kCityNum] = {};
    CDIMinimapView* m_pMinimap = nullptr;
};
