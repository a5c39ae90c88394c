// SPDX-License-Identifier: MIT
// Editing the list: long pastes and drops put in as lines of their own, and copying and
// cutting its text with its line breaks.
'use strict';
/* global flushMemo */
/* exported handleCopy, handleInput, linesOf */

// A long pasted or dropped text goes in as lines of their own, without the editor's
// command, which takes seconds for it; a shorter one through the editor, which can undo
// it. A long line is held in pieces that the browser lays out only when they come into
// view: laying out a 1 MB line at the list's width takes longer than a second; many lines
// are held in blocks of lines in the same way.
const pieceLength = 4096;
const blockLines = 256;
const longPaste = 16384;

const lineHeightOf = (style) => parseFloat(style.lineHeight) || 1.15 * parseFloat(style.fontSize);
const isBlock = (node) => node.nodeType === Node.ELEMENT_NODE && node.classList.contains('lines');

function lineOf(memo, node) {
    while (node !== null && node.parentNode !== memo && !(node.parentNode && isBlock(node.parentNode))) {
        node = node.parentNode;
    }
    return node === null || isBlock(node) ? null : node;
}

function* linesOf(memo) {
    for (const child of memo.childNodes) {
        if (isBlock(child)) {
            yield* child.childNodes;
        } else {
            yield child;
        }
    }
}

// Text as the content of an element in markup; the parser drops NUL, so no text with
// one goes this way.
function escapeMarkup(text) {
    return text.replace(/[&<>]/g, (c) => (c === '&' ? '&amp;' : c === '<' ? '&lt;' : '&gt;'));
}

function newLine(memo, text) {
    const line = document.createElement('div');
    fillLine(memo, line, text);
    return line;
}

// A short text as it is; a long one in pieces, each ending after a space if one is near.
function fillLine(memo, line, text) {
    if (text.length <= pieceLength) {
        if (text !== '') {
            line.append(text);
        }
        return;
    }
    const style = getComputedStyle(memo);
    // A canvas element where OffscreenCanvas is missing (Safari before 16.4).
    const canvas = () => (typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(1, 1) : document.createElement('canvas'));
    const measure = fillLine.context || (fillLine.context = canvas().getContext('2d'));
    measure.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    const sample = text.slice(0, 256);
    const perCharacter = measure.measureText(sample).width / sample.length;
    const width = Math.max(memo.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight), 1);
    const lineHeight = lineHeightOf(style);
    for (let at = 0; at < text.length;) {
        let end = Math.min(at + pieceLength, text.length);
        if (end < text.length) {
            const space = text.lastIndexOf(' ', end - 1);
            end = space >= end - 64 ? space + 1 : end;
        }
        const piece = document.createElement('span');
        piece.className = 'piece';
        piece.textContent = text.slice(at, end);
        const rows = Math.ceil(((end - at) * perCharacter) / width);
        piece.style.setProperty('--rows-height', `${Math.max(rows, 1) * lineHeight}px`);
        line.append(piece);
        at = end;
    }
}

// The text of a range of the memo: its lines' parts, joined by line breaks.
function memoText(memo, range) {
    const parts = [];
    for (const line of linesOf(memo)) {
        if (range.intersectsNode(line)) {
            const part = document.createRange();
            part.selectNodeContents(line);
            if (part.compareBoundaryPoints(Range.START_TO_START, range) < 0) {
                part.setStart(range.startContainer, range.startOffset);
            }
            if (part.compareBoundaryPoints(Range.END_TO_END, range) > 0) {
                part.setEnd(range.endContainer, range.endOffset);
            }
            parts.push(part.toString());
        }
    }
    return parts.join('\n');
}

function selectedRange(memo) {
    const selection = getSelection();
    if (selection.rangeCount > 0 && memo.contains(selection.getRangeAt(0).commonAncestorContainer)) {
        return selection.getRangeAt(0);
    }
    const end = document.createRange();
    end.selectNodeContents(memo);
    end.collapse(false);
    return end;
}

