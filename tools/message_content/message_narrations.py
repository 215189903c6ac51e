#!/usr/bin/env python3
"""The message numbers the game shows in the one-line narration bar, found by a scan of src/ (the
callers of the bar and of the texts it shows), and their table message_narrations.tsv, which the
message layout test reads: the bar shows one line of 60 cells, so each of these texts keeps to it.

  message_narrations.py table [--src DIR]      print the table: number, then the calls that show it
  message_narrations.py check [--src DIR] [--table FILE]
                                               fail (status 1) when the table file is not the scan's
                                               (QUOR_UPDATE_GOLDEN=1 rewrites it) or a text the code
                                               writes for the bar leaves its line

A text reaches the bar through the bar's own setter (SetOneNarration), through a view's narration
handed up the view tree (DrawNarration), through a narration button's two texts (SetNarrationMsg,
SetDisableMsg: the narration while it can be pushed, the refusal otherwise, shown while it has the
focus), through a command controller's refusal and enabling line (SetDisableMsg, SetEnableMsg: the
sub-command window shows them on its buttons) and through a list's enabling line and its line for a
full choice (SetEnableMsg, SetSelMaxMsg: the list box shows them while no row narration stands). The
messages each call shows are found by the rules of the question scan (message_questions.py): the
constants its argument names, the locals it is made of, the numbers given to the function whose
parameter it is, the writers of a record's field it reads (a row's narration, a sub-command's
refusal, a list's stored refusal parameter), a record of a message a function answers. A number the
rules take wrongly goes into NOT_NARRATIONS.

Texts the bar shows that are no message: the code's own constants a call names (constant_texts, each
held to the bar's one line of 60 cells and its 127 bytes); the city map's buttons narrate the city's
name (a record field of 7 bytes); the bar's texts set aside and put back (a modal run, an event scene,
the functions window) are the bar's own, read from it.
"""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import message_questions  # noqa: E402
import message_uses  # noqa: E402

SHOW = re.compile(r'\b(SetOneNarration|DrawNarration|SetNarrationMsg|SetDisableMsg|SetEnableMsg|SetSelMaxMsg)\s*\(')
# The bar's and the narration buttons' own definitions.
BAR_FILES = {'text/one_narration_view_manager.h', 'text/one_narration_view_manager.cpp', 'ui/widgets/nar_button.h'}
# Numbers a call's function names besides what it shows: (file, number).
NOT_NARRATIONS = set()
# The parameters a shown text is handed in: a message's number or arguments, or the text itself.
TEXT_PARAMETERS = r'(?:uint32_t|int32_t|CMsgArgs\s*&|const\s+char\s*\*)'


def scan(src, uses=None):
    """{number: [call places]} of every message the narration bar shows."""
    return message_questions.scan_callers(src, SHOW, BAR_FILES, NOT_NARRATIONS, uses, TEXT_PARAMETERS)


# A constant text of a file (constexpr char kNoScenarioMessage[] = "...", constexpr const char*
# kPolicyNarrations[3] = {"...", ...}): its name and what stands after the equals sign.
TEXT_CONSTANT = re.compile(r'\b(?:constexpr|const)\s+(?:const\s+)?char\s*(?:\*\s*)?(?:const\s*)?(k\w+)\s*(?:\[[^\]]*\])?\s*=([^;]*);')
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# The bar's line: 60 cells of a half-width character (a two-byte character takes two), and the bytes
# its copy of a text holds.
BAR_CELLS = 60
BAR_BYTES = 127


def c_bytes(literal):
    """The bytes of a C string literal's inside (escapes decoded; the texts are Shift-JIS bytes)."""
    out = bytearray()
    i = 0
    while i < len(literal):
        c = literal[i]
        if c != '\\':
            out += c.encode('latin-1')
            i += 1
            continue
        hexa = re.match(r'x([0-9A-Fa-f]{1,2})', literal[i + 1:])
        if hexa:
            out.append(int(hexa.group(1), 16))
            i += 1 + len(hexa.group(0))
        else:
            out += {'n': b'\n', 't': b'\t', '0': b'\0'}.get(literal[i + 1], literal[i + 1].encode('latin-1'))
            i += 2
    return bytes(out)


def constant_texts(src):
    """{(text bytes): [places]} of the constant texts the bar's callers hand it by name (a refusal or a
    narration written in the code, not a message): each text of a constant of the call's file that
    the call's argument names."""
    texts = {}
    sources, _ = message_questions.read_sources(src, BAR_FILES)
    for rel in sorted(sources):
        with open(os.path.join(src, rel), encoding='latin-1') as f:
            raw = f.read()
        constants = {}
        for m in TEXT_CONSTANT.finditer(raw):
            # Adjacent literals make one text; a braced list holds one text per item.
            items = message_questions.top_level_items(m.group(2).strip()[1:-1]) if m.group(2).strip().startswith('{') \
                else [m.group(2)]
            constants[m.group(1)] = [b''.join(c_bytes(x) for x in STRING.findall(item)) for item in items]
        if not constants:
            continue
        code = sources[rel]
        heads = message_questions.function_heads(code)
        for m in SHOW.finditer(code):
            if message_questions.is_head(code, m.start()):
                continue
            before = [h for h in heads if h.start() < m.start()]
            place = f'{rel} {before[-1].group(1).split("::")[-1]}' if before else rel
            argument = message_questions.argument_names(code, before[-1].start() if before else 0, m.end())
            for name in sorted(argument & set(constants)):
                for text in constants[name]:
                    texts.setdefault(text, []).append(place)
    return texts


def text_faults(texts):
    """The constant texts that leave the bar's line: more cells than it has, more bytes than it keeps,
    or a line feed (the bar draws one line)."""
    faults = []
    for text, places in sorted(texts.items()):
        shown = text.decode('shift_jis', errors='replace')
        if len(text) > BAR_CELLS or b'\n' in text:
            faults.append(f'{"; ".join(sorted(set(places)))}: "{shown}" takes {len(text)} cells of {BAR_CELLS} in one line')
        if len(text) > BAR_BYTES:
            faults.append(f'{"; ".join(sorted(set(places)))}: "{shown}" is {len(text)} bytes, the bar keeps {BAR_BYTES}')
    return faults


def table_text(narrations):
    lines = ['# The messages the one-line narration bar shows: number, then the calls that show it (file under',
             '# src/ and the function holding the call). Written by message_narrations.py (QUOR_UPDATE_GOLDEN=1',
             '# on the message_narrations test rewrites it); the message layout test holds each text to the',
             '# bar\'s one line.']
    for number in sorted(narrations):
        lines.append(f'{number}\t{"; ".join(sorted(set(narrations[number])))}')
    return '\n'.join(lines) + '\n'


def check(narrations, table_path):
    """The faults of the table file against the scan (QUOR_UPDATE_GOLDEN=1 rewrites it)."""
    return message_uses.check_table(table_path, table_text(narrations), 'the table of the narration bar\'s texts')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('mode', choices=['table', 'check'])
    parser.add_argument('--src', default=os.path.join(message_uses.ROOT, 'src'))
    parser.add_argument('--table', default=os.path.join(HERE, 'message_narrations.tsv'))
    args = parser.parse_args()
    narrations = scan(args.src)
    if args.mode == 'table':
        sys.stdout.write(table_text(narrations))
        return 0
    faults = check(narrations, args.table) + text_faults(constant_texts(args.src))
    for fault in faults:
        print(fault)
    print(f'{len(narrations)} messages shown in the narration bar')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
