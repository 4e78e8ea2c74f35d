#!/usr/bin/env python3
"""Writes the Serbian Cyrillic string tables from the Serbian Latin ones.

The two scripts' tables must stay exact counterparts, so translators edit only
the Latin files and run this script:

    tools/l10n/transliterate_sr.py            # rewrites the Cyrillic files
    tools/l10n/transliterate_sr.py --check    # exits 1 when a Cyrillic file is stale

The pairs: l10n/parlonix_sr_Latn.ts (the app's table, keyed by id) gives
l10n/parlonix_sr_Cyrl.ts, and l10n/qtdialogs_sr_Latn.ts (Qt's own dialog texts
where Qt ships no Serbian, keyed by context and source) gives
l10n/qtdialogs_sr_Cyrl.ts.

Kept in Latin script: {placeholders}, Qt's %1 and %n markers, URLs, file extensions (".docx"), and the
product, brand, format and key names and the byte units in KEEP_LATIN (Serbian writes "B" and
"GiB" in Latin letters in Cyrillic text too, as the Unicode CLDR has it). The digraphs lj, nj and dž
become the single letters љ, њ and џ. Serbian words where n+j, l+j or d+ž
straddle a prefix boundary (injekcija, nadživeti, ...) take the letters one by
one; add such words to SPLIT_DIGRAPH when a text needs one.
"""
import argparse
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path
from xml.sax.saxutils import escape

KEEP_LATIN = ["Parlonix", "GNOME Keyring", "KWallet", "Recordings", "Stripe", "WebVTT", "Word", "SRT", "CSV", "JSON", "HTML",
              "WAV", "ZIP", "GiB", "B", "Enter", "REC"]
SPLIT_DIGRAPH = {"injekcija", "konjunkcija", "nadživeti", "odžaliti", "podžanr", "vanjezički"}

DIGRAPHS = {"Lj": "Љ", "LJ": "Љ", "lj": "љ", "Nj": "Њ", "NJ": "Њ", "nj": "њ",
            "Dž": "Џ", "DŽ": "Џ", "dž": "џ"}
LETTERS = dict(zip(
    "ABVGDĐEŽZIJKLMNOPRSTĆUFHCČŠabvgdđežzijklmnoprstćufhcčš",
    "АБВГДЂЕЖЗИЈКЛМНОПРСТЋУФХЦЧШабвгдђежзијклмнопрстћуфхцчш"))

# Spans that stay as they are: placeholders, URLs, file extensions, the names above.
PROTECTED = re.compile(
    r"\{[A-Za-z0-9_]+\}"
    r"|%L?(?:n|\d+)"
    r"|https?://\S+"
    r"|(?<![A-Za-zČĆŽŠĐčćžšđ])\.[a-z0-9]{2,5}\b"
    r"|\b(?:" + "|".join(map(re.escape, KEEP_LATIN)) + r")\b")
WORD = re.compile(r"[A-Za-zČĆŽŠĐčćžšđ]+")


def _word(word):
    split = word.lower() in SPLIT_DIGRAPH
    out, i = [], 0
    while i < len(word):
        pair = word[i:i + 2]
        if not split and pair in DIGRAPHS:
            out.append(DIGRAPHS[pair])
            i += 2
            continue
        out.append(LETTERS.get(word[i], word[i]))
        i += 1
    return "".join(out)


def _plain(text):
    return WORD.sub(lambda m: _word(m.group(0)), text)


def transliterate(text):
    out, pos = [], 0
    for m in PROTECTED.finditer(text):
        out.append(_plain(text[pos:m.start()]))
        out.append(m.group(0))
        pos = m.end()
    out.append(_plain(text[pos:]))
    return "".join(out)


def render(latin_ts):
    root = ET.parse(latin_ts).getroot()
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="sr_Cyrl_RS" sourcelanguage="en_US">', "<context>",
             "    <name></name>"]
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if message.get("numerus") == "yes":
            lines += [f'    <message id="{message.get("id")}" numerus="yes">',
                      f"        <source>{escape(source)}</source>",
                      "        <translation>"]
            lines += [f"            <numerusform>{escape(transliterate(form.text or ''))}</numerusform>"
                      for form in translation.findall("numerusform")]
            lines += ["        </translation>", "    </message>"]
            continue
        text = translation.text if translation is not None and translation.text else ""
        lines += [f'    <message id="{message.get("id")}">',
                  f"        <source>{escape(source)}</source>",
                  f"        <translation>{escape(transliterate(text))}</translation>",
                  "    </message>"]
    lines += ["</context>", "</TS>", ""]
    return "\n".join(lines)


def render_contexts(latin_ts):
    """A table keyed by context and English source, as Qt's own tables are."""
    root = ET.parse(latin_ts).getroot()
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="sr_Cyrl_RS" sourcelanguage="en_US">']
    for context in root.iter("context"):
        lines += ["<context>", f"    <name>{escape(context.findtext('name') or '')}</name>"]
        for message in context.iter("message"):
            text = message.findtext("translation") or ""
            lines += ["    <message>",
                      f"        <source>{escape(message.findtext('source') or '')}</source>",
                      f"        <translation>{escape(transliterate(text))}</translation>",
                      "    </message>"]
        lines += ["</context>"]
    lines += ["</TS>", ""]
    return "\n".join(lines)


def main():
    repo = Path(__file__).resolve().parents[2]
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only report whether the file is stale")
    args = parser.parse_args()
    l10n = repo / "l10n"
    pairs = [(l10n / "parlonix_sr_Cyrl.ts", render(l10n / "parlonix_sr_Latn.ts")),
             (l10n / "qtdialogs_sr_Cyrl.ts", render_contexts(l10n / "qtdialogs_sr_Latn.ts"))]
    stale = False
    for target, text in pairs:
        if args.check:
            current = target.read_text(encoding="utf-8") if target.exists() else ""
            if current != text:
                print(f"{target} is stale: run {Path(__file__).name}", file=sys.stderr)
                stale = True
            continue
        target.write_text(text, encoding="utf-8")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
