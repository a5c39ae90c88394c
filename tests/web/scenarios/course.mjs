// SPDX-License-Identifier: MIT
// The displayed search's whole course: 2,056 placements, 92 distinct solutions, each in a
// dialog, in both strategies alike.
import { check, equal } from '../harness.mjs';
import * as ui from '../page.mjs';

// After the last dialog the program waits: a click on the check box is handled at once
// (the list goes), and no further dialog has come.
async function expectIdle(page) {
    await ui.display(page).click();
    await ui.waitIn(page, 'the box handled', (c) => c.list.hidden);
    equal(await ui.openDialogId(page), null, 'an open dialog after the 92nd');
}

const courses = ['rekursiv', 'iterativ'].map((name) => ({
    name: `course ${name}: first solution at the 113th placement, 92 valid distinct ones, 2,056 lines`,
    async body(page) {
        await ui.strategy(page, name).click();
        await ui.waitIn(page, `${name} chosen`, (c, n) => c[n].checked, name);
        await ui.showSearch(page, 0);
        await ui.start(page).click();
        await ui.waitForDialog(page);
        equal((await ui.listLines(page)).length, 113, 'lines at the first solution');
        equal(await ui.counterValue(page), '1', 'the counter');
        const descriptions = await ui.runToEnd(page);
        const lines = await ui.listLines(page);
        equal(lines.length, 2056, 'lines after the search');
        equal(lines.slice(0, 3), ['a1', 'b3', 'c5'], 'the first placements');
        descriptions.forEach((text, i) => {
            const prefix = `Weitersuchen? Lösung ${i + 1}: `;
            check(text.startsWith(prefix), `dialog ${i + 1} says "${prefix}…": "${text}"`);
            check(ui.validSolution(text.slice(prefix.length)), `dialog ${i + 1} names a solution: ${text}`);
        });
        equal(new Set(descriptions.map((d) => d.split(': ')[1])).size, 92, 'distinct solutions');
        equal(await ui.counterValue(page), '92', 'the counter at the end');
        // Each closing dialog gave the focus back to where Start had put it: the check box.
        equal(await ui.focusedName(page), 'Zeige Suchstrategie', 'the focus after the last dialog');
        await expectIdle(page);
        return `${descriptions.length} dialogs, ${lines.length} lines`;
    },
}));

export default [
    ...courses,
    {
        name: 'both strategies take the same course',
        options: { engines: ['chromium'] },
        async body(page) {
            const runs = [];
            for (const name of ['rekursiv', 'iterativ']) {
                await page.reload();
                await ui.strategy(page, name).click();
                await ui.showSearch(page, 0);
                await ui.start(page).click();
                const descriptions = await ui.runToEnd(page);
                runs.push({ lines: (await ui.listLines(page)).join(','), descriptions });
            }
            check(runs[0].lines === runs[1].lines, 'the lists of both strategies are alike');
            equal(runs[1].descriptions, runs[0].descriptions, "both strategies' dialogs");
        },
    },
];
