// SPDX-License-Identifier: MIT
// Reads and writes the PNGs of the tests' grabs (8 bits a channel, RGB or RGBA, not
// interlaced) as RGBA pixels, to cut a rectangle out of a grab and to compare pictures.
import { crc32, deflateSync, inflateSync } from 'node:zlib';

const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);

export function decode(png) {
    if (!png.subarray(0, 8).equals(signature)) {
        throw new Error('not a PNG');
    }
    let width = 0;
    let height = 0;
    let channels = 0;
    const data = [];
    for (let at = 8; at < png.length;) {
        const length = png.readUInt32BE(at);
        const type = png.toString('latin1', at + 4, at + 8);
        const body = png.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            channels = { 2: 3, 6: 4 }[body[9]];
            if (body[8] !== 8 || !channels || body[12] !== 0) {
                throw new Error('a PNG of another kind');
            }
        } else if (type === 'IDAT') {
            data.push(body);
        }
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const rows = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const left = x >= channels ? rows[y * stride + x - channels] : 0;
            const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
            const corner = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
            const p = left + up - corner;
            const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
            const predicted = [0, left, up, (left + up) >> 1, pa <= pb && pa <= pc ? left : pb <= pc ? up : corner][filter];
            rows[y * stride + x] = (line[x] + predicted) & 255;
        }
    }
    const pixels = Buffer.alloc(width * height * 4, 255);
    for (let i = 0; i < width * height; ++i) {
        rows.copy(pixels, i * 4, i * channels, i * channels + channels);
    }
    return { width, height, pixels };
}

function chunk(type, body) {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(body.length, 0);
    head.write(type, 4, 'latin1');
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
    return Buffer.concat([head, body, tail]);
}

export function encode({ width, height, pixels }) {
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header.set([8, 6, 0, 0, 0], 8);
    const raw = Buffer.alloc((width * 4 + 1) * height);
    for (let y = 0; y < height; ++y) {
        pixels.copy(raw, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
    }
    return Buffer.concat([signature, chunk('IHDR', header), chunk('IDAT', deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}

// The rectangle CLIP (CSS pixels at a ratio of 1, rounded outwards) of a grab.
export function cropped(png, clip) {
    const picture = decode(png);
    const left = Math.max(Math.floor(clip.x), 0);
    const top = Math.max(Math.floor(clip.y), 0);
    const width = Math.min(Math.ceil(clip.x + clip.width), picture.width) - left;
    const height = Math.min(Math.ceil(clip.y + clip.height), picture.height) - top;
    const pixels = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; ++y) {
        picture.pixels.copy(pixels, y * width * 4, ((top + y) * picture.width + left) * 4, ((top + y) * picture.width + left + width) * 4);
    }
    return encode({ width, height, pixels });
}
