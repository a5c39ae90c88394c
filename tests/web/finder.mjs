// SPDX-License-Identifier: MIT
// Finds elements in the page by role and accessible name, as assistive technology sees
// them, for the engines driven without playwright. Its source runs in the page: it knows
// the roles and naming rules of the elements this page uses, not all of ARIA.
export function findElements(steps) {
    const headings = ['h1', 'h2', 'h3', 'h4', 'h5', 'h6'];
    const inputRoles = { checkbox: 'checkbox', radio: 'radio', range: 'slider', button: 'button', submit: 'button' };
    const textOf = (e) => (e ? e.textContent.replace(/\s+/g, ' ').trim() : '');
    const nameOf = (e) => {
        const labelledBy = e.getAttribute('aria-labelledby');
        if (labelledBy) {
            return labelledBy.split(/\s+/).map((id) => textOf(document.getElementById(id))).join(' ').trim();
        }
        if (e.hasAttribute('aria-label')) {
            return e.getAttribute('aria-label').trim();
        }
        if (e.labels && e.labels.length > 0) {
            return Array.from(e.labels, textOf).join(' ').trim();
        }
        return ['button', 'th', 'td', ...headings].includes(e.localName) ? textOf(e) : '';
    };
    const roleOf = (e) => {
        const explicit = e.getAttribute('role');
        if (explicit) {
            return explicit.trim().split(/\s+/)[0];
        }
        if (e.localName === 'input') {
            return inputRoles[e.type] ?? 'textbox';
        }
        if (e.localName === 'th') {
            return e.scope === 'row' ? 'rowheader' : 'columnheader';
        }
        if (headings.includes(e.localName)) {
            return 'heading';
        }
        if (e.localName === 'section') {
            return nameOf(e) === '' ? null : 'region';
        }
        return { button: 'button', textarea: 'textbox', dialog: 'dialog', table: 'table', td: 'cell' }[e.localName] ?? null;
    };
    // Out of the tree: not rendered, or inside an element hidden from assistive technology.
    const rendered = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
    const exposed = (e) => rendered(e) && e.closest('[aria-hidden=true], [inert]') === null;
    let found = [document.documentElement];
    for (const step of steps) {
        const below = found.flatMap((root) => Array.from(root.querySelectorAll('*')));
        if (step.css) {
            found = found.flatMap((root) => Array.from(root.querySelectorAll(step.css)));
        } else if (step.role) {
            found = below.filter((e) => roleOf(e) === step.role && (step.includeHidden ? true : exposed(e))
                && (step.name === undefined || nameOf(e) === step.name)
                && (step.level === undefined || e.localName === `h${step.level}`));
        } else if (step.text !== undefined) {
            const matches = (t) => (step.regex ? new RegExp(step.text, step.flags).test(t) : t.includes(step.text));
            found = below.filter((e) => matches(textOf(e)) && !Array.from(e.children).some((c) => matches(textOf(c))));
        } else if (step.visible) {
            found = found.filter(rendered);
        }
        found = Array.from(new Set(found));
    }
    return found;
}
