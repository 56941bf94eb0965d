"""Walks kvx32 from outside: the main window, its menus and the dialogs they
open, each listed with its controls and checked (see check.py).

  tests/outside/session /usr/bin/python3 tests/outside/walk_kvx32.py [build/bin/kvx32]"""

import os
import sys
import tempfile

import atspi_drive as ui
import check
from captions import MAIN

program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/bin/kvx32")
work = tempfile.mkdtemp(prefix="kvx-walk.")
with open(os.path.join(work, "BRIEF.TXT"), "w") as f:
    f.write("Ein Brief\n" * 100)
walk = ui.Walk()


def menu_dialog(path, caption, shot, leave=("key", "Escape")):
    def run():
        ui.choose_menu(app, main, *path)
        check.report(app, caption, shot)
        if leave[0] == "key":
            ui.key(leave[1])
        else:
            ui.answer(app, caption, leave[1])
        ui.wait(lambda: not any(w.get_name() == caption for w in ui.windows(app)), 5)
    return run


process, app = ui.start(program, cwd=work)
try:
    main = ui.window(app, MAIN, 20)
    walk.step("main window", lambda: check.report(app, MAIN, "main"))
    for menu in ("Datei", "Bearbeiten", "Optionen", "F1=Hilfe"):
        def open_menu(menu=menu):
            ui.click(ui.control(main, menu, roles={"menu item", "menu"}))
            print("\n".join(line for line in ui.describe(app, 0) if "menu item" in line
                            and "showing" in line))
            ui.screenshot("menu-" + menu.replace("=", ""))
            ui.key("Escape")
        walk.step("menu " + menu, open_menu)
    walk.step("about", menu_dialog(("F1=Hilfe", "Info..."), "Info", "about"))

    def activate_menu_item():
        """A screen reader's "activate" returns before the dialog it opens runs."""
        ui.click(ui.control(main, "F1=Hilfe", roles={"menu item", "menu"}))
        item = ui.wait(lambda: next((a for a in ui.descendants(app) if a.get_name() == "Info..."
                                     and ui.role(a) == "menu item"), None), 5)
        took = ui.activate(item)
        walk.expect("the bridge's action on a menu item returns at once", took < 1.0,
                    f"{took:.3f} s")
        walk.expect("the dialog it opens then shows", bool(ui.window(app, "Info")))
        ui.key("Escape")
        ui.closed(app, "Info")
    walk.step("activate a menu item through the bridge", activate_menu_item)
    walk.step("select files", menu_dialog(("Datei", "Auswählen..."), "Dateien auswählen", "selection"))
    walk.step("user passwords", menu_dialog(("Optionen", "Benutzer Passwörter..."),
                                       "Benutzer Passwörter", "user-passwords"))
    walk.step("setup", menu_dialog(("Optionen", "Setup..."), "Setup", "setup"))
    walk.step("help", menu_dialog(("F1=Hilfe", "Inhalt"), "Hilfe - KVX32G.HLP", "help"))

    def encrypt():
        files = ui.control(main, "Dateien in:", roles={"list"})
        ui.click(files)
        ui.key("Home", "space")
        before = {w.get_name() for w in ui.windows(app)}
        ui.press(main, "Encrypt")
        # Whatever Encrypt asks first (the output directory, the password).
        shown = ui.wait(lambda: [w for w in ui.windows(app) if w.get_name() not in before], 10)
        for w in shown or []:
            check.report(app, w.get_name(), "encrypt-first")
        ui.key("Escape")
    walk.step("encrypt password", encrypt)
finally:
    process.terminate()
    process.wait()
sys.exit(walk.finish())
