// The officers' biographies: composed from each officer's record, broken into the panel's lines at
// the spaces between words, and merged into the message files of a content tree.
#include "content_builder/officer_biographies.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "content_builder/full_realm.h"
#include "content_builder/sample_records.h"
#include "gamedata/biography_source.h"
#include "gamedata/person.h"
#include "message_compiler/msg_compiler.h"
#include "message_compiler/msg_cp932.h"

namespace content_builder {

namespace {

// The messages of the numbering's ranges: the low officers' and the high ones' (800 to 1499, all
// overlapping, so one span).
constexpr SBiographyMessageRange kLowRange = kBiographyRangesBeforeRecords[0];
// Four ranges from before the records and two from after, treated as one span. A range added to
// the numbering has to be listed here as well, or its messages are not cleared when biographies
// are written.
constexpr SBiographyMessageRange kHighRanges[] = {
    kBiographyRangesBeforeRecords[1], kBiographyRangesBeforeRecords[2], kBiographyRangesBeforeRecords[3],
    kBiographyRangeAfterRecords, kBiographyRangeAfterReward,
};
// Finds the lowest first message (last false) or the highest last message (last true) over
// kHighRanges, at compile time.
constexpr uint32_t uiHighMessageBound(bool last)
{
    // Each start value loses to the first range looked at: 0 for the maximum, UINT32_MAX for the
    // minimum.
    uint32_t bound = last ? 0 : UINT32_MAX;
    for (const SBiographyMessageRange& r : kHighRanges) {
        bound = last ? std::max(bound, r.uiBase + r.uiLast) : std::min(bound, r.uiBase + r.uiFirst);
    }
    return bound;
}
// A range's uiFirst and uiLast are offsets to its uiBase, so both are added to get message
// numbers; both ends are inclusive.
constexpr uint32_t kLowMessageFirst = kLowRange.uiBase + kLowRange.uiFirst;
constexpr uint32_t kLowMessageLast = kLowRange.uiBase + kLowRange.uiLast;
constexpr uint32_t kHighMessageFirst = uiHighMessageBound(false);
constexpr uint32_t kHighMessageLast = uiHighMessageBound(true);
// A message several officers share shows each his own text, chosen by the officer's number (the
// biography column's value).
constexpr const char* kOfficerNumber = "officer0.#68";
// Rank 10 and above the realms give to district rulers; below it the sovereigns' own ranks.
constexpr int32_t kHighRankLast = 29;
// The messages of one message file.
constexpr uint32_t kMessageSectionSize = 5000;

// The bytes 0xA0 to 0xDF between the two spans are not leads; the half-width katakana among them
// stand alone and take one column.
bool bIsLead(uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The columns a Shift-JIS text takes: two for a double-byte character.
int32_t nColumns(const std::string& s)
{
    int32_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // A lead byte at the very end has no partner and counts as one column, so the loop does
        // not step past the text. Two double-byte characters followed by "ab" give 2 + 2 + 1 + 1 =
        // 6.
        if (bIsLead(static_cast<uint8_t>(s[i])) && i + 1 < s.size()) {
            ++i;
            n += 2;
        } else {
            ++n;
        }
    }
    return n;
}

// The words of text set in lines of at most kBiographyColumns, broken at spaces only.
std::string strBreakLines(const std::string& text)
{
    std::string out;
    int32_t column = 0;
    size_t at = 0;
    while (at < text.size()) {
        // Searching byte by byte for a space cannot split a double-byte character, because a
        // Shift-JIS trail byte is 0x40 or higher and a space is 0x20.
        size_t end = text.find(' ', at);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        // Leading, trailing and doubled spaces give empty words; skipping them leaves one
        // separator between words.
        if (word.empty()) {
            continue;
        }
        const int32_t width = nColumns(word);
        // The 1 is the space before the word: at column 20 a word of 5 needs 26 columns. With
        // column 0 no break is made, so a word wider than the limit stands uncut on its own line,
        // with no blank line before it.
        if (column > 0 && column + 1 + width > kBiographyColumns) {
            out += '\n';
            column = 0;
        } else if (column > 0) {
            out += ' ';
            ++column;
        }
        out += word;
        column += width;
    }
    return out;
}

// Builds one officer's text out of the records. It keeps a reference to the realm, not a copy, so
// the realm and its officers must outlive the composer.
class CComposer {
public:
    explicit CComposer(const SBiographyRealm& realm) : m_Realm(realm) {}

