"""Walks the installer from outside: its first dialog, the quit question, an
installation into a scratch directory up to its completion message, and one
from a first disk that stands alone: the disk prompt takes the second disk's
path, and a file missing from that disk leads through the prompt's Cancel to
the copy error, whose Ignorieren installs the rest.

  tests/outside/session /usr/bin/python3 tests/outside/walk_install.py [build/dist/DISK1]"""

import os
import shutil
import sys
import tempfile
import time

import atspi_drive as ui
import check

FIRST = "Kryvox für Windows Version 3.2 - Installation"
DISK_PROMPT_TEXT = "Die Installation benötigt folgende Diskette"
COPY_ERROR = "Fehler beim Kopieren"
MISSING = "kvd.1.gz"
disk = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/dist/DISK1")
scratch = tempfile.mkdtemp(prefix="kvx-install.")
walk = ui.Walk()


def others(app):
    return [w for w in ui.windows(app) if w.get_name() != FIRST
            and ui.has_state(w, ui.Atspi.StateType.SHOWING)]


def is_progress(win):
    return any(ui.role(c) == "progress bar" for c in ui.descendants(win))


def is_disk_prompt(win):
    return any(ui.role(c) == "label" and c.get_name() == DISK_PROMPT_TEXT
               for c in ui.descendants(win))


def install(source, target, answer, shot, before=None, env=None, offered=False):
    """Runs kvx-install from source into target (typed into the first dialog,
    or, when offered, the directory it offers, which is to be target);
    before(app) acts on the first dialog first; answer(app, window) handles
    each window besides the first and returns False to leave it to the loop,
    which presses its OK. Returns the names in target and the exit status."""
    process, app = ui.start(os.path.join(source, "kvx-install"), cwd=source, env=env)
    try:
        first = check.report(app, FIRST, shot + "-first")
        if before:
            before(app)
        if not offered:
            ui.type_into(first, "Kopieren nach:", target)
        ui.key("Return")
        seen = 0
        progress_shown = False
        end = time.time() + 120
        while process.poll() is None and time.time() < end:
            for w in others(app):
                if is_progress(w):
                    if not progress_shown:
                        check.report(app, w, f"{shot}-progress", tab=False)
                        progress_shown = True
                    continue
                seen += 1
                check.report(app, w, f"{shot}-{seen}", tab=False)
                if not answer(app, w):
                    ok = [c for c in ui.descendants(w) if ui.role(c) == "push button"
                          and c.get_name() == "OK"]
                    if ok:
                        ui.click(ok[0])
                ui.wait(lambda w=w: w not in others(app), 5)
                break
            time.sleep(0.3)
        walk.expect("the installer ends", process.poll() is not None)
    finally:
        if process.poll() is None:
            process.terminate()
        process.wait()
    return (sorted(os.listdir(target)) if os.path.isdir(target) else []), process.returncode


def ask_to_quit(app):
    """Escape asks whether to quit; "Nein" goes back to the first dialog."""
    ui.key("Escape")
    question = ui.wait(lambda: others(app), 5)
    if walk.expect("Escape asks whether to quit", bool(question)):
        check.report(app, question[0].get_name(), "install-quit", tab=False)
        ui.answer(app, question[0].get_name(), "Nein")
        walk.expect("Nein goes back", ui.closed(app, question[0].get_name()))


def plain_install():
    target = os.path.join(scratch, "kryvox")
    installed, _ = install(disk, target, lambda app, w: False, "install", ask_to_quit)
    walk.expect("the programs are installed", "kvx32" in installed and "kvd" in installed,
                f"{installed}")


def install_from_separate_disks():
    # The first disk alone, the second one elsewhere and without one file.
    first = os.path.join(scratch, "A", "DISK1")
    second = os.path.join(scratch, "B", "DISK2")
    shutil.copytree(disk, first)
    shutil.copytree(os.path.join(os.path.dirname(disk), "DISK2"), second)
    os.remove(os.path.join(second, MISSING))
    prompts = []
    errors = []
    messages = []

    def answer(app, win):
        if is_disk_prompt(win):
            label = ui.label_text(win)
            prompts.append(label)
            field = next(c for c in ui.descendants(win) if ui.role(c) == "text")
            walk.expect("the disk prompt's path field is named", bool(field.get_name()))
            # The disk asked for where it lies; the second disk once more
            # for its missing file is turned down.
            path = first if "Diskette 1" in label else second
            if path == second and any("Diskette 2" in p for p in prompts[:-1]):
                ui.press(win, "Abbrechen")
                return True
            ui.click(field)
            ui.key("ctrl+a")
            ui.type_text(path)
            ui.screenshot(f"install-disk-prompt-{len(prompts)}", win)
            ui.press(win, "OK")
            return True
        if any("Installation vollständig" in ui.text(c) for c in ui.descendants(win)):
            messages.append(" ".join(ui.text(c) for c in ui.descendants(win)))
            return False
        if win.get_name() == COPY_ERROR:
            errors.append(ui.label_text(win))
            ui.press(win, "Ignorieren")
            return True
        return False

    target = os.path.join(scratch, "von-disketten")
    installed, _ = install(first, target, answer, "install-disks")
    walk.expect("the second disk is asked for, and again for the missing file",
                sum("Diskette 2" in p for p in prompts) == 2, f"{prompts}")
    walk.expect("the copy error names the missing file",
                len(errors) == 1 and "Datei nicht gefunden" in errors[0] and MISSING in errors[0],
                f"{errors}")
    walk.expect("the second disk's files are installed", "KVX32G.HLP" in installed,
                f"{installed}")
    libraries = sorted(os.listdir(os.path.join(target, "lib"))) \
        if os.path.isdir(os.path.join(target, "lib")) else []
    walk.expect("the first disk's libraries are installed", len(libraries) == 2, f"{libraries}")
    walk.expect("the ignored file is not", "kvd.1" not in installed, f"{installed}")
    walk.expect("the completion message names the ignored file",
                any(MISSING in m for m in messages), f"{messages}")


def fresh_account():
    """An empty home without XDG variables: the offered ~/.local/share/kryvox
    is made with its parents. Then a destination below a file: the installer
    says why it ends, and ends."""
    home = os.path.join(scratch, "fresh-home")
    os.mkdir(home)
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")
           or k == "XDG_RUNTIME_DIR"}
    env["HOME"] = home
    target = os.path.join(home, ".local", "share", "kryvox")
    texts = []

    def note(app, win):
        texts.append(ui.label_text(win))
        return False

    installed, status = install(disk, target, note, "install-fresh", env=env, offered=True)
    walk.expect("the offered destination is made on an empty home",
                "kvx32" in installed and "kvd" in installed, f"{installed}")
    walk.expect("the installation completes", status == 0 and
                any("Installation vollständig" in t for t in texts), f"{status} {texts}")

    with open(os.path.join(home, "datei"), "w") as blocker:
        blocker.write("a file where a directory is asked for")
    texts.clear()
    _, status = install(disk, os.path.join(home, "datei", "kryvox"), note, "install-no-dest",
                        env=env)
    walk.expect("a destination that cannot be made is said, with why",
                any("kann nicht angelegt werden" in t and "datei" in t for t in texts),
                f"{texts}")
    walk.expect("and the installer ends with status 1", status == 1, f"{status}")


walk.step("install and its quit question", plain_install)
walk.step("install from separate disks with a file missing", install_from_separate_disks)
walk.step("install on a fresh account", fresh_account)
sys.exit(walk.finish())
