// LZP archives: header sizes and the command decoder shared by the one-shot and resumable forms.
#include "core/resource/lzp.h"

#include <cstring>

#include "core/lowlib/little_endian.h"

namespace {

// Where the decoder resumes. Only the states that wait for an input byte are ever kept between
// chunks: a control byte due (0), inside a literal (2), the run's count byte (4), the run's value
// byte (5) and the match's distance byte (7). The steps after a control byte (1 literal, 3 run,
// 6 match) need no input and are taken at once.
enum ELzpState : uint32_t {
    LZP_STATE_CONTROL = 0,
    LZP_STATE_LITERAL = 2,
    LZP_STATE_RUN_COUNT = 4,
    LZP_STATE_RUN_VALUE = 5,
    LZP_STATE_MATCH_DISTANCE = 7,
};

struct SLzpDivState {
    uint8_t* pStart;          // first byte of the output
    uint8_t* pEnd;            // one past the last byte the header's decoded size allows
    uint8_t* pOutput;         // next byte to write
    uint32_t uiState;         // ELzpState to resume with
    uint32_t uiCount;         // bytes still to copy or write in the current command
    uint32_t uiDistanceHigh;  // (C & 7) * 256 of the current match
    ELzpDivResult eResult;    // LZP_DIV_MORE while a stream is in progress
};

// The resumable decoder's one record.
constinit SLzpDivState s_DivState{nullptr, nullptr, nullptr, LZP_STATE_CONTROL, 0, 0, LZP_DIV_FAILED};

// Starts a stream from the header in front of it; false when the decoded size exceeds the capacity.
bool bStartStream(SLzpDivState& s, uint8_t* output, uint32_t capacity, const uint8_t* archive)
{
    const uint32_t decodeSize = LZP_GetDecodeSize(archive);
    s = SLzpDivState{output, output, output, LZP_STATE_CONTROL, 0, 0, LZP_DIV_MORE};
    if (decodeSize > capacity || (output == nullptr && decodeSize != 0)) {
        s.eResult = LZP_DIV_FAILED;
        return false;
    }
    s.pEnd = output + decodeSize;
    return true;
}

// Carries out commands from [in, inEnd) until the input runs out (the state is kept and
// LZP_DIV_MORE returned), the end command (LZP_DIV_END when the output is exactly complete) or a
// command that breaks a bound (LZP_DIV_FAILED).
ELzpDivResult eRunCommands(SLzpDivState& s, const uint8_t* in, const uint8_t* inEnd)
{
    uint8_t* out = s.pOutput;
    uint8_t* const start = s.pStart;
    uint8_t* const end = s.pEnd;
    uint32_t state = s.uiState;
    uint32_t count = s.uiCount;
    uint32_t distanceHigh = s.uiDistanceHigh;
    ELzpDivResult result = LZP_DIV_MORE;

    for (;;) {
        // Whole commands while the input holds their bytes (a run's or a match's, a literal's with its
        // bytes): each is carried out at once, with the checks the steps below make in the same
        // order. The end command, and a command whose bytes are not all there, go to the steps.
        while (state == LZP_STATE_CONTROL && inEnd - in >= 3) {
            const uint32_t c = in[0];
            if (c >= 0x80) {
                const uint32_t n = ((c >> 3) & 0x0Fu) + 3u;
                const uint32_t distance = (((c & 0x07u) << 8) | in[1]) + 1u;
                if (distance > static_cast<uint32_t>(out - start) || n > static_cast<uint32_t>(end - out)) {
                    result = LZP_DIV_FAILED;
                    break;
                }
                in += 2;
                const uint8_t* from = out - distance;
                if (distance >= n) {
                    std::memcpy(out, from, n);
                } else {
                    for (uint32_t i = 0; i < n; ++i) {
                        out[i] = from[i];  // the copy reads its own output
                    }
                }
                out += n;
            } else if ((c & 0x40u) != 0) {
                const uint32_t n = ((c & 0x3Fu) << 8) + in[1] + 4u;
                if (n > static_cast<uint32_t>(end - out)) {
                    result = LZP_DIV_FAILED;
                    break;
                }
                std::memset(out, in[2], n);
                out += n;
                in += 3;
            } else {
                if (c == 0 || c > static_cast<uint32_t>(inEnd - in) - 1u) {
                    break;
                }
                if (c > static_cast<uint32_t>(end - out)) {
                    result = LZP_DIV_FAILED;
                    break;
                }
                std::memcpy(out, in + 1, c);
                out += c;
                in += 1 + c;
            }
        }
        if (result == LZP_DIV_FAILED) {
            break;
        }
        if (in == inEnd) {
            break;  // a byte is due and the input is exhausted: the state is kept for the next chunk
        }
        if (state == LZP_STATE_CONTROL) {
            const uint32_t c = *in++;
            if (c == 0) {
                result = out == end ? LZP_DIV_END : LZP_DIV_FAILED;
                break;
            }
            if (c >= 0x80) {
                count = ((c >> 3) & 0x0Fu) + 3u;
                distanceHigh = (c & 0x07u) << 8;
                state = LZP_STATE_MATCH_DISTANCE;
            } else if ((c & 0x40u) != 0) {
                count = (c & 0x3Fu) << 8;
                state = LZP_STATE_RUN_COUNT;
            } else {
                count = c;
                if (count > static_cast<uint32_t>(end - out)) {
                    result = LZP_DIV_FAILED;
                    break;
                }
                state = LZP_STATE_LITERAL;
            }
        } else if (state == LZP_STATE_LITERAL) {
            const uint32_t avail = static_cast<uint32_t>(inEnd - in);
            const uint32_t n = count < avail ? count : avail;
            std::memcpy(out, in, n);
            out += n;
            in += n;
            count -= n;
            if (count != 0) {
                break;
            }
            state = LZP_STATE_CONTROL;
        } else if (state == LZP_STATE_RUN_COUNT) {
            count += static_cast<uint32_t>(*in++) + 4u;
            if (count > static_cast<uint32_t>(end - out)) {
                result = LZP_DIV_FAILED;
                break;
            }
            state = LZP_STATE_RUN_VALUE;
        } else if (state == LZP_STATE_RUN_VALUE) {
            std::memset(out, *in++, count);
            out += count;
            count = 0;
            state = LZP_STATE_CONTROL;
        } else {  // LZP_STATE_MATCH_DISTANCE
            const uint32_t distance = (distanceHigh | *in++) + 1u;
            if (distance > static_cast<uint32_t>(out - start) || count > static_cast<uint32_t>(end - out)) {
                result = LZP_DIV_FAILED;
                break;
            }
            const uint8_t* from = out - distance;
            for (uint32_t i = 0; i < count; ++i) {
                out[i] = from[i];  // ascending, one byte at a time: the copy may read its own output
            }
            out += count;
            count = 0;
            state = LZP_STATE_CONTROL;
        }
    }

    s.pOutput = out;
    s.uiState = state;
    s.uiCount = count;
    s.uiDistanceHigh = distanceHigh;
    s.eResult = result;
    return result;
}

}  // namespace

