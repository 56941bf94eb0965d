"""Walks the installer from outside: its first dialog, the quit question, an
installation into a scratch directory up to its completion message, and one
from a first disk that stands alone: the disk prompt takes the second disk's
path, and a file missing from that disk leads through the prompt's Cancel to
the copy error, whose Ignorieren installs the rest. Both installations run
again in English (LANG=en_US.UTF-8), their screenshots named en-*.

  tests/outside/session /usr/bin/python3 tests/outside/walk_install.py [build/dist/DISK1]"""

import os
import shutil
import sys
import tempfile
import time

import atspi_drive as ui
import check

# What the installer shows, by language: the texts the walk looks for.
GERMAN = {
    "first": "Kryvox für Windows Version 3.2 - Installation",
    "copy to": "Kopieren nach:",
    "disk prompt": "Die Installation benötigt folgende Diskette",
    "disk 1": "Diskette 1",
    "disk 2": "Diskette 2",
    "copy error": "Fehler beim Kopieren",
    "not found": "Datei nicht gefunden",
    "complete": "Installation vollständig",
    "no": "Nein",
    "cancel": "Abbrechen",
    "ignore": "Ignorieren",
    "no destination": "kann nicht angelegt werden",
}
ENGLISH = {
    "first": "Kryvox for Windows Version 3.2 - Installation",
    "copy to": "Copy to:",
    "disk prompt": "The installation needs the following disk",
    "disk 1": "Disk 1",
    "disk 2": "Disk 2",
    "copy error": "Copy Error",
    "not found": "File not found",
    "complete": "installation complete",
    "no": "No",
    "cancel": "Cancel",
    "ignore": "Ignore",
    "no destination": "cannot be created",
}
T = GERMAN
# The environment of the installer: the session's (C.UTF-8), or English.
LANGUAGE_ENV = None
PREFIX = ""
MISSING = "kvd.1.gz"
disk = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/dist/DISK1")
scratch = tempfile.mkdtemp(prefix="kvx-install.")
walk = ui.Walk()


def others(app):
    return [w for w in ui.windows(app) if w.get_name() != T["first"]
            and ui.has_state(w, ui.Atspi.StateType.SHOWING)]


def is_progress(win):
    return any(ui.role(c) == "progress bar" for c in ui.descendants(win))


def is_disk_prompt(win):
    return any(ui.role(c) == "label" and c.get_name() == T["disk prompt"]
               for c in ui.descendants(win))


def install(source, target, answer, shot, before=None, env=None, offered=False):
    """Runs kvx-install from source into target (typed into the first dialog,
    or, when offered, the directory it offers, which is to be target);
    before(app) acts on the first dialog first; answer(app, window) handles
    each window besides the first and returns False to leave it to the loop,
    which presses its OK. Returns the names in target and the exit status."""
    shot = PREFIX + shot
    process, app = ui.start(os.path.join(source, "kvx-install"), cwd=source,
                            env=env or LANGUAGE_ENV)
    try:
        first = check.report(app, T["first"], shot + "-first")
        if before:
            before(app)
        if not offered:
            ui.type_into(first, T["copy to"], target)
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
        check.report(app, question[0].get_name(), PREFIX + "install-quit", tab=False)
        ui.answer(app, question[0].get_name(), T["no"])
        walk.expect(f"{T['no']} goes back", ui.closed(app, question[0].get_name()))


def plain_install():
    target = os.path.join(scratch, PREFIX + "kryvox")
    installed, _ = install(disk, target, lambda app, w: False, "install", ask_to_quit)
    walk.expect("the programs are installed", "kvx32" in installed and "kvd" in installed,
                f"{installed}")


