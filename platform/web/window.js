// SPDX-License-Identifier: MIT
// The window's frame drawn in the page, and the page shown when the program has ended.
'use strict';
/* global EventKind, achtdamen, flushAll, modal, pageFamily, post */
/* exported page */

// A screen reader (Orca) reads a loaded page aloud from its start, and its focus then ends
// where it stopped, unless the page's address names a place in it: the window's caption.
// So it says the control that the program focuses, as on the desktop.
if (location.hash === '') {
    history.replaceState(history.state, '', '#window-caption');
}

function page() {
    return document.getElementById('page');
}

Object.assign(achtdamen, {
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
        close.addEventListener('click', () => post(target, EventKind.close));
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
    removeWindow(window) {
        window.element.remove();
    },
    setCaption(window, caption) {
        window.caption.textContent = caption;
    },
    // The client area's colour and font; its family is the page's for any designed one.
    windowColour(window, red, green, blue) {
        window.client.style.backgroundColor = `rgb(${red},${green},${blue})`;
    },
    windowFont(window, bold) {
        window.client.style.fontFamily = pageFamily;
        window.client.style.fontWeight = bold ? 'bold' : 'normal';
    },
    windowFontHeight(window, height) {
        window.client.style.fontSize = height + 'px';
    },
    showWindow(window) {
        window.element.hidden = false;
        // A screen reader says no focus that it learns of with the page's loading: the
        // control focused as the window shows is focused again once the page has loaded
        // and the browser has told that, unless the user has begun meanwhile. A key in
        // between finds the focus back where it was, so that Tab goes on from there.
        const frames = (count, then) => requestAnimationFrame(() => (count > 1 ? frames(count - 1, then) : then()));
        let begun = false;
        const begin = () => {
            begun = true;
        };
        for (const type of ['keydown', 'pointerdown']) {
            addEventListener(type, begin, { capture: true, once: true });
        }
        const again = () => frames(2, () => {
            const focused = document.activeElement;
            if (begun || !window.element.contains(focused)) {
                return;
            }
            const back = () => {
                removeEventListener('keydown', back, { capture: true });
                if (document.activeElement === null || document.activeElement === document.body) {
                    focused.focus({ preventScroll: true });
                }
                focused.classList.remove('refocusing');
            };
            addEventListener('keydown', back, { capture: true });
            // Its focus ring stays meanwhile, so that nothing is seen to change.
            focused.classList.add('refocusing');
            focused.blur();
            frames(2, back);
        });
        if (document.readyState === 'complete') {
            again();
        } else {
            addEventListener('load', again, { once: true });
        }
    },
});
Object.assign(achtdamen, {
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
});
