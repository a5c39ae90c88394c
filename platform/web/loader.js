// SPDX-License-Identifier: MIT
// Runs first, before the page's style and program: marks the page as scripted (which
// hides the sentence for a browser without JavaScript), says in German which of the
// page's files did not load, scales the window and its dialogs to a narrow screen, and
// on a server keeps the site for offline use (sw.js).
'use strict';

document.documentElement.classList.add('scripted');

// Says which file the page could not load. From a folder (file://) a browser may refuse
// to fetch the WebAssembly at all; the single file holds it and runs from there.
globalThis.achtdamenNotLoaded = (file) => {
    const notice = document.getElementById('not-loaded');
    if (notice === null || !notice.hidden) {
        return;
    }
    notice.textContent =
        location.protocol === 'file:'
            ? `Aus einem Ordner geöffnet, kann diese Seite die Datei „${file}“ nicht laden. ` +
              'Bitte öffnen Sie stattdessen die Datei „achtdamen.html“: Sie enthält das ganze Programm ' +
              'und läuft ohne Webserver.'
            : `Das Acht-Damen-Problem kann nicht starten: Die Datei „${file}“ konnte nicht geladen werden. ` +
              'Bitte laden Sie die Seite neu oder wenden Sie sich an die Betreuung des Webservers.';
    notice.hidden = false;
};

// A script or style sheet that fails to load: its error event reaches the window only
// in the capture phase.
addEventListener(
    'error',
    (event) => {
        const target = event.target;
        if (target instanceof HTMLScriptElement || target instanceof HTMLLinkElement) {
            globalThis.achtdamenNotLoaded(decodeURIComponent(new URL(target.src || target.href).pathname.split('/').pop()));
        }
    },
    true
);

// The window and its dialogs are drawn at 1 CSS pixel per design pixel; a screen narrower
// than the window with its margin scales them as a whole, as a desktop's scale factor
// does, so that nothing needs panning sideways.
(() => {
    const margin = 2 * 16;
    const fit = () => {
        const window = document.querySelector('.window');
        const width = window && parseFloat(getComputedStyle(window).getPropertyValue('--outer-width'));
        const scale = width > 0 ? Math.min(1, document.documentElement.clientWidth / (width + margin)) : 1;
        document.documentElement.style.setProperty('--fit', String(scale));
    };
    // Set in the next frame: a change within the observer's callback would change what
    // it observes in the same frame.
    addEventListener('resize', fit);
    const observer = new ResizeObserver(() => requestAnimationFrame(fit));
    addEventListener('DOMContentLoaded', () => observer.observe(document.getElementById('page')));
})();

// The site, not the single file, names a manifest: only a site served over HTTP(S) is
// kept for offline use.
if (location.protocol !== 'file:' && 'serviceWorker' in navigator && document.querySelector('link[rel="manifest"]')) {
    addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
}
