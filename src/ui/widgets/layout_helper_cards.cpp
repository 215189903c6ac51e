// The online cards at their four sizes and the card with its numbers, numbers drawn from digit
// parts, the record card of an online player and its parts, and the technology view's markers.
#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_config.h"
#include "gamedata/net_parts.h"
#include "gamedata/net_user_card.h"
#include "gamedata/person.h"
#include "gamedata/tactics.h"
#include "online/core/net_record_card.h"
#include "online/core/net_util.h"
#include "online/scenes/online_frame_buffer.h"
#include "params/list_param.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/widgets/card_frame_parts.h"
#include "ui/widgets/layout_constants.h"
#include "ui/widgets/layout_helper.h"

namespace LayoutHelper {

namespace {

// Indexed by ECARD_SIZE, so the entries must stand in the order of that enum. The drawing code
// below places everything in fixed pixels, so changing a size here also means changing the regions
// for that size.
constexpr CNPOINT kCardSizes[CARD_SIZE_COUNT] = {{98, 136}, {144, 200}, {144, 220}, {256, 360}};
constexpr int32_t kRarities = card_frame_parts::kRarities;
static_assert(card_frame_parts::kSizes == CARD_SIZE_COUNT);
// Indexed first by card size, then by rarity. The rarity must have gone through nRarity before it
// is used here or in kRarityNameColour.
constexpr const auto& kRarityFrame = card_frame_parts::kFramePart;
constexpr EFontColor kRarityNameColour[kRarities] = {static_cast<EFontColor>(50), static_cast<EFontColor>(51),
                                                     static_cast<EFontColor>(52), static_cast<EFontColor>(53)};
constexpr int32_t kArms = 18;
// Each entry is the 36 by 36 icon of the large card, and the part right after it is the 28 by 28
// icon of the card with numbers. Arm 0 uses 1819 on the one and 1820 on the other.
constexpr int32_t kArmIcon[kArms] = {1819, 1823, 1821, 1825, 1827, 1829, 1833, 1831, 1839,
                                     1841, 1835, 1837, 1849, 1853, 1847, 1851, 1845, 1843};
constexpr EG1T kCardGroups[] = {static_cast<EG1T>(53), static_cast<EG1T>(107), static_cast<EG1T>(108),
                                static_cast<EG1T>(118), static_cast<EG1T>(109)};
constexpr int32_t kOfficerCards = 1500;
constexpr int32_t kSmallDigits = 2219;
constexpr int32_t kLevelDigits = 2173;
constexpr int32_t kTechnoDigits = 1562;
constexpr int32_t kTechnoMinus = 1572;
constexpr int32_t kTacticMark = 2229;
constexpr int32_t kSkillIcons = 1742;
constexpr int32_t kSkillSlots = 10;
constexpr int32_t kSkillIconsShown = 5;
constexpr CNPOINT kDigitStep(6, 0);
constexpr EFontColor kSoldierColour = static_cast<EFontColor>(54);
constexpr EFontColor kTacticColour = static_cast<EFontColor>(55);
constexpr CNPOINT kRecordCardSize(224, 312);
constexpr CNPOINT kRecordPartsSize(156, 218);
// Seven digits, which matches the width of 7 in the rank text of WriteRecordCardInformation.
constexpr uint32_t kMaxRank = 9999999;
// Values of a part record's layer. They start at 1 because nPartsKind returns 0 when there is no
// usable record.
enum : int32_t { PARTS_PLATE = 1, PARTS_BASE = 2, PARTS_DECORATION = 3 };
// Picture classes for the online frame buffer. Their numbering differs from the layers above: a
// plate is layer 1 but class 3, so DrawRecordParts takes both values.
enum : int32_t { ONLINE_DECORATION = 0, ONLINE_BASE = 1, ONLINE_FRAME = 2, ONLINE_PLATE = 3, ONLINE_TITLE = 4 };

CREGION Moved(const CREGION& r, const CNPOINT& by) { return CREGION(r.x + by.x, r.y + by.y, r.width, r.height); }

// The region a card of the size draws its rarity frame in.
CREGION FrameRegion(ECARD_SIZE size)
{
    const card_frame_parts::SFrameSize& frame = card_frame_parts::kFrameSize[size];
    return CREGION(0, 0, frame.nWidth, frame.nHeight);
}

// An unknown rarity falls back to 0, which keeps the table lookups in range: with four rarities, 4
// and -1 both give 0.
int32_t nRarity(int32_t rarity) { return rarity >= 0 && rarity < kRarities ? rarity : 0; }

// Part drawn stretched into region at alpha 255, access mode 0.
void DrawPart(CQuorSurface* surface, int32_t part, const CREGION& region, int32_t type)
{
    CREGION at;
    // The parts manager supplies the surface holding the part and fills in the part's rectangle on
    // it. Without a manager or a surface nothing is drawn, so a missing part leaves a gap and the
    // rest of the card is still made.
    CQuorSurface* source = pGetPartsMgr() != nullptr ? pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), &at)
                                                     : nullptr;
    if (surface != nullptr && source != nullptr) {
        DrawSurface(surface, source, at, region, 255, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(type));
    }
}

