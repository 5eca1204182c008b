#!/usr/bin/env python3
"""Checks the catalogues in data/translations against the keys the game uses.

A key is used when the sources pass it as a literal to one of the text helpers below, assign it to a member that holds
a text, list it in a table under a comment that calls its texts translation keys, or name a value of an enumeration
that is shown by name; when a data table names or describes something with it; or when it is in the record of keys
that the tests looked up at run time (FOIL_KEY_RECORD, see Localization.h), kept in data/translations/keys-seen.txt.
Every catalogue must parse, hold every used key, and keep the placeholders XXX, YYY and ZZZ of each key it translates.
Prints one line a fault, naming the file, the language and the key; exits 1 when there is any.

    check.py ROOT [--record FILE [--save-record]] [--list]   (--list prints the used keys instead, one a line)

tools/translations/record-keys.sh runs the tests with a record and keeps its keys.
"""
import argparse
import glob
import json
import os
import re
import sys

# Calls whose string literals are translation keys.
KEY_CALLS = [
    r"kit::(?!AddScreen|Screen|ScreenCanvas|WorldCanvas|AddEntry|IconButton|Field\b|Slider\b)\w+",
    r"app::\w+", r"SetKey", r"Translate", r"WithNumber", r"ShowAlert", r"ButtonSpec", r"Setting", r"AddPage",
    r"Choice", r"Captioned", r"AmountRow", r"Fact", r"ValuePlate", r"WideActionButton", r"ShowKey", r"TextPrefix",
]
# Members of the sources' objects that hold a key (a text set at design time).
KEY_MEMBERS = r"m_\w*(?:String|Text|Key|Prefix|Title|Message|Name)\w*"
# Enumerations whose value names are shown, translated (the roles with a name of their own are spelled out).
ENUM_KEYS = ("ERarity", "EElementIndex", "EMonsterRole")
# Table fields that hold a key.
TABLE_FIELDS = {"name", "description", "Description", "m_CardExpansionNameList"}
# Folders whose texts never reach a player of the game.
SKIPPED_FOLDERS = ("src/engine/", "src/scenes/editor/", "src/app/")
PLACEHOLDERS = ("XXX", "YYY", "ZZZ")
# The keys are its texts; its catalogue only spells out the few keys written as identifiers.
SOURCE_LANGUAGE = "en"
# The keys that runs of the tests looked up, kept by --save-record.
SEEN_KEYS = "data/translations/keys-seen.txt"

LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
CALL = re.compile(r"\b(?:%s)\s*[({]" % "|".join(KEY_CALLS))
MEMBER = re.compile(r"\b%s\s*(?:=|\{)" % KEY_MEMBERS)


ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def unescape(text):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(0)), text)


def looks_like_text(text):
    """Leaves out object, field and asset names, which are written as identifiers."""
    if len(re.findall(r"[A-Za-z]", text)) < 2 or "{}" in text or text in PLACEHOLDERS:
        return False
    return " " in text.strip() or not re.search(r"[_0-9]|[a-z][A-Z]|^m_", text)


def literals_after(code, start):
    """The literals passed to the call or initialiser that opens just before start: its own arguments and the lists
    among them, but not the arguments of calls nested in it. An assignment ends at its semicolon."""
    stack, found, at = ["("], [], start
    while at < len(code) and stack:
        char = code[at]
        if char in "({[":
            stack.append(char)
        elif char in ")}]":
            stack.pop()
        elif char == ";" and len(stack) == 1:
            break
        elif char == '"':
            match = LITERAL.match(code, at)
            if match:
                if all(opened == "{" for opened in stack[1:]):
                    found.append(match.group(1))
                at = match.end()
                continue
        at += 1
    return found


def game_sources(root, keep_comments=False):
    for path in sorted(glob.glob(os.path.join(root, "src", "**", "*.*"), recursive=True)):
        relative = os.path.relpath(path, root).replace(os.sep, "/")
        if not relative.startswith(SKIPPED_FOLDERS) and relative.endswith((".cpp", ".h")):
            code = open(path, encoding="utf-8").read()
            yield code if keep_comments else re.sub(r"(?<![:\"])//[^\n]*", "", code)


def commented_tables(code):
    """The code of each table declared under a comment that calls its texts translation keys."""
    for comment in re.finditer(r"//[^\n]*translation key[^\n]*\n", code, re.IGNORECASE):
        end = re.search(r"\n\};?\n", code[comment.end() :])
        end = comment.end() + end.start() if end else -1
        yield re.sub(r"(?<![:\"])//[^\n]*", "", code[comment.end() : end if end >= 0 else len(code)])


def enum_keys(code):
    """The values of the enumerations whose names are their translation keys (see CardEnums.h)."""
    keys = set()
    for name in ENUM_KEYS:
        for values in re.findall(r"FOIL_ENUM\(%s,([^;]*)\);" % name, code):
            keys |= {value.split("=")[0].strip() for value in values.split(",")}
    return keys - {"None", "MAX", "Max", "PhysicalAttacker", "MagicalAttacker", "AllRounder"}


