# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen-reader tests share: a private D-Bus session, a private Xvfb display, checks
that are counted, and waits for a condition with a bound."""

import os
import shutil
import subprocess
import sys
import time

SKIP = 77
failures = []


def skip(reason):
    print("SKIP:", reason)
    sys.exit(SKIP)


def enter_private_session(mark):
    """Runs the script again inside a D-Bus session of its own, so that the accessibility bus
    and registry belong to this test; returns inside that session."""
    if os.environ.get(mark) == "1":
        return
    runner = shutil.which("dbus-run-session")
    if runner is None:
        skip("dbus-run-session (Debian package dbus-daemon) is not installed")
    os.environ[mark] = "1"
    os.execv(runner, [runner, "--", sys.executable] + sys.argv)


def check(condition, what):
    print(("ok:   " if condition else "FAIL: ") + what)
    if not condition:
        failures.append(what)
    return condition


def wait_for(probe, seconds=30):
    """The first true value of probe(), or None once the bound has passed."""
    end = time.monotonic() + seconds
    while True:
        value = probe()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.05)


def start_xvfb():
    """A private X server and its display name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        byte = os.read(read_end, 1)
        if not byte:
            break
        number += byte
    os.close(read_end)
    return server, ":" + number.decode().strip()
