#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A student's walk through the program with a screen reader's eyes: an AT-SPI client on a private
Xvfb display and D-Bus session announces itself as a screen reader on the accessibility bus, as
Orca does, finds the controls by the names Qt's accessibility bridge gives them, presses buttons
through their actions and reads labels, cells, the memo, dialogs and the course pages' text.

    atspi_walkthrough.py PROGRAM SAMPLES_FOLDER PAGE_SOURCES_FOLDER

Exits 0 when every check holds, 1 when one fails, 77 when a tool it needs is not installed.
"""

import os
import re
import shutil
import subprocess
import sys
import time

# The shared module is imported from the source tree, which stays free of compiled copies.
sys.dont_write_bytecode = True
from a11y_session import check, enter_private_session, failures, skip, start_xvfb, wait_for

SESSION_MARK = "DSTUTOR_ATSPI_SESSION"

enter_private_session(SESSION_MARK)

if shutil.which("Xvfb") is None:
    skip("Xvfb is not installed")
if not os.path.exists("/usr/share/dbus-1/services/org.a11y.Bus.service"):
    skip("the accessibility bus (Debian package at-spi2-core) is not installed")
try:
    import pyatspi
    from gi.repository import Atspi
except ImportError:
    skip("pyatspi (Debian package python3-pyatspi) is not installed")

from html.parser import HTMLParser

PROGRAM, SAMPLES, PAGES = sys.argv[1], sys.argv[2], sys.argv[3]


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


def normalized(text):
    return " ".join((text or "").split())


class FirstBlocks(HTMLParser):
    """The text of a page source's first heading and first paragraph, outside its figures."""

    def __init__(self):
        super().__init__()
        self.heading = self.paragraph = None
        self.figure = self.figure_description = None
        self._open = None
        self._text = []
        self._figures = 0

    def handle_starttag(self, tag, attrs):
        if tag == "svg":
            self._figures += 1
            if self.figure is None:
                self.figure = dict(attrs).get("aria-label")
        if tag == "desc" and self._figures == 1 and self.figure_description is None:
            self._open = ("figure_description", tag)
        if self._open or self._figures:
            return
        if re.fullmatch("h[1-6]", tag) and self.heading is None:
            self._open = ("heading", tag)
        elif tag == "p" and self.paragraph is None:
            self._open = ("paragraph", tag)

    def handle_endtag(self, tag):
        if tag == "svg":
            self._figures -= 1
        if self._open and tag == self._open[1]:
            setattr(self, self._open[0], normalized("".join(self._text)))
            self._open, self._text = None, []

    def handle_data(self, data):
        if self._open:
            self._text.append(data)


def first_blocks(page):
    parser = FirstBlocks()
    with open(os.path.join(PAGES, page + ".html"), encoding="utf-8") as source:
        parser.feed(source.read())
    return parser


def spoken_text(node):
    """What a screen reader reads of a page element: the text of its leaves, in order."""
    leaves = []

    def walk(n, depth):
        kids = [c for c in children(n) if c is not None]
        if not kids or depth == 0:
            leaves.append(name_of(n) or "")
        for c in kids:
            walk(c, depth - 1)

    walk(node, 8)
    return normalized("".join(leaves))


def first_of_role(root, role, depth=30):
    for node in descendants(root, depth):
        try:
            if node.getRole() == role:
                return node
        except Exception:
            continue
    return None


def check_page_text(window, page, what):
    """The page control of the window lets a screen reader read the page's first heading and
    first paragraph, as the page source has them."""
    blocks = first_blocks(page)
    heading, paragraph = blocks.heading, blocks.paragraph

    def document():
        node = first_of_role(window, pyatspi.ROLE_DOCUMENT_WEB, 12)
        return node if node is not None and node.childCount > 0 else None

    doc = wait_for(document)
    if not check(doc is not None, "%s: the page's text reaches the screen reader" % what):
        return
    # The engine builds a page's accessible tree in pieces, so each block is waited for until it
    # reads as the source has it, and the last reading is reported if it never does.
    def read_until(role, read, expected):
        last = [None]

        def probe():
            node = first_of_role(doc, role)
            try:
                last[0] = read(node) if node is not None else None
            except Exception:  # a node replaced while it was read
                last[0] = None
            return last[0] == expected
        wait_for(probe)
        return last[0]

    got = read_until(pyatspi.ROLE_HEADING, spoken_text, heading)
    check(got == heading, "%s: the first heading reads %r (got %r)" % (what, heading, got))
    got = read_until(pyatspi.ROLE_PARAGRAPH, spoken_text, paragraph)
    check(got == paragraph, "%s: the first paragraph reads the page's (got %r)"
          % (what, got and got[:60]))
    if blocks.figure is not None:
        expected = (blocks.figure, blocks.figure_description)
        got = read_until(pyatspi.ROLE_IMAGE,
                         lambda node: (name_of(node), normalized(node.description)), expected)
        check(got == expected,
              "%s: the first figure is a picture named %r with its description (got %r, %r)"
              % (what, blocks.figure, got and got[0], got and (got[1] or "")[:40]))


