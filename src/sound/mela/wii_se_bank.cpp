// The sound-effect bank format read in place and checked at install, and the back end's bank, port
// and ducking-route tables with the program queries.
#include "sound/mela/wii_se_bank.h"

#include "platform/kernel/os_byte_order.h"
#include "sound/mela/wii_se.h"

#include <cstring>

namespace {

// Multi-byte bank fields are stored big-endian, so they are read through these helpers at byte
// offsets instead of through structs laid over the memory. No helper tests bounds; the caller must
// know that the bytes exist.
uint32_t U32(const uint8_t* base, uint64_t offset) { return uiLoadBigEndian(base + offset, 4); }
int32_t I32(const uint8_t* base, uint64_t offset) { return static_cast<int32_t>(U32(base, offset)); }
uint16_t U16(const uint8_t* base, uint64_t offset) { return static_cast<uint16_t>(uiLoadBigEndian(base + offset, 2)); }
// The cast keeps the bit pattern, so stored bytes FF FE read as -2.
int16_t I16(const uint8_t* base, uint64_t offset) { return static_cast<int16_t>(U16(base, offset)); }

constexpr uint8_t kTag[4] = {'S', 'D', 'W', 'i'};

}  // namespace

using namespace MELAWII;

int32_t CSeBank::nProgramCount() const { return I32(pHeader, 76); }

// Gives kNoProgram both for a number outside the table and for a table slot that holds that
// marker, so callers need one test for either case.
uint32_t CSeBank::uiProgramOffset(int32_t program) const
{
    if (program < 0 || program >= nProgramCount()) {
        return kNoProgram;
    }
    // The table of 32-bit offsets starts right after the fixed header: program 3 has its entry at
    // kHeaderBytes + 12. The offset found there counts from the start of the header.
    return U32(pHeader, kHeaderBytes + 4u * static_cast<uint32_t>(program));
}

HEADERCHUNK CSeBank::Chunk() const
{
    return HEADERCHUNK{U32(pHeader, kChunkOffset + 24), U32(pHeader, kChunkOffset + 28), I32(pHeader, kChunkOffset + 32)};
}

// Decodes into a copy, with no test of the offset. It has to come from uiProgramOffset, not be
// kNoProgram, and belong to a bank that passed nCheck.
PROGRAMPARAMETER CSeBank::Program(uint32_t offset) const
{
    const uint8_t* p = pHeader + offset;
    PROGRAMPARAMETER r{};
    r.partCount = p[4];
    r.priority = p[5];
    r.holdMode = p[6];
    r.reverbOn = p[7];
    // The second condition keeps the writes inside sampleNumber for an oversized count. partCount
    // itself is not clamped, which is why nCheck refuses such a program.
    for (uint32_t k = 0; k < r.partCount && k < kMaxParts; ++k) {
        r.sampleNumber[k] = I16(p, 8 + 2 * k);
    }
    r.volume = I32(p, 80);
    r.reverbSend = I32(p, 84);
    r.flagsA = U32(p, 88);
    r.flagsB = U32(p, 92);
    r.minDistance = I32(p, 96);
    r.maxDistance = I32(p, 100);
    // These fields are stored as pairs side by side. The 16-bit ones step by 2 (duration at 104
    // and 106), the 32-bit cutoff by 4 (128 and 132).
    for (uint32_t k = 0; k < 2; ++k) {
        r.duration[k] = I16(p, 104 + 2 * k);
        r.fadeIn[k] = I16(p, 108 + 2 * k);
        r.release[k] = I16(p, 112 + 2 * k);
        r.cutoff[k] = I32(p, 128 + 4 * k);
    }
    r.group = I16(p, 116);
    r.groupLimit = I16(p, 118);
    r.instanceLimit = I32(p, 120);
    r.cutoffRandom = U32(p, 124);
    r.lpfDistance = U32(p, 136);
    r.randomGroups = U32(p, 140);
    return r;
}

