"""What a person relying on the accessibility bridge meets in one window:
controls without a name, controls a click at their reported place misses,
and where Tab takes the focus."""

import atspi_drive as ui
from atspi_drive import Atspi

NAMED_ROLES = {"push button", "check box", "radio button", "text", "password text", "list",
               "panel", "menu item", "menu", "combo box", "page tab", "tree", "table"}


def problems(win):
    found = []
    for acc in ui.descendants(win):
        r = ui.role(acc)
        if not ui.has_state(acc, Atspi.StateType.SHOWING):
            continue
        if r in NAMED_ROLES - {"panel"} and not acc.get_name():
            found.append(f"unnamed {r} at {ui.extents(acc)}")
        if r in ("push button", "check box", "radio button", "text", "password text", "list"):
            hit = ui.hit(win, acc)
            if hit != acc and not _inside(hit, acc):
                found.append(f"a point at the centre of {r} {acc.get_name()!r} reports "
                             f"{ui.role(hit)} {hit.get_name()!r}")
    return found


def _inside(inner, outer):
    while inner is not None:
        if inner == outer:
            return True
        inner = inner.get_parent()
    return False


def tab_order(win, count=25):
    """The names of the controls Tab visits, from the focus it has now."""
    order = []
    for _ in range(count):
        now = ui.focused(win)
        order.append(f"{ui.role(now)} {now.get_name()!r}" if now else "-")
        ui.key("Tab")
    return order


def report(app, caption, shot, tab=True):
    """Lists and checks the window with that caption, or the window given
    (where two windows share a caption)."""
    win = ui.window(app, caption) if isinstance(caption, str) else caption
    caption = win.get_name()
    print(f"== {ui.role(win)} {caption!r}")
    print("\n".join(ui.describe(win, 1)))
    for line in problems(win):
        print("PROBLEM", line)
    if tab:
        print("tab:", " -> ".join(tab_order(win)))
    print("shot", ui.screenshot(shot, win))
    return win
