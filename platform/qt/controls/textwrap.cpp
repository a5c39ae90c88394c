// SPDX-License-Identifier: MIT
#include "textwrap.h"

// One pass measures the longest stretch without a breakable space, 0 for an empty text;
// wrapModeFor turns that length into the wrap mode.
qsizetype longestRun(QStringView text)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : text) {
        // Qt's line breaking never breaks at a no-break space.
        if (c.isSpace() && c.decompositionTag() != QChar::NoBreak) {
            run = 0;
        } else {
            longest = qMax(longest, ++run);
        }
    }
    return longest;
}

QTextOption::WrapMode wrapModeFor(qsizetype longestRunLength)
{
    // A run of exactly 1000 still wraps at words; 1001 wraps anywhere.
    return longestRunLength > longRun ? QTextOption::WrapAnywhere
                                      : QTextOption::WrapAtWordBoundaryOrAnywhere;
}