PROGRAMPARTPARAMETER CSeBank::Part(uint32_t programOffset, uint32_t part) const
{
    // Part records follow their program record without a gap, so part 2 starts kProgramBytes + 2 *
    // kPartBytes after the program. The index is not tested here; it must be below the program's
    // partCount.
    const uint8_t* p = pHeader + programOffset + kProgramBytes + kPartBytes * part;
    PROGRAMPARTPARAMETER r{};
    r.volume = I32(p, 4);
    r.tune = I32(p, 8);
    r.pan = I32(p, 12);
    r.frontRear = I32(p, 16);
    r.speakerMode = p[20];
    r.flags = U32(p, 24);
    for (uint32_t k = 0; k < 2; ++k) {
        r.volumeVariation[k] = I32(p, 28 + 4 * k);
        r.pitchVariation[k] = I32(p, 36 + 4 * k);
        r.delay[k] = I16(p, 44 + 2 * k);
    }
    r.randomGroup = U32(p, 48);
    r.lfeSend = I32(p, 52);
    return r;
}

SAMPLEPARAMETER CSeBank::Sample(int32_t number) const
{
    // The sample table is placed relative to the chunk, not to the start of the header. A number
    // that nCheckSample has not accepted may point outside the bank, and a negative one turns into
    // a huge index through the cast.
    const uint8_t* p = pHeader + kChunkOffset + Chunk().sampleTableOffset + kSampleBytes * static_cast<uint32_t>(number);
    SAMPLEPARAMETER r{};
    r.dataOffset = U32(p, 4);
    r.loop = p[8];
    r.encoding = p[9];
    r.rate = U32(p, 16);
    r.loopStart = U32(p, 28);
    r.loopEnd = U32(p, 32);
    r.dataLength = U32(p, 36);
    r.length = I32(p, 44);
    return r;
}

// Reads the header stored in front of the sample's own data. nCheckSample calls this only after
// proving that kDspHeaderBytes fit at the offset.
DSPHEADER CSeBank::Dsp(uint32_t dataOffset) const
{
    const uint8_t* p = pData + dataOffset;
    DSPHEADER h{};
    h.rate = U32(p, 8);
    h.loopFlag = U16(p, 12);
    h.format = U16(p, 14);
    h.loopStart = U32(p, 16);
    h.endAddress = U32(p, 20);
    h.currentAddress = U32(p, 24);
    for (uint32_t k = 0; k < 16; ++k) {
        h.coefs[k] = I16(p, 28 + 2 * k);
    }
    h.gain = U16(p, 60);
    h.predScale = U16(p, 62);
    h.yn1 = I16(p, 64);
    h.yn2 = I16(p, 66);
    h.loopPredScale = U16(p, 68);
    h.loopYn1 = I16(p, 70);
    h.loopYn2 = I16(p, 72);
    return h;
}

// Proves that a sample's record, data and loop lie inside the two memory blocks, so that later
// reads need no checks of their own.
int32_t CSeBank::nCheckSample(int32_t number) const
{
    if (number < 0) {
        return MELA_ERR_PARAM;
    }
    // The sum is made in 64 bits so that a large table offset cannot wrap round and pass the size
    // test below.
    const uint64_t record = uint64_t{kChunkOffset} + Chunk().sampleTableOffset + uint64_t{kSampleBytes} * static_cast<uint32_t>(number);
    if (record + kSampleBytes > uiHeaderBytes) {
        return MELA_ERR_PARAM;
    }
    const SAMPLEPARAMETER s = Sample(number);
    // Missing sample data counts as zero bytes, which makes both branches below refuse the sample.
    // A bank without data therefore installs only if its programs have no parts.
    const uint32_t dataBytes = pData != nullptr ? uiDataBytes : 0;
    if (s.encoding == 1) {
        const uint32_t samples = s.dataLength / 2;
        // Encoding 1 takes two bytes per sample. A looping sample needs at least five: 8 bytes
        // give 4 samples and are refused with a loop but accepted without one.
        if (uint64_t{s.dataOffset} + s.dataLength > dataBytes || samples < (s.loop == 1 ? 5u : 1u)) {
            return MELA_ERR_PARAM;
        }
        // A loop wraps start offsets by its length: it must be a range of the data.
        if (s.loop == 1 && !(s.loopStart < s.loopEnd && s.loopEnd <= samples)) {
            return MELA_ERR_PARAM;
        }
        return MELA_OK;
    }
    // Any encoding other than 1 is taken as data led by a DSP header. This test also keeps the
    // subtraction for frameBytes from going below zero.
    if (uint64_t{s.dataOffset} + kDspHeaderBytes > dataBytes) {
        return MELA_ERR_PARAM;
    }
    const DSPHEADER h = Dsp(s.dataOffset);
    const uint64_t frameBytes = dataBytes - s.dataOffset - kDspHeaderBytes;
    // Addresses count 4-bit nibbles from the end of the DSP header, two to a byte. An endAddress
    // of 15 lies in byte 7, so 15 / 2 + 1 = 8 bytes must be present.
    if (uint64_t{h.endAddress} / 2 + 1 > frameBytes || h.currentAddress > h.endAddress) {
        return MELA_ERR_PARAM;
    }
    if (h.loopFlag != 0 && h.loopStart >= h.endAddress) {
        return MELA_ERR_PARAM;
    }
    return MELA_OK;
}

