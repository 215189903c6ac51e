// The card-mode block as text.
#include "online/core/srv_data_text.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "gamedata/net_config.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_util.h"

namespace {

using S = _SNetCsSrvData;
using U = _SNetCSSrvUserCardData;
using H = _SNetCSSrvHistory;

// A name field of 17 bytes as a terminated text.
struct SName {
    char sz[S::kNameBytes];
    // Copies 16 bytes and puts the terminator in the 17th, so a field with no terminator of its
    // own still prints within bounds. The field must have 16 readable bytes.
    explicit SName(const uint8_t* field)
    {
        std::memcpy(sz, field, S::kNameBytes - 1);
        sz[S::kNameBytes - 1] = '\0';
    }
};

// Declared apart from the definition to carry the attribute, which lets the compiler check the
// arguments from the third on against the format in the second.
void Line(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Line(std::string& out, const char* format, ...)
{
    // Longer text is cut to 255 characters; the line break is added afterwards and so is never
    // lost.
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    out += line;
    out += '\n';
}

}  // namespace

void AppendSrvDataText(const _SNetCsSrvData& block, std::string& out)
{
    const int32_t brave = block.nGet<S::kBrave>();
    Line(out, "name: \"%s\"", SName(block.aby).sz);
    Line(out, "play points: %d of %d", block.nGet<S::kPlayPoint>(), block.nGet<S::kMaxPlayPoint>());
    Line(out, "parts: %d, %d, %d", block.nGetAt<S::kParts>(0), block.nGetAt<S::kParts>(1), block.nGetAt<S::kParts>(2));
    Line(out, "brave: %d (title %d, class %d)", brave, net_util::GetShougou(brave), net_util::GetKyuu(brave));
    Line(out, "ranking position: %u", block.uiGet<S::kRank>());
    Line(out, "battles: %u (wins %u, losses %u, draws %u; streak %u, best %u)", block.uiGet<S::kBattles>(),
         block.uiGet<S::kWins>(), block.uiGet<S::kLosses>(), block.uiGet<S::kDraws>(), block.uiGet<S::kWinStreak>(),
         block.uiGet<S::kBestWinStreak>());
    Line(out, "cards obtained: %u, compositions: %u", block.uiGet<S::kCardsObtained>(), block.uiGet<S::kCompositions>());
    // Kind -1 marks a free slot. The total is counted in a pass of its own because its line comes
    // before the list.
    uint32_t held = 0;
    for (uint32_t i = 0; i < S::kUserCards; ++i) {
        held += block.psUserCard(i)->nGet<U::kCard>() != -1 ? 1 : 0;
    }
    Line(out, "owned cards: %u of %d", held, block.nGet<S::kCardLimit>());
    // A first threshold of 0 means that no levels are configured; the lines below then leave the
    // level out.
    const bool levels = CNetConfig::uGetLevelUpExperience(0) != 0;
    for (uint32_t i = 0; i < S::kUserCards; ++i) {
        const U& card = *block.psUserCard(i);
        if (card.nGet<U::kCard>() == -1) {
            continue;
        }
        const int32_t experience = card.nGet<U::kExperience>();
        if (levels) {
            Line(out, "  slot %u: id %" PRIu64 ", kind %d, experience %d, level %d", i, card.ullGetId(),
                 card.nGet<U::kCard>(), experience, CNetConfig::nGetLevel(static_cast<uint32_t>(experience)));
        } else {
            Line(out, "  slot %u: id %" PRIu64 ", kind %d, experience %d", i, card.ullGetId(), card.nGet<U::kCard>(),
                 experience);
        }
    }
    std::string deck;
    for (uint32_t i = 0; i < S::kDeckCards; ++i) {
        // Each id takes 8 bytes, so place 2 is read 16 bytes into the deck. Empty places are
        // skipped and leave no gap in the list.
        const uint64_t id = block.ullGet64(S::kMainDeckOffset + i * 8);
        if (id != S::kNoCard) {
            // The longest entry fits: 2 characters of separator, 20 digits and the terminator make
            // 23 bytes.
            char entry[32];
            std::snprintf(entry, sizeof(entry), "%s%" PRIu64, deck.empty() ? "" : ", ", id);
            deck += entry;
        }
    }
    Line(out, "main deck: %s", deck.empty() ? "empty" : deck.c_str());
    // Printed as stored, without the wrap that the booking applies, so an index out of range shows
    // up in the text.
    const uint32_t index = static_cast<uint32_t>(block.nGet<S::kHistoryIndex>());
    Line(out, "history ring index: %u", index);
    for (uint32_t i = 0; i < S::kHistorySlots; ++i) {
        const H& h = *block.psHistory(i);
        if (h.nGet<H::kValid>() == 0) {
            continue;
        }
        static constexpr const char* kResults[3] = {"lost", "won", "drawn"};
        const int32_t result = h.nGet<H::kResult>();
        // The block may hold any number as a result, so the table is used only for 0 to 2; a 5
        // prints as "?".
        Line(out, "  match %u: \"%s\" (%u), %s%s", i, SName(h.aby + H::kName.uiOffset).sz, h.uiGet<H::kOtherAccountId>(),
             result >= 0 && result < 3 ? kResults[result] : "?", h.nGet<H::kForfeit>() != 0 ? ", abandoned" : "");
    }
}
