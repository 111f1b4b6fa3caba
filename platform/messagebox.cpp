// The program's message box.
#include "platform/messagebox.h"

#include "platform/core/captiontext.h"
#include "platform/services.h"
#include "platform/windowcontrol.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>
#include <QWindow>

#include <algorithm>

namespace {

// The box's buttons in the order its button row shows them (Qt keeps them by their roles,
// Cancel before Yes and No, and lays them out in the order of the desktop's guidelines).
QList<QAbstractButton*> shownOrder(const QMessageBox& box)
{
    QList<QAbstractButton*> buttons = box.buttons();
    const QDialogButtonBox* row = box.findChild<QDialogButtonBox*>();
    if (!row || !row->layout())
        return buttons;
    QList<QAbstractButton*> shown;
    for (int i = 0; i < row->layout()->count(); ++i)
        if (auto* button = qobject_cast<QAbstractButton*>(row->layout()->itemAt(i)->widget());
            button && buttons.removeOne(button))
            shown << button;
    return shown + buttons;
}

// The frame the window manager draws around the box: its own once drawn, else that of
// the window it belongs to, else the one the window manager says it will draw.
QMargins frameAround(QWidget& box)
{
    const QWidget* owner = box.parentWidget() ? box.parentWidget()->window() : nullptr;
    for (const QWidget* window : {static_cast<const QWidget*>(&box), owner})
        if (window && window->isVisible() && window->windowHandle()
            && !window->windowHandle()->frameMargins().isNull())
            return window->windowHandle()->frameMargins();
    return Platform().windows ? Platform().windows->frameBeforeShown(&box) : QMargins();
}

// The label's text wraps at whatever width the label is given, between words and anywhere
// in a word too long for a line (Qt's box wraps a long word so only at the box's width,
// and notes the label as wide as that word).
void wrapAnywhere(QLabel& label)
{
    label.setMinimumWidth(1);
    label.setWordWrap(true);
    label.heightForWidth(label.width()); // the text laid out again, wrapped between words
    if (auto* document = label.findChild<QTextDocument*>()) {
        QTextOption option = document->defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document->setDefaultTextOption(option);
    }
}

} // namespace

QString MessageBoxClipboardText(const QString& caption, const QString& text, const QStringList& buttons)
{
    const QString line = QStringLiteral("---------------------------\n");
    QString words;
    for (const QString& button : buttons)
        words += LabelDisplayText(button) + QStringLiteral("   ");
    return line + caption + u'\n' + line + text + u'\n' + line + words + u'\n' + line;
}

void CopyableMessageBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        QStringList words;
        for (const QAbstractButton* button : shownOrder(*this))
            words << button->text();
        QGuiApplication::clipboard()->setText(MessageBoxClipboardText(windowTitle(), text(), words));
        event->accept();
        return;
    }
    // Qt's box presses a button at its letter typed alone; Alt with it is a shortcut of the
    // button itself and never comes here.
    const bool typed = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
                       && !event->text().isEmpty() && event->text().at(0).isPrint();
    if (!m_letterAnswers && typed) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void CopyableMessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event); // sized to its text and placed over its window
    fitScreen();
}

bool CopyableMessageBox::event(QEvent* event)
{
    // Qt sizes the box to its text again at every layout request; once the text scrolls,
    // the box keeps the size that fits the screen.
    if (m_scroll && event->type() == QEvent::LayoutRequest)
        return QDialog::event(event);
    const bool done = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible())
        fitScreen();
    return done;
}

void CopyableMessageBox::fitScreen()
{
    const QScreen* shown = QGuiApplication::screenAt(geometry().center());
    if (!shown)
        shown = screen();
    if (!shown)
        return;
    const QRect area = shown->availableGeometry().marginsRemoved(frameAround(*this));
    if (!m_scroll) {
        if (width() <= area.width() && height() <= area.height())
            return;
        // The text goes into a scroll area in its place; the icon and the buttons stay.
        auto* grid = qobject_cast<QGridLayout*>(layout());
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const int index = grid && label ? grid->indexOf(label) : -1;
        if (index < 0)
            return;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        grid->removeWidget(label);
        m_scroll = new QScrollArea(this);
        m_scroll->setObjectName(QStringLiteral("MessageText"));
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setWidgetResizable(true);
        m_scroll->setFocusPolicy(Qt::TabFocus); // the keys scroll it; the buttons keep the focus
        m_scroll->setWidget(label);
        wrapAnywhere(*label);
        grid->addWidget(m_scroll, row, column, rows, columns);
        // As wide as the text was, with room for the scroll bar, and as tall as the text
        // is at that width, within the area.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
        const int width = std::min(this->width() + bar, area.width());
        setFixedSize(width, area.height());
        layout()->activate();
        const int around = height() - m_scroll->height();
        const int text = label->heightForWidth(std::max(1, m_scroll->width() - bar));
        m_fitted = QSize(width, std::min(around + text, area.height()));
    }
    setFixedSize(m_fitted);
    adjustPosition(parentWidget()); // placed again over its window, within the screen
}