    // Appends sentences in a fixed order, each led by a space, and breaks the lines once at the
    // end. The wording depends on the record and the officer's number alone, so the same realm
    // gives the same text. Officer n must pass bNamed first, since Get does not check its index.
    std::string strCompose(int32_t n) const
    {
        const SFullOfficer& o = Get(n);
        const bool woman = o.nSex == 1;
        const char* he = woman ? "She" : "He";
        const char* hisUp = woman ? "Her" : "His";
        const char* his = woman ? "her" : "his";
        const char* him = woman ? "her" : "him";
        const std::string name = strName(n);
        const int32_t death = o.nBirth + o.nLife;
        std::string s;
        // Birth and death.
        switch (n % 3) {
        // The officer's number picks one of three openings, so that neighbours in the list read
        // differently: officer 7 gives 7 % 3 = 1, the "Born in" form.
        case 0:
            s = name + " was born in the year " + std::to_string(o.nBirth) + " and died in " + std::to_string(death) + ".";
            break;
        case 1:
            s = "Born in " + std::to_string(o.nBirth) + ", " + name + " lived until the year " + std::to_string(death) + ".";
            break;
        default:
            s = name + " came into the world in " + std::to_string(o.nBirth) + " and left it in " +
                std::to_string(death) + ".";
            break;
        }
        // The house served, or the lack of one.
        const int32_t force = nForceOf(o);
        // The first branch that fits wins, so a sovereign is described as lord before his service
        // status is looked at. The test against kNone comes first because nSovereign uses force as
        // an index. A status that matches no branch adds no sentence.
        if (force != kNone && nSovereign(force) == n) {
            // The rank is reduced modulo 4 after the cast to size_t, so even a negative value
            // stays within the table: 6 gives "daring", -1 gives "ambition".
            static constexpr std::array<const char*, 4> kNature{"caution", "patience", "daring", "ambition"};
            s += std::string(" ") + he + " is the lord of the house of " + o.strSei + ", and " + his +
                 " men know " + him + " for " + his + " " + kNature[static_cast<size_t>(o.nNatureRank) % kNature.size()] +
                 ".";
        } else if (o.nForeignDistrict != kNone) {
            s += std::string(" ") + he + " belongs to the tribe beyond the border and is loyal to " + his +
                 " own people.";
        } else if (o.nMibun == kMibunGeneki && force != kNone) {
            // Get may be used here because nForceOf returns a force only when its sovereign is a
            // named officer.
            s += std::string(" ") + he + " serves the house of " + Get(nSovereign(force)).strSei + ".";
        } else if (o.nMibun == kMibunGeneki) {
            s += std::string(" ") + he + " serves in the field, far from any court.";
        } else if (o.nMibun == kMibunZaiya && bNamed(o.nMate) && Get(o.nMate).nMibun == kMibunGeneki) {
            // This must stand before the general kMibunZaiya branch, or someone married to a
            // serving officer would be said to be waiting for a lord.
            s += std::string(" ") + he + " holds no post of " + his + " own.";
        } else if (o.nMibun == kMibunZaiya) {
            s += std::string(" ") + he + " serves no lord and waits for one worthy of " + him + ".";
        } else if (o.nMibun == kMibunMihakken) {
            s += std::string(" ") + he + " lives out of sight, and no lord has found " + him + " yet.";
        } else if (o.nMibun == kMibunMitoujou) {
            // The panel shows the biography in any year of his life, long after he came of age.
            s += std::string(" ") + he + " came of age to serve in " + std::to_string(o.nBirth + kDebutAge) + ".";
        } else if (o.nMibun == kMibunHoryo) {
            s += std::string(" ") + he + " is held as a captive.";
        }
        // Family and sworn kin.
        if (bNamed(o.nFather)) {
            // bNamed turns down negative and out-of-range numbers as well as nameless records, so
            // an absent father or mate adds nothing.
            s += std::string(" ") + he + " is the " + (woman ? "daughter" : "son") + " of " + strName(o.nFather) + ".";
        }
        if (bNamed(o.nMate)) {
            s += std::string(" ") + hisUp + " " + (woman ? "husband" : "wife") + " is " + strName(o.nMate) + ".";
        }
        // A record whose sworn number is the officer's own is passed over; otherwise he would
        // swear brotherhood with himself.
        if (o.nSworn != kNone && o.nSworn != n && bNamed(o.nSworn)) {
            s += std::string(" ") + he + " swore brotherhood with " + strName(o.nSworn) + ".";
        }
        // Abilities: the best and the second.
        static constexpr std::array<const char*, 4> kAbility{"leadership", "skill at arms", "wisdom", "statecraft"};
        // The comparison is strict, so of equal abilities the one earlier in the table is best.
        size_t best = 0;
        for (size_t a = 1; a < 4; ++a) {
            if (o.anAbility[a] > o.anAbility[best]) {
                best = a;
            }
        }
        // The second starts from an index other than the best, or it could never be displaced when
        // the best is the highest. With 70, 90, 90, 60 the best is index 1, the second starts at 0
        // and moves on to index 2.
        size_t second = best == 0 ? 1 : 0;
        for (size_t a = 0; a < 4; ++a) {
            if (a != best && o.anAbility[a] > o.anAbility[second]) {
                second = a;
            }
        }
        // At 85 and above, even and odd officer numbers get different wording; 70 to 84 names two
        // gifts, and below 70 the text is modest.
        if (o.anAbility[best] >= 85 && n % 2 == 0) {
            s += std::string(" ") + he + " is famed for " + his + " " + kAbility[best] + ", and few can match " + him + ".";
        } else if (o.anAbility[best] >= 85) {
            s += std::string(" ") + hisUp + " " + kAbility[best] + " is spoken of across the realm.";
        } else if (o.anAbility[best] >= 70) {
            s += std::string(" ") + hisUp + " " + kAbility[best] + " is " + his + " strength, " + kAbility[second] +
                 " " + his + " second gift.";
        } else {
            s += std::string(" ") + he + " has no great gift, but " + his + " " + kAbility[best] + " serves " + him +
                 " well.";
        }
        // Feelings and rank.
        if (bNamed(o.nFavorite)) {
            s += std::string(" ") + he + " thinks highly of " + strName(o.nFavorite) + ".";
        }
        if (bNamed(o.nHate)) {
            s += std::string(" ") + he + " cannot abide " + strName(o.nHate) + ".";
        }
        // A sovereign gets no sentence on office. The test for kNone again guards the index in
        // nSovereign.
        if (o.nRank != kNone && (force == kNone || nSovereign(force) != n)) {
            // Smaller rank numbers are higher: rank 29 reads as high office, rank 30 as a lesser
            // one.
            s += std::string(" ") + (o.nRank <= kHighRankLast ? "High office has come to " + std::string(him) + "."
                                                               : std::string(he) + " holds a lesser office.");
        }
        return strBreakLines(s);
    }

