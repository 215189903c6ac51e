// The rules of officer editing: which officers may be edited, and which names and texts are allowed.
#include <cstring>

#include "edit/creation/person_edit_util.h"
#include "gamedata/game_data.h"
#include "rules/quorfunc_kaisou.h"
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

}  // namespace PERSON_EDIT_UTIL