// A nonzero load takes the groups in table order, and zero gives them back in reverse. The callers
// do all their checks before the first call, so that no early return skips the matching release.
void LoadCardGroups(int32_t load)
{
    if (load != 0) {
        for (EG1T group : kCardGroups) {
            LoadParts(group, 1);
        }
    } else {
        // The index is signed so that the loop can end: an unsigned one would satisfy i >= 0
        // forever.
        for (int32_t i = static_cast<int32_t>(std::size(kCardGroups)) - 1; i >= 0; --i) {
            LoadParts(kCardGroups[i], 0);
        }
    }
}

// An id out of range, a missing table and an entry without a record all come back as null, so
// callers need one test before they read the card.
const CNetCard* pcCard(ENetCard card)
{
    if (static_cast<int32_t>(card) < 0 || static_cast<int32_t>(card) >= CNetCard::kCardNum) {
        return nullptr;
    }
    CNetCardElement* cards = cGetNetCardElement();
    const CNetCard* record = cards != nullptr ? cards->pcGetNetCard(card) : nullptr;
    return record != nullptr && record->pGetRecord() != nullptr ? record : nullptr;
}

const CNetUserCard* pcUserCard(ENetUserCard card)
{
    CNetUserCardElement* cards = cGetNetUserCardElement();
    const CNetUserCard* record = cards != nullptr ? cards->pcGetNetUserCard(card) : nullptr;
    return record != nullptr && record->pGetRecord() != nullptr ? record : nullptr;
}

// One or two digits (tens and ones from 10) at the one-digit region or the pair of regions.
void DrawOneOrTwoDigits(CQuorSurface* surface, int32_t value, const CREGION& one, const CREGION& tens,
                        const CREGION& ones, int32_t digitZero)
{
    // A single digit gets its own region so that it sits between the places of a pair. 7 is drawn
    // at one, 15 as 1 at tens and 5 at ones. Higher places are dropped: 123 shows 23.
    if (value >= 0 && value <= 9) {
        DrawNumberSurface(surface, one, CNPOINT(0, 0), static_cast<ESurfaceParts>(digitZero), value, 1, 0);
        return;
    }
    DrawNumberSurface(surface, tens, CNPOINT(0, 0), static_cast<ESurfaceParts>(digitZero), value / 10 % 10, 1, 0);
    DrawNumberSurface(surface, ones, CNPOINT(0, 0), static_cast<ESurfaceParts>(digitZero), value % 10, 1, 0);
}

void DrawText(CQuorSurface* surface, const CREGION& region, const char* text, ETextLocate locate, EFontColor colour,
              int32_t font)
{
    DrawTextInRegion(surface, region, text, locate, colour, static_cast<EFontType>(font));
}

