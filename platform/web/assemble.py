#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Puts the page together: `site FOLDER` copies it with its parts into a folder for any
web server; `single FILE` writes one HTML file that holds everything (style, fonts,
icon, script and WebAssembly), to open from file:// with no server and no network. The
WebAssembly is stored there compressed (zlib, as base64), and page.js inflates it (with
inflate.js, which only the single file holds, where the browser cannot)."""

import argparse
import base64
import pathlib
import shutil
import zlib


def data_url(path, mime):
    return f'data:{mime};base64,' + base64.b64encode(path.read_bytes()).decode('ascii')


def site(args):
    out = pathlib.Path(args.output)
    shutil.rmtree(out, ignore_errors=True)
    (out / 'fonts').mkdir(parents=True)
    shutil.copyfile(args.html, out / 'index.html')
    shutil.copyfile(args.css, out / 'page.css')
    shutil.copyfile(args.icon, out / 'icon.svg')
    shutil.copyfile(args.script, out / 'achtdamen.js')
    shutil.copyfile(pathlib.Path(args.script).with_suffix('.wasm'), out / 'achtdamen.wasm')
    fonts = pathlib.Path(args.fonts)
    for font in [*fonts.glob('*.woff2'), *fonts.glob('LICENSE*')]:
        shutil.copyfile(font, out / 'fonts' / font.name)


def replace_once(text, old, new):
    if text.count(old) != 1:
        raise SystemExit(f'assemble.py: the page must hold {old!r} once')
    return text.replace(old, new)


def single(args):
    fonts = pathlib.Path(args.fonts)
    css = pathlib.Path(args.css).read_text(encoding='utf-8')
    for font in fonts.glob('*.woff2'):
        url = data_url(font, 'font/woff2')
        css = replace_once(css, f'url("fonts/{font.name}")', f'url("{url}")')
    script = pathlib.Path(args.script).read_text(encoding='utf-8').replace('</script', '<\\/script')
    inflate = pathlib.Path(args.inflate).read_text(encoding='utf-8')
    wasm = zlib.compress(pathlib.Path(args.script).with_suffix('.wasm').read_bytes(), 9)
    packed = base64.b64encode(wasm).decode('ascii')
    html = pathlib.Path(args.html).read_text(encoding='utf-8')
    html = replace_once(html, '<link rel="stylesheet" href="page.css">', f'<style>\n{css}</style>')
    html = replace_once(html, 'href="icon.svg"',
                        f'href="{data_url(pathlib.Path(args.icon), "image/svg+xml")}"')
    html = replace_once(html, '<script src="achtdamen.js"></script>',
                        f'<script type="application/octet-stream" id="achtdamen-wasm">'
                        f'{packed}</script>\n<script>\n{inflate}</script>\n'
                        f'<script>\n{script}</script>')
    pathlib.Path(args.output).write_text(html, encoding='utf-8')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('mode', choices=['site', 'single'])
    parser.add_argument('output')
    for part in ('html', 'css', 'icon', 'script', 'fonts'):
        parser.add_argument('--' + part, required=True)
    parser.add_argument('--inflate')
    args = parser.parse_args()
    site(args) if args.mode == 'site' else single(args)


if __name__ == '__main__':
    main()
