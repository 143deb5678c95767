#!/usr/bin/python3
"""A student's walk through the program with a screen reader's eyes: an AT-SPI client on a private
Xvfb display and D-Bus session finds the controls by the names Qt's accessibility bridge gives
them, presses buttons through their actions and reads labels, cells, the memo and dialogs.

    atspi_walkthrough.py PROGRAM SAMPLES_FOLDER

Exits 0 when every check holds, 1 when one fails, 77 when a tool it needs is not installed.
"""

import os
import shutil
import subprocess
import sys
import time

SKIP = 77
SESSION_MARK = "DSTUTOR_ATSPI_SESSION"


def skip(reason):
    print("SKIP:", reason)
    sys.exit(SKIP)


# A D-Bus session of our own, so that the accessibility bus and registry belong to this test.
if os.environ.get(SESSION_MARK) != "1":
    runner = shutil.which("dbus-run-session")
    if runner is None:
        skip("dbus-run-session (Debian package dbus-daemon) is not installed")
    os.environ[SESSION_MARK] = "1"
    os.execv(runner, [runner, "--", sys.executable] + sys.argv)

if shutil.which("Xvfb") is None:
    skip("Xvfb is not installed")
if not os.path.exists("/usr/share/dbus-1/services/org.a11y.Bus.service"):
    skip("the accessibility bus (Debian package at-spi2-core) is not installed")
try:
    import pyatspi
    from gi.repository import Atspi
except ImportError:
    skip("pyatspi (Debian package python3-pyatspi) is not installed")

PROGRAM, SAMPLES = sys.argv[1], sys.argv[2]
failures = []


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


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # a window that has just gone
        return []


def descendants(node, depth=6):
    for child in children(node):
        if child is None:
            continue
        yield child
        if depth > 1:
            yield from descendants(child, depth - 1)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def name_of(node):
    try:
        node.clear_cache()
        return node.name
    except Exception:
        return None


def find(root, role, name=None, depth=6):
    """The first showing node of the role (and name) under root."""
    for node in descendants(root, depth):
        try:
            if node.getRole() != role or not showing(node):
                continue
        except Exception:
            continue
        if name is None or name_of(node) == name:
            return node
    return None


def names(root, role):
    return sorted(name_of(n) for n in descendants(root) if n.getRole() == role and showing(n))


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "Press", "click"):
            return action.doAction(i)
    return action.doAction(0)


def top_window(app, name):
    """A showing top-level window of the program with this accessible name."""
    for window in children(app):
        if window is not None and showing(window) and name_of(window) == name:
            return window
    return None


def page_text(window):
    """What a screen reader can read of the page shown in a window: its nodes' names and texts."""
    parts = []
    for node in descendants(window, 16):
        try:
            if not showing(node):
                continue
            parts.append(name_of(node) or "")
            text = node.queryText()
            parts.append(text.getText(0, text.characterCount))
        except Exception:
            continue
    return " ".join(parts)


