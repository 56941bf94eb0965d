"""Walks a person's whole road through kvx32 from outside: files selected
recursively with criteria, encrypted with a typed password into an archive
and into a self-decrypting program, the archive listed and decrypted into
another directory, with the password masked and then plain, the selection
wiped. Every step finds its window by
caption and its controls by their visible text, acts by mouse and keyboard,
and checks the files on disk and the texts shown.

  tests/outside/session /usr/bin/python3 tests/outside/walk_road.py [build/bin/kvx32]"""

import os
import sys
import tempfile

import atspi_drive as ui
import check
from captions import (
    MAIN, SELECTION, CRITERIA, FILE_INFO, ENCRYPT_LIST, DECRYPT_LIST, WIPE_LIST,
    OUTPUT_DIRECTORY, ENCRYPT_PASSWORD, DECRYPT_PASSWORD, STATUS, ALL_DOWN)

PASSWORD = "Sesam-42"

# The tree the walk works on: the criteria take the .TXT files below DATEN
# and leave the picture and the binary file alone; BRIEF.TXT is picked by hand.
TREE = {
    "BRIEF.TXT": "Ein Brief\n" * 100,
    "NOTIZ.DOC": "Notiz\n" * 10,
    "DATEN/A.TXT": "Erste Datei\n" * 300,
    "DATEN/B.TXT": "Zweite Datei\n" * 20,
    "DATEN/BILD.BMP": "BM" + "\x00" * 500,
    "DATEN/UNTER/C.TXT": "Dritte Datei, eine Ebene tiefer\n" * 50,
    "DATEN/UNTER/D.BIN": "\x01\x02\x03" * 100,
}
TAKEN = ["BRIEF.TXT", "DATEN/A.TXT", "DATEN/B.TXT", "DATEN/UNTER/C.TXT"]

program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/bin/kvx32")
work = tempfile.mkdtemp(prefix="kvx-road.")
for name, content in TREE.items():
    os.makedirs(os.path.dirname(os.path.join(work, name)), exist_ok=True)
    with open(os.path.join(work, name), "w", encoding="latin-1") as f:
        f.write(content)
os.mkdir(os.path.join(work, "AUS"))
os.mkdir(os.path.join(work, "AUS2"))

walk = ui.Walk()
process, app = ui.start(program, cwd=work)
main = ui.window(app, MAIN, 20)


def on_disk(*parts):
    return os.path.join(work, *parts)


def lines(win, label):
    return [i.get_name() for i in ui.items(ui.control(win, label, roles={"list"}))]


def set_criteria(selection):
    """Expert: only *.TXT files, every attribute, no age or size window."""
    ui.press(selection, "Expert")
    criteria = check.report(app, CRITERIA, "criteria")
    everything = ui.control(criteria, "Alle Dateien auswählen, Kriterien ignorieren",
                            roles={"check box"})
    if ui.checked(everything):
        ui.click(everything)
    walk.expect("the criteria no longer take every file", not ui.checked(everything))
    ui.type_into(criteria, "Dateimaske (regulärer Ausdruck):", "*.TXT")
    ui.screenshot("criteria-filled", criteria)
    ui.press(criteria, "OK")
    walk.expect("OK closes the criteria", ui.closed(app, CRITERIA))


def select_files(pick_by_hand=True, criteria=False):
    """Dialog 9: DATEN recursively through the criteria, BRIEF.TXT by hand."""
    ui.press(main, "Select Files")
    selection = ui.window(app, SELECTION)
    if criteria:
        set_criteria(selection)
    ui.click(ui.item(ui.control(selection, "Directories:", roles={"list"}), "[DATEN]"))
    ui.press(selection, "Rekursiv")
    ui.press(selection, "update")
    if pick_by_hand:
        ui.click(ui.item(ui.control(selection, "Dateien:", roles={"list"}), "BRIEF.TXT"))
        ui.press(selection, "update")
    return selection


