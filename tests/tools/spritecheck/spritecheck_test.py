#!/usr/bin/env python3
"""The picture name check on a small tree: a hero model the table lacks is reported, a pick
covers it, a pick no template or table uses is reported, a sprite is found by its bare name."""
import json
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "spritecheck", "spritecheck.py")


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f)


def run(root):
    return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        write(os.path.join(root, "assets", "ui", "MainUI_uipkg.json"),
              {"name": "MainUI", "components": [{"type": "Sprite", "atlas": "ui_main", "spriteName": "hat"}]})
        tables = os.path.join(root, "content", "tables")
        write(os.path.join(tables, "HeroConfig.json"),
              [{"model": "hero1_modelpkg", "icon": "", "w1_str": "", "w2_str": ""}])
        for name in ("ItemConfig", "SkillConfig", "BuffConfig", "MonsterConfig"):
            write(os.path.join(tables, name + ".json"), [])
        table = os.path.join(root, "content", "sprites", "SpriteTable.json")
        pick = {"atlas": "player.png", "rect": [0, 0, 32, 32], "shows": "x"}
        # Everything not starting with "h" is generated on purpose: the hero and the hat must be drawn.
        write(table, {"pictures": {"hat": pick}, "generated": {"[!h]*": "the rest"}})
        result = run(root)
        if result.returncode != 1 or "hero1_modelpkg: neither" not in result.stdout or "hat" in result.stdout:
            failures.append("a missing hero model is reported, the atlas sprite found by its bare name:\n" + result.stdout)
        write(table, {"pictures": {"hat": pick, "hero1_modelpkg": pick}, "generated": {"[!h]*": "the rest"}})
        result = run(root)
        if result.returncode != 0:
            failures.append("every name covered passes:\n" + result.stdout)
        write(table, {"pictures": {"hat": pick, "hero1_modelpkg": pick, "hero2_modelpkg": pick},
                      "generated": {"[!h]*": "the rest"}})
        result = run(root)
        if result.returncode != 1 or "hero2_modelpkg: in the sprite table but no template or table uses it" \
                not in result.stdout:
            failures.append("an unused pick is reported:\n" + result.stdout)
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
