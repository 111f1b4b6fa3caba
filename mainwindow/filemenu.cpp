// The file label of the main window, its menus and toolbars (built from the action
// table) and the subtitle file dialogs.
#include "mainwindow/formtavimor.h"

#include "engine/subtitleformats.h"
#include "mainwindow/subtitleeditor.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QTextDocument>
#include <QToolBar>

namespace {

QFileDialog* makeFileDialog(QWidget* owner, const char* name, const QString& title, const QStringList& filters)
{
    auto* dialog = new QFileDialog(owner, title);
    dialog->setObjectName(QLatin1String(name));
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(DefaultSubtitleExtension());
    return dialog;
}

} // namespace

void TFormTavimor::buildFileCommands()
{
    LabelFileSize = new QLabel;
    LabelFileSize->setObjectName(QStringLiteral("LabelFileSize"));
    LabelFileSize->setTextFormat(Qt::PlainText);
    if (auto* row = LabelFileName->parentWidget()->layout()) {
        // The size stands right of the name.
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        const int at = row->indexOf(LabelFileName);
        row->removeWidget(LabelFileName);
        line->addWidget(LabelFileName);
        line->addWidget(LabelFileSize);
        line->addStretch();
        static_cast<QBoxLayout*>(row)->insertLayout(at, line);
    }
    LabelFileName->setText(QStringLiteral("Napisy.txt"));

    // Every menu, toolbar and command of the window comes from the action table.
    m_actionTable.build(*this);
    QToolBar* files = ToolBar(QStringLiteral("TBXToolbarFiles"));
    files->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(files, &QToolBar::customContextMenuRequested, this, [this] { SpeedButtonOpenMouseUp(Qt::RightButton); });
    // The editor's popup menu is the program's, in place of the text control's own.
    SynEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SynEdit, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        Menu(QStringLiteral("TBXPopupMenuText"))->popup(SynEdit->viewport()->mapToGlobal(at));
    });

    Open = makeFileDialog(this, "Open", QStringLiteral("Otwórz plik z napisami"), OpenDialogTypes());
    Open->setFileMode(QFileDialog::ExistingFile);
    Open->setAcceptMode(QFileDialog::AcceptOpen);
    Save = makeFileDialog(this, "Save", QString(), SaveDialogTypes());
    Save->setAcceptMode(QFileDialog::AcceptSave);
    Save->setFileMode(QFileDialog::AnyFile);
    Save->setOption(QFileDialog::DontConfirmOverwrite); // the program asks itself
    connect(Save, &QFileDialog::filterSelected, this, &TFormTavimor::SaveTypeChange);

    buildImportExportDialogs();

    connect(SynEdit->document(), &QTextDocument::modificationChanged, this, &TFormTavimor::showModifiedState);
    refreshRecentMenu();
}

void TFormTavimor::SaveTypeChange()
{
    // Choosing another type in the save dialog changes nothing: the name's extension decides.
}
