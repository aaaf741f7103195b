#!/usr/bin/env python3
"""Turns the lesson and protagonist texts (tools/lessons/texts/*.md, UTF-8) into the .rtf files
of the data folder, written the way a word processor writes them, and reports words and the
Gulpease readability index of each.

Source format, one block per paragraph, blocks separated by a blank line:
  # Heading            the title of the text
  ## Subheading        a small heading
  plain lines          a paragraph; **word** is bold, *word* is italic
  - item               a bulleted list (one item per line)
  | a | b |            a table; the first row is bold

Readability is measured on the running text only: paragraphs and list items; headings and table
cells are left out, since they are not read as prose. A line that ends in ";" or ":" (a list item,
or the line that opens a list) runs on into the next one: a reader reads the list as one sentence.

Usage: make_rtf.py [--check] [--unrtf] [--out DIR] [NAME ...]
  --check  only report; exit 1 when a text is out of its word range, below Gulpease 70 on its
           running text, or has a sentence of more than 25 words.
  --unrtf  also read every written file with unrtf --text and check it gives the same words.
"""
import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTS = os.path.join(HERE, "texts")
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "perzantoria"))

# Protagonist texts are shown in a narrow column: shorter, no tables.
PROTAGONISTS = {"a-imprenditore", "a-materiali", "a-dipendenti", "a-merce", "a-mercato",
                "a-finanza", "a-stato", "a-consumatori"}

# The page is as narrow as the lesson viewer (5805 twips), so tables fill the text's width.
PAGE = "\\paperw6000\\paperh16840\\margl300\\margr300\\margt300\\margb300"
TABLE_WIDTH = 5200


def rtf_escape(text):
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            try:
                b = ch.encode("cp1252")
                out.append("\\'%02x" % b[0])
            except UnicodeEncodeError:
                code = ord(ch)
                if code > 32767:
                    code -= 65536
                out.append("\\u%d?" % code)
    return "".join(out)


INLINE = re.compile(r"\*\*(.+?)\*\*|\*(.+?)\*")


def rtf_inline(text):
    out, pos = [], 0
    for m in INLINE.finditer(text):
        out.append(rtf_escape(text[pos:m.start()]))
        if m.group(1) is not None:
            out.append("{\\b " + rtf_escape(m.group(1)) + "}")
        else:
            out.append("{\\i " + rtf_escape(m.group(2)) + "}")
        pos = m.end()
    out.append(rtf_escape(text[pos:]))
    return "".join(out)


def plain_inline(text):
    return INLINE.sub(lambda m: m.group(1) or m.group(2), text)


def blocks(source):
    block = []
    for line in source.splitlines():
        if line.strip():
            block.append(line.rstrip())
        elif block:
            yield block
            block = []
    if block:
        yield block


def table_cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def to_rtf(source):
    parts = [
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040"
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}}\n"
        "{\\colortbl ;\\red128\\green0\\blue0;\\red0\\green64\\blue128;\\red96\\green96\\blue96;}\n"
        "{\\*\\generator zantoria lessons;}" + PAGE + "\\viewkind4\\uc1\n"
    ]
    for block in blocks(source):
        first = block[0]
        if first.startswith("## "):
            parts.append("\\pard\\sb120\\sa60\\keepn\\cf2\\b\\f0\\fs24 "
                         + rtf_inline(first[3:]) + "\\cf0\\b0\\par\n")
        elif first.startswith("# "):
            parts.append("\\pard\\qc\\sa160\\keepn\\cf1\\b\\f0\\fs28 "
                         + rtf_inline(first[2:]) + "\\cf0\\b0\\par\n")
        elif first.startswith("- "):
            for item in block:
                parts.append("\\pard\\fi-200\\li400\\sa40\\f0\\fs22{\\listtext\\f0\\'95 }"
                             + rtf_inline(item[2:].strip()) + "\\par\n")
            parts.append("\\pard\\sa60\\fs8\\par\n")
        elif first.startswith("|"):
            rows = [table_cells(l) for l in block if not re.fullmatch(r"[|\-: ]+", l)]
            n = max(len(r) for r in rows)
            width = TABLE_WIDTH // n
            rowdef = "\\trowd\\trgaph80\\trleft0" + "".join(
                "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
                "\\clbrdrr\\brdrs\\brdrw10\\cellx%d" % (width * (i + 1)) for i in range(n))
            for r, row in enumerate(rows):
                row = row + [""] * (n - len(row))
                parts.append(rowdef + "\n")
                cells = []
                for cell in row:
                    text = rtf_inline(cell)
                    if r == 0:
                        text = "\\b " + text + "\\b0 "
                    cells.append("\\pard\\intbl\\qc\\f0\\fs20 " + text + "\\cell")
                parts.append("".join(cells) + "\n" + rowdef + "\\row\n")
            parts.append("\\pard\\sa60\\fs8\\par\n")
        else:
            parts.append("\\pard\\sa120\\f0\\fs22 " + rtf_inline(" ".join(block)) + "\\par\n")
    parts.append("}\n")
    return "".join(parts).encode("ascii")


