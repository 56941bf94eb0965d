"""Drives a program from outside, as a person would: windows found by their
caption, controls by their visible text through the accessibility bridge,
the pointer and keyboard through xdotool. Run inside tests/outside/session."""

import os
import subprocess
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
        labels = labelled_by(child)
        if labels:
            text += f" labelled-by={labels}"
        place = extents(child)
        if place:
            text += f" at={place}"
        lines.append(text)
        lines.extend(describe(child, depth + 1))
    return lines


def control(win, name, roles=None, seconds=5.0):
    """The control whose accessible name is its visible text (no "&")."""

    def find():
        for acc in descendants(win):
            if acc.get_name() == name and (roles is None or role(acc) in roles):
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


def press(win, label):
    click(control(win, label, roles={"push button"}))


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