uint32_t ChangeEndian32(uint32_t value)
{
    return (value >> 24) | ((value >> 8) & 0x0000FF00u) | ((value << 8) & 0x00FF0000u) | (value << 24);
}

uint32_t LZP_GetDecodeSize(const uint8_t* archive) { return uiReadLe32(archive + kLzpDecodeSizeOffset); }

uint32_t LZP_GetEncodeSize(const uint8_t* archive) { return uiReadLe32(archive + kLzpEncodeSizeOffset); }

bool LZP_Decode(uint8_t* output, uint32_t capacity, const uint8_t* archive, uint32_t length)
{
    if (archive == nullptr || length < kLzpHeaderSize) {
        return false;
    }
    SLzpDivState s;
    if (!bStartStream(s, output, capacity, archive)) {
        return false;
    }
    // A stream still waiting for input at the end of the archive is cut short.
    return eRunCommands(s, archive + kLzpHeaderSize, archive + length) == LZP_DIV_END;
}

ELzpDivResult LZP_DecodeDivInput(uint8_t* output, uint32_t capacity, const uint8_t* chunk, int32_t length)
{
    SLzpDivState& s = s_DivState;
    if (output != nullptr) {
        if (chunk == nullptr || length < static_cast<int32_t>(kLzpHeaderSize)) {
            s.eResult = LZP_DIV_FAILED;
            return LZP_DIV_FAILED;
        }
        if (!bStartStream(s, output, capacity, chunk)) {
            return LZP_DIV_FAILED;
        }
        chunk += kLzpHeaderSize;
        length -= static_cast<int32_t>(kLzpHeaderSize);
    } else if (s.eResult != LZP_DIV_MORE) {
        return s.eResult;  // nothing in progress: ended, failed, or never started
    }
    if (length < 0 || (chunk == nullptr && length != 0)) {
        s.eResult = LZP_DIV_FAILED;
        return LZP_DIV_FAILED;
    }
    if (length == 0) {
        return LZP_DIV_MORE;
    }
    return eRunCommands(s, chunk, chunk + length);
}
