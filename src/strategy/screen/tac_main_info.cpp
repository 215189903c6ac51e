// The strategy screen's information panels: the force bar across the top, the city panel with its
// three tabs and nine city-technology markers, the command strip's background, the security colour
// rule and the city-technology list of one city.
#include <cstdio>
#include <new>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "params/param_city.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/realm_lookup.h"
#include "strategy/screen/panel_text_steps.h"
#include "strategy/screen/tac_main_base.h"
#include "platform/gx2/gx2_backend.h"
#include "text/mes_win.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/marker_view.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/flags_manager.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Font colours of the strategy screen: labels, values, values in a warning state.
constexpr int32_t kColourLabel = 20;
constexpr int32_t kColourValue = 21;
constexpr int32_t kColourWarning = 22;

// Labels (Shift-JIS): fame, gold, food, secret-plan points, soldiers, recruits, wounded, defence,
// security, secret-plan point gain, gold balance, food income, rams, catapults, the five special arms.
constexpr const char* kLabelMeisei = "\x96\xbc\x90\xba";
constexpr const char* kLabelKin = "\x8b\xe0";
constexpr const char* kLabelHyourou = "\x95\xba\x97\xc6";
constexpr const char* kLabelHisakuP = "\x94\xe9\x8d\xf4\x82o";
constexpr const char* kLabelHeiryoku = "\x95\xba\x97\xcd";
constexpr const char* kLabelBohei = "\x95\xe5\x95\xba\x97\xca";
constexpr const char* kLabelShouhei = "\x8f\x9d\x95\xba";
constexpr const char* kLabelBougyo = "\x96h\x8c\xe4";
constexpr const char* kLabelChian = "\x8e\xa1\x88\xc0";
constexpr const char* kLabelHisakuUp = "\x94\xe9\x8d\xf4\x82o\x8f\xe3\x8f\xb8";
constexpr const char* kLabelKinShuushi = "\x8b\xe0\x8e\xfb\x8ex";
constexpr const char* kLabelHyourouShuunyuu = "\x95\xba\x97\xc6\x8e\xfb\x93\xfc";
// The split literal is needed: a hex escape takes in every hex digit after it, so the letter d
// would otherwise become part of the number. Letters such as o or Z can follow directly, as they
// are not hex digits.
constexpr const char* kLabelArm[7] = {"\x8f\xd5\x8e\xd4",  "\x93\x8a\x90\xce", "\x8f" "d\x91\x95", "\x91\xe5\x8f\x82",
                                      "\x8c\xd5\x8aZ",     "\x90\xed\x8e\xd4", "\x98" "A\x9cW"};
// The second byte of this two-byte character has the value of an ASCII vertical bar, so the string
// must be handled as Shift-JIS and not byte by byte.
constexpr const char* kLabelDash = "\x81|";  // a full-width dash
// The security in its escape colour, then the monthly recovery ("per month") in the default colour.
constexpr const char* kFormatSecurity = "\x1b[%dx%d\x1b[0x(%d/\x8c\x8e)";
// The key guide: the button glyph with "close" or "simple information".
constexpr const char* kKeyGuideClose = "\x87h\x95\xc2\x82\xb6\x82\xe9";
constexpr const char* kKeyGuideInfo = "\x87h\x8a\xc8\x88\xd5\x8f\xee\x95\xf1";

constexpr int32_t kPartForceBar = 4829;
constexpr int32_t kPartForceBarWide = 4830;
constexpr int32_t kPartForceBase = 240;
constexpr int32_t kPartForceColour = 239;
// The tab number is added to this, so the tab backgrounds have to stay consecutive and in the
// order of the CITYINFO values.
constexpr int32_t kPartTabFirst = 4825;
constexpr int32_t kPartCutOff = 159;
constexpr int32_t kPartFaceFrame = 135;
constexpr int32_t kPartNamePlate = 134;
// Each technology has two neighbouring pictures, so the 37 technologies take 4751 to 4824, ending
// just before the tab backgrounds.
constexpr int32_t kInfoPartMarkerFirst = 4751;
constexpr int32_t kPartMarkerHindered = 4838;
constexpr int32_t kPartStripCity = 128;
constexpr int32_t kPartStripOther = 127;
constexpr int32_t kNegativeYearShift = 60;
// Room added for a negative year; everything to the right of the year moves by the same amount.
constexpr int32_t kCityTechLimit = 37;
constexpr int32_t kCityTechEntityLimit = 480;
constexpr int32_t kCityTechSlots = 12;
constexpr int32_t kInfoModeFreePointer = 4;
constexpr int32_t kShowCityTechCaption = 149;
constexpr int32_t kShowCityTechRows = 480;
constexpr uint32_t kShowCityTechFlags = 0x58000;