def labelled_by(node):
    """The names of the labels that the node's labelled-by relation names."""
    found = []
    try:
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                found += [name_of(relation.getTarget(i)) for i in range(relation.getNTargets())]
    except Exception:
        pass
    return found


def value_text(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def focused_while_hidden(app):
    """Objects under a window that is not showing that still claim the keyboard focus."""
    claims = []
    for window in children(app):
        if window is None or showing(window):
            continue
        for node in [window] + list(descendants(window, 12)):
            try:
                if node.getState().contains(pyatspi.STATE_FOCUSED):
                    claims.append("%s in %s" % (node.getRoleName(), name_of(window)))
            except Exception:
                continue
    return claims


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


def announce_screen_reader():
    """The accessibility bus of a desktop where Orca has started: the screen reader announced,
    the desktop's general accessibility switch (IsEnabled) off."""
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    for status, value in (("IsEnabled", False), ("ScreenReaderEnabled", True)):
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", status, GLib.Variant("b", value))),
                      None, Gio.DBusCallFlags.NONE, 10000, None)


server, display = start_xvfb()
announce_screen_reader()
environment = dict(os.environ, DISPLAY=display)
for variable in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR",
                 "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"):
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

    main = wait_for(lambda: top_window(app, "Главное меню"))
    check(main is not None, "the main menu window is named \"Главное меню\"")
    if main is None:
        sys.exit(1)
    check(main.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
          "the main menu is announced as a window, not as a filler")
    level = ["Нелинейные СД", "Полустатические СД", "Простые СД", "СТРУКТУРЫ ДАННЫХ",
             "Статические СД", "выход", "помощь"]
    check(wait_for(lambda: names(main, pyatspi.ROLE_PUSH_BUTTON) == sorted(level)),
          "the main menu shows exactly its seven buttons, each named by its caption")

    # Page windows pass the engine's views on: the window opened after another one's reads its
    # own page.
    for button, caption, page in (("СТРУКТУРЫ ДАННЫХ", "Структуры данных", "структуры данных"),
                                  ("помощь", "Помощь", "help")):
        press(find(main, pyatspi.ROLE_PUSH_BUTTON, button))
        window = wait_for(lambda: top_window(app, caption))
        if check(window is not None, "\"%s\" opens its page window" % button):
            check_page_text(window, page, "the \"%s\" window" % caption)
            press(find(window, pyatspi.ROLE_PUSH_BUTTON, "назад"))
            check(wait_for(lambda: top_window(app, caption) is None) is True,
                  "\"назад\" hides the \"%s\" window" % caption)

    press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Нелинейные СД"))
    graphs = wait_for(lambda: find(main, pyatspi.ROLE_PUSH_BUTTON, "графы"))
    check(graphs is not None, "pressing \"Нелинейные СД\" shows the \"графы\" button")
    if graphs is None:
        sys.exit(1)

    press(graphs)
    topics = wait_for(lambda: top_window(app, "Графы: темы"))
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
    check(edit is not None and name_of(edit) == "входной файл",
          "the file name box is named by its label (got %r)" % (edit and name_of(edit)))
    check(edit is not None and labelled_by(edit) == ["входной файл"],
          "the file name box is labelled by \"входной файл\"")
    check(edit is not None and value_text(edit) == "prima.txt",
          "the file name box tells the file name as its text")
    memo = [n for n in descendants(kruskal)
            if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and showing(n)
            and (name_of(n) or "").startswith("матрица а - взвешенная матрица смежности.")]
    check(len(memo) == 1, "the legend memo tells its text")

    press(find(kruskal, pyatspi.ROLE_PUSH_BUTTON, "ввести матрицу"))
    grid = find(kruskal, pyatspi.ROLE_TABLE)
    check(grid is not None and name_of(grid) == "матрица смежности",
          "the matrix grid is a table named \"матрица смежности\"")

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

        def header(kind, index):
            try:
                table = grid.queryTable()
                node = (table.getColumnHeader if kind == "column" else table.getRowHeader)(index)
                return name_of(node) if node is not None else None
            except Exception:
                return None

        check([header("column", c) for c in (1, 2, 3)] == ["1", "2", "3"],
              "the column showing vertex k is announced \"k\" (got %s)"
              % [header("column", c) for c in (1, 2, 3)])
        check([header("row", r) for r in (1, 2, 3)] == ["1", "2", "3"],
              "the row showing vertex k is announced \"k\" (got %s)"
              % [header("row", r) for r in (1, 2, 3)])

    press(find(kruskal, pyatspi.ROLE_PUSH_BUTTON, "пошаговое выполнение"))
    after_step = sorted(["входной файл", "a=6", "b=5", "l=3"])
    check(wait_for(lambda: names(kruskal, pyatspi.ROLE_LABEL) == after_step),
          "after one step the labels read the shortest edge: a=6, b=5, l=3 (got %s)"
          % names(kruskal, pyatspi.ROLE_LABEL))

    # The theory page of the spanning tree window, in the shared page window.
    press(find(kruskal, pyatspi.ROLE_PUSH_BUTTON, "теория"))
    theory = wait_for(lambda: top_window(app, "теория"))
    if check(theory is not None, "\"теория\" opens the page window"):
        check_page_text(theory, "Алгоритм КраскалаТ", "the theory page in the page window")
        press(find(theory, pyatspi.ROLE_PUSH_BUTTON, "назад"))
        check(wait_for(lambda: top_window(app, "теория") is None, 20) is True,
              "\"назад\" closes the page window")
        check(wait_for(lambda: not focused_while_hidden(app), 10) is True,
              "the closed page window claims no focus (got %s)" % focused_while_hidden(app))
        # Shown again, the page reads as before.
        press(find(kruskal, pyatspi.ROLE_PUSH_BUTTON, "теория"))
        theory = wait_for(lambda: top_window(app, "теория"))
        if check(theory is not None, "\"теория\" opens the page window again"):
            check_page_text(theory, "Алгоритм КраскалаТ", "the theory page opened again")
            press(find(theory, pyatspi.ROLE_PUSH_BUTTON, "назад"))
    check_page_text(topics, "графы", "the graph topic menu")

    # The vertex chooser of a search window is named by its label and tells its field's text.
    press(find(topics, pyatspi.ROLE_PUSH_BUTTON, "Поиск в ширину"))
    search = wait_for(lambda: top_window(app, "Поиск в ширину"))
    if check(search is not None, "the breadth-first window opens with its caption"):
        chooser = wait_for(lambda: find(search, pyatspi.ROLE_COMBO_BOX))
        check(chooser is not None and name_of(chooser) == "выберите вершину",
              "the vertex chooser is a combo box named by its label (got %r)"
              % (chooser and name_of(chooser)))
        check(chooser is not None and labelled_by(chooser) == ["выберите вершину"],
              "the vertex chooser is labelled by \"выберите вершину\"")
        field = chooser and (find(chooser, pyatspi.ROLE_TEXT, depth=2) or
                             find(chooser, pyatspi.ROLE_ENTRY, depth=2))
        check(field is not None and value_text(field) == "0",
              "the chooser's field tells its text")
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
        page = wait_for(lambda: top_window(app, "Стек"))
        if page is not None:
            check_page_text(page, "Стек", "the stack page")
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
                pictures = [n for n in descendants(linear)
                            if n.getRole() == pyatspi.ROLE_IMAGE and showing(n)]
                check(len(pictures) == 11 and all(name_of(n) for n in pictures),
                      "the eleven pictures of the linear structures window have names")
                removed = [n for n in descendants(linear) if n.getRole() == pyatspi.ROLE_LABEL
                           and n.description == "значение, извлечённое из стека"]
                check(len(removed) == 1, "the stack's removed-value label says what it shows")

    # Windows that were shown and hidden again claim no keyboard focus.
    claims = wait_for(lambda: not focused_while_hidden(app), 10)
    check(claims is True, "no hidden window claims the focus (got %s)" % focused_while_hidden(app))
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
