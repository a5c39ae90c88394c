// SPDX-License-Identifier: MIT
// The modal guard of the message dialogs, which keeps the page behind out of reach.
'use strict';
/* global heardAfter, page */
/* exported focusables, modal */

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
            // Hidden a moment later: a screen reader says the dialog with its name and
            // text only while what had the focus before is still there.
            setTimeout(() => shown === dialog && page().setAttribute('aria-hidden', 'true'), heardAfter);
            if (!backdrop.isConnected) {
                document.body.append(backdrop);
            }
            backdrop.hidden = false;
            // In a holder that is no live region: a screen reader then says the dialog
            // once, as the focus enters it, and not also, as an alert, as it is added.
            if (dialog.parentNode === null) {
                const holder = document.createElement('div');
                holder.setAttribute('aria-live', 'off');
                holder.append(dialog);
                document.body.append(holder);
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
