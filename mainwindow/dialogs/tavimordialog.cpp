// The dialog base: counting, stay-on-top and translation in one place.
#include "mainwindow/dialogs/tavimordialog.h"

#include "language/applylanguage.h"
#include "platform/helptopic.h"
#include "platform/services.h"
#include "platform/windowcontrol.h"
#include "settings/tappinfo.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLayout>
#include <QShowEvent>

TavimorDialog::TavimorDialog(const char* objectName, int formCode, QWidget* parent, TAppInfo* appInfo)
    : QDialog(parent)
    , m_formCode(formCode)
    , m_appInfo(appInfo ? appInfo : AppInfo)
{
    setObjectName(QLatin1String(objectName));
    // F1 shows the help; a dialog with a topic of its own gives it after this.
    SetHelpTopic(this, 0);
}

TavimorDialog::~TavimorDialog()
{
    uncount();
}

bool TavimorDialog::ApplyFormLanguage(const QString& languageFile)
{
    if (m_formCode == FormCode::None)
        return false;
    m_languageFile = languageFile;
    return ApplyLanguage(this, m_formCode, languageFile);
}

void TavimorDialog::count()
{
    if (m_counted || !m_appInfo)
        return;
    ++m_appInfo->ModalCount;
    m_counted = true;
}

void TavimorDialog::uncount()
{
    if (!m_counted)
        return;
    --m_appInfo->ModalCount;
    m_counted = false;
}

void TavimorDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show is the desktop un-minimising a dialog already shown.
    if (event->spontaneous() || m_counted)
        return;
    count();
    if (m_appInfo && m_appInfo->StayOnTop)
        Platform().windows->setTopmost(this, true);
    FormShow();
    growToFitTexts();
}

int TitleBarWidth(const QWidget& window)
{
    QFont font = window.font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() + 1);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(window.windowTitle()) + TitleBarButtonsRoom * metrics.height();
}

void TavimorDialog::growToFitTexts()
{
    // A dialog laid out by its layout is never smaller than its texts need in the
    // language in use, also where its design gives it a fixed size.
    QLayout* box = layout();
    if (!box)
        return;
    box->activate();
    const QSize needed = box->totalMinimumSize();
    if (minimumSize() == maximumSize()) {
        if (needed.width() > width() || needed.height() > height())
            setFixedSize(size().expandedTo(needed));
        widenForTitle(*box);
    } else {
        setMinimumSize(minimumSize().expandedTo(needed));
        resize(size().expandedTo(needed));
    }
}

void TavimorDialog::widenForTitle(QLayout& box)
{
    // The window manager cuts a title its frame has no room for, and the user cannot
    // widen a dialog of fixed size.
    const int needed = TitleBarWidth(*this);
    if (needed <= width())
        return;
    auto* column = qobject_cast<QBoxLayout*>(&box);
    if (box.sizeConstraint() == QLayout::SetFixedSize && column
        && (column->direction() == QBoxLayout::TopToBottom || column->direction() == QBoxLayout::BottomToTop)) {
        // A layout that sizes the dialog itself takes the width as the least of its column.
        const QMargins margins = box.contentsMargins();
        column->addStrut(needed - margins.left() - margins.right());
        box.activate();
        return;
    }
    if (box.sizeConstraint() == QLayout::SetFixedSize)
        box.setSizeConstraint(QLayout::SetDefaultConstraint);
    setFixedSize(needed, height());
}

void TavimorDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous() || !m_counted)
        return;
    FormClose();
    uncount();
}

void TavimorDialog::done(int result)
{
    // done() hides the dialog; the close handler runs before the result is taken.
    if (m_counted) {
        FormClose();
        uncount();
    }
    QDialog::done(result);
}