// Removes what a range holds; the lines it began and ended in become one.
function deleteRange(memo, range) {
    const first = lineOf(memo, range.startContainer);
    const last = lineOf(memo, range.endContainer);
    range.deleteContents();
    if (first !== null && last !== null && first !== last && last.isConnected) {
        if (first.nodeType === Node.TEXT_NODE || last.nodeType === Node.TEXT_NODE) {
            first.after(last.textContent);
        } else {
            first.append(...last.childNodes);
        }
        last.remove();
    }
    for (const block of Array.from(memo.children).filter((child) => isBlock(child) && !child.hasChildNodes())) {
        block.remove();
    }
}

function insertText(memo, text) {
    flushMemo(memo);
    const range = selectedRange(memo);
    deleteRange(memo, range);
    const lines = text.split(/\r\n|\r|\n/);
    let line = lineOf(memo, range.startContainer);
    if (line === null) {
        // The caret between lines, or in the empty memo: a new line there.
        line = document.createElement('div');
        range.insertNode(line);
        range.setStart(line, 0);
    } else if (line.nodeType === Node.TEXT_NODE) {
        // Typed text straight in the memo becomes a line element.
        const wrapper = document.createElement('div');
        const offset = range.startContainer === line ? range.startOffset : line.length;
        line.replaceWith(wrapper);
        wrapper.append(line);
        range.setStart(line, offset);
        line = wrapper;
    }
    const tail = document.createRange();
    tail.setStart(range.startContainer, range.startOffset);
    tail.setEnd(line, line.childNodes.length);
    const rest = tail.extractContents();
    fillLine(memo, line, lines[0]);
    let last = line;
    const lineHeight = lineHeightOf(getComputedStyle(memo));
    const middle = lines.length > blockLines + 1 ? lines.slice(1, -1) : [];
    if (middle.length > 0 && last.parentNode === memo) {
        for (let at = 0; at < middle.length; at += blockLines) {
            const block = document.createElement('div');
            block.className = 'lines';
            const part = middle.slice(at, at + blockLines);
            block.style.setProperty('--lines-height', `${part.length * lineHeight}px`);
            if (part.every((text) => text.length <= pieceLength && !text.includes('\0'))) {
                // As markup: the browser's parser builds the lines' elements in half the
                // time that making them one by one takes.
                block.innerHTML = part.map((text) => `<div>${escapeMarkup(text)}</div>`).join('');
            } else {
                block.append(...part.map((text) => newLine(memo, text)));
            }
            last.after(block);
            last = block;
        }
    }
    for (const part of middle.length > 0 && last !== line ? lines.slice(-1) : lines.slice(1)) {
        const next = newLine(memo, part);
        last.after(next);
        last = next;
    }
    const caret = document.createRange();
    caret.selectNodeContents(last);
    caret.collapse(false);
    last.append(rest);
    const selection = getSelection();
    selection.removeAllRanges();
    selection.addRange(caret);
    (last.lastElementChild || last).scrollIntoView({ block: 'nearest', inline: 'nearest' });
}

function handleInput(memo, event) {
    if (!['insertFromPaste', 'insertFromDrop', 'insertReplacementText'].includes(event.inputType)) {
        return;
    }
    const text = event.dataTransfer ? event.dataTransfer.getData('text/plain') : event.data || '';
    if (text.length < longPaste) {
        return;
    }
    event.preventDefault();
    insertText(memo, text);
}

function handleCopy(memo, event, cut) {
    const selection = getSelection();
    if (selection.rangeCount === 0 || selection.isCollapsed) {
        return;
    }
    const range = selection.getRangeAt(0);
    event.preventDefault();
    event.clipboardData.setData('text/plain', memoText(memo, range));
    if (cut) {
        deleteRange(memo, range);
    }
}
