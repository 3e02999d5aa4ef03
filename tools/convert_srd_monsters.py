#!/usr/bin/env python3
"""Build the bundled SRD monster catalogue, assets/data/srd_monsters.json.

Source: the 322 monsters of the System Reference Document 5.1, Copyright 2016
Wizards of the Coast LLC, released under the Creative Commons Attribution 4.0
International licence (https://creativecommons.org/licenses/by/4.0/), as
structured by the Open5e project (document slug "wotc-srd"). The source file
keeps only the fields the program needs: slug, name, armor_class, hit_points,
dexterity (the score), challenge_rating, size, type and subtype.

The catalogue was made with:

    python3 tools/convert_srd_monsters.py \\
        path/to/wotc-srd-5.1-monsters.json assets/data/srd_monsters.json

Each monster becomes one object, in source order, with the members "id" (the
slug), "name", "ac", "hp", "dexMod" (floor((DEX - 10) / 2)), "challengeRating"
(as given), "size" (as given), "type" (lower case) and "isCustom" (false). The
array is written with one monster per line so that changes read well in diffs.

The script refuses to write anything when the source does not look as
expected: a wrong monster count, a duplicate id, an unknown size or type, or a
value of the wrong kind. Run it again and commit the result whenever the
source changes; the program never reads the source file.
"""

import argparse
import json
import os
import sys
import tempfile

EXPECTED_COUNT = 322

SIZES = ("Tiny", "Small", "Medium", "Large", "Huge", "Gargantuan")

TYPES = (
    "aberration", "beast", "celestial", "construct", "dragon", "elemental",
    "fey", "fiend", "giant", "humanoid", "monstrosity", "ooze", "plant",
    "undead",
)


class SourceError(Exception):
    pass


def _require(monster, key, kind, index):
    if key not in monster:
        raise SourceError(f"monster #{index}: missing \"{key}\"")
    value = monster[key]
    # bool is an int in Python; a true/false score is still wrong.
    if not isinstance(value, kind) or isinstance(value, bool):
        raise SourceError(
            f"monster #{index}: \"{key}\" is {value!r}, expected {kind.__name__}")
    return value


def convert(source):
    if not isinstance(source, list):
        raise SourceError("the source is not a JSON array")
    catalogue = []
    seen = set()
    for index, monster in enumerate(source):
        if not isinstance(monster, dict):
            raise SourceError(f"monster #{index} is not an object")
        slug = _require(monster, "slug", str, index)
        name = _require(monster, "name", str, index)
        if not slug or not name:
            raise SourceError(f"monster #{index}: empty slug or name")
        if slug in seen:
            raise SourceError(f"duplicate id \"{slug}\"")
        seen.add(slug)
        size = _require(monster, "size", str, index)
        if size not in SIZES:
            raise SourceError(f"{slug}: unknown size \"{size}\"")
        kind = _require(monster, "type", str, index).lower()
        if kind not in TYPES:
            raise SourceError(f"{slug}: unknown type \"{kind}\"")
        dexterity = _require(monster, "dexterity", int, index)
        catalogue.append({
            "id": slug,
            "name": name,
            "ac": _require(monster, "armor_class", int, index),
            "hp": _require(monster, "hit_points", int, index),
            # Python's // rounds down, as the ability modifier rule wants (DEX 9 gives -1).
            "dexMod": (dexterity - 10) // 2,
            "challengeRating": _require(monster, "challenge_rating", str, index),
            "size": size,
            "type": kind,
            "isCustom": False,
        })
    if len(catalogue) != EXPECTED_COUNT:
        raise SourceError(
            f"expected {EXPECTED_COUNT} monsters, found {len(catalogue)}")
    return catalogue


def render(catalogue):
    lines = [json.dumps(m, ensure_ascii=False, separators=(", ", ": "))
             for m in catalogue]
    return "[\n  " + ",\n  ".join(lines) + "\n]\n"


def main(argv):
    parser = argparse.ArgumentParser(
        description="Convert the SRD 5.1 monster list into the program's catalogue.")
    parser.add_argument("source", help="wotc-srd-5.1-monsters.json")
    parser.add_argument("output", help="assets/data/srd_monsters.json")
    args = parser.parse_args(argv)

    try:
        with open(args.source, encoding="utf-8") as f:
            source = json.load(f)
        text = render(convert(source))
    except (OSError, ValueError, SourceError) as error:
        print(f"convert_srd_monsters: {error}", file=sys.stderr)
        return 1

    # Write beside the target and rename, so a failed run never leaves half a file.
    directory = os.path.dirname(os.path.abspath(args.output))
    fd, temporary = tempfile.mkstemp(dir=directory, suffix=".tmp")
    try:
        with os.fdopen(fd, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        # mkstemp creates the file private; the asset should read like any other.
        umask = os.umask(0)
        os.umask(umask)
        os.chmod(temporary, 0o666 & ~umask)
        os.replace(temporary, args.output)
    except OSError as error:
        os.unlink(temporary)
        print(f"convert_srd_monsters: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
