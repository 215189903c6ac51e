#!/usr/bin/env python3
"""The message numbers the game's code asks for, found by a scan of src/, and their check against the
message content (the *_messages.txt files beside this script).

  message_uses.py table [--src DIR]        print the table of uses: number, source files, names
  message_uses.py check [--src DIR] [--content DIR] [--table FILE] [--no-placeholders]
                                           fail (status 1) when a used number has no text in the
                                           content, or when the table file is not the scan's table
                                           (QUOR_UPDATE_GOLDEN=1 rewrites it); the "MSG " placeholder
                                           texts left are counted, and with --no-placeholders fail
  message_uses.py missing [--src DIR] [--content DIR]
                                           a "message N: MSG N" line, after a comment saying where it
                                           is used, for every used number the content lacks
  message_uses.py placeholders [--content DIR]
                                           the placeholder texts left, by file, as number ranges

Message numbers are decimal literals from 5000 to 34999 in the game's sources (comments and strings
left out). A literal counts where its statement names a message (a name or call with Msg, Message,
Guide, Narration, Help, Speech... in it), in the files below that are tables of messages, and in the
ranges below that the code computes (a base plus an index). Screen parts, times, sizes and limits
share the numbers: the folders of the engine and the platform are not scanned, and statements that
name a part, a view, a priority or a time are left out. A new use the rules miss goes into
MESSAGE_FILES or RANGES; a number they take wrongly into NOT_MESSAGES.
"""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

FIRST, LAST = 5000, 34999

# Folders whose numbers are never messages: the engine, the platform, the data layer, the AI.
SKIPPED_DIRS = ('platform/', 'core/', 'sound/', 'for_cafe/', 'gfx/', 'online/net/', 'online/nex/', 'battle/field/',
                'battle/ai/', 'strategy/ai/')

# A statement naming a message.
MESSAGE_WORDS = re.compile(
    r'(Msg|MSG|Message|message|\bmsg|Mes[A-Z_]|Guide|guide|Narration|narration|Help|Talk|Serif|serif|Speech|'
    r'speech|Explanation|Question|Caption|Notice|Balloon|Words|Refus|refus|Ask[A-Z]|Tutorial|Text\b|Topic|Speak)')
# A table whose declaration names messages: its rows' numbers are messages (the rows themselves hold
# only numbers and regions).
MESSAGE_TABLE = re.compile(r'Message')
# A statement naming a screen part, a view, a priority or a time: its numbers are not messages.
NOT_MESSAGE_WORDS = re.compile(
    r'(kPart|Part\b|Parts\b|Parts?\[|ESurfaceParts|Priority|ViewId|Id\b|IdOffset|Ms\b|Ns\b|Frames\b|'
    r'static_assert|TRawRecord)')

# Files that are tables of messages: every number in them is one, but for parts, views and times.
MESSAGE_FILES = {
    'battle/scene/btl_scene_key_guide.cpp',
    'battle/scene/btl_scene_tutorial.cpp',
    'battle/scene/btl_tutorial.cpp',
    'battle/scene/combo_sprite_manager.cpp',
    'modes/promotion/batteki_expedition.cpp',
    'modes/promotion/batteki_select_house.cpp',
    'modes/promotion/batteki_select_person.cpp',
    'rules/quorfunc_kaisou.cpp',
    'startup/config/startup_configuration_view.cpp',
    'startup/startup_campaign_menu.h',
    'startup/startup_menu.h',
    'strategy/commands/middle_map_dialog_hisaku.cpp',
    'strategy/commands/strategy_kensaku_cmd_ctrl_effect.cpp',
    'strategy/commands/strategy_kensaku_cmd_ctrl_is_do.cpp',
    'strategy/diplomacy/gaikou_rules_enable.cpp',
    'strategy/screen/middle_map_input.cpp',
    'strategy/screen/tac_haizoku_win.cpp',
    'strategy/screen/tac_main_base_ui.cpp',
    'strategy/turn/foreigner_visit_deal.cpp',
    'strategy/turn/seichou_speaking.cpp',
    'strategy/turn/turn_disaster_damage.cpp',
    'strategy/turn/turn_bonus_combo.cpp',
    'text/help_data_table.cpp',
    'ui/widgets/list_box.cpp',
}

