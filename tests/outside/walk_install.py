"""Walks the installer from outside: its first dialog, the quit question,
and an installation into a scratch directory up to its completion message.

  tests/outside/session /usr/bin/python3 tests/outside/walk_install.py [build/dist/DISK1]"""

import os
import subprocess
import sys
import tempfile
import time

import atspi_drive as ui
import check

FIRST = "Kryvox für Windows Version 3.2 - Installation"
disk = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/dist/DISK1")
target = os.path.join(tempfile.mkdtemp(prefix="kvx-install."), "kryvox")


def others(app):
    return [w for w in ui.windows(app) if w.get_name() != FIRST]


process = subprocess.Popen(["./kvx-install"], cwd=disk)
try:
    app = ui.application("kvx-install")
    if not app:
        sys.exit("kvx-install did not appear on the accessibility bus")
    first = check.report(app, FIRST, "install-first")

    # Escape asks whether to quit; "Nein" goes back to the first dialog.
    ui.key("Escape")
    question = ui.wait(lambda: others(app), 5)
    if question:
        check.report(app, question[0].get_name(), "install-quit", tab=False)
        ui.answer(app, question[0].get_name(), "Nein")
    else:
        print("PROBLEM Escape asked nothing")

    ui.type_into(first, "Kopieren nach:", target)
    ui.key("Return")
    seen = set()
    end = time.time() + 120
    while process.poll() is None and time.time() < end:
        for w in others(app):
            name = w.get_name()
            if name not in seen:
                seen.add(name)
                check.report(app, name, f"install-{len(seen)}", tab=False)
            ok = [c for c in ui.descendants(w) if ui.role(c) == "push button"
                  and c.get_name() == "OK"]
            if ok:
                ui.click(ok[0])
                break
        time.sleep(0.5)
    print("installed:", sorted(os.listdir(target)) if os.path.isdir(target) else "nothing")
finally:
    if process.poll() is None:
        process.terminate()
    process.wait()
