// SPDX-License-Identifier: MIT
// The controls' elements and listeners: createControl builds a control of a kind and
// returns its handle, through which the program sets and reads its state with the
// functions below; what the user does is posted to the control's target.
'use strict';
/* global EventKind, achtdamen, keyName, post */
/* exported pageFamily */

let describedCount = 0;

// For any designed family: the page ships a metric-compatible one under its own name.
const pageFamily = '"Achtdamen Sans", "Liberation Sans", Arial, sans-serif';

// A range's value as assistive technology says it: its value text with "%1" standing
// for the number, renewed with the value.
function sayValue(range) {
    const text = range.dataset.valueText;
    if (text) {
        range.setAttribute('aria-valuetext', text.replace('%1', range.value));
    }
}

function listenRange(range, target) {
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
}

// Each kind's element, and what takes the focus and is labelled (the element itself
// unless the control wraps it). The box and the radios show the user's click at once, as
// the desktop's do; the program sees it when it handles the click.
const controlKinds = {
    button(control, target) {
        control.element.type = 'button';
        control.element.addEventListener('click', () => post(target, EventKind.click));
    },
    // The text stands before the box, as the right-to-left layout puts it on the desktop.
    checkbox(control, target, name) {
        const input = document.createElement('input');
        control.text = document.createElement('span');
        control.element.id = name + '-frame';
        input.type = 'checkbox';
        input.id = name;
        control.element.append(control.text, input);
        control.element.classList.add('checkbox');
        input.addEventListener('click', () => post(target, EventKind.toggle));
        control.focus = input;
    },
    edit(control) {
        control.element.type = 'text';
        control.element.spellcheck = false;
        control.element.autocomplete = 'off';
    },
    label(control) {
        control.element.classList.add('label');
    },
    memo(control) {
        control.element.spellcheck = false;
        control.element.classList.add('memo');
        achtdamen.prepareMemo(control.element);
    },
    radiogroup(control) {
        control.element.role = 'radiogroup';
        control.element.classList.add('radiogroup');
        control.radios = [];
    },
    trackbar(control, target, name) {
        const input = document.createElement('input');
        control.ticks = document.createElement('div');
        control.element.id = name + '-frame';
        control.element.classList.add('trackbar');
        input.type = 'range';
        input.id = name;
        input.step = 1;
        control.ticks.classList.add('ticks');
        control.ticks.setAttribute('aria-hidden', 'true');
        control.element.append(input, control.ticks);
        listenRange(input, target);
        control.focus = input;
    },
    grid(control) {
        control.element.classList.add('grid');
        control.cells = [];
    },
};
const controlTags = {
    button: 'button', checkbox: 'label', edit: 'input', label: 'label', memo: 'div',
    radiogroup: 'fieldset', trackbar: 'div', grid: 'table',
};

Object.assign(achtdamen, {
    createControl(kind, target, name, window) {
        const element = document.createElement(controlTags[kind]);
        element.id = name;
        element.classList.add('control');
        window.client.appendChild(element);
        const control = { kind, element, focus: element, target };
        controlKinds[kind](control, target, name);
        return control;
    },
    removeControl(control) {
        control.element.remove();
    },
    place(control, x, y, width, height) {
        const style = control.element.style;
        style.left = x + 'px';
        style.top = y + 'px';
        style.width = width + 'px';
        style.height = height + 'px';
    },
    setShown(control, shown) {
        control.element.hidden = !shown;
    },
    isShown(control) {
        return !control.element.hidden;
    },
    setEnabled(control, enabled) {
        control.focus.disabled = !enabled;
    },
    setFont(control, designed, bold) {
        if (designed) {
            control.element.style.fontFamily = pageFamily;
        }
        control.element.style.fontWeight = bold ? 'bold' : 'normal';
    },
    setFontHeight(control, height) {
        control.element.style.fontSize = height + 'px';
    },
    setRightToLeft(control, rightToLeft) {
        control.element.classList.toggle('right-to-left', rightToLeft);
    },
    setAccessibleName(control, name) {
        control.focus.setAttribute('aria-label', name);
    },
    focusControl(control, preventScroll) {
        control.focus.focus(preventScroll ? { preventScroll: true } : undefined);
    },
    // The text a button, a label or the box shows, or what an edit box holds.
    setText(control, text) {
        if (control.kind === 'edit') {
            control.element.value = text;
        } else {
            (control.text || control.element).textContent = text;
        }
    },
    text(control) {
        return control.element.value;
    },
    setChecked(control, checked) {
        control.focus.checked = checked;
    },
    setWordWrap(control, wrap) {
        control.element.classList.toggle('wrap', wrap);
    },
    setItems(control, items) {
        for (const radio of control.radios) {
            radio.parentNode.remove();
        }
        control.radios = items.map((item, index) => {
            const label = document.createElement('label');
            const radio = document.createElement('input');
            radio.type = 'radio';
            radio.name = control.element.id;
            radio.id = control.element.id + index;
            const text = document.createElement('span');
            text.textContent = item;
            label.append(radio, text);
            control.element.append(label);
            radio.addEventListener('click', () => post(control.target, EventKind.select, index));
            return radio;
        });
    },
    setItemIndex(control, index) {
        control.radios.forEach((radio, i) => {
            radio.checked = i === index;
        });
    },
    rangeValueText(control, text) {
        control.focus.dataset.valueText = text;
        sayValue(control.focus);
    },
    rangeValue(control, value) {
        control.focus.value = String(value);
        sayValue(control.focus);
    },
    rangeSteps(control, pageStep, singleStep) {
        control.focus.setAttribute('data-page-step', pageStep);
        control.focus.setAttribute('data-single-step', singleStep);
    },
    // One mark at each interval from the minimum, and one at the maximum.
    rangeLimits(control, minimum, maximum, interval) {
        control.focus.min = minimum;
        control.focus.max = maximum;
        const count = interval > 0 && maximum > minimum ? (maximum - minimum) / interval : 0;
        control.ticks.hidden = count === 0;
        control.ticks.style.setProperty('--ticks', String(count));
    },
    // A label names its control; one that is no form field by a reference.
    labelFor(labelControl, named) {
        const label = labelControl.element;
        const control = named.focus;
        if (['INPUT', 'TEXTAREA', 'SELECT', 'BUTTON'].includes(control.tagName)) {
            label.htmlFor = control.id;
        } else {
            label.id = label.id || control.id + '-label';
            control.setAttribute('aria-labelledby', label.id);
            label.addEventListener('click', () => control.focus());
        }
    },
    describe(named, text) {
        const element = named.focus;
        const description = document.createElement('span');
        description.id = 'description-' + ++describedCount;
        description.hidden = true;
        description.textContent = text;
        element.after(description);
        element.setAttribute('aria-describedby', description.id);
    },
});
