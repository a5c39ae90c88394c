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
import { decode, encode } from './png.mjs';

const references = fileURLToPath(new URL('../references/', import.meta.url));
const channelSteps = 16;
const allowedPixels = 50;

// Counts the differing pixels of two PNGs, and draws the difference picture.
function differingPixels(approved, grab, steps) {
    const old = decode(approved);
    const now = decode(grab);
    if (old.width !== now.width || old.height !== now.height) {
        return { count: -1 };
    }
    const diff = Buffer.alloc(old.pixels.length);
    let count = 0;
    for (let i = 0; i < old.pixels.length; i += 4) {
        let differs = false;
        for (let c = 0; c < 4; ++c) {
            differs ||= Math.abs(old.pixels[i + c] - now.pixels[i + c]) >= steps;
        }
        count += differs ? 1 : 0;
        diff.set(differs ? [255, 0, 0, 255] : [0, 1, 2].map((c) => 255 - (255 - old.pixels[i + c]) / 4).concat(255), i);
    }
    return { count, diff: count === 0 ? null : encode({ width: old.width, height: old.height, pixels: diff }) };
}

// Keeps the grab as GRABS/PREFIX-NAME.png and returns what differs from the approved
// tests/references/NAME.png (more than ALLOWED pixels), or null when it looks the same.
export function compareWithReference(grab, name, grabs, prefix, allowed = allowedPixels) {
    mkdirSync(grabs, { recursive: true });
    const kept = join(grabs, `${prefix}-${name}`);
    writeFileSync(`${kept}.png`, grab);
    const approvedPath = join(references, `${name}.png`);
    let result;
    if (!existsSync(approvedPath)) {
        result = 'new';
    } else {
        const { count, diff } = differingPixels(readFileSync(approvedPath), grab, channelSteps);
        if (diff) {
            writeFileSync(`${kept}.diff.png`, diff);
        }
        result = count < 0 ? 'size' : `${count > allowed ? 'differs' : 'same'} ${count}`;
    }
    writeFileSync(`${kept}.result`, `${result}\n`);
    return result.startsWith('same') ? null
        : `${name}: ${result === 'new' ? 'no approved picture' : result === 'size' ? 'another size'
            : `${result.split(' ')[1]} pixels differ`} (see ${kept}.png)`;
}
