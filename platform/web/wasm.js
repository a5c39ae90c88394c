// SPDX-License-Identifier: MIT
// The page's first part of the program: marks the page as scripted, stops where the
// browser has no WebAssembly, and loads the WebAssembly, from the site's file or from the
// single file, which holds it deflated.
'use strict';

// Also without loader.js, which does it first and names a file that fails to load.
document.documentElement.classList.add('scripted');

if (typeof WebAssembly !== 'object') {
    document.getElementById('no-webassembly').hidden = false;
    throw new Error('WebAssembly is not available');
}

// The WebAssembly: the site's is a file beside the page; the single file holds it
// deflated, as base64, in an inert script element. A file that does not load is named on
// the page (loader.js).
(() => {
    const packed = document.getElementById('achtdamen-wasm');
    const file = 'achtdamen.wasm';
    const load = () => {
        if (packed === null) {
            return fetch(file).then((response) => {
                if (!response.ok) {
                    throw new Error(`${file}: ${response.status} ${response.statusText}`);
                }
                return response.arrayBuffer();
            });
        }
        const bytes = Uint8Array.from(atob(packed.textContent), (c) => c.charCodeAt(0));
        packed.remove();
        // Without DecompressionStream (Safari before 16.4), by the single file's own inflate.js.
        return typeof DecompressionStream === 'function'
            ? new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'))).arrayBuffer()
            : Promise.resolve(globalThis.achtdamenInflate(bytes));
    };
    Module.instantiateWasm = (imports, receive) => {
        load()
            .then((wasm) => WebAssembly.instantiate(wasm, imports))
            .then(
                (result) => receive(result.instance, result.module),
                () => typeof globalThis.achtdamenNotLoaded === 'function' && globalThis.achtdamenNotLoaded(file)
            );
        return {};
    };
})();
