"""Walks what a new user meets first in kvx32, from outside: a file with a
blank in its name opened from the command line gets an output name that
is taken; a long directory name stays inside its field; a refused name is
told why; message dialogs close by Escape and Alt+F4; Setup's default
format shows at once; menu items follow their buttons; a damaged member
ends as an error that names it; an empty lower list is said; the screen
lock holds the keyboard against another window.

  tests/outside/session /usr/bin/python3 tests/outside/walk_newcomer.py [build/bin/kvx32]"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import atspi_drive as ui
import check
from captions import (
    MAIN, OUTPUT_DIRECTORY, DECRYPT_LIST, DECRYPT_PASSWORD, STATUS, INFORMATION, WARNING,
    LOCK, ALL_DOWN)

REPORT = "Bericht 2024.txt"
LONG = "Ein recht langer Verzeichnisname mit Umlauten äöü"
KEY = "Sesam-42"

program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/bin/kvx32")
kvd = os.path.join(os.path.dirname(program), "kvd")
work = tempfile.mkdtemp(prefix="kvx-newcomer.")
with open(os.path.join(work, REPORT), "w") as f:
    f.write("Umsatz 2024\n" * 200)
os.makedirs(os.path.join(work, LONG, "und noch ein Verzeichnis darin"))
os.mkdir(os.path.join(work, "AUS"))
# An archive whose first member's stored data is damaged.
with open(os.path.join(work, "A.TXT"), "w") as f:
    f.write("erste Datei\n" * 100)
with open(os.path.join(work, "B.TXT"), "w") as f:
    f.write("zweite Datei\n" * 100)
subprocess.run([kvd, "e", "-k", KEY, "kaputt.kx3", "A.TXT", "B.TXT"], cwd=work, check=True,
               stdout=subprocess.DEVNULL)
with open(os.path.join(work, "kaputt.kx3"), "r+b") as f:
    f.seek(200)
    byte = f.read(1)
    f.seek(200)
    f.write(bytes([byte[0] ^ 0x55]))
for name in ("A.TXT", "B.TXT"):
    os.remove(os.path.join(work, name))

walk = ui.Walk()
process, app = ui.start(program, [REPORT], cwd=work)
main = ui.window(app, MAIN, 20)


def information(shot):
    """The information dialog that opens next, its text, closed by Escape."""
    box = check.report(app, INFORMATION, shot, tab=False)
    said = ui.label_text(box)
    ui.key("Escape")
    walk.expect("Escape closes the information", ui.closed(app, INFORMATION, 5))
    return said


def linux_names():
    out_field = ui.control(main, "Ausgabe Datei :", roles={"text"})
    walk.expect("the file from the command line gets a Linux output name",
                ui.text(out_field) == "Bericht 2024.EXE", ui.text(out_field))
    ui.press(main, "Encrypt")
    directory = check.report(app, OUTPUT_DIRECTORY, "newcomer-directory", tab=False)
    walk.expect("the proposed name is taken: the output directory is asked for", True)
    listing = ui.control(directory, "Ausgabe Verzeichnis:", roles={"list"})
    ui.double_click(ui.item(listing, f"[{LONG}]"))
    time.sleep(0.5)
    listing = ui.control(directory, "Ausgabe Verzeichnis:", roles={"list"})
    ui.double_click(ui.item(listing, "[und noch ein Verzeichnis darin]"))
    time.sleep(0.5)
    ui.screenshot("newcomer-directory-long", directory)
    field = next(c for c in ui.descendants(directory) if ui.role(c) == "label"
                 and ui.text(c).endswith("darin"))
    fx, fy, fw, fh = ui.extents(field)
    dx, dy, dw, dh = ui.extents(directory)
    walk.expect("the long path's field stays inside its dialog", fx + fw <= dx + dw,
                f"{(fx, fw)} in {(dx, dw)}")
    ui.press(directory, "Abbrechen")
    walk.expect("Abbrechen closes it", ui.closed(app, OUTPUT_DIRECTORY))

    ui.type_into(main, "Ausgabe Datei :", "Unterordner/Bericht.EXE")
    ui.press(main, "Encrypt")
    said = information("newcomer-bad-name")
    walk.expect("a refused name is told what is wrong with it", 'enthält kein "/")' in said, said)


def menu_follows_buttons():
    for menu, item, button in (("Bearbeiten", "DeChiffrieren...", "DeCrypt"),
                               ("Bearbeiten", "Chiffrieren...", "Encrypt"),
                               ("Datei", "Auswählen...", "Select Files")):
        ui.click(ui.control(main, menu, roles={"menu item", "menu"}))
        entry = ui.wait(lambda: next((a for a in ui.descendants(app) if a.get_name() == item
                                      and ui.role(a) == "menu item"
                                      and ui.has_state(a, ui.Atspi.StateType.SHOWING)), None), 5)
        shown = ui.enabled(entry) if entry else None
        ui.key("Escape")
        ui.key("Escape")
        wanted = ui.enabled(ui.control(main, button, roles={"push button"}))
        walk.expect(f"{item} is enabled exactly when {button} is", shown == wanted,
                    f"menu {shown}, button {wanted}")


def setup_format():
    ui.press(main, "Setup")
    setup = ui.window(app, "Setup")
    ui.click(ui.control(setup, "KRYVOX", roles={"radio button"}))
    ui.press(setup, "OK")
    walk.expect("OK closes setup", ui.closed(app, "Setup"))
    archive = ui.control(main, "KRYVOX", roles={"radio button"})
    walk.expect("the main dialog shows KRYVOX at once", ui.wait(lambda: ui.checked(archive), 3))
    out_field = ui.control(main, "Ausgabe Datei :", roles={"text"})
    walk.expect("and the output name follows", ui.text(out_field) == "Bericht 2024.KX3",
                ui.text(out_field))


def warning_by_alt_f4():
    with open(os.path.join(work, "Bericht 2024.KX3"), "w") as f:
        f.write("no archive")
    ui.press(main, "Encrypt")
    ui.press(ui.window(app, OUTPUT_DIRECTORY), "OK")
    warning = check.report(app, WARNING, "newcomer-warning", tab=False)
    walk.expect("the warning names the output", "Bericht 2024.KX3" in ui.label_text(warning))
    ui.key("alt+F4")
    walk.expect("Alt+F4 closes the warning", ui.closed(app, WARNING, 5))
    walk.expect("as Nein: no password is asked for",
                "Passwort für die Chiffrierung" not in ui.captions(app))
    with open(os.path.join(work, "Bericht 2024.KX3")) as f:
        walk.expect("and the file stays", f.read() == "no archive")


def decrypt_damaged(first=None):
    """Decrypts every member of kaputt.kx3 into AUS; first(listing) acts on
    the decrypt list before its members are moved down."""
    files = ui.control(main, "Dateien in:", roles={"list"})
    ui.click(ui.item(files, "kaputt.kx3"))
    ui.press(main, "DeCrypt")
    listing = ui.window(app, DECRYPT_LIST)
    if first:
        first(listing)
    ui.press(listing, ALL_DOWN)
    ui.press(listing, "OK")
    directory = ui.window(app, OUTPUT_DIRECTORY)
    ui.double_click(ui.item(ui.control(directory, "Ausgabe Verzeichnis:", roles={"list"}),
                            "[AUS]"))
    time.sleep(0.5)
    ui.press(directory, "OK")
    password = ui.window(app, DECRYPT_PASSWORD)
    ui.type_into(password, "Passwort:", KEY)
    ui.press(password, "OK")


def damaged_member():
    def empty_list(listing):
        ui.press(listing, "OK")
        said = information("newcomer-empty-list")
        walk.expect("OK with an empty lower list is said", "untere Liste ist leer" in said, said)
        walk.expect("and the list stays", DECRYPT_LIST in ui.captions(app))

    decrypt_damaged(empty_list)
    box = check.report(app, INFORMATION, "newcomer-crc", tab=False)
    said = ui.label_text(box)
    walk.expect("the CRC error names the member", "CRC Fehler" in said and "A.TXT" in said, said)
    ui.press(box, "OK")
    status = ui.window(app, STATUS, 15)
    ui.wait(lambda: ui.enabled(ui.control(status, "OK", roles={"push button"})), 30)
    check.report(app, STATUS, "newcomer-crc-status", tab=False)
    phase = ui.beside(status, "Status:")
    walk.expect("the decryption ends as an error, not a cancel",
                ui.text(phase) == "Es sind Fehler aufgetreten", ui.text(phase))
    percent = ui.beside(status, "Prozent:")
    walk.expect("no percentage passes 100", int(ui.text(percent) or "0") <= 100, ui.text(percent))
    ui.press(status, "OK")
    walk.expect("the sound member is decrypted",
                os.path.isfile(os.path.join(work, "AUS", "B.TXT")))
    walk.expect("the damaged one is left out", not os.path.exists(os.path.join(work, "AUS",
                                                                             "A.TXT")))


def question_by_escape():
    """Decrypting again meets B.TXT: the question has a caption, and Escape
    answers it as Nein."""
    with open(os.path.join(work, "AUS", "B.TXT"), "w") as f:
        f.write("alt")
    decrypt_damaged()
    ui.press(ui.window(app, INFORMATION), "OK")  # the CRC error again
    question = check.report(app, "Frage", "newcomer-question", tab=False)
    said = ui.label_text(question)
    walk.expect("the question names the file", "B.TXT" in said, said)
    ui.key("Escape")
    walk.expect("Escape closes the question", ui.closed(app, "Frage", 5))
    status = ui.window(app, STATUS, 15)
    ui.wait(lambda: ui.enabled(ui.control(status, "OK", roles={"push button"})), 30)
    ui.press(status, "OK")
    with open(os.path.join(work, "AUS", "B.TXT")) as f:
        walk.expect("as Nein: the file stays", f.read() == "alt")


def keys_to_other_window(keys):
    """Starts another program's window, gives it the focus, types keys
    toward it; whether that window got a key."""
    other = subprocess.Popen(["xev", "-name", "andere-anwendung"], stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True)
    try:
        found = ui.wait(lambda: subprocess.run(
            ["xdotool", "search", "--name", "andere-anwendung"], capture_output=True,
            text=True).stdout.split(), 5)
        if found:
            subprocess.run(["xdotool", "windowfocus", found[0]], check=False)
        time.sleep(0.5)
        for k in keys:
            ui.xdotool("key", k)
            time.sleep(0.1)
        time.sleep(0.5)
    finally:
        other.terminate()
        output = other.communicate()[0]
    return "KeyPress" in output


def lock_holds_the_keyboard():
    walk.expect("unlocked, the other window gets the keys it is given",
                keys_to_other_window(["q"]))
    ui.choose_menu(app, main, "Optionen", "Bilschirm sperren...")
    check.report(app, LOCK, "newcomer-lock", tab=False)
    time.sleep(0.5)
    got = keys_to_other_window(["x", "y", "z", "Return"])
    walk.expect("locked, the other window gets no key", not got)
    wrong = ui.window(app, "Falsches DES I Passwort", 5)
    walk.expect("the keys reached the lock: xyz is a wrong password", wrong is not None)
    ui.click(ui.control(wrong, "Passwort:", roles={"text", "password text"}))
    ui.key("ctrl+a", "BackSpace", "Return")
    walk.expect("with no DES I password an empty field unlocks",
                ui.wait(lambda: not ({LOCK, "Falsches DES I Passwort"} & ui.captions(app)), 5))


try:
    walk.step("Linux names and a long directory", linux_names)
    walk.step("menu items follow their buttons", menu_follows_buttons)
    walk.step("Setup's default format", setup_format)
    walk.step("a warning closed by Alt+F4", warning_by_alt_f4)
    walk.step("a damaged member and an empty list", damaged_member)
    walk.step("a question closed by Escape", question_by_escape)
    walk.step("the screen lock holds the keyboard", lock_holds_the_keyboard)
finally:
    process.terminate()
    process.wait()
    shutil.rmtree(work, ignore_errors=True)
sys.exit(walk.finish())