server, display = start_xvfb()
environment = dict(os.environ, DISPLAY=display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
for variable in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR"):
    environment.pop(variable, None)
os.environ["DISPLAY"] = display
program = subprocess.Popen([PROGRAM], cwd=SAMPLES, env=environment)
try:
    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and name_of(app) == "dstutor":
                return app
        return None

    app = wait_for(application)
    if not check(app is not None, "the program is on the accessibility bus"):
        sys.exit(1)
    app.set_cache_mask(Atspi.Cache.NONE)

    main = wait_for(lambda: top_window(app, "main"))
    check(main is not None, "the main menu window is named by its caption")
    if main is None:
        sys.exit(1)
    check(main.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
          "the main menu is announced as a window, not as a filler")
    level = ["Нелинейные СД", "Полустатические СД", "Простые СД", "СТРУКТУРЫ ДАННЫХ",
             "Статические СД", "выход", "помощь"]
    check(wait_for(lambda: names(main, pyatspi.ROLE_PUSH_BUTTON) == sorted(level)),
          "the main menu shows exactly its seven buttons, each named by its caption")

    # Page windows pass the engine's views on: the window opened after another one's holds the
    # page's document and reads the page's title.
    for button, caption, title in (("СТРУКТУРЫ ДАННЫХ", "structure",
                                    "Структуры данных: основные понятия"),
                                   ("помощь", "help", "Помощь: как пользоваться программой")):
        press(find(main, pyatspi.ROLE_PUSH_BUTTON, button))
        window = wait_for(lambda: top_window(app, caption))
        if check(window is not None, "\"%s\" opens its page window" % button):
            check(wait_for(lambda: find(window, pyatspi.ROLE_DOCUMENT_WEB, depth=8)) is not None,
                  "the \"%s\" window holds the page's document" % caption)
            check(wait_for(lambda: title in page_text(window)) is True,
                  "the page in the \"%s\" window reads \"%s\"" % (caption, title))
            press(find(window, pyatspi.ROLE_PUSH_BUTTON, "назад"))
            check(wait_for(lambda: top_window(app, caption) is None) is True,
                  "\"назад\" hides the \"%s\" window" % caption)

    press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Нелинейные СД"))
    graphs = wait_for(lambda: find(main, pyatspi.ROLE_PUSH_BUTTON, "графы"))
    check(graphs is not None, "pressing \"Нелинейные СД\" shows the \"графы\" button")
    if graphs is None:
        sys.exit(1)

    press(graphs)
    topics = wait_for(lambda: top_window(app, "graph"))
    check(topics is not None, "\"графы\" opens the graph topic menu")
    kruskal_button = topics and wait_for(
        lambda: find(topics, pyatspi.ROLE_PUSH_BUTTON, "Алгоритм Краскала"))
    if not check(kruskal_button is not None, "the topic menu names its algorithm buttons"):
        sys.exit(1)

    press(kruskal_button)
    kruskal = wait_for(lambda: top_window(app, "Алгоритм Краскала"))
    if not check(kruskal is not None, "the spanning tree window opens with its caption"):
        sys.exit(1)
    check(wait_for(lambda: find(kruskal, pyatspi.ROLE_LABEL, "входной файл")) is not None,
          "the file box's caption is a label with its text")
    check(wait_for(lambda: names(kruskal, pyatspi.ROLE_LABEL) ==
                   sorted(["входной файл", "a=", "b=", "l="])),
          "the state labels read a=, b=, l= before any graph is loaded")
    edit = find(kruskal, pyatspi.ROLE_ENTRY) or find(kruskal, pyatspi.ROLE_TEXT)
    check(edit is not None and name_of(edit) == "prima.txt",
          "the file name box tells the file name")
    memo = [n for n in descendants(kruskal)
            if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and showing(n)
            and (name_of(n) or "").startswith("матрица а - взвешенная матрица смежности.")]
    check(len(memo) == 1, "the legend memo tells its text")

    press(find(kruskal, pyatspi.ROLE_PUSH_BUTTON, "ввести матрицу"))
    grid = find(kruskal, pyatspi.ROLE_TABLE)
    check(grid is not None, "the matrix grid is a table")

    def cell(row, column):
        try:
            node = grid.queryTable().getAccessibleAt(row, column)
            node.clear_cache()
            return node
        except Exception:
            return None

    loaded = wait_for(lambda: grid is not None and cell(1, 2) is not None and
                      name_of(cell(1, 2)) == "6.082")
    check(bool(loaded), "after the load the cell of vertices 1 and 2 reads their distance")
    if loaded:
        check(cell(1, 2).description == "строка 1, столбец 2",
              "a cell tells where it stands in the matrix")
        check(name_of(cell(0, 3)) == "3", "the header row tells the vertex numbers")

    press(find(kruskal, pyatspi.ROLE_PUSH_BUTTON, "пошаговое выполнение"))
    after_step = sorted(["входной файл", "a=6", "b=5", "l=3"])
    check(wait_for(lambda: names(kruskal, pyatspi.ROLE_LABEL) == after_step),
          "after one step the labels read the shortest edge: a=6, b=5, l=3 (got %s)"
          % names(kruskal, pyatspi.ROLE_LABEL))

    # The vertex chooser of a search window tells the text in its field.
    press(find(topics, pyatspi.ROLE_PUSH_BUTTON, "Поиск в ширину"))
    search = wait_for(lambda: top_window(app, "Поиск в ширину"))
    if check(search is not None, "the breadth-first window opens with its caption"):
        chooser = wait_for(lambda: find(search, pyatspi.ROLE_COMBO_BOX))
        check(chooser is not None and name_of(chooser) == "0",
              "the vertex chooser is a combo box that tells its text")
        check(find(search, pyatspi.ROLE_LABEL, "выберите вершину") is not None,
              "the chooser's caption is a label with its text")

    # The exit question is a dialog whose text and Russian buttons a screen reader can read; No
    # leaves the program running.
    press(find(main, pyatspi.ROLE_PUSH_BUTTON, "выход"))
    question = wait_for(lambda: top_window(app, "Структуры данных"))
    if check(question is not None, "the exit question is a window with the program's title"):
        check(wait_for(lambda: find(question, pyatspi.ROLE_LABEL,
                                    "Вы уверены что хотите выйти из программы?")) is not None,
              "the exit question's text is readable")
        check(names(question, pyatspi.ROLE_PUSH_BUTTON) == ["Да", "Нет"],
              "the exit question offers \"Да\" and \"Нет\"")
        press(find(question, pyatspi.ROLE_PUSH_BUTTON, "Нет"))
        check(wait_for(lambda: top_window(app, "Структуры данных") is None, 20) is True,
              "\"Нет\" closes the question")
        check(program.poll() is None, "\"Нет\" leaves the program running")

    # The input box of the linear structures window.
    press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Полустатические СД"))
    stacks = wait_for(lambda: find(main, pyatspi.ROLE_PUSH_BUTTON, "стеки"))
    if check(stacks is not None, "pressing \"Полустатические СД\" shows \"стеки\""):
        press(stacks)
        page = wait_for(lambda: top_window(app, "stack"))
        example = page and wait_for(lambda: find(page, pyatspi.ROLE_PUSH_BUTTON, "пример"))
        if check(example is not None, "the stack page offers its example"):
            press(example)
            linear = wait_for(lambda: top_window(app, "стеки, деки, очереди"))
            push = linear and wait_for(
                lambda: find(linear, pyatspi.ROLE_PUSH_BUTTON, "добавить элемент в стек"))
            if check(push is not None, "the linear structures window names its buttons"):
                press(push)
                box = wait_for(lambda: top_window(app, "Введите целое число"))
                if check(box is not None, "adding to the stack asks in an input box"):
                    check(wait_for(lambda: find(box, pyatspi.ROLE_LABEL, "новый элемент"))
                          is not None, "the input box's prompt is readable")
                    check(names(box, pyatspi.ROLE_PUSH_BUTTON) == ["OK", "Отмена"],
                          "the input box offers \"OK\" and \"Отмена\"")
                    press(find(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
                    check(wait_for(lambda: "1" in " ".join(
                        names(linear, pyatspi.ROLE_LABEL)).split()) is True,
                          "the stack's contents label reads the added 1")
finally:
    program.terminate()
    try:
        program.wait(10)
    except subprocess.TimeoutExpired:
        program.kill()
        program.wait()
    server.terminate()
    server.wait()

print("%d failed" % len(failures) if failures else "all checks passed")
sys.exit(1 if failures else 0)
