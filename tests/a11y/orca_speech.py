#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind student's Dijkstra run with the real screen reader: Orca, speaking through
speech-dispatcher into a synthesizer that discards the sound, and the program on a private Xvfb
display with openbox and a private D-Bus session. The program is worked by keys alone; what Orca
said is read from its debug output, where every utterance is a line "SPEECH OUTPUT: '...'".

    orca_speech.py PROGRAM SAMPLES_FOLDER

Exits 0 when every check holds, 1 when one fails, 77 when a tool it needs is not installed.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

# The shared module is imported from the source tree, which stays free of compiled copies.
sys.dont_write_bytecode = True
from a11y_session import check, enter_private_session, failures, skip, start_xvfb, wait_for

SESSION_MARK = "DSTUTOR_ORCA_SESSION"

enter_private_session(SESSION_MARK)

for tool, package in (("Xvfb", "xvfb"), ("openbox", "openbox"), ("orca", "orca"),
                      ("speech-dispatcher", "speech-dispatcher")):
    if shutil.which(tool) is None:
        skip("%s (Debian package %s) is not installed" % (tool, package))
if not os.path.exists("/usr/lib/speech-dispatcher-modules/sd_generic"):
    skip("speech-dispatcher's generic module is not installed")
try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, Gio, GLib
except (ImportError, ValueError):
    skip("the AT-SPI bindings (Debian package python3-pyatspi) are not installed")

PROGRAM, SAMPLES = os.path.abspath(sys.argv[1]), sys.argv[2]
home = tempfile.mkdtemp(prefix="dstutor-orca-")
processes = []


class DebugOutput:
    """Orca's debug output as it is written. Orca writes it to a file of its own and flushes it
    only when its buffer is full; a terminal is written line by line, so the file Orca is given
    is the far end of a pseudo-terminal, read here as it comes."""

    def __init__(self):
        self._master, slave = os.openpty()
        tty.setraw(slave)
        self.path = os.ttyname(slave)
        self._slave = slave
        self._text = []
        self._lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:
                return
            if not chunk:
                return
            with self._lock:
                self._text.append(chunk)

    def text(self):
        with self._lock:
            return b"".join(self._text).decode("utf-8", errors="replace")


debug_output = DebugOutput()


def utterances():
    """What Orca has said so far, in order."""
    return re.findall(r"SPEECH OUTPUT: '(.*?)'", debug_output.text())


class Listener:
    """Orca's speech from a point on: each wait looks only at what was said since the last
    utterance a wait matched, so a phrase said earlier does not satisfy a later wait."""

    def __init__(self):
        self.seen = 0

    def mark(self):
        self.seen = len(utterances())

    def heard(self, pattern, seconds=30):
        """The first utterance since the mark that matches, or None once the bound has passed."""
        def probe():
            said = utterances()
            for index in range(self.seen, len(said)):
                if re.search(pattern, said[index]):
                    self.seen = index + 1
                    return said[index]
            return None
        return wait_for(probe, seconds)

    def since(self):
        return utterances()[self.seen:]


# X key codes of Xvfb's keyboard (the evdev layout). Keys go by code, not by key symbol: the
# registry gives a symbol with the modifiers it needs of its own, dropping the Shift or Control
# held around it.
KEYS = {"Tab": 23, "Return": 36, "Escape": 9, "Down": 116, "F8": 74, "F9": 75, "r": 27,
        "e": 26, "1": 10, "3": 12, "Shift": 50, "Control": 37}


def key(name, held=None):
    """One press and release of the key, with a modifier held around it, through the X server
    as a keyboard gives them."""
    if held:
        Atspi.generate_keyboard_event(KEYS[held], None, Atspi.KeySynthType.PRESS)
    Atspi.generate_keyboard_event(KEYS[name], None, Atspi.KeySynthType.PRESSRELEASE)
    if held:
        Atspi.generate_keyboard_event(KEYS[held], None, Atspi.KeySynthType.RELEASE)


