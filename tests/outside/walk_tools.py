"""Walks kvx32's tools from outside: the about box, setup, the user passwords
with a password entered on the hex pad, and the screen lock, locked and
unlocked with that password after a wrong one.

  tests/outside/session /usr/bin/python3 tests/outside/walk_tools.py [build/bin/kvx32]"""

import os
import sys
import tempfile

import atspi_drive as ui
import check
from captions import MAIN, ABOUT, SETUP, USER_PASSWORDS, HEX_PAD, LOCK

WRONG = "Falsches DES I Passwort"
# "KEY1" as the hex pad takes it, digit by digit.
DES1_DIGITS = "4B455931"
DES1 = "KEY1"

program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/bin/kvx32")
walk = ui.Walk()
process, app = ui.start(program, cwd=tempfile.mkdtemp(prefix="kvx-tools."))
main = ui.window(app, MAIN, 20)


def texts(win):
    return [ui.text(c) for c in ui.descendants(win) if ui.role(c) in ("label", "text")]


def about():
    ui.choose_menu(app, main, "F1=Hilfe", "Info...")
    box = check.report(app, ABOUT, "about")
    shown = texts(box)
    walk.expect("the about box names the program and its version",
                "Kryvox für Windows" in shown and "Version 3.2" in shown, f"{shown[:3]}")
    ui.press(box, "OK")
    walk.expect("OK closes the about box", ui.closed(app, ABOUT))


def setup():
    ui.choose_menu(app, main, "Optionen", "Setup...")
    dialog = check.report(app, SETUP, "setup")
    extension = ui.control(dialog, "Extension der Archive", roles={"text"})
    walk.expect("the extension field shows the archive extension", ui.text(extension) == "KX3",
                ui.text(extension))
    ui.press(dialog, "Cancel")
    walk.expect("Cancel closes setup", ui.closed(app, SETUP))


def user_passwords():
    ui.choose_menu(app, main, "Optionen", "Benutzer Passwörter...")
    dialog = check.report(app, USER_PASSWORDS, "user-passwords")
    ui.press(dialog, "Hex 1")
    pad = check.report(app, HEX_PAD, "hex-pad")
    for digit in DES1_DIGITS:
        ui.press(pad, digit)
    count = ui.control(pad, "Bytes gelesen:", roles={"text"})
    row = ui.control(pad, "Byte 0-7:", roles={"text"})
    walk.expect("the pad counts 4 bytes", ui.text(count).strip() == "4", ui.text(count))
    walk.expect("the pad shows them", ui.text(row).strip() == "4B 45 59 31", ui.text(row))
    ui.screenshot("hex-pad-filled", pad)
    ui.press(pad, "OK")
    walk.expect("OK closes the pad", ui.closed(app, HEX_PAD))
    des1 = ui.control(dialog, "8-Byte Passwort (DES I)", roles={"text", "password text"})
    # A password field never shows its text to the bridge; the pad's bytes
    # make it read-only.
    walk.expect("the DES I field holds what the pad entered",
                ui.has_state(des1, ui.Atspi.StateType.READ_ONLY), f"{ui.states(des1)}")
    ui.type_into(dialog, "16-Byte Passwort (DES II)", "Zweites Passwort")
    ui.type_into(dialog, "24- Byte (DES III)", "Das dritte, lange Passwort")
    ui.screenshot("user-passwords-filled", dialog)
    ui.press(dialog, "OK")
    walk.expect("OK takes the passwords", ui.closed(app, USER_PASSWORDS))


def lock_screen():
    ui.choose_menu(app, main, "Optionen", "Bilschirm sperren...")
    lock = check.report(app, LOCK, "lock")
    ui.type_into(lock, "Passwort:", "falsch")
    ui.press(lock, "OK")
    wrong = ui.window(app, WRONG, 5)
    ui.screenshot("lock-wrong", wrong)
    walk.expect("a wrong password keeps the screen locked", wrong is not None)
    ui.type_into(wrong, "Passwort:", DES1)
    ui.press(wrong, "OK")
    walk.expect("the DES I password unlocks",
                ui.wait(lambda: not ({LOCK, WRONG} & ui.captions(app)), 5))
    ui.press(main, "Setup")
    walk.expect("the main window answers again", ui.window(app, SETUP, 5) is not None)
    ui.press(ui.window(app, SETUP), "Cancel")


try:
    walk.step("about", about)
    walk.step("setup", setup)
    walk.step("user passwords and the hex pad", user_passwords)
    walk.step("lock and unlock the screen", lock_screen)
finally:
    process.terminate()
    process.wait()
sys.exit(walk.finish())
