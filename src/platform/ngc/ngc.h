// Host stand-in for the console's word filter, headless variant. The filter masks the words of a
// short word list with '*': the list is the content's file kNgcWordListName (one word a line of
// ASCII letters; blank lines and lines starting with '#' are skipped), matched without regard to
// case, full-width letters matching their ASCII forms. A content folder without the file gives an
// empty list, which masks nothing.
#pragma once
#include <cstddef>
#include <cstdint>

namespace nn::ngc {

// Platform results: the top bit set is a failure.
constexpr int32_t kResultSuccess = 0;
constexpr int32_t kResultInvalidArgument = static_cast<int32_t>(0xC0A00001u);
constexpr int32_t kResultNotInitialized = static_cast<int32_t>(0xC0A00002u);
constexpr int32_t kResultAlreadyInitialized = static_cast<int32_t>(0xC0A00003u);
constexpr int32_t kResultBadWordList = static_cast<int32_t>(0xC0A00004u);

inline bool bResultFailed(int32_t result) { return result < 0; }

// The filter's work area in bytes.
constexpr uint32_t kWorkMemorySize = 0x10000;
// Masking pattern: every letter of a found word becomes '*'.
constexpr int32_t kMaskPatternAsterisk = 1;

namespace Cafe {

class ProfanityFilter {
public:
    // Loads the word list; fails for a null work area, a filter started already or a bad list.
    int32_t Initialize(void* workMemory);
    int32_t Finalize();
    // Overwrites the letters of every listed word in the terminated UTF-16 text with '*'; the number
    // of words masked goes to count when it is not null.
    int32_t MaskProfanityWordsInText(int32_t* count, int32_t pattern, char16_t* text);

private:
    void* m_pWorkMemory = nullptr;
};

}  // namespace Cafe

}  // namespace nn::ngc

namespace plat {

// The word list's content file name ("\" separates folders).
constexpr char kNgcWordListName[] = "Ux\\Ngc\\WordList.txt";
// Limits of a word list the filter accepts.
constexpr uint32_t kNgcWordListMaxBytes = 4096;
constexpr uint32_t kNgcMaxWords = 64;
constexpr uint32_t kNgcMaxWordLength = 31;

// Replaces the list the filter matches with the list text in bytes; false (and the list emptied)
// for a text beyond the limits, an over-long word or a character other than an ASCII letter.
bool bNgcSetWordList(const char* bytes, size_t size);
// Back to the state at program start: not started, empty list.
void NgcReset();

}  // namespace plat
