"""Starts a program, waits for the window with the caption given, and lists
every control in it with role, name, states and place.

  tests/outside/session /usr/bin/python3 tests/outside/dump.py CAPTION PROGRAM [ARG...]"""

import subprocess
import sys

import atspi_drive as ui

caption, program = sys.argv[1], sys.argv[2:]
process = subprocess.Popen(program)
try:
    app = ui.application(program[0].rsplit("/", 1)[-1])
    if not app:
        sys.exit("the program did not appear on the accessibility bus")
    win = ui.window(app, caption)
    print(f"{ui.role(win)} {win.get_name()!r}")
    print("\n".join(ui.describe(win, 1)))
    print("screenshot:", ui.screenshot("dump", win))
finally:
    process.terminate()
    process.wait()