    // The gate before Get and strName: the number must lie in the list, and at least one of the
    // two name parts must be set. Public because ComposeBiographies filters with it before
    // composing.
    bool bNamed(int32_t n) const
    {
        const auto& officers = *m_Realm.pOfficers;
        return n >= 0 && static_cast<size_t>(n) < officers.size() &&
               !(officers[static_cast<size_t>(n)].strSei.empty() && officers[static_cast<size_t>(n)].strMei.empty());
    }

private:
    // No bounds check: callers pass a number that bNamed accepted, or a sovereign from a force
    // that nForceOf returned.
    const SFullOfficer& Get(int32_t n) const { return (*m_Realm.pOfficers)[static_cast<size_t>(n)]; }
    std::string strName(int32_t n) const { return Get(n).strSei + Get(n).strMei; }
    // Goes from the officer's district to its force and on to that force's sovereign, checking
    // each index before it is used. A result other than kNone therefore promises that
    // nSovereign(force) is a valid, named officer.
    int32_t nForceOf(const SFullOfficer& o) const
    {
        if (o.nDistrict < 0 || static_cast<size_t>(o.nDistrict) >= m_Realm.anDistrictForce.size()) {
            return kNone;
        }
        const int32_t f = m_Realm.anDistrictForce[static_cast<size_t>(o.nDistrict)];
        return f >= 0 && static_cast<size_t>(f) < m_Realm.anForceSovereign.size() && bNamed(nSovereign(f)) ? f : kNone;
    }
    int32_t nSovereign(int32_t force) const { return m_Realm.anForceSovereign[static_cast<size_t>(force)]; }

