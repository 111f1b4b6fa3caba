// The shared behaviour of the program's file dialogs.
#include "mainwindow/filedialogs.h"

#include <QEvent>
#include <QFileDialog>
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