// The large card's pieces in order into work, moved by the margin offset.
void DrawLargeCard(CQuorSurface* work, const CNetCard& card, int32_t level, int32_t rarity, const CNPOINT& m,
                   ovra::IMemoryAllocator* allocator)
{
    // The face area starts 33 pixels down and reaches the card's lower edge (33 + 327 = 360). The
    // draws that follow are layers: background, face, rarity frame, then icons and texts, so
    // moving one up or down changes what covers what.
    const CREGION face = Moved(CREGION(0, 33, 256, 327), m);
    // bCreateFromParts takes the pointer by reference and creates a surface only when it is null.
    // The target is set here, so parts 592 to 600 are composed into work as a nine-part frame.
    CQuorSurface* target = work;
    bCreateFromParts(static_cast<ESurfaceParts>(592), static_cast<ESurfaceParts>(600), target, face, 1, allocator,
                     static_cast<DRAW_TYPE>(0), 0);
    CopyKaoSurface(work, card.nGetFaceCG(), static_cast<enDiffSize>(0), face, allocator);
    DrawPart(work, kRarityFrame[CARD_SIZE_LARGE][rarity], Moved(FrameRegion(CARD_SIZE_LARGE), m), 3);
    const int32_t arm = static_cast<int32_t>(card.eGetHeika());
    // An arm outside the table leaves out the icon and nothing else.
    if (arm >= 0 && arm < kArms) {
        DrawPart(work, kArmIcon[arm], Moved(CREGION(6, 8, 36, 36), m), 2);
    }
    DrawText(work, Moved(CREGION(198, 10, 50, 20), m), SParam::ParamStr(card.nGetSoldier(), 0), TEXT_LOCATE_RIGHT,
             kSoldierColour, 0);
    DrawText(work, Moved(CREGION(57, 8, 96, 24), m), card.strGetFullName(), TEXT_LOCATE_CENTER,
             kRarityNameColour[rarity], 2);
    DrawPart(work, kTacticMark, Moved(CREGION(167, 301, 12, 12), m), 2);
    // Without a usable tactic the name and the cost are skipped, while the mark drawn just before
    // stays on the card.
    CTacticsElement* tactics = cGetTacticsElement();
    const CTactics* tactic = tactics != nullptr ? tactics->pcGetTactics(card.eGetTactics()) : nullptr;
    if (tactic != nullptr && tactic->pGetRecord() != nullptr) {
        DrawText(work, Moved(CREGION(67, 294, 100, 20), m), tactic->strGetName(), TEXT_LOCATE_CENTER, kTacticColour,
                 0);
        // The cost is shown in tenths of the stored value, centred over two places. A stored 150
        // shows 15; a stored 50 shows 5, moved 3 pixels right, half of the 6 pixel step.
        DrawNumberSurface(work, Moved(CREGION(175, 301, 12, 12), m), kDigitStep, static_cast<ESurfaceParts>(kSmallDigits),
                          tactic->pGetRecord()->nGet<STacticsSaveData::kCost>() / 10, 2, 1);
    }
    // Each value rises by one for each level above the first: a base of 80 shows 80 at level 1 and
    // 84 at level 5.
    const int32_t bases[3] = {card.nGetTousotsu(), card.nGetBuryoku(), card.nGetChiryoku()};
    const int32_t xs[3] = {5, 34, 63};
    for (int32_t i = 0; i < 3; ++i) {
        DrawNumberSurface(work, Moved(CREGION(xs[i], 343, 12, 12), m), kDigitStep,
                          static_cast<ESurfaceParts>(kSmallDigits), bases[i] + level - 1, 3, 0);
    }
    DrawOneOrTwoDigits(work, level, Moved(CREGION(15, 294, 16, 20), m), Moved(CREGION(9, 294, 16, 20), m),
                       Moved(CREGION(21, 294, 16, 20), m), kLevelDigits);
    DrawOneOrTwoDigits(work, card.nGetCost(), Moved(CREGION(224, 294, 16, 20), m), Moved(CREGION(218, 294, 16, 20), m),
                       Moved(CREGION(230, 294, 16, 20), m), kLevelDigits);
    // Icons are packed from the left, so an empty slot leaves no gap. Five icons of 32 pixels from
    // x 92 end at 252, inside the 256 pixel card, which is why the loop stops at kSkillIconsShown.
    CNPOINT icon(92 + m.x, 330 + m.y);
    int32_t shown = 0;
    for (int32_t slot = 0; slot < kSkillSlots && shown < kSkillIconsShown; ++slot) {
        // The slot number picks the picture, and the stored value tells just whether the slot is
        // filled. With slots 2 and 7 filled, parts 1744 and 1749 are drawn at x 92 and 124 before
        // the margin.
        if (card.eGetskill(slot) != 0) {
            DrawPart(work, kSkillIcons + slot, CREGION(icon.x, icon.y, 32, 24), 2);
            icon.x += 32;
            ++shown;
        }
    }
}

}  // namespace

// Draws the part at its own size and returns its width, so that a caller can place the next part
// beside it. A part that can't be found gives 0. A null surface draws nothing but still gets the
// width.
int32_t nDrawPartAt(CQuorSurface* surface, int32_t part, const CNPOINT& pos)
{
    CREGION at;
    CQuorSurface* source = pGetPartsMgr() != nullptr ? pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), &at)
                                                     : nullptr;
    if (source == nullptr) {
        return 0;
    }
    DrawSurface(surface, source, at, CREGION(pos.x, pos.y, at.width, at.height), 0x40404040u, 255,
                static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
    return at.width;
}

