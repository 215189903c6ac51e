// The start-up country map: its backdrop, its 40 city buttons with six looks each drawn from the
// city's shape and dot in the holding force's colour, and the press that shows a whole force pressed.
#include "startup/newgame/startup_map.h"

#include "gamedata/game_data.h"
#include "rules/realm_lookup.h"
#include "startup/startup_base_dialog.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/flags_manager.h"
#include "ui/widgets/layout_constants.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/widget_alloc.h"
#include "ui/widgets/widget_enums.h"

namespace startup_map {

// Builds a view with a backdrop copy and one button per city, and paints the button looks from
// shared picture parts in the holding force's colour. Create loads the parts, copies the backdrop
// and calls CreateButtons, which makes the surfaces and has UpdateCountryColor paint them. When a
// button is pressed, EventHandle looks up the city's force, sets the buttons through
// SetAllButtons, records the selected force and then passes the event to the owner. The button and
// surface arrays may hold nulls, so the code tests entries before use. Destroy undoes Create and
// does nothing on a map that was never fully created.
CQuorSurface* pPart(int32_t part, CREGION& region)
{
    CPartsMgr* parts = pGetPartsMgr();
    return parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(part), &region) : nullptr;
}

DRAW_TYPE Type(int32_t type) { return static_cast<DRAW_TYPE>(type); }

// The force holding a city; -1 for none.
int32_t nCityForce(int32_t city)
{
    const CCity* record = realm_lookup::pcBoundCity(static_cast<ECity>(city));
    // A city without a record gives the same -1 as a city nobody holds, so callers need a single
    // test.
    return record != nullptr ? record->eGetForce() : -1;
}

}  // namespace startup_map

using namespace startup_map;

// Destroy returns at once when it has already run, so an owner may call it earlier itself.
CStartupMap::~CStartupMap() { Destroy(); }

CREGION CStartupMap::rgGetCountryRegion(int32_t city)
{
    // A number outside 0 to kCityNum - 1 gives a default region instead of reading past the layout
    // table.
    return city >= 0 && city < kCityNum ? layout::rgGetCountry(city) : CREGION();
}

CNPOINT CStartupMap::ptGetCityPoint(int32_t city)
{
    return city >= 0 && city < kCityNum ? layout::ptGetCity(city) : CNPOINT();
}

uint32_t CStartupMap::dwColourWord(int32_t colour)
{
    // -1 stands for no force and has to be caught before the colour table is consulted.
    if (colour == -1) {
        return kNoForceColour;
    }
    const SColor_BE rgb = sGetForceColour(colour).cloth;
    // Puts 0x20 in the top byte and a quarter of each channel below it. Cloth (200, 100, 40)
    // becomes 50, 25, 10, so the word is 0x2032190A. A quarter of a byte is at most 63, so no
    // channel spills into its neighbour.
    return (0x20u << 24) | (static_cast<uint32_t>(rgb.byR() / 4) << 16) | (static_cast<uint32_t>(rgb.byG() / 4) << 8) |
           static_cast<uint32_t>(rgb.byB() / 4);
}

CQuorButton* CStartupMap::pcGetButton(int32_t city) const
{
    return city >= 0 && city < kCityNum ? m_apcButton[city] : nullptr;
}

CQuorSurface* CStartupMap::pcGetStateSurface(int32_t city, int32_t state) const
{
    return city >= 0 && city < kCityNum && state >= 0 && state < kStateNum ? m_apcSurface[city][state] : nullptr;
}

