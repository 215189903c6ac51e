// The voice choice tables, made once from the voice file list: each cell is the line the naming rules
// give for its voice type and base, with the exceptions the recorded files call for.
#include "sound/sound_voice_tables.h"

#include "rules/person_util.h"
#include "sound/res/sndres.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

namespace {

// Puts together or picks voice file names, turns each into a voice id and keeps the ids in one
// constant set of tables. The first VoiceChoiceTables() call runs four Make functions, one per
// table; they look names up through nVoiceIdByName and NameIndex, an index itself built once from
// the voice file list. A name without an entry gives -1, so a mistyped name shows as a cell of -1,
// not as a build error. Types 0-23 speak with their own code, while 24-44 often borrow the code of
// the type eVoice2Talk gives. Codes are text, since "098" must keep its zero and "63" stays two
// digits long.
constexpr const char* kCode[kVoiceTypeCount] = {
    "984", "985", "986", "987", "988", "989", "990", "991", "992", "993", "994", "995", "996", "997", "635",
    "098", "432", "343", "365", "370", "367", "289", "660", "395", "439", "515", "245", "602", "136", "293",
    "63",  "225", "85",  "118", "557", "60",  "124", "18",  "403", "493", "144", "471", "290", "558", "988",
};

// The strategy lines in column order, with the forms each has.
struct SLine {
    // Goes into the file name right after "S_".
    const char* code;
    // Forms count from 1 up to this number, and each takes one column of the strategy row.
    int32_t forms;
};
// The order fixes the column numbers, and the forms add up to 44, the width of a strategy row. OR
// takes columns 0-2, ST 3-5 and WR 6-8; EM has only two forms (33-34), so DT starts at 35. Adding
// or moving an entry shifts every later column, and kSenryakuExceptions names columns by number.
constexpr SLine kSenryakuLines[] = {
    {"OR", 3}, {"ST", 3}, {"WR", 3}, {"MV", 3}, {"HS", 3}, {"TC", 3}, {"NG", 3}, {"TK", 3},
    {"SG", 3}, {"SH", 3}, {"SD", 3}, {"EM", 2}, {"DT", 3}, {"KL", 3}, {"KP", 2}, {"SY", 1},
};

// A strategy cell that names another line, form or variant than the rule's.
struct SException {
    // The row also picks the voice code of the name, so an exception stays with its own type's
    // files.
    int32_t row;
    int32_t column;
    // Often the column's own line with another form or variant, but not necessarily: rows 18, 20,
    // 21 and 23 put DT into column 40, where the rule gives KL.
    const char* line;
    int32_t form;
    int32_t variant;
};
// Example: {0, 7, "WR", 1, 1} is row 0, code 984. By the rule column 7 is the second WR form,
// S_WR_02_984_01; the exception stores S_WR_01_984_01 instead.
constexpr SException kSenryakuExceptions[] = {
    {0, 7, "WR", 1, 1},   {0, 18, "NG", 2, 1},
    {1, 19, "NG", 1, 1},  {1, 40, "KL", 3, 2},  {1, 42, "KP", 1, 1},
    {2, 3, "ST", 2, 1},   {2, 7, "WR", 1, 1},   {2, 18, "NG", 2, 1},  {2, 24, "SG", 2, 1},  {2, 27, "SH", 2, 1},
    {2, 30, "SD", 2, 1},  {2, 36, "DT", 1, 1},  {2, 42, "KP", 1, 1},
    {3, 7, "WR", 1, 1},   {3, 18, "NG", 2, 1},  {3, 20, "NG", 3, 2},
    {4, 7, "WR", 1, 1},   {4, 18, "NG", 2, 1},  {4, 20, "NG", 3, 2},
    {5, 7, "WR", 1, 1},   {5, 19, "NG", 2, 2},
    {6, 4, "ST", 2, 2},   {6, 7, "WR", 1, 1},   {6, 17, "TC", 3, 2},  {6, 19, "NG", 1, 1},  {6, 20, "NG", 3, 2},
    {6, 42, "KP", 2, 2},
    {7, 7, "WR", 1, 1},   {7, 19, "NG", 2, 2},  {7, 20, "NG", 1, 1},
    {8, 7, "WR", 1, 1},   {8, 14, "HS", 3, 2},  {8, 17, "TC", 3, 2},  {8, 19, "NG", 2, 2},  {8, 20, "NG", 1, 1},
    {9, 7, "WR", 1, 1},   {9, 8, "WR", 3, 2},   {9, 20, "NG", 1, 1},
    {10, 7, "WR", 1, 1},  {10, 19, "NG", 1, 1}, {10, 20, "NG", 1, 1},
    {11, 7, "WR", 1, 1},  {11, 19, "NG", 1, 1}, {11, 20, "NG", 1, 1},
    {12, 7, "WR", 1, 1},  {12, 19, "NG", 1, 1}, {12, 20, "NG", 1, 1},
    {13, 7, "WR", 1, 1},  {13, 19, "NG", 1, 1}, {13, 20, "NG", 1, 1}, {13, 42, "KP", 1, 1},
    {14, 7, "WR", 1, 1},  {14, 11, "MV", 1, 1}, {14, 13, "HS", 1, 1}, {14, 14, "HS", 1, 1}, {14, 19, "NG", 1, 1},
    {14, 20, "NG", 1, 1}, {14, 37, "DT", 1, 1}, {14, 40, "KL", 2, 1}, {14, 42, "KP", 1, 1},
    {15, 4, "ST", 1, 1},  {15, 5, "ST", 1, 1},  {15, 7, "WR", 1, 1},  {15, 8, "WR", 1, 1},  {15, 19, "NG", 1, 1},
    {15, 37, "DT", 1, 1}, {15, 40, "KL", 2, 1}, {15, 42, "KP", 1, 1},
    {16, 5, "ST", 1, 1},  {16, 7, "WR", 1, 1},  {16, 8, "WR", 1, 1},  {16, 19, "NG", 1, 1}, {16, 37, "DT", 1, 1},
    {16, 40, "KL", 2, 1},
    {17, 7, "WR", 1, 1},  {17, 19, "NG", 1, 1}, {17, 37, "DT", 1, 1}, {17, 42, "KP", 1, 1},
    {18, 7, "WR", 1, 1},  {18, 8, "WR", 1, 1},  {18, 19, "NG", 1, 1}, {18, 40, "DT", 3, 1},
    {19, 7, "WR", 1, 1},  {19, 19, "NG", 1, 1},
    {20, 7, "WR", 1, 1},  {20, 8, "WR", 1, 1},  {20, 19, "NG", 1, 1}, {20, 40, "DT", 3, 1},
    {21, 7, "WR", 1, 1},  {21, 8, "WR", 1, 1},  {21, 19, "NG", 1, 1}, {21, 20, "NG", 1, 1}, {21, 36, "DT", 1, 1},
    {21, 39, "DT", 1, 1}, {21, 40, "DT", 1, 1},
    {22, 7, "WR", 1, 1},  {22, 19, "NG", 1, 1}, {22, 28, "SH", 1, 1}, {22, 31, "SD", 1, 1}, {22, 36, "DT", 1, 1},
    {22, 37, "DT", 1, 1},
    {23, 1, "OR", 1, 1},  {23, 7, "WR", 1, 1},  {23, 19, "NG", 1, 1}, {23, 40, "DT", 3, 1},
};

// Battle column 10: one chosen line per voice type.
constexpr const char* kSentouChosen[kVoiceTypeCount] = {
    "S_TK_01_984_01", "S_SG_02_985_03", "S_TK_01_986_02", "S_SG_02_987_03", "B_NIGE_988_01",  "S_TK_01_989_02",
    "S_TK_02_990_03", "S_TK_01_991_02", "S_TK_01_992_02", "S_TK_01_993_02", "S_TK_02_994_02", "B_NIGE_995_02",
    "B_NIGE_996_02",  "S_TK_01_997_01", "S_TK_01_635_01", "S_TK_02_098_01", "B_NIGE_432_01",  "B_NIGE_343_01",
    "B_NIGE_365_01",  "S_TK_01_370_01", "B_NIGE_367_01",  "S_TK_01_289_01", "B_NIGE_660_01",  "B_NIGE_395_01",
    "S_SG_02_985_03", "S_TK_01_984_01", "S_TK_01_991_02", "S_TK_02_990_03", "S_TK_02_990_03", "S_TK_01_992_02",
    "S_TK_01_991_02", "S_TK_01_993_02", "S_SY_01_987_04", "S_TK_01_986_02", "S_TK_01_993_02", "S_TK_01_992_02",
    "S_SY_01_987_04", "S_SY_01_987_04", "S_TK_01_993_02", "S_SY_01_987_04", "S_SG_02_985_03", "S_SG_02_987_03",
    "S_SG_02_985_03", "S_SG_02_985_03", "B_NIGE_988_01",
};

// Battle column 11: the variant of the talk code's B_SP line.
constexpr int32_t kSentouSpVariant[kVoiceTypeCount] = {
    1, 1, 6, 1, 1, 6, 5, 4, 1, 5, 1, 4, 1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
    1, 1, 1, 1, 1, 1, 1, 4, 5, 1, 6, 9, 5, 1, 6, 5, 6, 1, 1, 1, 1, 1,
};

// The tactic candidates of the generic voices: B_SP variants of the type's own code, per tactic type
// (0 ends a list; tactic type 9 depends on the type).
constexpr int32_t kGenericTactics[kTacticsTypeCount - 1][kTacticsCandidateCount] = {
    {1, 2, 4, 9, 0}, {1, 2, 4, 9, 0}, {2, 3, 6, 7, 8}, {5, 10, 0, 0, 0}, {5, 10, 0, 0, 0},
    {5, 7, 10, 0, 0}, {5, 7, 10, 0, 0}, {2, 3, 4, 7, 0}, {5, 10, 0, 0, 0},
};

// The one candidate of voice types 14-44 per tactic type: a variant of the B_SP line of the own code
// (types 14-23) or, for types 24-44, "tNN" of the talk code, "o01" the own code's first, or a full name.
constexpr const char* kOwnTactics[kVoiceTypeCount - 14][kTacticsTypeCount] = {
    {"01", "04", "03", "05", "05", "05", "04", "05", "05", "02"},
    {"04", "01", "03", "05", "05", "05", "05", "04", "05", "03"},
    {"04", "02", "03", "05", "05", "05", "04", "01", "05", "03"},
    {"03", "03", "02", "01", "05", "01", "01", "05", "05", "03"},
    {"04", "04", "04", "05", "05", "05", "01", "02", "01", "03"},
    {"01", "04", "03", "05", "05", "05", "02", "02", "05", "03"},
    {"02", "02", "04", "05", "05", "05", "01", "05", "05", "03"},
    {"02", "02", "03", "04", "04", "B_OP_289_01", "B_OP_289_01", "05", "05", "03"},
    {"01", "01", "03", "05", "05", "03", "04", "01", "05", "B_WIN_660_02"},
    {"01", "02", "03", "05", "05", "05", "04", "05", "05", "03"},
    {"t04", "o01", "t02", "t10", "t10", "t10", "t05", "t10", "t07", "t08"},
    {"t04", "o01", "t02", "t05", "t05", "t05", "t10", "t05", "t10", "t08"},
    {"t09", "t09", "t03", "t05", "t05", "o01", "t05", "t05", "t07", "t09"},
    {"t04", "t04", "t07", "t10", "t10", "o01", "t07", "t05", "o01", "t08"},
    {"t04", "o01", "t02", "t10", "t10", "t07", "t07", "t05", "t07", "t08"},
    {"t02", "t02", "o01", "t10", "t10", "t06", "t06", "t04", "t04", "t08"},
    {"t09", "t09", "o01", "t10", "t10", "t02", "t02", "t02", "t07", "t08"},
    {"t09", "t09", "o01", "t10", "t10", "t05", "t09", "t05", "t07", "t08"},
    {"t09", "o01", "t02", "t05", "t05", "t07", "t06", "t05", "t03", "t08"},
    {"t04", "o01", "t03", "t05", "t05", "t05", "t10", "t05", "t03", "t08"},
    {"t09", "t09", "t03", "o01", "o01", "t09", "t09", "t04", "t07", "t08"},
    {"t07", "t07", "t02", "o01", "o01", "t09", "t09", "t04", "t04", "t08"},
    {"B_OP_124_01", "o01", "t02", "t10", "t10", "t07", "t06", "t05", "t03", "t08"},
    {"t09", "t09", "o01", "t05", "t05", "t05", "t05", "t05", "t03", "t08"},
    {"o01", "o01", "o01", "t05", "t05", "t05", "t05", "t05", "o01", "B_OP_403_01"},
    {"t04", "t04", "o01", "t10", "t10", "t10", "t10", "t10", "t03", "B_OP_493_01"},
    {"t09", "o01", "t07", "t05", "t05", "t05", "t06", "t05", "t05", "t08"},
    {"o01", "o01", "B_OP_471_01", "t05", "t05", "t07", "t06", "t05", "t03", "t08"},
    {"t09", "t09", "t03", "t05", "t05", "t05", "o01", "t05", "t05", "t08"},
    {"t04", "o01", "t02", "t05", "t05", "t05", "t06", "t05", "t05", "t08"},
    {"t09", "B_SP_134_01", "t03", "t10", "t10", "t10", "t04", "t05", "t07", "t08"},
};

// Pads to at least two digits, as the file names need: 3 gives "03", 10 gives "10".
std::string Two(int32_t n)
{
    char text[8];
    std::snprintf(text, sizeof(text), "%02d", n);
    return text;
}

// Maps a bare file name to its voice id, so that the many lookups of the table build don't each
// walk the whole list.
const std::unordered_map<std::string, int32_t>& NameIndex()
{
    // Built on the first call and kept for the rest of the run. The voice file list has to be
    // there by then: if it is null at that moment, the index stays empty and every lookup gives
    // -1.
    static const std::unordered_map<std::string, int32_t> s_index = [] {
        std::unordered_map<std::string, int32_t> index;
        if (const SVoiceData* table = VoiceDataTable()) {
            for (int32_t row = 0; row < kVoiceCount; ++row) {
                std::string name = table[row].path;
                // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole name
                // is kept. A name without a dot also stays whole in the next step.
                name = name.substr(name.rfind('\\') + 1);
                name = name.substr(0, name.rfind('.'));
                // The id comes from the entry and not from the row number. When two entries share
                // a bare name in different folders, emplace keeps the first.
                index.emplace(name, table[row].id);
            }
        }
        return index;
    }();
    return s_index;
}

int32_t nId(const std::string& name) { return nVoiceIdByName(name.c_str()); }

// Example: ("KL", 3, "985", 2) gives "S_KL_03_985_02".
std::string StrategyName(const char* line, int32_t form, const char* code, int32_t variant)
{
    return std::string("S_") + line + "_" + Two(form) + "_" + code + "_" + Two(variant);
}

// Fills the table by the naming rule first, then overwrites the exceptions; the other way round
// the rule would wipe them out. Rows stop at 23, the last type that speaks with its own code.
void MakeSenryaku(SVoiceChoiceTables& t)
{
    for (int32_t row = 0; row < kSenryakuRowCount; ++row) {
        // Runs on across the lines within a row, so it reaches 44 only because the form counts add
        // up to exactly that.
        int32_t column = 0;
        for (const SLine& line : kSenryakuLines) {
            for (int32_t form = 1; form <= line.forms; ++form, ++column) {
                t.SenryakuVoiceTable[row][column] = nId(StrategyName(line.code, form, kCode[row], 1));
            }
        }
    }
    for (const SException& e : kSenryakuExceptions) {
        t.SenryakuVoiceTable[e.row][e.column] = nId(StrategyName(e.line, e.form, kCode[e.row], e.variant));
    }
}

// Fills twelve columns per voice type: 0-8 from the pattern in kColumns, 9 by a choice on the
// type, 10 from a list of full names and 11 from a list of variants.
void MakeSentou(SVoiceChoiceTables& t)
{
    constexpr struct {
        const char* family;
        // True takes the type's own code, false its talk code. The two differ only for types
        // 24-44, because strTalkVoiceCode returns the own code below 24.
        bool own;
        int32_t variant;
    } kColumns[9] = {{"B_OP", true, 1},   {"B_OK", false, 1},   {"B_OK", false, 2},   {"B_KAI", false, 1}, {"B_BAKU", false, 1},
                     {"B_DETH", true, 1}, {"B_NIGE", false, 1}, {"B_SAI", false, 1}, {"B_WIN", true, 1}};
    for (int32_t type = 0; type < kVoiceTypeCount; ++type) {
        int32_t* row = t.SentouVoiceTable[type];
        for (int32_t c = 0; c < 9; ++c) {
            const char* code = kColumns[c].own ? kCode[type] : strTalkVoiceCode(type);
            // Example: type 24 has the own code 439, so its column 0 is B_OP_439_01, while column
            // 1 is B_OK with the talk code and variant 01.
            row[c] = nId(std::string(kColumns[c].family) + "_" + code + "_" + Two(kColumns[c].variant));
        }
        // For types 1 and 14-16 this gives the same line as column 40 of their strategy row, where
        // kSenryakuExceptions makes the same choice. A change to one of them probably concerns the
        // other too.
        switch (type) {
        case 1: case 24: case 40: case 42: case 43:
            row[9] = nId("S_KL_03_985_02");
            break;
        case 14: case 15: case 16:
            // Here the form is 2 and not 3: type 14 gets S_KL_02_635_01.
            row[9] = nId(StrategyName("KL", 2, kCode[type], 1));
            break;
        default:
            row[9] = nId(StrategyName("KL", 3, strTalkVoiceCode(type), 1));
            break;
        }
        row[10] = nId(kSentouChosen[type]);
        // Example: type 2 has variant 6, which gives B_SP_986_06.
        row[11] = nId(std::string("B_SP_") + strTalkVoiceCode(type) + "_" + Two(kSentouSpVariant[type]));
    }
}

// Fills all twelve columns with numbered DUEL lines, then replaces column 10 for some types.
void MakeIkkiuchi(SVoiceChoiceTables& t)
{
    for (int32_t type = 0; type < kVoiceTypeCount; ++type) {
        // Type 21 takes 991, the code of type 7, in place of its own 289. The test for 21 has to
        // come first, or the test for types below 24 would catch it.
        const char* code = type == 21 ? "991" : (type < 24 ? kCode[type] : strTalkVoiceCode(type));
        for (int32_t c = 0; c < kIkkiuchiBaseCount; ++c) {
            // Columns count from 0 and file variants from 1: column 0 of type 0 is DUEL_984_01,
            // column 11 is DUEL_984_12.
            t.IkkiuchiVoiceTable[type][c] = nId(std::string("DUEL_") + code + "_" + Two(c + 1));
        }
        // Has to follow the loop, which writes DUEL variant 11 into this column for every type.
        // The listed types get the first B_SP line of their own code instead; type 24 gets
        // B_SP_439_01.
        switch (type) {
        case 24: case 25: case 28: case 33: case 36: case 38: case 40: case 42: case 43:
            t.IkkiuchiVoiceTable[type][10] = nId(std::string("B_SP_") + kCode[type] + "_01");
            break;
        default:
            break;
        }
    }
}

// Types 0-13 can have several candidates per tactic, types 14-44 have exactly one, taken from
// kOwnTactics.
void MakeTactics(SVoiceChoiceTables& t)
{
    for (int32_t tactic = 0; tactic < kTacticsTypeCount; ++tactic) {
        for (int32_t type = 0; type < kVoiceTypeCount; ++type) {
            int32_t* list = t.TacticsVoiceTable[tactic][type];
            for (int32_t i = 0; i < kTacticsCandidateCount; ++i) {
                // The table arrives zeroed, but unused places must read as -1, so each list is
                // filled before its candidates go in.
                list[i] = -1;
            }
            const std::string own = std::string("B_SP_") + kCode[type] + "_";
            if (type < 14) {
                // kGenericTactics has rows for tactics 0-8 only, so tactic 9 must leave here
                // before that table is indexed. Type 10 gets variant 09, types 12 and 13 get 03,
                // the others 08.
                if (tactic == 9) {
                    list[0] = nId(own + (type == 10 ? "09" : (type >= 12 ? "03" : "08")));
                    continue;
                }
                // The count is tested before the value, because the list of tactic 2 uses all five
                // places and has no closing 0.
                for (int32_t i = 0; i < kTacticsCandidateCount && kGenericTactics[tactic][i] != 0; ++i) {
                    list[i] = nId(own + Two(kGenericTactics[tactic][i]));
                }
                continue;
            }
            const std::string cell = kOwnTactics[type - 14][tactic];
            // The length tells the kinds of cell apart: "04" and "t04" have at most three
            // characters, so anything longer is a full file name. This must be tested first, as
            // full names occur among types on both sides of 24.
            if (cell.size() > 3) {
                list[0] = nId(cell);
            } else if (type < 24) {
                // Example: type 14, tactic 1 holds "04", which gives B_SP_635_04.
                list[0] = nId(own + cell);
            } else if (cell[0] == 'o') {
                list[0] = nId(own + "01");
            } else {
                // Drops the leading "t" and keeps the two digits: "t04" becomes variant 04 of the
                // talk code.
                list[0] = nId(std::string("B_SP_") + strTalkVoiceCode(type) + "_" + cell.substr(1));
            }
        }
    }
}

}  // namespace

