// SPDX-License-Identifier: MIT
// The object `achtdamen`, through which the program's thread calls the page, and its first
// part: the queue of what the user does, the wait for it, and the yield to the page.
'use strict';
/* exported keyName, post */

var achtdamen = (globalThis.achtdamen = {});

// The key pressed; by its place on the keyboard where the engine does not name it
// (WebKitGTK gives Shift+Tab as "Unidentified").
const keyName = (event) => (event.key === 'Unidentified' ? event.code : event.key);
const queue = [];
let wake = null;

// The program wakes in a task of its own, after the event's dispatch and its
// default action (a prevented click on a check box restores the box only then).
const waking = new MessageChannel();
waking.port1.onmessage = () => {
    if (wake !== null && queue.length > 0) {
        const resolve = wake;
        wake = null;
        resolve();
    }
};

function post(target, kind, value) {
    queue.push([target, kind, value === undefined ? 0 : value]);
    if (wake !== null) {
        waking.port2.postMessage(0);
    }
}

const channel = new MessageChannel();
let yielded = null;
channel.port1.onmessage = () => {
    const resolve = yielded;
    yielded = null;
    resolve();
};

Object.assign(achtdamen, {
    takeAll() {
        return queue.splice(0, queue.length);
    },
    nextInput() {
        return new Promise((resolve) => {
            if (queue.length > 0) {
                resolve();
            } else {
                wake = resolve;
            }
        });
    },
    yieldTask() {
        return new Promise((resolve) => {
            yielded = resolve;
            channel.port2.postMessage(0);
        });
    },
});
