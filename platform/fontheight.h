// SPDX-License-Identifier: MIT
// Font sizes as the stored layout gives them: the character height in pixels, negative.
#pragma once

class QWidget;

void setFontHeight(QWidget* control, int height);
int fontHeight(const QWidget* control);
