#!/usr/bin/env python3
"""Fails when a screen or its controller shows a text written in the code instead of taken from
the string tables.

    check-literal-texts.py SOURCE_DIR
    check-literal-texts.py --self-test

Every text a user reads comes from l10n/parlonix_*.ts through qtTrId()/qsTrId() (or
AppLocalizations), so a screen in Italian, Slovenian or Serbian never shows an English word. This
check reads the QML and C++ files of every layer whose texts can reach a screen (core/, data/ -
the messages of their errors end up in notices and error states - app/, features/, shared/) and
reports, with file and line:

- QML: a string literal in a binding that people read (text, title, placeholderText, label,
  placeholder, message, tip, description, subtitle, ToolTip.text, confirmLabel, cancelLabel,
  Accessible.name) or in a JavaScript "return" of such a binding's function.
- C++: a string literal that reads like words (a capitalised word, or two words with a space
  between) anywhere but in the places below.

What it allows, and why:
- qsTrId()/qtTrId() arguments (the keys), imports, includes, object names, comments.
- Names that are the same in every language: the product and platform names, format and file
  names, the REC badge: ALLOWED below, each with its reason.
- In C++: log and assertion texts (qDebug/qInfo/qWarning/qCritical/qFatal, Q_ASSERT_X, exception
  messages meant for developers are not here: exceptions shown to users take table texts),
  Q_PROPERTY/Q_CLASSINFO lines, JSON keys, routes, MIME types, URLs and file names (no space and
  no capital letter), and moc-only macros. A one-word literal read or written as a JSON member or
  an HTTP header (`.value("Error")`, `setRawHeader("Content-Type", ...)`), or the capitalised twin
  of a lower-case key on the same line (`{"name", "Name"}`), is a key of the service's format.
- A line may opt out with the marker `literal-text-ok: <reason>` (on it or on the line above): for texts a file format or the
  service reads (a JSON key, an export header), never for texts a person reads on screen.
"""

import os
import re
import sys

LAYERS = ("core", "data", "app", "features", "shared")
SKIP_DIRS = {".git", "node_modules", "build"}
MARKER = "literal-text-ok"

# Texts that are the same in every language, with the reason.
ALLOWED = {
    "Parlonix": "the product name",
    "BETA": "the product's release badge, a name",
    "iOS & Android": "platform names",
    "P": "the avatar's initial for the product when no user is known",
    "REC": "the recorder's badge, the same on devices in every language",
    "Cyrl": "the ISO 15924 script code of a locale",
    "Latn": "the ISO 15924 script code of a locale",
    "Bearer ": "the HTTP authorization scheme",
    "yyyy-MM-dd HH:mm": "a date pattern, the same in every language",
    "Parlonix/Recordings": "the recordings folder on the disk, a path",
    "openid profile email offline_access": "the OAuth scopes the identity provider reads",
    "Bad Request": "the HTTP reason phrase of the sign-in page's answer",
    "Copy": "a dashboard toolbar tooltip, a fixed English word in every language",
    "Share": "a dashboard toolbar tooltip, a fixed English word in every language",
    "Email": "a dashboard toolbar tooltip, a fixed English word in every language",
    "Clear": "a dashboard toolbar tooltip, a fixed English word in every language",
    "Single": "the translation screen's mode switch, the same fixed word in every language",
    "Multi": "the translation screen's mode switch, the same fixed word in every language",
    "Detection": "a section title of the translation screen's drawer, a fixed word",
    "Disconnected": "the translation screen's status pill, the same fixed word in every language",
    "Connecting…": "the translation screen's status pill, the same fixed word in every language",
    "Streaming": "the translation screen's status pill, the same fixed word in every language",
    "START": "the translation screen's record button, like a device's label",
    "STOP": "the translation screen's record button, like a device's label",
}

# Files whose literals are read by a program, with the reason.
ALLOWED_FILES = {
    "core/LanguageCatalog.cpp": "English language names, matched when searching a picker; the names shown "
                                "come from the Unicode CLDR data in each UI language",
    "features/ai/MeetingTool.cpp": "English labels kept only for a tool the tables do not name; every listed "
                                   "tool is shown through its table key",
}

