// Sound-effect banks: install, reinstall and clear, program queries past the counts, ducking routes,
// port parameters, and damaged banks refused whole at install.
#include "se_fixture.h"

#include <functional>
#include <string>

namespace melatest {
namespace {

using content_builder::BuildSampleSeBank;
using content_builder::SampleSeBankSpec;
using content_builder::SSeBankFiles;
using content_builder::SSeBankSpec;

// Reads four bytes most significant first, as the bank's header and ADPCM fields are stored. Each
// shifted byte is widened to unsigned before the shift, because a plain byte of 0x80 or more moved
// up by 24 would overflow a signed int. Nothing checks the range, so at + 3 must lie inside the
// vector.
uint32_t Get32(const std::vector<uint8_t>& b, uint32_t at)
{
    return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16
        | static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

// The inverse of Get32: the shift runs 24, 16, 8, 0 as i goes from 0 to 3. It overwrites bytes in
// place and does not grow the vector.
void Set32(std::vector<uint8_t>& b, uint32_t at, uint32_t v)
{
    for (uint32_t i = 0; i < 4; ++i) {
        b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    }
}

// Stores the low 16 bits of v and drops the rest, so 0xFFFF gives two 0xFF bytes, which is -1 when
// read as a signed 16-bit number.
void Set16(std::vector<uint8_t>& b, uint32_t at, uint32_t v)
{
    b[at] = static_cast<uint8_t>(v >> 8);
    b[at + 1] = static_cast<uint8_t>(v);
}

// The table of program offsets starts at byte 80 of the header, one 32-bit entry per program;
// entry 5 is read from 80 + 4 * 5 = 100. The result is used directly as an index into the header.
uint32_t ProgramAt(const SSeBankFiles& f, uint32_t program) { return Get32(f.header, 80 + 4 * program); }
// The word at 40 counts from byte 16, not from the start of the header, hence the added 16.
// Records are 64 bytes apart, so sample 4 begins 256 bytes after sample 0.
uint32_t SampleAt(const SSeBankFiles& f, uint32_t sample) { return 16 + Get32(f.header, 40) + 64 * sample; }
// Unlike the two helpers above, this gives a position in the data block, not in the header. For
// the ADPCM samples the damage cases use it to reach the fields stored in front of the sound
// itself.
uint32_t DataOf(const SSeBankFiles& f, uint32_t sample) { return Get32(f.header, SampleAt(f, sample) + 4); }

using CSeBankTest = CSeTest;

// The steps build on one another: the route set to 3 and the play started on the first bank are
// what the reinstall must reset and stop, and the play on the second bank is what the clear must
// stop.
TEST_F(CSeBankTest, InstallQueriesReinstallAndClear)
{
    ASSERT_EQ(Install(BuildSampleSeBank()), 0);
    CWiiSe& se = Se();
    // Part counts; numbers past the program count and uninstalled banks find nothing.
    const int32_t parts[] = {1, 2, 3, 1, 3, 1};
    for (int32_t p = 0; p < 6; ++p) {
        EXPECT_EQ(se.GetSampleNumber(0, 0, p), parts[p]) << p;
    }
    EXPECT_EQ(se.GetSampleNumber(0, 0, 6), -1);
    EXPECT_EQ(se.GetSampleNumber(1, 0, 0), -1);
    EXPECT_EQ(se.GetSampleNumber(0, 1, 0), -1);
    MELAWII::PROGRAMPARTPARAMETER part{};
    MELAWII::SAMPLEPARAMETER sample{};
    EXPECT_EQ(se.GetProgramPartParameter(0, 0, 1, 1, &part, &sample), 0);
    EXPECT_EQ(part.pan, -600);
    EXPECT_EQ(sample.encoding, 2);
    // Program 1 has two parts, so index 2 is the first one refused.
    EXPECT_EQ(se.GetProgramPartParameter(0, 0, 1, 2, &part, &sample), -1);
    // Lengths and loops: the one-shots give their longest part; a looping part gives -1.
    MELASEPROGINFO info{};
    const int32_t lengths[] = {250, 400, -1, -1};
    for (uint8_t p = 0; p < 4; ++p) {
        ASSERT_EQ(m_pSe->GetProgInfo(0, 0, p, 0, &info), 0);
        EXPECT_EQ(info.length, lengths[p]) << static_cast<int>(p);
    }
    EXPECT_EQ(m_pSe->GetProgInfo(0, 0, 9, 0, &info), -5);
    EXPECT_EQ(m_pSe->GetProgInfo(0, 0, 0, 0, nullptr), -5);
    // The results start at 9, a value the query does not give here, so an entry it never reached
    // can be told from one answered 0 or 1.
    MELASEPROGLOOPINFO loops[4] = {{0, 9}, {3, 9}, {5, 9}, {9, 9}};
    EXPECT_EQ(m_pSe->GetProgLoopInfo(0, 0, loops, 4), -5);  // program 9 is unknown: entries before it kept
    EXPECT_EQ(loops[0].result, 0);
    EXPECT_EQ(loops[1].result, 0);  // loops, but cut by its duration
    EXPECT_EQ(loops[2].result, 1);  // loops until stopped
    EXPECT_EQ(loops[3].result, 9);
    EXPECT_EQ(m_pSe->GetProgLoopInfo(0, 16, loops, 1), -5);

    // Ducking routes: 1 and 3 only; a reinstall returns the route to 0 (acting as 1).
    uint8_t route = 9;
    EXPECT_EQ(m_pSe->GetBankDuckingRouteTypeDef(0, 0, &route), 0);
    EXPECT_EQ(route, 1);
    EXPECT_EQ(m_pSe->SetBankDuckingRouteTypeDef(0, 0, 2), -5);
    EXPECT_EQ(m_pSe->SetBankDuckingRouteTypeDef(64, 0, 1), -5);
    EXPECT_EQ(m_pSe->SetBankDuckingRouteTypeDef(0, 0, 3), 0);
    m_pSe->GetBankDuckingRouteTypeDef(0, 0, &route);
    EXPECT_EQ(route, 3);
    // Program 5 loops until stopped, so when it falls silent below, the reinstall must have
    // stopped it, not the end of its sound.
    ASSERT_EQ(Play2D(0, 5, 0), 0);
    EXPECT_TRUE(bSounding(0, 5, 0));
    ASSERT_EQ(Install(BuildSampleSeBank()), 0);
    EXPECT_FALSE(bSounding(0, 5, 0));  // the old bank's plays stop at once
    m_pSe->GetBankDuckingRouteTypeDef(0, 0, &route);
    EXPECT_EQ(route, 0);
    ASSERT_EQ(Play2D(0, 5, 1), 0);
    // The bank's query reports 0 while the play carries the route that is really used, 1.
    EXPECT_EQ(pPlay(1)->m_uiDuckingRoute, 1u);

    // Clear: the plays stop and nothing is found; ports and banks beyond the counts are refused.
    EXPECT_EQ(m_pSe->ClearBankData(0, 0), 0);
    EXPECT_FALSE(bSounding(0, 5, 1));
    EXPECT_EQ(se.GetSampleNumber(0, 0, 0), -1);
    EXPECT_EQ(m_pSe->ClearBankData(7, 0), -5);
    EXPECT_EQ(m_pSe->ClearBankData(0, 1), -5);
    EXPECT_EQ(Install(BuildSampleSeBank(), 7), -5);
}

TEST_F(CSeBankTest, EmptyProgramNumbersAndProgramsWithoutParts)
{
    SSeBankSpec spec = SampleSeBankSpec();
    // Two different kinds of nothing: program 1 has no entry to find, so its part count is -1,
    // while program 2 exists with a count of 0. Both refuse to play with -5.
    spec.programs[1].bEmpty = true;
    spec.programs[2].parts.clear();
    ASSERT_EQ(Install(spec), 0);
    EXPECT_EQ(Se().GetSampleNumber(0, 0, 1), -1);
    EXPECT_EQ(Se().GetSampleNumber(0, 0, 3), 1);  // the numbers after the empty one play
    EXPECT_EQ(Play2D(0, 3, 0), 0);
    EXPECT_EQ(Play2D(0, 1, 1), -5);
    EXPECT_EQ(Se().GetSampleNumber(0, 0, 2), 0);
    MELASEPROGINFO info{};
    EXPECT_EQ(m_pSe->GetProgInfo(0, 0, 2, 0, &info), -5);
    EXPECT_EQ(Se().GetProgramLoopInfo(0, 0, 2), -1);
    EXPECT_EQ(Play2D(0, 2, 2), -5);
}

TEST_F(CSeBankTest, TagAndNullHeaderAreRefused)
{
    SSeBankFiles files = BuildSampleSeBank();
    // One wrong byte in the tag has its own result, -11, apart from the -5 of a null header or
    // damaged contents.
    files.header[3] = 'I';
    EXPECT_EQ(Install(files), -11);
    EXPECT_EQ(Se().GetSampleNumber(0, 0, 0), -1);
    const MELASEBANKINFO none{nullptr, nullptr, 0, 0};
    EXPECT_EQ(m_pSe->SetBankData(0, 0, none), -5);
}

// Every offset, count and sample range of a bank is checked at install: a damaged bank gives -5, is
// not installed, and the bank that was there is gone (an install clears first).
TEST_F(CSeBankTest, DamagedBanksAreRefusedWhole)
{
    const SSeBankFiles good = BuildSampleSeBank();
    // Taken from the undamaged bank; it stays right inside the cases because each one damages a
    // fresh copy of that bank.
    const uint32_t lastProgram = ProgramAt(good, 5);
    struct SCase {
        const char* name;
        std::function<void(SSeBankFiles&)> damage;
    };
    // Each case bends one thing and leaves the rest valid. Some values are picked to wrap in 32
    // bits: a sample table offset of 0xFFFFFFF0 plus 16 comes to 0, and a program count of
    // 0x7FFFFFFF puts the table's end at 80 + 4 * 0x7FFFFFFF, which wraps to 76. A range check
    // done in plain 32-bit sums would accept both.
    const SCase cases[] = {
        {"header cut inside the program table", [](SSeBankFiles& f) { f.header.resize(80 + 4 * 3); }},
        {"header cut inside a program's parts", [&](SSeBankFiles& f) { f.header.resize(lastProgram + 144 + 20); }},
        {"header cut inside the last sample record", [](SSeBankFiles& f) { f.header.resize(f.header.size() - 8); }},
        {"program offset past the end", [](SSeBankFiles& f) { Set32(f.header, 80 + 4, static_cast<uint32_t>(f.header.size()) - 100); }},
        {"program count beyond the table", [](SSeBankFiles& f) { Set32(f.header, 76, 0x7FFFFFFF); }},
        {"part count above 32", [](SSeBankFiles& f) { f.header[ProgramAt(f, 0) + 4] = 33; }},
        {"part count past the end", [&](SSeBankFiles& f) { f.header[lastProgram + 4] = 30; }},
        {"sample number past the table", [](SSeBankFiles& f) { Set16(f.header, ProgramAt(f, 0) + 8, 99); }},
        {"negative sample number", [](SSeBankFiles& f) { Set16(f.header, ProgramAt(f, 2) + 10, 0xFFFF); }},
        {"sample table offset bent", [](SSeBankFiles& f) { Set32(f.header, 40, 0xFFFFFFF0u); }},
        {"PCM data offset past the data", [](SSeBankFiles& f) { Set32(f.header, SampleAt(f, 0) + 4, static_cast<uint32_t>(f.data.size())); }},
        {"PCM data length past the data", [](SSeBankFiles& f) { Set32(f.header, SampleAt(f, 4) + 36, static_cast<uint32_t>(f.data.size())); }},
        {"PCM data length below one sample", [](SSeBankFiles& f) { Set32(f.header, SampleAt(f, 0) + 36, 1); }},
        {"PCM loop end not after its start", [](SSeBankFiles& f) { Set32(f.header, SampleAt(f, 4) + 28, Get32(f.header, SampleAt(f, 4) + 32)); }},
        {"PCM loop end past the data", [](SSeBankFiles& f) { Set32(f.header, SampleAt(f, 4) + 32, 100000); }},
        {"ADPCM header past the data", [](SSeBankFiles& f) { Set32(f.header, SampleAt(f, 2) + 4, static_cast<uint32_t>(f.data.size()) - 40); }},
        {"ADPCM end address past the data", [](SSeBankFiles& f) { Set32(f.data, DataOf(f, 2) + 20, 0x7FFFFFF0u); }},
        {"ADPCM start address past the end", [](SSeBankFiles& f) { Set32(f.data, DataOf(f, 2) + 24, Get32(f.data, DataOf(f, 2) + 20) + 1); }},
        {"ADPCM loop start at the end", [](SSeBankFiles& f) { Set32(f.data, DataOf(f, 3) + 16, Get32(f.data, DataOf(f, 3) + 20)); }},
        {"data block cut", [](SSeBankFiles& f) { f.data.resize(DataOf(f, 4) + 64); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The good bank goes in first each time; without it the -1 below would also hold for a
        // port that never had a bank, and would not show that the failed install removed one.
        ASSERT_EQ(Install(good), 0);
        SSeBankFiles bad = good;
        c.damage(bad);
        EXPECT_EQ(Install(bad), -5);
        EXPECT_EQ(Se().GetSampleNumber(0, 0, 0), -1);
        EXPECT_EQ(Play2D(0, 0, 0), -5);
    }
}

// Port parameters: a voice limit of 0 stores 60; ports at or beyond the port count are refused.
TEST_F(CSeBankTest, PortParametersWithinThePortCount)
{
    MELASEPORTPARAM param{};
    ASSERT_EQ(m_pSe->GetPortParam(0, &param), 0);
    EXPECT_EQ(param.priority, 0u);
    // The limit of a port never set is 80, which differs from the 60 that a requested 0 turns
    // into.
    EXPECT_EQ(param.voiceLimit, 80u);
    EXPECT_EQ(param.volume, 1.0f);
    // The mask picks the fields taken over: the 5 and 0.5 passed here are ignored, and in the next
    // call the limit of 3 is.
    EXPECT_EQ(m_pSe->SetPortParam(6, MELASEPORTPARAM{5, 0, 0.5f}, MELA_SEPORT_VOICE_LIMIT), 0);
    ASSERT_EQ(m_pSe->GetPortParam(6, &param), 0);
    EXPECT_EQ(param.voiceLimit, 60u);
    EXPECT_EQ(param.priority, 0u);
    EXPECT_EQ(param.volume, 1.0f);
    EXPECT_EQ(m_pSe->SetPortParam(6, MELASEPORTPARAM{5, 3, 0.5f}, MELA_SEPORT_PRIORITY | MELA_SEPORT_VOLUME), 0);
    m_pSe->GetPortParam(6, &param);
    EXPECT_EQ(param.priority, 5u);
    EXPECT_EQ(param.voiceLimit, 60u);
    EXPECT_EQ(param.volume, 0.5f);
    // A null out pointer on a valid port still returns 0, unlike GetProgInfo, which refuses one
    // with -5.
    EXPECT_EQ(m_pSe->GetPortParam(6, nullptr), 0);
    // The game's manager has seven ports.
    for (uint8_t port : {7, 63, 64, 255}) {
        // Port 7 is the first past the seven ports, 0 to 6. The cast makes a failure print the
        // port as a number, since a uint8_t would be streamed as a character.
        EXPECT_EQ(m_pSe->SetPortParam(port, MELASEPORTPARAM{1, 1, 1.0f}, 7), -5) << static_cast<int>(port);
        EXPECT_EQ(m_pSe->GetPortParam(port, &param), -5) << static_cast<int>(port);
    }
}

}  // namespace
}  // namespace melatest
