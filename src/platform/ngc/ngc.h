// Host stand-in for the console's word filter, headless variant: it starts and stops, and finds no
// word to mask, so every text passes unchanged.
#pragma once
#include <cstdint>

namespace nn::ngc {

// Starts the filter; false when it is started already.
bool Initialize();
void Finalize();
bool IsInitialized();
// Masks the words the filter refuses in the terminated UTF-16 text, in place; the number masked
// (always 0 here), or -1 when the filter is not started or the text is null.
int32_t MaskProfaneWords(char16_t* text);

}  // namespace nn::ngc

namespace plat {

// Back to the state at program start: not started.
void NgcReset();

}  // namespace plat
