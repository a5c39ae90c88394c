// SPDX-License-Identifier: MIT
// The message dialogs: each a new element, its keys dropped in its first moment, its
// answers posted to its target.
'use strict';
/* global EventKind, achtdamen, flushAll, focusables, keyName, modal, post */

// Keys typed before a dialog could have been heard do nothing, as the desktop's dialog
// drops them: typed ahead for the window, Tab and then Enter would otherwise answer a
// dialog that was not heard. So do keys that reach a dialog already answered. As that
// moment ends, from when keys act, the dialog says that a key came too early; one that an
// answered dialog dropped is said by the next dialog, if it opens within a second.
const heardAfter = 300;
const modifierKeys = ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock', 'NumLock', 'Insert'];
const droppedByAnswered = { at: -Infinity };

function dropEarlyKeys(dialog, notice) {
    const opened = performance.now();
    let told = false;
    const tell = () => {
        if (!told) {
            told = true;
            setTimeout(() => {
                notice.textContent = 'Taste zu früh, vor der Meldung: nicht ausgeführt.';
            }, opened + heardAfter - performance.now());
        }
    };
    if (opened - droppedByAnswered.at < 1000) {
        droppedByAnswered.at = -Infinity;
        tell();
    }
    const drop = (event) => {
        // Judged by when the key was typed, not by when the page got to it.
        if (!event.isTrusted || (event.timeStamp - opened >= heardAfter && !dialog.answered)) {
            return;
        }
        event.preventDefault();
        event.stopImmediatePropagation();
        if (event.type === 'keydown' && !modifierKeys.includes(keyName(event))) {
            if (dialog.answered) {
                droppedByAnswered.at = performance.now();
            } else {
                tell();
            }
        }
    };
    for (const type of ['keydown', 'keypress', 'keyup']) {
        dialog.addEventListener(type, drop, { capture: true });
    }
}

// A message dialog: a new element for each message, so that a screen reader hears each
// as a new dialog when the focus moves into it; its first answer goes to the target given.
function createMessageBox(target) {
    const dialog = document.createElement('dialog');
    const answer = (kind) => () => {
        if (!dialog.answered) {
            dialog.answered = true;
            post(target, kind);
        }
    };
    dialog.className = 'msgbox';
    dialog.setAttribute('role', 'alertdialog');
    dialog.setAttribute('aria-modal', 'true');
    const bar = document.createElement('div');
    bar.className = 'caption';
    // The caption names the dialog and is not read as its content; Escape closes it.
    bar.setAttribute('aria-hidden', 'true');
    const title = document.createElement('h2');
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'close';
    close.tabIndex = -1;
    close.setAttribute('aria-label', 'Schließen');
    close.textContent = '\u00d7';
    close.addEventListener('click', answer(EventKind.close));
    bar.append(title, close);
    const body = document.createElement('div');
    body.className = 'body';
    const icon = document.createElement('span');
    icon.setAttribute('aria-hidden', 'true');
    const text = document.createElement('p');
    text.dir = 'ltr';
    // Not shown, but read with the text and reachable by a screen reader's reading keys
    // while the dialog is open; the text is also the dialog's description.
    const description = document.createElement('span');
    description.className = 'spoken';
    body.append(icon, text);
    const buttons = document.createElement('div');
    buttons.className = 'buttons';
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    ok.addEventListener('click', answer(EventKind.ok));
    const cancel = document.createElement('button');
    cancel.type = 'button';
    cancel.textContent = 'Abbrechen';
    cancel.addEventListener('click', answer(EventKind.cancel));
    buttons.append(ok, cancel);
    // Said politely when a key came too early; not shown, after the buttons, so that the
    // reading keys reach the text from them first.
    const notice = document.createElement('div');
    notice.className = 'visually-hidden notice';
    notice.setAttribute('role', 'status');
    dialog.append(bar, body, buttons, notice);
    dropEarlyKeys(dialog, notice);
    // The focus stays in the open dialog: a screen reader that moves its caret over the
    // dialog's text takes it from the button, and keys would then reach nothing.
    dialog.addEventListener('focusout', (event) => {
        const from = event.target;
        if (event.relatedTarget === null) {
            setTimeout(() => {
                if (dialog.open && from.isConnected && !dialog.contains(document.activeElement)) {
                    from.focus();
                }
            });
        }
    });
    dialog.addEventListener('keydown', (event) => {
        if (keyName(event) === 'Escape') {
            event.preventDefault();
            answer(EventKind.escape)();
        } else if (keyName(event) === 'Tab') {
            // Tab stays among the dialog's buttons.
            const list = focusables(dialog);
            const at = list.indexOf(document.activeElement);
            event.preventDefault();
            const next = (at + (event.shiftKey ? list.length - 1 : 1)) % list.length;
            list[next < 0 ? 0 : next].focus();
        }
    });
    return { dialog, title, icon, text, description, ok, cancel };
}

Object.assign(achtdamen, {
    openDialog(target, caption, message, description, icon, withCancel) {
        flushAll();
        const box = createMessageBox(target);
        const dialog = box.dialog;
        const id = 'dialog-' + target;
        dialog.id = id;
        box.title.id = id + '-caption';
        box.title.textContent = caption;
        box.icon.className = 'icon ' + icon;
        box.text.id = id + '-text';
        box.text.textContent = message;
        if (description !== '') {
            box.description.textContent = description;
            box.text.append(' ', box.description);
        }
        box.cancel.hidden = !withCancel;
        dialog.setAttribute('aria-labelledby', box.title.id);
        dialog.setAttribute('aria-describedby', box.text.id);
        dialog.returnFocus = document.activeElement;
        modal.open(dialog);
        box.ok.focus();
        return dialog;
    },
    closeDialog(dialog) {
        modal.close(dialog);
        // Unseen and unnamed, the closed dialog stays a moment: a screen reader whose
        // focus was in it says the next one with its name and text only while it is there.
        const holder = dialog.parentNode;
        holder.className = 'closed';
        for (const name of ['role', 'aria-labelledby', 'aria-describedby', 'aria-modal']) {
            dialog.removeAttribute(name);
        }
        // Nor can Tab reach its buttons meanwhile.
        for (const button of dialog.querySelectorAll('button')) {
            button.tabIndex = -1;
        }
        setTimeout(() => holder.remove(), heardAfter);
        const back = dialog.returnFocus;
        dialog.returnFocus = null;
        if (back && back.isConnected && typeof back.focus === 'function') {
            back.focus();
        }
    },
});
