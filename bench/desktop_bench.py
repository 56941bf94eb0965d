"""kvx32 measured from outside on a desktop, against kvd in the same run.

Run inside tests/outside/session (a real X server, a window manager, the
session bus and the accessibility bridge), as bench/run-desktop-bench does:

  desktop_bench.py KVX32 KVD [throughput|bridge]...

throughput: one large random file encrypted with DES III, and the archive
  decrypted again, through kvx32's dialogs and with kvd e -m3 and kvd d.
  kvx32's time runs from the click on the password dialog's OK to the output
  taking its name; the status dialog's designed start (500 ms) is taken off.
  Best of BENCH_REPEAT runs each, a sync before each run.
bridge: one encryption with the portable DES kernel on one processor
  (taskset -c 0), while a client reads the status dialog through the bridge
  as a screen reader does; prints the slowest query and the run's length.

Environment: BENCH_MIB (default 2048), BENCH_BRIDGE_MIB (the bridge run's file,
default 3072), BENCH_REPEAT (default 3), BENCH_DIR
(default: a new directory in TMPDIR), BENCH_WRAP (a command kvx32 runs under,
for example "perf record -g -o kvx32.perf")."""

import os
import shlex
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "outside"))
import atspi_drive as ui  # noqa: E402
from atspi_drive import Atspi  # noqa: E402

MAIN = "Kryvox für Windows"
OUTPUT_DIRECTORY = "Ausgabe Verzeichnis bestimmen"
ENCRYPT_PASSWORD = "Passwort für die Chiffrierung"
DECRYPT_PASSWORD = "Passwort für die Dechiffrierung"
DECRYPT_LIST = "Dateien dechiffrieren"
STATUS = "Status Information"
KEY = "Bench-Key-0123456789abcd"
DESIGNED_START = 0.5
INPUT = "BIG.DAT"

kvx32, kvd = (os.path.abspath(p) for p in sys.argv[1:3])
modes = sys.argv[3:] or ["throughput", "bridge"]
mib = int(os.environ.get("BENCH_MIB", "2048"))
bridge_mib = int(os.environ.get("BENCH_BRIDGE_MIB", "3072"))
repeat = int(os.environ.get("BENCH_REPEAT", "3"))
work = os.environ.get("BENCH_DIR") or tempfile.mkdtemp(prefix="kvx-desktop-bench.")
os.makedirs(work, exist_ok=True)


def path(*parts):
    return os.path.join(work, *parts)


def remove(*names):
    for name in names:
        if os.path.exists(path(name)):
            os.remove(path(name))


def make_input(name, size_mib):
    """A file of size_mib MiB of random data, kept from an earlier run."""
    if os.path.exists(path(name)) and os.path.getsize(path(name)) == size_mib << 20:
        return
    with open(path(name), "wb") as f:
        for _ in range(size_mib):
            f.write(os.urandom(1 << 20))


def sync():
    subprocess.run(["sync"], check=True)


def wait_for_file(name, seconds=600.0):
    end = time.monotonic() + seconds
    while not os.path.exists(path(name)):
        if time.monotonic() > end:
            raise TimeoutError(f"{name} did not appear")
        time.sleep(0.002)
    return time.monotonic()


def run_kvd(*args, cwd=None):
    sync()
    start = time.monotonic()
    subprocess.run([kvd, *args], cwd=cwd or work, check=True, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL)
    return time.monotonic() - start


def start_kvx32(env=None, prefix=()):
    wrap = shlex.split(os.environ.get("BENCH_WRAP", ""))
    process = subprocess.Popen([*prefix, *wrap, kvx32], cwd=work, env=env)
    app = ui.application("kvx32", 20)
    if not app:
        process.terminate()
        sys.exit("kvx32 did not appear on the accessibility bus")
    return process, app, ui.window(app, MAIN, 20)


def finish_status(app):
    status = ui.window(app, STATUS, 30)
    ui.wait(lambda: ui.enabled(ui.control(status, "OK", roles={"push button"})), 600, 0.05)
    ui.press(status, "OK")
    ui.closed(app, STATUS)


def select(main, name):
    ui.click(ui.item(ui.control(main, "Dateien in:", roles={"list"}), name))


def encrypt_dialogs(app, main, name=INPUT):
    """Up to the password dialog, filled; returns it and the output's name."""
    ui.click(ui.control(main, "KRYVOX", roles={"radio button"}))
    select(main, name)
    output = ui.text(ui.control(main, "Ausgabe Datei :", roles={"text"}))
    ui.press(main, "Encrypt")
    ui.press(ui.window(app, OUTPUT_DIRECTORY), "OK")
    password = ui.window(app, ENCRYPT_PASSWORD)
    ui.click(ui.control(password, "DES III", roles={"radio button"}))
    ui.type_into(password, "Passwort:", KEY)
    ui.type_into(password, "Bestätigung:", KEY)
    return password, output


def kvx32_encrypt(app, main, freed):
    password, output = encrypt_dialogs(app, main)
    remove(output, freed)
    sync()
    ok = ui.control(password, "OK", roles={"push button"})
    start = time.monotonic()
    ui.click(ok)
    seconds = wait_for_file(output) - start
    finish_status(app)
    return seconds, output


