#!/usr/bin/env python3
"""Fails when a QML file outside the Theme holds a literal colour or font size, or when the Theme
holds a role nothing uses.

    check-qml-theme.py SOURCE_DIR

The look lives in one place, shared/Theme.qml: every colour and type size a screen shows comes
from a Theme role (Theme.textMuted, Theme.fontCaption, ...). This check reads every .qml file of
the repository and reports, with file and line:

- a colour written as text: "#rgb", "#rrggbb", "#aarrggbb" (any "#" and 3 to 12 hex digits);
- a colour's name used as a colour: "red", "white", "transparent", ... (the SVG colour names);
- a colour made on the spot: Qt.rgba, Qt.hsla, Qt.hsva, Qt.color, Qt.tint, Qt.darker, Qt.lighter
  (the Theme offers the derived colours a screen needs, e.g. Theme.tint(colour));
- a number in a font size: font.pixelSize: 13, pointSize: 10, Qt.font({ pixelSize: 12 }),
  x.font.pixelSize = 12;
- a Theme role that no QML file (nor another role) reads.

What it allows, and why:
- shared/Theme.qml itself: the one place where the values are written down.
- tests/: the QML tests pin the exact look the screens must have (a segment is "#22c55e") and
  paint plain backdrops; writing the expected value literally is what makes them tests.
- A colour's name where it is a text or a name, not a colour: inside qsTrId()/qsTr() and in the
  bindings text, title, placeholderText, objectName, label, tip, description, name (icon and
  accessible names).
- Colours that arrive as data (a folder's colour from the service, a model role, a row built in
  C++): they are values, not literals in QML.
- Build folders, node_modules and .git are not sources.
"""

import os
import re
import sys

THEME = os.path.join("shared", "Theme.qml")
SKIP_DIRS = {".git", "node_modules", "tests"}

# SVG 1.1 colour keywords (which Qt accepts by name) and "transparent".
COLOUR_NAMES = set("""
aliceblue antiquewhite aqua aquamarine azure beige bisque black blanchedalmond blue blueviolet
brown burlywood cadetblue chartreuse chocolate coral cornflowerblue cornsilk crimson cyan darkblue
darkcyan darkgoldenrod darkgray darkgreen darkgrey darkkhaki darkmagenta darkolivegreen darkorange
darkorchid darkred darksalmon darkseagreen darkslateblue darkslategray darkslategrey darkturquoise
darkviolet deeppink deepskyblue dimgray dimgrey dodgerblue firebrick floralwhite forestgreen
fuchsia gainsboro ghostwhite gold goldenrod gray grey green greenyellow honeydew hotpink indianred
indigo ivory khaki lavender lavenderblush lawngreen lemonchiffon lightblue lightcoral lightcyan
lightgoldenrodyellow lightgray lightgreen lightgrey lightpink lightsalmon lightseagreen
lightskyblue lightslategray lightslategrey lightsteelblue lightyellow lime limegreen linen magenta
maroon mediumaquamarine mediumblue mediumorchid mediumpurple mediumseagreen mediumslateblue
mediumspringgreen mediumturquoise mediumvioletred midnightblue mintcream mistyrose moccasin
navajowhite navy oldlace olive olivedrab orange orangered orchid palegoldenrod palegreen
paleturquoise palevioletred papayawhip peachpuff peru pink plum powderblue purple red rosybrown
royalblue saddlebrown salmon sandybrown seagreen seashell sienna silver skyblue slateblue
slategray slategrey snow springgreen steelblue tan teal thistle tomato turquoise violet wheat white
whitesmoke yellow yellowgreen transparent
""".split())

# Bindings whose strings are texts or names, never colours.
TEXT_BINDINGS = {"text", "title", "placeholderText", "objectName", "label", "tip", "description",
                 "name"}

HEX_COLOUR = re.compile(r"#[0-9A-Fa-f]{3,12}")
COLOUR_FUNCTIONS = re.compile(r"\bQt\.(rgba|hsla|hsva|color|tint|darker|lighter)\s*\(")
FONT_SIZE_BINDING = re.compile(r"\b(pixelSize|pointSize)\s*:(?P<value>.*)")
FONT_SIZE_ASSIGNMENT = re.compile(r"\b(pixelSize|pointSize)\s*=(?!=)(?P<value>[^;]*)")
NUMBER = re.compile(r"(?<![\w.])\d+(\.\d+)?(?![\w.])")
BINDING_NAME = re.compile(r"^\s*(?:(?:readonly\s+)?property\s+\w+\s+)?(?P<name>[A-Za-z_][\w.]*)\s*:")
TRANSLATION_CALL = re.compile(r"\b(qsTrId|qsTr|qsTranslate|QT_TR_NOOP|QT_TRID_NOOP)\s*\(\s*\x01\d+\x02")
THEME_ROLE = re.compile(r"^\s*(?:readonly\s+)?property\s+\w+\s+(\w+)\s*:|^\s*function\s+(\w+)\s*\(",
                        re.M)


