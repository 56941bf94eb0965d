"""Drives a program from outside, as a person would: windows found by their
caption, controls by their visible text through the accessibility bridge,
the pointer and keyboard through xdotool. Run inside tests/outside/session."""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

SHOTS = os.environ.get("KVX_OUTSIDE_SHOTS", "/tmp")
FOCUSABLE_ROLES = {"push button", "check box", "radio button", "text", "password text", "list",
                   "combo box", "menu item", "list item", "spin button"}


def wait(predicate, seconds=10.0, step=0.1):
    end = time.time() + seconds
    while True:
        value = predicate()
        if value or time.time() > end:
            return value
        time.sleep(step)


def role(acc):
    return acc.get_role_name()


def states(acc):
    names = []
    state_set = acc.get_state_set()
    for state in state_set.get_states():
        names.append(Atspi.StateType(state).value_nick)
    return names


def has_state(acc, state):
    return acc.get_state_set().contains(state)


def extents(acc):
    try:
        r = acc.get_component_iface().get_extents(Atspi.CoordType.SCREEN)
        return r.x, r.y, r.width, r.height
    except Exception:  # noqa: BLE001 - controls without a component report none
        return None


def children(acc):
    result = []
    for i in range(acc.get_child_count()):
        child = acc.get_child_at_index(i)
        if child is not None:
            result.append(child)
    return result


def descendants(acc):
    for child in children(acc):
        yield child
        yield from descendants(child)


def labelled_by(acc):
    names = []
    for relation in acc.get_relation_set() or []:
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            for i in range(relation.get_n_targets()):
                names.append(relation.get_target(i).get_name())
    return names


def application(name, seconds=15.0):
    def find():
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app.get_name() == name:
                return app
        return None

    return wait(find, seconds)


def windows(app):
    """The application's top-level windows; the bridge may list a window
    with a parent window below that parent, so the search goes one down."""
    found = []
    for w in children(app):
        if role(w) in ("frame", "dialog", "window", "alert"):
            found.append(w)
            found.extend(c for c in children(w) if role(c) in ("frame", "dialog", "window"))
    return found


def window(app, caption, seconds=10.0):
    """The showing top-level window of the application with that caption."""

    def find():
        for w in windows(app):
            if w.get_name() == caption and has_state(w, Atspi.StateType.SHOWING):
                return w
        return None

    found = wait(find, seconds)
    if not found:
        shown = [(role(w), w.get_name()) for w in windows(app)]
        raise LookupError(f"no window {caption!r}; there are {shown}")
    return found


def describe(acc, depth=0):
    """Lines with role, name, states, relations and place of every control."""
    lines = []
    for child in children(acc):
        text = f"{'  ' * depth}{role(child)} {child.get_name()!r} [{','.join(states(child))}]"
        if child.get_description():
            text += f" description={child.get_description()!r}"
        labels = labelled_by(child)
        if labels:
            text += f" labelled-by={labels}"
        place = extents(child)
        if place:
            text += f" at={place}"
        lines.append(text)
        lines.extend(describe(child, depth + 1))
    return lines


def control(win, name, roles=None, seconds=5.0, description=None):
    """The control whose accessible name is its visible text (no "&"); of
    controls that read alike, the one with that description."""

    def find():
        for acc in descendants(win):
            if acc.get_name() == name and (roles is None or role(acc) in roles) and \
                    (description is None or acc.get_description() == description):
                return acc
        return None

    found = wait(find, seconds)
    if not found:
        raise LookupError(f"no control {name!r} ({roles}) in {win.get_name()!r}")
    return found


def center(acc):
    x, y, w, h = extents(acc)
    return x + w // 2, y + h // 2


def hit(win, acc):
    """Whether the window reports the control at the control's own centre."""
    x, y = center(acc)
    found = win
    while True:
        comp = found.get_component_iface()
        inner = comp.get_accessible_at_point(x, y, Atspi.CoordType.SCREEN) if comp else None
        if inner is None or inner == found:
            break
        found = inner
    return found


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def click(acc):
    x, y = center(acc)
    xdotool("mousemove", "--sync", x, y)
    xdotool("click", 1)
    time.sleep(0.3)


def activate(acc):
    """What a screen reader does for the user's "activate": the control's
    first action through the bridge. Returns the seconds it took to return."""
    start = time.monotonic()
    acc.get_action_iface().do_action(0)
    return time.monotonic() - start


def key(*keys):
    for k in keys:
        xdotool("key", "--clearmodifiers", k)
        time.sleep(0.15)


def type_text(text):
    xdotool("type", "--delay", 20, text)
    time.sleep(0.2)


def focused(win):
    """The control with the keyboard focus; a list rather than its lines,
    which keep their own focus mark when the list loses the focus."""
    for acc in descendants(win):
        if role(acc) != "list item" and has_state(acc, Atspi.StateType.FOCUSED):
            return acc
    return None


def type_into(win, label, text):
    """Types into the edit field named by the label in front of it."""
    field = control(win, label, roles={"text", "password text"})
    click(field)
    key("ctrl+a")
    type_text(text)
    return field


def press(win, label, description=None):
    click(control(win, label, roles={"push button"}, description=description))


