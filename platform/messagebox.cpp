// SPDX-License-Identifier: MIT
#include "messagebox.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

namespace {

QRect availableArea(const QWidget* widget)
{
    const QScreen* screen = widget->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

} // namespace

MessageBox::MessageBox(Icon icon, const QString& caption, const QString& text, QPoint position)
    : position_(position)
{
    setIcon(icon);
    setWindowTitle(caption);
    setTextFormat(Qt::PlainText);
    setText(text);
    scrollLongText();
}

// All buttons share one role, so that they stand in the order added on every desktop,
// and none is a standard button, which some styles give an icon.
QPushButton* MessageBox::addTextButton(const QString& text)
{
    return addButton(text, QMessageBox::ActionRole);
}

// A text wider or taller than most of the screen goes into a scroll area of that size,
// where it keeps its lines and can be read to its end.
void MessageBox::scrollLongText()
{
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (label == nullptr || grid == nullptr) {
        return;
    }
    const QSize most = availableArea(this).size() * 2 / 3;
    label->setWordWrap(true);
    if (label->minimumSizeHint().width() <= most.width() &&
        label->heightForWidth(most.width()) <= most.height()) {
        return;
    }
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
    grid->removeWidget(label);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("messageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(label);
    scroll->setWidgetResizable(true);
    const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
    scroll->setFixedSize(qMin(textWidth, most.width()) +
                             scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                         most.height());
    grid->addWidget(scroll, row, column, rowSpan, columnSpan);
}

// Placed only once its size is known.
void MessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    if (position_.x() != -1 && position_.y() != -1) {
        move(position_);
    } else {
        move(availableArea(this).center() - QPoint(width() / 2, height() / 2));
    }
}
