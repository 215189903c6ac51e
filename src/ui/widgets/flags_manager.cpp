// Banner flags: the pictures recoloured from their cloth and UV sheets with the emblem, the animation
// frames by facing and clock, the zoom of the battle map, and the city view's tinted flags.
#include "ui/widgets/flags_manager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "battle/field/btl_map_manager.h"
#include "battle/field/unit_src.h"
#include "core/file/file_res_man_stream.h"
#include "core/resource/archives_mgr.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "ui/framework/text_area.h"
#include "ui/framework/text_area_base.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// The cloth, emblem and light colours for colour 0. It also serves as the fallback for a colour
// out of range and for an officer without a record, and its emblem colour is shared by every
// computed entry.
constexpr SForceColour kForceColour0 = {{0xFF2828E8u}, {0xFFB3B3B3u}, {0xFF9393F3u}};
// Side of the square surface the emblem text is drawn on. ptUv scales its results to the same
// side, so both must change together or the recolour would read outside the surface.
constexpr int32_t kEmblemSide = 60;
constexpr CREGION kEmblemRegion(18, 4, 24, 24);
constexpr uint32_t kEmblemTextColour = 0xFF202020u;
// The value in a cloth pixel's second byte that marks it for recolouring; pixels without it keep
// the sheet's own colours.
constexpr uint8_t kClothMark = 0x20;
constexpr int32_t kZoomScaled = 1;
// Together with the denominator this is 3/4, which UpdateAll applies in whole numbers instead of
// asking for the map's scale.
constexpr uint32_t kZoomAllNumerator = 3072;
constexpr uint32_t kZoomAllDenominator = 4096;

// Without a map manager the flags are drawn at their own size.
float fMapScale() { return g_pBtlMapManager != nullptr ? g_pBtlMapManager->GetBfieldScale() : 1.0f; }

// Values above 255 stop at 255 instead of wrapping round to a dark colour.
uint8_t byClamp(uint32_t v) { return static_cast<uint8_t>(std::min<uint32_t>(v, 255)); }

}  // namespace

// Scales each of the four bytes on its own from 0..255 to 0..64, rounding down: 255 becomes 64 and
// 128 becomes 32, so 0xFF8000FF gives 0x40200040.
uint32_t dwOnSpriteScale(uint32_t word)
{
    uint32_t out = 0;
    for (int32_t shift = 0; shift < 32; shift += 8) {
        out |= (((word >> shift) & 0xFFu) * 64u / 255u) << shift;
    }
    return out;
}

SForceColour sGetForceColour(int32_t colour)
{
    // The game's data gives the table; until it is read, colour 0 is the first entry and the others
    // are spread round the colour wheel at the same brightness.
    if (colour <= 0 || colour >= kForceColourCount) {
        return kForceColour0;
    }
    // Whole-number degrees from 0 to 359, since colour is below kForceColourCount here; the sector
    // is therefore 0 to 5, and the default case below is sector 5.
    const uint32_t hue = static_cast<uint32_t>(colour) * 360u / kForceColourCount;
    const uint32_t sector = hue / 60u;
    // The moving channel climbs from 0x28 towards 0xE8 within a sector, and fall is its mirror
    // image. Halfway through a sector, at 30 degrees, both are 0x88.
    const uint32_t rise = (hue % 60u) * 0xC0u / 60u + 0x28u;
    const uint32_t fall = 0xE8u - (hue % 60u) * 0xC0u / 60u;
    uint32_t r = 0x28, g = 0x28, b = 0x28;
    // In each sector one channel stays at 0xE8, one stays at 0x28 and the third moves, which keeps
    // the brightest and darkest channels the same for every hue. Hue 90 is sector 1 and gives r
    // 0x88, g 0xE8, b 0x28.
    switch (sector) {
    case 0: r = 0xE8; g = rise; break;
    case 1: r = fall; g = 0xE8; break;
    case 2: g = 0xE8; b = rise; break;
    case 3: g = fall; b = 0xE8; break;
    case 4: b = 0xE8; r = rise; break;
    default: b = fall; r = 0xE8; break;
    }
    const uint32_t cloth = 0xFF000000u | r << 16 | g << 8 | b;
    // Each channel goes halfway to white: 0x28 becomes 0x93 and 0xE8 becomes 0xF3, which is how
    // the light colour of entry 0 relates to its cloth.
    const uint32_t light = 0xFF000000u | (r + 0xFF) / 2 << 16 | (g + 0xFF) / 2 << 8 | (b + 0xFF) / 2;
    return {{cloth}, kForceColour0.emblem, {light}};
}