def choose_menu(app, frame, *path):
    """Opens the menu bar's menus by their texts and chooses the last item."""
    item = control(frame, path[0], roles={"menu item", "menu"})
    click(item)
    for step in path[1:]:
        def find(step=step):
            for acc in descendants(app):
                if acc.get_name() == step and role(acc) in ("menu item", "menu") and \
                        has_state(acc, Atspi.StateType.SHOWING):
                    return acc
            return None

        entry = wait(find, 5.0)
        if not entry:
            raise LookupError(f"no menu item {step!r}")
        click(entry)


def answer(app, caption, button):
    """Answers the message dialog with that caption by one of its buttons."""
    dialog = window(app, caption)
    press(dialog, button)


def screenshot(name, win=None):
    path = os.path.join(SHOTS, name + ".png")
    args = ["import", "-window", "root"]
    if win is not None and extents(win):
        x, y, w, h = extents(win)
        args += ["-crop", f"{w + 8}x{h + 30}+{max(x - 4, 0)}+{max(y - 26, 0)}"]
    subprocess.run(args + [path], check=True)
    return path


def text(acc):
    """What the control shows: its text, or its name when it has none."""
    iface = acc.get_text_iface()
    if iface is not None:
        return Atspi.Text.get_text(iface, 0, Atspi.Text.get_character_count(iface))
    return acc.get_name()


def label_text(win):
    """The texts of the window's labels, in their order, joined by blanks."""
    return " ".join(text(c) for c in descendants(win) if role(c) == "label")


def beside(win, label):
    """The control right of the static text label in its row: the value a
    status field shows beside its caption."""
    caption = control(win, label, roles={"label"})
    cx, cy, cw, ch = extents(caption)
    best = None
    for acc in descendants(win):
        place = extents(acc) if acc != caption and has_state(acc, Atspi.StateType.SHOWING) \
            else None
        if not place or place[0] < cx + cw or not (place[1] < cy + ch and cy < place[1] + place[3]):
            continue
        if best is None or place[0] < extents(best)[0]:
            best = acc
    if best is None:
        raise LookupError(f"nothing beside {label!r} in {win.get_name()!r}")
    return best


def enabled(acc):
    return has_state(acc, Atspi.StateType.ENABLED)


def checked(acc):
    return has_state(acc, Atspi.StateType.CHECKED)


def double_click(acc):
    x, y = center(acc)
    xdotool("mousemove", "--sync", x, y)
    xdotool("click", "--repeat", 2, "--delay", 80, 1)
    time.sleep(0.3)


def items(list_acc):
    """The lines of a list, top to bottom."""
    return [i for i in children(list_acc) if role(i) == "list item"]


def item(list_acc, predicate, seconds=5.0):
    """The first line of the list whose text passes predicate (or equals it)."""
    test = predicate if callable(predicate) else (lambda name: name == predicate)
    found = wait(lambda: next((i for i in items(list_acc) if test(i.get_name())), None), seconds)
    if not found:
        shown = [i.get_name() for i in items(list_acc)]
        raise LookupError(f"no line {predicate!r} in {list_acc.get_name()!r}; it shows {shown}")
    return found


def captions(app):
    return {w.get_name() for w in windows(app) if has_state(w, Atspi.StateType.SHOWING)}


def next_window(app, before, seconds=10.0):
    """The window that opened with a caption not among before."""
    found = wait(lambda: [w for w in windows(app) if w.get_name() not in before and
                          has_state(w, Atspi.StateType.SHOWING)], seconds)
    if not found:
        raise LookupError(f"no window opened; there are {sorted(captions(app))}")
    return found[0]


def closed(app, caption, seconds=10.0):
    """Waits until no window with that caption shows; False if one still does."""
    return wait(lambda: caption not in captions(app), seconds)


def press_and_wait(app, win, label, caption, seconds=10.0):
    """Presses a button and returns the window it opens with that caption."""
    press(win, label)
    return window(app, caption, seconds)


def start(program, args=(), cwd=None, seconds=20.0, env=None):
    """Starts a program (in env, else this process's environment) and
    returns it with its application on the bus."""
    process = subprocess.Popen([program, *args], cwd=cwd, env=env)
    app = application(os.path.basename(program), seconds)
    if not app:
        process.terminate()
        sys.exit(f"{program} did not appear on the accessibility bus")
    return process, app


class Walk:
    """Runs the steps of a walk one after the other; a step that fails is
    reported with a screenshot, and the walk goes on with the next one.
    Checks count as failures; the exit status says whether any failed."""

    def __init__(self):
        self.failures = []

    def step(self, title, action):
        print(f"\n### {title}", flush=True)
        try:
            action()
        except Exception as error:  # noqa: BLE001 - the walk goes on past one failing step
            print("FAILED", type(error).__name__, error, flush=True)
            self.failures.append(f"{title}: {error}")
            screenshot("failed-" + title.replace(" ", "-").replace("/", "-"))
            key("Escape")

    def expect(self, what, condition, detail=""):
        print(("ok   " if condition else "FAIL ") + what + (f" ({detail})" if detail else ""),
              flush=True)
        if not condition:
            self.failures.append(what + (f" ({detail})" if detail else ""))
        return condition

    def finish(self):
        print("\n== " + (f"{len(self.failures)} failed:" if self.failures else "all steps passed"))
        for failure in self.failures:
            print("  -", failure)
        return 1 if self.failures else 0