ESurfaceParts eInfoPart(int32_t part) { return static_cast<ESurfaceParts>(part); }

// The label is passed as an argument and not as the format, so none of its bytes can be read as a
// format code.
void PutInfoLabel(CPanelSteps& steps, const CREGION& region, const char* label)
{
    steps.Text(region, TEXT_LOCATE_LEFT, kColourLabel, "%s", label);
}

// A colour word's channels from the 8-bit scale to the draw scale (255 becomes 64).
uint32_t dwDrawColour(SColor_BE colour)
{
    // Integer division rounds down: 255 gives 64, 128 gives 32, and 1 to 3 give 0. The result is
    // packed with alpha in the top byte, then red, green and blue.
    const auto scale = [](uint32_t c) { return c * 64 / 255; };
    return scale(colour.byA()) << 24 | scale(colour.byR()) << 16 | scale(colour.byG()) << 8 | scale(colour.byB());
}

// The three facility counts of a city: working, working or completed, slots.
void PutHouseCounts(CPanelSteps& steps, const CCity& city)
{
    // A working facility counts in both totals, so the second number is never below the first.
    // With one working, one of status 1 and one empty slot, the panel shows 1, 2 and 3.
    int32_t working = 0;
    int32_t done = 0;
    // Bounded by the city's own slot count and by kHouseSlotMax, whichever is lower.
    for (int32_t k = 0; k < city.nGetHouseSlotNum() && k < CCity::kHouseSlotMax; ++k) {
        const CHouse* house = city.pcGetHouseSlot(k);
        if (house == nullptr) {
            continue;
        }
        const bool isWorking = house->IsWorking();
        working += isWorking ? 1 : 0;
        done += isWorking || house->nGetStatus() == 1 ? 1 : 0;
    }
    steps.Text(CREGION(24, 227, 20, 20), TEXT_LOCATE_RIGHT, kColourValue, "%2u", working);
    steps.Text(CREGION(82, 227, 20, 20), TEXT_LOCATE_RIGHT, kColourValue, "%2u", done);
    // The third number is the slot count the city reports, including the empty slots skipped
    // above.
    steps.Text(CREGION(140, 227, 20, 20), TEXT_LOCATE_RIGHT, kColourValue, "%2u", city.nGetHouseSlotNum());
}

}  // namespace

// The limit itself is not a warning: 49 is drawn in colour 22, 50 in colour 21.
int32_t CTacMainBase::nGetDefenseColor(int32_t defence) { return defence < 50 ? kColourWarning : kColourValue; }

// Only years below 0 need the wide bar, the same test that shifts the texts in PaintForceBar. Both
// must change together, or the texts no longer fit the picture.
int32_t CTacMainBase::nGetForceBarPart(int32_t year) { return year < 0 ? kPartForceBarWide : kPartForceBar; }

// Status 1 picks the second picture of the pair, any other status the first: technology 5 gives
// 4762 with status 1 and 4761 otherwise. An unknown technology gives -1, which is not a part
// number, so callers check the range first.
int32_t CTacMainBase::nGetCityTechMarkerPart(int32_t tech, int32_t status)
{
    if (tech < 0 || tech >= kCityTechLimit) {
        return -1;
    }
    return kInfoPartMarkerFirst + 2 * tech + (status == 1 ? 1 : 0);
}

// The pictures do not follow the type order (type 0 is 154, type 4 is 153), hence the table. The
// result -1 means that the caller should leave the picture alone.
int32_t CTacMainBase::nGetCityTypePart(int32_t type)
{
    // A city type is a 4-bit field: values outside the six types have no picture.
    constexpr int32_t kPart[6] = {154, 156, 157, 155, 153, 158};
    return type >= 0 && type < 6 ? kPart[type] : -1;
}

