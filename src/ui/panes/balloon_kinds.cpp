// The 32 kinds of the information balloon: the setters that fill its data slots and the renderers
// that draw each kind over the balloon frame, in balloon-local pixels.
#include <cstdio>
#include <cstring>
#include <string_view>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_src.h"
#include "battle/scene/campaign_config.h"
#include "core/lowlib/sjis_string.h"
#include "gamedata/adjust_param.h"
#include "gamedata/combo.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/force.h"
#include "gamedata/skill.h"
#include "gamedata/tactics.h"
#include "modes/campaign/campaign_data.h"
#include "gamedata/technology.h"
#include "params/param_city.h"
#include "params/param_city_tech.h"
#include "params/param_force.h"
#include "params/param_heika.h"
#include "params/param_item.h"
#include "params/param_net_user_card.h"
#include "params/param_person.h"
#include "params/param_tactics.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_tech.h"
#include "rules/quorfunc_gaikou_terms.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"
#include "ui/dialogs/marker_view.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/text_area.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/layout_helper.h"

namespace balloon_kinds_cpp {

// Skill numbers run from 0 to 19. DrawSkills walks this range, and the empty skill array of the
// council renderer has this length.
constexpr int32_t kSkillNum = 20;
constexpr int32_t kSkillShinsan = 18;
// Plate numbers for RenderMarker: 38 marks a skill, plan or bonus the officer has, 42 one he
// lacks. Plates 35 and 34 are kept for the gift caption and the city type.
constexpr int32_t kPlateHas = 38;
constexpr int32_t kPlateLacks = 42;
constexpr int32_t kPlateShinsan = 35;
constexpr int32_t kPlateCityType = 34;
constexpr int32_t kHisakuNum = 60;
// A strategist balloon has room for three rows of five plan markers, so Render_Strategist stops
// after 15 even when more plans match.
constexpr int32_t kStrategistPlans = 15;
// The type a plan must have to be listed in the strategist kinds; plans of other types are passed
// over and take no place in the grid.
constexpr int32_t kHisakuKindBattle = 2;
// Entities: 12 technology places of each of 40 cities.
constexpr int32_t kCityTechEntityNum = 480;
// Font colour 0 is the ordinary colour of values; 3 replaces it where eAbilityColour finds the
// officer's health value other than zero.
constexpr EFontColor kValue = static_cast<EFontColor>(0);
constexpr EFontColor kWounded = static_cast<EFontColor>(3);
// "神算"
constexpr const char* kShinsan = "\x90\x5f\x8e\x5a";

// The column of a catalogue kind whose text function is fn (its title names the value); null when the
// kind has no such column.
template <class TParam>
const LIST_PARAM* pColumnOf(PFN_LIST_TEXT fn)
{
    // The loop has no upper bound of its own: it ends at a match or when the catalogue answers
    // null for an index past its columns. Matching by function pointer ties the heading to the
    // same function that later produces the value, so the two cannot drift apart.
    for (int32_t i = 0;; ++i) {
        const LIST_PARAM* column = TParam::GetListParamChecked(i);
        if (column == nullptr) {
            return nullptr;
        }
        if (column->pfnText == fn) {
            return column;
        }
    }
}

// A data slot as the record handle it holds: null unless bound to a record in use.
template <class THandle>
THandle* pSlot(void* data)
{
    // The cast checks nothing about the type, so THandle must be the type that the setter of the
    // current kind stored in that slot. This is why kind and slots have to change together, as
    // SetKind does.
    return pcValid(static_cast<THandle*>(data));
}

// Looks a record up by number and gives null for a null table or a handle that is not in use. The
// number is cast to unsigned, so -1 for "none" reaches the table as 4294967295. Callers can
// therefore pass an unset number straight in and test only the result.
template <class THandle, class TTable>
THandle* pRecord(TTable* table, int32_t index)
{
    return table != nullptr ? pcValid(table->pcGet(static_cast<uint32_t>(index))) : nullptr;
}

CPerson* pPerson(int32_t n) { return pRecord<CPerson>(g_GameData.cGetPersonElement(), n); }
CCity* pCity(int32_t n) { return pRecord<CCity>(g_GameData.cGetCityElement(), n); }
CForce* pForce(int32_t n) { return pRecord<CForce>(g_GameData.cGetForceElement(), n); }

// A troop arm's class text (spearmen, horsemen, archers or siege weapons) from its record's class
// field, the equipment category its arms belong to.
const char* strArmsClass(const CHeika& heika)
{
    // The class is read from the record as an equipment category and turned into text there; the
    // unit's name is a separate text that callers draw beside it.
    return str::strGetHeikaType(heika.pGetRecord()->nGet<SHeikaSaveData::kEquipType>());
}

// The colour of an officer's four abilities: 3 while he is wounded or ill.
EFontColor eAbilityColour(const CPerson* person)
{
    // A missing officer gets the ordinary colour, so callers can ask for the colour before they
    // know whether there is a value to draw.
    return person != nullptr && person->nGetHealth() != 0 ? kWounded : kValue;
}

// A troop type's number: its place in its table.
int32_t nHeikaIndex(const CHeika* heika)
{
    CHeikaElement* table = g_GameData.cGetHeikaElement();
    // Walks the table until it answers null and compares addresses, not contents, so the handle
    // must be the table's own. A handle that is not found gives -1.
    for (uint32_t i = 0; table->pcGet(i) != nullptr; ++i) {
        if (table->pcGet(i) == heika) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// Writes the number into the caller's buffer and returns that buffer, so the text lasts only as
// long as the buffer and until the next call with it. The longest value, -2147483648, needs 11
// characters and the terminator, which fits in 16.
const char* strNumber(char (&buffer)[16], int32_t value)
{
    std::snprintf(buffer, sizeof(buffer), "%d", value);
    return buffer;
}

// ---- the battle's combos ----

// Relations: fighting together (連携) and rivals (強敵).
constexpr int32_t kComboTogether = 0;
// Compared with the kind field of a combo's record. Render_Council asks for both relations one
// after the other, Render_Strategist for fighting together only.
constexpr int32_t kComboRivals = 1;
// Five chosen combos, each met at most in its three ways.
constexpr int32_t kPartnerMax = 16;
constexpr const char* kComboTogetherText = "\x98\x41\x8c\x67";                  // 連携
constexpr const char* kComboRivalsText = "\x8b\xad\x93\x47";                    // 強敵
constexpr const char* kComboNoneText = "\x98\x41\x8c\x67\x82\xc8\x82\xb5";  // 連携なし

// Null until the battle scene installs its function; nComboPartners then counts no combos and the
// balloons show the "no combo" text.
PFN_BALLOON_COMBOS s_pfnCombos = nullptr;

// A partner's small face and its frame colour.
struct SPartner {
    // Face number of the partner, or -1 when neither a unit source nor an officer record gives
    // one.
    int32_t nFace;
    int32_t nColour;
};

// Takes the face from the unit's source; a null unit or a unit without source gives -1, so a
// combo's unit pointer can be passed in untested.
int32_t nUnitFace(const CUnitFormation* unit)
{
    const CUnitSrc* source = unit != nullptr ? unit->pcGetSource() : nullptr;
    return source != nullptr ? source->nFace : -1;
}

// The counterpart of nUnitFace for a combo partner who takes part as an officer without a unit; -1
// when the number has no record.
int32_t nOfficerFace(int32_t officer)
{
    const CPerson* person = pPerson(officer);
    return person != nullptr ? person->nGetFace() : -1;
}

// The relation of a combo (its activation condition), -1 for a combo not in the table.
int32_t nComboRelation(int32_t combo)
{
    const CCombo* record = pRecord<CCombo>(g_GameData.cGetComboElement(), combo);
    // The -1 equals neither relation constant, so a combo without a record is skipped by the
    // comparison in nComboPartners.
    return record != nullptr ? record->pGetRecord()->nGet<SComboSaveData::kKind>() : -1;
}

// The partners of the officer in the battle's chosen combos of a relation, in the combos' order: as
// the first unit's officer (the partner is the second unit, or the combo's officer without one), as
// the second unit's (the first unit, or the combo's officer) and as the combo's officer (the first
// unit when present, else the second). With a shown unit the first two ways also ask for its battle
// side. The frame is the colour of the matched unit, or of the partner unit for the combo's officer.
int32_t nComboPartners(int32_t relation, int32_t officer, const CUnitFormation* shown, SPartner (&out)[kPartnerMax])
{
    SBalloonCombo combos[kPartnerMax];
    // The test for officer >= 0 matters beyond saving work: a combo of two units carries eOfficer
    // -1, so an officer of -1 would match the third way below for each such pair.
    const int32_t count = officer >= 0 && s_pfnCombos != nullptr ? s_pfnCombos(combos, kPartnerMax) : 0;
    int32_t n = 0;
    // A unit matches by officer number, and with a shown unit also by battle side. Passing null
    // for shown drops the side test, which is how the strategist kinds ask.
    const auto matches = [officer, shown](const CUnitFormation* unit) {
        return unit != nullptr && unit->eGetBushouID() == officer &&
               (shown == nullptr || unit->eGetBattleSide() == shown->eGetBattleSide());
    };
    const auto add = [&out, &n](int32_t face, int32_t colour) {
        // Partners beyond the array's 16 places are dropped, so the returned count never exceeds
        // what out holds.
        if (n < kPartnerMax) {
            out[n++] = SPartner{face, colour};
        }
    };
    // The second bound keeps the loop inside the array even if the hook returns more than the
    // maximum it was given.
    for (int32_t k = 0; k < count && k < kPartnerMax; ++k) {
        const SBalloonCombo& c = combos[k];
        // A combo that has fired carries -1 and is left out, so the balloon lists only combos
        // still to come.
        if (c.eCombo < 0 || nComboRelation(c.eCombo) != relation) {
            continue;
        }
        // The three tests are independent, not alternatives, so one combo can add more than one
        // partner. For a pair with officer 5 first and officer 9 second, asking for 5 adds the
        // face of 9 in the first unit's colour, and asking for 9 adds the face of 5 in the second
        // unit's colour.
        if (matches(c.pFirst)) {
            add(c.pSecond != nullptr ? nUnitFace(c.pSecond) : nOfficerFace(c.eOfficer), c.nFirstColour);
        }
        if (matches(c.pSecond)) {
            add(c.pFirst != nullptr ? nUnitFace(c.pFirst) : nOfficerFace(c.eOfficer), c.nSecondColour);
        }
        // For the combo's own officer the partner is a unit, and the first one wins when both are
        // present. This way does not look at the shown unit's battle side.
        if (c.eOfficer == officer) {
            if (c.pFirst != nullptr) {
                add(nUnitFace(c.pFirst), c.nFirstColour);
            } else {
                add(nUnitFace(c.pSecond), c.nSecondColour);
            }
        }
    }
    return n;
}

// The partner faces of one relation in a row from (x, y), 40 apart, with its heading at the first.
void DrawPartners(CBalloonInfo& balloon, const SPartner* partners, int32_t count, int32_t x, int32_t y,
                  const CREGION& heading, const char* text)
{
    // The heading appears only together with at least one face; for an empty list the callers draw
    // their own text or nothing.
    if (count > 0) {
        balloon.RenderMidashi(heading, text, TEXT_LOCATE_CENTER);
    }
    for (int32_t n = 0; n < count; ++n) {
        // Faces stand 40 pixels apart: with x = 54 the third one is drawn at 54 + 80 = 134. The
        // frame takes the partner's stored battle colour.
        LayoutHelper::DrawComboKaoSurface(balloon.pGetBalloonSurface(), CNPOINT(x + 40 * n, y), partners[n].nColour,
                                          partners[n].nFace, balloon.pGetAllocator(), 0);
    }
}

// Plate of a plan the campaign's officer has learnt but the stage does not offer, which sets it
// apart from 42 for a plan not learnt.
constexpr int32_t kPlateNotInStage = 37;

}  // namespace balloon_kinds_cpp

using namespace balloon_kinds_cpp;

// The tests run from the general to the special: another officer is settled by his own record,
// then missing campaign data, then a plan not learnt. Only a learnt plan is looked up in the
// stage's list, so a plan that the stage names but the officer has not learnt still gives 42.
int32_t CBalloonInfo::nGetCampaignPlanPlate(const CPerson& person, EHisaku plan, const SCamStageConfig& stage)
{
    if (static_cast<int32_t>(person.eGetNumber()) != CCampaignDataManager::kCampaignPerson) {
        return person.IsHisaku(plan) ? kPlateHas : kPlateLacks;
    }
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    if (data == nullptr) {
        return kPlateHas;
    }
    if (!data->IsGetHisaku(plan)) {
        return kPlateLacks;
    }
    // Walks the plan places of the stage's configuration; one equal entry is enough, so a plan
    // named twice changes nothing.
    for (uint32_t k = 0; k < static_cast<uint32_t>(CCampaignConfig::kHisakuNum); ++k) {
        if (stage.nGetAt<SCampaignBattleSetting::kHisaku>(k) == static_cast<int32_t>(plan)) {
            return kPlateHas;
        }
    }
    return kPlateNotInStage;
}

// Replaces the function installed before; null turns the combos off again. The function is called
// at drawing time, so it has to stay callable while a council or strategist balloon can still be
// redrawn.
void SetBalloonComboHook(PFN_BALLOON_COMBOS hook) { s_pfnCombos = hook; }

// ---- setters ----

void CBalloonInfo::SetData_Person(EPerson person) { SetKind(0, pPerson(person), nullptr); }

// Slot 0 holds the officer and slot 1 the city he is called to. Render_PersonYobiyose needs both
// to work out the number of turns and leaves that value blank if one is null.
void CBalloonInfo::SetData_PersonYobiyose(EPerson person, ECity destination)
{
    SetKind(1, pPerson(person), pCity(destination));
}

// The setters that take numbers store record handles, not the numbers, and a number without a
// valid record stores null. The renderer then leaves out the values, or the whole content,
// according to the kind.
void CBalloonInfo::SetData_PersonShutsujin(EPerson person) { SetKind(2, pPerson(person), nullptr); }
void CBalloonInfo::SetData_PersonKanshakuKainin(EPerson person) { SetKind(3, pPerson(person), nullptr); }
void CBalloonInfo::SetData_PersonShoubatsu(EPerson person) { SetKind(4, pPerson(person), nullptr); }
void CBalloonInfo::SetData_PersonYusou(EPerson person) { SetKind(6, pPerson(person), nullptr); }
void CBalloonInfo::SetData_City(ECity city) { SetKind(7, pCity(city), nullptr); }

void CBalloonInfo::SetData_CityMapLM(ECity city)
{
    // The remembered city numbers are set before SetKind, because SetKind already updates the
    // balloon. The origin is reset to -1 here so that eGetFromCity does not report the origin of
    // an earlier two-city balloon.
    m_eFromCity = static_cast<ECity>(-1);
    m_eCity = city;
    SetKind(8, pCity(city), nullptr);
}

void CBalloonInfo::SetData_CityMMapIdou(ECity from, ECity city)
{
    m_eFromCity = from;
    m_eCity = city;
    // The origin goes into slot 0 and the destination into slot 1. Render_CityMMap reads them in
    // this order, so swapping them would name the wrong city and measure from the wrong end.
    SetKind(9, pCity(from), pCity(city));
}

void CBalloonInfo::SetData_CityMMapYusou(ECity from, ECity city)
{
    m_eFromCity = from;
    m_eCity = city;
    SetKind(10, pCity(from), pCity(city));
}

void CBalloonInfo::SetData_CitySMap(ECity city)
{
    m_eFromCity = static_cast<ECity>(-1);
    m_eCity = city;
    SetKind(11, pCity(city), nullptr);
}

// The force described goes into slot 0 and the one looking at it into slot 1. The order matters,
// since the renderer uses the viewer as the other side of the relation values.
void CBalloonInfo::SetData_ForceGaikou(EForce shown, EForce viewer) { SetKind(12, pForce(shown), pForce(viewer)); }

void CBalloonInfo::SetData_Item(EItem item)
{
    SetKind(13, pRecord<CItem>(g_GameData.cGetItemElement(), item), nullptr);
}

void CBalloonInfo::SetData_Technology(ETechnology technology, EForce force)
{
    SetKind(14, pRecord<CTechnology>(g_GameData.cGetTechnologyElement(), technology), pForce(force));
}

// Takes the force as a handle instead of looking it up by number. The slots are untyped and not
// const, hence the const_cast; Render_Technology reads the force back as const.
void CBalloonInfo::SetData_Technology(ETechnology technology, const CForce* force)
{
    SetKind(14, pRecord<CTechnology>(g_GameData.cGetTechnologyElement(), technology), const_cast<CForce*>(force));
}

void CBalloonInfo::SetData_Skill(ESkill skill)
{
    SetKind(15, pRecord<CSkill>(g_GameData.cGetSkillElement(), skill), nullptr);
}

void CBalloonInfo::SetData_CityType(ECity city) { SetKind(16, pCity(city), nullptr); }

// The slot holds the unit's own pointer and Render_Council follows it without a validity check, so
// the unit must stay alive for as long as this balloon may be redrawn.
void CBalloonInfo::SetData_UnitFormation(CUnitFormation* unit) { SetKind(17, unit, nullptr); }

// A bare unit source is kept in slot 1 with slot 0 empty, so that the council renderer never takes it
// for a battle unit: it shows everything of the unit source but the combos.
void CBalloonInfo::SetData_UnitSrc(CUnitSrc* source) { SetKind(17, nullptr, source); }

void CBalloonInfo::SetData_CityMapL(ECity city)
{
    // The position code has to be set before SetKind, since the update inside it already places
    // the balloon. Set afterwards, it would take effect only at the next update.
    m_ePos = BALLOON_POS_UP;
    SetKind(22, pCity(city), nullptr);
}

void CBalloonInfo::SetData_NetCardSkill(ENetUserCard card)
{
    m_ePos = BALLOON_POS_UP;
    SetKind(23, pRecord<CNetUserCard>(g_GameData.cGetNetUserCardElement(), card), nullptr);
}

void CBalloonInfo::SetData_NetCardTactics(ENetUserCard card)
{
    m_ePos = BALLOON_POS_UP;
    SetKind(24, pRecord<CNetUserCard>(g_GameData.cGetNetUserCardElement(), card), nullptr);
}

void CBalloonInfo::SetData_CityTech(ECityTech technology)
{
    // SetKind writes both slots, so handing slot 1 its present value keeps it, where null would
    // clear it. The renderer of this kind does not read slot 1.
    SetKind(25, pRecord<CCityTech>(g_GameData.cGetCityTechElement(), technology), m_apData[BALLOON_DATA_1]);
}

void CBalloonInfo::SetData_CityTechEntity(ECityTechEntity entity)
{
    SetKind(26, pRecord<CCityTechEntity>(g_GameData.cGetCityTechEntityElement(), entity), m_apData[BALLOON_DATA_1]);
}

void CBalloonInfo::SetData_StrategistCouncil(EPerson person) { SetKind(27, pPerson(person), m_apData[BALLOON_DATA_1]); }

void CBalloonInfo::SetData_StrategistShutsujin(EPerson person)
{
    // Slot 1 is carried over here as well. Render_Strategist reads it only for kind 30, so
    // whatever an earlier kind left there has no effect on kinds 27 and 28.
    SetKind(28, pPerson(person), m_apData[BALLOON_DATA_1]);
}

void CBalloonInfo::SetData_Heika(EHeika heika, EForce force)
{
    SetKind(29, pRecord<CHeika>(g_GameData.cGetHeikaElement(), heika), pForce(force));
}

void CBalloonInfo::SetData_CampaignStrategistCouncil(EPerson person, const SCamStageConfig* stage)
{
    // The stage's configuration is kept by pointer, not copied, so it must outlive the balloon's
    // use of it. With a null stage kind 30 draws nothing but its line.
    SetKind(30, pPerson(person), const_cast<SCamStageConfig*>(stage));
}

void CBalloonInfo::SetData_String(const char* text)
{
    // The text is emptied first, so a null text shows an empty balloon instead of the text set
    // before. It has to be in place before SetKind, because the update there compares it with the
    // text last drawn to decide on a redraw.
    m_szKindText[0] = '\0';
    if (text != nullptr) {
        // At most 19 bytes are taken, which leaves the last byte of the 20 for the terminator. The
        // text is copied, so the caller's buffer may go away afterwards.
        szStrNCpy(m_szKindText, text, kKindTextSize - 1);
    }
    SetKind(kKindString, nullptr, nullptr);
}

// ---- drawing ----

void CBalloonInfo::RenderMarker(const CREGION& region, const char* text, int32_t plate)
{
    CMarkerView::Render(m_pSurface, region, text, static_cast<EG1T>(plate), m_pAllocator, static_cast<EFontColor>(-1));
}

// Chooses the renderer by the kind alone; each renderer then reads the slots itself and copes with
// empty ones. A kind outside the table, such as -1, adds nothing to the frame.
void CBalloonInfo::RenderKind()
{
    switch (m_eKind) {
    case 0:
    case 5:
        Render_Person();
        break;
    case 1:
        Render_PersonYobiyose();
        break;
    case 2:
        Render_PersonShutsujin();
        break;
    case 3:
        Render_PersonKanshakuKainin();
        break;
    case 4:
        Render_PersonShoubatsu();
        break;
    case 6:
        Render_PersonYusou();
        break;
    case 7:
        Render_City();
        break;
    case 8:
        Render_CityMapLM();
        break;
    case 9:
        // Both map kinds share one renderer; the flag chooses whether the term shown is that of
        // moving or of transport.
        Render_CityMMap(false);
        break;
    case 10:
        Render_CityMMap(true);
        break;
    case 11:
        Render_CitySMap();
        break;
    case 12:
        Render_ForceGaikou();
        break;
    case 13:
        Render_Item();
        break;
    case 14:
        Render_Technology();
        break;
    case 15:
        Render_Skill();
        break;
    case 16:
        Render_CityType();
        break;
    case 17:
        Render_Council();
        break;
    // The four design kinds share one renderer. It and RenderCityTechForHouse look at the kind
    // again to decide which city technologies to compare, so a new kind added here must be handled
    // there too.
    case 18:
    case 19:
    case 20:
    case 21:
        Render_Design();
        break;
    case 22:
        Render_CityMapL();
        break;
    case 23:
        Render_NetCardSkill();
        break;
    case 24:
        Render_NetCardTactics();
        break;
    case 25:
        Render_CityTech();
        break;
    case 26:
        Render_CityTechEntity();
        break;
    // Kinds 27, 28 and 30 differ inside Render_Strategist: 30 takes its plates from the campaign
    // stage, 28 leaves out the combos.
    case 27:
    case 28:
    case 30:
        Render_Strategist();
        break;
    case 29:
        Render_Heika();
        break;
    case kKindString:
        Render_String();
        break;
    default:
        break;
    }
}

// ---- renderers ----

namespace balloon_kinds_cpp {

// A field: its plate, its heading centred in the first 40 pixels and its value after it (numbers
// right-aligned in the last 30 pixels, texts left-aligned after the heading).
struct SField {
    // Position and width of the plate in balloon pixels; the height is 20 for each field. The
    // column's title is used as heading when there is one, and the plain text only without a
    // column.
    int32_t nX, nY, nWidth;
    const LIST_PARAM* pColumn;
    const char* strHeading;
};

}  // namespace balloon_kinds_cpp

namespace {

// Draws the plate first and the heading and value over it. A null value leaves plate and heading
// standing, so a balloon without its record keeps its layout.
void DrawField(CBalloonInfo& b, const SField& f, const char* value, bool number, EFontColor colour)
{
    b.RenderFontBase(CREGION(f.nX, f.nY, f.nWidth, 20));
    const CREGION heading(f.nX, f.nY, 40, 20);
    if (f.pColumn != nullptr) {
        b.RenderMidashi(heading, f.pColumn, TEXT_LOCATE_CENTER);
    } else {
        b.RenderMidashi(heading, f.strHeading, TEXT_LOCATE_CENTER);
    }
    if (value != nullptr) {
        // A number in a field at x = 12 of width 80 takes the pixels from 62 to 92, flush with the
        // plate's right edge. A text in a field of width 170 starts at 56 and is 122 wide, which
        // leaves 4 pixels free at the right.
        b.RenderParam(number ? CREGION(f.nX + f.nWidth - 30, f.nY, 30, 20) : CREGION(f.nX + 44, f.nY, f.nWidth - 48, 20),
                      value, number ? TEXT_LOCATE_RIGHT : TEXT_LOCATE_LEFT, colour);
    }
}

// The record's name at the top left.
void DrawName(CBalloonInfo& b, const char* name, int32_t width = 80)
{
    if (name != nullptr) {
        b.RenderMidashi(CREGION(12, 10, width, 20), name, TEXT_LOCATE_LEFT);
    }
}

// An officer's four abilities in a row of 80-wide fields at y.
void DrawAbilities(CBalloonInfo& b, CPerson* person, int32_t y, int32_t count = 4)
{
    static constexpr PFN_LIST_TEXT kaText[4] = {&SParamPerson::str_tousotsu, &SParamPerson::str_buryoku,
                                                &SParamPerson::str_chiryoku, &SParamPerson::str_seiji};
    for (int32_t i = 0; i < count; ++i) {
        const SField field{12 + 91 * i, y, 80, pColumnOf<SParamPerson>(kaText[i]), nullptr};
        DrawField(b, field, person != nullptr ? kaText[i](person) : nullptr, true, eAbilityColour(person));
    }
}

// The skills 0-19 that match (tactical or battle), as markers: the n-th at (x0 + 60 (n mod perRow),
// y0 + 30 (n div perRow)); plate 38 when held, 42 when not, 35 "神算" for skill 18 with the gift.
void DrawSkills(CBalloonInfo& b, const CPerson* person, const uint32_t* unitSkills, bool battle, int32_t x0, int32_t y0,
                int32_t perRow)
{
    // Counts the markers drawn, not the skill numbers, so skills that are filtered out leave no
    // gap. With six per row from (8, 62), the eighth marker has n = 7 and stands at (68, 92).
    int32_t n = 0;
    for (int32_t s = 0; s < kSkillNum; ++s) {
        const CSkill* skill = pRecord<CSkill>(g_GameData.cGetSkillElement(), s);
        if (skill == nullptr || !(battle ? skill->IsBtlSkill() : skill->IsTacSkill())) {
            continue;
        }
        bool has = false;
        // A unit's own skill array takes precedence over the officer's record; the officer is
        // asked only when no array is given. With neither, each skill shows as lacking.
        if (unitSkills != nullptr) {
            has = unitSkills[s] != 0;
        } else if (person != nullptr) {
            has = person->IsGetSkills(static_cast<ESkill>(s));
        }
        int32_t plate = has ? kPlateHas : kPlateLacks;
        const char* text = skill->strGetName();
        // The gift is asked of the officer even when a unit array is given, and it overrides both
        // the plate and the name chosen above. It can only show when skill 18 passes the filter
        // for tactical or battle skills.
        if (s == kSkillShinsan && person != nullptr && person->IsGetShinsan()) {
            plate = kPlateShinsan;
            text = kShinsan;
        }
        b.RenderMarker(CREGION(x0 + 60 * (n % perRow), y0 + 30 * (n / perRow), 60, 28), text, plate);
        ++n;
    }
}

}  // namespace

// Without an officer the line, the ability headings and the markers are still drawn, the markers
// all on the "lacks" plate; only the values and the name are missing.
void CBalloonInfo::Render_Person()
{
    CPerson* person = pSlot<CPerson>(m_apData[0]);
    RenderLineX(CREGION(12, 27, 356, 8));
    DrawAbilities(*this, person, 38);
    if (person != nullptr) {
        DrawName(*this, SParamPerson::str_name(person));
    }
    DrawSkills(*this, person, nullptr, false, 8, 62, 6);
}

void CBalloonInfo::Render_PersonYobiyose()
{
    CPerson* person = pSlot<CPerson>(m_apData[0]);
    CCity* destination = pSlot<CCity>(m_apData[1]);
    RenderLineX(CREGION(12, 27, 356, 8));
    const SField city{12, 38, 170, pColumnOf<SParamPerson>(&SParamPerson::str_city), nullptr};
    const SField term{194, 38, 171, nullptr, "\x8e\xc0\x8d\x73\x8a\xfa\x8a\xd4"};  // 実行期間
    char number[16];
    DrawField(*this, city, person != nullptr ? SParamPerson::str_city(person) : nullptr, false, kValue);
    const char* turns = nullptr;
    // The travel time is counted from the city where the officer is now, not from the one he
    // belongs to. Both records are needed; otherwise the field keeps its heading with no value.
    if (person != nullptr && destination != nullptr) {
        turns = strNumber(number, city_util::nGetIdouNeedTurn(pCity(person->eGetLocationCity()), destination));
    }
    DrawField(*this, term, turns, true, kValue);
    DrawAbilities(*this, person, 61);
    if (person != nullptr) {
        DrawName(*this, SParamPerson::str_name(person));
    }
    DrawSkills(*this, person, nullptr, false, 8, 85, 6);
}

void CBalloonInfo::Render_PersonShutsujin()
{
    CPerson* person = pSlot<CPerson>(m_apData[0]);
    RenderLineX(CREGION(12, 27, 300, 8));
    DrawAbilities(*this, person, 38, 3);
    const SField tactics{12, 60, 190, pColumnOf<SParamPerson>(&SParamPerson::str_tactics), nullptr};
    DrawField(*this, tactics, person != nullptr ? SParamPerson::str_tactics(person) : nullptr, false, kValue);
    // Unlike Render_Person, this kind stops here without an officer, so neither the tactic nor any
    // skill markers appear.
    if (person == nullptr) {
        return;
    }
    DrawName(*this, SParamPerson::str_name(person));
    if (CTactics* tactic = pRecord<CTactics>(g_GameData.cGetTacticsElement(), person->eGetTactics())) {
        // The cost column's text: whole command points, as every list of tactics shows them.
        const SField cost{210, 60, 102, pColumnOf<SParamTactics>(&SParamTactics::str_cost), nullptr};
        // The cost field is put together by hand because its heading needs 80 pixels and DrawField
        // gives 40. The value takes 20 pixels that end 2 before the plate's edge: 210 + 102 - 22 =
        // 290 to 310.
        RenderFontBase(CREGION(cost.nX, cost.nY, cost.nWidth, 20));
        RenderMidashi(CREGION(cost.nX, cost.nY, 80, 20), cost.pColumn, TEXT_LOCATE_CENTER);
        RenderParam(CREGION(cost.nX + cost.nWidth - 22, cost.nY, 20, 20), SParamTactics::str_cost(tactic),
                    TEXT_LOCATE_RIGHT, kValue);
        RenderDlgStlFontBase(CREGION(12, 83, 300, 48));
        RenderParam(CREGION(18, 86, 288, 42), tactic->strGetExplanation(), TEXT_LOCATE_LEFT, kValue);
    }
    DrawSkills(*this, person, nullptr, true, 12, 133, 5);
}

void CBalloonInfo::Render_PersonKanshakuKainin()
{
    CPerson* person = pSlot<CPerson>(m_apData[0]);
    RenderLineX(CREGION(12, 27, 312, 8));
    const SField rank{12, 38, 130, pColumnOf<SParamPerson>(&SParamPerson::str_rank), nullptr};
    const SField loyalty{150, 38, 80, pColumnOf<SParamPerson>(&SParamPerson::str_chuusei), nullptr};
    // This field carries its own short heading, while the value still comes from the catalogue's
    // str_shikiheiryoku.
    const SField command{238, 38, 86, nullptr, "\x8e\x77\x8a\xf6"};  // 指揮
    DrawField(*this, rank, person != nullptr ? SParamPerson::str_rank(person) : nullptr, false, kValue);
    DrawField(*this, loyalty, person != nullptr ? SParamPerson::str_chuusei(person) : nullptr, true, kValue);
    DrawField(*this, command, person != nullptr ? SParamPerson::str_shikiheiryoku(person) : nullptr, true, kValue);
    DrawAbilities(*this, person, 62, 3);
    if (person != nullptr) {
        DrawName(*this, SParamPerson::str_name(person));
    }
}

void CBalloonInfo::Render_PersonShoubatsu()
{
    CPerson* person = pSlot<CPerson>(m_apData[0]);
    RenderLineX(CREGION(12, 27, 312, 8));
    // The same function gives the heading, through pColumnOf, and the value, so the three entries
    // can be reordered or exchanged here in one place.
    static constexpr PFN_LIST_TEXT kaText[3] = {&SParamPerson::str_chuusei, &SParamPerson::str_item_num,
                                                &SParamPerson::str_houroku};
    for (int32_t i = 0; i < 3; ++i) {
        const SField field{12 + 91 * i, 38, 80, pColumnOf<SParamPerson>(kaText[i]), nullptr};
        DrawField(*this, field, person != nullptr ? kaText[i](person) : nullptr, true, kValue);
    }
    DrawAbilities(*this, person, 64, 3);
    if (person != nullptr) {
        DrawName(*this, SParamPerson::str_name(person));
    }
}

void CBalloonInfo::Render_PersonYusou()
{
    CPerson* person = pSlot<CPerson>(m_apData[0]);
    RenderLineX(CREGION(12, 27, 312, 8));
    const SField transport{12, 38, 200, nullptr, "\x97\x41\x91\x97\x89\xc2\x94\x5c\x95\xba\x97\xcd"};  // 輸送可能兵力
    char number[16];
    // The whole transport field depends on the officer, so without one not even its plate is
    // drawn, though the ability plates below are. The amount is the troops he can command times a
    // tuning parameter, in the same colour as his abilities.
    if (person != nullptr) {
        RenderFontBase(CREGION(transport.nX, transport.nY, transport.nWidth, 20));
        RenderMidashi(CREGION(transport.nX, transport.nY, 120, 20), transport.strHeading, TEXT_LOCATE_LEFT);
        RenderParam(CREGION(transport.nX + 130, transport.nY, 66, 20),
                    strNumber(number, person->nGetShikiHeiryoku() * nAdjustParam(382)), TEXT_LOCATE_RIGHT,
                    eAbilityColour(person));
        DrawName(*this, SParamPerson::str_name(person));
    }
    DrawAbilities(*this, person, 62, 3);
}

void CBalloonInfo::Render_City()
{
    CCity* city = pSlot<CCity>(m_apData[0]);
    RenderLineX(CREGION(12, 36, 282, 8));
    const SField district{12, 46, 136, nullptr, "\x8c\x52\x92\x63"};  // 軍団
    const SField mayor{156, 46, 138, pColumnOf<SParamCity>(&SParamCity::str_mayor), nullptr};
    const SField soldier{12, 70, 136, pColumnOf<SParamCity>(&SParamCity::str_soldier), nullptr};
    const SField persons{156, 70, 138, pColumnOf<SParamCity>(&SParamCity::str_personnum), nullptr};
    DrawField(*this, district, city != nullptr ? SParamCity::str_gundan(city) : nullptr, false, kValue);
    DrawField(*this, mayor, city != nullptr ? SParamCity::str_mayor(city) : nullptr, false, kValue);
    DrawField(*this, soldier, city != nullptr ? SParamCity::str_soldier(city) : nullptr, true, kValue);
    DrawField(*this, persons, city != nullptr ? SParamCity::str_personnum(city) : nullptr, true, kValue);
    // The four fields above keep their plates without a city; everything from here on reads the
    // city directly and needs this return.
    if (city == nullptr) {
        return;
    }
    DrawName(*this, SParamCity::str_name(city), 44);
    RenderMarker(CREGION(56, 8, 88, 28), str::strGetCityType(city->eGetCityType()), kPlateCityType);
    // 配属, 施設, 最大
    static constexpr const char* kaHeading[3] = {"\x94\x7a\x91\xae", "\x8e\x7b\x90\xdd", "\x8d\xc5\x91\xe5"};
    char number[16];
    // The third text lives in the buffer above, so that buffer must not be used for another number
    // before the loop has drawn all three.
    const char* values[3] = {SParamCity::str_haizokuzumi_num(city), SParamCity::str_kensetsuzumi_num(city),
                             strNumber(number, city->nGetHouseSlotNum())};
    for (int32_t i = 0; i < 3; ++i) {
        // These fields are only 48 wide and the number takes the last 30, so the usual 40-pixel
        // heading would run into it. The field is therefore given no heading, and a narrow one is
        // drawn separately at its left.
        DrawField(*this, SField{152 + 50 * i, 10, 48, nullptr, nullptr}, values[i], true, kValue);
        RenderMidashi(CREGION(152 + 50 * i, 10, 20, 20), kaHeading[i], TEXT_LOCATE_LEFT);
    }
}

void CBalloonInfo::Render_CityMapLM()
{
    CCity* city = pSlot<CCity>(m_apData[0]);
    if (city == nullptr) {
        return;
    }
    DrawName(*this, SParamCity::str_name(city), 60);
    const ECity emperor = quorfunc::eGetEmperorShozokuCity();
    // When the emperor's city has no valid record, the balloon shows the city's name alone and
    // leaves out the district.
    if (pCity(emperor) == nullptr) {
        return;
    }
    RenderParam(CREGION(80, 10, 100, 20), SParamCity::str_gundan(city), TEXT_LOCATE_LEFT, kValue);
    if (emperor == city->eGetNumber()) {
        // The two LoadParts calls with 1 and 0 bracket the drawing: the part belongs to group 84,
        // so it has to be drawn between them, and each path that makes the first call must reach
        // the second.
        LayoutHelper::LoadParts(static_cast<EG1T>(84), 1);
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(1116), m_pSurface, CREGION(189, 10, 48, 24),
                                            static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(0));
        LayoutHelper::LoadParts(static_cast<EG1T>(84), 0);
    }
}

void CBalloonInfo::Render_CityMMap(bool yusou)
{
    CCity* origin = pSlot<CCity>(m_apData[0]);
    CCity* destination = pSlot<CCity>(m_apData[1]);
    // One function serves twice: its column gives the heading, and it is called for the value
    // below, so the two cannot disagree.
    const PFN_LIST_TEXT term = yusou ? &SParamCity::str_yusou_term : &SParamCity::str_idou_term;
    RenderFontBase(CREGION(59, 12, 102, 20));
    RenderMidashi(CREGION(59, 12, 80, 20), pColumnOf<SParamCity>(term), TEXT_LOCATE_CENTER);
    if (destination != nullptr) {
        RenderMidashi(CREGION(12, 12, 44, 20), SParamCity::str_name(destination), TEXT_LOCATE_LEFT);
    }
    if (origin != nullptr && destination != nullptr) {
        // The term function takes a single record, the destination, so the origin reaches it
        // through this shared static. It has to be set just before the call, or the term would be
        // measured from whichever city was set last.
        SParamCity::pcBaseCity = origin;
        RenderParam(CREGION(141, 12, 20, 20), term(destination), TEXT_LOCATE_RIGHT, kValue);
    }
}

void CBalloonInfo::Render_CitySMap()
{
    CCity* city = pSlot<CCity>(m_apData[0]);
    RenderLineX(CREGION(12, 27, 192, 8));
    const SField district{12, 36, 192, nullptr, "\x8c\x52\x92\x63"};  // 軍団
    const SField mayor{12, 58, 192, pColumnOf<SParamCity>(&SParamCity::str_mayor), nullptr};
    DrawField(*this, district, city != nullptr ? SParamCity::str_gundan(city) : nullptr, false, kValue);
    DrawField(*this, mayor, city != nullptr ? SParamCity::str_mayor(city) : nullptr, false, kValue);
    const SField persons{96, 8, 50, pColumnOf<SParamCity>(&SParamCity::str_personnum), nullptr};
    const SField soldier{150, 8, 54, pColumnOf<SParamCity>(&SParamCity::str_soldier), nullptr};
    // Name, officer count and soldiers share the top row without plates or headings, so nothing of
    // that row shows when there is no city.
    if (city != nullptr) {
        DrawName(*this, SParamCity::str_name(city), 60);
        RenderParam(CREGION(96, 8, 50, 20), SParamCity::str_personnum(city), TEXT_LOCATE_RIGHT, kValue);
        RenderParam(CREGION(150, 8, 54, 20), SParamCity::str_soldier(city), TEXT_LOCATE_RIGHT, kValue);
    }
    static_cast<void>(persons);
    static_cast<void>(soldier);
}

void CBalloonInfo::Render_ForceGaikou()
{
    CForce* shown = pSlot<CForce>(m_apData[0]);
    CForce* viewer = pSlot<CForce>(m_apData[1]);
    RenderLineX(CREGION(12, 27, 412, 8));
    RenderLineX(CREGION(12, 81, 412, 8));
    static constexpr PFN_LIST_TEXT kaText[8] = {&SParamForce::str_aishou,   &SParamForce::str_friendship,
                                                &SParamForce::str_meisei,   &SParamForce::str_item_num,
                                                &SParamForce::str_horyonum, &SParamForce::str_money,
                                                &SParamForce::str_food,     &SParamForce::str_soldier};
    // The column functions take only the shown force; the viewer reaches them through this shared
    // static. It is set before the loop and cleared after it, so that the viewer does not stay
    // behind for the next user of these columns.
    SParamForce::pcForce = viewer;
    for (int32_t i = 0; i < 8; ++i) {
        // Eight fields in two rows of four: i = 5 gives column 1 and row 1, so x = 116 and y = 58.
        const SField field{12 + 104 * (i % 4), 36 + 22 * (i / 4), 96, pColumnOf<SParamForce>(kaText[i]), nullptr};
        DrawField(*this, field, shown != nullptr ? kaText[i](shown) : nullptr, true, kValue);
    }
    SParamForce::pcForce = nullptr;
    if (shown == nullptr) {
        return;
    }
    DrawName(*this, SParamForce::str_name(shown));
    if (viewer != nullptr) {
        ETechnology list[64] = {};
        char number[16];
        // Only the number of technologies is shown; the list is there because the function writes
        // its result into it. The viewer is passed first and the shown force second.
        const int32_t count = quorfunc::GatherYoukyuKanouTecnology(viewer->eGetNumber(), shown->eGetNumber(), 1, list);
        DrawField(*this, SField{12, 92, 96, nullptr, "\x8b\x5a\x96\x40"}, strNumber(number, count), true,
                  kValue);  // 技法
    }
}

void CBalloonInfo::Render_Item()
{
    CItem* item = pSlot<CItem>(m_apData[0]);
    RenderLineX(CREGION(12, 27, 212, 8));
    const SField effect{12, 38, 212, pColumnOf<SParamItem>(&SParamItem::str_effect), nullptr};
    const SField skill{12, 62, 130, pColumnOf<SParamItem>(&SParamItem::str_skill), nullptr};
    const SField rank{150, 62, 74, pColumnOf<SParamItem>(&SParamItem::str_rank), nullptr};
    // The three fields keep their plates and headings without an item, and the name is then simply
    // left out.
    DrawField(*this, effect, item != nullptr ? SParamItem::str_effect(item) : nullptr, false, kValue);
    DrawField(*this, skill, item != nullptr ? SParamItem::str_skill(item) : nullptr, false, kValue);
    DrawField(*this, rank, item != nullptr ? SParamItem::str_rank(item) : nullptr, true, kValue);
    if (item != nullptr) {
        DrawName(*this, SParamItem::str_name(item), 200);
    }
}

void CBalloonInfo::Render_Technology()
{
    CTechnology* technology = pSlot<CTechnology>(m_apData[0]);
    const CForce* force = pSlot<const CForce>(m_apData[1]);
    RenderMidashi(CREGION(12, 40, 80, 20), "\x95\x4b\x97\x76\x94\x5c\x97\xcd", TEXT_LOCATE_LEFT);  // 必要能力
    RenderDlgStlFontBase(CREGION(6, 62, 332, 48));
    if (technology == nullptr) {
        return;
    }
    DrawName(*this, technology->strGetName(), 200);
    int32_t count = 0;
    // A technology has two ability places, with -1 for an unused one. The drawing loop below reads
    // the first count places, so a single requirement has to stand in place 0.
    for (uint32_t k = 0; k < 2; ++k) {
        count += static_cast<int32_t>(technology->eGetParam(k)) != -1 ? 1 : 0;
    }
    // The troop marker stands at x = 98, which is also where the first of two ability markers
    // goes. It is therefore drawn only while at most one ability is required.
    if (count < 2) {
        LayoutHelper::DrawTechnoHeikaMarker(m_pSurface, CNPOINT(98, 40), technology->eGetHeika());
    }
    // The levels belong to a force, so without one the ability markers are left out, while the
    // troop marker and the explanation still appear.
    if (force != nullptr) {
        const int32_t index = static_cast<int32_t>(technology->eGetIndex());
        const int32_t level = force->nGetTechnologyLevel(index);
        for (int32_t k = 0; k < count; ++k) {
            // The value is what the force's present level asks for. At the highest level, or with
            // a level below 0, the table is not read and -1 is passed instead.
            const int32_t value = level >= 0 && level < force->nGetMaxTechnologyLevel(index)
                                      ? technology->nGetLeveledParam(k, level)
                                      : -1;
            // The markers are aligned to the right: two stand at x = 98 and 166, a single one at
            // 166.
            LayoutHelper::DrawTechnoNouryokuMarker(m_pSurface, CNPOINT(234 - 68 * count + 68 * k, 40),
                                                   technology->eGetParam(static_cast<uint32_t>(k)), value);
        }
    }
    RenderParam(CREGION(12, 65, 320, 44), technology->strGetExplanation(), TEXT_LOCATE_LEFT, kValue);
}

void CBalloonInfo::Render_Skill()
{
    const CSkill* skill = pSlot<const CSkill>(m_apData[0]);
    if (skill != nullptr) {
        RenderParam(CREGION(12, 10, 320, 44), skill->strGetExplanation(), TEXT_LOCATE_LEFT, kValue);
    }
}

void CBalloonInfo::Render_CityType()
{
    const CCity* city = pSlot<const CCity>(m_apData[0]);
    if (city == nullptr) {
        return;
    }
    const int32_t type = static_cast<int32_t>(city->eGetCityType());
    const CCityType* record = pRecord<CCityType>(g_GameData.cGetCityTypeElement(), type);
    if (record == nullptr) {
        return;
    }
    if (type == 3) {
        // The explanation holds one number: the tuning parameter it names.
        char text[128];
        LayoutHelper::ShownText(record->strGetExplanation(), text, sizeof(text));
        char filled[160];
        // The number is put in by cutting the text at the placeholder instead of using the text as
        // a format, so any other percent sign in it is printed as it is. The text has at most 127
        // bytes and a number at most 11, which fits in the 160 of the result.
        const char* at = std::strstr(text, "%d");
        if (at != nullptr) {
            std::snprintf(filled, sizeof(filled), "%.*s%d%s", static_cast<int>(at - text), text, nAdjustParam(373),
                          at + 2);
        } else {
            std::snprintf(filled, sizeof(filled), "%s", text);
        }
        RenderParam(CREGION(12, 12, 200, 20), filled, TEXT_LOCATE_LEFT, kValue);
        return;
    }
    // Type 5 gets an area 44 high instead of 20, which gives its explanation room for more than
    // one line.
    RenderParam(CREGION(12, 12, 200, type == 5 ? 44 : 20), record->strGetExplanation(), TEXT_LOCATE_LEFT, kValue);
}

void CBalloonInfo::Render_Council()
{
    const CUnitFormation* unit = static_cast<const CUnitFormation*>(m_apData[0]);
    // The unit in slot 0 wins; the bare source in slot 1 counts only without one. Both are plain
    // pointers and not table records, so they are read without the check that pSlot makes.
    const CUnitSrc* source = unit != nullptr ? unit->pcGetSource() : static_cast<const CUnitSrc*>(m_apData[1]);
    RenderLineX(CREGION(12, 27, 304, 8));
    static constexpr CREGION kaPlate[6] = {CREGION(12, 38, 130, 20), CREGION(154, 38, 120, 20), CREGION(12, 60, 82, 20),
                                           CREGION(102, 60, 82, 20), CREGION(192, 60, 82, 20), CREGION(12, 82, 142, 20)};
    // Plates and headings are drawn before the source is tested, so they also appear for an empty
    // balloon. The values have to come later, because they lie over the plates.
    for (const CREGION& plate : kaPlate) {
        RenderFontBase(plate);
    }
    RenderDlgStlFontBase(CREGION(12, 105, 300, 52));
    RenderMidashi(CREGION(12, 38, 40, 20), "\x8c\x6e\x93\x9d", TEXT_LOCATE_CENTER);   // 系統
    RenderMidashi(CREGION(154, 38, 40, 20), "\x95\xba\x89\xc8", TEXT_LOCATE_CENTER);  // 兵科
    RenderMidashi(CREGION(12, 60, 40, 20), pColumnOf<SParamPerson>(&SParamPerson::str_tousotsu), TEXT_LOCATE_CENTER);
    RenderMidashi(CREGION(102, 60, 40, 20), pColumnOf<SParamPerson>(&SParamPerson::str_buryoku), TEXT_LOCATE_CENTER);
    RenderMidashi(CREGION(192, 60, 40, 20), pColumnOf<SParamPerson>(&SParamPerson::str_chiryoku), TEXT_LOCATE_CENTER);
    RenderMidashi(CREGION(12, 82, 40, 20), pColumnOf<SParamPerson>(&SParamPerson::str_tactics), TEXT_LOCATE_CENTER);
    const CPerson* person = source != nullptr ? pPerson(source->ePerson) : nullptr;
    if (source != nullptr) {
        char number[16];
        DrawName(*this, source->strGetFullName());
        if (const CHeika* heika = pRecord<CHeika>(g_GameData.cGetHeikaElement(), source->eHeika)) {
            RenderParam(CREGION(103, 38, 40, 20), strArmsClass(*heika), TEXT_LOCATE_RIGHT, kValue);
            RenderParam(CREGION(213, 38, 60, 20), heika->strGetName(), TEXT_LOCATE_RIGHT, kValue);
        }
        // One buffer serves all three numbers, which works because each is drawn before the next
        // is written. The values come from the unit's source and not from the officer's record.
        RenderParam(CREGION(64, 60, 30, 20), strNumber(number, source->nTousotsu), TEXT_LOCATE_RIGHT, kValue);
        RenderParam(CREGION(154, 60, 30, 20), strNumber(number, source->nBuryoku), TEXT_LOCATE_RIGHT, kValue);
        RenderParam(CREGION(244, 60, 30, 20), strNumber(number, source->nChiryoku), TEXT_LOCATE_RIGHT, kValue);
        if (CTactics* tactic = pRecord<CTactics>(g_GameData.cGetTacticsElement(), source->eTactics)) {
            // The cost plate is drawn only when there is a tactic, unlike the plates above, which
            // are always there.
            RenderFontBase(CREGION(162, 82, 114, 20));
            RenderMidashi(CREGION(164, 82, 80, 20), pColumnOf<SParamTactics>(&SParamTactics::str_cost),
                          TEXT_LOCATE_CENTER);
            RenderParam(CREGION(254, 82, 20, 20), SParamTactics::str_cost(tactic), TEXT_LOCATE_RIGHT, kValue);
            RenderParam(CREGION(54, 82, 100, 20), tactic->strGetName(), TEXT_LOCATE_LEFT, kValue);
            RenderParam(CREGION(42, 108, 240, 42), tactic->strGetExplanation(), TEXT_LOCATE_LEFT, kValue);
        }
    }
    // The partners' faces: those fighting together first, then the rivals after them.
    const int32_t officer = source != nullptr ? static_cast<int32_t>(source->ePerson) : -1;
    SPartner partners[kPartnerMax] = {};
    // Combos need a real unit, since its battle side is part of the match; a bare source counts as
    // having none and gets the "no combo" text.
    const int32_t together = unit != nullptr ? nComboPartners(kComboTogether, officer, unit, partners) : 0;
    DrawPartners(*this, partners, together, 54, 219, CREGION(12, 229, 40, 20), kComboTogetherText);
    // The same array is filled again, so the first group has to be drawn before this call.
    const int32_t rivals = unit != nullptr ? nComboPartners(kComboRivals, officer, unit, partners) : 0;
    // Places the rivals after the first group. With two partners, whose faces stand at 54 and 94,
    // the rivals' heading goes to 70 + 80 = 150 and their faces start at 192; without partners the
    // heading moves to the left edge.
    const int32_t x0 = together == 0 ? 12 : 70 + 40 * together;
    DrawPartners(*this, partners, rivals, x0 + 42, 219, CREGION(x0, 229, 40, 20), kComboRivalsText);
    if (together == 0 && rivals == 0) {
        RenderMidashi(CREGION(12, 229, 80, 20), kComboNoneText, TEXT_LOCATE_LEFT);
    }
    static const uint32_t kNoSkills[kSkillNum] = {};
    // The held skills come from the source's array; the officer is passed along only for the gift
    // that changes skill 18. Without a source the array of zeros shows each battle skill as
    // lacking.
    DrawSkills(*this, person, source != nullptr ? source->auiSkill : kNoSkills, true, 12, 159, 5);
}

void CBalloonInfo::Render_Design()
{
    const CHouseDesign* design = pSlot<const CHouseDesign>(m_apData[0]);
    CCity* city = pSlot<CCity>(m_apData[1]);
    const CHouse* house = pSlot<const CHouse>(m_apData[2]);
    if (design == nullptr || city == nullptr) {
        // Without a design or a city the surface is cleared, which also removes the frame drawn
        // before, so this kind shows nothing at all instead of an empty balloon.
        m_pSurface->DrawFillClear(0);
        return;
    }
    char text[128];
    // The design's texts are views that need not end in a terminator, so they are copied and cut
    // at 127 bytes. Each call overwrites the same buffer, so a result has to be drawn before the
    // next call.
    auto copy = [&text](std::string_view view) {
        const size_t n = view.size() < sizeof(text) - 1 ? view.size() : sizeof(text) - 1;
        view.copy(text, n);
        text[n] = '\0';
        return text;
    };
    RenderMidashi(CREGION(12, 10, 60, 20), copy(design->strGetName()), TEXT_LOCATE_LEFT);
    RenderLineX(CREGION(12, 27, 204, 8));
    RenderFontBase(CREGION(12, 38, 122, 20));
    RenderMidashi(CREGION(12, 38, 80, 20), "\x8a\xd6\x98\x41\x94\x5c\x97\xcd", TEXT_LOCATE_CENTER);  // 関連能力
    const int32_t ability = design->nGetKanrenParam();
    RenderParam(CREGION(94, 38, 40, 20),
                ability == -1 ? "\x81\x7c" : str::strGetParamPerson(static_cast<EParamPerson>(ability)),
                TEXT_LOCATE_RIGHT, kValue);
    RenderFontBase(CREGION(12, 63, 82, 20));
    RenderMidashi(CREGION(12, 63, 80, 20), "\x8a\xd6\x98\x41\x93\xc1\x8b\x5a", TEXT_LOCATE_CENTER);  // 関連特技
    for (uint32_t k = 0; k < 2; ++k) {
        if (const CSkill* skill = pRecord<CSkill>(g_GameData.cGetSkillElement(), design->eGetSkill(k))) {
            RenderMarker(CREGION(96 + 60 * static_cast<int32_t>(k), 59, 60, 28), skill->strGetName(), kPlateHas);
        }
    }
    const int32_t kind = static_cast<int32_t>(design->eGetKind());
    // Only designs of kinds 0 to 2 have an income line. The amount depends on the city as well as
    // on the design, which is one reason why the city is required above.
    if (kind >= 0 && kind <= 2) {
        char number[16];
        RenderFontBase(CREGION(12, 91, 202, 20));
        RenderMidashi(CREGION(12, 91, 120, 20), str::strGetKihonSyuunyuu(design->eGetKind()), TEXT_LOCATE_LEFT);
        RenderParam(CREGION(164, 91, 50, 20),
                    strNumber(number, design->CalcHouseKindProduct(design->eGetProductionType(), city->eGetNumber())),
                    TEXT_LOCATE_RIGHT, kValue);
    }
    RenderDlgStlFontBase(CREGION(12, 115, 204, 51));
    RenderParam(CREGION(24, 118, 180, 40), copy(design->strGetExplanation()), TEXT_LOCATE_LEFT, kValue);
    // Kind 21 ends with the explanation; the other design kinds go on with the city's
    // technologies.
    if (m_eKind != 21) {
        RenderCityTechForHouse(city, house, design);
    }
}

void CBalloonInfo::RenderCityTechForHouse(CCity* city, const CHouse* house, const CHouseDesign* design)
{
    // The house is read below without a further test, so kinds 18, 19 and 20 must all have one. A
    // balloon of these kinds without a house keeps the design's description and simply lacks this
    // part.
    if (city == nullptr || (m_eKind == 18 && (design == nullptr || house == nullptr)) ||
        ((m_eKind == 19 || m_eKind == 20) && house == nullptr)) {
        return;
    }
    SCityTechHouseChangeInfo changes[2] = {{static_cast<ECity>(-1), static_cast<EHouseDesign>(-1), 4},
                                           {static_cast<ECity>(-1), static_cast<EHouseDesign>(-1), 4}};
    // At most two changes are collected, one for the kind and one for the house's present design,
    // so the array of two is enough. Kind 19 adds none of its own.
    int32_t count = 0;
    if (m_eKind == 18) {
        changes[count++] = {city->eGetNumber(), design->eGetNumber(), 2};
    } else if (m_eKind == 20) {
        // Kind 20 looks at the design numbered one after the shown one, so it relies on successive
        // designs having successive numbers.
        changes[count++] = {city->eGetNumber(), static_cast<EHouseDesign>(design->eGetNumber() + 1), 2};
    }
    const int32_t current = static_cast<int32_t>(house->eGetDesign());
    // The present design is entered only when its number lies in 0 to 39 and the house's status is
    // 1; otherwise the comparison runs without it.
    if (current >= 0 && current < 40 && house->nGetStatus() == 1) {
        changes[count++] = {city->eGetNumber(), house->eGetDesign(), 0};
    }
    int32_t status[kCityTechEntityNum] = {};
    quorfunc::SetCityTechStatus(changes, count, status);
    RenderMidashi(CREGION(12, 177, 80, 20), "\x93\x73\x8e\x73\x8b\x5a\x8f\x70", TEXT_LOCATE_LEFT);  // 都市技術
    RenderLineX(CREGION(5, 166, 234, 8));
    int32_t n = 0;
    for (uint32_t slot = 0; slot < static_cast<uint32_t>(CCity::kCityTechSlotNum); ++slot) {
        const ECityTech tech = city->eGetCityTech(slot);
        const CCityTech* record = pRecord<CCityTech>(g_GameData.cGetCityTechElement(), tech);
        if (record == nullptr) {
            continue;
        }
        // Entities are numbered city by city, 12 to each: city 3, slot 5 gives 41, and the last,
        // city 39, slot 11, gives 479. The range test below keeps other numbers out of the status
        // array.
        const int32_t entity = static_cast<int32_t>(city->eGetNumber()) * 12 + static_cast<int32_t>(slot);
        const bool now = city->IsEnoughHouseForCityTech(tech);
        const bool after = entity >= 0 && entity < kCityTechEntityNum && status[entity] != 0;
        // The colour compares the state now with the state after the changes: 0 when the
        // technology is met in both, 1 when it is met now but not after, 2 when it is met only
        // after, and 4 when it is met in neither.
        const int32_t colour = now ? (after ? 0 : 1) : (after ? 2 : 4);
        // Two columns, filled by the count of plates drawn: the fourth has n = 3 and stands at
        // (130, 228). Slots without a valid technology leave no gap.
        const CREGION plate(12 + 118 * (n % 2), 202 + 26 * (n / 2), 104, 20);
        RenderFontBase(plate);
        RenderParam(plate, record->strGetName(), TEXT_LOCATE_CENTER, static_cast<EFontColor>(colour));
        ++n;
    }
}

void CBalloonInfo::Render_CityMapL()
{
    CCity* city = pSlot<CCity>(m_apData[0]);
    const EHisaku plan = GetActiveHisaku(city);
    // The unsigned comparison catches -1 and numbers from 60 up in one test. A null city also
    // gives -1, so it goes to the plain renderer, and the code below can use the city without
    // testing it.
    if (static_cast<uint32_t>(plan) >= static_cast<uint32_t>(kHisakuNum)) {
        Render_CityMapLM();
        return;
    }
    DrawName(*this, SParamCity::str_name(city), 60);
    RenderParam(CREGION(80, 10, 100, 20), SParamCity::str_gundan(city), TEXT_LOCATE_LEFT, kValue);
    if (quorfunc::eGetEmperorShozokuCity() == city->eGetNumber()) {
        LayoutHelper::LoadParts(static_cast<EG1T>(84), 1);
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(1116), m_pSurface, CREGION(206, 6, 48, 28),
                                            static_cast<DRAW_TYPE>(0), static_cast<DRAW_ACCESS_MODE>(0));
        LayoutHelper::LoadParts(static_cast<EG1T>(84), 0);
    }
    RenderMidashi(CREGION(12, 37, 100, 20), "\x94\xad\x93\xae\x92\x86\x94\xe9\x8d\xf4", TEXT_LOCATE_LEFT);  // 発動中秘策
    if (const CHisaku* hisaku = pRecord<CHisaku>(g_GameData.cGetHisakuElement(), plan)) {
        RenderParam(CREGION(114, 37, 80, 20), hisaku->strGetName(), TEXT_LOCATE_LEFT, kValue);
    }
    RenderMidashi(CREGION(202, 37, 40, 20), "\x8a\xfa\x8a\xd4", TEXT_LOCATE_LEFT);  // 期間
    const CForce* force = pForce(city->eGetForce());
    char number[16];
    // The period is the plan counter of the force that holds the city, with 0 if that force has no
    // valid record.
    RenderParam(CREGION(244, 37, 10, 20), strNumber(number, force != nullptr ? force->nGetHisakuCounter() : 0),
                TEXT_LOCATE_RIGHT, kValue);
}