def plain_text(source):
    """The text a reader shows, one line per paragraph, list item or table cell."""
    lines = []
    for block in blocks(source):
        first = block[0]
        if first.startswith("#"):
            lines.append(plain_inline(first.lstrip("#").strip()))
        elif first.startswith("- "):
            lines.extend(plain_inline(item[2:].strip()) for item in block)
        elif first.startswith("|"):
            for l in block:
                if not re.fullmatch(r"[|\-: ]+", l):
                    lines.extend(plain_inline(c) for c in table_cells(l))
        else:
            lines.append(plain_inline(" ".join(block)))
    return "\n".join(lines)


def running_text(source):
    """The paragraphs and list items, one per line: what a pupil reads as prose."""
    lines = []
    for block in blocks(source):
        first = block[0]
        if first.startswith("- "):
            lines.extend(plain_inline(item[2:].strip()) for item in block)
        elif not first.startswith("#") and not first.startswith("|"):
            lines.append(plain_inline(" ".join(block)))
    return "\n".join(lines)


WORD = re.compile(r"[^\W_]+")
TERMINATOR = re.compile(r"[.!?]+(?=\s|$|[\"')\]»])")
RUNS_ON = re.compile(r"[;:]\s*$")


def readability(text):
    """Words, letters, sentences and the Gulpease index of a plain text. Words are runs of
    letters and digits (an apostrophe separates them); a sentence ends at . ! ? before a blank,
    or at the end of a line that has words but no such ending, unless the line ends in ; or :
    and so runs on into the next line."""
    words = letters = sentences = 0
    running_on = False
    for line in text.splitlines():
        found = WORD.findall(line)
        if not found:
            continue
        words += len(found)
        letters += sum(1 for ch in line if ch.isalpha())
        ends = TERMINATOR.findall(line)
        sentences += len(ends)
        running_on = bool(RUNS_ON.search(line))
        if not running_on and not re.search(r"[.!?][\"')\]»]*\s*$", line):
            sentences += 1
    if running_on:
        sentences += 1
    index = 89 + (300 * sentences - 10 * letters) / words if words else 0
    return words, letters, sentences, index


def sentences_of(text):
    """Each stretch of a plain text that is read without a pause: split where readability()
    counts an end, and at each line's end, since a list item is read on its own."""
    found = []
    for line in text.splitlines():
        found.extend(part for part in TERMINATOR.split(line) if WORD.search(part))
    return found


MIN_GULPEASE = 70
MAX_SENTENCE_WORDS = 25


def unrtf_words(path):
    """The words another RTF reader finds in a file (unrtf writes the document's code page)."""
    raw = subprocess.run(["unrtf", "--text", path], capture_output=True, check=True).stdout
    text = raw.decode("cp1252", errors="replace")
    lines = [l for l in text.splitlines() if not l.startswith("###") and not l.startswith("-----")]
    return WORD.findall("\n".join(lines))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--unrtf", action="store_true")
    parser.add_argument("--out", default=OUT)
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()
    names = args.names or sorted(f[:-3] for f in os.listdir(TEXTS) if f.endswith(".md"))
    bad = False
    for name in names:
        with open(os.path.join(TEXTS, name + ".md"), encoding="utf-8") as f:
            source = f.read()
        running = running_text(source)
        words, letters, sentences, index = readability(running)
        longest = max(len(WORD.findall(s)) for s in sentences_of(running))
        total = len(WORD.findall(plain_text(source)))
        low, high = (150, 350) if name in PROTAGONISTS else (250, 600)
        ok = low <= total <= high and index >= MIN_GULPEASE and longest <= MAX_SENTENCE_WORDS
        bad |= not ok
        print("%-26s %4d words %3d sentences  Gulpease %5.1f  longest %2d %s"
              % (name, total, sentences, index, longest, "" if ok else "  <-- OUT OF RANGE"))
        for s in sentences_of(running):
            if len(WORD.findall(s)) > MAX_SENTENCE_WORDS:
                print("    long sentence: " + s.strip())
        path = os.path.join(args.out, name + ".rtf")
        if not args.check:
            with open(path, "wb") as f:
                f.write(to_rtf(source))
        if args.unrtf:
            expected = WORD.findall(plain_text(source))
            found = unrtf_words(path)
            if found != expected:
                bad = True
                at = next((i for i, (a, b) in enumerate(zip(expected, found)) if a != b),
                          min(len(expected), len(found)))
                print("    unrtf differs at word %d: expected %r, found %r"
                      % (at, expected[at:at + 5], found[at:at + 5]))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