# Numbers of a file that the rules above take for messages but are not: (file, number).
NOT_MESSAGES = {
    ('battle/presentation/btl_direction_result.cpp', 5700),  # times
    ('battle/presentation/btl_direction_result.cpp', 5900),
    ('events/event_valuate_data.cpp', 5000),  # a stipend's limit
    ('events/event_message_expansion.cpp', 25000),  # the base of the event texts' message numbers
    ('modes/campaign/campaign_data.h', 7480),  # a record's offset
    ('strategy/screen/tac_main_base_ui.cpp', 10000),  # a trace's digits
    ('strategy/turn/jogen_strength.cpp', 5000),  # a strength
    ('strategy/turn/turn_bonus_combo.cpp', 32767),  # a month count's limit
    # The bases of the biographies' numbers (their messages are in RANGES).
    ('gamedata/biography_source.h', 15000),
    ('gamedata/biography_source.h', 19469),
    ('gamedata/biography_source.h', 19520),
    ('gamedata/biography_source.h', 19691),
    ('gamedata/biography_source.h', 19876),
    ('gamedata/biography_source.h', 19935),
}

# Messages the code computes from a base: (numbers, file, what).
RANGES = [
    (list(range(5090, 5090 + 16)) + [5090 + 17, 5090 + 24, 5090 + 25], 'events/kaisou_window.cpp',
     'kNarrationBase + the entry kind\'s category'),
    (range(5318, 5318 + 4), 'startup/startup_velmo_dialog.cpp', 'kFirstTitleMessage + the cell'),
    (range(5397, 5397 + 10), 'battle/scene/btl_settlement.cpp', 'kMessageClassKilled + 2 (class - 2) + captured'),
    (range(6287, 6287 + 5), 'battle/scene/combo_sprite_manager.cpp', 'kMessengerText + the kind'),
    (range(6326, 6326 + 6), 'battle/ui/unit_locate/unit_locate_scene_screen.cpp', 'kFirstFortKindMessage + the kind'),
    ([6502], 'battle/scene/combo_sprite_manager.cpp', 'kSpecialText + 1'),
    ([10326, 10332] + list(range(10338, 10338 + 6 * 8, 6)) + list(range(10383, 10383 + 5)),
     'strategy/commands/strategy_kensaku_cmd_ctrl_is_do.cpp', 'uiHisakuOfferMsg()'),
    (list(range(10561, 10571)), 'strategy/screen/tac_haizoku_win.cpp', 'nSkillMessage()'),
    (list(range(11228, 11228 + 15)) + list(range(11243, 11243 + 6)), 'modes/promotion/batteki_expedition.cpp',
     'uiEventMessage()'),
    (range(30038, 30038 + 3), 'modes/campaign/campaign_ikusei_lists.cpp', 'kMsgExplainFirst + the line'),
    (range(5366, 5366 + 10), 'strategy/commands/strategy_hisaku_select.cpp', 'uiConfirmMessage()'),
    # Rows of tables whose declarations do not say they hold messages.
    (range(5326, 5326 + 8), 'startup/startup_collabo.cpp', 'kPages: the introduction and character texts'),
    ([6714, 6715, 6743, 6744, 6746, 6747, 6748], 'online/scenes/online_tutorial.cpp', 'kLines'),
]


COMMENT_OR_STRING = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def strip_code(text):
    """The text with comments and the insides of string and character literals blanked (lines kept)."""
    def blank(m):
        t = m.group(0)
        if t[0] in '"\'':
            return t[0] + re.sub(r'[^\n]', ' ', t[1:-1]) + t[-1]
        return re.sub(r'[^\n]', ' ', t)
    return COMMENT_OR_STRING.sub(blank, text)


LITERAL = re.compile(r'(?<![\w.])([1-9]\d{3,4})[uU]?(?![\w.])')
DECLARED = re.compile(r'\b(k[A-Z]\w*|[mg]_\w+|[a-z]\w*Msg\w*|[a-z]\w*Message\w*)\s*(?:\[[^\]]*\])*\s*(?:=|\{)')
FUNCTION = re.compile(r'\b([A-Za-z_]\w*)\s*\(')
NOT_FUNCTIONS = {'if', 'for', 'while', 'switch', 'return', 'static_cast', 'sizeof', 'CMsgArgs', 'uint32_t', 'int32_t'}


