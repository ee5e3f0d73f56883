#!/usr/bin/env python3
"""Keeps Pondera's translation files in order.

  translations.py fill TEXTS.json... -- translations/pondera_*.ts
      writes the translations held in TEXTS.json into the .ts files: each
      entry is {"context", "source", ["comment"], "fr", "de", "es"}; a
      numerus message takes a list of forms. Only messages the .ts already
      holds (made by lupdate) are filled; entries that match nothing are
      listed, and make the command fail.
  translations.py check translations/pondera_*.ts
      fails when a message is unfinished, vanished or obsolete, listing them.
"""
import json
import sys
import xml.etree.ElementTree as ET


def language_of(tree):
    return tree.getroot().get("language", "").split("_")[0]


def messages(tree):
    for context in tree.getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            yield name, message


def key(context, message):
    return (context, message.findtext("source", ""), message.findtext("comment", ""))


def escape(text, quotes=True):
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    if quotes:
        text = text.replace("'", "&apos;").replace('"', "&quot;")
    return text


def serialise(element, depth, out):
    # Laid out as lupdate lays it out, so that the next update changes nothing:
    # the contexts at the left, each level four blanks in.
    pad = "    " * depth
    attrs = "".join(f' {k}="{escape(v)}"' for k, v in element.attrib.items())
    children = list(element)
    text = escape(element.text or "")
    if not children:
        out.append(f"{pad}<{element.tag}{attrs}>{text}</{element.tag}>")
        return
    out.append(f"{pad}<{element.tag}{attrs}>{text.strip()}")
    for child in children:
        serialise(child, depth + 1, out)
    out.append(f"{pad}</{element.tag}>")


def write(tree, path):
    root = tree.getroot()
    attrs = "".join(f' {k}="{escape(v)}"' for k, v in root.attrib.items())
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>", f"<TS{attrs}>"]
    for child in root:
        serialise(child, 0, out)
    out.append("</TS>")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def fill(texts, ts_files):
    entries = {}
    for path in texts:
        with open(path, encoding="utf-8") as f:
            for e in json.load(f):
                entries[(e["context"], e["source"], e.get("comment", ""))] = e
    used = set()
    for path in ts_files:
        tree = ET.parse(path)
        lang = language_of(tree)
        filled = 0
        for context, message in messages(tree):
            k = key(context, message)
            e = entries.get(k)
            if e is None or lang not in e:
                continue
            used.add(k)
            translation = message.find("translation")
            value = e[lang]
            if message.get("numerus") == "yes":
                forms = value if isinstance(value, list) else [value]
                for child in list(translation):
                    translation.remove(child)
                translation.text = None
                for form in forms:
                    ET.SubElement(translation, "numerusform").text = form
            else:
                translation.text = value
            translation.attrib.pop("type", None)
            filled += 1
        write(tree, path)
        print(f"{path}: {filled} messages filled")
    unmatched = [k for k in entries if k not in used]
    for context, source, _ in unmatched:
        print(f"no such message: [{context}] {source!r}", file=sys.stderr)
    return 1 if unmatched else 0


def check(ts_files):
    bad = 0
    for path in ts_files:
        tree = ET.parse(path)
        for context, message in messages(tree):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                bad += 1
                if bad <= 40:
                    print(f"{path}: {kind}: [{context}] {message.findtext('source', '')!r}",
                          file=sys.stderr)
    if bad:
        print(f"{bad} messages not translated", file=sys.stderr)
        return 1
    print(f"{len(ts_files)} translation files complete")
    return 0


def main(argv):
    if len(argv) >= 2 and argv[1] == "fill" and "--" in argv:
        cut = argv.index("--")
        return fill(argv[2:cut], argv[cut + 1:])
    if len(argv) >= 3 and argv[1] == "check":
        return check(argv[2:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