int32_t nVoiceIdByName(const char* name)
{
    // Must come before the lookup, which makes a std::string of the name; doing that with a null
    // pointer is undefined.
    if (name == nullptr) {
        return -1;
    }
    const auto& index = NameIndex();
    const auto found = index.find(name);
    return found != index.end() ? found->second : -1;
}

const char* strVoiceCode(int32_t type)
{
    return type >= 0 && type < kVoiceTypeCount ? kCode[type] : "";
}

// Types 0-23 are their own talk type; from 24 on eVoice2Talk picks the type whose code is used.
// The returned text is a constant and needs no freeing.
const char* strTalkVoiceCode(int32_t type)
{
    if (type < 0 || type >= kVoiceTypeCount) {
        return "";
    }
    // The mapped type indexes kCode directly, so eVoice2Talk has to give a value within 0-44 for
    // types 24-44.
    return type < 24 ? kCode[type] : kCode[person_util::eVoice2Talk(static_cast<EVoiceType>(type))];
}

// Returns the same object on every call, valid until the program ends.
const SVoiceChoiceTables& VoiceChoiceTables()
{
    // The Make functions must not call VoiceChoiceTables() themselves, since entering this
    // initialisation again while it runs is undefined. Each fills a table of its own, so their
    // order doesn't matter.
    static const SVoiceChoiceTables s_tables = [] {
        SVoiceChoiceTables t{};
        MakeSenryaku(t);
        MakeSentou(t);
        MakeIkkiuchi(t);
        MakeTactics(t);
        return t;
    }();
    return s_tables;
}