def statement_at(code, start, end):
    """The statement around code[start:end], from the previous ';', or '{' or '}' at a line's end, to
    the next ';'; its part before the use; and the declaration a table's row stands in, if any."""
    begin = max(code.rfind(';', 0, start), code.rfind('{\n', 0, start), code.rfind('}\n', 0, start))
    stop = code.find(';', end)
    # A table's rows: the statement opens with the declaration before its brace.
    opening = ''
    if begin >= 0 and code[begin] == '{':
        opening = code[max(code.rfind(';', 0, begin), code.rfind('}', 0, begin)) + 1:begin + 1]
    return (' '.join(code[begin + 1:stop if stop >= 0 else len(code)].split()),
            ' '.join(code[begin + 1:start].split()), ' '.join(opening.split()))


def line_at(code, start):
    return code[code.rfind('\n', 0, start) + 1:code.find('\n', start)]


FUNCTION_HEAD = re.compile(r'\b([A-Za-z_][\w:~]*)\s*\([^;{}]*\)\s*(?:const\s*)?(?:override\s*)?\{')


def name_of(statement, before, opening, heads, start):
    """What names the use: the constant or member declared by the statement or by the table it is a row
    of (opening), else the last call opened before it in the statement (before: the statement up to the
    use), else the function it stands in (heads: (position, name) of the file's function heads)."""
    m = DECLARED.search(statement) or DECLARED.search(opening)
    if m:
        return m.group(1)
    names = [f for f in FUNCTION.findall(before) if f not in NOT_FUNCTIONS]
    if names:
        return names[-1] + '()'
    heads_before = [name for at, name in heads if at < start and name not in ('if', 'for', 'while', 'switch')]
    return heads_before[-1] + '()' if heads_before else ''


def scan(src):
    """{number: [(file, name)]} of every message use in src."""
    uses = {}

    def add(number, where, what):
        entry = uses.setdefault(number, [])
        if (where, what) not in entry:
            entry.append((where, what))

    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).replace(os.sep, '/')
            if rel.startswith(SKIPPED_DIRS):
                continue
            with open(path, encoding='latin-1') as f:
                code = strip_code(f.read())
            table = rel in MESSAGE_FILES
            heads = None
            for m in LITERAL.finditer(code):
                number = int(m.group(1))
                if not FIRST <= number <= LAST or (rel, number) in NOT_MESSAGES:
                    continue
                # A table's rows share one statement: its lines say what each number is.
                statement, before, opening = statement_at(code, m.start(), m.end())
                if NOT_MESSAGE_WORDS.search(line_at(code, m.start()) if table else statement):
                    continue
                if heads is None:
                    heads = [(h.start(), h.group(1)) for h in FUNCTION_HEAD.finditer(code)]
                # A number a function that names a message returns ("uiOpeningKeyGuide").
                returned = statement.startswith('return ') and bool(MESSAGE_WORDS.search(
                    next((name for at, name in reversed(heads)
                          if at < m.start() and name not in ('if', 'for', 'while', 'switch')), '')))
                if table or returned or MESSAGE_WORDS.search(statement) or MESSAGE_TABLE.search(opening):
                    add(number, rel, name_of(statement, before, opening, heads, m.start()))
    for numbers, where, what in RANGES:
        for number in numbers:
            add(number, where, what)
    return uses


def table_text(uses):
    lines = ['# The message numbers the game\'s code asks for: number, then the source files (under src/) and',
             '# the names that use it, which say what the message is for. Written by message_uses.py',
             '# (QUOR_UPDATE_GOLDEN=1 on the message_uses test rewrites it); the texts are in the',
             '# *_messages.txt files of this folder.']
    for number in sorted(uses):
        lines.append(f'{number}\t{where_text(uses[number])}')
    return '\n'.join(lines) + '\n'


MESSAGE_LINE = re.compile(r'^message\s+(\d+)\s*(?::\s?(.*))?$')
CASE_LINE = re.compile(r'^(?:when [^:]*|else|select [^:]*|case|default):\s?(.*)$')


