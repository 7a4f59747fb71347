#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fills in translations of a Qt Linguist file (.ts).

  tools/ts_fill.py TARGET.ts --json NEW.json   translations from a JSON list of
      {"context", "source", "disambiguation" (optional), "translation"} or, for
      a text with plural forms, "forms": [form for 1, form for others]
  tools/ts_fill.py TARGET.ts OTHER.ts...       the finished translations of
      other files (another branch's copy, say) for the same texts

A text is found by its context, source and disambiguation; a text the target
does not have is reported and left out. Run the build's update_translations
target afterwards: lupdate writes the file back in its own layout.
"""
import json
import sys
import xml.etree.ElementTree as ET


def key(context, source, disambiguation):
    return (context, source, disambiguation or "")


def messages(root):
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            yield name, message


def finished(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return None
    if message.get("numerus") == "yes":
        forms = [form.text or "" for form in translation.iter("numerusform")]
        return {"forms": forms} if forms and all(forms) else None
    return {"translation": translation.text} if translation.text else None


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    target = argv[1]
    tree = ET.parse(target)
    found = {}
    if argv[2] == "--json":
        for path in argv[3:]:
            with open(path, encoding="utf-8") as f:
                for item in json.load(f):
                    found[key(item["context"], item["source"], item.get("disambiguation"))] = item
    else:
        for path in argv[2:]:
            for name, message in messages(ET.parse(path).getroot()):
                value = finished(message)
                if value:
                    found[key(name, message.findtext("source"), message.findtext("comment"))] = value
    used = set()
    for name, message in messages(tree.getroot()):
        k = key(name, message.findtext("source"), message.findtext("comment"))
        if k not in found:
            continue
        item = found[k]
        used.add(k)
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            forms = item.get("forms") or [item.get("translation")] * 2
            translation.text = None
            for form in forms:
                ET.SubElement(translation, "numerusform").text = form
        else:
            translation.text = item.get("translation")
    missing = [k for k in found if k not in used]
    for context, source, _ in missing:
        print(f"not in {target}: [{context}] {source[:80]}", file=sys.stderr)
    tree.write(target, encoding="utf-8", xml_declaration=True)
    print(f"{len(used)} translations filled in, {len(missing)} not found", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
