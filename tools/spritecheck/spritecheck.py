#!/usr/bin/env python3
"""Checks that every picture name the game asks for is in the sprite table.

    spritecheck.py [ROOT]

Reads the object templates under ROOT/assets, the tables under ROOT/content/tables and the sprite
table ROOT/content/sprites/SpriteTable.json. Every picture name is gathered: each sprite's name
(with its atlas, "ui_main:c26", when it has one), each texture's, each model and effect template's
name, the tables' pictures (hero models, icons and weapons, item, skill and status icons, monster
models, status effects) and the names the code sets at run time (listed below). Each must be a
drawn picture of the table ("pictures", by its full or its bare name) or deliberately generated
("generated": a name, or a pattern with '*'). Prints each name that is neither and exits 1 when
there is one; a table entry that names no picture the game uses is reported too.
"""
import fnmatch
import json
import os
import sys

# Names the code sets on sprites and textures at run time (not in any template or table).
CODE_NAMES = (
    ["c26", "c27", "c28", "c277", "c1", "c10", "c15", "c24", "c41", "c42", "c98", "box", "boxopen",
     "box1", "box2", "box3", "box11", "box22", "box33", "box1open", "box2open", "box3open",
     "key11", "key22", "key33", "jinbi", "zuanshi", "gutou", "map3_iconpkg",
     "jindutiao_zhandou_07", "jindutiao_zhandou_08", "jindutiao_zhandou_09"]
    + ["q%d" % i for i in range(1, 5)] + ["qq%d" % i for i in range(1, 5)]
    + ["map_%d" % i for i in range(1, 7)] + ["b%d" % i for i in range(1, 7)]
    + ["boss%d" % i for i in range(1, 5)] + ["%02d" % i for i in range(1, 22)]
    + ["a_%d_iconpkg" % i for i in range(1, 100)])


def template_names(assets):
    """Sprite and texture names of every template, and the template names of models and effects."""
    names = set()

    def walk(node):
        if isinstance(node, dict):
            kind = node.get("type")
            if kind == "Sprite" and node.get("spriteName"):
                atlas = node.get("atlas", "")
                names.add(atlas + ":" + node["spriteName"] if atlas else node["spriteName"])
            if kind == "Texture" and node.get("mainTexture"):
                names.add(node["mainTexture"])
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    for folder, _, files in os.walk(assets):
        for file in files:
            if not file.endswith(".json") or file == "_index.json":
                continue
            with open(os.path.join(folder, file), encoding="utf-8") as f:
                walk(json.load(f))
            stem = file[:-len(".json")]
            if stem.endswith("_modelpkg") or stem.endswith("_effectpkg"):
                names.add(stem)
    return names


def table_names(tables):
    def records(name):
        with open(os.path.join(tables, name + ".json"), encoding="utf-8") as f:
            return json.load(f)

    names = set()
    for hero in records("HeroConfig"):
        names.update(n for n in (hero["model"], hero["icon"], hero["w1_str"], hero["w2_str"]) if n)
    for table in ("ItemConfig", "SkillConfig", "BuffConfig"):
        names.update(r["icon"] for r in records(table) if r.get("icon"))
    names.update(r["effect_res"] for r in records("BuffConfig") if r.get("effect_res"))
    names.update(r["model"] for r in records("MonsterConfig") if r.get("model"))
    return names


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    with open(os.path.join(root, "content", "sprites", "SpriteTable.json"), encoding="utf-8") as f:
        table = json.load(f)
    pictures = table.get("pictures", {})
    generated = table.get("generated", {})
    used = template_names(os.path.join(root, "assets")) | table_names(os.path.join(root, "content", "tables"))
    used |= set(CODE_NAMES)

    def drawn(name):
        bare = name.split(":", 1)[-1]
        return name in pictures or bare in pictures

    def listed(name):
        bare = name.split(":", 1)[-1]
        return any(fnmatch.fnmatchcase(n, pattern) for pattern in generated for n in (name, bare))

    faults = ["%s: neither a drawn picture nor listed as generated" % name
              for name in sorted(used) if not drawn(name) and not listed(name)]
    bare_used = used | {name.split(":", 1)[-1] for name in used}
    faults += ["%s: in the sprite table but no template or table uses it" % name
               for name in sorted(pictures) if name not in bare_used]
    for fault in faults:
        print("spritecheck: " + fault)
    if faults:
        print("spritecheck: %d fault(s)" % len(faults))
        return 1
    print("spritecheck: %d picture names: %d drawn, %d generated" %
          (len(used), sum(1 for n in used if drawn(n)), sum(1 for n in used if not drawn(n))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