namespace flag_colour {

// A UV pixel holds two 16-bit fractions: u has its high byte in byte 1 and its low byte in byte 2,
// v its high byte in byte 3 and its low byte in byte 0. Bytes 1 and 2 of 0x80 and 0 give 32768 *
// 60 / 65536 = 30. The largest fraction, 65535, gives 59, so the result stays inside the emblem
// surface.
CNPOINT ptUv(const uint8_t* uv)
{
    const uint32_t u = (static_cast<uint32_t>(uv[1]) * 256 + uv[2]) * kEmblemSide / 65536;
    const uint32_t v = (static_cast<uint32_t>(uv[3]) * 256 + uv[0]) * kEmblemSide / 65536;
    return CNPOINT(static_cast<int32_t>(u), static_cast<int32_t>(v));
}

// Works in place on one pixel and leaves its fourth byte alone. The mark is overwritten with
// colour, so each pixel should go through this once, starting from a fresh copy of the cloth.
void Recolour(uint8_t* flag, uint8_t emblemAlpha, SColor_BE cloth, SColor_BE emblem)
{
    if (flag[1] != kClothMark) {
        return;
    }
    // The shade is read before the loop because the last channel written is the byte that holds
    // it.
    const uint32_t shade = flag[2];
    const uint32_t c[3] = {cloth.byR(), cloth.byG(), cloth.byB()};
    const uint32_t e[3] = {emblem.byR(), emblem.byG(), emblem.byB()};
    for (int32_t ch = 0; ch < 3; ++ch) {
        const uint32_t base = shade * c[ch] / 256;
        // Shades the cloth colour, then lays the emblem over it by the text's alpha. Shade 255 on
        // a channel of 232 gives 231; emblem 179 at alpha 128 over that gives (179 * 128 + 231 *
        // 127) / 256 = 204. Alpha 0 takes the shaded cloth directly, because the blend would lose
        // a step to rounding (231 to 230).
        flag[ch] = byClamp(emblemAlpha == 0 ? base : (e[ch] * emblemAlpha + base * (255u - emblemAlpha)) / 256);
    }
}

// Tints only pixels whose second byte is more than twice their first, and leaves the others as
// they are. The fourth byte does not change.
void Tint(uint8_t* pixel, SColor_BE cloth)
{
    if (pixel[1] <= 2 * static_cast<uint32_t>(pixel[0])) {
        return;
    }
    // Multiplying by 21846 and dividing by 65536 takes a third of the sum, so bytes 40, 200 and 60
    // give a grey of 100. It is worked out before the loop starts to overwrite those bytes.
    const uint32_t grey = ((static_cast<uint32_t>(pixel[0]) + pixel[1] + pixel[2]) * 21846 / 65536) % 256;
    const uint32_t c[3] = {cloth.byR(), cloth.byG(), cloth.byB()};
    for (int32_t ch = 0; ch < 3; ++ch) {
        // About half cloth and half grey, so the picture's light and shade remain visible: cloth
        // 232 over grey 100 gives (232 * 128 + 100 * 127) / 256 = 165.
        pixel[ch] = static_cast<uint8_t>((c[ch] * 128 + grey * 127) / 256);
    }
}

// Room for three bytes and the terminator; a null text gives an empty one. Two two-byte characters
// are first cut to three bytes and then to the first character alone.
void CutEmblem(const char* text, char (&out)[4])
{
    // Three bytes may end inside a two-byte character: the text stops before that character.
    std::snprintf(out, sizeof(out), "%s", text != nullptr ? text : "");
    CutAtCharacterBoundary(out);
}

}  // namespace flag_colour

// ---- the battle's flags ----

