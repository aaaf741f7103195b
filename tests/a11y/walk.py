"""Reads and drives the program through AT-SPI alone, as a screen reader would: on the
registration screen, the main menu, the sector game, the statistics exercise and a
questionnaire, every control a pupil can act on must tell its role and an Italian name, and
each screen must announce itself as it opens: a focus event from its first control, inside a
panel named as the screen. A pupil registers, visits the exercises, opens a questionnaire,
answers a statement and leaves, with no key or pointer event sent."""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP = "zantoria"

# Words that would betray a name left in Qt's English or an identifier shown instead of a name.
ENGLISH = {"ok button", "button", "cancel", "close", "open", "label", "push", "page", "line up",
           "line down", "scroll", "position", "check", "item", "list", "edit", "text"}
IDENTIFIER = re.compile(r"^[A-Za-z]+[0-9]+(_[0-9]+)?$|_")
# Roles a pupil acts on.
ACTIONABLE = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
              pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
              pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TOGGLE_BUTTON,
              pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_MENU_ITEM}


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


# Focus events as a screen reader hears them: the control's role and name, and the name of
# the screen (the nearest named panel) it is on.
heard = []


def screen_of(acc):
    parent = acc.parent
    while parent is not None:
        if parent.getRole() == pyatspi.ROLE_PANEL and parent.name.strip():
            return " ".join(parent.name.split())
        parent = parent.parent
    return None


def on_focus(event):
    if event.detail1 != 1:
        return
    try:
        acc = event.source
        heard.append((acc.getRole(), " ".join(acc.name.split()), screen_of(acc)))
    except Exception:  # gone before it could be read
        pass


def pump(seconds):
    """Lets the events come in for a while."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)


def wait(what, find, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = find()
        except Exception:  # the tree changes under us while a screen is made
            found = None
        if found:
            return found
        pump(0.2)
    fail("waited in vain for " + what)


def announced(screen, caption, role, name=None):
    """The screen's first control took the focus and told which screen it is on."""
    def find_event():
        for r, n, s in heard:
            if r == role and (name is None or n == name) and s == caption:
                return (r, n, s)
        return None
    found = wait("%s to announce itself (heard: %s)" % (screen, heard[-3:]), find_event, 10)
    print("%s: announced as \"%s\", the focus on \"%s\"" % (screen, found[2], found[1]))
    heard.clear()


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APP:
            return app
    return None


def states(acc):
    return acc.getState()


def showing(acc):
    s = states(acc)
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def walk(acc, depth=0):
    """Every showing accessible under acc; cells of tables are left to their table."""
    yield acc
    if acc.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_COMBO_BOX):
        return
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None and showing(child):
            yield from walk(child, depth + 1)


def actions(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def actionable(acc):
    if acc.getRole() in ACTIONABLE:
        return states(acc).contains(pyatspi.STATE_ENABLED) or acc.getRole() == pyatspi.ROLE_TEXT
    return bool(actions(acc)) and acc.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_FILLER,
                                                        pyatspi.ROLE_PANEL)


def italian(name):
    text = " ".join(name.split())
    # A key of the calculator is named by its digit.
    if not text or not (any(c.isalpha() for c in text) or text.isdigit()):
        return False
    return not IDENTIFIER.search(text) and text.lower() not in ENGLISH


def check_screen(window, screen):
    checked = 0
    for acc in walk(window):
        if acc is window or not actionable(acc):
            continue
        role = acc.getRoleName()
        name = acc.name
        if acc.getRole() in (pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID):
            fail("%s: a control with no role, named \"%s\"" % (screen, name))
        if not italian(name):
            fail("%s: a %s has no Italian name: \"%s\"" % (screen, role, name))
        checked += 1
    if checked < 3:
        fail("%s: only %d controls seen" % (screen, checked))
    print("%s: %d controls, each with a role and an Italian name" % (screen, checked))


def find(window, role, name):
    for acc in walk(window):
        if acc.getRole() == role and " ".join(acc.name.split()) == name:
            return acc
    return None


def press(acc, screen):
    names = actions(acc)
    for wanted in ("Press", "press", "Toggle", "toggle", "click", "Click"):
        if wanted in names:
            acc.queryAction().doAction(names.index(wanted))
            return
    fail("%s: \"%s\" cannot be pressed; its actions: %s" % (screen, acc.name, names))


def displayed(title):
    def find_window():
        app = application()
        if app is None:
            return None
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and title in w.name and showing(w):
                return w
        return None
    return find_window


