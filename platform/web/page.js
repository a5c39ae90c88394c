// SPDX-License-Identifier: MIT
// The page's side of the browser layer: the queue of what the user does, the yield to
// the page, the window's frame, the memo's appended lines, the message dialogs and the
// page shown when the program has ended. The program's thread calls these through the
// object `achtdamen`.
'use strict';

// Also without loader.js, which does it first and names a file that fails to load.
document.documentElement.classList.add('scripted');

if (typeof WebAssembly !== 'object') {
    document.getElementById('no-webassembly').hidden = false;
    throw new Error('WebAssembly is not available');
}

// The WebAssembly: the site's is a file beside the page; the single file holds it
// deflated, as base64, in an inert script element. A file that does not load is named on
// the page (loader.js).
(() => {
    const packed = document.getElementById('achtdamen-wasm');
    const file = 'achtdamen.wasm';
    const load = () => {
        if (packed === null) {
            return fetch(file).then((response) => {
                if (!response.ok) {
                    throw new Error(`${file}: ${response.status} ${response.statusText}`);
                }
                return response.arrayBuffer();
            });
        }
        const bytes = Uint8Array.from(atob(packed.textContent), (c) => c.charCodeAt(0));
        packed.remove();
        // Without DecompressionStream (Safari before 16.4), by the single file's own inflate.js.
        return typeof DecompressionStream === 'function'
            ? new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'))).arrayBuffer()
            : Promise.resolve(globalThis.achtdamenInflate(bytes));
    };
    Module.instantiateWasm = (imports, receive) => {
        load()
            .then((wasm) => WebAssembly.instantiate(wasm, imports))
            .then(
                (result) => receive(result.instance, result.module),
                () => typeof globalThis.achtdamenNotLoaded === 'function' && globalThis.achtdamenNotLoaded(file)
            );
        return {};
    };
})();