def source_keys(root):
    keys = set()
    for path in glob.glob(os.path.join(root, "src", "**", "*.h"), recursive=True):
        keys |= enum_keys(open(path, encoding="utf-8").read())
    for code in game_sources(root, keep_comments=True):
        for table in commented_tables(code):
            keys |= {unescape(m.group(1)) for m in LITERAL.finditer(table) if looks_like_text(unescape(m.group(1)))}
    for code in game_sources(root):
        for pattern in (CALL, MEMBER):
            for match in pattern.finditer(code):
                for literal in literals_after(code, match.end()):
                    text = unescape(literal)
                    if looks_like_text(text):
                        keys.add(text)
    return keys


def table_keys(root):
    keys = set()

    def walk(value, field=None):
        if isinstance(value, dict):
            for name, child in value.items():
                walk(child, name)
        elif isinstance(value, list):
            for child in value:
                walk(child, field)
        elif isinstance(value, str) and field in TABLE_FIELDS and looks_like_text(value):
            keys.add(value)

    for path in sorted(glob.glob(os.path.join(root, "data", "tables", "*.json"))):
        if not path.endswith("materials.json"):
            walk(json.load(open(path, encoding="utf-8")))
    return keys


def record_keys(path):
    with open(path, encoding="utf-8", errors="replace") as record:
        return {line.rstrip("\n").replace("\\n", "\n") for line in record if line.strip()}


def written_in_game(root, keys):
    """The keys that the game's sources or tables spell out; the rest were made up by tests or are creature names."""
    literals = {unescape(m.group(1)) for code in game_sources(root) for m in LITERAL.finditer(code)}
    return {key for key in keys if (key in literals or key in table_keys(root)) and looks_like_text(key)}


class ParseError(Exception):
    pass


def read_po(path):
    """The catalogue's texts by key. Raises ParseError with the line of the first fault."""
    entries, key, text, target = {}, None, None, None

    def finish(line_number):
        nonlocal key, text
        if key is None:
            return
        if text is None:
            raise ParseError(f"{path}:{line_number}: msgid without msgstr")
        if key in entries:
            raise ParseError(f"{path}:{line_number}: \"{key}\" twice")
        entries[key] = text
        key = text = None

    with open(path, encoding="utf-8") as po:
        lines = po.read().split("\n")
    for number, line in enumerate(lines, 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        word, _, rest = line.partition(" ")
        if word in ("msgid", "msgstr"):
            if word == "msgid":
                finish(number)
                key = ""
            elif key is None or text is not None:
                raise ParseError(f"{path}:{number}: msgstr without msgid")
            else:
                text = ""
            target, line = word, rest.strip()
        if not (line.startswith('"') and line.endswith('"') and len(line) >= 2) or target is None:
            raise ParseError(f"{path}:{number}: cannot read {line!r}")
        value = unescape(line[1:-1])
        if target == "msgid":
            key += value
        else:
            text += value
    finish(len(lines))
    entries.pop("", None)
    return entries


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("--record", action="append", default=[])
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--save-record", action="store_true", help="adds the records' keys to " + SEEN_KEYS)
    options = parser.parse_args()

    seen_path = os.path.join(options.root, SEEN_KEYS)
    seen = record_keys(seen_path) if os.path.exists(seen_path) else set()
    for record in options.record:
        seen |= written_in_game(options.root, record_keys(record))
    if options.save_record:
        with open(seen_path, "w", encoding="utf-8") as out:
            out.write("".join(key.replace("\n", "\\n") + "\n" for key in sorted(seen)))
    used = source_keys(options.root) | table_keys(options.root) | seen
    if options.list:
        print("\n".join(sorted(used)))
        return 0

    faults = []
    catalogues = sorted(glob.glob(os.path.join(options.root, "data", "translations", "*.po")))
    languages = {os.path.basename(path)[:-3] for path in catalogues}
    header = open(os.path.join(options.root, "src", "engine", "text", "Localization.h"), encoding="utf-8").read()
    for code in re.findall(r'"([a-z]{2}(?:-[A-Z]{2})?)"', header.split("kLanguages", 1)[1].split(";", 1)[0]):
        if code != "en" and code not in languages:
            faults.append(f"data/translations/{code}.po: [{code}] the catalogue is missing")
    for path in catalogues:
        code = os.path.basename(path)[:-3]
        name = f"data/translations/{code}.po"
        try:
            entries = read_po(path)
        except (ParseError, UnicodeDecodeError) as error:
            faults.append(f"{name}: [{code}] does not parse: {error}")
            continue
        for key in sorted(used - entries.keys() if code != SOURCE_LANGUAGE else set()):
            faults.append(f"{name}: [{code}] untranslated: {key!r}")
        for key, text in sorted(entries.items()):
            if not text:
                faults.append(f"{name}: [{code}] empty: {key!r}")
            for placeholder in PLACEHOLDERS:
                if key.count(placeholder) != text.count(placeholder):
                    faults.append(f"{name}: [{code}] {placeholder} lost or added: {key!r} -> {text!r}")
    print("\n".join(faults))
    print(f"{len(used)} keys, {len(catalogues)} catalogues, {len(faults)} faults", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