bool CStartupMap::Create(const SStartupMapParam& param, ovra::IMemoryAllocator* allocator, int32_t picture)
{
    // A second Create without a Destroy between is refused and leaves the existing map as it is.
    if (m_bCreated) {
        return false;
    }
    m_Param = param;
    m_nSelectedForce = -1;
    m_pAllocator = pWidgetAllocator(allocator);
    // Tested before the parts are loaded, so this exit has nothing to release.
    if (m_Param.pcOwner == nullptr) {
        return false;
    }
    LoadDialogParts(0, 1);
    m_bGroupLoaded = true;

    CQuorSurface* source = nullptr;
    CREGION region;
    // Stays 0 when the backdrop comes from the shared parts, and so decides below whether the
    // source is ours to destroy.
    uint32_t loaded = 0;
    if (picture != 0) {
        loaded = CStartupBaseDialog::CreateFromStreamAtOpening(kBackdropPicture, source, m_pAllocator);
        region = kBackdropRegion;
    } else {
        source = pPart(kBackdropPart, region);
    }
    // Destroy skips a map that is not marked created, so the part group loaded above has to be
    // given back here.
    if (source == nullptr) {
        LoadDialogParts(0, 0);
        m_bGroupLoaded = false;
        return false;
    }
    // The view is made at the origin with the picture's size; SetAreaPos below moves it to the
    // requested place.
    CView::Create(kViewId, m_Param.uiPriority + 1, CREGION(0, 0, region.width, region.height), m_Param.pcOwner,
                  m_pAllocator);
    m_pcBackdrop = CQuorSurface::pNewFromAllocator(m_pAllocator);
    if (m_pcBackdrop != nullptr &&
        m_pcBackdrop->bCreateEmptyImage(region.width, region.height, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        // The map shows its own copy, which is why a streamed source can be destroyed at the end
        // of Create while a shared part is left alone.
        m_pcBackdrop->DrawSurfaceCopy(source, region, CREGION(0, 0, region.width, region.height), 0);
        if (CreateBaseSprite(CREGION(0, 0, region.width, region.height))) {
            SetBaseSpriteSurface(m_pcBackdrop);
            SetBaseSpriteSurfaceRegion(CREGION(0, 0, region.width, region.height));
            pcGetBaseSprite()->SetVisible(1);
        }
    }
    SetAreaPos(m_Param.x, m_Param.y);
    CreateButtons();
    // Only after the copy has been drawn, since the source pixels are gone from here on.
    if (loaded != 0) {
        CQuorSurface::DestroyFromStream(source, loaded);
    }
    // Set last, because Destroy does its work only when this is true.
    m_bCreated = true;
    return true;
}

void CStartupMap::CreateButtons()
{
    for (int32_t c = 0; c < kCityNum; ++c) {
        CCity* city = realm_lookup::pcBoundCity(static_cast<ECity>(c));
        // Ends the loop at the first city without a record; later entries stay null, and the other
        // methods test for that.
        if (city == nullptr) {
            break;
        }
        const CREGION country = rgGetCountryRegion(c);
        CQuorButton* button = pNewWidgetObject<CQuorButton>(m_pAllocator);
        if (button == nullptr) {
            continue;
        }
        m_apcButton[c] = button;
        button->Create(kButtonIdBase + static_cast<uint32_t>(c), m_Param.uiPriority + 2,
                       CREGION(country.x, country.y, country.width + 1, country.height + 1), this, m_pAllocator);
        CREGION shape;
        // Without a shape part the inner loop does not run, and the button is still made but gets
        // no surfaces.
        const bool hasShape = pPart(kShapePartFirst + c, shape) != nullptr;
        for (int32_t s = 0; s < kStateNum && hasShape; ++s) {
            CQuorSurface* surface = CQuorSurface::pNewFromAllocator(m_pAllocator);
            if (surface == nullptr || !surface->bCreateEmptyImage(shape.width + 1, shape.height + 1, m_pAllocator,
                                                                  ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
                if (surface != nullptr) {
                    surface->Clear();
                }
                // Only surfaces that were fully made are stored, so Destroy never meets this one.
                break;
            }
            // Starts the look out empty; the colours follow once the loop over the cities is done.
            surface->DrawFillClear(1);
            m_apcSurface[c][s] = surface;
            button->SetImageSurface(static_cast<EButtonState>(s), surface, nullptr);
        }
        button->SetImageState(BTN_STATE_NORMAL);
        button->SetVisible(1);
        // Only a held city can be pressed. It is also a switch button, so it can be pressed in and
        // released again, which EventHandle reads as selecting and deselecting its force.
        const bool held = nCityForce(c) >= 0;
        button->SetPushable(held ? 1 : 0);
        button->SetSwitchButton(held);
        AddView(button);
    }
    EForceColor colours[kCityNum];
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(nCityForce(c)));
        // A city without a valid force gets -1, which dwColourWord turns into the neutral colour.
        colours[c] = static_cast<EForceColor>(force != nullptr ? force->nGetColor() : -1);
    }
    UpdateCountryColor(colours);
}