// The full value 1000 is tested first as it has a colour of its own. Then 0 to 99 gives 33, 100 to
// 499 gives 40, and 500 to 999 gives 0, the default colour. The result is a number for the text's
// colour escape, not a font colour like kColourValue.
int32_t CTacMainBase::nGetSecurityColor(int32_t security)
{
    if (security == 1000) {
        return 41;
    }
    if (security < 100) {
        return 33;
    }
    return security < 500 ? 40 : 0;
}

void CTacMainBase::DrawAll()
{
    const CTrace trace(*this, "CTacMainBase::DrawAll");
    DrawPanels();
}

// Passes -1 to both painters, which then take the force and the city from m_eCity. With no city
// selected nothing is drawn and the panels keep their last picture.
void CTacMainBase::DrawPanels()
{
    if (m_eCity == -1) {
        return;
    }
    DrawForceInfo(static_cast<EForce>(-1));
    DrawCityInfo(static_cast<ECity>(-1));
    DrawCityCmd();
}

// ---- force bar ----

void CTacMainBase::DrawForceInfo(EForce force)
{
    const CTrace trace(*this, "CTacMainBase::DrawForceInfo", force);
    // Checked before the values are gathered, so a screen without this panel does no lookups.
    CQuorSurface* surface = m_apPanelSurface[kSlotForceBar];
    if (surface == nullptr) {
        return;
    }
    // Every bar draws the whole panel: a bar left to draw is replaced by the next.
    CTextArea text(surface);
    // While nobody reads the panel the steps may be kept instead of drawn; DrawOwedPanel draws
    // them later.
    PaintForceBar(surface, text, ForceBarOf(force), m_aOwedPanel[kSlotForceBar].pOwe(isPanelUnread()));
}

// Paints the same bar onto a surface and text area of the caller's choice. The surface may be
// null: the pictures are then left out and only the texts are issued.
void CTacMainBase::DrawForceInfoInto(CQuorSurface* surface, CTextAreaBase& text, EForce force,
                                     std::vector<SPanelStep>* kept)
{
    PaintForceBar(surface, text, ForceBarOf(force), kept);
}

// Gathers everything the bar shows before any painting, so PaintForceBar needs no game data. The
// district depends on the argument: for a given force it is the one its sovereign belongs to, for
// -1 the one of the city on screen. Gold and food can therefore differ between the two for the
// same force.
CTacMainBase::SForceBar CTacMainBase::ForceBarOf(EForce force) const
{
    const CForce* pForce = nullptr;
    const CDistrict* district = nullptr;
    if (force != -1) {
        pForce = realm_lookup::pcValidForce(force);
        // Each lookup may fail. A force without a valid sovereign still gets its colour, fame and
        // plan points, but no commander, gold or food.
        const CPerson* ruler = pForce != nullptr ? realm_lookup::pcValidPerson(pForce->eGetSovereign()) : nullptr;
        district = ruler != nullptr ? realm_lookup::pcValidDistrict(ruler->eGetDistrict()) : nullptr;
    } else if (const CCity* city = pcValid(cGetCityElement()->pcGetCity(m_eCity))) {
        district = realm_lookup::pcValidDistrict(city->eGetDistrict());
        pForce = realm_lookup::pcValidForce(city->eGetForce());
    }
    SForceBar bar;
    // The date is filled in whatever the lookups gave, so a bar without force or district still
    // shows year and month.
    bar.nYear = g_GameData.nGetCurrentYear();
    bar.strYear = g_GameData.strGetYearNen();
    bar.strMonth = g_GameData.strGetMonthGatsu();
    // The flags tell the painter which groups exist, so a missing force leaves blanks and not
    // zeros.
    if (pForce != nullptr) {
        bar.bForce = true;
        bar.dwColour = dwDrawColour(sGetForceColour(pForce->nGetColor()).cloth);
        bar.uiFame = static_cast<uint32_t>(pForce->CalcMeisei());
        bar.uiHisaku = static_cast<uint32_t>(pForce->nGetHisakuPoint());
    }
    if (district != nullptr) {
        bar.bDistrict = true;
        // A district whose ruler is not valid keeps its gold and food; only the name is left out.
        if (const CPerson* commander = realm_lookup::pcValidPerson(district->eGetRuler())) {
            bar.bCommander = true;
            bar.strCommander = commander->strGetFullName();
        }
        bar.uiGold = static_cast<uint32_t>(district->nGetGold());
        bar.uiFood = static_cast<uint32_t>(district->nGetFood());
    }
    return bar;
}