void CBalloonInfo::Render_NetCardSkill()
{
    const CNetUserCard* card = pSlot<const CNetUserCard>(m_apData[0]);
    if (card == nullptr) {
        return;
    }
    int32_t n = 0;
    for (int32_t place = 0; place < 5; ++place) {
        // An empty place holds -1 and is skipped without using a row, so the lines close up.
        const int32_t s = card->eGetCardSkill(place);
        if (s == -1) {
            continue;
        }
        // The line starts empty, so a skill number without a record still takes its row but shows
        // no text. Name and explanation together are cut at 159 bytes.
        char line[160] = "";
        if (const CSkill* skill = pRecord<CSkill>(g_GameData.cGetSkillElement(), s)) {
            const char* explanation =
                CreateMessage(CMsgArgs(SParamNetUserCard::uiGetSkillExplanationMsgID(static_cast<ESkill>(s))));
            std::snprintf(line, sizeof(line), "%s:%s", skill->strGetName(), explanation);
        }
        RenderParam(CREGION(12, 8 + 24 * n, 500, 20), line, TEXT_LOCATE_LEFT, kValue);
        ++n;
    }
}

// Both texts come from the card's own column functions, so this kind needs no lookup of the tactic
// here.
void CBalloonInfo::Render_NetCardTactics()
{
    CNetUserCard* card = pSlot<CNetUserCard>(m_apData[0]);
    if (card == nullptr) {
        return;
    }
    RenderParam(CREGION(8, 8, 100, 20), SParamNetUserCard::str_tactics(card), TEXT_LOCATE_LEFT, kValue);
    RenderParam(CREGION(30, 32, 320, 56), SParamNetUserCard::str_tactics_exp(card), TEXT_LOCATE_LEFT, kValue);
}