void CStartupMap::UpdateCountryColor(const EForceColor (&colours)[kCityNum])
{
    for (int32_t c = 0; c < kCityNum; ++c) {
        CREGION shape;
        CREGION dot;
        CQuorSurface* shapeSurface = pPart(kShapePartFirst + c, shape);
        CQuorSurface* dotSurface = pPart(kDotPart, dot);
        if (shapeSurface == nullptr || dotSurface == nullptr) {
            return;
        }
        const bool coloured = colours[c] != -1;
        const uint32_t word = dwColourWord(colours[c]);
        // Raises only the top byte, from 0x20 to 0x60, and keeps the colour: 0x2032190A becomes
        // 0x6032190A. The neutral word is used unchanged.
        const uint32_t dotWord = coloured ? word + 0x40000000u : word;
        const CREGION country = rgGetCountryRegion(c);
        const CNPOINT point = ptGetCityPoint(c);
        // Turns the map position into one inside the button's picture, less one pixel: a point at
        // x 130 in a country starting at x 100 gives 29.
        const CREGION dotTo(point.x - country.x - 1, point.y - country.y - 1, kDotSize, kDotSize);
        const CREGION dotFrom(dot.x, dot.y, kDotSize, kDotSize);
        for (int32_t s = 0; s < kStateNum; ++s) {
            CQuorSurface* surface = m_apcSurface[c][s];
            if (surface == nullptr) {
                return;
            }
            // Must come first, as the drawing below adds layers and an earlier colour would
            // otherwise show through.
            surface->DrawFillClear(1);
            const CREGION whole(0, 0, shape.width, shape.height);
            // The first pass draws the state layer and then the shape in the force's colour; the
            // second draws the state layer again and then the dot. A focused or pressed look thus
            // has its layer both under and over the colour, with the dot on top. Other states get
            // just the shape and the dot.
            for (int32_t pass = 0; pass < 2; ++pass) {
                if (s == BTN_STATE_FOCUS) {
                    surface->DrawSurface(shapeSurface, shape, whole, 255, kFocusLayer, 0, 0, 0, 0,
                                         static_cast<DRAW_ACCESS_MODE>(0), Type(2), 0);
                } else if (s == BTN_STATE_PUSH || s == BTN_STATE_PUSH_FOCUS) {
                    surface->DrawSurface(shapeSurface, shape, whole, 255, kPushLayer, 0, 0, 0, 0,
                                         static_cast<DRAW_ACCESS_MODE>(0), Type(6), 0);
                }
                if (pass == 0) {
                    surface->DrawSurface(shapeSurface, shape, whole, 255, word, 0, 0, 0, 0,
                                         static_cast<DRAW_ACCESS_MODE>(0), Type(0), 0);
                } else {
                    surface->DrawSurface(dotSurface, dotFrom, dotTo, 255, dotWord, 0, 0, 0, 0,
                                         static_cast<DRAW_ACCESS_MODE>(0), Type(2), 0);
                }
            }
            surface->SetFlag(CQuorSurface::kFlagUpdate);
        }
        if (m_apcButton[c] != nullptr) {
            // Sets the state the button already has, so that it takes up the repainted picture
            // without changing how it stands.
            m_apcButton[c]->SetImageState(m_apcButton[c]->eGetState());
        }
    }
}