CNPOINT ptGetCardSurfaceSize(ECARD_SIZE size)
{
    // A size out of range gets the first entry, whereas CreateCardSurface draws nothing for such a
    // size.
    return kCardSizes[size >= 0 && size < CARD_SIZE_COUNT ? size : 0];
}

void CreateCardSurface(EPerson person, int32_t rarity, CQuorSurface* surface, ovra::IMemoryAllocator* allocator)
{
    // Person ids from 0 to 1499 have a card here; others leave the surface as it was.
    if (surface == nullptr || static_cast<int32_t>(person) < 0 || static_cast<int32_t>(person) >= kOfficerCards) {
        return;
    }
    CPersonElement* people = cGetPersonElement();
    const CPerson* officer = people != nullptr ? people->pcGetPerson(person) : nullptr;
    if (officer == nullptr || officer->pGetRecord() == nullptr) {
        return;
    }
    // The frame part must be loaded while it is drawn. There is no return between here and the two
    // releases below, which run in reverse order.
    LoadParts(static_cast<EG1T>(53), 1);
    LoadParts(static_cast<EG1T>(107), 1);
    CopyKaoSurface(surface, officer->nGetFace(), static_cast<enDiffSize>(1), CREGION(0, 3, 90, 125), allocator);
    DrawPart(surface, kRarityFrame[CARD_SIZE_SMALL][nRarity(rarity)], FrameRegion(CARD_SIZE_SMALL), 3);
    LoadParts(static_cast<EG1T>(107), 0);
    LoadParts(static_cast<EG1T>(53), 0);
}

