#!/usr/bin/python3
"""Checks the spelling and grammar of the bundled French prose.

Reads the sources under data/ the atelier compiles: the texts and their
questions (textes/**/*.texte), the books' titles and first sentences
(livres/**/*.livre) and the Series A word lists (listes/*/serie_a.txt). The
markup of those formats is taken off first, so that only what the reader
sees is checked. Spelling goes through hunspell's French dictionary,
grammar through grammalecte. Words hunspell does not know but we accept
(proper nouns, our pen names...) are listed in accepted_words.txt beside
this script.

Prints each finding as file:line and exits with 1 when there is one.
"""

import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent

# Grammalecte's options turned off, each with its reason.
DISABLED_OPTIONS = {
    # The program shows the straight apostrophe we type, everywhere alike.
    "apos": False,
}
# Rules of grammalecte turned off (by the start of their name), each with its reason.
DISABLED_RULES = {
    # Wants "XIXᵉ siècle"; the superscript e is outside Windows-1252, the
    # code page of every data file, so "XIXe" is the right spelling here.
    "g2__typo_ordinaux_chiffres_romains_exposants",
}
# The word lists of a Series E hole (the pattern after "/" is not a word).
HOLE_WORD_LISTS = ("propositions", "synonymes", "possibles", "autre genre", "autre nombre",
                   "apostrophe", "mode ou temps")
# Options turned off for fragments (word lists, key words, title choices):
# they are not sentences, so a lower-case start is right.
FRAGMENT_OPTIONS = {"maj": False}


class Unit:
    """A piece of prose as the reader sees it, over one or more source lines."""

    def __init__(self, path, fragment=False):
        self.path = path
        self.fragment = fragment
        self.pieces = []  # (line, text)

    def add(self, line, text):
        text = text.strip()
        if text:
            self.pieces.append((line, text))

    def text(self):
        return " ".join(text for _, text in self.pieces)

    def line_at(self, offset):
        position = 0
        for line, text in self.pieces:
            if offset < position + len(text) + 1:
                return line
            position += len(text) + 1
        return self.pieces[-1][0]


# --- Markup ------------------------------------------------------------------

def strip_marks(text):
    """Bold, italic, underline and answer marks of the atelier formats."""
    text = re.sub(r"\[\d+:\s*", "", text)
    return text.replace("]", "").replace("~", "").replace("*", "").replace("_", "").strip()


def key_value(line):
    if ":" not in line:
        return None, line
    key, value = line.split(":", 1)
    return re.sub(r"\s+", " ", key.strip().lower()), value.strip()


def choices(path, number, value, units):
    for choice in value.split("/"):
        unit = Unit(path, fragment=True)
        unit.add(number, strip_marks(choice))
        units.append(unit)