QML_BINDINGS = ("text", "title", "placeholderText", "label", "placeholder", "message", "tip",
                "description", "subtitle", "ToolTip.text", "confirmLabel", "cancelLabel",
                "Accessible.name", "Accessible.description", "header", "emptyText")
QML_BINDING = re.compile(r"(?:^|[{;])\s*(?:readonly\s+)?(?:property\s+\w+\s+)?(" +
                         "|".join(re.escape(b) for b in QML_BINDINGS) + r")\s*:\s*([^;]*)")
STRING = re.compile(r'"((?:[^"\\]|\\.)*)"|\'((?:[^\'\\]|\\.)*)\'')
TR_CALL = re.compile(r'\b(?:qsTrId|qtTrId|qsTr|tr|text)\s*\(\s*"[^"]*"')
LETTERS = re.compile(r"[A-Za-z]{2,}")
# A placeholder on its own ("{route}") is part of a table text's filling, not a text.
PLACEHOLDER = re.compile(r"^\{\w+\}$")

CPP_SKIP_LINE = re.compile(
    r"^\s*(#\s*include|Q_PROPERTY|Q_CLASSINFO|Q_MOC_INCLUDE|QML_|//|\*|/\*)"
    r"|\b(qDebug|qInfo|qWarning|qCritical|qFatal|Q_ASSERT_X|qCDebug|qCWarning|qCInfo)\b")
# An HTML/XML fragment of a page or file the program writes (the texts in it come from the tables).
MARKUP = re.compile(r'^\s*<[!?/A-Za-z]|=\\?"|[;{]\s*font-family:')
# One word (or a hyphenated header name) used as a JSON member or HTTP header key.
HEADER = re.compile(r"^(?:Authorization|Accept-Language|Connection|[A-Z][a-z]+(?:-[A-Z][a-z]+)+)(?::.*)?$", re.S)
KEY_CALL = re.compile(r'(?:\.value|\.contains|\.insert|\.remove|\.take|RawHeader|\bheader)\(\s*'
                      r'(?:QLatin1String|QStringLiteral|QByteArrayLiteral|u8?)?\(?\s*"([A-Za-z][\w-]*)"')
# A literal that reads like words: a capitalised word followed by lower case, or two words.
PROSE = re.compile(r"^[A-Z][a-z]+\b|[A-Za-z]{2,}\s+[A-Za-z]{2,}")


def strip_cpp_comment(line):
    """The line without a trailing // comment (outside string literals)."""
    out, quote, i = [], None, 0
    while i < len(line):
        c = line[i]
        if quote:
            out.append(c)
            if c == "\\" and i + 1 < len(line):
                out.append(line[i + 1])
                i += 2
                continue
            if c == quote:
                quote = None
        elif c in "\"'":
            quote = c
            out.append(c)
        elif line.startswith("//", i):
            break
        else:
            out.append(c)
        i += 1
    return "".join(out)


def literals(expr):
    expr = TR_CALL.sub("", expr)
    for m in STRING.finditer(expr):
        yield m.group(1) if m.group(1) is not None else m.group(2)


def check_qml(path, lines):
    problems = []
    in_text_function = False
    for n, raw in enumerate(lines, 1):
        line = strip_cpp_comment(raw)
        if MARKER in raw or (n > 1 and MARKER in lines[n - 2]) or line.lstrip().startswith(("import ", "//")):
            continue
        bindings = list(QML_BINDING.finditer(line))
        exprs = [b.group(2) for b in bindings]
        m = bindings[-1] if bindings else None
        if in_text_function and re.search(r"\breturn\b", line):
            exprs.append(line)
        if m and m.group(2).strip().startswith("{"):
            in_text_function = True
        elif in_text_function and line.strip() == "}":
            in_text_function = False
        for expr in exprs:
            for text in literals(expr):
                if LETTERS.search(text) and text not in ALLOWED and not PLACEHOLDER.match(text):
                    problems.append(f"{path}:{n}: literal text \"{text}\" (use a table key)")
    return problems