def content_lines(content):
    """(file, line number, line) of every line of the message sources in content, file by file; None
    for the line number where a file begins."""
    for name in sorted(os.listdir(content)):
        if not name.endswith('_messages.txt'):
            continue
        yield name, None, ''
        with open(os.path.join(content, name), encoding='utf-8') as f:
            for k, line in enumerate(f, 1):
                yield name, k, line.rstrip('\n')


def content_texts(content):
    """{number: [texts]} of every message of the sources in content, with (file, line) of each."""
    texts = {}
    places = {}
    current = None
    for name, k, line in content_lines(content):
        if k is None:
            current = None
            continue
        m = MESSAGE_LINE.match(line)
        if m:
            current = int(m.group(1))
            texts.setdefault(current, [])
            places[current] = (name, k)
            if m.group(2) is not None:
                texts[current].append(m.group(2))
            continue
        m = CASE_LINE.match(line.strip())
        if m and current is not None:
            texts[current].append(m.group(1))
    return texts, places


def is_placeholder(text):
    return text.startswith('MSG ')


def ranges_text(numbers):
    """The numbers, sorted, as ranges: "5001-5005, 5008"."""
    parts = []
    for n in numbers:
        if parts and parts[-1][1] == n - 1:
            parts[-1][1] = n
        else:
            parts.append([n, n])
    return ', '.join(str(a) if a == b else f'{a}-{b}' for a, b in parts)


def where_text(entries):
    return '; '.join(f'{f} {w}'.rstrip() for f, w in entries)


def check(uses, content, table_path, no_placeholders):
    """The faults of the content against the uses: numbers without a text, placeholders when they are
    refused, and a table file that is not the uses' table (QUOR_UPDATE_GOLDEN=1 rewrites it)."""
    texts, places = content_texts(content)
    faults = [f'message {n} has no text (used in {where_text(uses[n])})' for n in sorted(uses) if n not in texts]
    if no_placeholders:
        faults += [f'{places[n][0]}:{places[n][1]}: message {n} is a placeholder'
                   for n in sorted(texts) if any(is_placeholder(t) for t in texts[n])]
    return faults + check_table(table_path, table_text(uses), 'the table of the sources\' message uses')


def check_table(table_path, table, what):
    """A fault when the file at table_path does not hold table (what names it), none when it does or
    when QUOR_UPDATE_GOLDEN=1 has rewritten it."""
    try:
        with open(table_path, encoding='utf-8') as f:
            current = f.read()
    except OSError:
        current = None
    if current == table:
        return []
    if os.environ.get('QUOR_UPDATE_GOLDEN') == '1':
        with open(table_path, 'w', encoding='utf-8') as f:
            f.write(table)
        return []
    return [f'{table_path} is not {what} (QUOR_UPDATE_GOLDEN=1 rewrites it)']


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('mode', choices=['table', 'check', 'missing', 'placeholders'])
    parser.add_argument('--src', default=os.path.join(ROOT, 'src'))
    parser.add_argument('--content', default=HERE)
    parser.add_argument('--table', default=os.path.join(HERE, 'message_uses.tsv'))
    parser.add_argument('--no-placeholders', action='store_true')
    args = parser.parse_args()
    texts, places = content_texts(args.content)
    placeholders = sorted(n for n in texts if any(is_placeholder(t) for t in texts[n]))
    if args.mode == 'placeholders':
        by_file = {}
        for n in placeholders:
            by_file.setdefault(places[n][0], []).append(n)
        for name in sorted(by_file):
            print(f'{name}: {len(by_file[name])}: {ranges_text(by_file[name])}')
        return 0
    uses = scan(args.src)
    if args.mode == 'table':
        sys.stdout.write(table_text(uses))
        return 0
    if args.mode == 'missing':
        for number in sorted(uses):
            if number not in texts:
                print(f'# {where_text(uses[number])}\nmessage {number}: MSG {number}')
        return 0
    faults = check(uses, args.content, args.table, args.no_placeholders)
    for fault in faults:
        print(fault)
    print(f'{len(uses)} message numbers used, {len(placeholders)} placeholder texts left')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
