#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Puts the page together: `site FOLDER` copies it with its parts into a folder for any
web server, with its manifest and its service worker, which keeps the files of this
build (named by a hash of them) for offline use; `single FILE` writes one HTML file that
holds everything (style, fonts, icon, scripts and WebAssembly), to open from file://
with no server and no network. The WebAssembly is stored there compressed (zlib, as
base64), and wasm.js inflates it (with inflate.js, which only the single file holds,
where the browser cannot). Either refuses a script that evaluates text as code, which a
server's Content-Security-Policy forbids."""

import argparse
import base64
import hashlib
import pathlib
import re
import shutil
import zlib


def data_url(path, mime):
    return f'data:{mime};base64,' + base64.b64encode(path.read_bytes()).decode('ascii')


def script_text(path):
    text = pathlib.Path(path).read_text(encoding='utf-8')
    if re.search(r'\bnew Function\b|\beval\(', text):
        raise SystemExit(f'assemble.py: {path} evaluates text as code')
    return text


def site(args):
    out = pathlib.Path(args.output)
    shutil.rmtree(out, ignore_errors=True)
    (out / 'fonts').mkdir(parents=True)
    script_text(args.script)
    script_text(args.loader)
    shutil.copyfile(args.html, out / 'index.html')
    shutil.copyfile(args.css, out / 'page.css')
    shutil.copyfile(args.icon, out / 'icon.svg')
    shutil.copyfile(args.loader, out / 'loader.js')
    shutil.copyfile(args.manifest, out / 'manifest.webmanifest')
    shutil.copyfile(args.script, out / 'achtdamen.js')
    shutil.copyfile(pathlib.Path(args.script).with_suffix('.wasm'), out / 'achtdamen.wasm')
    fonts = pathlib.Path(args.fonts)
    for font in [*fonts.glob('*.woff2'), *fonts.glob('LICENSE*')]:
        shutil.copyfile(font, out / 'fonts' / font.name)
    files = sorted(path.relative_to(out).as_posix() for path in out.rglob('*') if path.is_file())
    build = hashlib.sha256()
    for name in files:
        build.update(name.encode() + b'\0' + (out / name).read_bytes())
    worker = pathlib.Path(args.worker).read_text(encoding='utf-8')
    worker = replace_once(worker, '@BUILD@', build.hexdigest()[:16])
    worker = replace_once(worker, '@FILES@', ' '.join(files))
    (out / 'sw.js').write_text(worker, encoding='utf-8')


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
    script = script_text(args.script).replace('</script', '<\\/script')
    loader = script_text(args.loader).replace('</script', '<\\/script')
    inflate = script_text(args.inflate).replace('</script', '<\\/script')
    wasm = zlib.compress(pathlib.Path(args.script).with_suffix('.wasm').read_bytes(), 9)
    packed = base64.b64encode(wasm).decode('ascii')
    html = pathlib.Path(args.html).read_text(encoding='utf-8')
    # The single file is not kept offline by a service worker: it needs no network.
    html = replace_once(html, '<link rel="manifest" href="manifest.webmanifest">\n', '')
    html = replace_once(html, '<link rel="stylesheet" href="page.css">', f'<style>\n{css}</style>')
    html = replace_once(html, '<script src="loader.js"></script>', f'<script>\n{loader}</script>')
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
    for part in ('html', 'css', 'icon', 'loader', 'manifest', 'worker', 'script', 'fonts'):
        parser.add_argument('--' + part, required=True)
    parser.add_argument('--inflate')
    args = parser.parse_args()
    site(args) if args.mode == 'site' else single(args)


if __name__ == '__main__':
    main()
