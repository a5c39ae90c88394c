// SPDX-License-Identifier: MIT
// WebKitGTK's MiniBrowser through WebKitWebDriver (webkit2gtk-driver) and selenium-webdriver,
// in an X server, D-Bus session and runtime folder of its own. The driver reports no console
// messages, so each page gets a first script of the test's own (a copy of the site and of the
// single file with it in front) that records errors and runs the test's init script.
import { spawn } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { Builder, Key, Origin } from 'selenium-webdriver';
import { serve } from '../../../platform/web/serve.mjs';
import { EmulatedPage } from '../emulated.mjs';
import { cropped } from '../png.mjs';

export const executable = process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const driverProgram = process.env.WEBKITWEBDRIVER || 'WebKitWebDriver';

const keys = {
    Tab: Key.TAB, Enter: Key.ENTER, Escape: Key.ESCAPE, Space: Key.SPACE, End: Key.END, Home: Key.HOME,
    PageUp: Key.PAGE_UP, PageDown: Key.PAGE_DOWN, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
    ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, Control: Key.CONTROL, Shift: Key.SHIFT,
    Backspace: Key.BACK_SPACE, Delete: Key.DELETE,
};
const keyOf = (name) => keys[name] ?? name.toLowerCase();

function probe(init) {
    const record = () => {
        const errors = (globalThis.testErrors = []);
        addEventListener('error', (e) => errors.push(`page error: ${e.error?.message ?? e.message}`));
        addEventListener('unhandledrejection', (e) => errors.push(`page error: ${e.reason?.message ?? e.reason}`));
        const original = console.error.bind(console);
        console.error = (...args) => {
            errors.push(`console error: ${args.join(' ')}`);
            original(...args);
        };
    };
    return `(${record})();\n${init ?? ''}\n`;
}

const freePort = () => new Promise((resolve) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
        const { port } = server.address();
        server.close(() => resolve(port));
    });
});

// Starts the X server; resolves with its display number, read from -displayfd.
async function startX(env) {
    const x = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
        { env, stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    let text = '';
    for await (const chunk of x.stdio[3]) {
        text += chunk;
        if (text.includes('\n')) {
            break;
        }
    }
    return { x, display: `:${text.trim()}` };
}

export async function launch({ site, single }) {
    const scratch = mkdtempSync(join(tmpdir(), 'achtdamen-webkit-'));
    const runtime = join(scratch, 'runtime');
    cpSync(site, join(scratch, 'site'), { recursive: true });
    // The first script goes first in the head: without it no error would be seen.
    const withProbe = (text, script) => {
        if (!text.includes('<head>')) {
            throw new Error('no <head> to put the test\'s first script in');
        }
        return text.replace('<head>', `<head>${script}`);
    };
    const index = join(scratch, 'site', 'index.html');
    writeFileSync(index, withProbe(readFileSync(index, 'utf8'), '<script src="test-probe.js"></script>'));
    const singleCopy = join(scratch, 'achtdamen.html');
    const singleText = readFileSync(single, 'utf8');
    const server = await serve(join(scratch, 'site'));
    mkdirSync(runtime, { mode: 0o700 });
    const env = { ...process.env, XDG_RUNTIME_DIR: runtime };
    const { x, display } = await startX(env);
    env.DISPLAY = display;
    const port = await freePort();
    // Its own process group, ended as a whole by the group's id: the D-Bus session and the driver.
    const driverProcess = spawn('dbus-run-session', ['--', driverProgram, `--port=${port}`],
        { env, stdio: 'ignore', detached: true });
    let stopped = false;
    const stop = () => {
        if (stopped) {
            return;
        }
        stopped = true;
        try {
            process.kill(-driverProcess.pid, 'SIGTERM');
        } catch {
            // already gone
        }
        x.kill();
        server.close();
        rmSync(scratch, { recursive: true, force: true });
    };
    // Also when the run ends early.
    process.once('exit', stop);
    try {
        const deadline = Date.now() + 30000;
        for (;;) {
            try {
                if ((await fetch(`http://127.0.0.1:${port}/status`)).ok) {
                    break;
                }
            } catch {
                if (Date.now() > deadline) {
                    throw new Error('WebKitWebDriver did not start');
                }
            }
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
        const driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': { binary: executable, args: ['--automation'] },
        }).build();
        const version = (await driver.getCapabilities()).get('browserVersion');
        const servedAddress = `http://127.0.0.1:${server.address().port}/`;
        const where = (url) => (url.startsWith('file:') ? pathToFileURL(singleCopy).href : servedAddress);
        // The viewport of 1024 × 768, whatever the window's frame takes.
        await driver.manage().window().setRect({ x: 0, y: 0, width: 1024, height: 768 });
        const [innerWidth, innerHeight] = await driver.executeScript('return [innerWidth, innerHeight]');
        await driver.manage().window().setRect({ width: 2048 - innerWidth, height: 1536 - innerHeight });
        return {
            version: `webkitgtk ${version}`,
            async open(url, options = {}) {
                const first = probe(options.init);
                writeFileSync(join(scratch, 'site', 'test-probe.js'), first);
                writeFileSync(singleCopy, withProbe(singleText, `<script>${first}</script>`));
                const page = new EmulatedPage({
                    run: (expression) => driver.executeScript(`return ${expression};`),
                    clickAt: (left, top) => driver.actions().move({ x: left, y: top, origin: Origin.VIEWPORT }).press().release().perform(),
                    async press(chord) {
                        const names = chord.split('+');
                        const key = keyOf(names.pop());
                        let actions = driver.actions();
                        for (const modifier of names) {
                            actions = actions.keyDown(keyOf(modifier));
                        }
                        actions = actions.sendKeys(key);
                        for (const modifier of names.reverse()) {
                            actions = actions.keyUp(keyOf(modifier));
                        }
                        await actions.perform();
                    },
                    type: (text) => driver.actions().sendKeys(text).perform(),
                    async grab(clip) {
                        return cropped(Buffer.from(await driver.takeScreenshot(), 'base64'), clip);
                    },
                    goto: (address) => driver.get(address),
                    async reload() {
                        await page.finish();
                        await driver.navigate().refresh();
                    },
                }, 'webkit');
                page.finish = async () => {
                    page.errors.push(...((await driver.executeScript('return globalThis.testErrors?.splice(0) ?? [];')) ?? []));
                };
                page.dispose = () => driver.get('about:blank');
                await driver.get(where(url));
                return page;
            },
            async close() {
                await driver.quit();
                stop();
            },
        };
    } catch (error) {
        stop();
        throw error;
    }
}
