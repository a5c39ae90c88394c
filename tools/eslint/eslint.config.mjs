// SPDX-License-Identifier: MIT
// The rules for the browser edition's JavaScript and its tests: ESLint's recommended set.
// scripts/lint runs it from the repository's root, to which the file patterns are relative.
import js from '@eslint/js';
import globals from 'globals';

export default [
    js.configs.recommended,
    {
        linterOptions: {reportUnusedDisableDirectives: 'error'},
    },
    {
        // The page's scripts, which emscripten puts before the program (--pre-js): they
        // run in the page, beside emscripten's object Module.
        files: ['platform/web/**/*.js'],
        languageOptions: {
            sourceType: 'script',
            globals: {...globals.browser, Module: 'writable'},
        },
    },
    {
        // Node.js programs; the tests' also hand functions to the page, which run there.
        files: ['platform/web/**/*.mjs', 'tests/web/**/*.mjs'],
        languageOptions: {
            sourceType: 'module',
            globals: {...globals.node, ...globals.browser},
        },
    },
];
