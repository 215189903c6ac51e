// The headless word filter: a short word list from the content, matched case-blind in UTF-16 text
// and masked with '*'.
#include "platform/ngc/ngc.h"

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "platform/fs/fs_client.h"

namespace ngc_filter {

// Shared by all ProfanityFilter objects, as is s_Words, so one started filter makes Initialize on
// another answer kResultAlreadyInitialized.
bool s_bInitialized = false;
std::vector<std::u16string> s_Words;  // lower-case ASCII letters

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The unit as a lower-case ASCII letter when it is one (half-width or full-width), else itself.
char16_t foldLetter(char16_t u)
{
    // The letter's offset in its range is added to 'a': U+FF3A is 0xFF21 + 25 and becomes 'z'.
    if (u >= u'\uFF21' && u <= u'\uFF3A') {
        u = static_cast<char16_t>(u - 0xFF21 + 'a');
    } else if (u >= u'\uFF41' && u <= u'\uFF5A') {
        u = static_cast<char16_t>(u - 0xFF41 + 'a');
    } else if (u >= u'A' && u <= u'Z') {
        u = static_cast<char16_t>(u - 'A' + 'a');
    }
    return u;
}

// The list file under the content folder, or an empty text when there is none; false when it cannot
// be read or is larger than a list may be.
bool bReadWordListFile(std::string& text)
{
    text.clear();
    std::array<char, 1024> root{};
    if (!plat::bFsGetVolumeRoot(plat::FS_VOLUME_CONTENT, root.data(), static_cast<int32_t>(root.size()))) {
        return true;
    }
    std::string path = std::string(root.data()) + "/" + plat::kNgcWordListName;
    for (char& c : path) {
        c = c == '\\' ? '/' : c;
    }
    std::ifstream in(path, std::ios::binary);
    // A file that does not open counts as no list, so the filter still starts and masks nothing.
    if (!in) {
        return true;
    }
    // The extra byte tells a full list from one too long: 4096 bytes read pass, 4097 fail.
    std::array<char, plat::kNgcWordListMaxBytes + 1> buffer{};
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const auto got = static_cast<size_t>(in.gcount());
    if (in.bad() || got > plat::kNgcWordListMaxBytes) {
        return false;
    }
    text.assign(buffer.data(), got);
    return true;
}

}  // namespace ngc_filter

namespace nn::ngc::Cafe {

int32_t ProfanityFilter::Initialize(void* workMemory)
{
    if (workMemory == nullptr) {
        return kResultInvalidArgument;
    }
    if (ngc_filter::s_bInitialized) {
        return kResultAlreadyInitialized;
    }
    std::string text;
    // An empty text is a valid list of no words and replaces whatever list was set before. The
    // object and the flag change only after this succeeds, so a failed start can be tried again.
    if (!ngc_filter::bReadWordListFile(text) || !plat::bNgcSetWordList(text.data(), text.size())) {
        return kResultBadWordList;
    }
    m_pWorkMemory = workMemory;
    ngc_filter::s_bInitialized = true;
    return kResultSuccess;
}

int32_t ProfanityFilter::Finalize()
{
    // The flag is shared but the pointer is the object's own, so an object that did not start the
    // filter cannot finish it.
    if (!ngc_filter::s_bInitialized || m_pWorkMemory == nullptr) {
        return kResultNotInitialized;
    }
    m_pWorkMemory = nullptr;
    ngc_filter::s_bInitialized = false;
    return kResultSuccess;
}

int32_t ProfanityFilter::MaskProfanityWordsInText(int32_t* count, int32_t pattern, char16_t* text)
{
    if (!ngc_filter::s_bInitialized || m_pWorkMemory == nullptr) {
        return kResultNotInitialized;
    }
    if (text == nullptr || pattern != kMaskPatternAsterisk) {
        return kResultInvalidArgument;
    }
    int32_t masked = 0;
    for (char16_t* p = text; *p != 0; ++p) {
        for (const std::u16string& word : ngc_filter::s_Words) {
            size_t i = 0;
            // Stopping at the terminator keeps the comparison inside the text when a word is
            // longer than what is left.
            while (i < word.size() && p[i] != 0 && ngc_filter::foldLetter(p[i]) == word[i]) {
                ++i;
            }
            // Word boundaries play no part: with "bad" listed, "xBADy" becomes "x***y" and counts
            // one.
            if (i == word.size()) {
                for (size_t k = 0; k < i; ++k) {
                    p[k] = u'*';
                }
                ++masked;
                // The first listed match wins: with "bad" before "badly", "badly" becomes "***ly".
                // The asterisks match no listed letter, so overlapping words are not found
                // afterwards.
                break;
            }
        }
    }
    if (count != nullptr) {
        *count = masked;
    }
    return kResultSuccess;
}

}  // namespace nn::ngc::Cafe

namespace plat {

bool bNgcSetWordList(const char* bytes, size_t size)
{
    // Cleared before the checks, so every failure below leaves an empty list; the new words stay
    // local until the whole text has passed.
    ngc_filter::s_Words.clear();
    if (size > kNgcWordListMaxBytes || (bytes == nullptr && size != 0)) {
        return false;
    }
    std::vector<std::u16string> words;
    size_t pos = 0;
    while (pos < size) {
        size_t end = pos;
        while (end < size && bytes[end] != '\n') {
            ++end;
        }
        size_t last = end;
        if (last > pos && bytes[last - 1] == '\r') {
            --last;
        }
        // Skipping blank lines also keeps empty words out, which would match at every position.
        if (last > pos && bytes[pos] != '#') {
            if (last - pos > kNgcMaxWordLength || words.size() >= kNgcMaxWords) {
                return false;
            }
            std::u16string word;
            for (size_t i = pos; i < last; ++i) {
                if (!ngc_filter::isAsciiLetter(bytes[i])) {
                    return false;
                }
                word.push_back(ngc_filter::foldLetter(static_cast<char16_t>(bytes[i])));
            }
            words.push_back(std::move(word));
        }
        // Steps over the newline; a last line without one puts pos past size and ends the loop.
        pos = end + 1;
    }
    ngc_filter::s_Words = std::move(words);
    return true;
}

void NgcReset()
{
    ngc_filter::s_bInitialized = false;
    ngc_filter::s_Words.clear();
}

}  // namespace plat
