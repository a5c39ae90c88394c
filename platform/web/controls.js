// SPDX-License-Identifier: MIT
// The controls' listeners, which post what the user does to the queue, and what the page
// does for the controls' state: the slider's value and marks, labels and descriptions.
'use strict';
/* global EventKind, achtdamen, keyName, post */

let describedCount = 0;

// A range's value as assistive technology says it: its value text with "%1" standing
// for the number, renewed with the value.
function sayValue(range) {
    const text = range.dataset.valueText;
    if (text) {
        range.setAttribute('aria-valuetext', text.replace('%1', range.value));
    }
}

Object.assign(achtdamen, {
    listen(element, type, target, kind) {
        element.addEventListener(type, () => post(target, kind));
    },
    // The box and the radio show the user's click at once, as the desktop's do; the
    // program sees it when it handles the click.
    listenToggle(input, target) {
        input.addEventListener('click', () => post(target, EventKind.toggle));
    },
    listenSelect(radio, target, index) {
        radio.addEventListener('click', () => post(target, EventKind.select, index));
    },
    listenRange(range, target) {
        range.addEventListener('input', () => {
            sayValue(range);
            post(target, EventKind.value, range.valueAsNumber);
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
});
Object.assign(achtdamen, {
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
});
