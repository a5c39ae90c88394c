#include "form.h"

#include "application.h"
#include "fontheight.h"

#include <QCloseEvent>
#include <QFont>
#include <QScrollBar>
#include <QStyle>

namespace {

// The layout names a font that Linux desktops lack; these have close metrics.
void substituteMissingFonts()
{
    static const bool done = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                    QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

TForm::TForm(QWidget* parent) : QWidget(parent)
{
    substituteMissingFonts();
    setAutoFillBackground(true);
    horizontalBar_ = new QScrollBar(Qt::Horizontal, this);
    verticalBar_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {horizontalBar_, verticalBar_}) {
        bar->removeEventFilter(this);
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            scrollTo({horizontalBar_->value(), verticalBar_->value()});
        });
    }
}

void TForm::setOuterGeometry(const QRect& geometry)
{
    outerGeometry_ = geometry;
    move(geometry.topLeft());
    resize(geometry.size());
}

QColor TForm::color() const
{
    return palette().color(QPalette::Window);
}

void TForm::setColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

int TForm::fontHeight() const
{
    return ::fontHeight(this);
}

void TForm::setFontHeight(int height)
{
    ::setFontHeight(this, height);
}

void TForm::setActiveControl(QWidget* control)
{
    control->setFocus();
}

void TForm::setActiveControlName(const QString& name)
{
    activeControlName_ = name;
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_) {
        return;
    }
    shown_ = true;
    fitIntoFrame();
    if (auto* control = findChild<QWidget*>(activeControlName_); control != nullptr) {
        setActiveControl(control);
    }
}

// The stored size includes the window manager's frame. Where the frame is known before
// the window is mapped, the first show takes it off; where the window manager adds it
// only after mapping (X11), the window's first move or resize into the frame does. Only
// once: later frame changes (maximising, for one) are the window manager's business.
void TForm::fitIntoFrame()
{
    if (!shown_ || frameFitted_ || !outerGeometry_.isValid()) {
        return;
    }
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isNull()) {
        return;
    }
    frameFitted_ = true;
    resize(outerGeometry_.size() - frame);
}

void TForm::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    fitIntoFrame();
}

void TForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && Application->MainForm() == this) {
        Application->Terminate();
    }
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitIntoFrame();
    updateScrollBars();
}

// The scroll range follows the visible controls, so each one is watched.
void TForm::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    if (event->added() && event->child()->isWidgetType()) {
        event->child()->installEventFilter(this);
    }
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        updateScrollBars();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm::updateScrollBars()
{
    if (horizontalBar_ == nullptr || verticalBar_ == nullptr) {
        return;
    }
    // Extent of the visible controls in unscrolled coordinates.
    QPoint extent;
    for (QObject* object : children()) {
        auto* control = qobject_cast<QWidget*>(object);
        if (control == nullptr || control == horizontalBar_ || control == verticalBar_ ||
            control->isHidden()) {
            continue;
        }
        const QRect r = control->geometry().translated(scrollOffset_);
        extent.setX(qMax(extent.x(), r.x() + r.width()));
        extent.setY(qMax(extent.y(), r.y() + r.height()));
    }

    const int barSize = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize view = size();
    bool needHorizontal = extent.x() > view.width();
    const bool needVertical = extent.y() > view.height() - (needHorizontal ? barSize : 0);
    if (needVertical) {
        view.rwidth() -= barSize;
        needHorizontal = extent.x() > view.width();
    }
    if (needHorizontal) {
        view.rheight() -= barSize;
    }

    horizontalBar_->setRange(0, qMax(0, extent.x() - view.width()));
    horizontalBar_->setPageStep(qMax(1, view.width()));
    horizontalBar_->setGeometry(0, view.height(), view.width(), barSize);
    horizontalBar_->setVisible(needHorizontal);
    verticalBar_->setRange(0, qMax(0, extent.y() - view.height()));
    verticalBar_->setPageStep(qMax(1, view.height()));
    verticalBar_->setGeometry(view.width(), 0, barSize, view.height());
    verticalBar_->setVisible(needVertical);
    horizontalBar_->raise();
    verticalBar_->raise();
}

void TForm::scrollTo(QPoint offset)
{
    const QPoint delta = scrollOffset_ - offset;
    if (delta.isNull()) {
        return;
    }
    scrollOffset_ = offset;
    for (QObject* object : children()) {
        auto* control = qobject_cast<QWidget*>(object);
        if (control != nullptr && control != horizontalBar_ && control != verticalBar_) {
            control->move(control->pos() + delta);
        }
    }
}