def main():
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    wait("the program on the accessibility bus", application)

    window = wait("the registration screen", displayed("Registra il tuo nome"))
    # No window manager gives the window the keyboard, as the desktop would; until then nothing
    # has the focus. It may have come already: then the box holds it.
    subprocess.run(["timeout", "10", "xdotool", "search", "--onlyvisible", "--name", ".",
                    "windowfocus", "--sync", "%1"], check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    cognome = wait("the Cognome box", lambda: find(window, pyatspi.ROLE_TEXT, "Cognome"))
    pump(1)
    if not states(cognome).contains(pyatspi.STATE_FOCUSED):
        fail("registration: the Cognome box does not have the focus")
    if screen_of(cognome) != "Registra il tuo nome nell'archivio dei risultati.":
        fail("registration: the Cognome box is on \"%s\"" % screen_of(cognome))
    print("registration: the focus on \"Cognome\", on \"%s\"" % screen_of(cognome))
    heard.clear()
    check_screen(window, "registration")
    nome = wait("the Nome box", lambda: find(window, pyatspi.ROLE_TEXT, "Nome"))
    cognome.queryEditableText().setTextContents("VERDI")
    nome.queryEditableText().setTextContents("ANNA")
    if cognome.queryText().getText(0, -1) != "VERDI":
        fail("the Cognome box did not take the text")
    press(find(window, pyatspi.ROLE_PUSH_BUTTON, "OK, ho scritto il nome..."), "registration")

    window = wait("the main menu", displayed("Menù principale"))
    announced("menu", "Menù principale", pyatspi.ROLE_PUSH_BUTTON)
    check_screen(window, "menu")
    visit(window, "Esercizio: classifica le attività economiche", "Classificazione",
          "Menù principale")
    visit(window, "Esercizio: leggere ed interpretare dati", "interpretazione di dati",
          "MENÙ principale")
    for lesson in ("Agricoltura", "Produttività", "Esco"):
        if find(window, pyatspi.ROLE_PUSH_BUTTON, lesson) is None:
            fail("menu: the label \"%s\" is not a button" % lesson)
    press(find(window, pyatspi.ROLE_PUSH_BUTTON, "Questionari"), "menu")

    window = wait("the questionnaire", displayed("questionari"))
    announced("questionnaire", "questionari", pyatspi.ROLE_COMBO_BOX, "Scegli il questionario")
    chooser = find(window, pyatspi.ROLE_COMBO_BOX, "Scegli il questionario")
    if chooser is None:
        fail("questionnaire: no chooser named \"Scegli il questionario\"")
    choose_first(chooser)
    vero = wait("the first statement's V box",
                lambda: find(window, pyatspi.ROLE_CHECK_BOX, "Vero, affermazione 1"))
    statement = find(window, pyatspi.ROLE_TEXT, "Affermazione 1")
    if statement is None:
        fail("questionnaire: no statement named \"Affermazione 1\"")
    wait("the statement", lambda: statement.queryText().getText(0, -1))
    text = statement.queryText().getText(0, -1)
    if " ".join(vero.description.split()) != " ".join(text.split()):
        fail("the V box does not tell its statement: \"%s\"" % vero.description)
    check_screen(window, "questionnaire")
    # Chosen, the chooser keeps its name; the questionnaire is its value.
    try:
        chooser.clearCache()
    except Exception:
        pass
    if " ".join(chooser.name.split()) != "Scegli il questionario":
        fail("questionnaire: once chosen, the chooser is named \"%s\"" % chooser.name)
    press(vero, "questionnaire")
    wait("the V box ticked", lambda: states(vero).contains(pyatspi.STATE_CHECKED), 5)
    falso = find(window, pyatspi.ROLE_CHECK_BOX, "Falso, affermazione 1")
    if states(falso).contains(pyatspi.STATE_CHECKED):
        fail("the F box of the answered statement is ticked too")
    print("statement 1 answered V: \"%s\"" % text)
    press(find(window, pyatspi.ROLE_PUSH_BUTTON, "Esco dal programma"), "questionnaire")
    print("PASS")


def visit(menu, button, title, back):
    """From the menu to an exercise and back: it announces itself and names its controls."""
    press(find(menu, pyatspi.ROLE_PUSH_BUTTON, button), "menu")
    window = wait(title, displayed(title))
    caption = " ".join(window.name.split())
    def first_focus():
        return heard[0] if heard and heard[0][2] is not None else None
    role, name, screen = wait(title + " to announce itself", first_focus, 10)
    if screen != caption:
        fail("%s: the focus went to \"%s\" on \"%s\"" % (title, name, screen))
    print("%s: announced, the focus on \"%s\"" % (title, name))
    heard.clear()
    check_screen(window, title)
    press(find(window, pyatspi.ROLE_PUSH_BUTTON, back), title)
    wait("the main menu again", displayed("Menù principale"))
    announced("menu", "Menù principale", pyatspi.ROLE_PUSH_BUTTON)


def choose_first(chooser):
    """Opens the chooser's list and picks its first questionnaire, as Orca's user would."""
    items = None
    for i in range(chooser.childCount):
        child = chooser.getChildAtIndex(i)
        if child is not None and child.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_MENU):
            items = child
    if items is None or items.childCount == 0:
        fail("questionnaire: the chooser shows no list of questionnaires")
    first = items.getChildAtIndex(0)
    print("choosing \"%s\" among %d" % (first.name, items.childCount))
    names = actions(first)
    if names:
        press(first, "questionnaire")
        return
    items.querySelection().selectChild(0)


if __name__ == "__main__":
    main()