void CBalloonInfo::Render_CityTech()
{
    CCityTech* tech = pSlot<CCityTech>(m_apData[0]);
    RenderLineX(CREGION(10, 28, 330, 8));
    if (tech == nullptr) {
        return;
    }
    DrawName(*this, tech->strGetName(), 200);
    RenderDlgStlFontBase(CREGION(10, 39, 330, 50));
    RenderParam(CREGION(18, 43, 314, 42), SParamCityTech::str_explanation(tech), TEXT_LOCATE_LEFT, kValue);
}

void CBalloonInfo::Render_CityTechEntity()
{
    const CCityTechEntity* entity = pSlot<const CCityTechEntity>(m_apData[0]);
    RenderLineX(CREGION(10, 27, 351, 8));
    // The entity leads to its technology, which gives the name and the required houses. Without
    // either, only the line is drawn.
    const CCityTech* tech = entity != nullptr ? entity->pcGetCityTech() : nullptr;
    if (tech == nullptr) {
        return;
    }
    const CCity* city = pCity(entity->eGetCity());
    RenderDlgStlFontBase(CREGION(12, 61, 352, 48));
    RenderMidashi(CREGION(12, 10, 100, 24), tech->strGetName(), TEXT_LOCATE_LEFT);
    RenderParam(CREGION(28, 62, 330, 40), entity->strGetExplain(), TEXT_LOCATE_LEFT, kValue);
    int32_t n = 0;
    for (uint32_t k = 0; k < 3; ++k) {
        const EHouseDesignKind kind = tech->eGetHouse(k);
        // Looks up the design of level 1 of each required kind just for its name. A place without
        // such a design is skipped and the next one moves up, since x follows the count drawn.
        const CHouseDesign* design = pcGetHouseDesign(kind, 1);
        if (design == nullptr) {
            continue;
        }
        const int32_t x = 12 + 120 * n;
        char name[64];
        const std::string_view view = design->strGetName();
        const size_t length = view.size() < sizeof(name) - 1 ? view.size() : sizeof(name) - 1;
        view.copy(name, length);
        name[length] = '\0';
        RenderFontBase(CREGION(x, 38, 112, 20));
        RenderParam(CREGION(x, 38, 60, 20), name, TEXT_LOCATE_CENTER, kValue);
        char levels[24];
        // The level the city has reached in this kind, or 0 when the entity's city has no valid
        // record.
        const int32_t have = city != nullptr ? city->nGetHouseDesignKindLv(kind, 1, 0, nullptr) : 0;
        // Reads as level reached over level required: 2 of 3 prints " 2/ 3". The buffer of 24 just
        // holds two numbers of 11 characters, the slash and the terminator.
        std::snprintf(levels, sizeof(levels), "%2d/%2d", have, tech->nGetRequiredLv(static_cast<int32_t>(k)));
        RenderParam(CREGION(x + 62, 38, 50, 20), levels, TEXT_LOCATE_RIGHT, kValue);
        ++n;
    }
}

