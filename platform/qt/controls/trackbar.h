// SPDX-License-Identifier: MIT
// A horizontal slider with tick marks below it.
#pragma once

#include <QSlider>
#include <QString>

class TTrackBar : public QSlider
{
    Q_OBJECT
    // The value as a screen reader is to say it, "%1" standing for the number ("%1
    // Millisekunden"). Qt's accessibility bridge hands out only the bare number, and
    // no text of it, so the text is the slider's description, renewed with the value:
    // Orca says it when the slider gets the focus. For a change it says the number
    // only: the bridge's notice of a new description carries no text to say.
    Q_PROPERTY(QString valueText READ valueText WRITE setValueText)

public:
    explicit TTrackBar(QWidget* parent = nullptr) : QSlider(Qt::Horizontal, parent)
    {
        setTickPosition(QSlider::TicksBelow);
        connect(this, &QSlider::valueChanged, this, &TTrackBar::describeValue);
    }

    QString valueText() const { return valueText_; }
    void setValueText(const QString& text)
    {
        valueText_ = text;
        describeValue();
    }

private:
    void describeValue()
    {
        if (!valueText_.isEmpty()) {
            setAccessibleDescription(valueText_.arg(value()));
        }
    }

    QString valueText_;
};