def text_units(path):
    """The prose of a .texte source (Series T of both libraries, Series D)."""
    units = []
    part = None
    unit = None

    def close():
        nonlocal unit
        if unit and unit.pieces:
            units.append(unit)
        unit = None

    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if line.startswith("#"):
            continue
        # "@page" and "@titre <a title>" stand in a text; any other "@" line opens a part.
        inline = line == "@page" or re.match(r"@titre\s+\S", line)
        if line.startswith("@") and not inline:
            close()
            part = re.sub(r"\s+\d+$", "", line[1:].strip().lower())
            continue
        if part is None:
            continue  # the header
        if part in ("mise en page",):
            continue
        if part == "trou":
            # A hole's helps are sentences; its word lists are words.
            key, value = key_value(line)
            if key in ("présence", "nature", "genre et nombre"):
                unit = Unit(path)
                unit.add(number, value)
                close()
            elif key in HOLE_WORD_LISTS:
                for word in value.split(","):
                    unit = Unit(path, fragment=True)
                    unit.add(number, word.split("/")[0])
                    close()
            continue
        if part in ("supports", "titres", "mots-clés", "mots-cles", "résumés") and line.startswith("-"):
            close()
            unit = Unit(path, fragment=part != "résumés")
            unit.add(number, strip_marks(line[1:]))
            continue
        if not line:
            close()
            continue
        if part in ("texte", "titre", "partie"):
            if line == "@page":
                continue
            if line.startswith("@titre"):
                close()
                unit = Unit(path)
                unit.add(number, strip_marks(line[len("@titre"):]))
                close()
                continue
            key, value = key_value(line)
            if part != "texte" and key in ("titres", "mots-clés", "mots-cles", "mots clés"):
                close()
                choices(path, number, value, units)
                continue
            if unit is None:
                unit = Unit(path)
                line = re.sub(r"^(>|=\s)", "", line)
            unit.add(number, strip_marks(line))
            continue
        if part == "image":
            key, value = key_value(line)
            if key == "légende":
                unit = Unit(path)
                unit.add(number, strip_marks(value))
                close()
            elif key in ("titres", "mots-clés", "mots-cles", "mots clés"):
                choices(path, number, value, units)
            continue
        if part in ("vérification", "verification"):
            unit = Unit(path)
            unit.add(number, key_value(line)[1])
            close()
            continue
        if part in ("mots-clés", "mots-cles", "mots clés"):
            unit = Unit(path, fragment=True)
            unit.add(number, strip_marks(line.lstrip("- ")))
            close()
            continue
        if part == "question" and line.lower().startswith("indice"):
            close()
            unit = Unit(path)
            unit.add(number, key_value(line)[1])
            close()
            continue
        if part == "document" and not line.startswith("-") and unit is None:
            continue  # "genre : presse"
        if line.startswith("-"):
            close()
            unit = Unit(path)
            line = line[1:].strip()
            if part == "document":
                line = key_value(line)[1]
        elif unit is None:
            unit = Unit(path)
        unit.add(number, strip_marks(line))
    close()
    return units


def book_units(path):
    units = []
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        key, value = key_value(raw.strip())
        if key in ("titre", "première phrase", "premiere phrase"):
            unit = Unit(path, fragment=key == "titre")
            unit.add(number, value.replace("\\r\\n", " "))
            units.append(unit)
    return units


def word_list_units(path):
    units = []
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if line and not line.startswith("#") and not line.startswith("["):
            unit = Unit(path, fragment=True)
            unit.add(number, line)
            units.append(unit)
    return units


def signal_list_units(path):
    """A Series C list: one word or group a line after its role letter."""
    units = []
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if line and not line.startswith("#") and not line.startswith("["):
            unit = Unit(path, fragment=True)
            unit.add(number, line[2:])
            units.append(unit)
    return units


def sources(data, only):
    files = sorted(data.glob("textes/**/*.texte")) + sorted(data.glob("livres/**/*.livre")) + \
        sorted(data.glob("listes/*/serie_a.txt")) + sorted(data.glob("listes/*/serie_c/*.liste"))
    if only:
        files = [f for f in files if any(str(f.relative_to(data)).startswith(o) for o in only)]
    for path in files:
        if path.suffix == ".texte":
            yield from text_units(path)
        elif path.suffix == ".livre":
            yield from book_units(path)
        elif path.suffix == ".liste":
            yield from signal_list_units(path)
        else:
            yield from word_list_units(path)


# --- Checks ------------------------------------------------------------------

def accepted_words():
    words = []
    for line in (HERE / "accepted_words.txt").read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if line and not line.startswith("#"):
            words.append(line)
    return words