def tab_to(listener, name, most=12):
    """Presses Tab until Orca announces the control of this name: after each press, the first
    utterance after the key's own echo is what took the focus."""
    for _ in range(most):
        key("Tab")
        # Orca echoes the key before the focus moves; the utterances left from the control before
        # come ahead of the echo.
        if listener.heard(r"^tab $", 5) is None:
            return False
        said = listener.heard(r"^(?!tab $)", 5)
        if said is not None and name in said:
            return True
    return False


def speech_dispatcher_config():
    """A configuration whose only synthesizer makes no sound, played through libao's null
    driver."""
    folder = os.path.join(home, "speech-dispatcher")
    os.makedirs(os.path.join(folder, "modules"))
    with open(os.path.join(folder, "modules", "null.conf"), "w") as conf:
        conf.write('GenericExecuteSynth "true"\nAddVoice "ru" "MALE1" "null"\n'
                   'AddVoice "en" "MALE1" "null"\n')
    with open(os.path.join(folder, "speechd.conf"), "w") as conf:
        conf.write('AddModule "null" "sd_generic" "null.conf"\nDefaultModule null\n'
                   'DefaultLanguage "ru"\nAudioOutputMethod "libao"\n')
    with open(os.path.join(home, ".libao"), "w") as conf:
        conf.write("default_driver=null\n")
    return folder


server, display = start_xvfb()
processes.append(server)
environment = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=home + "/config",
                   XDG_DATA_HOME=home + "/data", XDG_CACHE_HOME=home + "/cache",
                   XDG_RUNTIME_DIR=home + "/run", LANG="C.UTF-8")
os.makedirs(environment["XDG_RUNTIME_DIR"], mode=0o700)
for variable in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR",
                 "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"):
    environment.pop(variable, None)
os.environ.update(DISPLAY=display)
# The accessibility bus and its registry start on demand from the session bus, with its
# environment: the registry synthesizes the keys on this display.
Gio.bus_get_sync(Gio.BusType.SESSION, None).call_sync(
    "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
    "UpdateActivationEnvironment", GLib.Variant("(a{ss})", ({"DISPLAY": display},)), None,
    Gio.DBusCallFlags.NONE, 10000, None)

