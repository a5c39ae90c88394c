// SPDX-License-Identifier: MIT
// Serves a folder (the built site) on 127.0.0.1, with each file's MIME type, the
// WebAssembly's among them. `node serve.mjs FOLDER [PORT]`: port 0 or none takes a free
// one; prints the address once it listens. Also imported by the browser tests, which play
// a stricter server with options: `headers` sent with every file, `refuse` a list of paths
// answered 404.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.woff2': 'font/woff2',
    '.webmanifest': 'application/manifest+json',
};

export function serve(folder, port = 0, { headers = {}, refuse = [] } = {}) {
    const root = resolve(folder);
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
        if (file !== root && !file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            if (refuse.includes(path)) {
                throw new Error('refused');
            }
            const body = await readFile(file);
            response.writeHead(200, {
                'Content-Type': types[extname(file)] || 'application/octet-stream',
                'Cache-Control': 'no-cache',
                ...headers,
            });
            response.end(body);
        } catch {
            response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Nicht gefunden');
        }
    });
    return new Promise((done, fail) => {
        server.once('error', fail);
        server.listen(port, '127.0.0.1', () => done(server));
    });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const [folder, port] = process.argv.slice(2);
    if (!folder) {
        console.error('usage: node serve.mjs FOLDER [PORT]');
        process.exit(2);
    }
    const server = await serve(folder, Number(port || 0));
    console.log(`Das Acht-Damen-Problem läuft unter http://127.0.0.1:${server.address().port}/`);
    console.log('Beenden mit Strg+C.');
}
