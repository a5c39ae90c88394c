// SPDX-License-Identifier: MIT
// The list's lines, appended once per frame, its newest line said while it has the focus,
// and the live region through which the page speaks.
'use strict';
/* global achtdamen, handleCopy, handleInput, linesOf */
/* exported flushAll */

// The memo's lines wait here for the next frame, or for the user's next input there;
// each line is an element of its own, so that appending lays out only the new lines.
const pendingLines = new Map();
let frameRequested = false;

// While the memo has the focus, its newest line is said through the live region, at
// most twice a second, so that a screen reader keeps up with a displayed search.
const newest = { text: '', saidAt: -Infinity, timer: null };

function sayNewest(memo, line) {
    newest.text = line;
    if (document.activeElement !== memo || newest.timer !== null) {
        return;
    }
    newest.timer = setTimeout(() => {
        newest.timer = null;
        newest.saidAt = performance.now();
        if (document.activeElement === memo) {
            say(newest.text);
        }
    }, Math.max(0, newest.saidAt + 500 - performance.now()));
}

function say(text) {
    const live = document.getElementById('announcement');
    live.textContent = '';
    // A new node, so that a screen reader announces the same words again.
    const line = document.createElement('span');
    line.textContent = text;
    live.append(line);
}

function flushMemo(memo) {
    const lines = pendingLines.get(memo);
    if (lines === undefined || lines.length === 0) {
        return;
    }
    pendingLines.set(memo, []);
    sayNewest(memo, lines[lines.length - 1]);
    const fragment = document.createDocumentFragment();
    for (const line of lines) {
        const element = document.createElement('div');
        element.textContent = line;
        fragment.append(element);
    }
    memo.append(fragment);
    memo.scrollTop = memo.scrollHeight;
}

function flushAll() {
    frameRequested = false;
    for (const memo of pendingLines.keys()) {
        flushMemo(memo);
    }
}

Object.assign(achtdamen, {
    prepareMemo(memo) {
        memo.setAttribute('role', 'textbox');
        memo.setAttribute('aria-multiline', 'true');
        memo.contentEditable = 'plaintext-only';
        memo.tabIndex = 0;
        pendingLines.set(memo, []);
        for (const type of ['beforeinput', 'keydown', 'pointerdown', 'focus', 'copy', 'cut']) {
            memo.addEventListener(type, () => flushMemo(memo), true);
        }
        memo.addEventListener('beforeinput', (event) => handleInput(memo, event));
        memo.addEventListener('copy', (event) => handleCopy(memo, event, false));
        memo.addEventListener('cut', (event) => handleCopy(memo, event, true));
    },
    memoAppend({ element: memo }, line) {
        pendingLines.get(memo).push(line);
        if (!frameRequested) {
            frameRequested = true;
            requestAnimationFrame(flushAll);
        }
    },
    memoClear({ element: memo }) {
        pendingLines.set(memo, []);
        memo.textContent = '';
    },
    memoLineCount({ element: memo }) {
        flushMemo(memo);
        return Array.from(linesOf(memo)).length;
    },
    announce(text) {
        say(text);
    },
    // Lines still waiting for a frame go in before a dialog opens or a pause begins, so
    // that what the user, a screen reader and a test read there is every line appended.
    flushLines() {
        flushAll();
    },
});