    const SBiographyRealm& m_Realm;
};

// A Shift-JIS text as message source: UTF-8, line feeds and braces escaped.
bool bAppendSource(std::string& out, const std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<uint8_t>(text[i]);
        // Pairs are taken whole before the single bytes are examined, because a trail byte may
        // have the value of a backslash or a brace and must not be escaped. When a pair does not
        // decode, out keeps what was appended so far and the caller gives up.
        if (bIsLead(c) && i + 1 < text.size()) {
            char32_t cp = 0;
            if (!msgc::bDecodeCp932(std::string_view(text).substr(i, 2), cp)) {
                return false;
            }
            msgc::AppendUtf8(out, cp);
            ++i;
        } else if (c == '\n') {
            // Written as a backslash and an n, so that a biography of several lines stays on one
            // line of the message source.
            out += "\\n";
        } else if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return true;
}

std::string strMessageFile(const std::string& folder, uint32_t k)
{
    // The fixed text takes 18 characters, so even a ten-digit number and the terminator fit in 32.
    // The name begins with a slash, so folder is given without one at its end.
    char name[32];
    std::snprintf(name, sizeof(name), "/Ux/Msg/VQXMSG%02u.vqx", k);
    return folder + name;
}

bool bIsBiographyMessage(uint32_t m)
{
    return (m >= kLowMessageFirst && m <= kLowMessageLast) || (m >= kHighMessageFirst && m <= kHighMessageLast);
}

// The messages a biography may go into: the ranges' and the made officers' (which keeps a text of
// its own for the officers it is no biography of).
bool bTakesBiographies(uint32_t m) { return bIsBiographyMessage(m) || m == kMadePersonBiographyMessage; }

}  // namespace

// Gives 0 for an officer with no biography message of his own; ComposeBiographies leaves such
// officers out.
uint32_t uiBiographyMessage(int32_t officer)
{
    // Tested before the cast below, which would turn a negative number into a huge unsigned one.
    if (officer < 0) {
        return 0;
    }
    const SBiographySource source = BiographySourceOf(static_cast<uint32_t>(officer));
    // The made officers' message is the campaign's reward officer's biography, not theirs.
    const bool own = source.eKind == SBiographySource::MESSAGE ||
                     (source.eKind == SBiographySource::MADE_MESSAGE &&
                      static_cast<uint32_t>(officer) == kRewardPersonBiography);
    return own ? source.uiNumber : 0;
}

// Goes through the officers in ascending number, so those sharing a message appear in that order
// in the result. realm.pOfficers must be set.
std::vector<SOfficerBiography> ComposeBiographies(const SBiographyRealm& realm)
{
    std::vector<SOfficerBiography> out;
    const CComposer composer(realm);
    for (size_t n = 0; n < realm.pOfficers->size(); ++n) {
        const auto officer = static_cast<int32_t>(n);
        const uint32_t message = uiBiographyMessage(officer);
        if (message != 0 && composer.bNamed(officer)) {
            out.push_back({officer, message, composer.strCompose(officer)});
        }
    }
    return out;
}

// The realm borrows the officers by pointer but copies the two force tables; it is needed only
// until ComposeBiographies returns, as the result holds its own strings.
std::vector<SOfficerBiography> FullRealmBiographies()
{
    const SFullRealmPeople& people = GetFullRealmPeople();
    const SFullRealmLand& land = GetFullRealmLand();
    SBiographyRealm realm;
    realm.pOfficers = &people.officers;
    realm.anDistrictForce.assign(std::begin(land.anDistrictForce), std::end(land.anDistrictForce));
    realm.anForceSovereign.assign(std::begin(people.anForceSovereign), std::end(people.anForceSovereign));
    return ComposeBiographies(realm);
}

bool bWriteBiographies(const std::string& folder, const std::vector<SOfficerBiography>& biographies, std::string& error)
{
    msgc::SectionImages images;
    for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
        std::ifstream in(strMessageFile(folder, k), std::ios::binary);
        if (!in) {
            error = strMessageFile(folder, k) + ": cannot read";
            return false;
        }
        images[k].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string decompiled;
    if (!msgc::bDecompile(images, decompiled, error)) {
        return false;
    }
    // The biographies by the message they go into.
    std::map<uint32_t, std::vector<const SOfficerBiography*>> byMessage;
    // The map holds pointers into biographies, which stays unchanged for the whole call. Officers
    // sharing a message keep the order they were passed in.
    for (const SOfficerBiography& b : biographies) {
        byMessage[b.uiMessage].push_back(&b);
    }
    // The messages kept: every line of a message no biography may go into; of the made officers'
    // message, its own text (a plain text or the one its earlier biographies fell back to).
    std::map<uint32_t, std::string> ownText;
    std::string source;
    // Starts true so that lines before the first message header are copied through.
    bool keep = true;
    uint32_t current = 0;
    size_t at = 0;
    while (at < decompiled.size()) {
        size_t end = decompiled.find('\n', at);
        // The line keeps its line feed, so copied lines go through unchanged; a last line without
        // one runs to the end of the text.
        end = end == std::string::npos ? decompiled.size() : end + 1;
        std::string line = decompiled.substr(at, end - at);
        at = end;
        unsigned number = 0;
        // A header sets keep for itself and for the lines below it, up to the next message or
        // section header.
        if (line.rfind("message ", 0) == 0 && std::sscanf(line.c_str(), "message %u", &number) == 1) {
            current = number;
            keep = !bTakesBiographies(number);
        } else if (line.rfind("section ", 0) == 0) {
            keep = true;
            current = 0;
        }
        if (keep) {
            source += line;
            continue;
        }
        // Old texts in the biography ranges are dropped without being saved, so afterwards those
        // ranges hold only what biographies supplies.
        if (bIsBiographyMessage(current)) {
            continue;
        }
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.pop_back();
        }
        const std::string plain = "message " + std::to_string(current) + ": ";
        const size_t indent = line.find_first_not_of(' ');
        // Two forms carry the message's own text: on the header line itself, or on an "else: "
        // line (6 characters) under the officers' "when" lines. The "when" lines are dropped, as
        // new ones are written below.
        if (line.rfind(plain, 0) == 0) {
            ownText[current] = line.substr(plain.size());
        } else if (indent != std::string::npos && line.compare(indent, 6, "else: ") == 0) {
            ownText[current] = line.substr(indent + 6);
        }
    }
    // Without this the next section header would be joined to the last copied line.
    if (!source.empty() && source.back() != '\n') {
        source += '\n';
    }
    // With no new biography for the message, its own text goes back as a plain message; it was
    // taken out of source above and would otherwise be lost. It is still in source form, so it is
    // not escaped again.
    for (const auto& [message, text] : ownText) {
        if (byMessage.count(message) == 0) {
            source += "section " + std::to_string(message / kMessageSectionSize) + "\nmessage " +
                      std::to_string(message) + ": " + text + "\n";
        }
    }
    for (const auto& [message, officers] : byMessage) {
        source += "section " + std::to_string(message / kMessageSectionSize) + "\nmessage " + std::to_string(message);
        const auto own = ownText.find(message);
        // One officer in a range message is written plainly, as "message 900: text". Several need
        // a "when" line each, and so does even a single officer in the made officers' message,
        // because its own text has to follow as the else.
        const bool shared = officers.size() > 1 || !bIsBiographyMessage(message);
        source += shared ? "\n" : ": ";
        for (const SOfficerBiography* b : officers) {
            if (shared) {
                source += std::string("when ") + kOfficerNumber + " = " + std::to_string(b->nOfficer) + ": ";
            }
            if (!bAppendSource(source, b->strText)) {
                error = "officer " + std::to_string(b->nOfficer) + ": a character the message files cannot hold";
                return false;
            }
            source += '\n';
        }
        // Own text exists only for a message outside the ranges, which is always written as
        // shared, so the else comes after at least one "when" line.
        if (own != ownText.end()) {
            source += "else: " + own->second + "\n";
        }
    }
    const msgc::SCompileResult result = msgc::Compile(source);
    if (!result.bOk) {
        error = "the biographies do not compile: " + result.strError;
        return false;
    }
    for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
        std::ofstream out(strMessageFile(folder, k), std::ios::binary);
        out.write(reinterpret_cast<const char*>(result.aSection[k].data()),
                  static_cast<std::streamsize>(result.aSection[k].size()));
        // One test covers both steps: a stream that failed to open is still in a failed state
        // after the write.
        if (!out) {
            error = strMessageFile(folder, k) + ": cannot write";
            return false;
        }
    }
    return true;
}

}  // namespace content_builder
