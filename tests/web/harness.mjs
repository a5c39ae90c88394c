// SPDX-License-Identifier: MIT
// What the browser tests share: Debian's chromium, headless, through playwright-core; a
// page that fails its test when it throws or logs an error; the accessibility tree as the
// browser gives it to assistive technology (CDP); waits for conditions with a deadline.
import { chromium } from 'playwright-core';

export const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';

export function launch() {
    return chromium.launch({
        executablePath: chromiumPath,
        // Chromium's sandbox refuses root; no GPU in a headless run.
        args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--font-render-hinting=none'],
    });
}

export class Failure extends Error {}

export function check(condition, message) {
    if (!condition) {
        throw new Failure(message);
    }
}

export function equal(actual, expected, what) {
    const a = JSON.stringify(actual);
    const e = JSON.stringify(expected);
    check(a === e, `${what}: expected ${e}, got ${a}`);
}

// A page of its own context; errors and error messages of the page are collected, and
// the test fails with them unless it expects them.
export async function openPage(browser, url, options = {}) {
    const context = await browser.newContext({
        viewport: { width: 1024, height: 768 },
        locale: 'de-DE',
        javaScriptEnabled: options.javaScript !== false,
    });
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(`page error: ${error.message}`));
    page.on('console', (message) => {
        if (message.type() === 'error') {
            page.errors.push(`console error: ${message.text()}`);
        }
    });
    if (options.init) {
        await page.addInitScript(options.init);
    }
    await page.goto(url);
    return page;
}

export async function axTree(page) {
    const session = await page.context().newCDPSession(page);
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    return nodes
        .filter((node) => !node.ignored)
        .map((node) => ({
            role: node.role?.value,
            name: node.name?.value ?? '',
            description: node.description?.value ?? '',
            properties: Object.fromEntries((node.properties || []).map((p) => [p.name, p.value.value])),
        }));
}

export async function axNode(page, role, name) {
    const matches = (await axTree(page)).filter((node) => node.role === role && node.name === name);
    check(matches.length === 1, `one ${role} named "${name}" in the accessibility tree, found ${matches.length}`);
    return matches[0];
}

export async function waitUntil(page, what, condition, argument, seconds = 30) {
    try {
        await page.waitForFunction(condition, argument, { timeout: seconds * 1000, polling: 10 });
    } catch (error) {
        throw new Failure(`${what}: not within ${seconds} s (${error.message.split('\n')[0]})`);
    }
}