void CStartupMap::ClearCountryColor()
{
    for (int32_t c = 0; c < kCityNum; ++c) {
        for (int32_t s = 0; s < kStateNum; ++s) {
            if (m_apcSurface[c][s] == nullptr) {
                return;
            }
            // Empties the looks but keeps the surfaces and buttons, so UpdateCountryColor can
            // paint them again later.
            m_apcSurface[c][s]->DrawFillClear(1);
            m_apcSurface[c][s]->SetFlag(CQuorSurface::kFlagUpdate);
        }
    }
}

void CStartupMap::SetEnable(int32_t enable)
{
    // The buttons are switched one by one in addition to the view itself; entries that were never
    // made are skipped.
    CView::SetEnable(enable);
    for (CQuorButton* button : m_apcButton) {
        if (button != nullptr) {
            button->SetEnable(enable);
        }
    }
}

void CStartupMap::SetAllButtons(int32_t force)
{
    for (int32_t c = 0; c < kCityNum; ++c) {
        CQuorButton* button = m_apcButton[c];
        if (button == nullptr) {
            continue;
        }
        // The test for force >= 0 matters: nCityForce gives -1 for unheld cities, so a call with
        // -1, meant to release the buttons, would otherwise press those in.
        if (force >= 0 && nCityForce(c) == force) {
            button->SetToggle(true);
        } else {
            button->SetNormal();
        }
        button->SetImageState(button->eGetState());
    }
}

void CStartupMap::EventHandle(SEventRecord& record)
{
    // An id below the base wraps to a negative city, which would pass the upper bound; the id test
    // in the condition keeps it from being used as an index.
    const int32_t city = static_cast<int32_t>(record.uiId - kButtonIdBase);
    if (record.nType == SEventRecord::kTypePush && record.uiId >= kButtonIdBase && city < kCityNum &&
        m_apcButton[city] != nullptr) {
        // The button has already changed its own state by now, so this tells a press in from a
        // release. Pressing one city of force 3 shows force 3's cities pressed and the rest
        // normal; releasing one clears the whole map.
        if (m_apcButton[city]->isPush()) {
            const int32_t force = nCityForce(city);
            SetAllButtons(force);
            m_nSelectedForce = force;
        } else {
            SetAllButtons(-1);
            m_nSelectedForce = -1;
        }
    }
    // Events of other kinds are passed on too. This comes after the selection is updated, so the
    // owner sees the new selected force while it handles the press.
    if (m_Param.pcOwner != nullptr) {
        m_Param.pcOwner->EventHandle(record);
    }
}

bool CStartupMap::bAddToManager()
{
    return CView::bAddToManager();
}

void CStartupMap::Destroy()
{
    if (!m_bCreated) {
        return;
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        CQuorButton* button = m_apcButton[c];
        if (button != nullptr) {
            // The button leaves the view before it is destroyed and its memory is returned to the
            // allocator that made it.
            DelView(button);
            button->Destroy();
            DeleteWidgetObject(button, m_pAllocator);
            m_apcButton[c] = nullptr;
        }
        // The surfaces go after the button that was showing them, and the entries become null so
        // that a later Create starts from empty arrays.
        for (CQuorSurface*& surface : m_apcSurface[c]) {
            if (surface != nullptr) {
                surface->Clear();
                surface = nullptr;
            }
        }
    }
    if (m_pcBackdrop != nullptr) {
        // The sprite uses the backdrop surface, so it has to go before the surface is cleared.
        DestroyBaseSprite();
        m_pcBackdrop->Clear();
        m_pcBackdrop = nullptr;
    }
    // Balances the load made in Create; the flag keeps the group from being released twice.
    if (m_bGroupLoaded) {
        LoadDialogParts(0, 0);
        m_bGroupLoaded = false;
    }
    CView::Destroy();
    m_bCreated = false;
}
