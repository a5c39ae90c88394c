// SPDX-License-Identifier: MIT
// Debian's firefox-esr, headless, through puppeteer-core over WebDriver BiDi (no browser of
// puppeteer's own: the Debian binary is given, nothing is downloaded).
import puppeteer from 'puppeteer-core';
import { EmulatedPage } from '../emulated.mjs';

export const executable = process.env.FIREFOX || '/usr/bin/firefox-esr';

// Playwright's names of keys and chords ("Shift+Tab", "Control+A") as puppeteer's.
async function press(keyboard, chord) {
    const keys = chord.split('+').map((k) => (k.length === 1 ? k.toLowerCase() : k));
    const key = keys.pop();
    for (const modifier of keys) {
        await keyboard.down(modifier);
    }
    await keyboard.press(key === 'Space' ? ' ' : key);
    for (const modifier of keys.reverse()) {
        await keyboard.up(modifier);
    }
}

export async function launch() {
    const browser = await puppeteer.launch({
        browser: 'firefox',
        protocol: 'webDriverBiDi',
        executablePath: executable,
        headless: true,
        extraPrefsFirefox: { 'intl.accept_languages': 'de-DE', 'intl.locale.requested': 'de-DE' },
    });
    return {
        version: `firefox ${(await browser.version()).split('/')[1]}`,
        async open(url, options = {}) {
            const context = await browser.createBrowserContext();
            const tab = await context.newPage();
            await tab.setViewport({ width: 1024, height: 768 });
            const page = new EmulatedPage({
                run: (expression) => tab.evaluate(expression),
                clickAt: (x, y) => tab.mouse.click(x, y),
                press: (chord) => press(tab.keyboard, chord),
                type: (text) => tab.keyboard.type(text),
                grab: (clip) => tab.screenshot({ clip }),
                goto: (address) => tab.goto(address),
                reload: () => tab.reload(),
            }, 'firefox');
            tab.on('pageerror', (error) => page.errors.push(`page error: ${error.message}`));
            tab.on('console', (message) => {
                if (message.type() === 'error') {
                    page.errors.push(`console error: ${message.text()}`);
                }
            });
            page.finish = async () => {};
            page.dispose = () => context.close();
            if (options.init) {
                await tab.evaluateOnNewDocument(options.init);
            }
            await tab.goto(url);
            return page;
        },
        close: () => browser.close(),
    };
}
