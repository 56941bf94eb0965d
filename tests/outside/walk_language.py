"""Starts kvx32 as a user does in three desktop languages (LANG=en_US.UTF-8,
de_DE.UTF-8 and C, with LANGUAGE, LC_ALL and LC_MESSAGES unset) and reads
it in each from outside: the main window by its caption, a menu, Setup and a
check box of it by its visible text, the file selection, and the questions
and message of a wipe whose file someone else deletes meanwhile.

  tests/outside/session /usr/bin/python3 tests/outside/walk_language.py [build/bin/kvx32]

The English texts other than the program title, the captions and the
messages named below are read from the translation sources, so that the walk
checks the language chosen, not the wording."""

import glob
import os
import shutil
import stat
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

import atspi_drive as ui

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.join(HERE, "..", "..", "resources", "translations", "en", "*.ts")
VANISHING = "NUR-LESEN.TXT"


def english_sources():
    table = {}
    for path in glob.glob(SOURCES):
        for context in ElementTree.parse(path).getroot().iter("context"):
            name = context.find("name").text
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation.text and translation.get("type") != "unfinished":
                    table[(name, message.find("source").text)] = translation.text
    return table


ENGLISH = english_sources()


def shown(text):
    """A control's visible text, as the bridge names it: no mnemonic mark."""
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


class Texts:
    """The texts one language shows: `fixed` holds the ones pinned here;
    others are the German source or, in English, its translation."""

    def __init__(self, english):
        self.english = english

    def __call__(self, context, german, fixed_english=None):
        if not self.english:
            return shown(german)
        if fixed_english is not None:
            return shown(fixed_english)
        translated = ENGLISH.get((context, german))
        if translated is None:
            raise LookupError(f"no English for {german!r} in {context!r}")
        return shown(translated)


def start_in(lang, program, walk):
    english = lang.startswith("en")
    t = Texts(english)
    work = tempfile.mkdtemp(prefix="kvx-language.")
    config = os.path.join(work, "config")
    os.makedirs(os.path.join(config, "kryvox"))
    # Delete only, and ask before: the wipe of one file asks twice.
    with open(os.path.join(config, "kryvox", "KVX32.INI"), "w") as f:
        f.write("[KVX32]\nDNW=1\nPBW=1\n")
    files = os.path.join(work, "files")
    os.mkdir(files)
    vanishing = os.path.join(files, VANISHING)
    with open(vanishing, "w") as f:
        f.write("read only\n")
    os.chmod(vanishing, stat.S_IRUSR | stat.S_IRGRP)

    env = dict(os.environ, LANG=lang, XDG_CONFIG_HOME=config)
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(name, None)
    process, app = ui.start(program, cwd=files, env=env)
    prefix = lang.split(".")[0] + "-"
    try:
        main_caption = t("KVX32 strings", "Kryvox für Windows", "Kryvox for Windows")
        main = ui.window(app, main_caption, 20)
        walk.expect(f"{lang}: the main window is {main_caption!r}", True)
        ui.screenshot(prefix + "main", main)

        def setup():
            options = t("Menu KVX32", "&Optionen", "&Options")
            ui.choose_menu(app, main, options, "Setup...")
            dialog = ui.window(app, "Setup")
            option = t("KVX32 Dialog8Setup", "Automatisch ins letzte Arbeitsverzeichnis &wechseln")
            box = ui.control(dialog, option, roles={"check box"})
            walk.expect(f"{lang}: Setup shows {option!r}", box is not None)
            ui.screenshot(prefix + "setup", dialog)
            ui.press(dialog, t("KVX32 Dialog8Setup", "Cancel"))
            walk.expect(f"{lang}: Cancel closes Setup", ui.closed(app, "Setup"))
        walk.step(f"{lang}: setup", setup)

        def selection():
            ui.choose_menu(app, main, t("Menu KVX32", "&Datei", "&File"),
                           t("Menu KVX32", "&Auswählen..."))
            caption = t("KVX32 Dialog9Selection", "Dateien auswählen", "Select Files")
            dialog = ui.window(app, caption)
            walk.expect(f"{lang}: the file selection is {caption!r}", True)
            ui.key("Escape")
            walk.expect(f"{lang}: Escape closes the file selection", ui.closed(app, caption))
        walk.step(f"{lang}: select files", selection)

        def message():
            listing = ui.control(main, t("KVX32 Dialog1Main", "Dateien in:"), roles={"list"})
            ui.click(ui.item(listing, VANISHING))
            ui.press(main, "Wipe")
            warning = t("KVX32 Dialog4Warning", "Warnung", "Warning")
            ui.answer(app, warning, t("KVX32 Dialog4Warning", "&Ja"))
            question = t("KVX32 Dialog11Question", "Frage", "Question")
            asked = ui.window(app, question)
            ui.screenshot(prefix + "question", asked)
            os.remove(vanishing)
            ui.press(asked, t("KVX32 Dialog11Question", "&Ja"))
            info = ui.window(app, t("KVX32 Dialog5Information", "Information", "Information"))
            text = ui.label_text(info)
            said = t("KVX32 strings", "Datei existiert nicht: ", "File does not exist: ")
            walk.expect(f"{lang}: the message reads {said!r} and the file",
                        text.strip() == said + vanishing, text)
            ui.screenshot(prefix + "message", info)
            ui.press(info, "OK")
            status = ui.window(app, t("KVX32 Dialog7Status", "Status Information"), 15)
            done = t("KVX32 strings", "Erfolgreich beendet", "Completed successfully")
            ended = ui.wait(lambda: any(ui.text(c) == done for c in ui.descendants(status)
                                        if ui.role(c) == "label"), 30)
            walk.expect(f"{lang}: the status dialog ends with {done!r}", bool(ended),
                        ui.label_text(status))
            ui.screenshot(prefix + "status", status)
            ui.press(status, "OK")
        walk.step(f"{lang}: a message", message)
    finally:
        process.terminate()
        process.wait()
        shutil.rmtree(work, ignore_errors=True)


def main():
    program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/bin/kvx32")
    walk = ui.Walk()
    for lang in ("en_US.UTF-8", "de_DE.UTF-8", "C"):
        walk.step(f"kvx32 with LANG={lang}", lambda lang=lang: start_in(lang, program, walk))
    return walk.finish()


sys.exit(main())