// Draws from the gathered values only. Each group depends on its own flag, and all positions after
// the year share one shift.
void CTacMainBase::PaintForceBar(CQuorSurface* surface, CTextAreaBase& text, const SForceBar& bar,
                                 std::vector<SPanelStep>* kept)
{
    CPanelSteps steps(surface, text, kept);
    // 1. The background, wider for a negative year.
    const int32_t dx = bar.nYear < 0 ? kNegativeYearShift : 0;
    // Only the pictures need the surface; the texts below go through the text area.
    if (surface != nullptr) {
        steps.Clear();
        steps.Part(nGetForceBarPart(bar.nYear), CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()));
    }
    // 2. Year and month.
    steps.Text(CREGION(35, 10, 54 + dx - 4, 24), TEXT_LOCATE_RIGHT, kColourValue, "%s", bar.strYear.c_str());
    // With a negative year the month starts at x 145 instead of 85, and the year field before it
    // is 110 wide instead of 50.
    steps.Text(CREGION(85 + dx, 10, 44, 24), TEXT_LOCATE_RIGHT, kColourValue, "%s", bar.strMonth.c_str());
    // 3. The force's colour.
    if (bar.bForce && surface != nullptr) {
        // The plain base goes down first and the tinted picture over it on the same square; in the
        // other order the base would cover the colour.
        steps.Part(kPartForceBase, CREGION(143 + dx, 8, 24, 24));
        steps.TintedPart(kPartForceColour, CREGION(143 + dx, 8, 24, 24), bar.dwColour);
    }
    // 4. The commander of the district.
    if (bar.bCommander) {
        steps.Text(CREGION(165 + dx, 10, 84, 24), TEXT_LOCATE_LEFT, kColourValue, "%s", bar.strCommander.c_str());
    }
    // 5. Fame.
    if (bar.bForce) {
        PutInfoLabel(steps, CREGION(255 + dx, 10, 44, 24), kLabelMeisei);
        steps.Text(CREGION(295 + dx, 10, 44, 24), TEXT_LOCATE_RIGHT, kColourValue, "%u", bar.uiFame);
    }
    // 6. Gold and food of the district.
    if (bar.bDistrict) {
        PutInfoLabel(steps, CREGION(345 + dx, 8, 24, 24), kLabelKin);
        steps.Text(CREGION(365 + dx, 10, 84, 24), TEXT_LOCATE_RIGHT, kColourValue, "%u", bar.uiGold);
        PutInfoLabel(steps, CREGION(455 + dx, 10, 44, 24), kLabelHyourou);
        steps.Text(CREGION(495 + dx, 10, 84, 24), TEXT_LOCATE_RIGHT, kColourValue, "%u", bar.uiFood);
    }
    // 7. Secret-plan points.
    if (bar.bForce) {
        // Belongs to the force and not the district, so it appears even where gold and food are
        // missing.
        PutInfoLabel(steps, CREGION(585 + dx, 10, 64, 24), kLabelHisakuP);
        steps.Text(CREGION(645 + dx, 10, 44, 24), TEXT_LOCATE_RIGHT, kColourValue, "%u", bar.uiHisaku);
    }
}

// ---- city panel ----

bool CTacMainBase::isPanelUnread()
{
    // A backend that renders reads the panels' pictures in every frame.
    return mes_win_watch::isUnseen() && !plat::bGx2BackendRenders();
}

// Paints the panel for the current tab. Passing -1 shows the city on screen, and another number
// shows that city without changing m_eCity.
void CTacMainBase::DrawCityInfo(ECity city)
{
    // Not checked here as in DrawForceInfo: DrawCityInfoInto must still run without a surface,
    // because it hides the markers, the key guide and the type button.
    CQuorSurface* surface = m_apPanelSurface[kSlotCity];
    CTextArea text(surface);
    // The corrected tab is written back to the member, so the screen itself returns to the general
    // tab and not just this drawing.
    if (m_nInfoTab < CITYINFO_GENERAL || m_nInfoTab >= CITYINFO_NUM) {
        m_nInfoTab = CITYINFO_GENERAL;
    }
    // Every panel starts by clearing it: the steps left to draw are replaced by the next panel's.
    DrawCityInfoInto(surface, text, city, m_nInfoTab,
                     m_aOwedPanel[kSlotCity].pOwe(surface != nullptr && isPanelUnread()));
}

