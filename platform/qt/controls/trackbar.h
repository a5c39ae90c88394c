// SPDX-License-Identifier: MIT
// A horizontal slider with tick marks below it.
#pragma once

#include <QSlider>

class TTrackBar : public QSlider
{
    Q_OBJECT

public:
    explicit TTrackBar(QWidget* parent = nullptr) : QSlider(Qt::Horizontal, parent)
    {
        setTickPosition(QSlider::TicksBelow);
    }
};