bool CFlagsManager::CreateSurfaces(int32_t i, const SFlagInfo& info, CQuorSurface* sheets, uint32_t sheetCount,
                                   ovra::IMemoryAllocator* scratch)
{
    const int32_t design = info.nDesign;
    // The design's two sheets must be there, and the UV sheet must cover the cloth.
    if (scratch == nullptr || design < 0 || design >= kDesigns ||
        static_cast<uint32_t>(2 * design + 1) >= sheetCount) {
        return false;
    }
    // Sheets come in pairs, the cloth at 2 * design and its UV sheet right after it. Design 1 uses
    // sheets 2 and 3, so there must be at least four.
    CQuorSurface& base = sheets[2 * design];
    CQuorSurface& uvSheet = sheets[2 * design + 1];
    const int32_t width = base.nGetWidth();
    const int32_t height = base.nGetHeight();
    if (!base.isImage() || !uvSheet.isImage() || uvSheet.nGetWidth() < width || uvSheet.nGetHeight() < height) {
        return false;
    }
    CQuorSurface* text = CQuorSurface::pNewFromAllocator(scratch);
    if (text == nullptr ||
        !text->bCreateEmptyImage(kEmblemSide, kEmblemSide, scratch, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        if (text != nullptr) {
            text->Clear();
        }
        return false;
    }
    // Cleared before the text is drawn, so pixels the text does not touch have alpha 0, which
    // Recolour takes as plain cloth.
    text->DrawFillClear(0);
    text->SetFlag(CQuorSurface::kFlagTextAlpha);
    {
        CTextArea area(text);
        area.SetFontType(static_cast<EFontType>(2));
        area.SetTextColor(kEmblemTextColour, kEmblemTextColour);
        area.SetArea(kEmblemRegion);
        area.SetPos(CNPOINT(kEmblemRegion.x, kEmblemRegion.y));
        // The text's place is given within the area: its corner is the region's.
        area.DrawFormatTextXY(0, 0, "%s", info.szText);
    }
    CQuorSurface& flag = m_aSurfaces[i];
    // The flag's picture outlives the build and comes from the lasting allocator, while the emblem
    // surface above is only needed here and comes from scratch.
    if (!flag.bCreateEmptyImage(width, height, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        text->Clear();
        return false;
    }
    uint32_t* uvPixels = nullptr;
    uint32_t* textPixels = nullptr;
    uint32_t* flagPixels = nullptr;
    // Each surface has its own pitch in bytes, and the loops below step rows by it because a row
    // need not be exactly width * 4 bytes long.
    const uint32_t uvPitch = uvSheet.pdwGetPixelDataAndLock(&uvPixels);
    const uint32_t textPitch = text->pdwGetPixelDataAndLock(&textPixels);
    const uint32_t flagPitch = flag.pdwGetPixelDataAndLock(&flagPixels);
    uint32_t* basePixels = nullptr;
    const uint32_t basePitch = base.pdwGetPixelDataAndLock(&basePixels);
    // The cloth copied on the processor, where the recolour works.
    for (int32_t y = 0; basePixels != nullptr && flagPixels != nullptr && y < height; ++y) {
        std::memcpy(reinterpret_cast<uint8_t*>(flagPixels) + static_cast<size_t>(y) * flagPitch,
                    reinterpret_cast<const uint8_t*>(basePixels) + static_cast<size_t>(y) * basePitch,
                    static_cast<size_t>(width) * 4);
    }
    // The cloth is no longer needed once copied, so its lock ends before the scene is rendered.
    base.UnlockPixelData();
    DefaultRenderScene();
    // The time of the last rendered scene. The unsigned difference taken from it in the loop stays
    // right even when the 32-bit millisecond clock wraps.
    uint32_t pumped = uiOSGetTimeMs32();
    if (uvPixels != nullptr && textPixels != nullptr && flagPixels != nullptr) {
        const auto* uvBytes = reinterpret_cast<const uint8_t*>(uvPixels);
        const auto* textBytes = reinterpret_cast<const uint8_t*>(textPixels);
        auto* flagBytes = reinterpret_cast<uint8_t*>(flagPixels);
        for (int32_t y = 0; y < height; ++y) {
            // The screen keeps moving during a long build.
            if (uiOSGetTimeMs32() - pumped > kPumpMs) {
                DefaultRenderScene();
                pumped = uiOSGetTimeMs32();
            }
            for (int32_t x = 0; x < width; ++x) {
                uint8_t* pixel = flagBytes + static_cast<size_t>(y) * flagPitch + static_cast<size_t>(x) * 4;
                const uint8_t* uv = uvBytes + static_cast<size_t>(y) * uvPitch + static_cast<size_t>(x) * 4;
                const CNPOINT at = flag_colour::ptUv(uv);
                // The emblem's coverage at the place the UV pixel names; the fourth byte of an
                // R8G8B8A8 pixel is its alpha.
                const uint8_t alpha = textBytes[static_cast<size_t>(at.y) * textPitch + static_cast<size_t>(at.x) * 4 + 3];
                flag_colour::Recolour(pixel, alpha, info.cloth, info.emblem);
            }
        }
    }
    flag.UnlockPixelData();
    text->UnlockPixelData();
    uvSheet.UnlockPixelData();
    text->Clear();
    DefaultRenderScene();
    return true;
}

// The other two Create forms fill flag infos and end here. The order is fixed: sheets are loaded,
// each flag's picture is built from them, then the animations are made, the sheets are released
// and the sprites are created last. A missing archive or a failed picture returns false before any
// sprite exists.
bool CFlagsManager::Create(int32_t zoomMode, const SFlagInfo* infos, int32_t count, uint32_t priority,
                           ovra::IMemoryAllocator* keep, ovra::IMemoryAllocator* scratch)
{
    // Drops an earlier set, so Create can be called again. It has to come before the assignments
    // below, because Destroy resets the allocator, the count and the zoom mode.
    Destroy();
    m_pAllocator = keep;
    m_uiPriority = priority;
    m_nZoomMode = zoomMode;
    m_nCount = 0;
    count = std::clamp(count, 0, static_cast<int32_t>(kFlags));
    for (int32_t i = 0; i < kFlags; ++i) {
        // Every slot gets a fresh state, not just those in use; slots past count take design 0.
        m_aState[i] = SState{infos != nullptr && i < count ? infos[i].nDesign : 0, 0, 0, 0, 0};
    }
    CQuorSurface* sheets = nullptr;
    uint32_t sheetCount = 0;
    {
        CArchiveInputStream archive;
        if (infos == nullptr || !archive.Open(kSheetArchive) ||
            !CQuorSurface::bCreateFromStream(&archive, sheets, sheetCount, scratch) || sheetCount == 0) {
            return false;
        }
    }
    bool built = true;
    for (int32_t i = 0; i < count && built; ++i) {
        built = CreateSurfaces(i, infos[i], sheets, sheetCount, scratch);
        // The count grows only after a picture is complete, so when a build stops early it covers
        // just the finished flags and the other methods ignore the rest.
        m_nCount = built ? i + 1 : m_nCount;
    }
    if (built) {
        for (int32_t d = 0; d < kDesigns; ++d) {
            CResManFileInputStream stream;
            CQuorSurface* picture = static_cast<uint32_t>(2 * d) < sheetCount ? &sheets[2 * d] : nullptr;
            // An animation whose sheet or resource is missing is passed over without failing the
            // build.
            if (picture != nullptr && stream.Open(kFirstAnimation + static_cast<uint32_t>(d), 0)) {
                m_aAnime[d].bCreate(&stream, picture, keep, 0);
            }
        }
    }
    // Released on success and failure alike: each flag already has its own copy of the cloth.
    CQuorSurface::DestroyFromStream(sheets, sheetCount);
    if (!built) {
        return false;
    }
    CreateSprites(m_nZoomMode == kZoomScaled ? fMapScale() : 1.0f);
    return true;
}

bool CFlagsManager::Create(int32_t zoomMode, const CUnitSrc* units, const EForceColor* colours, int32_t count,
                           uint32_t priority, ovra::IMemoryAllocator* keep, ovra::IMemoryAllocator* scratch)
{
    SFlagInfo infos[kFlags] = {};
    // Stops at the size of the local array; a larger count is still passed on, and the first
    // Create clamps it.
    for (int32_t i = 0; units != nullptr && colours != nullptr && i < std::min(count, kFlags); ++i) {
        const SForceColour colour = sGetForceColour(colours[i]);
        // Unit flags use design 0, in the colours of the force colour given at the same index.
        infos[i] = SFlagInfo{colour.cloth, colour.emblem, 0, {}};
        flag_colour::CutEmblem(units[i].szLeadingName, infos[i].szText);
    }
    return Create(zoomMode, units != nullptr ? infos : nullptr, count, priority, keep, scratch);
}

bool CFlagsManager::Create(int32_t zoomMode, const EPerson* officers, int32_t count, uint32_t priority,
                           ovra::IMemoryAllocator* keep, ovra::IMemoryAllocator* scratch)
{
    SFlagInfo infos[kFlags] = {};
    CPersonElement* people = cGetPersonElement();
    CForceElement* forces = cGetForceElement();
    for (int32_t i = 0; officers != nullptr && i < std::min(count, kFlags); ++i) {
        const CPerson* officer = people != nullptr ? people->pcGetPerson(officers[i]) : nullptr;
        if (officer == nullptr || officer->pGetRecord() == nullptr) {
            // An officer who cannot be found still gets a flag, so the indices stay in step with
            // the caller's list: colour 0, design 1 and no text.
            infos[i] = SFlagInfo{kForceColour0.cloth, kForceColour0.emblem, 1, {}};
            continue;
        }
        const CForce* force = forces != nullptr ? forces->pcGetForce(officer->eGetForce()) : nullptr;
        // An officer without a force, or with a force that has no record, flies colour 0.
        const int32_t colour = force != nullptr && force->pGetRecord() != nullptr ? force->nGetColor() : 0;
        const SForceColour c = sGetForceColour(colour);
        // One byte longer than the name field and zero-filled, so the text is terminated even when
        // the name fills the whole field.
        char family[SPersonSaveData::kSeiName.uiLength + 1] = {};
        std::memcpy(family, officer->pGetRecord()->pbyGet<SPersonSaveData::kSeiName>(),
                    SPersonSaveData::kSeiName.uiLength);
        // A sovereign's flag has design 0, everyone else's design 1.
        infos[i] = SFlagInfo{c.cloth, c.emblem, officer->IsSovereign() ? 0 : 1, {}};
        flag_colour::CutEmblem(family, infos[i].szText);
    }
    return Create(zoomMode, officers != nullptr ? infos : nullptr, count, priority, keep, scratch);
}

// The level is not read: the size comes from the map manager's scale at the time of the call, so
// the new scale must be in place before this runs.
void CFlagsManager::CreateSprites(EZoomLevel /*level*/)
{
    CreateSprites(fMapScale());
}

// Sizes each sprite from its whole picture for now. Update and UpdateAll later replace that area
// with the current animation frame's.
void CFlagsManager::CreateSprites(float scale)
{
    for (int32_t i = 0; i < m_nCount; ++i) {
        CQuorSprite& sprite = m_aSprites[i];
        sprite.bCreate(&m_aSurfaces[i], m_uiPriority, nullptr, static_cast<DRAW_TYPE>(2));
        sprite.SetAreaSize(CNPOINT(static_cast<int32_t>(static_cast<float>(m_aSurfaces[i].nGetWidth()) * scale),
                                   static_cast<int32_t>(static_cast<float>(m_aSurfaces[i].nGetHeight()) * scale)));
        sprite.rGetDrawParameter().isZTest = 1;
        sprite.SetVisible(1);
        // The loop ends at the first sprite the manager refuses, and the flags after it are not
        // set up here.
        if (!sprite.bAddToManager()) {
            return;
        }
    }
}

// Sprites go before the surfaces they draw. The loop covers every slot rather than m_nCount, since
// the count leaves out a flag whose build did not finish.
void CFlagsManager::Destroy()
{
    for (int32_t i = 0; i < kFlags; ++i) {
        m_aSprites[i].Destroy();
        m_aSurfaces[i].Destroy();
    }
    for (CQuorAnime& anime : m_aAnime) {
        anime.Destroy();
    }
    m_nCount = 0;
    // No zoom mode; what matters to the other methods is that it differs from kZoomScaled.
    m_nZoomMode = -1;
    m_pAllocator = nullptr;
}

// Turns the direction by six steps, wrapping at kAngles, to get the animation's angle. A flag or
// direction out of range changes nothing, and the new angle shows at the next frame lookup.
void CFlagsManager::SetAngle(uint32_t flag, uint32_t direction)
{
    if (flag < static_cast<uint32_t>(m_nCount) && direction < kAngles) {
        m_aState[flag].nAngle = static_cast<int32_t>((direction + 6) % kAngles);
    }
}

// Looks up the picture region and anchor offset for the flag's angle and clock. The caller must
// have checked the flag index; the design is clamped, so an odd value still picks an existing
// animation. On false, the callers leave the sprite as it is.
bool CFlagsManager::bFrame(uint32_t flag, CREGION& region, CNPOINT& offset) const
{
    const int32_t design = std::clamp(m_aState[flag].nDesign, 0, kDesigns - 1);
    return m_aAnime[design].bGetSurfaceRegion(region, offset, 0, static_cast<uint32_t>(m_aState[flag].nAngle),
                                              m_aState[flag].uiClock, 1);
}

void CFlagsManager::StepClock(uint32_t flag, int32_t elapsed)
{
    const int32_t design = std::clamp(m_aState[flag].nDesign, 0, kDesigns - 1);
    SState& s = m_aState[flag];
    s.uiClock += static_cast<uint32_t>(elapsed);
    // The clock restarts at 0 and drops the remainder: at 990 of 1000, a step of 33 gives 0 and
    // not 23. A negative step that takes it below 0 wraps to a huge value and so also restarts it.
    if (s.uiClock >= m_aAnime[design].dwGetMotionMaxTime(0)) {
        s.uiClock = 0;
    }
}

void CFlagsManager::SetPos(uint32_t flag, int32_t x, int32_t y)
{
    if (flag >= static_cast<uint32_t>(m_nCount)) {
        return;
    }
    // Stored before the frame lookup, so a position given while no frame is available is still
    // used by the next update.
    m_aState[flag].nX = x;
    m_aState[flag].nY = y;
    CREGION frame;
    CNPOINT offset;
    if (!bFrame(flag, frame, offset)) {
        return;
    }
    const float scale = m_nZoomMode == kZoomScaled ? fMapScale() : 1.0f;
    const CREGION area(x - offset.x, y - offset.y, static_cast<int32_t>(static_cast<float>(frame.width) * scale),
                       static_cast<int32_t>(static_cast<float>(frame.height) * scale));
    // The area is set only when it differs, so a flag that stands still costs no sprite change.
    // The source region is left to the update methods.
    if (m_aSprites[flag].rcGetArea() != area) {
        m_aSprites[flag].SetArea(area);
    }
}

void CFlagsManager::Update(uint32_t flag, int32_t elapsed)
{
    if (flag >= static_cast<uint32_t>(m_nCount)) {
        return;
    }
    // The clock moves first, so the frame looked up below belongs to the new time.
    StepClock(flag, elapsed);
    CREGION frame;
    CNPOINT offset;
    if (!bFrame(flag, frame, offset)) {
        return;
    }
    const SState& s = m_aState[flag];
    CREGION area(s.nX - offset.x, s.nY - offset.y, frame.width, frame.height);
    if (m_nZoomMode == kZoomScaled) {
        const float scale = fMapScale();
        // The offset is scaled along with the size, which keeps the flag's anchor on its position
        // at every zoom. At scale 0.5, x 100 with offset 20 and width 64 gives a left edge of 90
        // and a width of 32.
        area = CREGION(static_cast<int32_t>(static_cast<float>(s.nX) - static_cast<float>(offset.x) * scale),
                       static_cast<int32_t>(static_cast<float>(s.nY) - static_cast<float>(offset.y) * scale),
                       static_cast<int32_t>(static_cast<float>(frame.width) * scale),
                       static_cast<int32_t>(static_cast<float>(frame.height) * scale));
    }
    CQuorSprite& sprite = m_aSprites[flag];
    if (sprite.rcGetArea() != area) {
        sprite.SetArea(area);
    }
    if (sprite.rcGetSrcRegion() != frame) {
        sprite.SetSrcRegion(frame);
    }
}

void CFlagsManager::UpdateAll(int32_t elapsed)
{
    for (int32_t i = 0; i < m_nCount; ++i) {
        const uint32_t flag = static_cast<uint32_t>(i);
        StepClock(flag, elapsed);
        CREGION frame;
        CNPOINT offset;
        if (!bFrame(flag, frame, offset)) {
            // A flag without a frame keeps its last picture, and the remaining flags are still
            // updated.
            continue;
        }
        const SState& s = m_aState[i];
        CREGION area(s.nX - offset.x, s.nY - offset.y, frame.width, frame.height);
        if (m_nZoomMode == kZoomScaled) {
            // Multiplying before dividing keeps the precision: a width of 64 becomes 64 * 3072 /
            // 4096 = 48.
            area.width = static_cast<int32_t>(static_cast<uint32_t>(frame.width) * kZoomAllNumerator / kZoomAllDenominator);
            area.height =
                static_cast<int32_t>(static_cast<uint32_t>(frame.height) * kZoomAllNumerator / kZoomAllDenominator);
        }
        CQuorSprite& sprite = m_aSprites[i];
        if (sprite.rcGetArea() != area) {
            sprite.SetArea(area);
        }
        if (sprite.rcGetSrcRegion() != frame) {
            sprite.SetSrcRegion(frame);
        }
    }
}

void CFlagsManager::SetAlpha(uint32_t flag, uint8_t alpha)
{
    // The count is 0 before Create and after Destroy, so calls made then are ignored. SetZ and
    // SetVisible guard in the same way.
    if (flag < static_cast<uint32_t>(m_nCount)) {
        m_aSprites[flag].SetAlpha(alpha);
    }
}

void CFlagsManager::SetZ(uint32_t flag, uint32_t z)
{
    if (flag < static_cast<uint32_t>(m_nCount)) {
        m_aSprites[flag].rGetDrawParameter().dwZValue = z;
    }
}

void CFlagsManager::SetVisible(uint32_t flag, int32_t visible)
{
    if (flag < static_cast<uint32_t>(m_nCount)) {
        m_aSprites[flag].SetVisible(visible);
    }
}

// ---- the city view's flags ----

bool CSimpleFlagManager::Create(uint32_t count, int32_t angle, uint32_t priority, EForceColor colour, float scale,
                                ovra::IMemoryAllocator* allocator)
{
    // Releases an earlier set first; since it clears the count and the allocator, it must precede
    // the assignments.
    Destroy();
    m_fScale = scale;
    m_nCount = static_cast<int32_t>(std::min<uint32_t>(count, kFlags));
    m_uiPriority = priority;
    m_pAllocator = allocator;
    for (SState& s : m_aState) {
        // Every flag faces the same way with its clock at 0, and none of the methods below turns
        // it later.
        s = SState{angle, 0, 0, 0};
    }
    {
        CResManFileInputStream stream;
        if (stream.Open(kTexture, 0)) {
            // One picture serves all the flags of this manager, so they share a single colour.
            m_Surface.bCreateOneTexFromStream(&stream);
        }
    }
    uint32_t* pixels = nullptr;
    const uint32_t pitch = m_Surface.isImage() ? m_Surface.pdwGetPixelDataAndLock(&pixels) : 0;
    if (pixels != nullptr && pitch != 0) {
        const SColor_BE cloth = sGetForceColour(colour).cloth;
        // The first half of the picture's pixels in memory order.
        const uint32_t half = static_cast<uint32_t>(m_Surface.nGetWidth()) * static_cast<uint32_t>(m_Surface.nGetHeight()) / 2;
        auto* bytes = reinterpret_cast<uint8_t*>(pixels);
        // The second bound keeps the loop inside the image's bytes in case they hold fewer than
        // width * height four-byte pixels.
        for (uint32_t p = 0; p < half && p < m_Surface.uiGetImageBytes() / 4; ++p) {
            flag_colour::Tint(bytes + static_cast<size_t>(p) * 4, cloth);
        }
        m_Surface.UnlockPixelData();
    }
    {
        CResManFileInputStream stream;
        if (stream.Open(kAnimation, 0)) {
            // The animation is handed the surface, so the picture is loaded and tinted before this
            // point.
            m_Anime.bCreate(&stream, &m_Surface, allocator, 0);
        }
    }
    for (int32_t i = 0; i < m_nCount; ++i) {
        CQuorSprite& sprite = m_aSprites[i];
        sprite.bCreate(&m_Surface, priority, nullptr, static_cast<DRAW_TYPE>(2));
        sprite.SetAreaSize(CNPOINT(static_cast<int32_t>(static_cast<float>(m_Surface.nGetWidth()) * scale),
                                   static_cast<int32_t>(static_cast<float>(m_Surface.nGetHeight()) * scale)));
        sprite.rGetDrawParameter().isZTest = 1;
        sprite.SetVisible(1);
        sprite.bAddToManager();
    }
    return true;
}

// Puts a flag's sprite where its position, angle and clock say, at the scale given to Create. With
// source false only the area changes and the picture shown stays; with true the animation frame
// changes too. The callers make sure that the flag is below m_nCount.
void CSimpleFlagManager::Place(uint32_t flag, bool source)
{
    CREGION frame;
    CNPOINT offset;
    const SState& s = m_aState[flag];
    if (!m_Anime.bGetSurfaceRegion(frame, offset, 0, static_cast<uint32_t>(s.nAngle), s.uiClock, 1)) {
        return;
    }
    const CREGION area(static_cast<int32_t>(static_cast<float>(s.nX) - static_cast<float>(offset.x) * m_fScale),
                       static_cast<int32_t>(static_cast<float>(s.nY) - static_cast<float>(offset.y) * m_fScale),
                       static_cast<int32_t>(static_cast<float>(frame.width) * m_fScale),
                       static_cast<int32_t>(static_cast<float>(frame.height) * m_fScale));
    CQuorSprite& sprite = m_aSprites[flag];
    if (sprite.rcGetArea() != area) {
        sprite.SetArea(area);
    }
    if (source && sprite.rcGetSrcRegion() != frame) {
        sprite.SetSrcRegion(frame);
    }
}

void CSimpleFlagManager::SetPos(uint32_t flag, int32_t x, int32_t y)
{
    if (flag >= static_cast<uint32_t>(m_nCount)) {
        return;
    }
    m_aState[flag].nX = x;
    m_aState[flag].nY = y;
    // Moves the sprite at once but leaves the choice of picture to UpdateAll.
    Place(flag, false);
}

void CSimpleFlagManager::UpdateAll(int32_t elapsed)
{
    for (int32_t i = 0; i < m_nCount; ++i) {
        SState& s = m_aState[i];
        s.uiClock += static_cast<uint32_t>(elapsed);
        // Each flag has its own clock over the shared animation, and it restarts at 0 without
        // carrying the remainder.
        if (s.uiClock >= m_Anime.dwGetMotionMaxTime(0)) {
            s.uiClock = 0;
        }
        Place(static_cast<uint32_t>(i), true);
    }
}

void CSimpleFlagManager::SetZ(uint32_t flag, uint32_t z)
{
    if (flag < static_cast<uint32_t>(m_nCount)) {
        m_aSprites[flag].rGetDrawParameter().dwZValue = z;
    }
}

// Takes things down in the reverse order of their use: the sprites and the animation were both
// given the surface, so it goes last. With the count at 0, later calls to SetPos, SetZ and
// UpdateAll do nothing until the next Create.
void CSimpleFlagManager::Destroy()
{
    for (CQuorSprite& sprite : m_aSprites) {
        sprite.Destroy();
    }
    m_Anime.Destroy();
    m_Surface.Destroy();
    m_nCount = 0;
    m_pAllocator = nullptr;
}