def spelling(units, accepted):
    """(unit, offset, message) for each word hunspell's French does not know."""
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".dic", delete=False) as personal:
        # A proper noun takes the elisions of "Paris" ("d'ODRA", "l'Ariane").
        personal.write("".join(word + ("/Paris" if word[:1].isupper() else "") + "\n" for word in accepted))
    lines = []
    for unit in units:
        for line, text in unit.pieces:
            lines.append((unit, line, text))
    # "^" keeps a line from being read as a command of the pipe mode.
    request = "".join("^" + text.replace("’", "'") + "\n" for _, _, text in lines)
    result = subprocess.run(["hunspell", "-a", "-i", "utf-8", "-d", "fr_FR", "-p", personal.name],
                            input=request, capture_output=True, text=True, check=True)
    pathlib.Path(personal.name).unlink()
    answers = result.stdout.split("\n")[1:]
    findings = []
    index = 0
    for answer in answers:
        if answer == "":
            index += 1
            continue
        if answer[0] in "&#" and index < len(lines):
            unit, line, _ = lines[index]
            parts = answer.split(":", 1)
            word = parts[0].split()[1]
            hint = f" (peut-être\u00a0: {parts[1].strip()})" if len(parts) > 1 and parts[1].strip() else ""
            findings.append((unit.path, line, f"orthographe\u00a0: «\u00a0{word}\u00a0» inconnu{hint}"))
    return findings


def typography(text):
    """The spaces the atelier sets itself, so the checker does not ask for them."""
    text = text.replace("...", "…")
    text = re.sub(r"([—–])[ \t]+", "\\1\u00a0", text)  # a dialogue dash holds to its word
    text = re.sub(r"[ \t\u00a0\u202f]+([;:!?»])", "\u00a0\\1", text)
    text = re.sub(r"«[ \t\u00a0\u202f]*", "«\u00a0", text)
    return text


def accepted_alarms():
    """Grammalecte's alarms we have read and found wrong: (rule, words of the sentence)."""
    alarms = []
    for line in (HERE / "accepted_alarms.txt").read_text(encoding="utf-8").splitlines():
        if line.strip() and not line.startswith("#"):
            rule, words = line.split("|", 1)
            alarms.append((rule.strip(), words.strip()))
    return alarms


def grammar(units):
    import grammalecte  # Debian's python3-grammalecte, under the system's Python
    checker = grammalecte.GrammarChecker("fr")
    engine = checker.getGCEngine()
    engine.setOptions(DISABLED_OPTIONS)
    alarms = accepted_alarms()
    findings = []
    for unit in units:
        options = dict(engine.getOptions())
        options.update(DISABLED_OPTIONS)
        if unit.fragment:
            options.update(FRAGMENT_OPTIONS)
        joined = unit.text()
        if unit.fragment and " " not in joined.strip():
            continue  # a word alone (a verb form of a list, a key word): spelling is all there is to check
        text = typography(joined)
        # typography() keeps every offset but those it changes before the error.
        errors, _ = checker.getParagraphErrors(text, dOptions=options)
        for error in errors:
            if error["sRuleId"].startswith(tuple(DISABLED_RULES)):
                continue
            start = error["nStart"]
            around = text[max(0, start - 60):error["nEnd"] + 60].replace("\u00a0", " ")
            if any(error["sRuleId"].startswith(rule) and words in around for rule, words in alarms):
                continue
            excerpt = text[max(0, start - 20):error["nEnd"] + 20].replace("\u00a0", " ")
            findings.append((unit.path, unit.line_at(min(start, len(joined) - 1)),
                             f"grammaire\u00a0: {error['sMessage']} «\u00a0…{excerpt}…\u00a0» [{error['sRuleId']}]"))
    return findings


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", type=pathlib.Path, default=HERE.parent.parent / "data",
                        help="the data sources (data/ of the project)")
    parser.add_argument("only", nargs="*", help="only the files whose path under data/ starts so "
                                               "(for example listes/ or textes/adulte/serie_d/)")
    args = parser.parse_args()
    units = list(sources(args.data, args.only))
    findings = spelling(units, accepted_words()) + grammar(units)
    root = args.data.parent
    for path, line, message in sorted(findings, key=lambda f: (str(f[0]), f[1])):
        print(f"{path.relative_to(root)}:{line}: {message}")
    print(f"{len(units)} passages vérifiés, {len(findings)} remarque(s).")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
