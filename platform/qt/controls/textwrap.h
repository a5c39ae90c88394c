// SPDX-License-Identifier: MIT
// How a text view wraps its lines: anywhere where a run without a break is too long for
// Qt's word wrap, which costs time quadratic in the run's length.
#pragma once

#include <QStringView>
#include <QTextOption>

// The length of the longest run of characters between breakable spaces in the text.
qsizetype longestRun(QStringView text);

// Above this run length a text is wrapped anywhere.
constexpr qsizetype longRun = 1000;

// Word boundaries for a text whose runs are all shorter than longRun, else anywhere: for
// each line Qt's word wrap measures the rest of the run before it breaks inside it.
QTextOption::WrapMode wrapModeFor(qsizetype longestRunLength);
