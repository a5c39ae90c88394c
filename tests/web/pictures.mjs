// SPDX-License-Identifier: MIT
// Compares a grab of the page with its approved picture in tests/references/, as the
// desktop's reference test does: a pixel differs when one of its channels is 16 steps of
// 255 or more from the approved one, a picture when more than 50 pixels differ. Each grab
// is kept in the folder of grabs with its result ("same N", "differs N", "size", "new")
// and, when it differs, a difference picture: the differing pixels red on the approved
// picture, faded.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const references = fileURLToPath(new URL('../references/', import.meta.url));
const channelSteps = 16;
const allowedPixels = 50;

// Counts the differing pixels of two PNGs in a blank page of the browser's, and draws
// the difference picture there.
async function differingPixels(browser, approved, grab, steps) {
    const context = await browser.newContext();
    try {
        const page = await context.newPage();
        return await page.evaluate(async ([a, b, limit]) => {
            const decode = async (base64) => {
                const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))]));
                const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
                const context2d = canvas.getContext('2d');
                context2d.drawImage(bitmap, 0, 0);
                return { canvas, context2d, data: context2d.getImageData(0, 0, bitmap.width, bitmap.height) };
            };
            const [old, now] = await Promise.all([decode(a), decode(b)]);
            if (old.data.width !== now.data.width || old.data.height !== now.data.height) {
                return { count: -1 };
            }
            const diff = old.context2d.createImageData(old.data.width, old.data.height);
            let count = 0;
            for (let i = 0; i < old.data.data.length; i += 4) {
                let differs = false;
                for (let c = 0; c < 4; ++c) {
                    differs ||= Math.abs(old.data.data[i + c] - now.data.data[i + c]) >= limit;
                }
                count += differs ? 1 : 0;
                diff.data.set(differs ? [255, 0, 0, 255]
                    : [0, 1, 2].map((c) => 255 - (255 - old.data.data[i + c]) / 4).concat(255), i);
            }
            if (count === 0) {
                return { count };
            }
            old.context2d.putImageData(diff, 0, 0);
            const bytes = new Uint8Array(await (await old.canvas.convertToBlob({ type: 'image/png' })).arrayBuffer());
            let binary = '';
            for (let at = 0; at < bytes.length; at += 0x8000) {
                binary += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
            }
            return { count, diff: btoa(binary) };
        }, [approved.toString('base64'), grab.toString('base64'), steps]);
    } finally {
        await context.close();
    }
}

// Keeps the grab as GRABS/PREFIX-NAME.png and returns what differs from the approved
// tests/references/NAME.png, or null when it looks the same.
export async function compareWithReference(browser, grab, name, grabs, prefix) {
    mkdirSync(grabs, { recursive: true });
    const kept = join(grabs, `${prefix}-${name}`);
    writeFileSync(`${kept}.png`, grab);
    const approvedPath = join(references, `${name}.png`);
    let result;
    if (!existsSync(approvedPath)) {
        result = 'new';
    } else {
        const { count, diff } = await differingPixels(browser, readFileSync(approvedPath), grab, channelSteps);
        if (diff) {
            writeFileSync(`${kept}.diff.png`, Buffer.from(diff, 'base64'));
        }
        result = count < 0 ? 'size' : `${count > allowedPixels ? 'differs' : 'same'} ${count}`;
    }
    writeFileSync(`${kept}.result`, `${result}\n`);
    return result.startsWith('same') ? null
        : `${name}: ${result === 'new' ? 'no approved picture' : result === 'size' ? 'another size'
            : `${result.split(' ')[1]} pixels differ`} (see ${kept}.png)`;
}
