#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads Quillmark's windows through AT-SPI, as a screen reader does.

Started by scripts/check-accessibility inside a private D-Bus session and a
virtual display, with the program already running. Prints every control the
program exposes with its role and name, and fails when a field, list, grid
or figure is missing its name.
"""
import subprocess
import sys
import time

import pyatspi

# What a screen reader must be able to say, window by window.
EXPECTED = {
    "Quillmark": [
        "Transaction Amount", "Transaction Date", "Enter A Brief Description Here",
        "Income", "Expenses",
        "Current year income", "Current year expenses", "Current year profit or loss",
        "Last year to date income", "Last year to date expenses",
        "Last year to date profit or loss",
    ],
    "Mileage": ["Rate", "Miles", "Total", "Date", "Description"],
    "Edit Transactions": ["Edit Transactions"],
}
# Roles of the controls that must carry a name.
NAMED_ROLES = {
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_COMBO_BOX,
}


def wait_for(find, what, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.25)
    sys.exit(f"spoken_names: {what} did not appear over AT-SPI")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower().startswith("quillmark"):
            return app
    return None


def window(app, title):
    for child in app:
        if child is not None and child.name == title and child.getState().contains(
                pyatspi.STATE_SHOWING):
            return child
    return None


def controls(node):
    for child in node:
        if child is None:
            continue
        yield child
        # The cells of a grid and the items of a list are data, not controls.
        if child.getRole() not in (pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST,
                                   pyatspi.ROLE_LIST_BOX):
            yield from controls(child)


def check(app, title):
    frame = wait_for(lambda: window(app, title), f"the window {title!r}")
    problems = []
    names = set()
    print(f"{title}:")
    for control in controls(frame):
        role = control.getRole()
        if role not in NAMED_ROLES:
            continue
        labels = [target.name for relation in control.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
        spoken = control.name or " ".join(labels)
        print(f"  {control.getRoleName():<12} {spoken!r}")
        names.add(control.name)
        names.update(labels)
        if not spoken.strip():
            problems.append(f"{title}: a {control.getRoleName()} without a name")
    for name in EXPECTED[title]:
        if name not in names:
            problems.append(f"{title}: no control named {name!r}")
    return problems


def press(keys, title):
    # Without a window manager nobody gives the focus back to a window when
    # a dialog closes: give it to the window the keys are meant for.
    subprocess.run(["xdotool", "search", "--name", f"^{title}$", "windowfocus", "--sync"],
                   check=True)
    subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True)


def main():
    app = wait_for(application, "the program")
    problems = check(app, "Quillmark")
    press("ctrl+e", "Quillmark")
    problems += check(app, "Mileage")
    press("Escape", "Mileage")
    wait_for(lambda: None if window(app, "Mileage") else True, "the main window again")
    press("ctrl+t", "Quillmark")
    problems += check(app, "Edit Transactions")
    press("Escape", "Edit Transactions")
    for problem in problems:
        print("FAIL", problem)
    print("spoken names: " + ("all present" if not problems else f"{len(problems)} missing"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