def install_from_separate_disks():
    # The first disk alone, the second one elsewhere and without one file.
    first = os.path.join(scratch, PREFIX + "A", "DISK1")
    second = os.path.join(scratch, PREFIX + "B", "DISK2")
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
            path = first if T["disk 1"] in label else second
            if path == second and any(T["disk 2"] in p for p in prompts[:-1]):
                ui.press(win, T["cancel"])
                return True
            ui.click(field)
            ui.key("ctrl+a")
            ui.type_text(path)
            ui.screenshot(f"{PREFIX}install-disk-prompt-{len(prompts)}", win)
            ui.press(win, "OK")
            return True
        if any(T["complete"] in ui.text(c) for c in ui.descendants(win)):
            messages.append(" ".join(ui.text(c) for c in ui.descendants(win)))
            return False
        if win.get_name() == T["copy error"]:
            errors.append(ui.label_text(win))
            ui.press(win, T["ignore"])
            return True
        return False

    target = os.path.join(scratch, PREFIX + "von-disketten")
    installed, _ = install(first, target, answer, "install-disks")
    walk.expect("the second disk is asked for, and again for the missing file",
                sum(T["disk 2"] in p for p in prompts) == 2, f"{prompts}")
    walk.expect("the copy error names the missing file",
                len(errors) == 1 and T["not found"] in errors[0] and MISSING in errors[0],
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
    home = os.path.join(scratch, PREFIX + "fresh-home")
    os.mkdir(home)
    env = {k: v for k, v in (LANGUAGE_ENV or os.environ).items() if not k.startswith("XDG_")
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
                any(T["complete"] in t for t in texts), f"{status} {texts}")

    with open(os.path.join(home, "datei"), "w") as blocker:
        blocker.write("a file where a directory is asked for")
    texts.clear()
    _, status = install(disk, os.path.join(home, "datei", "kryvox"), note, "install-no-dest",
                        env=env)
    walk.expect("a destination that cannot be made is said, with why",
                any(T["no destination"] in t and "datei" in t for t in texts),
                f"{texts}")
    walk.expect("and the installer ends with status 1", status == 1, f"{status}")


def without_inf():
    """Alone, without KVX32G.INF beside it or on $PATH, the installer says
    it cannot find it and ends."""
    alone = os.path.join(scratch, PREFIX + "alone")
    os.mkdir(alone)
    shutil.copy(os.path.join(disk, "kvx-install"), alone)
    env = dict(LANGUAGE_ENV or os.environ, PATH="/usr/bin:/bin")
    process, app = ui.start(os.path.join(alone, "kvx-install"), cwd=alone, env=env)
    try:
        shown = ui.wait(lambda: [w for w in ui.windows(app)
                                 if ui.has_state(w, ui.Atspi.StateType.SHOWING)], 10)
        if walk.expect("a warning shows", bool(shown)):
            check.report(app, shown[0], PREFIX + "install-no-inf", tab=False)
            walk.expect("it names the INF", "KVX32G.INF" in ui.label_text(shown[0]),
                        ui.label_text(shown[0]))
            ui.press(shown[0], "OK")
        walk.expect("and the installer ends with status 1", process.wait(10) == 1)
    finally:
        if process.poll() is None:
            process.terminate()
        process.wait()


def in_english(step):
    """Runs the step with the installer in English."""
    def run():
        global T, LANGUAGE_ENV, PREFIX
        T, PREFIX = ENGLISH, "en-"
        LANGUAGE_ENV = {k: v for k, v in os.environ.items()
                        if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        LANGUAGE_ENV["LANG"] = "en_US.UTF-8"
        try:
            step()
        finally:
            T, LANGUAGE_ENV, PREFIX = GERMAN, None, ""
    return run


walk.step("install and its quit question", plain_install)
walk.step("install from separate disks with a file missing", install_from_separate_disks)
walk.step("install on a fresh account", fresh_account)
walk.step("start without the INF", without_inf)
walk.step("in English: install and its quit question", in_english(plain_install))
walk.step("in English: install from separate disks with a file missing",
          in_english(install_from_separate_disks))
walk.step("in English: install on a fresh account", in_english(fresh_account))
walk.step("in English: start without the INF", in_english(without_inf))
sys.exit(walk.finish())
