// The sound resource tables' rows: the music files and banks as listed, the voice table made from the
// event groups and the battle and strategy file lists, each block sorted by file name in byte order.
#include "sound/res/sndres.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

const SBgmFile BgmFileTable[kBgmIdCount] = {
    {0, "SND\\BGM\\Common\\BGM01.dsp"},
    {1, "SND\\BGM\\Common\\BGM01.dsp"},
    {2, "SND\\BGM\\Strategy\\BGM02.dsp"},
    {3, "SND\\BGM\\Strategy\\BGM03.dsp"},
    {4, "SND\\BGM\\Strategy\\BGM04.dsp"},
    {5, "SND\\BGM\\Strategy\\BGM05.dsp"},
    {6, "SND\\BGM\\Strategy\\BGM06.dsp"},
    {7, "SND\\BGM\\Strategy\\BGM07.dsp"},
    {8, "SND\\BGM\\Strategy\\BGM08.dsp"},
    {9, "SND\\BGM\\Strategy\\BGM09.dsp"},
    {10, "SND\\BGM\\Strategy\\BGM10.dsp"},
    {11, "SND\\BGM\\Strategy\\BGM11.dsp"},
    {12, "SND\\BGM\\Strategy\\BGM12.dsp"},
    {13, "SND\\BGM\\Strategy\\BGM13.dsp"},
    {14, "SND\\BGM\\Battle\\QUOR_BATTLE.atslu"},
    {15, "SND\\BGM\\Battle\\QUOR_BATTLE.atslu"},
    {16, "SND\\BGM\\Battle\\QUOR_BATTLE.atslu"},
    {17, "SND\\BGM\\Battle\\QUOR_BATTLE.atslu"},
    {18, "SND\\BGM\\Battle\\QUOR_BATTLE.atslu"},
    {19, "SND\\BGM\\Battle\\QUOR_BATTLE.atslu"},
    {20, "SND\\BGM\\Battle\\QUOR_BATTLE.atslu"},
    {21, "SND\\BGM\\Battle\\QUOR_BATTLE.atslu"},
    {22, "SND\\BGM\\Battle\\BGM22.dsp"},
    {23, "SND\\BGM\\Battle\\BGM23.dsp"},
    {24, "SND\\BGM\\Common\\BGM24.dsp"},
    {25, "SND\\BGM\\Common\\BGM25.dsp"},
    {26, "SND\\BGM\\Common\\BGM26.dsp"},
    {27, "SND\\BGM\\Strategy\\BGM27.atslu"},
    {28, "SND\\BGM\\Common\\BGM28.dsp"},
    {29, "SND\\BGM\\Common\\BGM29.dsp"},
    {30, "SND\\BGM\\Strategy\\BGM30.atslu"},
    {31, "SND\\BGM\\Common\\BGM31.dsp"},
    {32, "SND\\BGM\\Strategy\\BGM32.atslu"},
    {33, "SND\\BGM\\Strategy\\BGM32.atslu"},
    {34, "SND\\BGM\\Common\\BGM01.dsp"},
    {35, "SND\\BGM\\Battle\\QUOR_BATTLE.atslu"},
    {36, "SND\\BGM\\Common\\BGM35.dsp"},
    {37, "SND\\BGM\\Common\\BGM_J03.dsp"},
    {38, "SND\\BGM\\Battle\\QUOR_BATTLE.atslu"},
    {39, "SND\\BGM\\Battle\\QUOR_BATTLE.atslu"},
    {40, "SND\\BGM\\Strategy\\BGM27.atslu"},
    {41, "SND\\BGM\\Strategy\\BGM30.atslu"},
};

const SSoundBank SoundBankTable[kSoundBankCount] = {
    {0, "Ux\\SND\\BANK\\Common\\000common_2D"}, {1, "Ux\\SND\\BANK\\Common\\100happen_2D"},
    {2, "Ux\\SND\\BANK\\Common\\200event_2D"},  {3, "Ux\\SND\\BANK\\Common\\300jingle"},
    {4, "Ux\\SND\\BANK\\Battle\\400battle_2D"}, {5, "Ux\\SND\\BANK\\Battle\\500duel_2D"},
    {6, "Ux\\SND\\BANK\\Battle\\400battle_3D"},
};