try:
    processes.append(subprocess.Popen(["openbox", "--sm-disable"], env=environment,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    processes.append(subprocess.Popen(
        ["speech-dispatcher", "--run-single", "--timeout", "0",
         "--config-dir", speech_dispatcher_config()],
        env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    socket = os.path.join(environment["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    if not check(bool(wait_for(lambda: os.path.exists(socket))), "speech-dispatcher starts"):
        sys.exit(1)
    # Orca refuses to start beside another Orca of the same user, such as one still ending.
    def no_other_orca():
        return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                              stdout=subprocess.DEVNULL).returncode != 0
    if not wait_for(no_other_orca, 30):
        skip("another Orca runs for this user, and Orca starts only once")
    # Qt looks for a screen reader only as it starts: Orca runs first.
    processes.append(subprocess.Popen(["orca", "--debug-file", debug_output.path],
                                      env=environment, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL))
    orca_up = wait_for(lambda: "ORCA: ATSPI registry initialized" in debug_output.text(), 60)
    if not check(bool(orca_up), "Orca starts and logs its speech"):
        sys.exit(1)

    listener = Listener()
    program = subprocess.Popen([PROGRAM], cwd=SAMPLES, env=environment)
    processes.append(program)
    check(listener.heard("^Главное меню frame", 60) is not None,
          "Orca announces the main menu by what it is (heard %s)" % listener.since())

    check(tab_to(listener, "Нелинейные СД"), "Tab reaches \"Нелинейные СД\" (heard %s)"
          % listener.since())
    key("Return")
    check(tab_to(listener, "графы"), "Tab reaches \"графы\"")
    key("Return")
    check(listener.heard("^Графы: темы frame", 30) is not None, "the topic menu is announced")
    check(tab_to(listener, "Алгоритм Дейкстры"), "Tab reaches \"Алгоритм Дейкстры\"")
    key("Return")
    check(listener.heard("входной файл", 30) is not None,
          "the Dijkstra window opens in its file box")

    listener.mark()
    key("Return")
    check(listener.heard(r"граф: 6 вершин, 7 рёбер") is not None,
          "the load is spoken: \"граф: 6 вершин, 7 рёбер\" (heard %s)" % listener.since())
    key("Tab")
    check(listener.heard("выберите вершину", 10) is not None, "Tab reaches the vertex chooser")
    listener.mark()
    key("Down")
    check(listener.heard(r"начало: f: 1, 0, 0, 0, 0, 0; d: 0, ") is not None,
          "the start is spoken with the state in full (heard %s)" % listener.since())

    # The sample's first three steps from vertex 1, each said as the entries it changed.
    for step, change in ((1, "f[2] = 1; d[3] = 8; d[6] = 17; p[3] = 2; p[6] = 2"),
                         (2, "f[4] = 1; d[6] = 15; p[6] = 4"),
                         (3, "f[3] = 1")):
        listener.mark()
        key("F8")
        check(listener.heard(r"^notification шаг %d: %s\.?$" % (step, re.escape(change)))
              is not None, "step %d is spoken as \"%s\" (heard %s)" % (step, change, listener.since()))
    listener.mark()
    key("F8", held="Shift")
    check(listener.heard(r"^notification назад, шаг 2: f\[3\] = 0\.?$") is not None,
          "the step back is spoken (heard %s)" % listener.since())

    listener.mark()
    key("r", held="Control")
    check(listener.heard(r"^notification f: 1, 1, 0, 1, 0, 0; d: 0, 4, 8, 5, [^;]+; p: [0-9, ]+\.?$")
          is not None, "Ctrl+R reads the arrays in full (heard %s)" % listener.since())

    # After the window's controls Tab reaches the state labels, read as they stand.
    check(tab_to(listener, "f=1 1 0 1 0 0", 10), "Tab reaches the f label after the controls "
          "(heard %s)" % listener.since())
    check(tab_to(listener, "d=0 4 8 5", 1), "the d label follows it")

    listener.mark()
    key("F9")
    check(listener.heard(r"^notification шаг 5: f\[3\] = 1; f\[5\] = 1; f\[6\] = 1\.?$") is not None,
          "the run to the end is spoken as one sentence (heard %s)" % listener.since())
    listener.mark()
    key("F8")
    check(listener.heard(r"Задача решена") is not None,
          "the final message is spoken (heard %s)" % listener.since())

    # The graph in the editor (Ctrl+E), an edge added by keyboard: the change is spoken.
    key("Return")
    listener.mark()
    key("e", held="Control")
    check(listener.heard("редактор графа", 30) is not None,
          "Ctrl+E opens the editor (heard %s)" % listener.since())
    check(tab_to(listener, "ребро из", 40), "Tab reaches the edge's first box (heard %s)"
          % listener.since())
    listener.mark()
    key("1")
    listener.heard(r"^1 $", 5)
    check(tab_to(listener, "в text", 2), "Tab reaches the edge's second box (heard %s)"
          % listener.since())
    listener.mark()
    key("3")
    listener.heard(r"^3 $", 5)
    check(tab_to(listener, "добавить или убрать ребро", 3), "Tab reaches the edge button "
          "(heard %s)" % listener.since())
    listener.mark()
    key("Return")
    check(listener.heard(r"^notification ребро 1–3 добавлено; граф: 6 вершин, 8 рёбер\.?$")
          is not None, "the editor's change is spoken (heard %s)" % listener.since())
finally:
    for process in reversed(processes):
        process.terminate()
    for process in reversed(processes):
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    if failures and os.environ.get("DSTUTOR_KEEP_ORCA_LOG"):
        with open(os.environ["DSTUTOR_KEEP_ORCA_LOG"], "w") as kept:
            kept.write(debug_output.text())
    shutil.rmtree(home, ignore_errors=True)

print("%d check(s) failed" % len(failures) if failures else "all checks hold")
sys.exit(1 if failures else 0)