// The small card is drawn straight into the surface, while the middle and large ones are built on
// a work surface first. CARD_SIZE_PARAM passes the check but draws nothing here, as
// CreateCardSurfaceWithParam makes that card. The experience affects the large size alone, through
// the level.
void CreateCardSurface(ENetCard card, int32_t experience, ECARD_SIZE size, CQuorSurface* surface,
                       ovra::IMemoryAllocator* allocator, int32_t margin)
{
    const CNetCard* record = pcCard(card);
    if (surface == nullptr || size < 0 || size >= CARD_SIZE_COUNT || record == nullptr) {
        return;
    }
    const int32_t rarity = nRarity(record->eGetRarelity());
    LoadCardGroups(1);
    if (size == CARD_SIZE_SMALL) {
        CopyKaoSurface(surface, record->nGetFaceCG(), static_cast<enDiffSize>(1), CREGION(0, 3, 90, 125), allocator);
        DrawPart(surface, kRarityFrame[CARD_SIZE_SMALL][rarity], FrameRegion(CARD_SIZE_SMALL), 3);
    } else if (size == CARD_SIZE_MIDDLE || size == CARD_SIZE_LARGE) {
        // With a margin the card is shifted by kCardPicturePos, and the work surface grows by
        // twice that amount, once for each side. Without one the work surface is exactly the
        // card's size.
        const CNPOINT m = margin != 0 ? layout::kCardPicturePos : CNPOINT(0, 0);
        const CNPOINT cardSize = kCardSizes[size];
        CQuorSurface* work = CQuorSurface::pNewFromAllocator(allocator);
        if (work != nullptr && work->bCreateEmptyImage(cardSize.x + 2 * m.x, cardSize.y + 2 * m.y, allocator,
                                                       ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
            if (size == CARD_SIZE_MIDDLE) {
                CopyKaoSurface(work, record->nGetFaceCG(), static_cast<enDiffSize>(1), Moved(CREGION(4, 4, 135, 192), m),
                               allocator);
                DrawPart(work, kRarityFrame[CARD_SIZE_MIDDLE][rarity], Moved(FrameRegion(CARD_SIZE_MIDDLE), m), 3);
            } else {
                DrawLargeCard(work, *record, CNetConfig::nGetLevel(static_cast<uint32_t>(experience)), rarity, m,
                              allocator);
            }
            // The same rectangle serves as source and destination, so the card keeps its place and
            // size, and the margin around it on the target is left untouched.
            const CREGION region(m.x, m.y, cardSize.x, cardSize.y);
            // This is the form that sets isNoWait to 0, unlike DrawSurfaceSimple. That matters
            // because work is cleared directly afterwards.
            DrawSurface(surface, work, region, region, 255, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(3));
        }
        // Runs also when the image could not be made, so a work surface without an image is
        // cleared too.
        if (work != nullptr) {
            work->Clear();
        }
    }
    LoadCardGroups(0);
}

void CreateCardSurface(ENetUserCard card, ECARD_SIZE size, CQuorSurface* surface, ovra::IMemoryAllocator* allocator,
                       int32_t margin)
{
    const CNetUserCard* owned = pcUserCard(card);
    if (owned != nullptr) {
        // The experience is unsigned in the record and is cast back to unsigned before nGetLevel,
        // so the signed parameter in between does not change it.
        CreateCardSurface(owned->eGetCard(), static_cast<int32_t>(owned->uiGetExperience()), size, surface, allocator,
                          margin);
    }
}

void CreateCardSurfaceWithParam(ENetCard card, CQuorSurface* surface, ovra::IMemoryAllocator* allocator)
{
    const CNetCard* record = pcCard(card);
    const CNPOINT size = kCardSizes[CARD_SIZE_PARAM];
    // The surface must have exactly the size of this card, because the positions below are fixed
    // pixels and nothing is scaled to fit. Any other size is left undrawn.
    if (surface == nullptr || record == nullptr || surface->nGetWidth() != size.x || surface->nGetHeight() != size.y) {
        return;
    }
    const int32_t rarity = nRarity(record->eGetRarelity());
    LoadCardGroups(1);
    CopyKaoSurface(surface, record->nGetFaceCG(), static_cast<enDiffSize>(1), CREGION(4, 24, 135, 192), allocator);
    DrawPart(surface, kRarityFrame[CARD_SIZE_PARAM][rarity], FrameRegion(CARD_SIZE_PARAM), 3);
    const int32_t arm = static_cast<int32_t>(record->eGetHeika());
    if (arm >= 0 && arm < kArms) {
        // The smaller icon is the part following the one in the table, so arm 1 draws 1824 here
        // and 1823 on the large card.
        DrawPart(surface, kArmIcon[arm] + 1, CREGION(3, 3, 28, 28), 2);
    }
    DrawText(surface, CREGION(65, 4, 50, 20), SParam::ParamStr(record->nGetSoldier(), 0), TEXT_LOCATE_RIGHT,
             kSoldierColour, 0);
    DrawText(surface, CREGION(13, 191, 80, 20), record->strGetFullName(), TEXT_LOCATE_CENTER, kRarityNameColour[rarity],
             0);
    DrawOneOrTwoDigits(surface, record->nGetCost(), CREGION(113, 189, 16, 20), CREGION(106, 189, 16, 20),
                       CREGION(118, 189, 16, 20), kLevelDigits);
    LoadCardGroups(0);
}

void CreateCardSurfaceWithParam(ENetUserCard card, CQuorSurface* surface, ovra::IMemoryAllocator* allocator)
{
    const CNetUserCard* owned = pcUserCard(card);
    if (owned != nullptr) {
        CreateCardSurfaceWithParam(owned->eGetCard(), surface, allocator);
    }
}

// Draws up to the given number of places from left to right and leaves leading zeros blank. With
// step 6 and three places, 42 puts the 4 at +6 and the 2 at +12; centred, they move to +3 and +9.
// The ten digit parts must follow one another from digitZero.
void DrawNumberSurface(CQuorSurface* surface, const CREGION& firstDigit, const CNPOINT& step, ESurfaceParts digitZero,
                       int32_t value, int32_t digits, int32_t centre)
{
    if (surface == nullptr || digits < 1) {
        return;
    }
    // Each place's digit must be 0 to 9: a negative value draws as 0, one of 10^digits or more as
    // all nines.
    int64_t p = 1;
    // Finds the weight of the leftmost place: three digits give 100. Stopping once p passes
    // INT32_MAX limits it to 10^10, so that p * 10 below still fits 64 bits however many digits
    // are asked for.
    for (int32_t i = 1; i < digits && p <= INT32_MAX; ++i) {
        p *= 10;
    }
    int64_t rest = value < 0 ? 0 : value;
    if (rest > p * 10 - 1) {
        rest = p * 10 - 1;
    }
    CREGION at = firstDigit;
    bool drawn = false;
    int32_t passed = 0;
    for (; p >= 1; p /= 10) {
        const int32_t d = static_cast<int32_t>(rest / p);
        // Once a digit has been drawn, later zeros count, so 105 keeps its middle 0. The test for
        // p == 1 makes a value of 0 show one 0 instead of nothing.
        if (d > 0 || p == 1 || drawn) {
            DrawPart(surface, static_cast<int32_t>(digitZero) + d, at, 3);
            drawn = true;
        }
        at.x += step.x;
        at.y += step.y;
        ++passed;
        // Each blank leading place moves the start by half a step instead of a whole one, which
        // centres what remains. It is worked out from firstDigit each time, so that halves of an
        // odd step don't add up to a drift.
        if (!drawn && centre != 0) {
            at.x = firstDigit.x + step.x * passed / 2;
        }
        rest -= d * p;
    }
}

// ---- record cards ----

CNPOINT ptGetRecordCardSize() { return kRecordCardSize; }

// The rate is a percentage of all battles, rounded down: 2 wins in 3 battles give 66, and 1 win
// and 1 loss in 4 battles give 25. The result -1 means no rate, and WriteRecordCardInformation
// shows it as dashes; losses without a win give a real 0.
int32_t nGetRecordCardRate(uint32_t battles, uint32_t wins, uint32_t losses)
{
    // The counts come from online data: wins and losses without a battle count give no rate rather
    // than a division by zero.
    if (static_cast<uint64_t>(wins) + losses == 0 || battles == 0) {
        return -1;
    }
    // Multiplied in 64 bits, since wins * 100 would overflow 32 bits from 42949673 wins on.
    return static_cast<int32_t>(static_cast<uint64_t>(wins) * 100 / battles);
}

namespace {

// An online picture of a size class drawn into region, then given back.
void DrawOnlinePicture(CQuorSurface* surface, int32_t picture, int32_t sizeClass, const CREGION& region, int32_t small)
{
    COnlineFrameBuffer* buffer = GetOnlineFrameBuffer();
    if (surface == nullptr || buffer == nullptr) {
        return;
    }
    CQuorSurface* source = nullptr;
    int32_t index = 0;
    tagRECT rect{0, 0, 0, 0};
    // Fills in source, index and rect. Every path from here reaches the release with the same
    // picture and class, even when no surface came back, so create and release stay paired.
    buffer->create(picture, static_cast<enOnlineDiffSize>(sizeClass), source, index, rect);
    if (source != nullptr) {
        DrawSurface(surface, source, CREGION(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                    region, 255, static_cast<DRAW_ACCESS_MODE>(small != 0 ? 1 : 0), static_cast<DRAW_TYPE>(3));
    }
    buffer->release(picture, static_cast<enOnlineDiffSize>(sizeClass));
}

CREGION RecordRegion(int32_t small)
{
    return small != 0 ? CREGION(0, 0, kRecordPartsSize.x, kRecordPartsSize.y)
                      : CREGION(0, 0, kRecordCardSize.x, kRecordCardSize.y);
}

void DrawRecordParts(CQuorSurface* surface, ENetParts parts, int32_t kind, int32_t sizeClass, int32_t small)
{
    CNetPartsElement* table = cGetNetPartsElement();
    const CNetParts* record = table != nullptr ? table->pcGetNetParts(parts) : nullptr;
    // The part's own layer must match the kind asked for, so a decoration passed as a base draws
    // nothing rather than landing in the wrong layer.
    if (record == nullptr || record->pGetRecord() == nullptr || record->nGetLayer() != kind) {
        return;
    }
    DrawOnlinePicture(surface, record->nGetCG(), sizeClass, RecordRegion(small), small);
}

int32_t nPartsKind(ENetParts parts)
{
    CNetPartsElement* table = cGetNetPartsElement();
    const CNetParts* record = table != nullptr ? table->pcGetNetParts(parts) : nullptr;
    // The 0 for a missing record matches no PARTS_ value, so the switch in
    // CreateRecordCardPartsSurface falls to its default.
    return record != nullptr && record->pGetRecord() != nullptr ? record->nGetLayer() : 0;
}

// A surface not of size handed to the resize (which keeps every surface at its size), then cleared.
void PrepareRecordSurface(CQuorSurface* surface, const CNPOINT& size)
{
    if (surface->nGetWidth() != size.x || surface->nGetHeight() != size.y) {
        surface->bResize(size);
    }
    // Cleared even when the size already fits, because the layers are drawn on top of what is
    // there and a skipped layer would let an earlier card show through.
    surface->DrawFillClear(0);
}

}  // namespace

void LoadRecordCardBase(CQuorSurface* surface, ENetParts parts, int32_t small)
{
    DrawRecordParts(surface, parts, PARTS_BASE, ONLINE_BASE, small);
}

void LoadRecordCardDecoration(CQuorSurface* surface, ENetParts parts, int32_t small)
{
    DrawRecordParts(surface, parts, PARTS_DECORATION, ONLINE_DECORATION, small);
}

void LoadRecordCardPlate(CQuorSurface* surface, ENetParts parts, int32_t /*value*/, int32_t small)
{
    DrawRecordParts(surface, parts, PARTS_PLATE, ONLINE_PLATE, small);
}

void LoadRecordCardTitle(CQuorSurface* surface, int32_t value)
{
    // The title ends at y 249, just above the line with the battle counts at 250. Like the frame,
    // it exists for the full-size card alone.
    DrawOnlinePicture(surface, net_util::GetShougou(value), ONLINE_TITLE, CREGION(43, 201, 168, 48), 0);
}

void LoadRecordCardFrame(CQuorSurface* surface, int32_t value)
{
    DrawOnlinePicture(surface, net_util::GetKyuu(value), ONLINE_FRAME, RecordRegion(0), 0);
}

void WriteRecordCardInformation(CQuorSurface* surface, const char* name, int32_t battles, int32_t wins, uint32_t rank,
                                int32_t rate)
{
    if (surface == nullptr) {
        return;
    }
    constexpr EFontColor kColour = static_cast<EFontColor>(0);
    DrawText(surface, CREGION(32, 18, 160, 20), name, TEXT_LOCATE_CENTER, kColour, 0);
    char text[64];
    // The characters are written as hex escapes. An escape runs on over any hex digit behind it,
    // so a literal digit or a letter from a to f must not follow one directly; here a space, a
    // percent sign or the end of the text does.
    std::snprintf(text, sizeof(text), "%d\x90\xed %d\x8f\x9f", battles, wins);  // "N戦 M勝"
    DrawText(surface, CREGION(16, 250, 192, 20), text, TEXT_LOCATE_CENTER, kColour, 0);
    // Larger ranks are held at 9999999 so that the number stays within its seven columns.
    std::snprintf(text, sizeof(text), "%7u\x88\xca", rank > kMaxRank ? kMaxRank : rank);  // "R位"
    DrawText(surface, CREGION(16, 276, 90, 20), text, TEXT_LOCATE_RIGHT, kColour, 0);
    // Both forms fill three columns, so the percent sign follows the same number of characters
    // with or without a rate; a rate of 5 is padded with two spaces.
    if (rate == -1) {
        std::snprintf(text, sizeof(text), "\x8f\x9f\x97\xa6---%%");  // "勝率---%"
    } else {
        std::snprintf(text, sizeof(text), "\x8f\x9f\x97\xa6%3d%%", rate);  // "勝率P%"
    }
    DrawText(surface, CREGION(118, 276, 90, 20), text, TEXT_LOCATE_LEFT, kColour, 0);
}

void CreateRecordCardSurface(CQuorSurface* surface, const _SNetRecordCardData* data, ovra::IMemoryAllocator* /*allocator*/,
                             int32_t* result, int32_t /*reserved*/)
{
    if (surface == nullptr || data == nullptr) {
        return;
    }
    PrepareRecordSurface(surface, kRecordCardSize);
    uint32_t battles = data->uiGetBattles();
    uint32_t wins = data->uiGetWins();
    uint32_t losses = data->uiGetLosses();
    // A result adds the battle just described to the local counts and leaves the stored data
    // unchanged. With 10 battles and 6 wins, a nonzero *result shows 11 and 7 and a rate of 63; a
    // zero counts as a loss. A null pointer shows the stored counts.
    if (result != nullptr) {
        ++battles;
        ++(*result != 0 ? wins : losses);
    }
    const int32_t rate = nGetRecordCardRate(battles, wins, losses);
    // The parts are stored as plate, base, decoration (0, 1, 2) but drawn as base, decoration,
    // plate. Title and texts come next, and the frame last, over everything else.
    LoadRecordCardBase(surface, static_cast<ENetParts>(data->nGetPart(1)), 0);
    LoadRecordCardDecoration(surface, static_cast<ENetParts>(data->nGetPart(2)), 0);
    LoadRecordCardPlate(surface, static_cast<ENetParts>(data->nGetPart(0)), 0, 0);
    LoadRecordCardTitle(surface, data->nGetBrave());
    char name[_SNetRecordCardData::kNameBytes] = {};
    data->GetName(name);
    WriteRecordCardInformation(surface, net_util::strGetShortString(name, 16), static_cast<int32_t>(battles),
                               static_cast<int32_t>(wins), data->uiGetRank(), rate);
    LoadRecordCardFrame(surface, data->nGetBrave());
}

void CreateRecordCardSurface(CQuorSurface* surface, int32_t which, ovra::IMemoryAllocator* allocator, int32_t reserved)
{
    // A null record is caught in the overload called here, which then leaves the surface as it is.
    CreateRecordCardSurface(surface, net_record_card::pGetRecordCard(which), allocator, nullptr, reserved);
}

void CreateRecordCardPartsSurface(CQuorSurface* surface, ENetParts parts, ENetParts base, int32_t plateValue,
                                  ovra::IMemoryAllocator* /*allocator*/)
{
    if (surface == nullptr) {
        return;
    }
    PrepareRecordSurface(surface, kRecordPartsSize);
    // The part's kind decides what is drawn beneath it: a base stands alone, while a decoration or
    // a plate is laid over the given base. For any other kind the surface stays cleared.
    switch (nPartsKind(parts)) {
    case PARTS_BASE:
        LoadRecordCardBase(surface, parts, 1);
        break;
    case PARTS_DECORATION:
        LoadRecordCardBase(surface, base, 1);
        LoadRecordCardDecoration(surface, parts, 1);
        break;
    case PARTS_PLATE:
        LoadRecordCardBase(surface, base, 1);
        LoadRecordCardPlate(surface, parts, plateValue, 1);
        break;
    default:
        break;
    }
}

// ---- technology markers ----

void DrawTechnoHeikaMarker(CQuorSurface* surface, const CNPOINT& pos, EHeika arm)
{
    const int32_t a = static_cast<int32_t>(arm);
    // Arms 0 to 2 have the parts 1492 to 1494; others get no marker. The technology markers load
    // no part group themselves, so their parts must be loaded by the time they are drawn.
    if (surface != nullptr && a >= 0 && a <= 2) {
        nDrawPartAt(surface, 1492 + a, pos);
    }
}

void DrawTechnoNumberMarker(CQuorSurface* surface, const CNPOINT& pos, int32_t value)
{
    if (surface == nullptr) {
        return;
    }
    // A negative value is shown as two minus parts side by side, the second one width to the left
    // of pos, and its amount is not drawn.
    if (value < 0) {
        const int32_t width = nDrawPartAt(surface, kTechnoMinus, pos);
        nDrawPartAt(surface, kTechnoMinus, CNPOINT(pos.x - width, pos.y));
        return;
    }
    int32_t k = 0;
    // Digits run from right to left with pos as the place of the ones: 120 draws 0 at pos, 2 one
    // width left and 1 two widths left. The test stands at the end so that 0 still draws one
    // digit.
    do {
        CREGION digit;
        const int32_t part = kTechnoDigits + value % 10;
        if (pGetPartsMgr() == nullptr || pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), &digit) == nullptr) {
            return;
        }
        // The offset uses the width of the current digit, so the spacing is even just as long as
        // all digit parts are equally wide.
        nDrawPartAt(surface, part, CNPOINT(pos.x - k * digit.width, pos.y));
        value /= 10;
        ++k;
    } while (value > 0);
}

void DrawTechnoNouryokuMarker(CQuorSurface* surface, const CNPOINT& pos, EParamPerson ability, int32_t value)
{
    // Indexed by ability. The first two parts are swapped against their numbering, so the table
    // can't be replaced by 1495 plus the ability.
    static constexpr int32_t kAbilityParts[4] = {1496, 1495, 1497, 1498};
    const int32_t a = static_cast<int32_t>(ability);
    if (surface == nullptr || a < 0 || a > 3) {
        return;
    }
    nDrawPartAt(surface, kAbilityParts[a], pos);
    // The offset is where the ones digit goes; longer numbers grow left from there towards the
    // ability's picture.
    DrawTechnoNumberMarker(surface, CNPOINT(pos.x + 48, pos.y), value);
}

void DrawTechnoCostMarker(CQuorSurface* surface, const CNPOINT& pos, int32_t value)
{
    if (surface == nullptr) {
        return;
    }
    nDrawPartAt(surface, 1499, pos);
    DrawTechnoNumberMarker(surface, CNPOINT(pos.x + 53, pos.y), value);
}

}  // namespace LayoutHelper
