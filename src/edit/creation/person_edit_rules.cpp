// The rules of officer editing: which officers may be edited, which names and texts are allowed and
// which faces may be given.
#include <cstring>

#include "edit/creation/person_edit_util.h"
#include "gamedata/game_data.h"
#include "rules/quorfunc_kaisou.h"
#include "shell/game_helpers.h"
#include "shell/game_system.h"
#include "ui/framework/quor_frame_buffer.h"
#include "text/string_util.h"

namespace {

constexpr int32_t kHistoryLast = 899;
// The full-width space.
constexpr uint8_t kSpaceLead = 0x81;
constexpr uint8_t kSpaceTrail = 0x40;

// The officer ranges the name comparison walks, in order.
struct SRange {
    int32_t nFirst;
    int32_t nLast;
};
constexpr SRange kNameRanges[] = {{0, 799}, {1150, 1299}, {1000, 1149}};

// The first bytes of a name part, up to its terminator or its field's end.
bool bSameNamePart(const uint8_t* field, uint32_t fieldBytes, const char* text)
{
    const size_t length = std::strlen(text);
    if (length > fieldBytes || std::memcmp(field, text, length) != 0) {
        return false;
    }
    return length == fieldBytes || field[length] == 0;
}

// The special faces that must be unlocked, as ranges.
constexpr SRange kLockedFaces[] = {{1106, 1106}, {1108, 1108}, {1114, 1125}, {1128, 1149}, {1160, 1194}, {1300, 1699}};
// The faces kept for one officer: (face, officer).
constexpr int32_t kOwnFaces[][2] = {
    {1105, 417}, {1106, 417}, {1107, 194}, {1108, 194}, {1109, 67},  {1110, 273}, {1111, 332}, {1112, 134},
    {1113, 251}, {1114, 224}, {1115, 224}, {1116, 152}, {1117, 152}, {1118, 60},  {1119, 235}, {1120, 235},
    {1121, 396}, {1122, 396}, {1123, 165}, {1124, 437}, {1125, 824}, {1128, 152}, {1129, 823}, {1130, 224},
    {1131, 227}, {1132, 220}, {1133, 213}, {1134, 288}, {1135, 458}, {1136, 548}, {1137, 194}, {1138, 808},
    {1139, 235}, {1140, 1298}, {1141, 1299}, {1142, 194}, {1143, 152}, {1144, 165}, {1145, 235}, {1146, 442},
    {1147, 95},  {1148, 39},  {1149, 396}, {1190, 417}, {1191, 194}, {1192, 67},  {1193, 273}, {1194, 437},
};

}  // namespace

namespace PERSON_EDIT_UTIL {

bool isMeikanInishieBushou(EPerson n) { return ::isMeikanInishieBushou(n); }

bool IsEnableHistoryPersonEdit(EPerson n) { return (n >= 0 && n <= kHistoryLast) || ::isMeikanInishieBushou(n); }

bool bCompareNameWithOtherPerson(EPerson self, const char* familyName, const char* givenName)
{
    if (familyName == nullptr || givenName == nullptr) {
        return true;
    }
    using SP = SPersonSaveData;
    for (const SRange& range : kNameRanges) {
        for (int32_t n = range.nFirst; n <= range.nLast; ++n) {
            const CPerson* other = pcValid(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)));
            if (other == nullptr || n == self) {
                continue;
            }
            const SP& r = *other->pGetRecord();
            if (bSameNamePart(r.pbyGet<SP::kSeiName>(), SP::kSeiName.uiLength, familyName) &&
                bSameNamePart(r.pbyGet<SP::kMeiName>(), SP::kMeiName.uiLength, givenName)) {
                return false;
            }
        }
    }
    return true;
}

bool bNameStringsCheck(const char* text, uint32_t length)
{
    if (text == nullptr) {
        return true;
    }
    const auto* p = reinterpret_cast<const uint8_t*>(text);
    for (uint32_t i = 0; i < length; i += 2) {
        if (p[i] == 0) {
            return true;
        }
        // A lead byte at the very end of the length has no trail byte to look at.
        const bool bSpace = p[i] == kSpaceLead && i + 1 < length && p[i + 1] == kSpaceTrail;
        if (!string_util::IsZenkaku(p[i]) || bSpace) {
            return false;
        }
    }
    return true;
}

bool bBiographyStringsCheck(const char* text, uint32_t length)
{
    if (text == nullptr) {
        return true;
    }
    const auto* p = reinterpret_cast<const uint8_t*>(text);
    for (uint32_t i = 0; i < length; ++i) {
        if (p[i] == 0) {
            return true;
        }
        if (p[i] == kSpaceLead && i + 1 < length && p[i + 1] == kSpaceTrail) {
            return false;
        }
    }
    return true;
}

bool bIsSelectableFace(uint32_t face, const quorframebuffer* frame, const CPerson* officer)
{
    if (frame == nullptr || frame->IsValidFaceID(static_cast<int>(face)) == 0) {
        return false;
    }
    const auto f = static_cast<int32_t>(face);
    bool bLocked = CGame::bUnlockFaceID(face);
    for (const SRange& range : kLockedFaces) {
        bLocked = bLocked || (f >= range.nFirst && f <= range.nLast);
    }
    if (bLocked && !IsFaceUnlocked(face)) {
        return false;
    }
    for (const auto& own : kOwnFaces) {
        if (own[0] == f) {
            return officer != nullptr && officer->pGetRecord() != nullptr &&
                   officer->pGetRecord()->nGet<SPersonSaveData::kNumber>() == own[1];
        }
    }
    return true;
}

}  // namespace PERSON_EDIT_UTIL