// Walks the header from the outside in, each size test coming before the reads that depend on it.
// The other readers of this class rely on its result.
int32_t CSeBank::nCheck() const
{
    if (pHeader == nullptr || uiHeaderBytes < sizeof(kTag)) {
        return MELA_ERR_PARAM;
    }
    // The tag is compared before the full header size, so a short block with a foreign tag reports
    // "not supported" instead of a bad parameter.
    if (std::memcmp(pHeader, kTag, sizeof(kTag)) != 0) {
        return MELA_ERR_NOT_SUPPORTED;
    }
    if (uiHeaderBytes < kHeaderBytes) {
        return MELA_ERR_PARAM;
    }
    const int32_t count = nProgramCount();
    // A count of zero or below skips this test, since the cast would make a negative one huge. The
    // loop below then does not run, and the bank passes with no programs.
    if (count > 0 && kHeaderBytes + 4ull * static_cast<uint32_t>(count) > uiHeaderBytes) {
        return MELA_ERR_PARAM;
    }
    for (int32_t program = 0; program < count; ++program) {
        const uint32_t offset = uiProgramOffset(program);
        // An empty slot is allowed and keeps its program number, so the programs after it are not
        // renumbered.
        if (offset == kNoProgram) {
            continue;
        }
        if (uint64_t{offset} + kProgramBytes > uiHeaderBytes) {
            return MELA_ERR_PARAM;
        }
        const uint32_t parts = pHeader[offset + 4];
        // The limit on parts also keeps the sampleNumber index below within its array, as Program
        // fills at most kMaxParts entries.
        if (parts > kMaxParts || uint64_t{offset} + kProgramBytes + uint64_t{kPartBytes} * parts > uiHeaderBytes) {
            return MELA_ERR_PARAM;
        }
        const PROGRAMPARAMETER record = Program(offset);
        for (uint32_t part = 0; part < parts; ++part) {
            const int32_t result = nCheckSample(record.sampleNumber[part]);
            if (result != MELA_OK) {
                return result;
            }
        }
    }
    return MELA_OK;
}

// The back end's tables.

const CSeBank* CWiiSe::pGetBank(uint32_t port, uint32_t bank) const
{
    // The range tests come first, as the table may be indexed only after them. The pointer
    // returned leads into the table itself, so clearing or replacing the bank changes what it
    // points to.
    if (port >= kPorts || bank >= kBanks || m_banks[port][bank].valid == 0) {
        return nullptr;
    }
    return &m_banks[port][bank].bank;
}

uint32_t CWiiSe::uiGetBankRoute(uint32_t port, uint32_t bank) const
{
    // Out-of-range numbers get route 1; an empty slot within range gives its stored route.
    return port < kPorts && bank < kBanks ? m_banks[port][bank].route : 1;
}

int32_t CWiiSe::SetBankData(uint8_t port, uint8_t bank, const MELASEBANKINFO& info)
{
    // The limits are the counts given at initialisation, not the array sizes, so those counts must
    // stay within kPorts and kBanks.
    if (port >= m_param.portCount || bank >= m_param.bankCount) {
        return MELA_ERR_PARAM;
    }
    // The old bank goes before the new one is checked. If the check then fails, the slot stays
    // empty and the old bank is not restored.
    if (m_banks[port][bank].valid != 0) {
        ClearBankData(port, bank);
    }
    CSeBank candidate;
    candidate.pHeader = static_cast<const uint8_t*>(info.header);
    candidate.pData = static_cast<const uint8_t*>(info.sampleData);
    candidate.uiHeaderBytes = info.headerBytes;
    candidate.uiDataBytes = info.sampleDataBytes;
    const int32_t checked = candidate.nCheck();
    if (checked != MELA_OK) {
        return checked;
    }
    // Only the pointers and sizes are stored. The caller's header and sample data must stay in
    // place, unchanged, until the bank is cleared.
    m_banks[port][bank].bank = candidate;
    m_banks[port][bank].valid = 1;
    return MELA_OK;
}