namespace {

// The event voices: event number, group and line count.
struct SEventGroup {
    int32_t event;
    int32_t group;
    int32_t lines;
};

constexpr SEventGroup kEventGroups[] = {
    {2, 0, 22},  {13, 0, 17}, {13, 1, 19}, {13, 2, 31}, {13, 3, 28}, {40, 0, 10}, {40, 1, 34}, {49, 0, 19},
    {49, 1, 19}, {49, 2, 39}, {51, 0, 51}, {52, 0, 52}, {53, 0, 26}, {54, 0, 45}, {55, 0, 83}, {80, 0, 25},
};

// The battle block, family by family: code x n stands for variants 01 to n.
constexpr const char* kBattleFiles[] = {
    "B_BAKU|098x1,289x1,343x1,365x1,367x1,370x1,395x1,432x1,635x1,660x1,984x1,985x1,986x1,987x1,988x1,989x1,990x1,991x1,992x1,993x1,994x3,995x3,996x3,997x3",
    "B_DETH|098x1,118x1,124x1,136x1,144x1,18x1,225x1,245x1,289x1,290x1,293x1,343x1,365x1,367x1,370x1,395x1,403x1,432x1,439x1,471x1,493x1,515x1,557x1,558x1,602x1,60x1,635x1,63x1,660x1,85x1,984x1,985x1,986x1,987x1,988x1,989x1,990x1,991x1,992x1,993x1,994x3,995x3,996x3,997x3",
    "B_KAI|098x1,289x1,343x1,365x1,367x1,370x1,395x1,432x1,635x1,660x1,984x1,985x1,986x1,987x1,988x1,989x1,990x1,991x1,992x1,993x1,994x1,995x1,996x1,997x1",
    "B_NIGE|098x1,289x1,343x1,365x1,367x1,370x1,395x1,432x1,635x1,660x1,984x1,985x1,986x1,987x1,988x1,989x1,990x1,991x1,992x1,993x1,994x3,995x3,996x3,997x3",
    "B_OK|098x2,289x2,343x2,365x2,367x2,370x2,395x2,432x2,635x2,660x2,984x2,985x2,986x2,987x2,988x2,989x2,990x2,991x2,992x2,993x2,994x2,995x2,996x2,997x2",
    "B_OP|098x1,118x1,124x1,136x1,144x1,18x1,225x1,245x1,289x1,290x1,293x1,343x1,365x1,367x1,370x1,395x1,403x1,432x1,439x1,471x1,493x1,515x1,557x1,558x1,602x1,60x1,635x1,63x1,660x1,85x1,984x1,985x1,986x1,987x1,988x1,989x1,990x1,991x1,992x1,993x1,994x1,995x1,996x1,997x1",
    "B_RPT|998x6",
    "B_SAI|098x1,289x1,343x1,365x1,367x1,370x1,395x1,432x1,635x1,660x1,984x1,985x1,986x1,987x1,988x1,989x1,990x1,991x1,992x1,993x1,994x1,995x1,996x1,997x1",
    "B_SP|098x5,118x1,124x1,134x1,136x1,144x1,18x1,225x1,245x1,289x5,290x1,293x1,343x5,365x5,367x5,370x5,395x5,403x1,432x5,439x1,471x1,493x1,515x1,557x1,558x1,602x1,60x1,635x5,63x1,660x5,85x1,984x10,985x10,986x10,987x10,988x10,989x10,990x10,991x10,992x10,993x10,994x10,995x10,996x10,997x10",
    "B_TUT|289x6",
    "B_WIN|098x1,118x1,124x1,136x1,144x1,18x1,225x1,245x1,289x1,290x1,293x1,343x1,365x1,367x1,370x1,395x1,403x1,432x1,439x1,471x1,493x1,515x1,557x1,558x1,602x1,60x1,635x1,63x1,660x2,85x1,984x1,985x1,986x1,987x1,988x1,989x1,990x1,991x1,992x1,993x1,994x3,995x3,996x3,997x3",
    "DUEL|098x12,343x12,365x12,367x12,370x12,395x12,432x12,635x12,660x12,984x12,985x12,986x12,987x12,988x12,989x12,990x12,991x12,992x12,993x12,994x12,995x12,996x12,997x12",
};

// The strategy block: code: form x n (variants 01 to n) or form = a+b (the only variants a and b).
constexpr const char* kStrategyFiles[] = {
    "S_BK|998:01x2,02x2,03x2,04x2,05x2,06x2,07x2",
    "S_DN|998:01x2,02x3,03x3",
    "S_DT|098:01x1,02x1;289:01x1,03x1;343:01x1,02x1;365:01x1,02x1,03x1;367:01x1,02x1,03x1;370:01x1,02x1,03x1;395:01x1,02x1,03x1;432:01x1,02x1;635:01x1,02x1;660:01x1;984:01x2,02x4,03x2;985:01x2,02x4,03x2;986:01x2,02=03+04,03x2;987:01x2,02x4,03x2;988:01x2,02x4,03x2;989:01x2,02x4,03x2;990:01x2,02x4,03x2;991:01x2,02x4,03x2;992:01x2,02x4,03x2;993:01x2,02x4,03x2;994:01x2,02x2,03x2;995:01x2,02x2,03x2;996:01x2,02x2,03x2;997:01x2,02x2,03x2",
    "S_EM|098:01x1,02x1;289:01x1,02x1;343:01x1,02x1;365:01x1,02x1;367:01x1,02x1;370:01x1,02x1;395:01x1,02x1;432:01x1,02x1;635:01x1,02x1;660:01x1,02x1;984:01x2,02x4;985:01x2,02x4;986:01x2,02x4;987:01x2,02x4;988:01x2,02x4;989:01x2,02x4;990:01x2,02x4;991:01x2,02x4;992:01x2,02x4;993:01x2,02x4;994:01x2,02x2;995:01x2,02x2;996:01x2,02x2;997:01x2,02x2",
    "S_HS|098:01x1,02x1,03x1;289:01x1,02x1,03x1;343:01x1,02x1,03x1;365:01x1,02x1,03x1;367:01x1,02x1,03x1;370:01x1,02x1,03x1;395:01x1,02x1,03x1;432:01x1,02x1,03x1;635:01x1;660:01x1,02x1,03x1;984:01x2,02x3,03x2;985:01x2,02x3,03x2;986:01x2,02x3,03x2;987:01x2,02x3,03x2;988:01x2,02x3,03x2;989:01x2,02x3,03x2;990:01x2,02x3,03x2;991:01x2,02x3,03x2;992:01x2,02x3,03=02;993:01x2,02x3,03x2;994:01x2,02x2,03x2;995:01x2,02x2,03x2;996:01x2,02x2,03x2;997:01x2,02x2,03x2",
    "S_KL|098:01x1,02x1;289:01x1,02x1,03x1;343:01x1,02x1,03x1;365:01x1,02x1,03x1;367:01x1,02x1,03x1;370:01x1,02x1,03x1;395:01x1,02x1,03x1;432:01x1,02x1;635:01x1,02x1;660:01x1,02x1,03x1;984:01x2,02x4,03x3;985:01x2,02x4,03=02+03;986:01x2,02x4,03x3;987:01x2,02x4,03x3;988:01x2,02x4,03x3;989:01x2,02x4,03x3;990:01x2,02x4,03x3;991:01x2,02x4,03x3;992:01x2,02x4,03x3;993:01x2,02x4,03x3;994:01x2,02x2,03x2;995:01x2,02x2,03x2;996:01x2,02x2,03x2;997:01x2,02x2,03x2",
    "S_KP|098:01x1;289:01x1,02x1;343:01x1;365:01x1,02x1;367:01x1,02x1;370:01x1,02x1;395:01x1,02x1;432:01x1,02x1;635:01x1;660:01x1,02x1;984:01x2,02x2;985:01x2;986:01x2;987:01x2,02x2;988:01x2,02x2;989:01x2,02x2;990:01x2,02=02;991:01x2,02x2;992:01x2,02x2;993:01x2,02x2;994:01x2,02x2;995:01x2,02x2;996:01x2,02x2;997:01x2",
    "S_MV|098:01x1,02x1,03x1;289:01x1,02x1,03x1;343:01x1,02x1,03x1;365:01x1,02x1,03x1;367:01x1,02x1,03x1;370:01x1,02x1,03x1;395:01x1,02x1,03x1;432:01x1,02x1,03x1;635:01x1,02x1;660:01x1,02x1,03x1;984:01x2,02x3,03x2;985:01x2,02x3,03x2;986:01x2,02x3,03x2;987:01x2,02x3,03x2;988:01x2,02x3,03x2;989:01x2,02x3,03x2;990:01x2,02x3,03x2;991:01x2,02x3,03x2;992:01x2,02x3,03x2;993:01x2,02x3,03x2;994:01x2,02x2,03x2;995:01x2,02x2,03x2;996:01x2,02x2,03x2;997:01x2,02x2,03x2",
    "S_NG|098:01x1,03x1;289:01x1;343:01x1,03x1;365:01x1,03x1;367:01x1,03x1;370:01x1,03x1;395:01x1,03x1;432:01x1,03x1;635:01x1;660:01x1,03x1;985:01x2,02=03,03x2;989:01x2,02=02+03,03x2;990:01x2,02=03,03=02;991:01x2,02=02+03;992:01x2,02=02+03;993:01x2,02=01+03;994:01x2;995:01x2,03=02;996:01x2;997:01x2,03=02;984:02x3,03x2;986:02x3,03x2;987:02x3,03=02;988:02x3,03=02",
    "S_OR|098:01x1,02x1,03x1;289:01x1,02x1,03x1;343:01x1,02x1,03x1;365:01x1,02x1,03x1;367:01x1,02x1,03x1;370:01x1,02x1,03x1;395:01x1,02x1,03x1;432:01x1,02x1,03x1;635:01x1,02x1,03x1;660:01x1,02x1,03x1;984:01x2,02x4,03x2;985:01x2,02x4,03x2;986:01x2,02x4,03x2;987:01x2,02x4,03x2;988:01x2,02x4,03x2;989:01x2,02x4,03x2;990:01x2,02x4,03x2;991:01x2,02x4,03x2;992:01x2,02x4,03x2;993:01x2,02x4,03x2;994:01x2,02x2,03x2;995:01x2,02x2,03x2;996:01x2,02x2,03x2;997:01x2,02x2,03x2",
    "S_SD|098:01x1,02x1,03x1;289:01x1,02x1,03x1;343:01x1,02x1,03x1;365:01x1,02x1,03x1;367:01x1,02x1,03x1;370:01x1,02x1,03x1;395:01x1,02x1,03x1;432:01x1,02x1,03x1;635:01x1,02x1,03x1;660:01x1,03x1;984:01x2,02x3,03x2;985:01x2,02x3,03x2;987:01x2,02x3,03x2;988:01x2,02x3,03x2;989:01x2,02x3,03x2;990:01x2,02x3,03x2;991:01x2,02x3,03x2;992:01x2,02x3,03x2;993:01x2,02x3,03x2;994:01x2,02x2,03x2;995:01x2,02x2,03x2;996:01x2,02x2,03x2;997:01x2,02x2,03x2;986:02x3,03x2",
    "S_SG|098:01x1,02x1,03x1;289:01x1,02x1,03x1;343:01x1,02x1,03x1;365:01x1,02x1,03x1;367:01x1,02x1,03x1;370:01x1,02x1,03x1;395:01x1,02x1,03x1;432:01x1,02x1,03x1;635:01x1,02x1,03x1;660:01x1,02x1,03x1;984:01x2,02x3,03x2;985:01x2,02x3,03x2;987:01x2,02x3,03x2;988:01x2,02x3,03x2;989:01x2,02x3,03x2;990:01x2,02x3,03x2;991:01x2,02x3,03x2;992:01x2,02x3,03x2;993:01x2,02x3,03x2;994:01x2,02x2,03x2;995:01x2,02x2,03x2;996:01x2,02x2,03x2;997:01x2,02x2,03x2;986:02x3,03x2",
    "S_SH|098:01x1,02x1,03x1;289:01x1,02x1,03x1;343:01x1,02x1,03x1;365:01x1,02x1,03x1;367:01x1,02x1,03x1;370:01x1,02x1,03x1;395:01x1,02x1,03x1;432:01x1,02x1,03x1;635:01x1,02x1,03x1;660:01x1,03x1;984:01x2,02x3,03x2;985:01x2,02x3,03x2;987:01x2,02x3,03x2;988:01x2,02x3,03x2;989:01x2,02x3,03x2;990:01x2,02x3,03x2;991:01x2,02x3,03x2;992:01x2,02x3,03x2;993:01x2,02x3,03x2;994:01x2,02x2,03x2;995:01x2,02x2,03x2;996:01x2,02x2,03x2;997:01x2,02x2,03x2;986:02x3,03x2",
    "S_ST|098:01x1;289:01x1,02x1,03x1;343:01x1,02x1,03x1;365:01x1,02x1,03x1;367:01x1,02x1,03x1;370:01x1,02x1,03x1;395:01x1,02x1,03x1;432:01x1,02x1;635:01x1,02x1,03x1;660:01x1,02x1,03x1;984:01x2,02x3,03x2;985:01x2,02x3,03x2;987:01x2,02x3,03x2;988:01x2,02x3,03x2;989:01x2,02x3,03x2;990:01x2,02=02+03,03x2;991:01x2,02x3,03x2;992:01x2,02x3,03x2;993:01x2,02x3,03x2;994:01x2,02x2,03x2;995:01x2,02x2,03x2;996:01x2,02x2,03x2;997:01x2,02x2,03x2;986:02x3,03x2",
    "S_SY|098:01x2;289:01x2;343:01x2;365:01x2;367:01x2;370:01x2;395:01x2;432:01x2;635:01x2;660:01x2;984:01x4;985:01x4;986:01x4;987:01x4;988:01x4;989:01x4;990:01x4;991:01x4;992:01x4;993:01x4;994:01x4;995:01x4;996:01x4;997:01x4",
    "S_TC|098:01x1,02x1,03x1;289:01x1,02x1,03x1;343:01x1,02x1,03x1;365:01x1,02x1,03x1;367:01x1,02x1,03x1;370:01x1,02x1,03x1;395:01x1,02x1,03x1;432:01x1,02x1,03x1;635:01x1,02x1,03x1;660:01x1,02x1,03x1;984:01x2,02x3,03x2;985:01x2,02x3,03x2;986:01x2,02x3,03x2;987:01x2,02x3,03x2;988:01x2,02x3,03x2;989:01x2,02x3,03x2;990:01x2,02x3,03=02;991:01x2,02x3,03x2;992:01x2,02x3,03=02;993:01x2,02x3,03x2;994:01x2,02x2,03x2;995:01x2,02x2,03x2;996:01x2,02x2,03x2;997:01x2,02x2,03x2",
    "S_TK|098:01x1,02x1,03x1;289:01x1,02x1,03x1;343:01x1,02x1,03x1;365:01x1,02x1,03x1;367:01x1,02x1,03x1;370:01x1,02x1,03x1;395:01x1,02x1,03x1;432:01x1,02x1,03x1;635:01x1,02x1,03x1;660:01x1,02x1,03x1;984:01x2,02x3,03x2;985:01x2,02x3,03x2;986:01x2,02x3,03x2;987:01x2,02x3,03x2;988:01x2,02x3,03x2;989:01x2,02x3,03x2;990:01x2,02x3,03x2;991:01x2,02x3,03x2;992:01x2,02x3,03x2;993:01x2,02x3,03x2;994:01x2,02x2,03x2;995:01x2,02x2,03x2;996:01x2,02x2,03x2;997:01x2,02x2,03x2",
    "S_WR|098:01x1;289:01x1;343:01x1,03x1;365:01x1;367:01x1;370:01x1,03x1;395:01x1,03x1;432:01x1;635:01x1,03x1;660:01x1,03x1;984:01x2,03x2;985:01x2,02x2,03x2;986:01x2,03x2;987:01x2,03x2;988:01x2,03x2;989:01x2,03x2;990:01x2,03x2;991:01x2,03x2;992:01x2,03x2;993:01x2,02x1,03=02;994:01x2,03x2;995:01x2,03x2;996:01x2,03x2;997:01x2,03x2",
};

struct SVoiceFile {
    std::string name;   // the file name inside its folder
    std::string line;   // the name up to the variant number
    int32_t patternCount;
};

// "n" or "n=a+b+...": the variant numbers of one entry.
std::vector<int32_t> Variants(const char* text)
{
    std::vector<int32_t> out;
    const char* cut = std::strchr(text, '=');
    const char* times = std::strchr(text, 'x');
    if (cut != nullptr) {
        for (const char* p = cut + 1; *p != '\0';) {
            out.push_back(std::atoi(p));
            p = std::strchr(p, '+');
            p = p != nullptr ? p + 1 : "";
        }
    } else if (times != nullptr) {
        for (int32_t v = 1; v <= std::atoi(times + 1); ++v) {
            out.push_back(v);
        }
    }
    return out;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    out.push_back(text.substr(start));
    return out;
}

std::string Two(int32_t n)
{
    char text[8];
    std::snprintf(text, sizeof(text), "%02d", n);
    return text;
}

void AddBattle(const char* entry, std::vector<SVoiceFile>* files)
{
    const std::vector<std::string> parts = Split(entry, '|');
    for (const std::string& item : Split(parts[1], ',')) {
        const std::string code = item.substr(0, item.find('x'));
        for (int32_t v : Variants(item.c_str())) {
            const std::string line = parts[0] + "_" + code + "_";
            // Every battle and duel line counts as one pattern, also where it has several files.
            files->push_back({line + Two(v) + ".g1l", line + Two(v), 1});
        }
    }
}

void AddStrategy(const char* entry, std::vector<SVoiceFile>* files)
{
    const std::vector<std::string> parts = Split(entry, '|');
    for (const std::string& codeEntry : Split(parts[1], ';')) {
        const size_t colon = codeEntry.find(':');
        const std::string code = codeEntry.substr(0, colon);
        for (const std::string& form : Split(codeEntry.substr(colon + 1), ',')) {
            const std::vector<int32_t> variants = Variants(form.c_str());
            const std::string line = parts[0] + "_" + form.substr(0, 2) + "_" + code + "_";
            for (int32_t v : variants) {
                files->push_back({line + Two(v) + ".g1l", line, static_cast<int32_t>(variants.size())});
            }
        }
    }
}

struct SVoiceTable {
    std::vector<std::string> paths;
    std::vector<SVoiceData> rows;
};

void AppendBlock(const char* folder, std::vector<SVoiceFile> files, SVoiceTable* table)
{
    std::sort(files.begin(), files.end(), [](const SVoiceFile& a, const SVoiceFile& b) { return a.name < b.name; });
    for (const SVoiceFile& file : files) {
        table->paths.push_back(std::string(folder) + file.name);
        table->rows.push_back({static_cast<int32_t>(kBankSeCount + table->rows.size()), 1, nullptr,
                               static_cast<uint8_t>(file.patternCount)});
    }
}

SVoiceTable MakeVoiceTable()
{
    SVoiceTable table;
    std::vector<SVoiceFile> events;
    for (const SEventGroup& group : kEventGroups) {
        for (int32_t line = 0; line < group.lines; ++line) {
            events.push_back({"EV" + Two(group.event) + "_" + Two(group.group) + "_" + Two(line) + ".g1l", "", 1});
        }
    }
    AppendBlock("SND\\VOICE\\Strategy\\", std::move(events), &table);
    std::vector<SVoiceFile> battle;
    for (const char* entry : kBattleFiles) {
        AddBattle(entry, &battle);
    }
    AppendBlock("SND\\VOICE\\Battle\\", std::move(battle), &table);
    std::vector<SVoiceFile> strategy;
    for (const char* entry : kStrategyFiles) {
        AddStrategy(entry, &strategy);
    }
    AppendBlock("SND\\VOICE\\Strategy\\", std::move(strategy), &table);
    // The paths are in place for good: point the rows at them.
    for (size_t row = 0; row < table.rows.size(); ++row) {
        table.rows[row].path = table.paths[row].c_str();
    }
    return table;
}

}  // namespace

const SVoiceData* VoiceDataTable()
{
    static const SVoiceTable s_table = MakeVoiceTable();
    return s_table.rows.size() == static_cast<size_t>(kVoiceCount) ? s_table.rows.data() : nullptr;
}

int32_t sndmgrGetVoicePatternNum(eSE_ID id)
{
    const int32_t n = static_cast<int32_t>(id);
    const SVoiceData* table = VoiceDataTable();
    if (table == nullptr || n < kBankSeCount || n >= kSeIdCount) {
        return 1;
    }
    return table[n - kBankSeCount].patternCount;
}
