// SPDX-License-Identifier: MIT
// How a text view wraps its lines. Qt's default mode, breaking at word boundaries and
// inside a word only where it must, costs time quadratic in the length of a run without a
// break: for each line it measures the rest of the run before it falls back to breaking
// anywhere. A text holding such a long run is therefore wrapped anywhere, which is linear.
#pragma once

#include <QStringView>
#include <QTextOption>

// The length of the longest run of characters between breakable spaces in the text.
qsizetype longestRun(QStringView text);

// Above this run length a text is wrapped anywhere.
constexpr qsizetype longRun = 1000;

// Word boundaries for a text whose runs are all shorter than longRun, else anywhere.
QTextOption::WrapMode wrapModeFor(qsizetype longestRunLength);
