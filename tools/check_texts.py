#!/usr/bin/env python3
"""Finds texts a user would see that do not go through the translation system.

  check_texts.py [--list FILE] SRC_DIR

Reads every .cpp and .h under SRC_DIR and prints each string literal that
looks like words for people (a blank between letters, a closing mark such as
"." ":" "?" "!" or "…", a keyboard accelerator "&x", or any text given
straight to a call that shows it) but is not inside tr(), translate(),
QT_TR_NOOP() or QT_TRANSLATE_NOOP(). The list file (by default
not-user-text.txt beside this script) names what is not user text: files
that only read and write data, calls whose texts are not shown (object
names, settings keys, log lines), and single literals. Exits 1 when
anything is found.
"""
import fnmatch
import os
import re
import sys

TRANSLATING = {"tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TR_N_NOOP",
               "QT_TRANSLATE_N_NOOP", "qtTrId", "QT_TRID_NOOP"}
# Wrappers that make a QString of a literal without saying what it is for.
WRAPPERS = {"QStringLiteral", "QLatin1String", "QLatin1StringView", "QString", "QStringView",
            "QByteArrayLiteral", "QLatin1Char", "QChar", "u8", "_s", "_L1"}
SHOWING = {"setText", "setWindowTitle", "addAction", "addMenu", "setToolTip", "setStatusTip",
           "setWhatsThis", "setAccessibleName", "setAccessibleDescription", "setPlaceholderText",
           "setTitle", "QPushButton", "QLabel", "QCheckBox", "QRadioButton", "QGroupBox", "QAction",
           "QMenu", "setHeaderLabels", "setHorizontalHeaderLabels", "setLabelText", "setPrefix",
           "setSuffix", "setSpecialValueText", "addItem", "addItems", "setItemText", "information",
           "warning", "critical", "question", "setWindowIconText", "tealButton", "plainLabel",
           "makeLabel"}

WORDS = re.compile(r"[A-Za-z\u00c0-\u024f]{2,}")


def looks_like_words(text, call):
    if not WORDS.search(text):
        return False
    if call in SHOWING and re.fullmatch(r"&?[A-Z]?[a-z&]+[.:…]?", text.strip()):
        return True  # one word for people, such as a button's "Stop"
    return bool(re.search(r"[A-Za-z]['’]?[ \u00a0]+[A-Za-z(\"]", text)
                or re.search(r"[A-Za-z][.:?!…]\s*$", text)
                or re.search(r"&[A-Za-z]", text))


def load_list(path):
    files, calls, literals = [], set(), set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].rstrip()
            if not line:
                continue
            kind, _, value = line.partition(" ")
            value = value.strip()
            if kind == "file":
                files.append(value)
            elif kind == "call":
                calls.add(value)
            elif kind == "text":
                literals.add(value)
    return files, calls, literals


def literals_of(source):
    """Yields (line, text, enclosing calls innermost first) for each string literal."""
    stack = []  # the name before each open parenthesis, or "" when none
    i, n, line = 0, len(source), 1
    last_word = ""
    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            i += 1
            continue
        if source.startswith("//", i):
            end = source.find("\n", i)
            i = n if end < 0 else end
            continue
        if source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += source.count("\n", i, end)
            i = end
            continue
        if c == "#" and (i == 0 or source[i - 1] == "\n"):
            end = source.find("\n", i)
            i = n if end < 0 else end
            continue
        if c == "'":
            j = i + 1
            while j < n and source[j] != "'":
                j += 2 if source[j] == "\\" else 1
            i = j + 1
            last_word = ""
            continue
        if c == '"':
            j = i + 1
            while j < n and source[j] != '"':
                j += 2 if source[j] == "\\" else 1
            text = source[i + 1:j]
            calls = [name for name in reversed(stack) if name not in WRAPPERS]
            yield line, text, calls
            i = j + 1
            last_word = ""
            continue
        if c.isalpha() or c == "_":
            j = i
            while j < n and (source[j].isalnum() or source[j] == "_"):
                j += 1
            last_word = source[i:j]
            i = j
            continue
        if c == "(":
            stack.append(last_word)
        elif c == ")" and stack:
            stack.pop()
        if not c.isspace():
            last_word = ""
        i += 1


def main(argv):
    args = argv[1:]
    list_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "not-user-text.txt")
    if len(args) >= 2 and args[0] == "--list":
        list_path, args = args[1], args[2:]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    root = args[0]
    files, quiet_calls, quiet_texts = load_list(list_path)
    found = 0
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root).replace(os.sep, "/")
            if any(fnmatch.fnmatch(relative, pattern) for pattern in files):
                continue
            with open(path, encoding="utf-8") as f:
                source = f.read()
            for line, text, calls in literals_of(source):
                if calls and calls[0] in TRANSLATING:
                    continue
                if any(call in TRANSLATING or call in quiet_calls for call in calls):
                    continue
                if text in quiet_texts:
                    continue
                if looks_like_words(text, calls[0] if calls else ""):
                    found += 1
                    print(f"{relative}:{line}: \"{text}\"")
    if found:
        print(f"{found} texts for people outside the translation system", file=sys.stderr)
        return 1
    print("every text for people goes through the translation system")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
