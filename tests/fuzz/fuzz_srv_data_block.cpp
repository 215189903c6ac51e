// Fuzz target for the card-mode block as it comes in from a file or the data store: the validator
// and the text dump over any bytes. Neither may read or write outside the block; a block the
// validator lets in keeps a brave within 0..29,999 and passes again unchanged; the dump prints every
// block, valid or not, within its fields.
//
// Input: one byte of card kinds the catalogue holds (times 4), then the block's bytes from offset
// 0, laid over a new player's block (a short input changes only its first bytes).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "online/core/net_srv_data.h"
#include "online/core/srv_data_text.h"

namespace {

constexpr size_t kMaxInput = sizeof(_SNetCsSrvData::aby) + 1;

void Check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > kMaxInput) {
        return 0;
    }
    static _SNetCsSrvData s_Block;
    MakeNewSrvData(&s_Block);
    std::memcpy(s_Block.aby, data + 1, size - 1);
    const int32_t kinds = data[0] * 4;

    std::string text;
    AppendSrvDataText(s_Block, text);
    Check(!text.empty());

    const char* field = "unset";
    if (bCheckSrvData(&s_Block, kinds, &field)) {
        Check(field == nullptr);
        const int32_t brave = s_Block.nGet<_SNetCsSrvData::kBrave>();
        Check(brave >= 0 && brave <= _SNetCsSrvData::kMaxBrave);
        static _SNetCsSrvData s_Again;
        s_Again = s_Block;
        Check(bCheckSrvData(&s_Again, kinds, &field));
        Check(std::memcmp(s_Again.aby, s_Block.aby, sizeof(s_Block.aby)) == 0);
        text.clear();
        AppendSrvDataText(s_Block, text);
    } else {
        Check(field != nullptr && field[0] != '\0');
    }
    return 0;
}
