// SPDX-License-Identifier: MIT
// Debian's chromium, headless, through playwright-core: the scenarios get playwright's own
// Page, and the accessibility tree as the browser gives it to assistive technology (CDP).
import { chromium } from 'playwright-core';

export const executable = process.env.CHROMIUM || '/usr/bin/chromium';

export function launchChromium() {
    return chromium.launch({
        executablePath: executable,
        // Chromium's sandbox refuses root; no GPU in a headless run.
        args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--font-render-hinting=none'],
    });
}

export async function launch() {
    const browser = await launchChromium();
    return {
        version: `chromium ${browser.version()}`,
        // A page of its own context; its errors and error messages are collected.
        async open(url, options = {}) {
            const context = await browser.newContext({
                viewport: { width: 1024, height: 768 },
                locale: 'de-DE',
                javaScriptEnabled: options.javaScript !== false,
            });
            const page = await context.newPage();
            page.engine = 'chromium';
            page.errors = [];
            page.on('pageerror', (error) => page.errors.push(`page error: ${error.message}`));
            page.on('console', (message) => {
                if (message.type() === 'error') {
                    page.errors.push(`console error: ${message.text()}`);
                }
            });
            page.finish = async () => {};
            page.dispose = () => context.close();
            if (options.init) {
                await page.addInitScript(options.init);
            }
            await page.goto(url);
            return page;
        },
        close: () => browser.close(),
    };
}
