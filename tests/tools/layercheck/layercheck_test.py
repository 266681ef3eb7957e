#!/usr/bin/env python3
"""The include check on two small trees: one that keeps its layer table, one that breaks it in
each way the check knows (a fixture with forbidden includes), and on a table it cannot read."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "..", "tools", "layercheck", "layercheck.py")


def run(root, *extra):
    result = subprocess.run([sys.executable, TOOL, *extra, root], capture_output=True, text=True)
    return result.returncode, result.stdout.splitlines(), result.stderr


class LayerCheck(unittest.TestCase):
    def test_a_tree_that_keeps_its_table_passes(self):
        code, out, err = run(os.path.join(HERE, "fixtures", "good"))
        self.assertEqual((code, out), (0, []), err)

    def test_each_forbidden_include_is_reported_with_its_line_and_the_check_fails(self):
        code, out, _ = run(os.path.join(HERE, "fixtures", "bad"))
        self.assertEqual(code, 1)
        self.assertIn('engine/core/Thing.h:3: includes "data/Save.h": layer "engine" may not include '
                      'layer "data"', out)
        self.assertIn('src/data/Widgets.h:2: includes "engine/ui/Label.h": layer "data" may not include '
                      'layer "widgets"', out)
        self.assertIn('src/core/Other.cpp:1: includes "ui/View.h": layer "core" may not include layer '
                      '"ui"', out)
        self.assertIn("src/new/Stray.h: its folder is in no layer of the table; give it a row", out)

    def test_circles_between_folders_are_reported_with_the_includes_that_close_them(self):
        _, out, _ = run(os.path.join(HERE, "fixtures", "bad"))
        circles = [line for line in out if line.startswith("folders include each other in a circle")]
        # a and b are one layer, so only the circle test sees them; core -> ui -> data -> core is
        # closed by both core files; a "**" row below another folder's row is a unit of its own,
        # so the unit and its moves including each other is a circle too.
        self.assertEqual(len(circles), 3, out)
        self.assertTrue(any(c.startswith("folders include each other in a circle: src/a, src/b ") for c in circles))
        core_circle = next(c for c in circles if "src/core, src/data, src/ui" in c)
        self.assertIn("src/data/Save.h:2 -> src/core/Singleton.h", core_circle)
        self.assertTrue(any(c.startswith("folders include each other in a circle: src/unit, src/unit/moves ")
                            for c in circles), out)

    def test_a_file_row_below_its_folder_keeps_the_folder_and_its_subfolder_apart(self):
        # In the good tree the unit's header is a row of its own under the moves, so the unit's
        # implementation may include the moves while the moves include only that header.
        code, out, err = run(os.path.join(HERE, "fixtures", "good"))
        self.assertEqual((code, out), (0, []), err)
        with tempfile.TemporaryDirectory() as root:
            shutil.copytree(os.path.join(HERE, "fixtures", "good"), root, dirs_exist_ok=True)
            with open(os.path.join(root, "src", "unit", "moves", "Move.h"), "a", encoding="utf-8") as handle:
                handle.write('#include "unit/Field.h"\n')
            code, out, _ = run(root)
            self.assertEqual(code, 1)
            self.assertIn('src/unit/moves/Move.h:3: includes "unit/Field.h": layer "moves" may not include '
                          'layer "unit"', out)

    def test_no_live_layer_may_name_the_legacy_layer(self):
        _, out, _ = run(os.path.join(HERE, "fixtures", "bad"))
        self.assertIn('layer "ui" names "legacy": no live layer may include the legacy layer', out)
        # The legacy layer itself may include live layers (the good tree's src/old does).

    def test_a_rules_file_reaching_a_widget_header_is_reported_with_its_chain(self):
        _, out, _ = run(os.path.join(HERE, "fixtures", "bad"))
        self.assertIn("src/ui/SlotRules.cpp:1: a rules file includes a widget header: "
                      "src/ui/SlotRules.cpp -> engine/ui/Label.h", out)
        self.assertIn("src/ui/TabRules.h:2: a rules file includes a widget header: "
                      "src/ui/TabRules.h -> src/ui/View.h -> engine/ui/Label.h", out)
        # ui may include widgets, so only the rules file check sees these two.
        self.assertFalse(any(line.startswith("src/ui/SlotRules.cpp:1: includes") for line in out), out)

    def test_named_edges_are_refused(self):
        with tempfile.TemporaryDirectory() as root:
            shutil.copytree(os.path.join(HERE, "fixtures", "good"), root, dirs_exist_ok=True)
            with open(os.path.join(root, "docs", "architecture.md"), "a", encoding="utf-8") as handle:
                handle.write("\n### Named edges\n\n| From | To | Why |\n|---|---|---|\n"
                             "| `src/core` | `src/ui/View.h` | a reach upwards |\n")
            code, _, err = run(root)
            self.assertEqual(code, 2)
            self.assertIn("allows no named edges", err)

    def test_a_missing_or_unreadable_table_is_its_own_failure(self):
        with tempfile.TemporaryDirectory() as root:
            shutil.copytree(os.path.join(HERE, "fixtures", "good"), root, dirs_exist_ok=True)
            code, _, err = run(root, "--table", os.path.join(root, "none.md"))
            self.assertEqual(code, 2)
            self.assertIn("cannot read", err)
            table = os.path.join(root, "docs", "architecture.md")
            with open(table, "a", encoding="utf-8") as handle:
                handle.write("")
            with open(table, encoding="utf-8") as handle:
                text = handle.read()
            with open(table, "w", encoding="utf-8") as handle:
                handle.write(text.replace("| engine, records, core |", "| engine, nowhere |"))
            code, _, err = run(root)
            self.assertEqual(code, 2)
            self.assertIn('may include unknown layers [\'nowhere\']', err)


if __name__ == "__main__":
    unittest.main()
