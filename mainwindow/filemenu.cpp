// The File menu of the main window, its history submenu, the files toolbar and the
// subtitle file dialogs.
#include "mainwindow/formtavimor.h"

#include "mainwindow/subtitleeditor.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTextDocument>
#include <QToolBar>

namespace {

QAction* makeAction(QObject* owner, const char* name, const QString& caption, const QKeySequence& key = {})
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(key);
    return action;
}

QFileDialog* makeFileDialog(QWidget* owner, const char* name, const QString& title, const QStringList& filters)
{
    auto* dialog = new QFileDialog(owner, title);
    dialog->setObjectName(QLatin1String(name));
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    return dialog;
}

} // namespace

void TFormTavimor::buildFileCommands()
{
    LabelFileSize = new QLabel;
    LabelFileSize->setObjectName(QStringLiteral("LabelFileSize"));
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

    TBXOpen1 = makeAction(this, "TBXOpen1", QStringLiteral("Otwórz plik napisów"), QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    TBXOtwrzplikznapisami1 = makeAction(this, "TBXOtwrzplikznapisami1", QStringLiteral("Otwórz plik z napisami"));
    TBXTBOpenSubs = makeAction(this, "TBXTBOpenSubs", QStringLiteral("Otwórz plik napisów"));
    TBXTBOpenSubs->setCheckable(true);
    TBXNowy1 = makeAction(this, "TBXNowy1", QStringLiteral("Nowy"), QKeySequence(QStringLiteral("Ctrl+N")));
    TBXNowy2 = makeAction(this, "TBXNowy2", QStringLiteral("Nowy"));
    TBXTBNew = makeAction(this, "TBXTBNew", QStringLiteral("Nowy"));
    TBXZapisz1 = makeAction(this, "TBXZapisz1", QStringLiteral("Zapisz"), QKeySequence(QStringLiteral("Ctrl+S")));
    TBXTBSave = makeAction(this, "TBXTBSave", QStringLiteral("Zapisz"));
    TBXZapiszJako1 = makeAction(this, "TBXZapiszJako1", QStringLiteral("Zapisz jako"), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    TBXZamknijplikznapisami1 = makeAction(this, "TBXZamknijplikznapisami1", QStringLiteral("Zamknij"), QKeySequence(QStringLiteral("Ctrl+F4")));
    TBXExit1 = makeAction(this, "TBXExit1", QStringLiteral("Za&kończ"), QKeySequence(QStringLiteral("Alt+F4")));
    TBXTBClose = makeAction(this, "TBXTBClose", QStringLiteral("Zakończ"));
    TBXItemDownloadSubs = makeAction(this, "TBXItemDownloadSubs", QStringLiteral("Poberz napisy z internetu"),
                                     QKeySequence(QStringLiteral("Ctrl+B")));
    TBXTBOpenSubsWWW = makeAction(this, "TBXTBOpenSubsWWW", QStringLiteral("Poberz napisy z internetu"));
    for (QAction* item : {TBXItemDownloadSubs, TBXTBOpenSubsWWW})
        connect(item, &QAction::triggered, this, &TFormTavimor::TBXItemDownloadSubsClick);

    for (QAction* open : {TBXOpen1, TBXOtwrzplikznapisami1, TBXTBOpenSubs})
        connect(open, &QAction::triggered, this, &TFormTavimor::Open1Click);
    for (QAction* item : {TBXNowy1, TBXNowy2, TBXTBNew})
        connect(item, &QAction::triggered, this, &TFormTavimor::Nowy1Click);
    for (QAction* item : {TBXZapisz1, TBXTBSave})
        connect(item, &QAction::triggered, this, &TFormTavimor::Zapisz1Click);
    connect(TBXZapiszJako1, &QAction::triggered, this, &TFormTavimor::ZapiszJako1Click);
    connect(TBXZamknijplikznapisami1, &QAction::triggered, this, &TFormTavimor::Zamknijplikznapisami1Click);
    for (QAction* item : {TBXExit1, TBXTBClose})
        connect(item, &QAction::triggered, this, &TFormTavimor::Exit1Click);

    TBXHistoriaotwieranychplikw1 = new QMenu(QStringLiteral("Historia otwieranych plików"), this);
    TBXHistoriaotwieranychplikw1->setObjectName(QStringLiteral("TBXHistoriaotwieranychplikw1"));
    // Five history items with the accelerators key prefix + 1 to 5, then a separator.
    auto addHistoryItems = [this](std::array<QAction*, 5>& items, const char* name, const QString& keys,
                                  void (TFormTavimor::*reopen)(int)) {
        for (int i = 0; i < 5; ++i) {
            const QString number = QString::number(i + 1);
            items[i] = makeAction(this, name, QString(), QKeySequence(keys + number));
            items[i]->setObjectName(items[i]->objectName() + number);
            connect(items[i], &QAction::triggered, this, [this, reopen, i] { (this->*reopen)(i); });
            TBXHistoriaotwieranychplikw1->addAction(items[i]);
        }
        return TBXHistoriaotwieranychplikw1->addSeparator();
    };
    TBXN4 = addHistoryItems(TBXreopen, "TBXreopen", QStringLiteral("Alt+"), &TFormTavimor::ReopenMovie);
    TBXN4->setObjectName(QStringLiteral("TBXN4"));
    TBXN21 = addHistoryItems(TBXreopentxt, "TBXreopentxt", QStringLiteral("Ctrl+Alt+"), &TFormTavimor::ReopenSubtitles);
    TBXN21->setObjectName(QStringLiteral("TBXN21"));
    TBXWyczyhistorie1 = makeAction(this, "TBXWyczyhistorie1", QStringLiteral("Wyczyść historię"));
    connect(TBXWyczyhistorie1, &QAction::triggered, this, &TFormTavimor::Wyczyhistorie1Click);
    TBXHistoriaotwieranychplikw1->addAction(TBXWyczyhistorie1);

    TBXPlik1 = menuBar()->addMenu(QStringLiteral("&Plik"));
    TBXPlik1->setObjectName(QStringLiteral("TBXPlik1"));
    TBXPlik1->addAction(TBXNowy1);
    TBXPlik1->addAction(TBXOpen1);
    TBXPlik1->addAction(TBXZapisz1);
    TBXPlik1->addAction(TBXZapiszJako1);
    TBXPlik1->addAction(TBXZamknijplikznapisami1);
    TBXPlik1->addSeparator();
    TBXPlik1->addAction(TBXItemDownloadSubs);
    TBXPlik1->addSeparator();
    TBXPlik1->addMenu(TBXHistoriaotwieranychplikw1);
    TBXPlik1->addSeparator();
    TBXPlik1->addAction(TBXExit1);
    TBXPopupMenuVideo->addAction(TBXOtwrzplikznapisami1);

    TBXToolbarFiles = addToolBar(QStringLiteral("Pliki"));
    TBXToolbarFiles->setObjectName(QStringLiteral("TBXToolbarFiles"));
    TBXToolbarFiles->addAction(TBXTBOpenSubs);
    TBXToolbarFiles->addAction(TBXTBNew);
    TBXToolbarFiles->addAction(TBXTBSave);
    TBXToolbarFiles->addAction(TBXTBOpenSubsWWW);
    TBXToolbarFiles->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TBXToolbarFiles, &QToolBar::customContextMenuRequested, this,
            [this] { SpeedButtonOpenMouseUp(Qt::RightButton); });

    Open = makeFileDialog(this, "Open", QStringLiteral("Otwórz plik z napisami"),
                          {QStringLiteral("Rozpoznawane formaty (*.txt *.ssa *.srt *.sub *.smi)"),
                           QStringLiteral("Plik tekstowy (*.txt)"), QStringLiteral("Sub Station Alpha (*.ssa)"),
                           QStringLiteral("Sub Ripper (*.srt)"), QStringLiteral("VobSub Text Sub (*.sub)"),
                           QStringLiteral("SAMI (*.smi)"), QStringLiteral("Wszystkie pliki (*)")});
    Open->setFileMode(QFileDialog::ExistingFile);
    Open->setAcceptMode(QFileDialog::AcceptOpen);
    Save = makeFileDialog(this, "Save", QString(),
                          {QStringLiteral("Plik tekstowy (*.txt)"), QStringLiteral("Plik tekstowy (*.sub)"),
                           QStringLiteral("Sub Station Alpha (*.ssa)")});
    Save->setAcceptMode(QFileDialog::AcceptSave);
    Save->setFileMode(QFileDialog::AnyFile);
    Save->setOption(QFileDialog::DontConfirmOverwrite); // the program asks itself

    connect(SynEdit->document(), &QTextDocument::modificationChanged, this, &TFormTavimor::showModifiedState);
    refreshRecentMenu();
}
