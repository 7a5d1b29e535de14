#!/usr/bin/env python3
"""Checks the French typography of every text the program shows.

Scans the string literals of the program's sources (tests and benchmarks
aside), the help pages, the slide-show sources and the catalogues and
question files the atelier compiled into the data root. A space before
; : ! ? or inside « » must be a non-breaking one (U+00A0, or the narrow
U+202F), and three dots are written as the ellipsis character.

Prints each offending text with its place and exits with 1 when there is
one. Literals that are not prose (a format of the time, a pattern...) are
listed in not_prose.txt beside this script.
"""

import argparse
import html.parser
import pathlib
import re
import sys

NBSP = "\u00a0"
NNBSP = "\u202f"
# A breaking white space: a typed space, a tab or a line break.
BREAKING = r"[ \t\r\n]"
RULES = [
    (re.compile(BREAKING + r"[;:!?]"), "espace ordinaire avant ; : ! ?"),
    (re.compile(BREAKING + r"»"), "espace ordinaire avant »"),
    (re.compile(r"«" + BREAKING), "espace ordinaire après «"),
    (re.compile(r"«(?![" + NBSP + NNBSP + r"])"), "« sans espace insécable"),
    (re.compile(r"(?<![" + NBSP + NNBSP + r"])»"), "» sans espace insécable"),
    (re.compile(r"\.\.\."), "trois points au lieu de …"),
]

SOURCE_SUFFIXES = {".h", ".cpp"}
SKIPPED_DIRS = {"build", ".git", "tests", "testing", "bench", "docs"}


def problems(text):
    return [message for pattern, message in RULES if pattern.search(text)]


# --- C++ string literals ----------------------------------------------------

ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\", '"': '"', "'": "'", "0": "\0", "a": "\a",
           "b": "\b", "f": "\f", "v": "\v", "?": "?"}


def unescape(body):
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        n = body[i + 1]
        if n in "uU":
            width = 4 if n == "u" else 8
            out.append(chr(int(body[i + 2:i + 2 + width], 16)))
            i += 2 + width
        elif n == "x":
            m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
            out.append(chr(int(m.group(0), 16)))
            i += 2 + len(m.group(0))
        elif n in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            out.append(chr(int(m.group(0), 8)))
            i += 1 + len(m.group(0))
        else:
            out.append(ESCAPES.get(n, n))
            i += 2
    return "".join(out)


CHAR_LITERAL = re.compile(r"'(?:[^'\\\n]|\\.){1,8}'")


def literals(source):
    """Yields (line, text) for each string literal; adjacent literals are one."""
    i = 0
    n = len(source)
    line = 1
    pending = None  # (line, parts) of literals still being joined
    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            i += 1
            continue
        if c in " \t\r":
            i += 1
            continue
        if source.startswith("//", i):
            i = source.find("\n", i)
            i = n if i < 0 else i
            continue
        if source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += source.count("\n", i, end)
            i = end
            continue
        if c == "#" and re.match(r"#\s*include", source[i:i + 20]):
            i = source.find("\n", i)
            i = n if i < 0 else i
            continue
        m = re.compile(r'(?:u8|u|U|L)?R"([^()\\ ]{0,16})\(').match(source, i)
        if m and (i == 0 or not (source[i - 1].isalnum() or source[i - 1] == "_")):
            end = source.index(")" + m.group(1) + '"', m.end())
            text = source[m.end():end]
            start = line
            line += source.count("\n", i, end)
            i = end + len(m.group(1)) + 2
            pending = (pending[0], pending[1] + [text]) if pending else (start, [text])
            continue
        m = re.compile(r'(?:u8|u|U|L)?"').match(source, i)
        if m and (i == 0 or not (source[i - 1].isalnum() or source[i - 1] == "_")):
            j = m.end()
            while j < n and source[j] not in '"\n':
                j += 2 if source[j] == "\\" else 1
            text = unescape(source[m.end():j])
            pending = (pending[0], pending[1] + [text]) if pending else (line, [text])
            i = j + 1
            continue
        m = CHAR_LITERAL.match(source, i) if c == "'" else None
        i = m.end() if m else i + 1
        if pending:
            yield pending[0], "".join(pending[1])
            pending = None
    if pending:
        yield pending[0], "".join(pending[1])


