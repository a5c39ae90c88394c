// SPDX-License-Identifier: MIT
#include "messagebox.h"

#include "screenreader.h"
#include "textwrap.h"

#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace {

QRect availableArea(const QWidget* widget)
{
    const QScreen* screen = widget->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    // Before Qt knows any screen: one of the smallest a desktop has.
    const QRect noScreen(0, 0, 640, 480);
    return screen != nullptr ? screen->availableGeometry() : noScreen;
}

QStyle::StandardPixmap pixmapOf(MessageBox::Icon icon)
{
    switch (icon) {
    case MessageBox::Information:
        return QStyle::SP_MessageBoxInformation;
    case MessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case MessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case MessageBox::Question:
        return QStyle::SP_MessageBoxQuestion;
    case MessageBox::NoIcon:
        break;
    }
    return QStyle::SP_CustomBase;
}

// Screen readers take the box for an alert, whose text they read out as its label.
class AccessibleText : public QAccessibleWidget
{
public:
    AccessibleText(QWidget* view, const MessageBox* box)
        : QAccessibleWidget(view, QAccessible::StaticText), box_(box)
    {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? box_->text() : QAccessibleWidget::text(t);
    }

private:
    const MessageBox* box_;
};

// A screen reader asks for the box's description as it starts to say the box.
class AccessibleBox : public QAccessibleWidget
{
public:
    explicit AccessibleBox(MessageBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage), box_(box)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description && box_->isVisible()) {
            box_->heard();
        }
        return QAccessibleWidget::text(t);
    }

private:
    MessageBox* box_;
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    Q_UNUSED(className);
    if (auto* box = qobject_cast<MessageBox*>(object); box != nullptr) {
        return new AccessibleBox(box);
    }
    if (auto* view = qobject_cast<QTextEdit*>(object); view != nullptr) {
        if (auto* box = qobject_cast<const MessageBox*>(view->parent());
            box != nullptr && box->textView() == view) {
            return new AccessibleText(view, box);
        }
    }
    return nullptr;
}

// An atom of the program's own, appended to with nothing to open the box to keys.
xcb_atom_t gateAtom(xcb_connection_t* connection)
{
    static const xcb_atom_t atom = [connection] {
        constexpr char name[] = "_ACHTDAMEN_KEY_GATE";
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(connection, 0, sizeof name - 1, name);
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
        return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }();
    return atom;
}

// Drops the keys that the X server gave another window, which Qt would hand to the box
// as the window now active: they were typed before the box had the keyboard, in the
// window below, and were meant for it. Only keys that reach the box itself act in it,
// and only once it could be heard: dropped here, as they come from the X server, they
// are not held up by Qt's accessibility bridge until the screen reader has answered, by
// when the box may have been heard. Which keys came before that moment is told by the
// X server's order of events, not by when Qt handles them: a busy program may handle the
// screen reader's question before keys typed earlier.
class TypedAheadKeys : public QAbstractNativeEventFilter
{
public:
    explicit TypedAheadKeys(MessageBox* box) : box_(box)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~TypedAheadKeys() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    TypedAheadKeys(const TypedAheadKeys&) = delete;
    TypedAheadKeys& operator=(const TypedAheadKeys&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override
    {
        Q_UNUSED(result);
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int kind = event->response_type & 0x7f;
        const bool ownWindow = box_->windowHandle() != nullptr;
        if (kind == XCB_PROPERTY_NOTIFY) {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
            if (ownWindow && change->window == static_cast<xcb_window_t>(box_->winId()) &&
                change->atom != XCB_ATOM_NONE && box_->keyGate() == change->atom) {
                box_->openToKeys();
                return true;
            }
            return false;
        }
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) {
            return false;
        }
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        return !ownWindow || key->event != static_cast<xcb_window_t>(box_->winId()) ||
               !box_->wasHeard();
    }

private:
    MessageBox* box_;
};

} // namespace

void installMessageBoxAccessibility()
{
    QAccessible::installFactory(accessibleFor);
}