void CBalloonInfo::Render_Strategist()
{
    const CPerson* person = pSlot<const CPerson>(m_apData[0]);
    RenderLineX(CREGION(12, 33, 296, 8));
    // Kind 30 passes the stage on by reference further down, so it has to be there. The line above
    // is already drawn and remains.
    if (person == nullptr || (m_eKind == 30 && m_apData[1] == nullptr)) {
        return;
    }
    RenderMidashi(CREGION(12, 13, 80, 20), person->strGetFullName(), TEXT_LOCATE_LEFT);
    const int32_t effect = person->nGetStrategistEffect();
    // The marker for the strategist's bonus appears only for a positive effect, so 0 shows no
    // "+0".
    if (effect > 0) {
        char text[32];
        std::snprintf(text, sizeof(text), "\x93\x9d\x97\xa6+%d", effect);  // 統率+
        RenderMarker(CREGION(188, 9, 120, 28), text, kPlateHas);
    }
    const CForce* force = pForce(person->eGetForce());
    // An officer whose force has no valid record has 0 points to spend, so a known plan with a
    // positive cost then shows as lacking.
    const int32_t points = force != nullptr ? force->nGetHisakuPoint() : 0;
    int32_t n = 0;
    for (int32_t h = 0; h < kHisakuNum && n < kStrategistPlans; ++h) {
        const CHisaku* hisaku = pRecord<CHisaku>(g_GameData.cGetHisakuElement(), h);
        if (hisaku == nullptr || hisaku->eGetType() != kHisakuKindBattle) {
            continue;
        }
        const EHisaku plan = static_cast<EHisaku>(h);
        int32_t plate = kPlateLacks;
        if (m_eKind == 30) {
            plate = nGetCampaignPlanPlate(*person, plan, *static_cast<const SCamStageConfig*>(m_apData[1]));
        } else if (person->IsHisaku(plan) && person->nCalcHisakuPoint(plan) <= points) {
            plate = kPlateHas;
        }
        // Four bytes, which is two double-byte characters, and the terminator: the marker shows
        // only the beginning of a longer plan name.
        char name[5];
        szStrNCpy(name, hisaku->strGetName(), 4);
        // Five markers to a row: the eighth plan shown has n = 7 and stands at (128, 73).
        RenderMarker(CREGION(8 + 60 * (n % 5), 43 + 30 * (n / 5), 60, 28), name, plate);
        ++n;
    }
    if (m_eKind != 28) {
        // The officer's combos fighting together, whatever the side.
        SPartner partners[kPartnerMax];
        // Null for the shown unit drops the battle-side test, as a strategist has no unit here to
        // compare with. He is found by his number, also where he is the combo's officer.
        const int32_t together = nComboPartners(kComboTogether, static_cast<int32_t>(person->eGetNumber()), nullptr, partners);
        DrawPartners(*this, partners, together, 54, 133, CREGION(12, 143, 40, 20), kComboTogetherText);
        if (together == 0) {
            RenderMidashi(CREGION(12, 143, 80, 20), kComboNoneText, TEXT_LOCATE_LEFT);
        }
    }
}