def choose_files():
    selection = select_files(criteria=True)
    chosen = lines(selection, "Pfadname                               Größe/Bytes")
    shown = sorted(line.split()[0].replace("\\", "/") for line in chosen)
    walk.expect("the selection holds the .TXT files, DATEN's recursively", shown == TAKEN,
                f"{shown}")
    summary = [c for c in ui.descendants(selection) if ui.role(c) == "label"
               and ui.text(c).startswith("4 Dateien")]
    walk.expect("the summary line counts 4 files", bool(summary))
    check.report(app, SELECTION, "selection-filled")

    # A double click on a line shows what the file is.
    listing = ui.control(selection, "Pfadname                               Größe/Bytes",
                         roles={"list"})
    ui.double_click(ui.item(listing, lambda name: name.startswith("DATEN/A.TXT")))
    info = check.report(app, FILE_INFO, "file-info")
    texts = [ui.text(c) for c in ui.descendants(info)]
    walk.expect("the file information names the file",
                any(t.upper().endswith("DATEN/A.TXT") or t.upper().endswith("DATEN\\A.TXT")
                    for t in texts), f"{texts[:4]}")
    walk.expect("the file information shows its size",
                str(len(TREE["DATEN/A.TXT"])) in texts)
    ui.press(info, "OK")
    walk.expect("OK closes the file information", ui.closed(app, FILE_INFO))

    ui.press(selection, "OK")
    walk.expect("OK closes the selection", ui.closed(app, SELECTION))
    walk.expect("the input field reads the selection",
                ui.text(ui.control(main, "Eingabe Datei :", roles={"text"}))
                == ">> Auswahl Liste <<")


def run_status(shot):
    """Dialog 7 runs the engine; its OK is enabled once the outcome is shown."""
    status = ui.window(app, STATUS, 15)
    done = ui.wait(lambda: ui.enabled(ui.control(status, "OK", roles={"push button"})), 60)
    walk.expect("the status dialog reaches its end", bool(done))
    check.report(app, STATUS, shot, tab=False)
    left = ui.beside(status, "Zu bearbeitende Dateien:")
    walk.expect("no file is left to do", ui.text(left).strip() == "0", ui.text(left))
    percent = ui.beside(status, "Prozent:")
    walk.expect("the whole operation is done: 100 %", ui.text(percent).strip() == "100",
                ui.text(percent))
    named = ui.control(status, "Prozent: Gesamt", roles={"label"})
    walk.expect("the bridge reads the figure by its caption", ui.text(named) == ui.text(percent),
                ui.text(named))
    ui.press(status, "OK")
    walk.expect("OK closes the status dialog", ui.closed(app, STATUS))


def encrypt(format_label, output, shot):
    radio = ui.control(main, format_label, roles={"radio button"})
    ui.click(radio)
    walk.expect(f"a click checks {format_label}", ui.wait(lambda: ui.checked(radio), 3))
    out_field = ui.control(main, "Ausgabe Datei :", roles={"text"})
    walk.expect(f"the output field names {output}", ui.text(out_field) == output,
                ui.text(out_field))
    ui.press(main, "Encrypt")
    listing = check.report(app, ENCRYPT_LIST, shot + "-list")
    ui.press(listing, ALL_DOWN)
    chosen = lines(listing, "Zu chiffrierende Dateien")
    walk.expect("'alles' moves the 4 files to be encrypted", len(chosen) == 4, f"{chosen}")
    ui.screenshot(shot + "-list-moved", listing)
    ui.press(listing, "OK")
    directory = check.report(app, OUTPUT_DIRECTORY, shot + "-directory")
    ui.press(directory, "OK")
    password = check.report(app, ENCRYPT_PASSWORD, shot + "-password")
    ui.click(ui.control(password, "DES III", roles={"radio button"}))
    ui.type_into(password, "Passwort:", PASSWORD)
    ui.type_into(password, "Bestätigung:", PASSWORD)
    ui.screenshot(shot + "-password-typed", password)
    ui.press(password, "OK")
    run_status(shot + "-status")
    path = on_disk(output)
    walk.expect(f"{output} is on disk", os.path.isfile(path))
    return path


def encrypt_archive():
    path = encrypt("KRYVOX", "ARCHIV00.KX3", "encrypt")
    with open(path, "rb") as f:
        head = f.read(7)
    walk.expect("the archive is a DES III archive", head[2:7] == b"-DE3-", repr(head))