QWidget* MessageBox::owner()
{
    if (QWidget* active = QApplication::activeWindow(); active != nullptr) {
        return active;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowType() == Qt::Window) {
            return widget;
        }
    }
    return nullptr;
}

// A dialog of the owner's, so that the window manager keeps it above the owner and offers
// neither minimising nor maximising.
MessageBox::MessageBox(Icon icon, const QString& caption, const QString& text,
                       std::optional<QPoint> position)
    : QDialog(owner(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      icon_(icon), text_(text), position_(position), view_(new QTextEdit(this)),
      buttonBox_(new QDialogButtonBox(Qt::Horizontal, this))
{
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    if (icon != NoIcon) {
        auto* iconLabel = new QLabel(this);
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        iconLabel->setPixmap(style()->standardIcon(pixmapOf(icon), nullptr, this).pixmap(size));
        iconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        grid->addWidget(iconLabel, 0, 0);
    }
    grid->addWidget(view_, 0, 1, Qt::AlignLeft | Qt::AlignTop);
    buttonBox_->setCenterButtons(
        style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this) != 0);
    // Room made for the caption stays beside the text, not between the icon and it.
    grid->setColumnStretch(1, 1);
    grid->addWidget(buttonBox_, 1, 0, 1, 2);
    connect(buttonBox_, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
        clicked_ = button;
        done(QDialog::Accepted);
    });

    // The text as it is, in a paragraph of its own direction left to right: a text that
    // starts with the user's right-to-left characters keeps them in their order inside
    // it, but does not turn the sentence around.
    view_->setReadOnly(true);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    // On the box's own background, whatever the palette and the style draw there.
    view_->viewport()->setAutoFillBackground(false);
    QTextDocument* document = view_->document();
    QTextOption option = document->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(wrapModeFor(longestRun(text)));
    document->setDefaultTextOption(option);
    document->setUndoRedoEnabled(false);
    view_->setPlainText(text);
    sizeText(caption);
}

// The text's view is as large as its text laid out at the width it gets, within most of
// the screen; a text taller than that scrolls inside it, and Tab then reaches it, so that
// it can be scrolled by keyboard. The box is wide enough for its caption in the window
// manager's title bar.
void MessageBox::sizeText(const QString& caption)
{
    // Most of the screen: two thirds of either side.
    const QSize most = availableArea(this).size() * 2 / 3;
    const int margins = 2 * view_->frameWidth();
    const int widest = most.width() - margins;
    const int tallest = most.height() - margins;
    QTextDocument* document = view_->document();
    const qreal margin = document->documentMargin();

    // A first layout wrapped at the widest, line by line, that stops once the text is
    // well past the tallest: a long text costs no more than a box full of it.
    const QTextOption option = document->defaultTextOption();
    const qreal stop = tallest + tallest / 4.0;
    qreal height = 2 * margin;
    qreal natural = 0;
    for (QTextBlock block = document->begin(); block.isValid() && height <= stop;
         block = block.next()) {
        QTextLayout layout(block.text(), view_->font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid() && height <= stop;
             line = layout.createLine()) {
            line.setLineWidth(widest - 2 * margin);
            natural = qMax(natural, line.naturalTextWidth());
            height += line.height();
        }
        layout.endLayout();
    }
    bool scrolls = height > stop;
    int width = widest;
    int textHeight = tallest;
    if (!scrolls) {
        // The height as the view will lay the text out, at the width of its widest line:
        // on a copy, since the view sets its own document's width to its current one.
        // A pixel to spare beyond the widest line, so that the view does not wrap it.
        const int spare = 1;
        width = qMin(qCeil(natural + 2 * margin) + spare, widest);
        const std::unique_ptr<QTextDocument> copy(document->clone());
        copy->setDefaultFont(view_->font());
        copy->setTextWidth(width);
        textHeight = qCeil(copy->size().height());
        scrolls = textHeight > tallest;
    }
    view_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QSize size(width + margins, qMin(textHeight, tallest) + margins);
    if (scrolls) {
        view_->setFocusPolicy(Qt::StrongFocus);
        size.setWidth(
            qMin(size.width() + view_->verticalScrollBar()->sizeHint().width(), most.width()));
    } else {
        view_->setFocusPolicy(Qt::NoFocus);
    }
    view_->setFixedSize(size);

    // The window manager's title font is not known here. The caption gets room in the
    // application's family, bold, at no less than 11 points (the largest title font of
    // the common desktops), with three buttons of one and a half lines on either side, as
    // a title may stand centred between the buttons of both sides.
    const qreal largestTitlePoints = 11;
    const int buttonsPerSide = 3;
    QFont titleFont = QApplication::font(this);
    titleFont.setBold(true);
    if (QFontInfo(titleFont).pointSizeF() < largestTitlePoints) {
        titleFont.setPointSizeF(largestTitlePoints);
    }
    const QFontMetrics title(titleFont);
    const int titleButton = title.height() * 3 / 2;
    const int captionWidth = title.horizontalAdvance(caption) + 2 * buttonsPerSide * titleButton;
    buttonBox_->setMinimumWidth(qMin(captionWidth, availableArea(this).width()) -
                                layout()->contentsMargins().left() -
                                layout()->contentsMargins().right());
}

