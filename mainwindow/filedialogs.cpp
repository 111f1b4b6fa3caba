// The shared behaviour of the program's file dialogs.
#include "mainwindow/filedialogs.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// Watches one dialog's showings.
class ShowingWatcher : public QObject {
public:
    ShowingWatcher(QFileDialog& dialog, FileDialogTypes types) : QObject(&dialog), m_types(std::move(types))
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* dialog = static_cast<QFileDialog*>(watched);
            if (m_types)
                SetDialogTypes(*dialog, m_types());
            // The name field of the dialog Qt draws itself; a desktop's own dialog
            // selects its name by itself.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->selectAll();
        }
        return false;
    }

private:
    FileDialogTypes m_types;
};

} // namespace

void FollowLanguageAndTyping(QFileDialog& dialog, FileDialogTypes types)
{
    new ShowingWatcher(dialog, std::move(types));
}

void SetDialogTypes(QFileDialog& dialog, const QStringList& types)
{
    const QStringList current = dialog.nameFilters();
    if (current == types)
        return;
    const qsizetype chosen = current.indexOf(dialog.selectedNameFilter());
    dialog.setNameFilters(types);
    if (chosen >= 0 && chosen < types.size())
        dialog.selectNameFilter(types.at(chosen));
}

QStringList TypeExtensions(const QString& type)
{
    const qsizetype open = type.lastIndexOf(u'(');
    const qsizetype close = type.lastIndexOf(u')');
    QStringList extensions;
    if (open < 0 || close < open)
        return extensions;
    for (QStringView pattern : QStringView(type).sliced(open + 1, close - open - 1).tokenize(u' ', Qt::SkipEmptyParts))
        if (pattern.startsWith(QLatin1StringView("*.")) && pattern.size() > 2)
            extensions << pattern.sliced(2).toString();
    return extensions;
}

QString ChosenSaveFile(const QFileDialog& dialog)
{
    const QString chosen = dialog.selectedFiles().value(0);
    if (chosen.isEmpty())
        return chosen;
    QStringList known;
    for (const QString& type : dialog.nameFilters())
        known << TypeExtensions(type);
    const QString name = QFileInfo(chosen).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0 && known.contains(name.sliced(dot + 1), Qt::CaseInsensitive))
        return chosen;
    const QString own = TypeExtensions(dialog.selectedNameFilter()).value(0);
    if (own.isEmpty())
        return chosen;
    // A name typed with a dot at its end takes the extension behind that dot.
    return chosen.endsWith(u'.') ? chosen + own : chosen + u'.' + own;
}