// Draws the steps kept for one panel onto its surface, for when the picture is needed after all. A
// slot number outside the panels is ignored.
void CTacMainBase::DrawOwedPanel(int32_t slot) const
{
    if (slot >= 0 && slot < kPanelNum) {
        m_aOwedPanel[slot].DrawInto(m_apPanelSurface[slot]);
    }
}

// Paints one city's panel in a fixed order: background, header, then the part of the chosen tab.
// Besides painting it switches the markers, key guide and type button, and these change at once
// even when the drawing steps are kept for later.
void CTacMainBase::DrawCityInfoInto(CQuorSurface* surface, CTextAreaBase& text, ECity cityNumber, int32_t tab,
                                    std::vector<SPanelStep>* kept)
{
    CPanelSteps steps(surface, text, kept);
    // 1. The city and the tab.
    const ECity shown = cityNumber == -1 ? m_eCity : cityNumber;
    // Corrects only the local copy, so a caller with a wrong tab number gets the general tab and
    // m_nInfoTab stays as it is.
    if (tab < CITYINFO_GENERAL || tab >= CITYINFO_NUM) {
        tab = CITYINFO_GENERAL;
    }
    // 2. The tab's background.
    if (surface != nullptr) {
        steps.Clear();
        // The tab number selects the picture: tab 0 is part 4825, tab 1 is 4826.
        steps.Part(kPartTabFirst + tab, CREGION(0, 32, 186, 439));
    }
    // 3. Markers and key guide hidden.
    for (int32_t i = 0; i < kMarkerNum; ++i) {
        // All markers go off first, whichever tab is drawn. Only the technology tab at the end
        // turns some back on, so the other two can simply return.
        for (CMarkerView2* marker : {m_apMarker[i], m_apMarkerBack[i]}) {
            if (marker != nullptr) {
                marker->SetVisible(0);
                marker->SetEnable(0);
            }
        }
    }
    if (m_pCityKeyGuide != nullptr) {
        m_pCityKeyGuide->SetVisible(0);
    }
    // 4. Nothing more without the city or the panel.
    const CCity* city = pcValid(cGetCityElement()->pcGetCity(shown));
    CQuorNarButton* typeButton = m_apButton[kButtonCityType];
    // The type button is hidden here with the rest; SetUIVisible shows it again when it shows the
    // city panel.
    if (city == nullptr || surface == nullptr) {
        if (typeButton != nullptr) {
            typeButton->SetVisible(0);
            typeButton->SetEnable(0);
        }
        return;
    }
    // 5. The header.
    steps.Text(CREGION(22, 45, 40, 20), TEXT_LOCATE_CENTER, kColourValue, "%s", city->strGetName());
    const int32_t typePart = nGetCityTypePart(city->eGetCityType());
    // One picture serves all six image states, so the button looks the same pushed or focused. For
    // a type without a picture it keeps the one it had.
    if (typeButton != nullptr) {
        if (typePart >= 0) {
            typeButton->SetImageID(eInfoPart(typePart), eInfoPart(typePart), eInfoPart(typePart), eInfoPart(typePart), eInfoPart(typePart),
                                   eInfoPart(typePart));
        }
        // Redrawn at once with its present push state so that the new picture appears; a hidden
        // button is left undrawn.
        if (typeButton->isVisible()) {
            typeButton->DrawButton(typeButton->isPush() ? 1 : 0);
        }
    }
    if (city->nGetBundanFlag() != 0) {
        steps.Part(kPartCutOff, CREGION(122, 45, 44, 20));
    }
    const CPerson* governor = realm_lookup::pcValidPerson(city->eGetTaishu());
    // A city may have no governor. The face and name plate are then skipped, but the frame below
    // is still drawn.
    if (governor != nullptr) {
        CQuorSurface* face = nullptr;
        CREGION faceRegion;
        // Fails when no face picture can be had; the frame then stays empty and the name is still
        // written.
        if (cmdctrl_util::bGetKaoSurface(governor, static_cast<enDiffSize>(1), &face, faceRegion)) {
            // The face cache may give the picture to another face before the kept steps are drawn.
            steps.CopyNow(face, faceRegion, CREGION(20, 74, 90, 128));
        }
    }
    // Has to follow the face, since the frame lies over its edges.
    steps.PartOver(kPartFaceFrame, CREGION(20, 74, 92, 128));
    if (governor != nullptr) {
        steps.Part(kPartNamePlate, CREGION(17, 174, 96, 32));
        steps.Text(CREGION(26, 180, 80, 20), TEXT_LOCATE_CENTER, kColourValue, "%s", governor->strGetFullName());
    }
    steps.Text(CREGION(134, 94, 30, 20), TEXT_LOCATE_LEFT, kColourValue, "%3u",
            static_cast<uint32_t>(city->nGetStayerNum(CCity::STAYERS_GENEKI)));
    steps.Text(CREGION(134, 138, 30, 20), TEXT_LOCATE_LEFT, kColourValue, "%3u",
            static_cast<uint32_t>(city->nGetStayerNum(CCity::STAYERS_ZAIYA)));
    steps.Text(CREGION(134, 181, 30, 20), TEXT_LOCATE_LEFT, kColourValue, "%3u",
            static_cast<uint32_t>(city->nGetStayerNum(CCity::STAYERS_HORYO)));

    // Each of the first two tabs ends with its own return, so the code after them runs for the
    // technology tab only.
    if (tab == CITYINFO_GENERAL) {
        // 6. General.
        PutHouseCounts(steps, *city);
        PutInfoLabel(steps, CREGION(12, 253, 80, 20), kLabelHeiryoku);
        steps.Text(CREGION(103, 253, 70, 20), TEXT_LOCATE_RIGHT, kColourValue, "%d", city->nGetSoldier());
        PutInfoLabel(steps, CREGION(12, 278, 80, 20), kLabelBohei);
        steps.Text(CREGION(103, 278, 70, 20), TEXT_LOCATE_RIGHT, kColourValue, "%d",
                city->CalcCityIncome(PRODUCTION_TYPE_SOLDIER));
        PutInfoLabel(steps, CREGION(12, 303, 80, 20), kLabelShouhei);
        steps.Text(CREGION(103, 303, 70, 20), TEXT_LOCATE_RIGHT, kColourValue, "%d", city->nGetWoundSoldier());
        PutInfoLabel(steps, CREGION(12, 328, 80, 20), kLabelBougyo);
        const int32_t defence = city->nCalcDefense();
        // A negative defence means there is no value to show, and a dash takes the place of both
        // numbers. Otherwise a defence of 40 out of 300 is drawn as 40 in the warning colour, then
        // the slash and 300 in the normal one.
        if (defence >= 0) {
            steps.Text(CREGION(93, 328, 40, 20), TEXT_LOCATE_RIGHT, nGetDefenseColor(defence),
                    "%d", defence);
            steps.Text(CREGION(133, 328, 10, 20), TEXT_LOCATE_LEFT, kColourValue, "/");
            steps.Text(CREGION(133, 328, 40, 20), TEXT_LOCATE_RIGHT, kColourValue, "%d", city->nCalcMaxDefense());
        } else {
            steps.Text(CREGION(133, 328, 40, 20), TEXT_LOCATE_CENTER, kColourValue, "%s", kLabelDash);
        }
        PutInfoLabel(steps, CREGION(12, 353, 80, 20), kLabelChian);
        // The format switches colour inside the text: with security 80 and a recovery of 5, the 80
        // is drawn in colour 33 and the bracket with the 5 in the default colour.
        const int32_t security = city->nGetSecurity();
        steps.Text(CREGION(53, 353, 120, 20), TEXT_LOCATE_RIGHT, kColourValue, kFormatSecurity,
                nGetSecurityColor(security), security, city->nCalcRecoverSecurity());
        PutInfoLabel(steps, CREGION(12, 378, 100, 20), kLabelHisakuUp);
        // The gain comes from the force's total, so all cities of one force show the same number.
        // Without a valid force only the label remains.
        if (const CForce* force = realm_lookup::pcValidForce(city->eGetForce())) {
            steps.Text(CREGION(133, 378, 40, 20), TEXT_LOCATE_RIGHT, kColourValue, "%d",
                    CForce::nGetRecoveryHisakuPoint(force->GetKeiryakufuLvSum()));
        }
        const CDistrict* district = realm_lookup::pcValidDistrict(city->eGetDistrict());
        PutInfoLabel(steps, CREGION(12, 413, 60, 20), kLabelKinShuushi);
        // The two balances below are the district's and not the city's own, so they do not change
        // between cities of one district.
        if (district != nullptr) {
            // Can be negative when spending exceeds income. Only values below 0 take the warning
            // colour; a balance of exactly 0 is drawn normally.
            const int32_t gold = district->CalcMoneyIncomeAndExpenditure();
            steps.Text(CREGION(93, 413, 80, 20), TEXT_LOCATE_RIGHT, gold < 0 ? kColourWarning : kColourValue, "%d",
                    gold);
        }
        PutInfoLabel(steps, CREGION(12, 438, 80, 20), kLabelHyourouShuunyuu);
        if (district != nullptr) {
            const int32_t food = district->CalcFoodIncome();
            steps.Text(CREGION(93, 438, 80, 20), TEXT_LOCATE_RIGHT, food < 0 ? kColourWarning : kColourValue, "%d",
                    food);
        }
        return;
    }
    // Soldiers and wounded are repeated from the general tab, followed by one row for each of the
    // seven arms.
    if (tab == CITYINFO_TROOPS) {
        // 7. Troops and weapons.
        PutInfoLabel(steps, CREGION(12, 218, 80, 20), kLabelHeiryoku);
        steps.Text(CREGION(103, 218, 70, 20), TEXT_LOCATE_RIGHT, kColourValue, "%d", city->nGetSoldier());
        PutInfoLabel(steps, CREGION(12, 243, 80, 20), kLabelShouhei);
        steps.Text(CREGION(103, 243, 70, 20), TEXT_LOCATE_RIGHT, kColourValue, "%d", city->nGetWoundSoldier());
        // Rows are 25 apart. The arm number indexes this table, the labels and EHeisou alike, so
        // all three must keep the same order.
        constexpr int32_t kArmY[7] = {288, 313, 338, 363, 388, 413, 438};
        for (int32_t arm = 0; arm < 7; ++arm) {
            PutInfoLabel(steps, CREGION(12, kArmY[arm], 80, 20), kLabelArm[arm]);
            // Both regions end at x 173 (143 + 30 and 93 + 80), so the right-aligned numbers line
            // up although the first two fields are narrower.
            const CREGION value = arm < 2 ? CREGION(143, kArmY[arm], 30, 20) : CREGION(93, kArmY[arm], 80, 20);
            steps.Text(value, TEXT_LOCATE_RIGHT, kColourValue, "%d", city->nGetHeisouNum(static_cast<EHeisou>(arm)));
        }
        return;
    }
    // 8. City technology.
    PutHouseCounts(steps, *city);
    // Slot k always belongs to marker k. An empty slot leaves a gap, and the later markers do not
    // move up.
    for (int32_t k = 0; k < kMarkerNum; ++k) {
        const int32_t tech = k < kCityTechSlots ? static_cast<int32_t>(city->eGetCityTech(static_cast<uint32_t>(k))) : 0;
        const int32_t entity = city->eGetCityTechEntity(k);
        const int32_t status = city->eGetCityTechStatus(k);
        // A slot counts as filled only if both numbers are in range. Otherwise its markers stay
        // hidden from step 3, and nGetCityTechMarkerPart is never asked for a picture it answers
        // with -1.
        if (tech < 0 || tech >= kCityTechLimit || entity < 0 || entity >= kCityTechEntityLimit) {
            continue;
        }
        if (CMarkerView2* marker = m_apMarker[k]) {
            marker->SetImageID(eInfoPart(nGetCityTechMarkerPart(tech, status)));
            marker->SetCityTechEntity(entity);
            marker->SetVisible(1);
            marker->SetEnable(1);
        }
        // Status 2 adds the back marker with its own picture to the front one, which uses the same
        // picture as any status other than 1. Both carry the same entity number.
        if (status == 2) {
            if (CMarkerView2* back = m_apMarkerBack[k]) {
                back->SetImageID(eInfoPart(kPartMarkerHindered));
                back->SetCityTechEntity(entity);
                back->SetVisible(1);
                back->SetEnable(1);
            }
        }
    }
    CMarkerView2* first = m_apMarker[0];
    // The guide depends on the first marker having just been shown, so this must stay after the
    // loop. It appears only in mode 0 and the free-pointer mode.
    if (m_pCityKeyGuide != nullptr && first != nullptr && first->isVisible() && (m_nMode == 0 || m_nMode == kInfoModeFreePointer)) {
        // The same button closes the information while the marker cursor is on and opens it while
        // it is off, and the text says which applies.
        if (m_bMarkerCursor != 0) {
            m_pCityKeyGuide->SetText(kKeyGuideClose, 80, nullptr, 0, 0);
        } else {
            m_pCityKeyGuide->SetText(kKeyGuideInfo, 100, nullptr, 0, 0);
        }
        m_pCityKeyGuide->SetVisible(1);
    }
}