// All buttons share one role, so that they stand in the order added on every desktop,
// and none is a standard button, which some styles give an icon.
QPushButton* MessageBox::addTextButton(const QString& text)
{
    return buttonBox_->addButton(text, QDialogButtonBox::ActionRole);
}

void MessageBox::setDefaultButton(QPushButton* button)
{
    if (default_ != nullptr) {
        default_->setDefault(false);
    }
    default_ = button;
    button->setDefault(true);
}

void MessageBox::setEscapeButton(QPushButton* button)
{
    escape_ = button;
}

QList<QAbstractButton*> MessageBox::buttons() const
{
    return buttonBox_->buttons();
}

void MessageBox::reject()
{
    clicked_ = escape_;
    QDialog::reject();
}

int MessageBox::exec()
{
    const QPointer<QWidget> window = parentWidget();
    int result = 0;
    {
        const TypedAheadKeys typedAhead(this);
        if (screenReaderListens()) {
            heard_ = false;
            installEventFilter(this);
            for (QWidget* child : findChildren<QWidget*>()) {
                child->installEventFilter(this);
            }
            // A screen reader that has not asked by then may never ask.
            const std::chrono::milliseconds fallback(1500);
            QTimer::singleShot(fallback, this, &MessageBox::heard);
        }
        result = QDialog::exec();
    }
    // Without a window manager, the keyboard would otherwise stay with the root window.
    if (window != nullptr && window->isVisible()) {
        window->activateWindow();
    }
    return result;
}

// On X, keys act once the X server has answered a request sent now: every key it had
// sent before comes ahead of that answer, and is dropped.
void MessageBox::heard()
{
    if (heard_ || keyGate_ != 0) {
        return;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && QGuiApplication::platformName() == QLatin1String("xcb") &&
        windowHandle() != nullptr && isVisible()) {
        xcb_connection_t* connection = x11->connection();
        const xcb_atom_t atom = gateAtom(connection);
        if (atom != XCB_ATOM_NONE) {
            keyGate_ = atom;
            xcb_change_property(connection, XCB_PROP_MODE_APPEND,
                                static_cast<xcb_window_t>(winId()), atom, XCB_ATOM_STRING, 8, 0,
                                nullptr);
            xcb_flush(connection);
            return;
        }
    }
    heard_ = true;
}

void MessageBox::openToKeys()
{
    keyGate_ = 0;
    heard_ = true;
}

// Keys that reach the box before it could be heard are dropped, not kept for later: here
// those that no native filter dropped before (on X, the native filter drops them).
bool MessageBox::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    return (key && !heard_) || QDialog::eventFilter(watched, event);
}

// Placed only once its size is known.
void MessageBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (position_) {
        move(*position_);
    } else {
        move(availableArea(this).center() - QPoint(width() / 2, height() / 2));
    }
    if (default_ != nullptr) {
        default_->setFocus();
    }
}
