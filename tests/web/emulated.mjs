// SPDX-License-Identifier: MIT
// The part of playwright's Page that the scenarios use, for the engines that are driven by
// another client (firefox-esr, WebKitGTK): built on what each engine's adapter gives, which
// is to run a script in the page, to click at a point, to press keys, to type and to grab
// a rectangle of the page. Elements are found in the page by role and accessible name
// (finder.mjs); an action waits for its element as playwright's does.
import { findElements } from './finder.mjs';

const seconds = 30;
const pollMs = 10;
const source = (fn, ...args) => `(${fn})(${args.map((a) => JSON.stringify(a) ?? 'undefined').join(', ')})`;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls CONDITION (async, in node) until it returns a value other than undefined.
async function poll(what, condition, timeout = seconds * 1000, interval = pollMs) {
    const deadline = Date.now() + timeout;
    for (;;) {
        const value = await condition();
        if (value !== undefined) {
            return value;
        }
        if (Date.now() > deadline) {
            throw new Error(`${what}: not within ${timeout / 1000} s`);
        }
        await sleep(interval);
    }
}

class Locator {
    constructor(page, steps) {
        this.page = page;
        this.steps = steps;
    }

    getByRole(role, options = {}) {
        return new Locator(this.page, [...this.steps, { role, ...options }]);
    }

    getByText(text) {
        return new Locator(this.page, [...this.steps, textStep(text)]);
    }

    locator(css) {
        return new Locator(this.page, [...this.steps, { css }]);
    }

    filter({ visible }) {
        return visible ? new Locator(this.page, [...this.steps, { visible: true }]) : this;
    }

    // FN(elements, ARG) in the page.
    all(fn, arg) {
        return this.page.evaluateSource(`(${fn})(${source(findElements, this.steps)}, ${JSON.stringify(arg) ?? 'undefined'})`);
    }

    // FN(element, ARG) in the page once exactly one element matches (and, for an action,
    // is shown).
    one(fn, arg, shown = false) {
        return poll(`one element for ${JSON.stringify(this.steps)}`, async () => {
            const result = await this.page.evaluateSource(
                `((elements, wanted) => { if (elements.length !== 1 || (${shown} && elements[0].getClientRects().length === 0)) `
                + `{ return { count: elements.length }; } return Promise.resolve((${fn})(elements[0], wanted)).then((value) => ({ done: true, value })); })`
                + `(${source(findElements, this.steps)}, ${JSON.stringify(arg) ?? 'undefined'})`);
            return result.done ? { value: result.value } : undefined;
        }).then((result) => result.value);
    }

    count() {
        return this.all((elements) => elements.length);
    }

    waitFor() {
        return this.one(() => true, null, true);
    }

    evaluate(fn, arg) {
        return this.one(fn, arg);
    }

    evaluateAll(fn, arg) {
        return this.all(fn, arg);
    }

    allTextContents() {
        return this.all((elements) => elements.map((e) => e.textContent));
    }

    textContent() {
        return this.one((e) => e.textContent);
    }

    innerText() {
        return this.one((e) => e.innerText);
    }

    inputValue() {
        return this.one((e) => e.value);
    }

    isChecked() {
        return this.one((e) => (e.checked ?? e.getAttribute('aria-checked') === 'true'));
    }

    getAttribute(name) {
        return this.one((e, n) => e.getAttribute(n), name);
    }

    focus() {
        return this.one((e) => e.focus());
    }

    // Sets the text as one insertion, as playwright's fill does.
    fill(text) {
        return this.one((e, value) => {
            e.focus();
            e.value = value;
            e.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: value }));
            e.dispatchEvent(new Event('change', { bubbles: true }));
        }, text, true);
    }

    boundingBox() {
        return this.one((e) => {
            const r = e.getBoundingClientRect();
            return { x: r.x, y: r.y, width: r.width, height: r.height };
        });
    }

    // A click at the element's middle with the engine's own pointer; unless forced, once
    // the element (or its label) is what receives it there.
    async click({ force = false } = {}) {
        const point = await poll('the element to receive a click', async () => {
            const at = await this.one((e, forced) => {
                e.scrollIntoView({ block: 'nearest', inline: 'nearest' });
                const r = e.getBoundingClientRect();
                const x = Math.round(r.x + r.width / 2);
                const y = Math.round(r.y + r.height / 2);
                const hit = document.elementFromPoint(x, y);
                const receives = hit !== null && (e.contains(hit) || Array.from(e.labels || []).some((l) => l.contains(hit)));
                return forced || receives ? { x, y } : null;
            }, force, true);
            return at ?? undefined;
        });
        await this.page.driver.clickAt(point.x, point.y);
    }

    async screenshot() {
        const box = await this.boundingBox();
        return this.page.screenshot({ clip: box });
    }
}

function textStep(text) {
    return text instanceof RegExp ? { text: text.source, regex: true, flags: text.flags } : { text };
}

export class EmulatedPage {
    constructor(driver, engine) {
        this.driver = driver;
        this.engine = engine;
        this.errors = [];
        this.keyboard = { press: (key) => driver.press(key), type: (text) => driver.type(text) };
    }

    evaluateSource(expression) {
        return this.driver.run(expression);
    }

    // A function with its argument, or an expression given as text, as playwright's does.
    evaluate(fn, arg) {
        return this.driver.run(typeof fn === 'string' ? fn : source(fn, arg));
    }

    // A function with its argument, or an expression given as text.
    async waitForFunction(fn, arg, { timeout = seconds * 1000, polling = pollMs } = {}) {
        const expression = typeof fn === 'string' ? fn : source(fn, arg);
        await poll('the condition', async () => ((await this.driver.run(expression)) ? true : undefined), timeout, polling);
    }

    getByRole(role, options = {}) {
        return new Locator(this, [{ role, ...options }]);
    }

    getByText(text) {
        return new Locator(this, [textStep(text)]);
    }

    locator(css) {
        return new Locator(this, [{ css }]);
    }

    async goto(url) {
        await this.driver.goto(url);
    }

    async reload() {
        await this.driver.reload();
    }

    screenshot({ clip }) {
        return this.driver.grab(clip);
    }
}