def check_cpp(path, lines):
    problems = []
    in_block_comment = False
    for n, raw in enumerate(lines, 1):
        line = raw
        if in_block_comment:
            if "*/" not in line:
                continue
            line = line.split("*/", 1)[1]
            in_block_comment = False
        if "/*" in line and "*/" not in line.split("/*", 1)[1]:
            line = line.split("/*", 1)[0]
            in_block_comment = True
        line = strip_cpp_comment(line)
        if MARKER in raw or (n > 1 and MARKER in lines[n - 2]) or CPP_SKIP_LINE.search(line):
            continue
        keys = set(KEY_CALL.findall(line))
        found = list(literals(line))
        for text in found:
            if text in ALLOWED or PLACEHOLDER.match(text) or not PROSE.search(text) or text in keys:
                continue
            if MARKUP.search(text) or HEADER.match(text):
                continue
            if re.fullmatch(r"[A-Z]\w*", text) and (text[0].lower() + text[1:]) in found:
                continue
            problems.append(f"{path}:{n}: literal text \"{text}\" (use a table key)")
    return problems


def check_tree(root):
    problems = []
    for layer in LAYERS:
        for folder, dirs, files in os.walk(os.path.join(root, layer)):
            dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
            for name in sorted(files):
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root)
                if rel.replace(os.sep, "/") in ALLOWED_FILES:
                    continue
                if name.endswith(".qml"):
                    with open(path, encoding="utf-8") as f:
                        problems += check_qml(rel, f.read().splitlines())
                elif name.endswith((".cpp", ".h")):
                    with open(path, encoding="utf-8") as f:
                        problems += check_cpp(rel, f.read().splitlines())
    return problems


def self_test():
    """The checker finds what it is for, and lets through what it allows."""
    qml_bad = ['Label { text: "Guest" }', '    title: cond ? qsTrId("a") : "Delete files"',
               '    placeholderText: "Search…"',
               '    text: {', '        if (x) return "Ready"', '        return qsTrId("b")', '    }']
    qml_good = ['import QtQuick', 'Label { text: qsTrId("guest") }', '    objectName: "saveButton"',
                '    text: "Parlonix"', '    text: sidebar.user ? sidebar.user.name : qsTrId("guest")',
                '    icon: "trash"', '    text: "" + count', '    text: "·"',
                '    // text: "Not a binding"', '    text: "Report" // literal-text-ok: a file name']
    cpp_bad = ['    return QStringLiteral("Transcripts combined successfully");',
               '    toasts->success(QStringLiteral("%1 files deleted").arg(n));', 'error = "Unknown error";',
               '    name = json.value(QLatin1String("name")).toString(QStringLiteral("Untitled"));']
    cpp_good = ['#include "core/AppLocalizations.h"', '    return qtTrId("filesDeleted", n);',
                '    qWarning("Could not open %s", path);', '    obj.insert(QStringLiteral("fileName"), name);',
                '    go(QStringLiteral("/transcriptions"));', '    // "Speaker 2: words"',
                '    QStringLiteral("application/json")', '    return QStringLiteral("%1 (*.%2)");',
                '    {"docx", "wordDocument", "DOC", "#2B579A"},',
                '    header = "Speaker,Text"; // literal-text-ok: the CSV header a spreadsheet reads',
                '    const QJsonValue v = object.value(QLatin1String("Error"));',
                '    f.name = readString(json, {"name", "Name"});', '    part.setRawHeader("Content-Type", type);',
                '    list.append({"Authorization", "Bearer " + token});',
                '    return QByteArrayLiteral("<!DOCTYPE html>\\n<html lang=\\"") + lang;']
    failures = []
    if len(check_qml("bad.qml", qml_bad)) != 4:
        failures.append(f"QML faults missed: {check_qml('bad.qml', qml_bad)}")
    if check_qml("good.qml", qml_good):
        failures.append(f"QML false alarms: {check_qml('good.qml', qml_good)}")
    if len(check_cpp("bad.cpp", cpp_bad)) != 4:
        failures.append(f"C++ faults missed: {check_cpp('bad.cpp', cpp_bad)}")
    if check_cpp("good.cpp", cpp_good):
        failures.append(f"C++ false alarms: {check_cpp('good.cpp', cpp_good)}")
    for f in failures:
        print(f, file=sys.stderr)
    return 1 if failures else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    problems = check_tree(sys.argv[1])
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