int32_t CWiiSe::ClearBankData(uint8_t port, uint8_t bank)
{
    if (port >= m_param.portCount || bank >= m_param.bankCount) {
        return MELA_ERR_PARAM;
    }
    // Plays are stopped before the record is wiped, while the bank can still be looked up. This
    // happens even when the slot holds no bank.
    SeStopPortBankAll(port, bank);
    if (m_banks[port][bank].valid != 0) {
        // The fresh record also sets the route to 0, so a route set earlier does not outlast the
        // bank and has to be set again after a replacement.
        m_banks[port][bank] = SBankRecord{};
    }
    return MELA_OK;
}

// Only the fields named in the mask change; the others keep their values.
int32_t CWiiSe::SetPortParam(uint8_t port, const MELASEPORTPARAM& param, uint32_t mask)
{
    if (port >= m_param.portCount) {
        return MELA_ERR_PARAM;
    }
    SPortRecord& record = m_ports[port];
    if ((mask & MELA_SEPORT_PRIORITY) != 0) {
        record.priority = param.priority;
    }
    if ((mask & MELA_SEPORT_VOICE_LIMIT) != 0) {
        // A limit of 0 selects 60, and GetPortParam then reports 60, not 0.
        record.voiceLimit = param.voiceLimit == 0 ? 60 : param.voiceLimit;
    }
    if ((mask & MELA_SEPORT_VOLUME) != 0) {
        record.volume = param.volume;
    }
    return MELA_OK;
}

int32_t CWiiSe::GetPortParam(uint8_t port, MELASEPORTPARAM* param) const
{
    if (port >= m_param.portCount) {
        return MELA_ERR_PARAM;
    }
    // A null param turns the call into a plain test of the port number.
    if (param != nullptr) {
        *param = MELASEPORTPARAM{m_ports[port].priority, m_ports[port].voiceLimit, m_ports[port].volume};
    }
    return MELA_OK;
}

float CWiiSe::GetPortVolume(int32_t port) const
{
    // An unknown port gives 1.0, which leaves a level multiplied by it unchanged.
    return port >= 0 && static_cast<uint32_t>(port) < kPorts ? m_ports[port].volume : 1.0f;
}

uint32_t CWiiSe::uiPortPriority(uint32_t port) const { return port < kPorts ? m_ports[port].priority : 0; }

namespace {

// The bank and the program's offset, or false.
bool bFindProgram(const CWiiSe& se, int32_t port, int32_t bank, int32_t program, const CSeBank** found, uint32_t* offset)
{
    // Negative numbers are refused before the casts, and pGetBank tests the upper ends. The
    // outputs may be written even when the result is false, so they count only after true.
    if (port < 0 || bank < 0) {
        return false;
    }
    const CSeBank* b = se.pGetBank(static_cast<uint32_t>(port), static_cast<uint32_t>(bank));
    if (b == nullptr) {
        return false;
    }
    *offset = b->uiProgramOffset(program);
    *found = b;
    return *offset != kNoProgram;
}

}  // namespace

int32_t CWiiSe::GetBankProgramParameter(int32_t port, int32_t bank, int32_t program, HEADERCHUNK* chunk,
                                        PROGRAMPARAMETER* record) const
{
    const CSeBank* b = nullptr;
    uint32_t offset = 0;
    if (!bFindProgram(*this, port, bank, program, &b, &offset)) {
        return MELA_ERR_FAILED;
    }
    if (chunk != nullptr) {
        *chunk = b->Chunk();
    }
    if (record != nullptr) {
        *record = b->Program(offset);
    }
    return MELA_OK;
}

// Either output may be null when the caller wants only the other record.
int32_t CWiiSe::GetProgramPartParameter(int32_t port, int32_t bank, int32_t program, int32_t part,
                                        PROGRAMPARTPARAMETER* partRecord, SAMPLEPARAMETER* sample) const
{
    const CSeBank* b = nullptr;
    uint32_t offset = 0;
    if (!bFindProgram(*this, port, bank, program, &b, &offset)) {
        return MELA_ERR_FAILED;
    }
    const PROGRAMPARAMETER record = b->Program(offset);
    // Part and Sample do no range tests, so this one guards both, and the sampleNumber index too.
    if (part < 0 || part >= record.partCount) {
        return MELA_ERR_FAILED;
    }
    if (partRecord != nullptr) {
        *partRecord = b->Part(offset, static_cast<uint32_t>(part));
    }
    if (sample != nullptr) {
        *sample = b->Sample(record.sampleNumber[part]);
    }
    return MELA_OK;
}

