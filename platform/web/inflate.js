// SPDX-License-Identifier: MIT
// Inflates zlib data (RFC 1950/1951) for the single file where the browser has no
// DecompressionStream (Safari before 16.4). Small and unhurried: it runs once, at load.
'use strict';

globalThis.achtdamenInflate = (input) => {
    let at = 2; // the zlib header; the Adler-32 at the end is not checked
    let bit = 0;
    let out = new Uint8Array(input.length * 4);
    let size = 0;
    const bits = (n) => {
        let value = 0;
        for (let i = 0; i < n; ++i, ++bit) {
            if (bit === 8) {
                bit = 0;
                ++at;
            }
            if (at >= input.length) {
                throw new Error('inflate: the data end early');
            }
            value |= ((input[at] >> bit) & 1) << i;
        }
        return value;
    };
    const put = (byte) => {
        if (size === out.length) {
            const larger = new Uint8Array(out.length * 2);
            larger.set(out);
            out = larger;
        }
        out[size++] = byte;
    };
    // A canonical Huffman code from its code lengths: counts per length and symbols in order.
    const code = (lengths) => {
        const counts = new Uint16Array(16);
        lengths.forEach((length) => ++counts[length]);
        counts[0] = 0;
        const offsets = new Uint16Array(16);
        for (let length = 1; length < 16; ++length) {
            offsets[length] = offsets[length - 1] + counts[length - 1];
        }
        const symbols = new Uint16Array(lengths.length);
        lengths.forEach((length, symbol) => {
            if (length > 0) {
                symbols[offsets[length]++] = symbol;
            }
        });
        return { counts, symbols };
    };
    const decode = ({ counts, symbols }) => {
        let value = 0;
        let first = 0;
        let index = 0;
        for (let length = 1; length < 16; ++length) {
            value |= bits(1);
            const count = counts[length];
            if (value - first < count) {
                return symbols[index + value - first];
            }
            index += count;
            first = (first + count) << 1;
            value <<= 1;
        }
        throw new Error('inflate: a bad code');
    };
    const lengthBase = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258];
    const lengthExtra = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
    const distanceBase = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049, 3073,
        4097, 6145, 8193, 12289, 16385, 24577];
    const distanceExtra = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13];
    const fixedLengths = code(Array.from({ length: 288 }, (_, i) => (i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8)));
    const fixedDistances = code(new Array(30).fill(5));
    const order = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
    for (let last = 0; !last;) {
        last = bits(1);
        const type = bits(2);
        if (type === 0) {
            at += bit > 0 ? 1 : 0;
            bit = 0;
            const length = input[at] | (input[at + 1] << 8);
            at += 4;
            for (let i = 0; i < length; ++i) {
                put(input[at++]);
            }
            continue;
        }
        let lengths = fixedLengths;
        let distances = fixedDistances;
        if (type === 2) {
            const literals = bits(5) + 257;
            const distanceCount = bits(5) + 1;
            const codeCount = bits(4) + 4;
            const codeLengths = new Array(19).fill(0);
            for (let i = 0; i < codeCount; ++i) {
                codeLengths[order[i]] = bits(3);
            }
            const lengthCode = code(codeLengths);
            const all = [];
            while (all.length < literals + distanceCount) {
                const symbol = decode(lengthCode);
                if (symbol < 16) {
                    all.push(symbol);
                } else {
                    const [value, repeat] = symbol === 16 ? [all[all.length - 1], 3 + bits(2)]
                        : symbol === 17 ? [0, 3 + bits(3)] : [0, 11 + bits(7)];
                    all.push(...new Array(repeat).fill(value));
                }
            }
            lengths = code(all.slice(0, literals));
            distances = code(all.slice(literals));
        } else if (type !== 1) {
            throw new Error('inflate: a bad block');
        }
        for (;;) {
            const symbol = decode(lengths);
            if (symbol < 256) {
                put(symbol);
            } else if (symbol === 256) {
                break;
            } else {
                const length = lengthBase[symbol - 257] + bits(lengthExtra[symbol - 257]);
                const where = decode(distances);
                const distance = distanceBase[where] + bits(distanceExtra[where]);
                for (let i = 0; i < length; ++i) {
                    put(out[size - distance]);
                }
            }
        }
    }
    return out.slice(0, size);
};