def kvx32_decrypt(app, main, archive, freed):
    select(main, archive)
    ui.press(main, "DeCrypt")
    listing = ui.window(app, DECRYPT_LIST)
    ui.press(listing, "Alles in die untere Liste")
    ui.press(listing, "OK")
    directory = ui.window(app, OUTPUT_DIRECTORY)
    ui.double_click(ui.item(ui.control(directory, "Ausgabe Verzeichnis:", roles={"list"}),
                            "[AUS]"))
    ui.wait(lambda: any(ui.text(c).endswith("AUS") for c in ui.descendants(directory)
                        if ui.role(c) == "label"), 5)
    ui.press(directory, "OK")
    password = ui.window(app, DECRYPT_PASSWORD)
    ui.type_into(password, "Passwort:", KEY)
    remove(os.path.join("AUS", INPUT), freed)
    sync()
    ok = ui.control(password, "OK", roles={"push button"})
    start = time.monotonic()
    ui.click(ok)
    seconds = wait_for_file(os.path.join("AUS", INPUT)) - start
    finish_status(app)
    return seconds


def load():
    return open("/proc/loadavg").read().split()[0:3]


def throughput():
    os.makedirs(path("AUS"), exist_ok=True)
    os.makedirs(path("KVDOUT"), exist_ok=True)
    kvd_e, kvd_d, gui_e, gui_d = [], [], [], []
    process, app, main = start_kvx32()
    try:
        # Each run writes as many new bytes as the run before it wrote, and
        # those are deleted right before it: every run finds the same free
        # memory, which decides how fast a write gets its pages here.
        archive = "BIG.KX3"
        for _ in range(repeat):
            remove("KVD.KX3", archive)
            kvd_e.append(run_kvd("e", "-q", "-m3", "-k", KEY, "KVD.KX3", INPUT))
            remove(os.path.join("KVDOUT", INPUT), os.path.join("AUS", INPUT))
            kvd_d.append(run_kvd("d", "-q", "-f", "-k", KEY, "../KVD.KX3", cwd=path("KVDOUT")))
            seconds, archive = kvx32_encrypt(app, main, "KVD.KX3")
            gui_e.append(seconds)
            gui_d.append(kvx32_decrypt(app, main, archive, os.path.join("KVDOUT", INPUT)))
    finally:
        process.terminate()
        process.wait()
    be, bd = min(kvd_e), min(kvd_d)
    ge, gd = min(gui_e) - DESIGNED_START, min(gui_d) - DESIGNED_START
    print(f"{mib} MiB, best of {repeat}, load {' '.join(load())}")
    print(f"  kvd e -m3          {be:7.3f} s   {mib / be:7.1f} MiB/s"
          f"   (all runs {', '.join(f'{s:.3f}' for s in kvd_e)})")
    print(f"  kvx32 encrypt DES3 {ge:7.3f} s   {mib / ge:7.1f} MiB/s   ratio {ge / be:.2f}"
          f"   (all runs {', '.join(f'{s:.3f}' for s in gui_e)}, start included)")
    print(f"  kvd d              {bd:7.3f} s   {mib / bd:7.1f} MiB/s"
          f"   (all runs {', '.join(f'{s:.3f}' for s in kvd_d)})")
    print(f"  kvx32 decrypt DES3 {gd:7.3f} s   {mib / gd:7.1f} MiB/s   ratio {gd / bd:.2f}"
          f"   (all runs {', '.join(f'{s:.3f}' for s in gui_d)}, start included)")


class Queries:
    """Times each query made through the bridge."""

    def __init__(self):
        self.start = time.monotonic()
        self.times = []  # (seconds into the run, duration, what)

    def __call__(self, what, call):
        start = time.monotonic()
        value = call()
        self.times.append((start - self.start, time.monotonic() - start, what))
        return value

    def report(self):
        """The slowest queries, and each kind's median and slowest: names and
        child counts may come from the client's cache, a text is always asked
        of the program."""
        slowest = sorted(self.times, key=lambda t: -t[1])
        print(f"  {len(self.times)} queries; slowest "
              + ", ".join(f"{d * 1000:.0f} ms ({w} at {t:.1f} s)" for t, d, w in slowest[:3]))
        for kind in sorted({w for _, _, w in self.times}):
            durations = sorted(d for _, d, w in self.times if w == kind)
            print(f"    {kind:15} {len(durations):5} queries, median "
                  f"{durations[len(durations) // 2] * 1000:6.1f} ms, slowest "
                  f"{durations[-1] * 1000:6.1f} ms")


def bridge():
    name = "LONG.DAT"
    make_input(name, bridge_mib)
    remove("LONG.KX3")
    env = dict(os.environ, KRYVOX_DES_KERNEL="portable")
    process, app, main = start_kvx32(env, ("taskset", "-c", "0"))
    try:
        password, output = encrypt_dialogs(app, main, name)
        ui.click(ui.control(password, "OK", roles={"push button"}))
        status = ui.window(app, STATUS, 30)
        ok = ui.control(status, "OK", roles={"push button"})
        percent = ui.beside(status, "Prozent:")
        query = Queries()
        readings = []
        while not query("OK's state", lambda: ui.has_state(ok, Atspi.StateType.ENABLED)):
            readings.append(query("percent's text", lambda: ui.text(percent)))
            query("percent's place", lambda: ui.extents(percent))
            count = query("child count", status.get_child_count)
            for i in range(count):
                child = query("child", lambda i=i: status.get_child_at_index(i))
                query("child's name", child.get_name)
        length = time.monotonic() - query.start
        finish_status(app)
    finally:
        process.terminate()
        process.wait()
    print(f"bridge during an encryption of {bridge_mib} MiB, portable DES III on one processor,"
          f" load {' '.join(load())}")
    print(f"  run {length:.1f} s; the percent figure read {len(set(readings))} distinct values,"
          f" the last {readings[-1] if readings else '-'}")
    query.report()


make_input(INPUT, mib)
for mode in modes:
    {"throughput": throughput, "bridge": bridge}[mode]()