def encrypt_program():
    path = encrypt("EXE ", "ARCHIV00.EXE", "encrypt-exe")
    with open(path, "rb") as f:
        head = f.read(4)
    walk.expect("the self-decrypting program is an executable", head == b"\x7fELF", repr(head))
    walk.expect("it may be run", os.access(path, os.X_OK))


def decrypt(into="AUS", masked=True):
    """The archive into the directory into, with the password field masked
    (dialog 21) or plain (dialog 19), as setup says."""
    files = ui.control(main, "Dateien in:", roles={"list"})
    ui.click(ui.item(files, "ARCHIV00.KX3"))
    walk.expect("the archive is recognised",
                ui.checked(ui.control(main, "Chiffriert", roles={"radio button"})))
    ui.press(main, "DeCrypt")
    listing = check.report(app, DECRYPT_LIST, "decrypt-list")
    members = lines(listing, "Dateien darin:                  Bytes   CRC  Methode")
    walk.expect("the archive lists its 4 members", len(members) == 4, f"{members}")
    ui.press(listing, ALL_DOWN)
    ui.screenshot("decrypt-list-moved", listing)
    ui.press(listing, "OK")
    directory = check.report(app, OUTPUT_DIRECTORY, "decrypt-directory", tab=False)
    ui.double_click(ui.item(ui.control(directory, "Ausgabe Verzeichnis:", roles={"list"}),
                            f"[{into}]"))
    shown = ui.wait(lambda: any(ui.text(c).endswith(into) for c in ui.descendants(directory)
                                if ui.role(c) == "label"), 5)
    walk.expect(f"the output directory is {into}", bool(shown))
    ui.press(directory, "OK")
    shot = "decrypt-password" + ("" if masked else "-plain")
    password = check.report(app, DECRYPT_PASSWORD, shot)
    field = ui.type_into(password, "Passwort:", PASSWORD)
    walk.expect("the password field is " + ("masked" if masked else "plain"),
                ui.role(field) == ("password text" if masked else "text"), ui.role(field))
    ui.screenshot(shot + "-typed", password)
    ui.press(password, "OK")
    run_status("decrypt-status")
    for name in TAKEN:
        path = on_disk(into, name)
        same = os.path.isfile(path) and open(path, encoding="latin-1").read() == TREE[name]
        walk.expect(f"{into}/{name} is decrypted as it was", same)


def decrypt_plain():
    """Setup: the decryption password shown as typed; then decrypt again."""
    ui.press(main, "Setup")
    setup = ui.window(app, "Setup")
    masked = ui.control(setup, "Passwort für Dechiffrierung verschlüsselt darstellen",
                        roles={"check box"})
    if ui.checked(masked):
        ui.click(masked)
    walk.expect("setup no longer masks the decryption password", not ui.checked(masked))
    ui.press(setup, "OK")
    walk.expect("OK closes setup", ui.closed(app, "Setup"))
    decrypt("AUS2", masked=False)


def wipe():
    selection = select_files(pick_by_hand=False)
    ui.press(selection, "OK")
    ui.closed(app, SELECTION)
    ui.press(main, "Wipe")
    listing = check.report(app, WIPE_LIST, "wipe-list")
    ui.press(listing, ALL_DOWN)
    ui.screenshot("wipe-list-moved", listing)
    ui.press(listing, "OK")
    # A question may come first, depending on the setup.
    shown = ui.next_window(app, {MAIN, ""}, 10)
    if shown.get_name() != STATUS:
        check.report(app, shown.get_name(), "wipe-question", tab=False)
        ui.press(shown, "Ja")
    run_status("wipe-status")
    for name in TAKEN[1:]:
        walk.expect(f"{name} is wiped", not os.path.exists(on_disk(name)))
    for name in ("DATEN/BILD.BMP", "DATEN/UNTER/D.BIN", "BRIEF.TXT"):
        walk.expect(f"{name} is left alone", os.path.isfile(on_disk(name)))


try:
    walk.step("select files recursively with criteria", choose_files)
    walk.step("encrypt into an archive", encrypt_archive)
    walk.step("encrypt into a self-decrypting program", encrypt_program)
    walk.step("list and decrypt the archive", decrypt)
    walk.step("decrypt it again with the password shown as typed", decrypt_plain)
    walk.step("wipe the selection", wipe)
finally:
    process.terminate()
    process.wait()
sys.exit(walk.finish())
