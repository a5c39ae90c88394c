// SPDX-License-Identifier: MIT
// The message dialogs: each a new element, its keys held in its first moments, its
// answers posted to its target.
'use strict';
/* global EventKind, achtdamen, flushAll, focusables, keyName, modal, post */

// Keys that reach a dialog before a screen reader could have said it are held, as the
// desktop's dialog keeps them from acting that early, and act in order once that time
// has passed. Those after the key that answers the dialog go on to a dialog that opens
// within a second, and act there in the same way.
const heardAfter = 300;
const typedAhead = { keys: [], at: -Infinity };

function holdEarlyKeys(dialog) {
    const opened = performance.now();
    const held = opened - typedAhead.at < 1000 ? typedAhead.keys.splice(0) : [];
    typedAhead.keys = [];
    // One key at a time, each in a task of its own, so that a screen reader hears where
    // each one moves the focus; keys that come meanwhile wait behind them.
    const replay = () => {
        const early = held.shift();
        const target = document.activeElement;
        if (!dialog.isConnected || !dialog.contains(target)) {
            held.length = 0;
            return;
        }
        const event = new KeyboardEvent('keydown', {
            key: early.key, shiftKey: early.shiftKey, bubbles: true, cancelable: true,
        });
        const answers = early.key === 'Escape' || (target.tagName === 'BUTTON' && (early.key === 'Enter' || early.key === ' '));
        if (target.dispatchEvent(event) && answers && early.key !== 'Escape') {
            target.click();
        }
        if (answers) {
            typedAhead.keys = held.splice(0);
            typedAhead.at = performance.now();
        } else if (held.length > 0) {
            setTimeout(replay, 50);
        }
    };
    const later = () => setTimeout(replay, opened + heardAfter - performance.now());
    if (held.length > 0) {
        later();
    }
    const hold = (event) => {
        if (!event.isTrusted || (performance.now() - opened >= heardAfter && held.length === 0)) {
            return;
        }
        event.preventDefault();
        event.stopImmediatePropagation();
        if (event.type === 'keydown') {
            if (held.length === 0) {
                later();
            }
            held.push({ key: keyName(event), shiftKey: event.shiftKey });
        }
    };
    for (const type of ['keydown', 'keypress', 'keyup']) {
        dialog.addEventListener(type, hold, { capture: true });
    }
}

// A message dialog: a new element for each message, so that a screen reader hears each
// as a new dialog when the focus moves into it; its answers go to the target given.
function createMessageBox(target) {
    const answer = (kind) => () => post(target, kind);
    const dialog = document.createElement('dialog');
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
    dialog.append(bar, body, buttons);
    holdEarlyKeys(dialog);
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
        setTimeout(() => holder.remove(), heardAfter);
        const back = dialog.returnFocus;
        dialog.returnFocus = null;
        if (back && back.isConnected && typeof back.focus === 'function') {
            back.focus();
        }
    },
});