// ---- command strip ----

void CTacMainBase::DrawCityCmd()
{
    // Draws straight onto the surface, with no steps kept, so there is nothing for DrawOwedPanel
    // to do for this panel.
    CQuorSurface* surface = m_apPanelSurface[kSlotCommand];
    if (m_eCity == -1 || surface == nullptr) {
        return;
    }
    // Cleared first because the two backgrounds differ in width: without it, the last 72 pixels of
    // the 500-wide one would remain beside the 428-wide one.
    surface->DrawFillClear(0);
    const bool city = m_nScreenKind == kScreenKindCity;
    CopyPanelPart(surface, city ? kPartStripCity : kPartStripOther, CREGION(69, 32, city ? 500 : 428, 60));
}

// ---- city-technology list ----

void CTacMainBase::ShowCityTech(ECity cityNumber, ovra::IMemoryAllocator* allocator)
{
    // Opens a view-only list for one city. An invalid city or a null allocator opens nothing, and
    // all memory taken here goes back to the same allocator before the return.
    CCity* city = pcValid(cGetCityElement()->pcGetCity(cityNumber));
    if (allocator == nullptr || city == nullptr) {
        return;
    }
    CSelData* rows = static_cast<CSelData*>(
        allocator->Alloc(sizeof(CSelData) * kShowCityTechRows, ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    // A failed allocation ends the call before the caption is added, so nothing has to be undone.
    if (rows == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kShowCityTechRows; ++i) {
        // The allocator gives raw memory, so every row is constructed in place before the
        // assignment below; assigning to an unconstructed row would be undefined.
        new (&rows[i]) CSelData();
    }
    // Only the first row is filled, and nOpen is told of one row. The other rows stay in their
    // default state.
    rows[0] = CSelData(city);
    // Built on the first call and kept until the program ends, so every later call opens the same
    // list object.
    static CListCtrl s_ShowCityTechList;
    CListManager::AddCaption(static_cast<E_DLGCAPTION>(kShowCityTechCaption));
    // The rows have to stay alive until this returns, so they are released only afterwards. The
    // result is not used, as nothing is chosen in this mode.
    s_ShowCityTechList.nOpen(static_cast<E_LISTTYPE>(4), static_cast<EDataKind>(28), rows, 1, 0, 1, LBMODE_VIEW, nullptr,
                             SParamCity::pGetTabSet(SParamCity::kTabSetCityList), kShowCityTechFlags, CANCEL_CLOSE, allocator, nullptr, -1, -1, nullptr, 0);
    // Pairs with AddCaption above. A return added between the two would leave the caption
    // registered.
    CListManager::RemoveCaption(static_cast<E_DLGCAPTION>(kShowCityTechCaption));
    // All the rows were constructed, so all are destroyed by hand, not just the one in use; Free
    // returns the memory without running destructors.
    for (int32_t i = 0; i < kShowCityTechRows; ++i) {
        rows[i].~CSelData();
    }
    allocator->Free(rows);
}
