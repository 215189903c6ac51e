// The headless word filter: started and stopped; it refuses no word.
#include "platform/ngc/ngc.h"

namespace {

bool s_bInitialized = false;

}  // namespace

namespace nn::ngc {

bool Initialize()
{
    if (s_bInitialized) {
        return false;
    }
    s_bInitialized = true;
    return true;
}

void Finalize() { s_bInitialized = false; }

bool IsInitialized() { return s_bInitialized; }

int32_t MaskProfaneWords(char16_t* text)
{
    if (!s_bInitialized || text == nullptr) {
        return -1;
    }
    return 0;
}

}  // namespace nn::ngc

namespace plat {

void NgcReset() { s_bInitialized = false; }

}  // namespace plat