def source_files(root):
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root)
        if path.suffix in SOURCE_SUFFIXES and not (set(relative.parts[:-1]) & SKIPPED_DIRS) \
                and not relative.parts[0].startswith("build"):
            yield path


# --- Data files -------------------------------------------------------------

class HelpText(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.chunks = []  # (line, text)
        self.skipping = 0

    def handle_starttag(self, tag, attrs):
        if tag in ("style", "script"):
            self.skipping += 1

    def handle_endtag(self, tag):
        if tag in ("style", "script"):
            self.skipping -= 1

    def handle_data(self, data):
        if not self.skipping:
            self.chunks.append((self.getpos()[0], data))


def help_texts(path):
    parser = HelpText()
    parser.feed(path.read_text(encoding="utf-8"))
    # Text split by tags reads as one: "<b>Plan</b> :" is still a space before ":".
    joined = ""
    starts = []
    for line, data in parser.chunks:
        starts.append((len(joined), line))
        joined += data
    for m in re.finditer(r"[^\n]*(?:\n|$)", joined):
        text = m.group(0)
        if text.strip():
            line = max((l for offset, l in starts if offset <= m.start()), default=1)
            yield line, text.rstrip("\n")
    # Across line breaks too, as the page shows them.
    for pattern, message in RULES[:3]:
        for m in pattern.finditer(joined):
            if "\n" in m.group(0):
                line = max((l for offset, l in starts if offset <= m.start()), default=1)
                yield line, joined[max(0, m.start() - 30):m.end() + 10]


def slide_texts(path):
    for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if text.strip() and not text.startswith("#"):
            yield number, text


def compiled_texts(path):
    for number, text in enumerate(path.read_bytes().decode("cp1252").splitlines(), 1):
        if text.strip():
            yield number, text


# --- Main -------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, type=pathlib.Path, help="the project's sources")
    parser.add_argument("--data", type=pathlib.Path, help="the compiled data root (share/odra-famille)")
    args = parser.parse_args()

    allowed = set()
    allow_file = pathlib.Path(__file__).with_name("not_prose.txt")
    for entry in allow_file.read_text(encoding="utf-8").splitlines():
        if entry and not entry.startswith("#"):
            allowed.add(unescape(entry))

    checked = 0
    faults = []

    def check(place, text):
        nonlocal checked
        checked += 1
        found = problems(text)
        if found and text not in allowed:
            faults.append(f"{place}: {', '.join(found)}: {text!r}")

    for path in source_files(args.source):
        for line, text in literals(path.read_text(encoding="utf-8")):
            check(f"{path.relative_to(args.source)}:{line}", text)
    for path in sorted((args.source / "data" / "aides").glob("*.hlp")):
        for line, text in help_texts(path):
            check(f"{path.relative_to(args.source)}:{line}", text)
    for path in sorted((args.source / "data" / "diapo").glob("*.txt")):
        for line, text in slide_texts(path):
            check(f"{path.relative_to(args.source)}:{line}", text)
    if args.data:
        compiled = (sorted(args.data.glob("*/couv/serie_*/refer_*.txt")) + sorted(args.data.glob("*/serie_t/*.Que"))
                    + sorted(args.data.glob("*/serie_b/*.Que")))
        if not compiled:
            faults.append(f"{args.data}: aucun catalogue ni fichier de questions compilé")
        for path in compiled:
            for line, text in compiled_texts(path):
                check(f"{path.relative_to(args.data)}:{line}", text)

    for fault in faults:
        print(fault)
    print(f"{checked} textes vérifiés, {len(faults)} fautes de typographie.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
