# SPDX-License-Identifier: MIT
# Orca's user customizations for the tests (orca.sh fills in the files): each utterance
# Orca hands to speech, those of a reading of a whole page (Say All) too, goes to @SPEECH@
# as one line, the time in seconds since the epoch, a space and the text; each object Orca
# takes as the focus goes to @FOCUS@, its role and name (empty when Orca clears it), as
# Orca's "where am I" reads it; with an events file given, each event Orca queues goes
# there, with its time, the queue's size after it and its type (asking for more would ask
# the program, and wait for it).
import time

import orca.event_manager
import orca.orca
import orca.orca_state
import orca.speech

_speech = open("@SPEECH@", "a", buffering=1, encoding="utf-8")


def _record(text):
    _speech.write("%.3f %s\n" % (time.time(), text.replace("\n", " ")))


_speak = orca.speech._speak
_speakKeyEvent = orca.speech.speakKeyEvent
_speakCharacter = orca.speech.speakCharacter


def _speakHook(text, acss, interrupt):
    _record(text)
    _speak(text, acss, interrupt)


def _speakKeyEventHook(event, acss=None):
    _record(("%s %s" % (event.getKeyName(), event.getLockingStateString())).strip())
    _speakKeyEvent(event, acss)


def _speakCharacterHook(character, acss=None):
    _record(character)
    _speakCharacter(character, acss)


_sayAll = orca.speech.sayAll


def _sayAllHook(utterances, progress):
    def recorded():
        for context, acss in utterances:
            _record(context.utterance)
            yield context, acss

    _sayAll(recorded(), progress)


orca.speech.sayAll = _sayAllHook


_focus = open("@FOCUS@", "a", buffering=1, encoding="utf-8")
_setLocusOfFocus = orca.orca.setLocusOfFocus


def _setLocusOfFocusHook(event, obj, *args, **kwargs):
    _setLocusOfFocus(event, obj, *args, **kwargs)
    focus = orca.orca_state.locusOfFocus
    try:
        said = "%s|%s" % (focus.getRoleName(), focus.name) if focus else ""
    except Exception:
        said = ""
    _focus.write("%.3f %s\n" % (time.time(), said))


orca.orca.setLocusOfFocus = _setLocusOfFocusHook
orca.speech._speak = _speakHook
orca.speech.speakKeyEvent = _speakKeyEventHook
orca.speech.speakCharacter = _speakCharacterHook

if "@EVENTS@":
    _events = open("@EVENTS@", "a", buffering=1, encoding="utf-8")
    _addToQueue = orca.event_manager.EventManager._addToQueue

    def _addToQueueHook(self, event, asyncMode):
        _addToQueue(self, event, asyncMode)
        _events.write("%.3f %d %s\n" % (time.time(), self._eventQueue.qsize(), event.type))

    orca.event_manager.EventManager._addToQueue = _addToQueueHook
