// The word list of the host's word filter.
#include "content_builder/sample_word_list.h"

#include <string>

namespace content_builder {

Bytes BuildWordListFile()
{
    std::string text = "# Words the host's word filter masks.\n";
    for (const char* word : kSampleFilteredWords) {
        text += word;
        text += '\n';
    }
    return Bytes(text.begin(), text.end());
}

}  // namespace content_builder
