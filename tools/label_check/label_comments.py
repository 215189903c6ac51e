#!/usr/bin/env python3
"""The Japanese labels written in the sources as Shift-JIS hex escapes against the comments beside them:
a line holding one such string (adjacent pieces joined, as the compiler joins them) and a line comment
with Japanese words must carry the same words in both, so that a wrong byte pair, which the compiler
takes as any other character, shows as a label that differs from what its comment says it is.

Usage: label_comments.py [source folder ...]   (default: src beside this tool's folder)
Prints each disagreeing line and exits 1 when there is one."""
import os
import re
import sys

# A string literal, and a run of literals with nothing but blanks between them (one string to the compiler).
_LITERAL = r'"(?:[^"\\\n]|\\.)*"'
_RUN = re.compile(_LITERAL + r'(?:[ \t]*' + _LITERAL + r')*')
_PIECE = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
_HIGH_ESCAPE = re.compile(r'\\x[89a-fA-F][0-9a-fA-F]')
_SIMPLE_ESCAPES = {'n': 10, 't': 9, 'r': 13, '0': 0, '\\': 92, '"': 34, "'": 39, 'a': 7, 'b': 8, 'f': 12, 'v': 11,
                   '?': 63}
# Japanese words: kana, kanji, full-width forms and the ideographic space.
_WORD = re.compile('[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]+')


def decode_piece(body):
    """The bytes of one literal's body (between its quotes)."""
    out = bytearray()
    i = 0
    while i < len(body):
        c = body[i]
        if c != '\\':
            out.extend(c.encode('utf-8'))
            i += 1
            continue
        d = body[i + 1]
        if d == 'x':
            digits = re.match(r'[0-9a-fA-F]+', body[i + 2:]).group(0)
            out.append(int(digits, 16) & 0xFF)
            i += 2 + len(digits)
        elif d in '01234567':
            digits = re.match(r'[0-7]{1,3}', body[i + 1:]).group(0)
            out.append(int(digits, 8) & 0xFF)
            i += 1 + len(digits)
        else:
            out.append(_SIMPLE_ESCAPES.get(d, ord(d)))
            i += 2
    return bytes(out)


def split_comment(line):
    """The code and the line comment of a line, the comment marks inside strings left alone."""
    i = 0
    while i < len(line):
        c = line[i]
        if c in '"\'':
            j = i + 1
            while j < len(line) and line[j] != c:
                j += 2 if line[j] == '\\' else 1
            i = j + 1
        elif line.startswith('//', i):
            return line[:i], line[i + 2:]
        else:
            i += 1
    return line, ''


def check_line(line):
    """None when the line agrees (or holds nothing to compare); else (label text, comment)."""
    code, comment = split_comment(line)
    words = _WORD.findall(comment)
    if not words:
        return None
    runs = [m.group(0) for m in _RUN.finditer(code) if _HIGH_ESCAPE.search(m.group(0))]
    if len(runs) != 1:
        return None
    raw = b''.join(decode_piece(p) for p in _PIECE.findall(runs[0]))
    text = raw.decode('cp932', errors='replace')
    if ''.join(_WORD.findall(text)) == ''.join(words):
        return None
    return text, comment.strip()


def scan(folders):
    """Each disagreeing line as (path, line number, label text, comment)."""
    found = []
    for folder in folders:
        for top, dirs, files in os.walk(folder):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(('.cpp', '.h')):
                    continue
                path = os.path.join(top, name)
                with open(path, encoding='utf-8', errors='replace') as source:
                    for number, line in enumerate(source, 1):
                        if '\\x' in line and '//' in line:
                            bad = check_line(line)
                            if bad is not None:
                                found.append((path, number) + bad)
    return found


def main(argv):
    folders = argv[1:] or [os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), 'src')]
    found = scan(folders)
    for path, number, text, comment in found:
        print(f'{path}:{number}: the label reads "{text}" but its comment says "{comment}"')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
