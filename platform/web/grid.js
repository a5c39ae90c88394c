// SPDX-License-Identifier: MIT
// The string grid's table: its cells built for a size, and each cell's text and name.
'use strict';
/* global achtdamen */

Object.assign(achtdamen, {
    // The label cells are header cells of their row or column; the corner is an empty cell.
    buildGrid(control, columns, rows, fixedCols, fixedRows) {
        control.element.textContent = '';
        control.cells = [];
        const body = document.createElement('tbody');
        for (let row = 0; row < rows; ++row) {
            const tr = document.createElement('tr');
            for (let col = 0; col < columns; ++col) {
                const fixedRow = row < fixedRows;
                const fixedCol = col < fixedCols;
                const header = fixedRow !== fixedCol;
                const cell = document.createElement(header ? 'th' : 'td');
                if (header) {
                    cell.scope = fixedRow ? 'col' : 'row';
                }
                if (fixedRow || fixedCol) {
                    cell.classList.add('fixed');
                } else if (row === fixedRows && col === fixedCols) {
                    cell.classList.add('current');
                }
                tr.append(cell);
                control.cells.push(cell);
            }
            body.append(tr);
        }
        control.element.append(body);
    },
    // The cells' width and height and the lines' width, in pixels.
    gridMetric(control, which, value) {
        const property = { cellWidth: '--cell-width', cellHeight: '--cell-height', lineWidth: '--grid-line' }[which];
        control.element.style.setProperty(property, value + 'px');
    },
    // A label cell's text, which names it.
    gridCellText(control, index, text) {
        control.cells[index].textContent = text;
    },
    // A screen reader's reading and table keys say a square's text, not its name: the
    // text shown is hidden from them, and the spoken one ("Dame", "leer") is not shown.
    gridSquare(control, index, shown, spoken, name) {
        const cell = control.cells[index];
        cell.setAttribute('aria-label', name);
        cell.textContent = '';
        if (shown !== '') {
            const visible = document.createElement('span');
            visible.setAttribute('aria-hidden', 'true');
            visible.textContent = shown;
            cell.append(visible);
        }
        const heard = document.createElement('span');
        heard.className = 'visually-hidden';
        heard.textContent = spoken;
        cell.append(heard);
    },
});