def split_code(text):
    """Returns the code with comments blanked and every string literal replaced by a numbered
    placeholder (\\x01N\\x02), and the list of the strings' contents with their line numbers."""
    out = []
    strings = []
    i, n, line = 0, len(text), 1
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            out.append(c)
            i += 1
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            line += text.count("\n", i, end)
            i = end
        elif c in "\"'`":
            start_line = line
            j = i + 1
            content = []
            while j < n and text[j] != c:
                if text[j] == "\\" and j + 1 < n:
                    content.append(text[j:j + 2])
                    j += 2
                    continue
                if text[j] == "\n":
                    line += 1
                content.append(text[j])
                j += 1
            strings.append(("".join(content), start_line))
            out.append("\x01%d\x02" % (len(strings) - 1))
            out.append("\n" * (line - start_line))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out), strings


def logical_lines(code):
    """Joins physical lines into statements: a line continues while brackets are open or when the
    next line starts with an operator (a ternary, a sum). Yields (first line number, text)."""
    lines = code.split("\n")
    i = 0
    while i < len(lines):
        start = i
        text = lines[i]
        depth = text.count("(") + text.count("[") - text.count(")") - text.count("]")
        while i + 1 < len(lines) and (depth > 0 or re.match(r"\s*[?:+\-*/|&]", lines[i + 1])):
            i += 1
            text += " " + lines[i]
            depth += lines[i].count("(") + lines[i].count("[") - lines[i].count(")") - lines[i].count("]")
        yield start + 1, text
        i += 1


def segments(statement):
    """Splits a statement at ; { } outside brackets, so `Label { text: a; color: b }` gives each
    binding on its own."""
    parts, depth, current = [], 0, []
    for c in statement:
        if c in "([":
            depth += 1
        elif c in ")]":
            depth -= 1
        if depth <= 0 and c in ";{}":
            parts.append("".join(current))
            current = []
        else:
            current.append(c)
    parts.append("".join(current))
    return parts


def check_file(path, rel, problems):
    with open(path, encoding="utf-8") as f:
        code, strings = split_code(f.read())
    placeholder = re.compile(r"\x01(\d+)\x02")
    for line, statement in logical_lines(code):
        where = "%s:%d" % (rel, line)
        for m in COLOUR_FUNCTIONS.finditer(statement):
            problems.append("%s: Qt.%s() makes a colour on the spot; use a Theme role" % (where, m.group(1)))
        for part in segments(statement):
            binding = BINDING_NAME.match(part)
            name = binding.group("name").split(".")[-1] if binding else ""
            untranslated = TRANSLATION_CALL.sub("", part)
            for m in placeholder.finditer(untranslated):
                value, _ = strings[int(m.group(1))]
                if HEX_COLOUR.fullmatch(value.strip()):
                    problems.append('%s: literal colour "%s"; use a Theme role' % (where, value))
                elif value.strip().lower() in COLOUR_NAMES and name not in TEXT_BINDINGS:
                    problems.append('%s: colour name "%s"; use a Theme role' % (where, value))
            for pattern in (FONT_SIZE_BINDING, FONT_SIZE_ASSIGNMENT):
                for m in pattern.finditer(placeholder.sub("", part)):
                    if NUMBER.search(m.group("value")):
                        problems.append("%s: literal font size (%s%s); use a Theme font role"
                                        % (where, m.group(0).split(":")[0].split("=")[0].strip(),
                                           m.group("value").rstrip()))


def qml_files(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs
                         if d not in SKIP_DIRS and not d.startswith("build")
                         and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt")))
        for name in sorted(files):
            if name.endswith(".qml"):
                yield os.path.join(folder, name)


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    root = os.path.abspath(sys.argv[1])
    theme_path = os.path.join(root, THEME)
    if not os.path.isfile(theme_path):
        print("check-qml-theme: no %s under %s" % (THEME, root), file=sys.stderr)
        return 2

    problems = []
    uses = []
    for path in qml_files(root):
        rel = os.path.relpath(path, root)
        if rel == THEME:
            continue
        check_file(path, rel, problems)
        with open(path, encoding="utf-8") as f:
            uses.append(f.read())

    # Every role is read by a screen or by another role.
    with open(theme_path, encoding="utf-8") as f:
        theme = f.read()
    everything = "\n".join(uses)
    for m in THEME_ROLE.finditer(theme):
        role = m.group(1) or m.group(2)
        used_outside = re.search(r"\bTheme\.%s\b" % re.escape(role), everything)
        used_inside = len(re.findall(r"(?<![\w.])%s\b" % re.escape(role), theme)) > 1
        if not used_outside and not used_inside:
            problems.append("%s: Theme.%s is used nowhere; remove it" % (THEME, role))

    for p in problems:
        print(p)
    if problems:
        print("check-qml-theme: %d problem(s)" % len(problems))
        return 1
    print("check-qml-theme: every colour and font size comes from the Theme")
    return 0


if __name__ == "__main__":
    sys.exit(main())