void CBalloonInfo::Render_Heika()
{
    CHeika* heika = pSlot<CHeika>(m_apData[0]);
    // The force in slot 1 is only tested for being there and not read further, yet without it the
    // balloon stays empty.
    if (heika == nullptr || m_apData[1] == nullptr) {
        return;
    }
    RenderLineX(CREGION(12, 27, 272, 8));
    RenderMidashi(CREGION(12, 10, 60, 20), heika->strGetName(), TEXT_LOCATE_CENTER);
    RenderMidashi(CREGION(90, 10, 40, 20), "\x8c\x6e\x93\x9d", TEXT_LOCATE_CENTER);  // 系統
    RenderParam(CREGION(134, 10, 60, 20), strArmsClass(*heika), TEXT_LOCATE_LEFT, kValue);
    CMsgArgs args(10671);
    // The message takes the troop type's place in its table as its argument 0, which is why the
    // index is looked up from the handle here.
    args.SetNum(0, nHeikaIndex(heika));
    RenderParam(CREGION(48, 38, 200, 42), CreateMessage(args), TEXT_LOCATE_LEFT, kValue);
    static constexpr PFN_LIST_TEXT kaText[6] = {&SParamHeika::str_attack_direct,  &SParamHeika::str_protection,
                                                &SParamHeika::str_mobal,          &SParamHeika::str_destruction,
                                                &SParamHeika::str_attack_indirect, &SParamHeika::str_range};
    for (int32_t i = 0; i < 6; ++i) {
        // Six values in two rows of three: i = 4 gives column 1 and row 1, so x = 110 and y = 104.
        const SField field{12 + 98 * (i % 3), 82 + 22 * (i / 3), 90, pColumnOf<SParamHeika>(kaText[i]), nullptr};
        DrawField(*this, field, kaText[i](heika), true, kValue);
    }
    DrawField(*this, SField{12, 110, 282, nullptr, "\x93\xc1\x8e\xea"}, SParamHeika::str_special(heika), false,
              kValue);  // 特殊
}

// Draws the text that SetData_String copied, not a data slot; both slots are null for this kind.
// The area is 44 high, so there is room for more than one line.
void CBalloonInfo::Render_String()
{
    CTextArea area(m_pSurface);
    area.SetFontColor(kValue);
    area.SetFontType(static_cast<EFontType>(0));
    area.SetArea(CREGION(12, 10, 200, 44));
    area.SetPos(CNPOINT(12, 10));
    LayoutHelper::DrawTextAsFormat(area, TEXT_LOCATE_LEFT, 0, 0, m_szKindText);
}