var achtdamen = (globalThis.achtdamen = (() => {
    // The key pressed; by its place on the keyboard where the engine does not name it
    // (WebKitGTK gives Shift+Tab as "Unidentified").
    const keyName = (event) => (event.key === 'Unidentified' ? event.code : event.key);
    const queue = [];
    let wake = null;
    let describedCount = 0;

    // The program wakes in a task of its own, after the event's dispatch and its
    // default action (a prevented click on a check box restores the box only then).
    const waking = new MessageChannel();
    waking.port1.onmessage = () => {
        if (wake !== null && queue.length > 0) {
            const resolve = wake;
            wake = null;
            resolve();
        }
    };

    function post(target, kind, value) {
        queue.push([target, kind, value === undefined ? 0 : value]);
        if (wake !== null) {
            waking.port2.postMessage(0);
        }
    }

    const channel = new MessageChannel();
    let yielded = null;
    channel.port1.onmessage = () => {
        const resolve = yielded;
        yielded = null;
        resolve();
    };

    function page() {
        return document.getElementById('page');
    }

    // A range's value as assistive technology says it: its value text with "%1" standing
    // for the number, renewed with the value.
    function sayValue(range) {
        const text = range.dataset.valueText;
        if (text) {
            range.setAttribute('aria-valuetext', text.replace('%1', range.value));
        }
    }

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

    // A long pasted or dropped text goes in as lines of their own, without the editor's
    // command, which takes seconds for it; a shorter one through the editor, which can undo
    // it. A long line is held in pieces that the browser
    // lays out only when they come into view: laying out a 1 MB line at the list's width
    // takes longer than a second; many lines are held in blocks of lines in the same way.
    const pieceLength = 4096;
    const blockLines = 256;
    const longPaste = 16384;

    const isBlock = (node) => node.nodeType === Node.ELEMENT_NODE && node.classList.contains('lines');

    function lineOf(memo, node) {
        while (node !== null && node.parentNode !== memo && !(node.parentNode && isBlock(node.parentNode))) {
            node = node.parentNode;
        }
        return node === null || isBlock(node) ? null : node;
    }

    function* linesOf(memo) {
        for (const child of memo.childNodes) {
            if (isBlock(child)) {
                yield* child.childNodes;
            } else {
                yield child;
            }
        }
    }

    // Text as the content of an element in markup; the parser drops NUL, so no text with
    // one goes this way.
    function escapeMarkup(text) {
        return text.replace(/[&<>]/g, (c) => (c === '&' ? '&amp;' : c === '<' ? '&lt;' : '&gt;'));
    }

    function newLine(memo, text) {
        const line = document.createElement('div');
        fillLine(memo, line, text);
        return line;
    }

    // A short text as it is; a long one in pieces, each ending after a space if one is near.
    function fillLine(memo, line, text) {
        if (text.length <= pieceLength) {
            if (text !== '') {
                line.append(text);
            }
            return;
        }
        const style = getComputedStyle(memo);
        // A canvas element where OffscreenCanvas is missing (Safari before 16.4).
        const canvas = () => (typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(1, 1) : document.createElement('canvas'));
        const measure = fillLine.context || (fillLine.context = canvas().getContext('2d'));
        measure.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
        const sample = text.slice(0, 256);
        const perCharacter = measure.measureText(sample).width / sample.length;
        const width = Math.max(memo.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight), 1);
        const lineHeight = parseFloat(style.lineHeight) || 1.15 * parseFloat(style.fontSize);
        for (let at = 0; at < text.length;) {
            let end = Math.min(at + pieceLength, text.length);
            if (end < text.length) {
                const space = text.lastIndexOf(' ', end - 1);
                end = space >= end - 64 ? space + 1 : end;
            }
            const piece = document.createElement('span');
            piece.className = 'piece';
            piece.textContent = text.slice(at, end);
            const rows = Math.ceil(((end - at) * perCharacter) / width);
            piece.style.setProperty('--rows-height', `${Math.max(rows, 1) * lineHeight}px`);
            line.append(piece);
            at = end;
        }
    }

    // The text of a range of the memo: its lines' parts, joined by line breaks.
    function memoText(memo, range) {
        const parts = [];
        for (const line of linesOf(memo)) {
            if (range.intersectsNode(line)) {
                const part = document.createRange();
                part.selectNodeContents(line);
                if (part.compareBoundaryPoints(Range.START_TO_START, range) < 0) {
                    part.setStart(range.startContainer, range.startOffset);
                }
                if (part.compareBoundaryPoints(Range.END_TO_END, range) > 0) {
                    part.setEnd(range.endContainer, range.endOffset);
                }
                parts.push(part.toString());
            }
        }
        return parts.join('\n');
    }

    function selectedRange(memo) {
        const selection = getSelection();
        if (selection.rangeCount > 0 && memo.contains(selection.getRangeAt(0).commonAncestorContainer)) {
            return selection.getRangeAt(0);
        }
        const end = document.createRange();
        end.selectNodeContents(memo);
        end.collapse(false);
        return end;
    }

    // Removes what a range holds; the lines it began and ended in become one.
    function deleteRange(memo, range) {
        const first = lineOf(memo, range.startContainer);
        const last = lineOf(memo, range.endContainer);
        range.deleteContents();
        if (first !== null && last !== null && first !== last && last.isConnected) {
            if (first.nodeType === Node.TEXT_NODE || last.nodeType === Node.TEXT_NODE) {
                first.after(last.textContent);
                last.remove();
            } else {
                first.append(...last.childNodes);
                last.remove();
            }
        }
        for (const block of Array.from(memo.children).filter((child) => isBlock(child) && !child.hasChildNodes())) {
            block.remove();
        }
    }

    function insertText(memo, text) {
        flushMemo(memo);
        const range = selectedRange(memo);
        deleteRange(memo, range);
        const lines = text.split(/\r\n|\r|\n/);
        let line = lineOf(memo, range.startContainer);
        if (line === null) {
            // The caret between lines, or in the empty memo: a new line there.
            line = document.createElement('div');
            range.insertNode(line);
            range.setStart(line, 0);
        } else if (line.nodeType === Node.TEXT_NODE) {
            // Typed text straight in the memo becomes a line element.
            const wrapper = document.createElement('div');
            const offset = range.startContainer === line ? range.startOffset : line.length;
            line.replaceWith(wrapper);
            wrapper.append(line);
            range.setStart(line, offset);
            line = wrapper;
        }
        const tail = document.createRange();
        tail.setStart(range.startContainer, range.startOffset);
        tail.setEnd(line, line.childNodes.length);
        const rest = tail.extractContents();
        fillLine(memo, line, lines[0]);
        let last = line;
        const style = getComputedStyle(memo);
        const lineHeight = parseFloat(style.lineHeight) || 1.15 * parseFloat(style.fontSize);
        const middle = lines.length > blockLines + 1 ? lines.slice(1, -1) : [];
        if (middle.length > 0 && last.parentNode === memo) {
            for (let at = 0; at < middle.length; at += blockLines) {
                const block = document.createElement('div');
                block.className = 'lines';
                const part = middle.slice(at, at + blockLines);
                block.style.setProperty('--lines-height', `${part.length * lineHeight}px`);
                if (part.every((text) => text.length <= pieceLength && !text.includes('\0'))) {
                    // As markup: the browser's parser builds the lines' elements in half the
                    // time that making them one by one takes.
                    block.innerHTML = part.map((text) => `<div>${escapeMarkup(text)}</div>`).join('');
                } else {
                    block.append(...part.map((text) => newLine(memo, text)));
                }
                last.after(block);
                last = block;
            }
        }
        for (const part of middle.length > 0 && last !== line ? lines.slice(-1) : lines.slice(1)) {
            const next = newLine(memo, part);
            last.after(next);
            last = next;
        }
        const caret = document.createRange();
        caret.selectNodeContents(last);
        caret.collapse(false);
        last.append(rest);
        const selection = getSelection();
        selection.removeAllRanges();
        selection.addRange(caret);
        (last.lastElementChild || last).scrollIntoView({ block: 'nearest', inline: 'nearest' });
    }

    function handleInput(memo, event) {
        if (!['insertFromPaste', 'insertFromDrop', 'insertReplacementText'].includes(event.inputType)) {
            return;
        }
        const text = event.dataTransfer ? event.dataTransfer.getData('text/plain') : event.data || '';
        if (text.length < longPaste) {
            return;
        }
        event.preventDefault();
        insertText(memo, text);
    }

    function handleCopy(memo, event, cut) {
        const selection = getSelection();
        if (selection.rangeCount === 0 || selection.isCollapsed) {
            return;
        }
        const range = selection.getRangeAt(0);
        event.preventDefault();
        event.clipboardData.setData('text/plain', memoText(memo, range));
        if (cut) {
            deleteRange(memo, range);
        }
    }

    // A message dialog is modal by the page's own means, not the browser's: making the page
    // behind inert works out the style of all of it again, the list's lines included, at
    // each open and close. While a dialog is open a backdrop takes the clicks, a guard keeps
    // keys, clicks and the focus out of the page behind, and that page is hidden from
    // assistive technology. A drag or the wheel on the backdrop still scrolls the page.
    const modal = (() => {
        let shown = null;
        const backdrop = document.createElement('div');
        backdrop.className = 'backdrop';
        backdrop.hidden = true;
        backdrop.setAttribute('aria-hidden', 'true');
        const inside = (node) => node instanceof Node && shown !== null && shown.contains(node);
        const keepOut = (event) => {
            if (shown !== null && !inside(event.target)) {
                event.preventDefault();
                event.stopImmediatePropagation();
                if (event.type === 'focusin') {
                    focusables(shown)[0].focus();
                }
            }
        };
        for (const type of ['keydown', 'keypress', 'keyup', 'beforeinput', 'input', 'paste', 'cut', 'copy', 'drop',
            'pointerdown', 'pointerup', 'mousedown', 'mouseup', 'click', 'dblclick', 'auxclick', 'contextmenu', 'focusin']) {
            window.addEventListener(type, keepOut, { capture: true, passive: false });
        }
        return {
            open(dialog) {
                shown = dialog;
                page().setAttribute('aria-hidden', 'true');
                if (!backdrop.isConnected) {
                    document.body.append(backdrop);
                }
                backdrop.hidden = false;
                if (dialog.parentNode !== document.body) {
                    document.body.append(dialog);
                }
                // The attribute, not show(): its focusing steps take longer than the rest of
                // the opening, and the focus is set here anyway.
                dialog.open = true;
            },
            close(dialog) {
                dialog.open = false;
                if (shown === dialog) {
                    shown = null;
                    backdrop.hidden = true;
                    page().removeAttribute('aria-hidden');
                }
            },
        };
    })();

    function focusables(dialog) {
        return Array.from(dialog.querySelectorAll('button:not([tabindex="-1"]):not([hidden])'));
    }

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
        const title = document.createElement('h2');
        const close = document.createElement('button');
        close.type = 'button';
        close.className = 'close';
        close.tabIndex = -1;
        close.setAttribute('aria-label', 'Schließen');
        close.textContent = '\u00d7';
        close.addEventListener('click', answer('close'));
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
        ok.addEventListener('click', answer('ok'));
        const cancel = document.createElement('button');
        cancel.type = 'button';
        cancel.textContent = 'Abbrechen';
        cancel.addEventListener('click', answer('cancel'));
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
                answer('escape')();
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

    return {
        takeAll() {
            return queue.splice(0, queue.length);
        },
        nextInput() {
            return new Promise((resolve) => {
                if (queue.length > 0) {
                    resolve();
                } else {
                    wake = resolve;
                }
            });
        },
        yieldTask() {
            return new Promise((resolve) => {
                yielded = resolve;
                channel.port2.postMessage(0);
            });
        },
        listen(element, type, target, kind) {
            element.addEventListener(type, () => post(target, kind));
        },
        // The box and the radio show the user's click at once, as the desktop's do; the
        // program sees it when it handles the click.
        listenToggle(input, target) {
            input.addEventListener('click', () => post(target, 'toggle'));
        },
        listenSelect(radio, target, index) {
            radio.addEventListener('click', () => post(target, 'select', index));
        },
        listenRange(range, target) {
            range.addEventListener('input', () => {
                sayValue(range);
                post(target, 'value', range.valueAsNumber);
            });
            // The keys move it by its line and page steps, as the desktop's slider does.
            const steps = {
                PageUp: ['pageStep', 1], PageDown: ['pageStep', -1],
                ArrowRight: ['singleStep', 1], ArrowUp: ['singleStep', 1],
                ArrowLeft: ['singleStep', -1], ArrowDown: ['singleStep', -1],
            };
            range.addEventListener('keydown', (event) => {
                const [kind, sign] = steps[keyName(event)] || [];
                const step = kind ? Number(range.dataset[kind] || 0) : 0;
                if (step > 0) {
                    event.preventDefault();
                    range.valueAsNumber = range.valueAsNumber + sign * step;
                    range.dispatchEvent(new Event('input', {bubbles: true}));
                }
            });
        },
        rangeValueText(range, text) {
            range.dataset.valueText = text;
            sayValue(range);
        },
        rangeValue(range, value) {
            range.value = String(value);
            sayValue(range);
        },
        // One mark at each interval from the minimum, and one at the maximum.
        rangeTicks(ticks, minimum, maximum, interval) {
            const count = interval > 0 && maximum > minimum ? (maximum - minimum) / interval : 0;
            ticks.hidden = count === 0;
            ticks.style.setProperty('--ticks', String(count));
        },
        createWindow(target) {
            const element = document.createElement('section');
            element.className = 'window';
            element.hidden = true;
            const bar = document.createElement('div');
            bar.className = 'caption';
            const caption = document.createElement('h1');
            caption.id = 'window-caption';
            bar.append(caption);
            const client = document.createElement('div');
            client.className = 'client';
            const close = document.createElement('button');
            close.type = 'button';
            close.className = 'close';
            close.setAttribute('aria-label', 'Schließen');
            close.textContent = '\u00d7';
            close.addEventListener('click', () => post(target, 'close'));
            element.setAttribute('aria-labelledby', caption.id);
            // The close button comes last, so that Tab goes through the controls first.
            element.append(bar, client, close);
            page().append(element);
            return {element, client, caption};
        },
        sizeWindow(window, width, height) {
            window.element.style.setProperty('--outer-width', width + 'px');
            window.element.style.setProperty('--outer-height', height + 'px');
        },
        showWindow(window) {
            window.element.hidden = false;
        },
        // A label names its control; one that is no form field by a reference.
        labelFor(label, control) {
            if (['INPUT', 'TEXTAREA', 'SELECT', 'BUTTON'].includes(control.tagName)) {
                label.htmlFor = control.id;
            } else {
                label.id = label.id || control.id + '-label';
                control.setAttribute('aria-labelledby', label.id);
                label.addEventListener('click', () => control.focus());
            }
        },
        describe(element, text) {
            const description = document.createElement('span');
            description.id = 'description-' + ++describedCount;
            description.hidden = true;
            description.textContent = text;
            element.after(description);
            element.setAttribute('aria-describedby', description.id);
        },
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
        memoAppend(memo, line) {
            pendingLines.get(memo).push(line);
            if (!frameRequested) {
                frameRequested = true;
                requestAnimationFrame(flushAll);
            }
        },
        memoClear(memo) {
            pendingLines.set(memo, []);
            memo.textContent = '';
        },
        memoLineCount(memo) {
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
            dialog.remove();
            const back = dialog.returnFocus;
            dialog.returnFocus = null;
            if (back && back.isConnected && typeof back.focus === 'function') {
                back.focus();
            }
        },
        showEnd(exitCode) {
            flushAll();
            for (const window of document.querySelectorAll('.window, dialog')) {
                if (window.open) {
                    modal.close(window);
                }
                window.remove();
            }
            const end = document.createElement('section');
            end.className = 'ended';
            end.setAttribute('aria-labelledby', 'ended-caption');
            const heading = document.createElement('h1');
            heading.id = 'ended-caption';
            heading.textContent = 'Das Programm ist beendet.';
            const code = document.createElement('p');
            code.textContent = 'Exit-Code: ' + exitCode;
            const again = document.createElement('button');
            again.type = 'button';
            again.textContent = 'Neu starten';
            again.addEventListener('click', () => location.reload());
            end.append(heading, code, again);
            page().append(end);
            again.focus();
            achtdamen.announce('Das Programm ist beendet. Exit-Code: ' + exitCode);
        },
    };
})());