namespace {

// A field of a program's record, or -1 when the program cannot be found.
template <class T>
int32_t nProgramField(const CWiiSe& se, int32_t port, int32_t bank, int32_t program, T PROGRAMPARAMETER::*field)
{
    // The member pointer lets one lookup serve the field queries below. A stored value of -1
    // cannot be told apart from a missing program.
    PROGRAMPARAMETER record{};
    return se.GetBankProgramParameter(port, bank, program, nullptr, &record) == MELA_OK
        ? static_cast<int32_t>(record.*field)
        : -1;
}

}  // namespace

int32_t CWiiSe::GetSampleNumber(int32_t port, int32_t bank, int32_t program) const
{
    return nProgramField(*this, port, bank, program, &PROGRAMPARAMETER::partCount);
}

int32_t CWiiSe::GetMinDistance(uint8_t port, uint8_t bank, uint8_t program) const
{
    return nProgramField(*this, port, bank, program, &PROGRAMPARAMETER::minDistance);
}

int32_t CWiiSe::GetMaxDistance(uint8_t port, uint8_t bank, uint8_t program) const
{
    return nProgramField(*this, port, bank, program, &PROGRAMPARAMETER::maxDistance);
}

int32_t CWiiSe::GetLpfDistance(uint8_t port, uint8_t bank, uint8_t program) const
{
    return nProgramField(*this, port, bank, program, &PROGRAMPARAMETER::lpfDistance);
}

int32_t CWiiSe::GetProgInfo(uint8_t port, uint8_t bank, uint8_t program, uint8_t, MELASEPROGINFO* info) const
{
    const int32_t parts = GetSampleNumber(port, bank, program);
    // Covers both a missing program (-1) and one without parts (0).
    if (parts <= 0) {
        return MELA_ERR_PARAM;
    }
    int32_t length = 0;
    bool bLoops = false;
    for (int32_t part = 0; part < parts; ++part) {
        SAMPLEPARAMETER sample{};
        GetProgramPartParameter(port, bank, program, part, nullptr, &sample);
        // The parts' longest length wins: 300, 500 and 200 give 500. One looping part is enough to
        // replace that with -1 below.
        length = sample.length > length ? sample.length : length;
        bLoops = bLoops || sample.loop == 1;
    }
    if (info != nullptr) {
        info->length = bLoops ? -1 : length;
    }
    return MELA_OK;
}

// Has four outcomes: an error for a missing program, -1 for one without parts, 1 for an endless
// loop and 0 otherwise.
int32_t CWiiSe::GetProgramLoopInfo(uint8_t port, uint8_t bank, uint8_t program) const
{
    PROGRAMPARAMETER record{};
    if (GetBankProgramParameter(port, bank, program, nullptr, &record) != MELA_OK) {
        return MELA_ERR_PARAM;
    }
    if (record.partCount == 0) {
        return -1;
    }
    bool bLoops = false;
    for (int32_t part = 0; part < record.partCount; ++part) {
        SAMPLEPARAMETER sample{};
        GetProgramPartParameter(port, bank, program, part, nullptr, &sample);
        bLoops = bLoops || sample.loop == 1;
    }
    // A looping sample counts only when both durations are 0. With durations 0 and 500 the result
    // is 0 even if a part loops.
    return bLoops && record.duration[0] == 0 && record.duration[1] == 0 ? 1 : 0;
}

int32_t CWiiSe::SetBankDuckingRouteDef(uint8_t port, uint8_t bank, uint8_t route)
{
    // Only routes 1 and 3 are accepted. The slot need not hold a bank, and installing one into an
    // empty slot leaves the route as set here.
    if (port >= kPorts || bank >= kBanks || (route != 1 && route != 3)) {
        return MELA_ERR_PARAM;
    }
    m_banks[port][bank].route = route;
    return MELA_OK;
}

int32_t CWiiSe::GetBankDuckingRouteDef(uint8_t port, uint8_t bank, uint8_t* route) const
{
    if (port >= kPorts || bank >= kBanks) {
        return MELA_ERR_PARAM;
    }
    if (route != nullptr) {
        *route = static_cast<uint8_t>(m_banks[port][bank].route & 0xFF);
    }
    return MELA_OK;
}
