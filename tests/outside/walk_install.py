"""Walks the installer from outside: its first dialog, the quit question,
and an installation into a scratch directory to its completion message.

  tests/outside/session /usr/bin/python3 tests/outside/walk_install.py [build/dist/DISK1]"""

import os
import subprocess
import sys
import tempfile

import atspi_drive as ui
import check

FIRST = "Kryvox für Windows Version 3.2 - Installation"
disk = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/dist/DISK1")
target = os.path.join(tempfile.mkdtemp(prefix="kvx-install."), "kryvox")


def windows_now(app):
    return [(ui.role(w), w.get_name()) for w in ui.windows(app)]


process = subprocess.Popen(["./kvx-install"], cwd=disk)
try:
    app = ui.application("kvx-install")
    if not app:
        sys.exit("kvx-install did not appear on the accessibility bus")
    first = check.report(app, FIRST, "install-first")

    # Escape asks whether to quit; "Nein" goes back.
    ui.key("Escape")
    ui.wait(lambda: len(ui.windows(app)) > 1, 5)
    print("after Escape:", windows_now(app))
    for role, name in windows_now(app):
        if name != FIRST:
            check.report(app, name, "install-quit", tab=False)
            ui.answer(app, name, "Nein")
            break

    field = ui.type_into(first, "Kopieren nach:", target)
    print("typed:", field.get_text_iface().get_text(0, -1) if field.get_text_iface() else "?")
    ui.key("Return")
    seen = set()
    for _ in range(100):
        names = windows_now(app)
        for role, name in names:
            if (role, name) not in seen:
                seen.add((role, name))
                print("window:", role, repr(name))
                if name != FIRST:
                    try:
                        check.report(app, name, "install-" + str(len(seen)), tab=False)
                    except LookupError as error:
                        print("gone:", error)
        final = [n for r, n in names if n != FIRST and "Installation" in n]
        if process.poll() is not None:
            break
        ui.wait(lambda: False, 0.3)
        done = ui.wait(lambda: [w for w in ui.windows(app) if ui.role(w) in ("dialog", "alert")
                                and ui.control(w, "OK", roles={"push button"}, seconds=0.1)],
                       1)
        if done and not final:
            pass
        if done:
            w = done[0]
            print("answering", w.get_name())
            check.report(app, w.get_name(), "install-answer", tab=False)
            ui.press(w, "OK")
    print("installed:", sorted(os.listdir(target)) if os.path.isdir(target) else "nothing")
finally:
    if process.poll() is None:
        process.terminate()
    process.wait()
