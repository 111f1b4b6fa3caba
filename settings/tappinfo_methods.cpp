// The utility operations of the application-state record: the message box, byte sizes
// and decimal numbers.
#include "settings/tappinfo.h"

#include "platform/messagebox.h"
#include "platform/services.h"
#include "platform/windowcontrol.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <cmath>

// Holds the global state record and its helpers for messages, file sizes and typed decimals.
// MessageBox splits its flags into buttons, icon and default button, shows the box modally and
// translates the button pressed back into a MsgBox number. While the box is open, ModalCount is
// raised and a topmost main window is lowered; both are undone afterwards. The number helpers
// build on each other, from replacing commas up to parsing with a default.
TAppInfo* AppInfo = nullptr;

namespace {

// The program's main window, found by its component name.
QWidget* mainForm()
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        if (w->objectName() == QLatin1String("FormTavimor"))
            return w;
    return nullptr;
}

// The buttons of a box, and the same buttons by position for the DefaultButton flags; NoButton
// fills the unused places.
struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton order[3];
};

ButtonSet buttonsFor(int flags)
{
    using B = QMessageBox;
    // The low four bits choose the buttons and the next four the icon: 292 is 4 + 32 + 256, so Yes
    // and No, the question icon and the second button as default.
    switch (flags & 0xF) {
    case MsgBox::OkCancel: return {B::Ok | B::Cancel, {B::Ok, B::Cancel, B::NoButton}};
    case MsgBox::AbortRetryIgnore: return {B::Abort | B::Retry | B::Ignore, {B::Abort, B::Retry, B::Ignore}};
    case MsgBox::YesNoCancel: return {B::Yes | B::No | B::Cancel, {B::Yes, B::No, B::Cancel}};
    case MsgBox::YesNo: return {B::Yes | B::No, {B::Yes, B::No, B::NoButton}};
    case MsgBox::RetryCancel: return {B::Retry | B::Cancel, {B::Retry, B::Cancel, B::NoButton}};
    default: return {B::Ok, {B::Ok, B::NoButton, B::NoButton}};
    }
}

QMessageBox::Icon iconFor(int flags)
{
    switch (flags & 0xF0) {
    case MsgBox::IconError: return QMessageBox::Critical;
    case MsgBox::IconQuestion: return QMessageBox::Question;
    case MsgBox::IconWarning: return QMessageBox::Warning;
    case MsgBox::IconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int resultFor(QMessageBox::StandardButton button, const ButtonSet& set)
{
    switch (button) {
    case QMessageBox::Ok: return MsgBox::IdOk;
    case QMessageBox::Cancel: return MsgBox::IdCancel;
    case QMessageBox::Abort: return MsgBox::IdAbort;
    case QMessageBox::Retry: return MsgBox::IdRetry;
    case QMessageBox::Ignore: return MsgBox::IdIgnore;
    case QMessageBox::Yes: return MsgBox::IdYes;
    case QMessageBox::No: return MsgBox::IdNo;
    default:
        // Closed without a button: Cancel where there is one, else the single OK.
        return set.buttons.testFlag(QMessageBox::Cancel) ? int(MsgBox::IdCancel)
               : set.buttons == QMessageBox::Ok          ? int(MsgBox::IdOk)
                                                         : int(MsgBox::IdCancel);
    }
}

} // namespace

int TAppInfo::MessageBox(const QString& text, const QString& caption, int flags)
{
    // Returns before the count or the window order is touched, so nothing has to be undone.
    if (PluginMode)
        return MsgBox::IdNone;
    // While this is above 0, ForceForegroundWindow refuses unforced requests, which keeps other
    // windows from being raised over the box.
    ++ModalCount;
    const QString shown = QString(text).replace(QLatin1String("\\n"), QLatin1String("\n"));
    QWidget* main = mainForm();
    // Decided once: exec() runs an event loop in which StayOnTop may change, and the main window
    // must be put back on top exactly when it was lowered here.
    const bool topmost = StayOnTop && main;
    if (topmost)
        Platform().windows->setTopmost(main, false);

    const ButtonSet set = buttonsFor(flags);
    // Created with an empty text so that the plain-text format is in place before the real text is
    // set.
    CopyableMessageBox box(iconFor(flags), caption, QString(), set.buttons, QApplication::activeWindow());
    // Texts from language files and file names are shown as they stand, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(shown);
    box.setLetterAnswers(!(flags & MsgBox::NoLetterAnswers));
    // The third button wins when both default flags are given.
    const int defaultIndex = (flags & MsgBox::DefaultButton3) ? 2 : (flags & MsgBox::DefaultButton2) ? 1 : 0;
    // A position the set doesn't have, such as the third of Yes and No, leaves the choice of
    // default to the box.
    if (set.order[defaultIndex] != QMessageBox::NoButton)
        box.setDefaultButton(set.order[defaultIndex]);
    box.exec();
    // With no button clicked this yields NoButton, which resultFor turns into Cancel or OK
    // according to the set.
    const int result = resultFor(box.standardButton(box.clickedButton()), set);

    if (topmost)
        Platform().windows->setTopmost(main, true);
    --ModalCount;
    return result;
}

qint64 TAppInfo::FileSize(const QString& path)
{
    if (path.isEmpty())
        return 0;
    const QFileInfo file(QFileInfo(path).absoluteFilePath());
    // A folder counts as no file and gives 0.
    return file.isFile() ? file.size() : 0;
}

QString& TAppInfo::CommaToDot(QString& text)
{
    return text.replace(u',', u'.');
}

QString TAppInfo::CommaToDotString(const QString& text)
{
    QString copy = text;
    // Returned by value, so the result is copied out before the local text goes away.
    return CommaToDot(copy);
}

std::optional<double> TAppInfo::StrToFloatDot(const QString& text)
{
    bool ok = false;
    // The C locale makes the result independent of the user's settings: "1,5" and "1.5" both give
    // 1.5. "1,234.5" becomes "1.234.5" and is rejected, as a comma is never a thousands separator
    // here.
    const double value = QLocale::c().toDouble(CommaToDotString(text).trimmed(), &ok);
    // The finite check is needed because the conversion also accepts words such as "inf" and
    // "nan".
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double TAppInfo::StrToFloatDot(const QString& text, double def)
{
    return StrToFloatDot(text).value_or(def);
}
